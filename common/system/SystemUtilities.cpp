#include "common/system/SystemUtilities.h"

#include "common/files/FileUtilities.h"
#include "common/system/Runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <limits>

#include <malloc.h>

#include <sys/types.h>

namespace {

// A program named with a folder ("sub/tool") is found from the caller's
// current folder, so it must be made absolute before the process changes
// into its working folder; a bare name stays for the PATH search.
QString programPath(const QString &program)
{
    const QString normalized = NormalizeSeparators(program);
    if (!normalized.contains(u'/'))
        return normalized;
    return QFileInfo(normalized).absoluteFilePath();
}

// A program named with a folder runs there by default; a bare name found
// through PATH runs in the current folder.
QString defaultWorkingFolder(const QString &path)
{
    if (!path.contains(u'/'))
        return {};
    return QFileInfo(path).absolutePath();
}

// The program name of a process: the base name of its first command-line
// argument, or its kernel name when it has no command line.
QString processName(const QString &pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray all = cmdline.readAll();
        const QByteArray first = all.left(all.indexOf('\0'));
        if (!first.isEmpty())
            return QFileInfo(QString::fromLocal8Bit(first)).fileName();
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return {};
}

// The entry of names that matches name regardless of case; empty when none
// does.
QString matchingName(const QStringList &names, const QString &name)
{
    for (const QString &candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

} // namespace

bool StartProgram(const QString &program, const QStringList &arguments,
                  const QString &workingFolder, bool show, bool wait)
{
    int exitCode = 0;
    return StartProgramExitCode(program, arguments, workingFolder, exitCode, show, wait);
}

bool StartProgramExitCode(const QString &program, const QStringList &arguments,
                          const QString &workingFolder, int &exitCode, bool show, bool wait)
{
    Q_UNUSED(show);
    const QString path = programPath(program);
    const QString folder
        = workingFolder.isEmpty() ? defaultWorkingFolder(path) : NormalizeSeparators(workingFolder);
    if (!wait) {
        if (!runner().start(path, arguments, folder))
            return false;
        exitCode = kStillActiveExitCode;
        return true;
    }
    return runner().run(path, arguments, folder, exitCode);
}

bool OpenWithShell(const QString &path)
{
    const QUrl parsed(path);
    // One-letter schemes are drive letters of stored Windows paths.
    if (parsed.scheme().size() > 1 && !parsed.isLocalFile())
        return runner().openWithSystem(parsed);
    const QString local = parsed.isLocalFile() ? parsed.toLocalFile() : NormalizeSeparators(path);
    if (local.isEmpty() || !QFileInfo::exists(local))
        return false;
    return runner().openWithSystem(QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath()));
}

qint64 FindProcessByName(const QString &text)
{
    if (text.isEmpty())
        return 0;
    qint64 found = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && pid > found && processName(entry).contains(text, Qt::CaseSensitive))
            found = pid;
    }
    return found;
}

bool IsProcessRunning(qint64 processId)
{
    if (processId <= 0 || processId > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

QString GetProductVersion()
{
    return QCoreApplication::applicationVersion();
}

bool IsWindowsVista()
{
    return QSysInfo::productType() == u"windows"
           && QOperatingSystemVersion::current().majorVersion() == 6;
}

bool IsWindowsNT()
{
    return QSysInfo::kernelType() == u"winnt";
}

QString GetRegistryFilePath()
{
    const QString overridden = qEnvironmentVariable("QD_REGISTRY_FILE");
    if (!overridden.isEmpty())
        return NormalizeSeparators(overridden);
    return QStringLiteral("/etc/xdg/Tarnwick-software/registry.ini");
}

std::unique_ptr<QSettings> OpenRegistryKey(const QString &keyPath)
{
    const QString file = GetRegistryFilePath();
    if (!QFileInfo(file).isFile())
        return nullptr;
    auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    const QStringList parts = NormalizeSeparators(keyPath).split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString group = matchingName(settings->childGroups(), part);
        if (group.isEmpty())
            return nullptr;
        settings->beginGroup(group);
    }
    return settings;
}

int RegReadString(QSettings &key, const QString &valueName, QString &value)
{
    const QString name = matchingName(key.childKeys(), valueName);
    if (name.isEmpty())
        return kRegistryNotFound;
    // An INI value with commas reads back as a list: it is still one text.
    const QVariant stored = key.value(name);
    value = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(u',')
                                                      : stored.toString();
    const qsizetype end = value.indexOf(QChar(u'\0'));
    if (end >= 0)
        value.truncate(end);
    return kRegistrySuccess;
}

void TuneMemoryAllocator()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MXFAST, 0);
#endif
}
