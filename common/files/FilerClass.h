#pragma once

// File-name helpers, numbered file names and the project data path.
// Every routine accepts "\" as well as "/" and answers paths with "/".

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

class twFilerClass
{
public:
    twFilerClass() = delete;

    // The extension without its leading ".", when it has one.
    static QString clearExtensionFromPoint(const QString &extension);
    // Equal (case-sensitive) once both have a leading ".".
    static bool isExtensionEqual(const QString &a, const QString &b);
    // The parent folder with its trailing "/" ("/a/b/" and "/a/b" give "/a/").
    static QString DirUp(const QString &folder);

    // Copies source (a file, a folder or a mask) into destination, which is
    // created when missing; a colliding name gets " - Kopie". True when
    // everything was copied. owner is kept for the callers' sake.
    static bool CopyDataTree(QWidget *owner, const QString &source, const QString &destination);
    // As ShellCopyFiles.
    static bool CopyFileEx(const QString &source, const QString &destination, bool rename);

    // True when the path (a trailing separator allowed) is an existing folder.
    static bool PathExists(const QString &path);

    // Index above 1: folder + name + "#" + index + extension; else unchanged.
    static QString CreateFilename(const QString &fileName, int index);
    // The inverse of CreateFilename: when the name holds "#" and the file
    // without the number exists, fileName becomes that file and index the
    // number (1 when it is none); otherwise both stay unchanged.
    static void AnalyseFilename(QString &fileName, int &index);

    // The text when it fits into characters; else its first and last
    // characters / 2 - 5 characters (never fewer than none) around " ... ".
    static QString FileNameshortedString(const QString &text, int characters);

    // The name when no such file exists; else the first free of
    // name + "1", "2", ... + extension.
    static QString UnifiedFilename(const QString &fileName);
    // When the file, or the file with one of the alternate extensions in
    // place of its own, exists: the first of name + "0", "1", ... + extension
    // for which none of these exists; else the name.
    static QString GetUnifiedFileName(const QString &fileName,
                                      const QStringList &alternateExtensions = {});
    // True when the file exists and opens for reading and writing. Otherwise
    // false, and fileName becomes GetUnifiedFileName of it (unchanged for a
    // file that does not exist, since that name is free).
    static bool CanOpenFile(QString &fileName);

    // The text before the last "." of the file name (folder included); empty
    // when the file name has no ".".
    static QString ExtractFileName(const QString &path);
    // As FilenameWithoutExt.
    static QString ExtractFileNameWithoutExtension(const QString &path);
    // Replaces the extension (a leading "." added when missing; an empty one
    // removes it); a file name without "." stays unchanged.
    static QString ReplaceFileExt(const QString &path, const QString &newExtension);

    // The names (without folder) of the non-folder entries of folder that
    // match mask; null when there is none.
    static std::unique_ptr<QStringList> getAllFiles(const QString &folder, const QString &mask);

    // With a current project file: its folder + its name without extension
    // + " Dateien/"; otherwise the program folder + "tmp/". Created when
    // missing.
    static QString GetPrjDataPath();

    // text := the size as "<n> B", "<n> kB" or "<n> MB" (integer division,
    // a unit up above 1024), or empty when the file does not exist. Returns 0.
    static int GetSFileSize(QString &text, const QString &path);
};
