#pragma once

// The worker threads that talk to the update server: the fetch of a plug-in's
// update information, the checker of the updates page, the setup and update
// downloaders and the query for program and plug-in updates. Each waits until
// the update-server data are known, stops when the program ends, lacks write
// rights or is asked to stop, and hands its results to the main thread by
// queued signals. Nothing is ever killed: stopping aborts a running transfer
// at its next progress report and waits for the thread's end.

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class PluginInfo;

class KvoThread : public QThread
{
    Q_OBJECT
public:
    explicit KvoThread(const QString &name, QObject *parent = nullptr);
    // Asks the thread to stop, waits for its end and leaves the list.
    ~KvoThread() override;

    QString name;

    // False when the program ends or the thread was asked to stop.
    bool globalCondition() const;
    // Asks every listed thread to stop and waits for each; owners free them.
    static void terminateAllThreads();
    static int threadCount();

protected:
    // The thread's work; runs once unless the thread was asked to stop
    // before it began.
    virtual void work() { }
    void run() final;
    // Each class calls this first in its destructor, so its work never
    // outlives its fields.
    void stopAndWait();
    // The common start of every run: false (end at once) without write
    // rights, when the thread may not go on, or when it has run before;
    // else waits, polling every 100 ms, until the update-server data are
    // known and answers whether it may go on.
    bool beginWork();

private:
    std::atomic<bool> m_started {false};
};

// Fetches one plug-in's update information; started by the description.
class PluginInfoFTPQueryClass : public KvoThread
{
    Q_OBJECT
public:
    explicit PluginInfoFTPQueryClass(PluginInfo *info);
    ~PluginInfoFTPQueryClass() override;
    PluginInfo *aPluginInfo;

protected:
    void work() override;
};

// The ".upd" of a plug-in read into its update data; false on any fault.
bool getUpdateInfoFTPData(PluginInfo &info);

class VersionUpdaterQueryClass : public KvoThread
{
    Q_OBJECT
public:
    VersionUpdaterQueryClass(const QString &localVersionNr, const QString &FTPInfoFilename,
        const QString &FTPServer, const QString &FTPUser, const QString &FTPPassword);
    ~VersionUpdaterQueryClass() override;

    bool isNewVersionAvailable();
    bool arePlugInUpdatesAvailable(int &NewPlugInsAvailableCnt, int &PlugInsUpdatesAvailableCnt);

    std::atomic<bool> BNewVersionAvailable {false}, BPlugInUpdatesAvailable {false}, finished {false},
        VersionUpdaterQueryResult {false};
    std::atomic<int> PlugInsUpdatesAvailableCnt {0}, NewPlugInsAvailableCnt {0};
    QString NewVersion, UpdatesSize, localVersionNr, FTPInfoFilename, FTPServer, FTPUser, FTPPassword;

signals:
    void OnQueryFinished();

protected:
    void work() override;
};

// Texts and states of the updates page as the checker computes them.
struct UpdateCheckerState
{
    QString xNeueUpdatesLabelCaption, xNeuePluginsLabelCaption, GroesseLCaption, VersionLCaption,
        VerfuegbarNVerfuegbarLCaption, UpdatesSize, NewVersion;
    bool NewVersionAvailablePanelVisible = false, NewPlugInsAvailable = false,
         PlugInsUpdatesAvailable = false, DownloadSBEnabled = false, DownloadPluginsSBEnabled = false,
         DownloadCoreSBEnabled = false, GroesseLVisible = false, VersionLVisible = false,
         VerfuegbarNVerfuegbarLVisible = false, NewVersionAvailable = false, ftpDownloaded = false,
         DownloadClicked = false;
    int NewPlugInsAvailableCnt = 0, PlugInsUpdatesAvailableCnt = 0;
    qint64 UpdatesSizeI = 0;
};

class UpdateCheckerClass : public KvoThread
{
    Q_OBJECT
public:
    UpdateCheckerClass();
    ~UpdateCheckerClass() override;

    // Recomputes the state; nothing once the download was clicked.
    void checkState();
    void checkftpDownload();
    void checkPlugins();

    UpdateCheckerState state() const;
    void setNewVersion(const QString &NewVersion);
    void setUpdatesSize(const QString &newUpdatesSize);
    void setNewVersionAvailable(bool val);
    void setDownloadClicked();

    // The size with "GB", "MB", "KB" or "Byte".
    static QString formatSize(qint64 size);

signals:
    void OnFinished();

protected:
    void work() override;

private:
    mutable QMutex m_mutex;
    UpdateCheckerState m_state;
};

enum class mUpdateSetupDownloaderMode { downloadSetup, downloadUpdate, doNothing };

class UpdateSetupDownloader : public KvoThread
{
    Q_OBJECT
public:
    // Takes a copy of the description; frees itself once it has ended.
    UpdateSetupDownloader(const PluginInfo &PLInfo, mUpdateSetupDownloaderMode Mode);
    ~UpdateSetupDownloader() override;

    qint64 ActSize() const;
    qint64 CompleteSize() const;
    QString downloadFile() const;

    std::atomic<bool> finishedWork {false}, succeeded {false};
    std::unique_ptr<PluginInfo> PLInfo;
    mUpdateSetupDownloaderMode Mode;

signals:
    void OnFTPread();

protected:
    void work() override;

private:
    std::atomic<qint64> m_bytes {0};
    mutable QMutex m_mutex;
    QString m_downloadFile;
};

// The page's running downloaders; a downloader leaves it when it ends.
class mUpdateSetupDownloaderList : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~mUpdateSetupDownloaderList() override;

    // Lists and starts the downloader.
    void add(UpdateSetupDownloader *downloader);
    QList<UpdateSetupDownloader *> items() const;
    int count() const { return int(m_items.size()); }
    // Asks every listed downloader to stop and waits for it.
    void terminateAll();

signals:
    void changed();
    void OnUpdateGUI();

private:
    QList<QPointer<UpdateSetupDownloader>> m_items;
};
