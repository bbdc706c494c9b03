#include "common/files/TempFilenameHandler.h"

#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<twTempFilenameHandler> &instance()
{
    static std::unique_ptr<twTempFilenameHandler> handler;
    return handler;
}

// The real location of an entry without resolving the entry itself: its
// folder canonical, its name as it stands (a link is judged where it lies,
// not where it points).
QString locationOf(const QString &entry)
{
    const QFileInfo info(NormalizeSeparators(entry));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    return QDir::cleanPath(folder + u'/' + info.fileName());
}

} // namespace

twTempFilenameHandler::~twTempFilenameHandler()
{
    delTempFiles();
}

QString twTempFilenameHandler::area()
{
    if (!area_.isEmpty() && QFileInfo(area_).isDir())
        return area_;
    area_.clear();
    const QString temp = GetSystemTempFolder();
    if (!QDir().mkpath(temp))
        return {};
    QTemporaryDir dir(temp + QStringLiteral("qd-XXXXXX"));
    if (!dir.isValid())
        return {};
    dir.setAutoRemove(false);
    area_ = QFileInfo(dir.path()).canonicalFilePath();
    return area_;
}

QString twTempFilenameHandler::CreateTempFileName(const QString &where)
{
    const QString folder = where.isEmpty() ? area() : where;
    if (folder.isEmpty())
        return {};
    const QString name = GetTempFileNameIn(folder);
    if (name.isEmpty())
        return name;
    created_.insert(locationOf(name));
    tempFilenames_.append(name);
    return name;
}

QString twTempFilenameHandler::CreateTempFolder()
{
    const QString own = area();
    if (own.isEmpty())
        return {};
    QTemporaryDir dir(own + QStringLiteral("/XXXXXXXX"));
    if (!dir.isValid())
        return {};
    dir.setAutoRemove(false);
    const QString path = QDir::cleanPath(QFileInfo(dir.path()).absoluteFilePath());
    created_.insert(locationOf(path));
    tempFilenames_.append(path);
    return path;
}

void twTempFilenameHandler::registerFile(const QString &fileName)
{
    tempFilenames_.append(fileName);
}

void twTempFilenameHandler::unregisterFile(const QString &fileName)
{
    tempFilenames_.removeOne(fileName);
}

bool twTempFilenameHandler::isOwn(const QString &entry) const
{
    const QString location = locationOf(entry);
    if (location.isEmpty())
        return false;
    if (created_.contains(location))
        return true;
    return !area_.isEmpty() && location.startsWith(area_ + u'/');
}

void twTempFilenameHandler::delTempFiles()
{
    if (!doDelTempFiles)
        return;
    for (const QString &entry : std::as_const(tempFilenames_)) {
        const QString path = NormalizeSeparators(entry);
        const QFileInfo info(path);
        if ((!info.exists() && !info.isSymLink()) || !isOwn(path))
            continue;
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    tempFilenames_.clear();
    created_.clear();
    // Only when empty: what a caller unregistered there stays with it.
    if (!area_.isEmpty() && QDir().rmdir(area_))
        area_.clear();
}

twTempFilenameHandler *GetTempFilenameHandler()
{
    return instance().get();
}

void CreateTempFilenameHandler()
{
    instance() = std::make_unique<twTempFilenameHandler>();
}

void FreeTempFilenameHandler()
{
    instance().reset();
}
