#include "app/core/UpdateThreads.h"

#include "app/core/PlugInManager.h"
#include "app/core/PluginInfo.h"
#include "app/core/ProjectClock.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/VersionUpdater.h"
#include "common/files/IniFile.h"
#include "common/system/Utilities.h"
#include "platform/network/NetTransfer.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <pugixml.hpp>

namespace {

QMutex g_listMutex;
QList<KvoThread *> &threadList()
{
    static QList<KvoThread *> list;
    return list;
}

bool programEnding()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action && action->isProgramEnding();
}

bool haveRights()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return !action || action->enoughRights();
}

constexpr int kPollMs = 100;
constexpr int kTimeoutMs = 10000;

} // namespace

// ------------------------------------------------------------ KvoThread

KvoThread::KvoThread(const QString &name, QObject *parent) : QThread(parent), name(name)
{
    const QMutexLocker lock(&g_listMutex);
    threadList().append(this);
}

KvoThread::~KvoThread()
{
    requestInterruption();
    wait();
    const QMutexLocker lock(&g_listMutex);
    threadList().removeAll(this);
}

void KvoThread::run()
{
    if (!isInterruptionRequested())
        work();
}

void KvoThread::stopAndWait()
{
    requestInterruption();
    wait();
}

bool KvoThread::globalCondition() const
{
    return !programEnding() && !isInterruptionRequested();
}

void KvoThread::terminateAllThreads()
{
    {
        const QMutexLocker lock(&g_listMutex);
        for (KvoThread *thread : std::as_const(threadList()))
            thread->requestInterruption();
    }
    // A thread being freed elsewhere stays listed until its end, so the list
    // is only read under its lock.
    for (;;) {
        bool running = false;
        {
            const QMutexLocker lock(&g_listMutex);
            for (KvoThread *thread : std::as_const(threadList()))
                running = running || (thread != QThread::currentThread() && thread->isRunning());
        }
        if (!running)
            return;
        QThread::msleep(10);
    }
}

int KvoThread::threadCount()
{
    const QMutexLocker lock(&g_listMutex);
    return int(threadList().size());
}

bool KvoThread::beginWork()
{
    if (!haveRights() || !globalCondition() || m_started.exchange(true))
        return false;
    const VersionUpdaterClass *updater = GetVersionUpdater();
    while (globalCondition() && !(updater && updater->serverDataKnown()))
        msleep(kPollMs);
    return globalCondition() && haveRights();
}

// -------------------------------------------------- plug-in information

PluginInfoFTPQueryClass::PluginInfoFTPQueryClass(PluginInfo *info)
    : KvoThread(QStringLiteral("PluginInfoFTPQueryClass")), aPluginInfo(info)
{
}

PluginInfoFTPQueryClass::~PluginInfoFTPQueryClass()
{
    stopAndWait();
}

void PluginInfoFTPQueryClass::work()
{
    if (beginWork() && aPluginInfo)
        getUpdateInfoFTPData(*aPluginInfo);
    if (aPluginInfo)
        aPluginInfo->UpdateInfoFTPDataDownloaded = true;
}

bool getUpdateInfoFTPData(PluginInfo &info)
{
    PluginUpdateInfo &update = *info.UpdateInfo;
    VersionUpdaterClass *updater = GetVersionUpdater();
    if (update.UpdateInfoFTPDatavalid || !updater || updater->ProgramName.isEmpty()
        || update.Language.isEmpty())
        return false;
    const QString remote = update.getFTPFile(updater->PlugInPath());
    if (remote.contains(QLatin1String("$NONE$")))
        return false;
    QByteArray body;
    qdnet::TransferOptions options;
    options.connectTimeoutMs = kTimeoutMs;
    options.readTimeoutMs = kTimeoutMs;
    options.maxBytes = 1 << 20;
    const KvoThread *thread = qobject_cast<const KvoThread *>(QThread::currentThread());
    options.progress = [thread](qint64) { return !thread || thread->globalCondition(); };
    if (!qdnet::ftpsFetch(
            updater->FTPServer(), remote, updater->FTPUser(), updater->FTPPassword(), body, options)
             .ok)
        return false;
    pugi::xml_document doc;
    if (!doc.load_buffer(body.constData(), size_t(body.size())))
        return false;
    const pugi::xml_node node = doc.select_node("//Update").node();
    if (!node)
        return false;
    auto text
        = [&node](const char *name) { return QString::fromUtf8(node.child(name).child_value()).trimmed(); };
    PluginUpdateInfoFTPData data;
    data.Version = StrToFloatLenient(text("version"));
    data.ftpHost = text("ftpserver");
    data.ftpFilePath = text("ftpfile");
    data.ftpUser = text("ftpuser");
    data.ftpPassword = text("ftppassword");
    data.FileSize = text("filesize").toLongLong();
    data.CheckFile = text("checkfile");
    data.Sha256 = text("sha256").toLower();
    update.UpdateInfoFTPData = data;
    update.lastUpdateInfoFTPDataTime = ProjectNow();
    update.UpdateInfoFTPDatavalid = true;
    return true;
}

