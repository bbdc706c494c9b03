#include "common/files/FileUtilities.h"

#include "common/files/AtomicFile.h"
#include "common/files/ShellFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cmath>
#include <optional>

namespace {

bool hasWildcard(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// Splits a normalised path into its folder (with "/", or empty) and name.
std::pair<QString, QString> splitPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return {path.left(slash + 1), path.mid(slash + 1)};
}

// A file in the sense of the directory search: present and not a folder.
bool isExistingFile(const QFileInfo &info)
{
    return info.exists() && !info.isDir();
}

// A mask of the directory search as an expression: "*" any run, "?" one
// character, everything else literal (brackets too), letter case ignored.
QRegularExpression maskExpression(const QString &mask)
{
    QString pattern;
    for (const QChar c : mask) {
        if (c == u'*')
            pattern += QStringLiteral(".*");
        else if (c == u'?')
            pattern += u'.';
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::DotMatchesEverythingOption);
}

QFileInfoList subfolders(const QString &folder)
{
    QFileInfoList result;
    const QFileInfoList dirs =
        FindEntries(folder, QStringLiteral("*"), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &dir : dirs)
        if (!dir.isSymLink() && !dir.fileName().startsWith(u'.'))
            result.append(dir);
    return result;
}

// The first entry matching a path whose last element may be a mask.
std::optional<QFileInfo> firstMatch(const QString &path)
{
    const QString normalized = NormalizeSeparators(path);
    if (normalized.isEmpty())
        return std::nullopt;
    const auto [folder, name] = splitPath(normalized);
    if (hasWildcard(name)) {
        const QFileInfoList found = FindEntries(
            folder, name, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (found.isEmpty())
            return std::nullopt;
        return found.first();
    }
    QFileInfo info(normalized);
    if (!info.exists())
        return std::nullopt;
    return info;
}

// The source entries of a copy: the matches of a mask or the one entry.
QFileInfoList copySources(const QString &source)
{
    const QString normalized = NormalizeSeparators(source);
    const auto [folder, name] = splitPath(normalized);
    if (hasWildcard(name))
        return FindEntries(folder, name,
                           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QFileInfo info(normalized);
    if (info.exists() || info.isSymLink())
        return {info};
    return {};
}

bool pathTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// "<name> - Kopie<ext>", then "<name> - Kopie (2)<ext>" ... until free.
QString collisionName(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = WithTrailingSeparator(info.path());
    QString base = info.fileName();
    QString ext;
    if (!info.isDir()) {
        const qsizetype dot = base.lastIndexOf(u'.');
        if (dot > 0) {
            ext = base.mid(dot);
            base.truncate(dot);
        }
    }
    const QString copy = QCoreApplication::translate("FileUtilities", "%1 - Kopie").arg(base);
    QString candidate = folder + copy + ext;
    for (int n = 2; pathTaken(candidate); ++n)
        candidate = folder + copy + QStringLiteral(" (%1)").arg(n) + ext;
    return candidate;
}

// Writes a copy of source over target through a temporary file, so a failed
// copy leaves the old target whole.
bool copyReplacing(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    MAtomicFile out(target);
    if (!out.open())
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || !out.write(chunk)) {
            out.cancel();
            return false;
        }
    }
    if (!out.commit())
        return false;
    QFile::setPermissions(target, in.permissions());
    return true;
}

bool copyFile(const QString &source, const QString &target, bool replace)
{
    if (!pathTaken(target))
        return QFile::copy(source, target);
    return replace && copyReplacing(source, target);
}

bool isInside(const QString &path, const QFileInfo &folder)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString canonical = folder.canonicalFilePath();
    return cleaned.startsWith(WithTrailingSeparator(QDir::cleanPath(folder.absoluteFilePath())))
           || (!canonical.isEmpty() && cleaned.startsWith(WithTrailingSeparator(canonical)));
}

bool copyEntry(const QFileInfo &source, QString target, bool renameOnCollision)
{
    if (renameOnCollision && pathTaken(target))
        target = collisionName(target);
    if (source.isSymLink() && source.isDir())
        return pathTaken(target) ? false : QFile::link(source.symLinkTarget(), target);
    if (!source.isDir())
        return copyFile(source.filePath(), target, true);
    if (isInside(target, source))
        return false;
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    const QFileInfoList children = FindEntries(
        source.filePath(), QStringLiteral("*"),
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &child : children)
        ok = copyEntry(child, WithTrailingSeparator(target) + child.fileName(), false) && ok;
    return ok;
}

