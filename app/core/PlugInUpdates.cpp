// The plug-in manager's and the descriptions' part in updates: setups and
// update files are downloaded checked (UpdateDownloads), wait in their two
// folders and run once at the next start.

#include "app/core/PlugInManager.h"
#include "app/core/PluginInfo.h"
#include "app/core/ProgressF.h"
#include "app/core/ProjectClock.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/ShellPaths.h"
#include "app/core/UpdateDownloads.h"
#include "app/core/UpdateThreads.h"
#include "app/core/VersionUpdater.h"
#include "common/files/FileUtilities.h"
#include "common/system/Prompt.h"
#include "common/system/Runner.h"
#include "common/system/Utilities.h"
#include "platform/network/NetTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <QThread>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PlugInManager", text);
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

bool isMarker(const QString &file)
{
    return file.endsWith(QLatin1String(".done"), Qt::CaseInsensitive);
}

QStringList filesIn(const QString &folder)
{
    QStringList files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        files.append(info.absoluteFilePath());
    return files;
}

QString extensionOf(const QString &path)
{
    const QString name = QFileInfo(QString(path).replace(u'\\', u'/')).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot <= 0 ? QString() : name.mid(dot);
}

QString guidText(const QUuid &guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

struct CheckFileState
{
    qint64 size;
    QDateTime modified;
};

// Size and date of each file of the install folder (subfolders included)
// matching mask, taken now.
QList<CheckFileState> findCheckFiles(const QString &folder, const QString &mask)
{
    QList<CheckFileState> found;
    if (mask.isEmpty())
        return found;
    QDirIterator walk(folder, {mask}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo info(walk.next());
        found.append({info.size(), info.lastModified()});
    }
    return found;
}

} // namespace

// ------------------------------------------------------------ PluginInfo

QString PluginUpdateInfo::getFTPFile(const QString &plugInPath) const
{
    return plugInPath + u'/' + guid.toString(QUuid::WithBraces).toUpper() + u'_' + Language
        + QStringLiteral(".upd");
}

QString PluginInfo::updateFileName(double version, const QString &extension) const
{
    // "#" for the decimal separator whatever the locale.
    const QString text = QLocale::c().toString(version, 'f', 2).replace(u'.', u'#');
    return GetPlugInUpdatesFolder(true) + guidText(LGUID) + u'_' + text + extension;
}

bool PluginInfo::areUpdateInfoFTPDataavailable() const
{
    if (!UpdateInfoFTPDataDownloaded || !UpdateInfo->UpdateInfoFTPDatavalid)
        return false;
    const QDateTime fetched = UpdateInfo->lastUpdateInfoFTPDataTime;
    return fetched.isValid() && fetched.secsTo(ProjectNow()) < 24 * 3600;
}

double PluginInfo::newestVersionAvailable() const
{
    return areUpdateInfoFTPDataavailable() ? UpdateInfo->UpdateInfoFTPData.Version : -1;
}

QString PluginInfo::newestVersionOnHDDFilename() const
{
    const QString prefix = guidText(LGUID);
    double best = -1;
    QString bestFile;
    for (const QString &file : filesIn(GetPlugInUpdatesFolder(false))) {
        const QString name = QFileInfo(file).fileName();
        if (!name.startsWith(prefix, Qt::CaseInsensitive) || isMarker(name)
            || name.endsWith(QLatin1String(".part")))
            continue;
        QString version = name.mid(prefix.size());
        if (version.startsWith(u'_'))
            version.remove(0, 1);
        version = version.section(u'.', 0, 0).replace(u'#', u',');
        const double value = StrToFloatLenient(version);
        if (value > best) {
            best = value;
            bestFile = file;
        }
    }
    return bestFile;
}

double PluginInfo::newestVersionOnHDD() const
{
    const QString file = newestVersionOnHDDFilename();
    if (file.isEmpty())
        return -1;
    QString version = QFileInfo(file).fileName().mid(guidText(LGUID).size());
    if (version.startsWith(u'_'))
        version.remove(0, 1);
    return StrToFloatLenient(version.section(u'.', 0, 0).replace(u'#', u','));
}

bool PluginInfo::isNewestUpdateFileonHDD() const
{
    const double server = newestVersionAvailable();
    return UpdateInfo->UpdateAllowed && server > -1 && newestVersionOnHDD() == server;
}

bool PluginInfo::newVersionAvailable() const
{
    if (!doRunUpdateQueryThread || !UpdateInfo->UpdateAllowed)
        return false;
    const VersionUpdaterClass *updater = GetVersionUpdater();
    const KvoThread *thread = qobject_cast<const KvoThread *>(QThread::currentThread());
    auto mayWait = [thread] { return !programEnding() && !(thread && !thread->globalCondition()); };
    while (mayWait() && !(UpdateInfoFTPDataDownloaded && updater && updater->serverDataKnown()))
        QThread::msleep(100);
    if (!mayWait())
        return false;
    return areUpdateInfoFTPDataavailable() && UpdateInfo->Version < UpdateInfo->UpdateInfoFTPData.Version;
}