// ------------------------------------------------------- updater query

VersionUpdaterQueryClass::VersionUpdaterQueryClass(const QString &localVersionNr,
    const QString &FTPInfoFilename, const QString &FTPServer, const QString &FTPUser,
    const QString &FTPPassword)
    : KvoThread(QStringLiteral("VersionUpdaterQueryClass")), localVersionNr(localVersionNr),
      FTPInfoFilename(FTPInfoFilename), FTPServer(FTPServer), FTPUser(FTPUser), FTPPassword(FTPPassword)
{
}

bool VersionUpdaterQueryClass::isNewVersionAvailable()
{
    QByteArray body;
    qdnet::TransferOptions options;
    options.maxBytes = 1 << 20;
    const qdnet::TransferResult got
        = qdnet::ftpsFetch(FTPServer, FTPInfoFilename, FTPUser, FTPPassword, body, options);
    if (!got.ok)
        return false;
    MIniFile ini;
    ini.parse(body);
    NewVersion = ini.value(QStringLiteral("UpdateInfo"), QStringLiteral("Version"));
    UpdatesSize = ini.value(QStringLiteral("UpdateInfo"), QStringLiteral("FileSizeBytes"));
    return !NewVersion.isEmpty() && StrToFloatLenient(NewVersion) > StrToFloatLenient(localVersionNr);
}

bool VersionUpdaterQueryClass::arePlugInUpdatesAvailable(
    int &NewPlugInsAvailableCnt, int &PlugInsUpdatesAvailableCnt)
{
    NewPlugInsAvailableCnt = 0;
    PlugInsUpdatesAvailableCnt = 0;
    PlugInManager *manager = GetPlugInManager();
    if (!manager)
        return false;
    const PluginInfoList available = manager->getAllAvailablePlugins();
    for (const auto &info : available.items)
        if (!manager->isInstalledPlugin(*info) && !manager->isSetupOnHDD(*info))
            ++NewPlugInsAvailableCnt;
    const PluginInfoList installed = manager->getAllInstalledPlugIns(true);
    for (const auto &info : installed.items)
        if (info->doRunUpdateQueryThread && info->newVersionAvailable() && !info->isNewestUpdateFileonHDD())
            ++PlugInsUpdatesAvailableCnt;
    return NewPlugInsAvailableCnt > 0 || PlugInsUpdatesAvailableCnt > 0;
}

VersionUpdaterQueryClass::~VersionUpdaterQueryClass()
{
    stopAndWait();
}

void VersionUpdaterQueryClass::work()
{
    if (beginWork()) {
        // The server data known now replace those of the manifest read
        // when the query was made.
        if (VersionUpdaterClass *updater = GetVersionUpdater()) {
            FTPInfoFilename = updater->getFTPInfoFilename();
            FTPServer = updater->FTPServer();
            FTPUser = updater->FTPUser();
            FTPPassword = updater->FTPPassword();
        }
        BNewVersionAvailable = isNewVersionAvailable();
        int newPlugIns = 0;
        int updates = 0;
        BPlugInUpdatesAvailable = arePlugInUpdatesAvailable(newPlugIns, updates);
        NewPlugInsAvailableCnt = newPlugIns;
        PlugInsUpdatesAvailableCnt = updates;
        VersionUpdaterQueryResult = BNewVersionAvailable || BPlugInUpdatesAvailable;
        emit OnQueryFinished();
    }
    finished = true;
}

