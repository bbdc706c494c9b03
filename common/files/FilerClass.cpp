#include "common/files/FilerClass.h"

#include "common/enginehelpers/EngineHooks.h"
#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The position of the extension's "." in a normalised path, -1 when the file
// name has none.
qsizetype extensionDot(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') ? dot : -1;
}

QString extensionOf(const QString &path)
{
    const qsizetype dot = extensionDot(path);
    return dot < 0 ? QString() : path.mid(dot);
}

QString withoutExtension(const QString &path)
{
    const qsizetype dot = extensionDot(path);
    return dot < 0 ? path : path.left(dot);
}

QString withLeadingDot(const QString &extension)
{
    return extension.startsWith(u'.') ? extension : u'.' + extension;
}

// The first of stem + first, stem + (first + 1), ... + extension that is not
// taken.
template <typename Taken>
QString firstFreeNumbered(const QString &path, int first, const Taken &taken)
{
    const QString stem = withoutExtension(path);
    const QString ext = extensionOf(path);
    for (int n = first;; ++n) {
        const QString candidate = stem + QString::number(n) + ext;
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace

QString twFilerClass::clearExtensionFromPoint(const QString &extension)
{
    return extension.startsWith(u'.') ? extension.mid(1) : extension;
}

bool twFilerClass::isExtensionEqual(const QString &a, const QString &b)
{
    return withLeadingDot(a) == withLeadingDot(b);
}

QString twFilerClass::DirUp(const QString &folder)
{
    QString path = NormalizeSeparators(folder);
    if (path.endsWith(u'/'))
        path.chop(1);
    while (!path.isEmpty() && !path.endsWith(u'/'))
        path.chop(1);
    return path;
}

bool twFilerClass::CopyDataTree(QWidget *owner, const QString &source, const QString &destination)
{
    Q_UNUSED(owner);
    return CopyIntoFolder(source, destination, true);
}

bool twFilerClass::CopyFileEx(const QString &source, const QString &destination, bool rename)
{
    return ShellCopyFiles(source, destination, rename);
}

bool twFilerClass::PathExists(const QString &path)
{
    QString folder = NormalizeSeparators(path);
    if (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

QString twFilerClass::CreateFilename(const QString &fileName, int index)
{
    if (index <= 1)
        return fileName;
    const QString path = NormalizeSeparators(fileName);
    return withoutExtension(path) + u'#' + QString::number(index) + extensionOf(path);
}

void twFilerClass::AnalyseFilename(QString &fileName, int &index)
{
    const QString path = NormalizeSeparators(fileName);
    const QString stem = withoutExtension(path);
    const qsizetype hash = stem.lastIndexOf(u'#');
    if (hash < 0 || hash < stem.lastIndexOf(u'/'))
        return;
    const QString candidate = stem.left(hash) + extensionOf(path);
    if (!IsExistingFile(candidate))
        return;
    bool ok = false;
    const int number = stem.mid(hash + 1).toInt(&ok);
    fileName = candidate;
    index = ok ? number : 1;
}

QString twFilerClass::FileNameshortedString(const QString &text, int characters)
{
    if (characters >= text.size())
        return text;
    const qsizetype n = std::max(0, characters / 2 - 5);
    return text.left(n) + QStringLiteral(" ... ") + text.right(n);
}

QString twFilerClass::UnifiedFilename(const QString &fileName)
{
    const QString path = NormalizeSeparators(fileName);
    return IsExistingFile(path) ? firstFreeNumbered(path, 1, IsExistingFile) : fileName;
}

QString twFilerClass::GetUnifiedFileName(const QString &fileName,
                                         const QStringList &alternateExtensions)
{
    const auto taken = [&](const QString &candidate) {
        if (IsExistingFile(candidate))
            return true;
        for (const QString &alternate : alternateExtensions)
            if (IsExistingFile(withoutExtension(candidate) + withLeadingDot(alternate)))
                return true;
        return false;
    };
    const QString path = NormalizeSeparators(fileName);
    return taken(path) ? firstFreeNumbered(path, 0, taken) : fileName;
}

bool twFilerClass::CanOpenFile(QString &fileName)
{
    QFile file(NormalizeSeparators(fileName));
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return true;
    fileName = GetUnifiedFileName(fileName);
    return false;
}

QString twFilerClass::ExtractFileName(const QString &path)
{
    const QString normalized = NormalizeSeparators(path);
    const qsizetype dot = extensionDot(normalized);
    return dot < 0 ? QString() : normalized.left(dot);
}

QString twFilerClass::ExtractFileNameWithoutExtension(const QString &path)
{
    return FilenameWithoutExt(path);
}

QString twFilerClass::ReplaceFileExt(const QString &path, const QString &newExtension)
{
    const QString normalized = NormalizeSeparators(path);
    const qsizetype dot = extensionDot(normalized);
    if (dot < 0)
        return path;
    const QString ext = newExtension.isEmpty() ? QString() : withLeadingDot(newExtension);
    return normalized.left(dot) + ext;
}

std::unique_ptr<QStringList> twFilerClass::getAllFiles(const QString &folder, const QString &mask)
{
    const QFileInfoList found = FindEntries(folder, mask, QDir::Files | QDir::Hidden | QDir::System);
    if (found.isEmpty())
        return nullptr;
    auto names = std::make_unique<QStringList>();
    for (const QFileInfo &info : found)
        names->append(info.fileName());
    return names;
}

QString twFilerClass::GetPrjDataPath()
{
    const QString project = NormalizeSeparators(EngineCurrentFileName());
    QString path;
    if (!project.isEmpty()) {
        path = WithTrailingSeparator(QFileInfo(project).path()) + FilenameWithoutExt(project)
               + u' ' + QCoreApplication::translate("twFilerClass", "Dateien") + u'/';
    } else {
        path = GetProgramFolder() + QStringLiteral("tmp/");
    }
    QDir().mkpath(path);
    return path;
}

int twFilerClass::GetSFileSize(QString &text, const QString &path)
{
    text.clear();
    const QFileInfo info(NormalizeSeparators(path));
    if (!info.exists() || info.isDir())
        return 0;
    qint64 size = info.size();
    QString unit = QStringLiteral("B");
    if (size > 1024) {
        unit = QStringLiteral("kB");
        size /= 1024;
        if (size > 1024) {
            unit = QStringLiteral("MB");
            size /= 1024;
        }
    }
    text = QString::number(size) + u' ' + unit;
    return 0;
}
