// The base application's updater.
//
// VersionUpdater <argument file>: reads the argument file (root
// "VersionUpdater"), takes server, user and password from the "Version.dat"
// it names, and for action 1 fetches the core update information
// "<CorePath>/<ProgramName>_<Language>.FTPInfo" over FTPS, downloads the
// announced "File" into "tempInetDir" of the program data folder, keeps it
// only when its size and SHA-256 equal "FileSizeBytes" and "SHA256", and
// starts the download process "Updater", which runs the file once after the
// base application has ended. Exit codes: 5 download done and the run
// arranged; 1 failure; 2 bad arguments.
//
// Updater <pid> <file> <info>: waits until process pid has ended, checks the
// file against its ".info" once more and runs it once (a ".done" marker is
// written first).

#include "common/files/IniFile.h"
#include "common/system/QtTranslations.h"
#include "common/xml/XmlArchive.h"
#include "platform/network/NetTransfer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kStarted = 5;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

QString childText(pugi::xml_node parent, const char *name)
{
    QString text;
    for (pugi::xml_node part : parent.child(name).children())
        if (part.type() == pugi::node_cdata || part.type() == pugi::node_pcdata)
            text += QString::fromUtf8(part.value());
    return text.trimmed();
}

void fail(const char *what)
{
    std::fprintf(stderr, "VersionUpdater: %s\n", what);
}

QString sha256Of(const QString &file)
{
    QFile in(file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!in.open(QIODevice::ReadOnly) || !hash.addData(&in))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

bool processAlive(qint64 pid)
{
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

[[maybe_unused]] int runWaiter(const QStringList &args)
{
    if (args.size() != 4)
        return kBadArguments;
    const qint64 pid = args[1].toLongLong();
    const QString file = args[2];
    while (processAlive(pid))
        QThread::msleep(250);
    MIniFile info;
    if (!info.load(args[3]))
        return kFailed;
    const QFileInfo target(file);
    if (!target.isFile()
        || target.size() != info.value(QStringLiteral("UpdateInfo"), QStringLiteral("Size")).toLongLong()
        || sha256Of(file) != info.value(QStringLiteral("UpdateInfo"), QStringLiteral("SHA256")))
        return kFailed;
    QFile marker(target.path() + u'/' + target.completeBaseName() + QStringLiteral(".done"));
    if (marker.exists() || !marker.open(QIODevice::WriteOnly))
        return kFailed;
    marker.close();
    QProcess process;
    process.setWorkingDirectory(target.path());
    process.start(file, {});
    process.waitForFinished(-1);
    return 0;
}

[[maybe_unused]] int runUpdater(const QStringList &args)
{
    if (args.size() != 2)
        return kBadArguments;
    bool opened = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(args[1], opened);
    stXMLarchive::MXmlArchive::NodeList nodes;
    if (opened)
        xa.getNodeList(QStringLiteral("//VersionUpdater/InputArguments"), nodes);
    if (nodes.size() != 1) {
        fail("unreadable argument file");
        return kBadArguments;
    }
    const pugi::xml_node in = nodes.front();
    if (childText(in, "Action") != QLatin1String("1")) {
        fail("only action 1 is known");
        return kBadArguments;
    }
    MIniFile manifest;
    if (!manifest.load(childText(in, "VersionDat"))) {
        fail("manifest missing");
        return kFailed;
    }
    const QString section = QStringLiteral("UpdateInfo");
    const QString server = manifest.value(section, QStringLiteral("FTPServer"));
    const QString user = manifest.value(section, QStringLiteral("FTPUser"));
    const QString password = manifest.value(section, QStringLiteral("FTPPassword"));
    const QString corePath = manifest.value(section, QStringLiteral("CorePath"));
    const QString infoName = corePath + u'/' + manifest.value(section, QStringLiteral("ProgramName")) + u'_'
        + manifest.value(section, QStringLiteral("Language")) + QStringLiteral(".FTPInfo");

    QByteArray body;
    qdnet::TransferOptions options;
    options.maxBytes = 1 << 20;
    if (!qdnet::ftpsFetch(server, infoName, user, password, body, options).ok) {
        fail("no core update information");
        return kFailed;
    }
    MIniFile announced;
    announced.parse(body);
    const QString version = announced.value(section, QStringLiteral("Version"));
    bool sizeOk = false;
    const qint64 size = announced.value(section, QStringLiteral("FileSizeBytes")).toLongLong(&sizeOk);
    const QString sha = announced.value(section, QStringLiteral("SHA256")).trimmed().toLower();
    QString remote = announced.value(section, QStringLiteral("File"));
    if (!sizeOk || sha.size() != 64 || remote.isEmpty() || version.isEmpty()) {
        fail("incomplete core update information");
        return kFailed;
    }
    if (!remote.startsWith(u'/'))
        remote = corePath + u'/' + remote;

    QString digits;
    for (const QChar c : version)
        if (c.isDigit())
            digits += c;
    const QString folder = QDir(childText(in, "ProgramDataFolder")).filePath(QStringLiteral("tempInetDir"));
    QDir().mkpath(folder);
    const QString stem = folder + QStringLiteral("/ver") + digits;
    const QString suffix = QFileInfo(remote).suffix();
    const QString target = stem + (suffix.isEmpty() ? QString() : u'.' + suffix);
    const QString infoFile = stem + QStringLiteral(".info");
    MIniFile info;
    info.setValue(section, QStringLiteral("Version"), version);
    info.setValue(section, QStringLiteral("Size"), QString::number(size));
    info.setValue(section, QStringLiteral("SHA256"), sha);
    if (!info.save(infoFile)) {
        fail("cannot write the download information");
        return kFailed;
    }
    const QString part = target + QStringLiteral(".part");
    options.maxBytes = size;
    const qdnet::TransferResult got = qdnet::ftpsDownload(server, remote, user, password, part, options);
    if (!got.ok || got.bytes != size || got.sha256 != sha) {
        QFile::remove(part);
        QFile::remove(infoFile);
        fail("the download does not match its announcement");
        return kFailed;
    }
    QFile::remove(target);
    if (!QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        || !QFile::rename(part, target)) {
        QFile::remove(part);
        return kFailed;
    }
    const QString waiter = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Updater"));
    if (!QProcess::startDetached(waiter, {QString::number(getppid()), target, infoFile})) {
        fail("cannot start the download process");
        return kFailed;
    }
    return kStarted;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InstallQtTranslations();
#ifdef QD_UPDATER_WAITER
    return runWaiter(app.arguments());
#else
    return runUpdater(app.arguments());
#endif
}
