#pragma once

// The temporary files and folders of the base application.
//
// The handler hands out new temporary files and folders and remembers every
// name it hands out or is told about, so that all of them can be deleted
// together when a project closes and when the program ends.
//
// Its own area is a private folder (mode 0700) that it creates in the user's
// temporary folder on first need; the temporary files and folders it hands
// out lie there. It deletes only what is its own: what it created itself,
// and registered entries inside its area. Anything registered from elsewhere
// (a project folder, the user's documents, another program's folder in the
// temporary folder) is forgotten, never deleted. Symbolic links are removed,
// never followed.

#include <QSet>
#include <QString>
#include <QStringList>

class twTempFilenameHandler
{
public:
    twTempFilenameHandler() = default;
    // Deletes what is still registered (unless doDelTempFiles is false).
    ~twTempFilenameHandler();
    twTempFilenameHandler(const twTempFilenameHandler &) = delete;
    twTempFilenameHandler &operator=(const twTempFilenameHandler &) = delete;

    // A new, empty file "$XXXXXX.tmp" with an unpredictable name, created
    // exclusively (mode 0600) in where, or in the handler's area when where
    // is empty; registered. Empty text when it cannot be created.
    QString CreateTempFileName(const QString &where = QString());

    // A new folder with an unpredictable name directly in the handler's
    // area, created exclusively with mode 0700; registered. Its path without
    // a trailing separator, or empty text on failure.
    QString CreateTempFolder();

    // The handler's area: created (mode 0700) in the user's temporary folder
    // on first call; empty text when it cannot be created. delTempFiles
    // removes it once it is empty, and the next call creates a new one.
    QString area();

    // Appends a name; the file is not touched.
    void registerFile(const QString &fileName);
    // Removes the first entry equal to fileName (exact text); the file stays.
    void unregisterFile(const QString &fileName);

    // When doDelTempFiles is set: deletes what the list names (folders with
    // everything in them) as far as it is the handler's own, and empties the
    // list, also when some entries resist deletion.
    void delTempFiles();

    // Every registered name in registration order; a name may occur twice.
    const QStringList &tempFilenames() const { return tempFilenames_; }

    // While false, delTempFiles does nothing (the start and exchange files of
    // a plug-in survive the closing and re-opening of the project).
    bool doDelTempFiles = true;

private:
    bool isOwn(const QString &entry) const;

    QStringList tempFilenames_;
    // The area's real path; empty until it is needed.
    QString area_;
    // Names this handler created itself.
    QSet<QString> created_;
};

// The one handler of the base application: created at program start, freed
// at its end (tests create and free their own).
twTempFilenameHandler *GetTempFilenameHandler();
void CreateTempFilenameHandler();
void FreeTempFilenameHandler();
