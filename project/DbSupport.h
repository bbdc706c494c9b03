#pragma once

// Small stand-ins for common routines that the project database needs and
// that live elsewhere in the suite (text parameters, file sizes, special
// folders, GUID text, the progress event). Each carries the name of the
// routine it stands for, so it can be swapped for that one without touching
// the callers.

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QUuid>

#include <functional>

namespace DbSupport {

// A progress message and a fraction from 0 to 1.
using TProceedEvent = std::function<void(const QString &Mesg, double Value)>;

// Replaces "%s1" .. "%s7", found without regard to case, by the arguments in
// turn; a marker that an earlier argument brings in is replaced as well.
inline QString ReplaceParams(QString text, const QStringList &args)
{
    for (int i = 0; i < 7; ++i) {
        const QString marker = QStringLiteral("%s") + QString::number(i + 1);
        text.replace(marker, i < args.size() ? args.at(i) : QString(), Qt::CaseInsensitive);
    }
    return text;
}

// -1 when the file does not exist, else its size in bytes.
inline qint64 GetFileSizeStrict(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return -1;
    return info.size();
}

// The folder for documents shared by all users, without a trailing
// separator; QD_COMMON_DOCUMENTS overrides it.
inline QString GetCommonDocumentsFolder()
{
    const QString env = qEnvironmentVariable("QD_COMMON_DOCUMENTS");
    QString folder = env.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : env;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return QDir::toNativeSeparators(folder);
}

// The user's temporary folder with a trailing separator.
inline QString GetSystemTempFolder()
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QDir::toNativeSeparators(folder);
}

// Braced upper-case text of a GUID.
inline QString GUIDToString(const QUuid &guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

// The GUID of a braced text; the null GUID for an empty or malformed text.
inline QUuid TextToGUID(const QString &text)
{
    if (text.isEmpty())
        return QUuid();
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1Char('{')) || !trimmed.endsWith(QLatin1Char('}')))
        return QUuid();
    return QUuid::fromString(trimmed);
}

} // namespace DbSupport
