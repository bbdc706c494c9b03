#include "project/db/DBFilePaths.h"

#include <QDir>

#include <algorithm>

namespace DBFilePaths {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

bool IsBareFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(
        name.cbegin(), name.cend(), [](QChar c) { return isSeparator(c) || c == QChar(u'\0'); });
}

std::optional<QStringList> RelativeFolders(const QString &stored)
{
    if (stored.size() >= 2 && isSeparator(stored.at(0)) && isSeparator(stored.at(1)))
        return std::nullopt;
    QStringList folders;
    QString part;
    const auto take = [&]() -> bool {
        if (part == QLatin1String("..") || part.contains(QLatin1Char(':')) || part.contains(QChar(u'\0')))
            return false;
        if (!part.isEmpty() && part != QLatin1String("."))
            folders << part;
        part.clear();
        return true;
    };
    for (QChar c : stored) {
        if (!isSeparator(c)) {
            part += c;
        } else if (!take()) {
            return std::nullopt;
        }
    }
    if (!take())
        return std::nullopt;
    return folders;
}

std::optional<QString> FolderBelow(const QString &root, const QString &stored)
{
    const std::optional<QStringList> folders = RelativeFolders(stored);
    if (!folders)
        return std::nullopt;
    if (folders->isEmpty())
        return QDir::cleanPath(root);
    return QDir::cleanPath(QDir(root).filePath(folders->join(QLatin1Char('/'))));
}

QString HeaderPath(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    QString path = stored;
    if (!isSeparator(path.front()))
        path.prepend(QLatin1Char('\\'));
    if (!isSeparator(path.back()))
        path.append(QLatin1Char('\\'));
    return path;
}

} // namespace DBFilePaths