bool copyAllInto(const QFileInfoList &sources, const QString &folder, bool renameOnCollision)
{
    if (sources.isEmpty() || !QDir().mkpath(folder))
        return false;
    bool ok = true;
    for (const QFileInfo &source : sources)
        ok = copyEntry(source, WithTrailingSeparator(folder) + source.fileName(), renameOnCollision) && ok;
    return ok;
}

} // namespace

QString NormalizeSeparators(const QString &path)
{
    QString result = path;
    result.replace(u'\\', u'/');
    return result;
}

QString ExpandFileName(const QString &path)
{
    const QString normalized = NormalizeSeparators(path);
    if (normalized.isEmpty())
        return normalized;
    QString full = QDir::cleanPath(QFileInfo(normalized).absoluteFilePath());
    if (normalized.endsWith(u'/') && !full.endsWith(u'/'))
        full += u'/';
    return full;
}

QString WithTrailingSeparator(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

bool IsExistingFile(const QString &path)
{
    return isExistingFile(QFileInfo(NormalizeSeparators(path)));
}

QFileInfoList FindEntries(const QString &folder, const QString &mask, QDir::Filters filters)
{
    QDir dir(NormalizeSeparators(folder));
    dir.setFilter(filters);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QFileInfoList all = dir.entryInfoList();
    if (mask.isEmpty() || mask == u"*.*" || mask == u"*")
        return all;
    // Qt's own name filters would read "[...]" as a set of characters.
    const QRegularExpression expression = maskExpression(mask);
    QFileInfoList matching;
    for (const QFileInfo &entry : all)
        if (expression.match(entry.fileName()).hasMatch())
            matching.append(entry);
    return matching;
}

bool ShellCopyFiles(const QString &source, const QString &destination, bool renameOnCollision)
{
    const QString normalized = NormalizeSeparators(source);
    const QString target = NormalizeSeparators(destination);
    if (hasWildcard(splitPath(normalized).second))
        return copyAllInto(copySources(normalized), target, renameOnCollision);
    const QFileInfoList sources = copySources(normalized);
    if (sources.isEmpty() || target.isEmpty())
        return false;
    const QFileInfo &single = sources.first();
    // A file copied onto an existing folder lands inside it.
    if (!single.isDir() && QFileInfo(target).isDir())
        return copyAllInto(sources, target, renameOnCollision);
    return copyEntry(single, target, renameOnCollision);
}

bool CopyIntoFolder(const QString &source, const QString &destinationFolder,
                    bool renameOnCollision)
{
    return copyAllInto(copySources(source), NormalizeSeparators(destinationFolder),
                       renameOnCollision);
}

void DeleteFilesInList(const QStringList &files)
{
    for (const QString &file : files) {
        const QString path = NormalizeSeparators(file);
        if (isExistingFile(QFileInfo(path)))
            QFile::remove(path);
    }
}

bool DeleteFolderFiles(const QString &folder)
{
    if (!QFileInfo(NormalizeSeparators(folder)).isDir())
        return false;
    QStringList files;
    FindFilesRecursive(files, folder, QStringLiteral("*.*"));
    bool allGone = true;
    for (const QString &file : files)
        if (!QFile::remove(file))
            allGone = false;
    return allGone;
}

void FindFilesRecursive(QStringList &list, const QString &folder, const QString &mask)
{
    const QString base = WithTrailingSeparator(NormalizeSeparators(folder));
    const QFileInfoList files = FindEntries(base, mask, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files)
        if (!file.isDir())
            list.append(base + file.fileName());
    for (const QFileInfo &dir : subfolders(base))
        FindFilesRecursive(list, base + dir.fileName(), mask);
}

void FindFoldersRecursive(QStringList &list, const QString &folder)
{
    const QString base = WithTrailingSeparator(NormalizeSeparators(folder));
    if (QFileInfo(base).isDir())
        list.append(base);
    for (const QFileInfo &dir : subfolders(base)) {
        const QString path = base + dir.fileName();
        if (!list.contains(path))
            list.append(path);
        FindFoldersRecursive(list, path);
    }
}

bool CopyFileChecked(const QString &source, const QString &target, bool failIfExists)
{
    const QString from = NormalizeSeparators(source);
    const QString to = NormalizeSeparators(target);
    if (failIfExists && pathTaken(to))
        return false;
    if (!isExistingFile(QFileInfo(from)))
        return false;
    return copyFile(from, to, !failIfExists) && isExistingFile(QFileInfo(to));
}

bool CopyFileIfMissing(const QString &source, const QString &target)
{
    const QString from = NormalizeSeparators(source);
    const QString to = NormalizeSeparators(target);
    if (isExistingFile(QFileInfo(to)))
        return true;
    if (!isExistingFile(QFileInfo(from)))
        return false;
    copyFile(from, to, false);
    return isExistingFile(QFileInfo(to));
}

bool CanCreateFile(const QString &path)
{
    QFile file(NormalizeSeparators(path));
    // Append never truncates: an existing file keeps its content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    file.close();
    return isExistingFile(QFileInfo(file.fileName()));
}

QString CombinePath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    return ExpandFileName(WithTrailingSeparator(NormalizeSeparators(folder)) + NormalizeSeparators(name));
}

