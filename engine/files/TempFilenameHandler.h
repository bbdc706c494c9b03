#pragma once

// The engine's own temporary-file handler. Engine start creates two of
// them and engine stop frees both, the first one first; freeing deletes
// every registered file and folder. Unlike the base application's handler
// it has no switch for keeping files and deletes whatever is registered
// (the ".bak" copy beside a project file among it), so a file that should
// survive is taken off the list before the engine stops.
//
// New files and folders lie in a private folder (mode 0700) of the handler,
// inside the base application handler's area when there is one. Symbolic
// links are removed, never followed.

#include <QString>
#include <QStringList>

namespace vxTempFilenameHandlerU {

class twTempFilenameHandler
{
public:
    twTempFilenameHandler() = default;
    // delTempFiles, then the private folder goes when it is empty.
    ~twTempFilenameHandler();
    twTempFilenameHandler(const twTempFilenameHandler &) = delete;
    twTempFilenameHandler &operator=(const twTempFilenameHandler &) = delete;

    // A new empty file "$XXXXXX.tmp", created exclusively (mode 0600) in
    // where, or in the private folder when where is empty; registered
    // (also the empty text the system gives when it refuses).
    QString CreateTempFileName(const QString &where = QString());
    // A new folder (mode 0700) in the private folder, registered; its path
    // without trailing separator, empty on failure.
    QString CreateTempFolder();
    // The private folder, created on first need; empty when it cannot be.
    QString area();

    // Append the name unchanged; the file is not touched.
    void registerFile(const QString &Filename) { tempFilenames.append(Filename); }
    void addTempFile(const QString &aFile) { tempFilenames.append(aFile); }
    // Removes every entry equal to Filename as text or, both made absolute,
    // as path; the file stays.
    void removeFileFromList(const QString &Filename);
    // Deletes what the list names in list order (a folder with everything
    // below it) and empties the list; failures are not reported.
    void delTempFiles();

    // The registered names in order; duplicates are allowed.
    QStringList tempFilenames;

private:
    QString m_area;
};

// The two engine handlers; null before engine start and after engine stop.
twTempFilenameHandler *GetFirstEngineTempHandler();
twTempFilenameHandler *GetSecondEngineTempHandler();
void CreateEngineTempHandlers();
// The first one first.
void FreeEngineTempHandlers();

} // namespace vxTempFilenameHandlerU