// ------------------------------------------------------------ checker

UpdateCheckerClass::UpdateCheckerClass() : KvoThread(QStringLiteral("UpdateCheckerClass")) { }

UpdateCheckerClass::~UpdateCheckerClass()
{
    stopAndWait();
}

QString UpdateCheckerClass::formatSize(qint64 size)
{
    QString unit;
    return FormatFileSizeUnits(
        QStringLiteral("Byte"), QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB"), size, unit);
}

UpdateCheckerState UpdateCheckerClass::state() const
{
    const QMutexLocker lock(&m_mutex);
    return m_state;
}

void UpdateCheckerClass::setNewVersion(const QString &NewVersion)
{
    const QMutexLocker lock(&m_mutex);
    m_state.NewVersion = NewVersion;
    if (m_state.VersionLCaption.isEmpty())
        m_state.VersionLCaption = NewVersion;
}

void UpdateCheckerClass::setUpdatesSize(const QString &newUpdatesSize)
{
    bool ok = false;
    const qint64 size = newUpdatesSize.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    const QMutexLocker lock(&m_mutex);
    m_state.UpdatesSize = newUpdatesSize;
    m_state.UpdatesSizeI = size;
    if (m_state.GroesseLCaption.isEmpty())
        m_state.GroesseLCaption = formatSize(size);
}

void UpdateCheckerClass::setNewVersionAvailable(bool val)
{
    const QMutexLocker lock(&m_mutex);
    m_state.NewVersionAvailable = val;
}

void UpdateCheckerClass::setDownloadClicked()
{
    const QMutexLocker lock(&m_mutex);
    m_state.DownloadClicked = true;
}

void UpdateCheckerClass::checkftpDownload()
{
    VersionUpdaterClass *updater = GetVersionUpdater();
    if (!updater || !haveRights())
        return;
    updater->readManifestFile(QString());
    VersionUpdaterQueryClass query(updater->localVersionNr, updater->getFTPInfoFilename(),
        updater->FTPServer(), updater->FTPUser(), updater->FTPPassword());
    const bool available = query.isNewVersionAvailable();
    if (available) {
        setNewVersion(query.NewVersion);
        setUpdatesSize(query.UpdatesSize);
    }
    const QMutexLocker lock(&m_mutex);
    m_state.NewVersionAvailable = available;
    m_state.ftpDownloaded = true;
}

void UpdateCheckerClass::checkPlugins()
{
    VersionUpdaterClass *updater = GetVersionUpdater();
    int newPlugIns = 0;
    int updates = 0;
    if (updater)
        updater->arePlugInUpdatesAvailable(newPlugIns, updates);
    const QMutexLocker lock(&m_mutex);
    UpdateCheckerState &s = m_state;
    s.NewPlugInsAvailableCnt = newPlugIns;
    s.PlugInsUpdatesAvailableCnt = updates;
    s.NewPlugInsAvailable = newPlugIns > 0;
    s.PlugInsUpdatesAvailable = updates > 0;
    s.xNeuePluginsLabelCaption = QString::number(newPlugIns)
        + (newPlugIns == 1 ? tr(" neues Plug-In verfügbar.") : tr(" neue Plug-Ins verfügbar."));
    s.xNeueUpdatesLabelCaption = QString::number(updates)
        + (updates == 1 ? tr(" Plug-In Update verfügbar.") : tr(" Plug-In Updates verfügbar."));
    s.DownloadPluginsSBEnabled = newPlugIns > 0 || updates > 0;
}

void UpdateCheckerClass::checkState()
{
    {
        const QMutexLocker lock(&m_mutex);
        if (m_state.DownloadClicked)
            return;
    }
    bool coreChecked = false;
    {
        const QMutexLocker lock(&m_mutex);
        coreChecked = m_state.ftpDownloaded;
    }
    if (!coreChecked)
        checkftpDownload();
    {
        const QMutexLocker lock(&m_mutex);
        UpdateCheckerState &s = m_state;
        if (s.NewVersionAvailable) {
            s.VerfuegbarNVerfuegbarLCaption = tr("verfügbar");
            if (s.VersionLCaption.isEmpty())
                s.VersionLCaption = s.NewVersion;
            if (s.GroesseLCaption.isEmpty() && s.UpdatesSizeI > 0)
                s.GroesseLCaption = formatSize(s.UpdatesSizeI);
            s.DownloadCoreSBEnabled = true;
            s.VersionLVisible = s.GroesseLVisible = true;
        } else {
            s.VerfuegbarNVerfuegbarLCaption = tr("nicht verfügbar");
            s.VersionLVisible = s.GroesseLVisible = false;
            s.DownloadCoreSBEnabled = false;
        }
        s.VerfuegbarNVerfuegbarLVisible = true;
    }
    checkPlugins();
    const QMutexLocker lock(&m_mutex);
    m_state.DownloadSBEnabled = m_state.DownloadCoreSBEnabled || m_state.DownloadPluginsSBEnabled;
    m_state.NewVersionAvailablePanelVisible = m_state.DownloadSBEnabled;
}

void UpdateCheckerClass::work()
{
    if (!beginWork())
        return;
    checkState();
    if (globalCondition())
        emit OnFinished();
}

// ---------------------------------------------------------- downloader

UpdateSetupDownloader::UpdateSetupDownloader(const PluginInfo &info, mUpdateSetupDownloaderMode Mode)
    : KvoThread(QStringLiteral("UpdateSetupDownloader")), PLInfo(info.copyWithoutQuery()), Mode(Mode)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

UpdateSetupDownloader::~UpdateSetupDownloader()
{
    stopAndWait();
}

qint64 UpdateSetupDownloader::ActSize() const
{
    return Mode == mUpdateSetupDownloaderMode::doNothing ? 0 : m_bytes.load();
}

qint64 UpdateSetupDownloader::CompleteSize() const
{
    if (!PLInfo)
        return 0;
    return Mode == mUpdateSetupDownloaderMode::downloadSetup ? PLInfo->SetupSize()
                                                             : PLInfo->UpdateInfo->UpdateInfoFTPData.FileSize;
}

QString UpdateSetupDownloader::downloadFile() const
{
    const QMutexLocker lock(&m_mutex);
    return m_downloadFile;
}

void UpdateSetupDownloader::work()
{
    if (beginWork() && PLInfo) {
        auto keepGoing = [this] {
            emit OnFTPread();
            return globalCondition();
        };
        QString file;
        bool ok = false;
        if (Mode == mUpdateSetupDownloaderMode::downloadSetup) {
            if (PlugInManager *manager = GetPlugInManager())
                ok = manager->downloadPlugin(*PLInfo, true, false, file, &m_bytes, keepGoing);
        } else if (Mode == mUpdateSetupDownloaderMode::downloadUpdate) {
            ok = PLInfo->downloadFTPUpdateFile(file, &m_bytes, keepGoing);
        }
        succeeded = ok;
        const QMutexLocker lock(&m_mutex);
        m_downloadFile = file;
    }
    finishedWork = true;
    emit OnFTPread();
}

// ---------------------------------------------------- downloader list

mUpdateSetupDownloaderList::~mUpdateSetupDownloaderList()
{
    terminateAll();
}

void mUpdateSetupDownloaderList::add(UpdateSetupDownloader *downloader)
{
    m_items.append(downloader);
    connect(downloader, &UpdateSetupDownloader::OnFTPread, this, &mUpdateSetupDownloaderList::OnUpdateGUI,
        Qt::QueuedConnection);
    connect(downloader, &QObject::destroyed, this, [this](QObject *gone) {
        m_items.removeIf(
            [gone](const QPointer<UpdateSetupDownloader> &item) { return !item || item == gone; });
        emit changed();
    });
    emit changed();
    downloader->start();
}

QList<UpdateSetupDownloader *> mUpdateSetupDownloaderList::items() const
{
    QList<UpdateSetupDownloader *> result;
    for (const QPointer<UpdateSetupDownloader> &item : m_items)
        if (item)
            result.append(item.data());
    return result;
}

void mUpdateSetupDownloaderList::terminateAll()
{
    const QList<UpdateSetupDownloader *> running = items();
    for (UpdateSetupDownloader *downloader : running)
        downloader->requestInterruption();
    for (UpdateSetupDownloader *downloader : running)
        downloader->wait();
}
