#include "formdesigner/media/MultimediaFile.h"

#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "formdesigner/startup/QFDataFolder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QTemporaryFile>
#include <QUrl>

#include <stdexcept>

void InitMultimediaFile(MMultimediaFile &file, const QString &caption, const QString &filename, bool isTemp)
{
    file.Caption = caption;
    file.Filename = filename;
    file.isTemp = isTemp;
}

void ClearMultimediaFile(MMultimediaFile &file)
{
    InitMultimediaFile(file, QString(), QString(), true);
}

void MakeTemporaryMultimediaFile(MMultimediaFile &file, const QString &prefix, const QString &extension)
{
    if (file.isTemp && !file.Filename.isEmpty())
        return;
    file.isTemp = true;
    if (!file.Filename.isEmpty() && IsExistingFile(file.Filename)) {
        const QString target = MakeTempFileName(
            FileNameWithoutExt(file.Filename), QLatin1Char('.') + QFileInfo(file.Filename).suffix());
        QFile::remove(target);
        if (QFile::copy(file.Filename, target))
            file.Filename = target;
        else
            file.Filename = target; // the copy failed: a fresh, empty working name
        return;
    }
    file.Filename = MakeTempFileName(prefix, extension);
}

QString MakeTempFileNameIn(const QString &folder, const QString &prefix, const QString &extension)
{
    if (prefix.size() > 3) {
        const QString ext = extension.isEmpty() ? QStringLiteral(".tmp") : extension;
        return UniqueFileName(WithTrailingSeparator(folder) + prefix + ext);
    }
    // The system-made name: prefix, a unique part, ".tmp"; created empty and
    // exclusively.
    QTemporaryFile file(WithTrailingSeparator(folder) + prefix + QStringLiteral("XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const QString made = QFileInfo(file.fileName()).absoluteFilePath();
    file.close();
    if (!extension.isEmpty()) {
        const QFileInfo info(made);
        const QString ext = extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
        return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + ext;
    }
    return made;
}

QString MakeTempFileName(const QString &prefix, const QString &extension)
{
    return MakeTempFileNameIn(GetSystemTempFolder(), prefix, extension);
}

QString UniqueFileName(const QString &name)
{
    if (!QFileInfo::exists(name))
        return name;
    const QFileInfo info(name);
    const QString folder = info.path() + QLatin1Char('/');
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() && !info.fileName().endsWith(QLatin1Char('.'))
        ? info.fileName()
        : info.fileName().left(info.fileName().size() - suffix.size() - 1);
    const QString ext = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    for (int n = 2;; ++n) {
        const QString candidate
            = folder + base + QLatin1Char('(') + QString::number(n) + QLatin1Char(')') + ext;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString FileNameWithoutExt(const QString &path)
{
    const QString normal = NormalizeSeparators(path);
    const QString name = normal.mid(normal.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

QString GetMultimediaFolder()
{
    return GetCommonAppDataFolder() + QStringLiteral("/Tarnwick-software/Quiro/2013/Multimedia/");
}

QList<std::pair<QString, QString>> FilterPairs(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<std::pair<QString, QString>> pairs;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        pairs.append({parts[i], parts[i + 1]});
    return pairs;
}

bool ExecuteOpenDialog(const QString &filter, const QString &defaultExt, const QString &title, QWidget *owner,
    QString &fileName, const QString &initialFolder)
{
    // Only complete pairs reach the dialog.
    QStringList kept;
    for (const auto &[name, mask] : FilterPairs(filter))
        kept << name << mask;
    MFileRequest request;
    request.kind = MFileRequest::Kind::Open;
    request.title = title;
    request.filter = kept.join(QLatin1Char('|'));
    request.defaultExtension = defaultExt;
    request.initialFolder = initialFolder.isEmpty() ? QFDialogFolder() : initialFolder;
    request.fileName = fileName;
    request.owner = owner;
    if (!prompt().fileName(request))
        return false;
    fileName = request.fileName;
    return true;
}

bool IsShellNamespacePath(const QString &text)
{
    return text.size() >= 3 && text.startsWith(QLatin1String("::"));
}

qint64 FileBlockCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("I/O error: cannot open " + path).toStdString());
    return (file.size() + 127) / 128;
}

QString CurrentDateTimeText()
{
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(now.time(), QLocale::LongFormat);
}

void SetNormalAttributes(const QString &path)
{
    if (QFileInfo::exists(path))
        QFile::setPermissions(
            path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QStringList DroppedLocalFiles(const QMimeData *data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}