bool PluginInfo::downloadFTPUpdateFile(
    QString &DownloadFile, std::atomic<qint64> *counter, const std::function<bool()> &keepGoing)
{
    DownloadFile.clear();
    if (!areUpdateInfoFTPDataavailable() || !haveRights())
        return false;
    FTPBytesRead = 0;
    const PluginUpdateInfoFTPData &data = UpdateInfo->UpdateInfoFTPData;
    DownloadFile = updateFileName(data.Version, extensionOf(data.ftpFilePath));
    UpdateDownloads::Announcement announcement {
        data.ftpHost, data.ftpFilePath, data.ftpUser, data.ftpPassword, data.FileSize, data.Sha256};
    UpdateDownloads::Progress progress {counter ? counter : &FTPBytesRead, keepGoing};
    return UpdateDownloads::fetchVerified(announcement, DownloadFile, true, progress);
}

bool PluginInfo::installNewVersion(const QString &Filename, double newVersion, const QString &CheckFile)
{
    if (isInstanceRunning()) {
        if (PlugInManager *manager = GetPlugInManager())
            manager->instanceIsRunningError(*this);
        return false;
    }
    const QString folder = installdir();
    if (folder.isEmpty() || !QFileInfo(Filename).isFile() || !UpdateDownloads::isVerified(Filename))
        return false;
    const QList<CheckFileState> before = findCheckFiles(folder, CheckFile);
    int exitCode = 0;
    if (!runner().run(Filename, {}, QFileInfo(Filename).absolutePath(), exitCode))
        return false;
    const QList<CheckFileState> after = findCheckFiles(folder, CheckFile);
    const bool unchanged = before.size() == 1 && after.size() == 1 && before[0].size == after[0].size
        && before[0].modified == after[0].modified;
    if (unchanged)
        return false;
    UpdateInfo->Version = newVersion;
    return true;
}

bool PluginInfo::installNewestVersion()
{
    const VersionUpdaterClass *updater = GetVersionUpdater();
    const bool requested = updater && updater->serverDataKnown();
    if (doRunUpdateQueryThread && (newVersionAvailable() || !getUpdateInfoFTPDataCalled) && requested) {
        QString file;
        if (!isNewestUpdateFileonHDD())
            downloadFTPUpdateFile(file);
        else
            file = newestVersionOnHDDFilename();
        bool installed = false;
        if (QFileInfo(file).isFile()) {
            installed = installNewVersion(file, newestVersionAvailable(), UpdateResultCheckFile());
            if (installed)
                QFile::remove(file);
        }
        return installed;
    }
    const QString file = newestVersionOnHDDFilename();
    if (file.isEmpty())
        return false;
    bool installed = false;
    if (newestVersionOnHDD() > UpdateInfo->Version)
        installed = installNewVersion(file, newestVersionOnHDD(), UpdateResultCheckFile());
    QFile::remove(file);
    return installed;
}

// ---------------------------------------------------------- PlugInManager

QString PlugInManager::setupFilename(const PluginInfo &aPluginInfo) const
{
    return GetDownloadedSetupsFolder(true) + guidText(aPluginInfo.guid()) + extensionOf(aPluginInfo.exeName);
}

PluginInfoList PlugInManager::getAllAvailablePlugins() const
{
    PluginInfoList list;
    VersionUpdaterClass *updater = GetVersionUpdater();
    if (programEnding() || !updater)
        return list;
    QByteArray body;
    qdnet::TransferOptions options;
    options.maxBytes = 16 << 20;
    const QString remote = updater->getAvailableManifestFilename(GetLanguageCode().toLower());
    if (!qdnet::ftpsFetch(
            updater->FTPServer(), remote, updater->FTPUser(), updater->FTPPassword(), body, options)
             .ok)
        return list;
    // The manifest holds setup credentials: a private file, gone after use.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/$XXXXXX.manifest"));
    if (file.open() && file.write(body) == body.size() && file.flush()) {
        file.close();
        list.loadFromFile(file.fileName(), false);
    }
    return list;
}

bool PlugInManager::isSetupOnHDD(const PluginInfo &aPluginInfo) const
{
    return aPluginInfo.UpdateInfo->UpdateAllowed && QFileInfo(setupFilename(aPluginInfo)).isFile();
}

bool PlugInManager::downloadPlugin(const PluginInfo &aPluginInfo, bool installAction, bool deinstallAction,
    QString &DownloadFile, std::atomic<qint64> *counter, const std::function<bool()> &keepGoing)
{
    FTPBytesRead = 0;
    DownloadFile.clear();
    const bool installed = isInstalledPlugin(aPluginInfo);
    if (!((installAction && !installed) || (deinstallAction && installed)) || aPluginInfo.FTPFile.isEmpty()
        || aPluginInfo.guid().isNull() || !haveRights())
        return false;
    DownloadFile = setupFilename(aPluginInfo);
    UpdateDownloads::Announcement announcement {aPluginInfo.FTPServer, aPluginInfo.FTPFile,
        aPluginInfo.ftpUser, aPluginInfo.ftpPassword,
        aPluginInfo.xSetupSize.trimmed().isEmpty() ? -1 : aPluginInfo.SetupSize(), aPluginInfo.SetupSHA256};
    UpdateDownloads::Progress progress {counter ? counter : &FTPBytesRead, keepGoing};
    return UpdateDownloads::fetchVerified(announcement, DownloadFile, true, progress);
}

