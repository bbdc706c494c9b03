#pragma once

// The temporary files and folders of the base application.
//
// The handler hands out new temporary files and folders and remembers every
// name it hands out or is told about, so that all of them can be deleted
// together when a project closes and when the program ends.
//
// It deletes only what is its own: what it created itself, and registered
// entries that lie inside the user's temporary folder. A registered folder
// elsewhere (a project folder, the user's documents) is forgotten, never
// deleted. Symbolic links are removed, never followed.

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
    // exclusively (mode 0600) in where, or in the user's temporary folder when
    // where is empty; registered. Empty text when it cannot be created.
    QString CreateTempFileName(const QString &where = QString());

    // A new folder with an unpredictable name directly in the user's
    // temporary folder, created exclusively with mode 0700; registered.
    // Its path without a trailing separator, or empty text on failure.
    QString CreateTempFolder();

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
    // Names this handler created itself.
    QSet<QString> created_;
};

// The one handler of the base application: created at program start, freed
// at its end (tests create and free their own).
twTempFilenameHandler *GetTempFilenameHandler();
void CreateTempFilenameHandler();
void FreeTempFilenameHandler();
