#include "engine/files/TempFilenameHandler.h"

#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/files/TempFilenameHandler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace vxTempFilenameHandlerU {

namespace {

std::unique_ptr<twTempFilenameHandler> &slot(int nr)
{
    static std::unique_ptr<twTempFilenameHandler> handlers[2];
    return handlers[nr];
}

// A new private folder in parent; empty on failure.
QString privateFolderIn(const QString &parent, const QString &pattern)
{
    if (parent.isEmpty() || !QDir().mkpath(parent))
        return {};
    QTemporaryDir dir(QDir(parent).filePath(pattern));
    if (!dir.isValid())
        return {};
    dir.setAutoRemove(false);
    return QDir::cleanPath(dir.path());
}

QString absolute(const QString &name)
{
    return QDir::cleanPath(QFileInfo(NormalizeSeparators(name)).absoluteFilePath());
}

// Everything below folder, deepest first; a link is removed where it lies.
void removeTree(const QString &folder)
{
    QStringList folders;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink())
            removeTree(info.filePath());
        else
            QFile::remove(info.filePath());
    }
    QDir().rmdir(folder);
}

} // namespace

twTempFilenameHandler::~twTempFilenameHandler()
{
    delTempFiles();
    if (!m_area.isEmpty())
        QDir().rmdir(m_area);
}

QString twTempFilenameHandler::area()
{
    if (!m_area.isEmpty() && QFileInfo(m_area).isDir())
        return m_area;
    ::twTempFilenameHandler *common = GetTempFilenameHandler();
    const QString parent = common ? common->area() : QString();
    m_area = privateFolderIn(parent.isEmpty() ? GetSystemTempFolder() : parent, QStringLiteral("vx-XXXXXX"));
    return m_area;
}

QString twTempFilenameHandler::CreateTempFileName(const QString &where)
{
    const QString folder = where.isEmpty() ? area() : where;
    const QString name = folder.isEmpty() ? QString() : GetTempFileNameIn(folder);
    tempFilenames.append(name);
    return name;
}

QString twTempFilenameHandler::CreateTempFolder()
{
    const QString own = area();
    const QString folder = own.isEmpty() ? QString() : privateFolderIn(own, QStringLiteral("XXXXXXXX"));
    if (!folder.isEmpty())
        tempFilenames.append(folder);
    return folder;
}

void twTempFilenameHandler::removeFileFromList(const QString &Filename)
{
    const QString path = absolute(Filename);
    tempFilenames.removeIf([&](const QString &entry) {
        return entry == Filename || (!entry.isEmpty() && absolute(entry) == path);
    });
}

void twTempFilenameHandler::delTempFiles()
{
    for (const QString &entry : std::as_const(tempFilenames)) {
        if (entry.isEmpty())
            continue;
        const QString path = NormalizeSeparators(entry);
        const QFileInfo info(path);
        if (info.isSymLink())
            QFile::remove(path);
        else if (info.isDir())
            removeTree(path);
        else if (info.exists())
            QFile::remove(path);
    }
    tempFilenames.clear();
}

twTempFilenameHandler *GetFirstEngineTempHandler()
{
    return slot(0).get();
}

twTempFilenameHandler *GetSecondEngineTempHandler()
{
    return slot(1).get();
}

void CreateEngineTempHandlers()
{
    slot(0) = std::make_unique<twTempFilenameHandler>();
    slot(1) = std::make_unique<twTempFilenameHandler>();
}

void FreeEngineTempHandlers()
{
    slot(0).reset();
    slot(1).reset();
}

} // namespace vxTempFilenameHandlerU