bool PlugInManager::runChecked(const QString &file) const
{
    if (!UpdateDownloads::isVerified(file))
        return false;
    int exitCode = 0;
    return runner().run(file, {}, QFileInfo(file).absolutePath(), exitCode);
}

bool PlugInManager::installPlugin(const PluginInfo &aPluginInfo)
{
    if (!runChecked(setupFilename(aPluginInfo)))
        return false;
    return checkForNewInstalledPlugins();
}

bool PlugInManager::downloadAndInstllPlugin(const PluginInfo &aPluginInfo)
{
    QString file;
    downloadPlugin(aPluginInfo, true, false, file);
    return installPlugin(aPluginInfo);
}

bool PlugInManager::deinstallPlugin(const PluginInfo &aPluginInfo)
{
    const QString setup = setupFilename(aPluginInfo);
    if (!QFileInfo(setup).isFile()) {
        QString file;
        downloadPlugin(aPluginInfo, false, true, file);
    }
    if (QFileInfo(setup).isFile() && runChecked(setup))
        return checkForNewDeInstalledPlugins();
    prompt().error(tr("Die Installationsdatei konnte nicht ermittelt werden"));
    return false;
}

void PlugInManager::instanceIsRunningError(const PluginInfo &aPluginInfo) const
{
    prompt().error(tr("Die Installation ist nicht möglich. Bitte beenden Sie ") + aPluginInfo.name
        + QStringLiteral(" !"));
}

bool PlugInManager::isNewVersionAvailableOnHDD() const
{
    for (const QString &folder : {GetPlugInUpdatesFolder(false), GetDownloadedSetupsFolder(false)})
        for (const QString &file : filesIn(folder))
            if (!isMarker(file))
                return true;
    return false;
}

int PlugInManager::NrOfNewAvailableVersionOnHDD() const
{
    return int(
        filesIn(GetPlugInUpdatesFolder(false)).size() + filesIn(GetDownloadedSetupsFolder(false)).size());
}

QString PlugInManager::getNewestVersionFilenameOnHDD() const
{
    double best = -1;
    QString bestFile;
    for (const QString &file : filesIn(GetTempInetFolder(false))) {
        QString name = QFileInfo(file).fileName().toLower();
        if (!name.endsWith(QLatin1String(".info")))
            continue;
        name.chop(5);
        name.remove(QLatin1String("ver")).remove(u'.');
        bool ok = false;
        const double value = name.toDouble(&ok);
        if (ok && value > best) {
            best = value;
            bestFile = file;
        }
    }
    return bestFile;
}

QString PlugInManager::getNewestInstFilenameOnHDD() const
{
    const QString info = getNewestVersionFilenameOnHDD();
    if (info.isEmpty())
        return {};
    const QString stem = FilenameWithoutExt(QFileInfo(info).fileName());
    for (const QString &file : filesIn(GetTempInetFolder(false)))
        if (file != info && FilenameWithoutExt(QFileInfo(file).fileName()) == stem)
            return file;
    return {};
}

void PlugInManager::installNewVersions()
{
    QStringList setups;
    QStringList updates;
    for (const QString &file : filesIn(GetDownloadedSetupsFolder(false)))
        if (!isMarker(file))
            setups.append(file);
    for (const QString &file : filesIn(GetPlugInUpdatesFolder(false)))
        if (!isMarker(file))
            updates.append(file);
    TProgressF *progress = GetProgressForm();
    for (int i = 0; i < setups.size(); ++i) {
        if (progress)
            progress->Execute(tr("Quiro-Dariz - Installiere Plugins (%1/%2)").arg(i + 1).arg(setups.size()),
                double(i) / double(setups.size()));
        const QString setup = setups[i];
        // The marker first: a setup that fails is still never run twice.
        QFile marker(QFileInfo(setup).path() + u'/' + FilenameWithoutExt(setup) + QStringLiteral(".done"));
        if (marker.open(QIODevice::WriteOnly)) {
            marker.close();
            runChecked(setup);
        }
        QFile::remove(setup);
    }
    if (!updates.isEmpty()) {
        PluginInfoList list = getAllInstalledPlugIns(false);
        for (int i = 0; i < list.count(); ++i) {
            if (progress)
                progress->Execute(tr("Installiere Updates"), double(i) / double(std::max(1, list.count())));
            list.at(i)->installNewestVersion();
        }
        saveManifest(list);
    }
    if (progress && (!setups.isEmpty() || !updates.isEmpty()))
        progress->hideProgress();
}
