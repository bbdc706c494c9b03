#pragma once

// Files and folders, file sizes, temporary names and picture resizing.
//
// Every routine accepts "\" as well as "/" as the separator (paths stored by
// the Windows edition keep their backslashes) and answers paths with "/".
// Folder masks follow the directory search of that edition: "*.*" matches
// every name, letter case is ignored.

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>

// The path with every "\" turned into "/".
QString NormalizeSeparators(const QString &path);

// The full, cleaned path; a trailing separator stays.
QString ExpandFileName(const QString &path);

// The path with a "/" at its end (added when missing).
QString WithTrailingSeparator(const QString &path);

// True for an existing entry that is not a folder: a file in the sense of the
// directory search.
bool IsExistingFile(const QString &path);

// The entries of folder that match mask (see above: "*" any run, "?" one
// character, all else literal) and the filters, sorted by name without
// regard to letter case. Symbolic links are listed, never entered.
QFileInfoList FindEntries(const QString &folder, const QString &mask, QDir::Filters filters);

// Copies a file, a folder tree or the matches of a mask ("C:\a\*.jpg") in
// one go: source is copied as destination (for a mask: into the folder
// destination). An existing target is replaced, or with renameOnCollision
// the copy gets the name "<name> - Kopie<ext>" ("<name> - Kopie (2)<ext>" ...).
// True when everything was copied.
bool ShellCopyFiles(const QString &source, const QString &destination, bool renameOnCollision);

// As ShellCopyFiles, but source (or each match of its mask) goes into the
// folder destinationFolder, which is created when missing.
bool CopyIntoFolder(const QString &source, const QString &destinationFolder,
                    bool renameOnCollision);

// Deletes each listed file that exists; failures are ignored.
void DeleteFilesInList(const QStringList &files);

// Deletes every file under folder (all subfolders); the folders stay. True
// when the folder exists and every file found is gone.
bool DeleteFolderFiles(const QString &folder);

// Appends folder + name of every non-folder entry matching mask, then
// recurses into the subfolders whose names do not begin with ".".
void FindFilesRecursive(QStringList &list, const QString &folder, const QString &mask);

// Appends the folder (with "/") when it exists, then for each subfolder
// (names beginning with "." skipped) folder + name unless already listed and,
// by recursing, folder + name + "/": parents before their subfolders.
void FindFoldersRecursive(QStringList &list, const QString &folder);

// With failIfExists and an existing target: false, nothing copied. Otherwise
// copies (replacing the target atomically when the flag is clear); true when
// the copy succeeded.
bool CopyFileChecked(const QString &source, const QString &target, bool failIfExists);

// Target present: true. Source missing: false. Otherwise copies without
// overwriting; true when the target exists afterwards.
bool CopyFileIfMissing(const QString &source, const QString &target);

// Creates the file when missing (an existing file keeps its content); true
// when it exists afterwards.
bool CanCreateFile(const QString &path);

// Empty folder: name unchanged; otherwise folder + "/" + name as a full path.
QString CombinePath(const QString &folder, const QString &name);

// The file name without folder and without its last extension.
QString FilenameWithoutExt(const QString &path);

// One leading "*", then one leading "." removed; true when the rest is one of
// png, gif, jpg, jpeg, bmp, tif, tiff, ico, emf, wmf (case-sensitive). A text
// of at most two characters gives true.
bool IsImageExtension(const QString &extension);

// Creation time (local) of the first entry matching path (a mask is
// allowed). Where the file system keeps no creation time, the last
// modification stands in. Invalid when nothing matches.
QDateTime GetFileCreationTime(const QString &path);

// Last modification (local) with two-second resolution; invalid when the
// file does not exist.
QDateTime GetFileDate(const QString &path);

// Size in bytes; 0 when the file does not exist (a folder is no file).
qint64 GetFileSize64(const QString &path);
// Size in bytes; -1 when the file does not exist.
qint64 GetFileSizeStrict(const QString &path);
// Size of the first entry matching path (a mask is allowed); 0 when none.
qint64 FindFileSize(const QString &path);

// The first ASCII letter of the text; the null character when none.
QChar DriveLetterOf(const QString &text);

// Bytes free for the caller on the volume that holds pathOnVolume; -1 when
// that volume cannot be reached.
qint64 GetDriveFreeSpace(const QString &pathOnVolume);

// A new, empty file "$XXXXXX.tmp" with an unpredictable name, created
// exclusively (mode 0600) in folder; empty text on failure. Not registered
// with the temporary-file handler.
QString GetTempFileNameIn(const QString &folder);
// The same in the user's temporary folder.
QString GetTempFileNameDefault();
QString NewTempFileName();

// With load, the source picture is first loaded into view. A view with a
// width and a height is resampled keeping its aspect ratio (landscape to
// newWidth, otherwise to newHeight) and saved to target. True when saved.
bool ResizePictureFile(QImage &view, const QString &source, const QString &target, int newWidth,
                       int newHeight, Qt::TransformationMode filter, bool load);
