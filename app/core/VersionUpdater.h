#pragma once

// The version updater: the manifest "Version.dat" that names the update
// server, the update cycle, the update-server page that brings the FTP data
// at run time, the argument file of the outside updater and the start-up
// clean-up of the download folders.

#include <QString>

#include <atomic>

class VersionUpdaterClass
{
public:
    // Makes the common FTP download use the network layer.
    VersionUpdaterClass();

    // Reads the manifest once per run (later calls do nothing); a missing
    // file still counts as read.
    void readManifestFile(const QString &Path);
    // Writes every key, private to the user; an empty path is the user's
    // manifest. A failure shows the rights message, ends the write rights
    // and answers false.
    bool writeManifestFile(const QString &Path = {});
    // The default manifest over the user's one.
    bool createDefaultManifestFile();

    // Each field; when it is empty the user's manifest is made sure of and
    // read first.
    QString FTPServer();
    QString FTPUser();
    QString FTPPassword();
    QString PlugInPath();
    QString CorePath();
    // The update-server page; empty (no request) when the manifest names none.
    QString url_auth_update();

    // "<CorePath>/<ProgramName>_<Language>.FTPInfo".
    QString getFTPInfoFilename();
    // "<PlugInPath>/allPluginsManifest.<language>".
    QString getAvailableManifestFilename(const QString &language);

    // Evaluates the update-server page: when all five values come they
    // replace the server data and the manifest is written (true). In every
    // case the waiting threads are released.
    bool evaluateUpdateServerPage(const QString &page);
    bool serverDataKnown() const { return FTPDataviaHTTPrequested.load(); }
    void setServerDataKnown() { FTPDataviaHTTPrequested = true; }

    // The checks of an updater query, run on the caller's thread.
    bool isNewVersionAvailable();
    bool arePlugInUpdatesAvailable(int &NewPlugInsAvailableCnt, int &PlugInsUpdatesAvailableCnt);

    bool isUpdateAllowed();
    // -1 without write rights, 10 when the update cycle forbids it, else the
    // updater's exit code. filename receives the argument file.
    int action(int ActionNr, QString &filename);
    int doUpdate(const QString &ManifestFile, const QString &Argumentfile);
    // Action 1; true when the updater answers 5.
    bool startDownload(QString &filename);
    // The argument file's text (root "VersionUpdater").
    QByteArray argumentFileText(int ActionNr);

    // Start-up clean-up: files named like a "*.done" marker, and in the two
    // plug-in download folders every file that is not a kept download.
    void delDoneOrBrokenUpdates();
    void delTempInetPath();

    QString ProgramName, localVersionNr, Language, Timeout, showFTPDialog, showFileUpdateDialog, UpdateCycle,
        lastUpdate, automUpdateAllowed, IconPath, ProgramnameToShow, xurl_auth_update, xPlugInPath, xCorePath,
        xFTPServer, xFTPUser, xFTPPassword;
    bool ManifestFileread = false;

    // The updater's answer to action 1 when it has started the download.
    static constexpr int UpdaterDownloadStarted = 5;
    static constexpr int UpdateForbidden = 10;

private:
    // The user's manifest exists (copied from the default when missing) and
    // has been read.
    void ensureManifest();
    QString field(QString &value);

    std::atomic<bool> FTPDataviaHTTPrequested {false};
};

// A day count as the manifest keeps "lastUpdate": days since 30 December
// 1899 with the time of day as fraction.
double DateTimeToDays(const class QDateTime &when);
class QDateTime DaysToDateTime(double days);

VersionUpdaterClass *GetVersionUpdater();
VersionUpdaterClass *CreateVersionUpdater();
void FreeVersionUpdater();
