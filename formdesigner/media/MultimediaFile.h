#pragma once

// A media file of a media cell and the rules for its working copies in the
// temporary folder: temporary and unique names, the multimedia folder, the
// open dialog and a few small file helpers.

#include <QString>
#include <QStringList>

#include <utility>

class QMimeData;
class QWidget;

enum class MMultimediaType { MT_Audio = 0, MT_Video = 1, MT_Image = 2, MT_Sketch = 3 };

struct MMultimediaFile
{
    QString Caption; // name shown for the item
    QString Filename; // full path
    bool isTemp = true; // a working copy in the temporary folder

    bool isEmpty() const { return Caption.isEmpty() && Filename.isEmpty(); }
    bool operator==(const MMultimediaFile &) const = default;
};

void InitMultimediaFile(MMultimediaFile &file, const QString &caption, const QString &filename, bool isTemp);
void ClearMultimediaFile(MMultimediaFile &file);

// Turns the record into a working copy: an existing file is copied into the
// temporary folder under its own name (numbered when taken); otherwise the
// record gets a new temporary name from prefix and extension.
void MakeTemporaryMultimediaFile(MMultimediaFile &file, const QString &prefix, const QString &extension);

// A prefix of more than three characters gives temp/prefix+extension made
// unique (no file created); a shorter one lets the system create a unique
// ".tmp" file, whose name then gets the extension (the ".tmp" file stays).
QString MakeTempFileName(const QString &prefix, const QString &extension);
// The same in a given folder (tests, recorder).
QString MakeTempFileNameIn(const QString &folder, const QString &prefix, const QString &extension);

// The name when free, else name(2).ext, name(3).ext, ...
QString UniqueFileName(const QString &name);

// The file name part (without folder) before its last "."; empty without ".".
QString FileNameWithoutExt(const QString &path);

// The common application data folder + "/Tarnwick-software/Quiro/2013/Multimedia/".
QString GetMultimediaFolder();

// "name|mask|name|mask..." split into complete (name, mask) pairs.
QList<std::pair<QString, QString>> FilterPairs(const QString &filter);

// The open dialog through the prompt; true and fileName set when confirmed.
bool ExecuteOpenDialog(const QString &filter, const QString &defaultExt, const QString &title, QWidget *owner,
    QString &fileName, const QString &initialFolder);

// At least three characters and beginning with "::".
bool IsShellNamespacePath(const QString &text);

// The file size in blocks of 128 bytes (rounded up); throws
// std::runtime_error when the file cannot be opened.
qint64 FileBlockCount(const QString &path);

// The current local date and time as the system writes it (short date, a
// blank, long time): default names and time stamps.
QString CurrentDateTimeText();

// Sets the file's permissions back to plain read and write for the owner
// (what "normal attributes" means here).
void SetNormalAttributes(const QString &path);

// The local files among the URLs of a drop, in their order.
QStringList DroppedLocalFiles(const QMimeData *data);