QString FilenameWithoutExt(const QString &path)
{
    const QString name = splitPath(NormalizeSeparators(path)).second;
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

bool IsImageExtension(const QString &extension)
{
    if (extension.size() <= 2)
        return true;
    QString rest = extension;
    if (rest.startsWith(u'*'))
        rest.remove(0, 1);
    if (rest.startsWith(u'.'))
        rest.remove(0, 1);
    static const QStringList known = {
        QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("bmp"), QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("ico"),
        QStringLiteral("emf"), QStringLiteral("wmf"),
    };
    return known.contains(rest, Qt::CaseSensitive);
}

QDateTime GetFileCreationTime(const QString &path)
{
    const std::optional<QFileInfo> found = firstMatch(path);
    if (!found)
        return {};
    const QDateTime born = found->birthTime();
    return born.isValid() ? born : found->lastModified();
}

QDateTime GetFileDate(const QString &path)
{
    const QFileInfo info(NormalizeSeparators(path));
    if (!isExistingFile(info))
        return {};
    QDateTime stamp = info.lastModified();
    const QTime time = stamp.time();
    stamp.setTime(QTime(time.hour(), time.minute(), time.second() / 2 * 2));
    return stamp;
}

qint64 GetFileSize64(const QString &path)
{
    const QFileInfo info(NormalizeSeparators(path));
    return isExistingFile(info) ? info.size() : 0;
}

qint64 GetFileSizeStrict(const QString &path)
{
    const QFileInfo info(NormalizeSeparators(path));
    return isExistingFile(info) ? info.size() : -1;
}

qint64 FindFileSize(const QString &path)
{
    const std::optional<QFileInfo> found = firstMatch(path);
    return (found && !found->isDir()) ? found->size() : 0;
}

QChar DriveLetterOf(const QString &text)
{
    for (const QChar c : text)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            return c;
    return QChar(u'\0');
}

qint64 GetDriveFreeSpace(const QString &pathOnVolume)
{
    const QString path = NormalizeSeparators(pathOnVolume);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return -1;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

QString GetTempFileNameIn(const QString &folder)
{
    QString where = NormalizeSeparators(folder);
    if (where.isEmpty())
        where = GetSystemTempFolder();
    QTemporaryFile file(WithTrailingSeparator(where) + QStringLiteral("$XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const QString name = QFileInfo(file.fileName()).absoluteFilePath();
    file.close();
    return name;
}

QString GetTempFileNameDefault()
{
    return GetTempFileNameIn(QString());
}

QString NewTempFileName()
{
    return GetTempFileNameDefault();
}

bool ResizePictureFile(QImage &view, const QString &source, const QString &target, int newWidth,
                       int newHeight, Qt::TransformationMode filter, bool load)
{
    if (load) {
        QImageReader reader(NormalizeSeparators(source));
        view = reader.read();
    }
    if (view.width() <= 0 || view.height() <= 0)
        return false;

    const double w = view.width();
    const double h = view.height();
    const bool landscape = h < w;
    if ((landscape && newWidth <= 0) || (!landscape && newHeight <= 0))
        return false;
    int width = newWidth;
    int height = newHeight;
    if (landscape)
        height = static_cast<int>(std::nearbyint(h / w * newWidth));
    else
        width = static_cast<int>(std::nearbyint(w / h * newHeight));
    view = view.scaled(std::max(width, 1), std::max(height, 1), Qt::IgnoreAspectRatio, filter);

    const QString file = NormalizeSeparators(target);
    MAtomicFile out(file);
    if (!out.open())
        return false;
    QImageWriter writer(out.device(), QFileInfo(file).suffix().toLatin1());
    if (!writer.write(view)) {
        out.cancel();
        return false;
    }
    return out.commit();
}
