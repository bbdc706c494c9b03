#include "app/core/VersionUpdater.h"

#include "app/core/PlugInManager.h"
#include "app/core/PluginXml.h"
#include "app/core/ProjectClock.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/ShellPaths.h"
#include "app/core/UpdateDownloads.h"
#include "app/core/UpdateThreads.h"
#include "common/files/FileUtilities.h"
#include "common/files/IniFile.h"
#include "common/system/Prompt.h"
#include "common/system/Runner.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "platform/network/NetTransfer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <cmath>

namespace {

const QString kSection = QStringLiteral("UpdateInfo");

QString tr(const char *text)
{
    return QCoreApplication::translate("VersionUpdaterClass", text);
}

bool haveRights()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return !action || action->enoughRights();
}

void loseRights()
{
    if (QuiroActionClass *action = GetQuiroActionClass())
        action->notenoughRights();
}

constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

double DateTimeToDays(const QDateTime &when)
{
    const QDateTime local = when.toLocalTime();
    return double(QDate(1899, 12, 30).daysTo(local.date()))
        + local.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime DaysToDateTime(double days)
{
    // To the whole second: the text form keeps no more.
    const qint64 seconds = std::llround(days * 86400.0);
    const qint64 whole = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
    return QDateTime(QDate(1899, 12, 30).addDays(whole), QTime(0, 0).addSecs(int(seconds - whole * 86400)));
}

VersionUpdaterClass::VersionUpdaterClass()
{
    qdnet::installAsFtpDownloader();
}

// ------------------------------------------------------------ manifest

namespace {

struct Key
{
    const char *name;
    QString VersionUpdaterClass::*field;
};

const Key kKeys[] = {
    {"ProgramName", &VersionUpdaterClass::ProgramName},
    {"localVersionNr", &VersionUpdaterClass::localVersionNr},
    {"Language", &VersionUpdaterClass::Language},
    {"Timeout", &VersionUpdaterClass::Timeout},
    {"showFTPDialog", &VersionUpdaterClass::showFTPDialog},
    {"showFileUpdateDialog", &VersionUpdaterClass::showFileUpdateDialog},
    {"UpdateCycle", &VersionUpdaterClass::UpdateCycle},
    {"lastUpdate", &VersionUpdaterClass::lastUpdate},
    {"automUpdateAllowed", &VersionUpdaterClass::automUpdateAllowed},
    {"IconPath", &VersionUpdaterClass::IconPath},
    {"ProgramnameToShow", &VersionUpdaterClass::ProgramnameToShow},
    {"FTPServer", &VersionUpdaterClass::xFTPServer},
    {"FTPUser", &VersionUpdaterClass::xFTPUser},
    {"FTPPassword", &VersionUpdaterClass::xFTPPassword},
    {"PlugInPath", &VersionUpdaterClass::xPlugInPath},
    {"CorePath", &VersionUpdaterClass::xCorePath},
    {"UpdateUrl", &VersionUpdaterClass::xurl_auth_update},
};

} // namespace

void VersionUpdaterClass::readManifestFile(const QString &Path)
{
    if (ManifestFileread)
        return;
    QString defaultVersion;
    MIniFile ini;
    if (ini.load(GetShippedVersionFile()))
        defaultVersion = ini.value(kSection, QStringLiteral("localVersionNr"));
    if (ini.load(Path)) {
        for (const Key &key : kKeys)
            this->*key.field = ini.value(kSection, QString::fromLatin1(key.name));
        // A freshly installed program raises the user's version.
        if (!defaultVersion.isEmpty() && !localVersionNr.isEmpty()
            && StrToFloatLenient(defaultVersion) > StrToFloatLenient(localVersionNr))
            localVersionNr = defaultVersion;
    }
    ManifestFileread = true;
}

bool VersionUpdaterClass::createDefaultManifestFile()
{
    const QString user = GetUserVersionFile();
    QFile::remove(user);
    if (!QFile::copy(GetShippedVersionFile(), user))
        return false;
    QFile::setPermissions(user, kPrivate);
    return true;
}

bool VersionUpdaterClass::writeManifestFile(const QString &Path)
{
    const QString file = Path.isEmpty() ? GetUserVersionFile() : Path;
    bool ok = true;
    if (!QFileInfo::exists(file) && Path.isEmpty())
        ok = createDefaultManifestFile();
    if (ok) {
        MIniFile ini;
        ini.load(file);
        for (const Key &key : kKeys)
            ini.setValue(kSection, QString::fromLatin1(key.name), this->*key.field);
        ok = ini.save(file, MIniFile::LineEnding::CRLF) && QFile::setPermissions(file, kPrivate);
    }
    if (!ok) {
        prompt().error(ReplaceParams(tr("Die Datei %s1 konnte nicht gespeichert werden.\n\r"
                                        "Bitte stellen Sie sicher, dass Sie die notwendigen "
                                        "Benutzerrechte besitzen!"),
            QStringLiteral("Version.dat")));
        loseRights();
    }
    return ok;
}

void VersionUpdaterClass::ensureManifest()
{
    if (!QFileInfo::exists(GetUserVersionFile()) && QFileInfo::exists(GetShippedVersionFile()))
        createDefaultManifestFile();
    readManifestFile(GetUserVersionFile());
}

QString VersionUpdaterClass::field(QString &value)
{
    if (value.isEmpty())
        ensureManifest();
    return value;
}

QString VersionUpdaterClass::FTPServer()
{
    return field(xFTPServer);
}
QString VersionUpdaterClass::FTPUser()
{
    return field(xFTPUser);
}
QString VersionUpdaterClass::FTPPassword()
{
    return field(xFTPPassword);
}
QString VersionUpdaterClass::PlugInPath()
{
    return field(xPlugInPath);
}
QString VersionUpdaterClass::CorePath()
{
    return field(xCorePath);
}
QString VersionUpdaterClass::url_auth_update()
{
    return field(xurl_auth_update);
}

QString VersionUpdaterClass::getFTPInfoFilename()
{
    ensureManifest();
    return CorePath() + u'/' + ProgramName + u'_' + Language + QStringLiteral(".FTPInfo");
}

QString VersionUpdaterClass::getAvailableManifestFilename(const QString &language)
{
    return PlugInPath() + QStringLiteral("/allPluginsManifest.") + language;
}

// ------------------------------------------------------- server page

bool VersionUpdaterClass::evaluateUpdateServerPage(const QString &page)
{
    // Read before the threads are released: they only read from then on.
    ensureManifest();
    static const char *const keys[] = {"quiroupdateserver", "quiroupdateuser", "quiroupdatepassword",
        "quiroupdatepluginpath", "quiroupdatecorepath"};
    QStringList values;
    QString rest = page;
    for (const char *key : keys) {
        const qsizetype equals = rest.indexOf(u'=');
        const qsizetype semicolon = equals < 0 ? -1 : rest.indexOf(u';', equals);
        if (semicolon < 0 || rest.left(equals).trimmed() != QLatin1String(key))
            break;
        values.append(rest.mid(equals + 1, semicolon - equals - 1).trimmed());
        rest.remove(0, semicolon + 1);
    }
    bool replaced = false;
    if (values.size() == 5 && !values.contains(QString())) {
        ensureManifest();
        xFTPServer = values[0];
        xFTPUser = values[1];
        xFTPPassword = values[2];
        xPlugInPath = values[3];
        xCorePath = values[4];
        replaced = writeManifestFile();
    }
    setServerDataKnown();
    return replaced;
}

// ------------------------------------------------------------ queries

bool VersionUpdaterClass::isNewVersionAvailable()
{
    ensureManifest();
    VersionUpdaterQueryClass query(
        localVersionNr, getFTPInfoFilename(), FTPServer(), FTPUser(), FTPPassword());
    return query.isNewVersionAvailable();
}

bool VersionUpdaterClass::arePlugInUpdatesAvailable(
    int &NewPlugInsAvailableCnt, int &PlugInsUpdatesAvailableCnt)
{
    ensureManifest();
    VersionUpdaterQueryClass query(
        localVersionNr, getFTPInfoFilename(), FTPServer(), FTPUser(), FTPPassword());
    return query.arePlugInUpdatesAvailable(NewPlugInsAvailableCnt, PlugInsUpdatesAvailableCnt);
}

// ------------------------------------------------------------ updater

bool VersionUpdaterClass::isUpdateAllowed()
{
    ensureManifest();
    if (automUpdateAllowed != QLatin1String("1"))
        return false;
    const QDateTime now = ProjectNow();
    const QDateTime last = DaysToDateTime(StrToFloatLenient(lastUpdate));
    if (UpdateCycle == QLatin1String("never"))
        return false;
    if (UpdateCycle == QLatin1String("always"))
        return true;
    if (UpdateCycle == QLatin1String("daily"))
        return last.addDays(1) <= now;
    if (UpdateCycle == QLatin1String("weekly"))
        return last.addDays(7) <= now;
    if (UpdateCycle == QLatin1String("monthly"))
        return last.addMonths(1) <= now;
    return true;
}

QByteArray VersionUpdaterClass::argumentFileText(int ActionNr)
{
    using PluginXmlText::writeText;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenForSave(u"VersionUpdater");
    xa.writeElemOpen(u"InputArguments");
    writeText(xa, u"ProgramDataFolder",
        QDir::toNativeSeparators(QFileInfo(GetUserVersionFile()).absolutePath()) + u'/');
    writeText(xa, u"ProgramName", ProgramName);
    writeText(xa, u"localVersionNr", localVersionNr);
    writeText(xa, u"ProgramfilesFolder", GetQuiroProgramFolder(false));
    writeText(xa, u"ApplicationExeName", QCoreApplication::applicationFilePath());
    writeText(xa, u"Timeout", Timeout);
    writeText(xa, u"showFTPDialog", showFTPDialog);
    writeText(xa, u"showFileUpdateDialog", showFileUpdateDialog);
    writeText(xa, u"Language", Language);
    writeText(xa, u"ProgramfilesFolderIconFile", IconPath);
    writeText(xa, u"ProgramnameToShow", ProgramnameToShow);
    writeText(xa, u"FTPServer", FTPServer() + u'/' + CorePath());
    // The updater reads user and password from the manifest it is given.
    writeText(xa, u"FTPUser", QString());
    writeText(xa, u"FTPPassword", QString());
    writeText(xa, u"VersionDat", GetUserVersionFile());
    writeText(xa, u"Action", QString::number(ActionNr));
    xa.writeElemClose();
    return xa.Get_xml().toUtf8();
}

int VersionUpdaterClass::action(int ActionNr, QString &filename)
{
    filename.clear();
    if (!haveRights())
        return -1;
    ensureManifest();
    if (!isUpdateAllowed())
        return UpdateForbidden;
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/$XXXXXX.xml"));
    file.setAutoRemove(false);
    if (!file.open() || file.write(argumentFileText(ActionNr)) < 0 || !file.flush()) {
        file.remove();
        return 0;
    }
    file.close();
    filename = file.fileName();
    const int code = doUpdate(GetUserVersionFile(), filename);
    // The updater has read it; it holds no secret, but is no one else's.
    QFile::remove(filename);
    return code;
}

int VersionUpdaterClass::doUpdate(const QString &ManifestFile, const QString &Argumentfile)
{
    Q_UNUSED(ManifestFile);
    if (!haveRights())
        return 0;
    lastUpdate = QLocale::c().toString(DateTimeToDays(ProjectNow()), 'f', 8);
    writeManifestFile();
    if (!haveRights())
        return 0;
    int exitCode = 0;
    const QString program = GetUpdaterProgram();
    if (!runner().run(program, {Argumentfile}, QFileInfo(program).absolutePath(), exitCode))
        return 0;
    return exitCode;
}

bool VersionUpdaterClass::startDownload(QString &filename)
{
    return action(1, filename) == UpdaterDownloadStarted;
}

// ------------------------------------------------------------ clean-up

void VersionUpdaterClass::delDoneOrBrokenUpdates()
{
    for (const QString &folder :
        {GetTempInetFolder(false), GetPlugInUpdatesFolder(false), GetDownloadedSetupsFolder(false)}) {
        QStringList markers;
        FindFilesRecursive(markers, folder, QStringLiteral("*.done"));
        for (const QString &marker : std::as_const(markers)) {
            const QString name = FilenameWithoutExt(marker);
            const QFileInfoList namesakes
                = FindEntries(QFileInfo(marker).path(), name + QStringLiteral(".*"), QDir::Files);
            for (const QFileInfo &file : namesakes)
                if (FilenameWithoutExt(file.fileName()) == name)
                    QFile::remove(file.absoluteFilePath());
        }
    }
    // A file that was dropped there or changed after its check never runs.
    for (const QString &folder : {GetPlugInUpdatesFolder(false), GetDownloadedSetupsFolder(false)})
        UpdateDownloads::deleteUnverified(folder);
}

void VersionUpdaterClass::delTempInetPath()
{
    DeleteFolderFiles(GetTempInetFolder(false));
}
