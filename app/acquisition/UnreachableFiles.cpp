#include "app/acquisition/UnreachableFiles.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

namespace {

void collect(
    const QByteArray &folder, const QString &shown, bool reachable, bool recursive, QStringList &found)
{
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString decoded = QFile::decodeName(name);
        const bool nameReachable = reachable && QFile::encodeName(decoded) == name;
        const QByteArray path = folder + '/' + name;
        const QString shownPath = shown + QLatin1Char('/') + decoded;
        // Links count as what they point at; a dangling one is no file.
        struct stat target
        {
        };
        if (stat(path.constData(), &target) != 0)
            continue;
        if (S_ISREG(target.st_mode)) {
            if (!nameReachable)
                found.append(shownPath);
            continue;
        }
        struct stat own
        {
        };
        if (!recursive || !S_ISDIR(target.st_mode) || name.startsWith('.')
            || lstat(path.constData(), &own) != 0 || S_ISLNK(own.st_mode))
            continue;
        collect(path, shownPath, nameReachable, recursive, found);
    }
    closedir(dir);
}

} // namespace

QStringList UnreachableFiles(const QString &folder, bool recursive)
{
    QStringList found;
    if (folder.isEmpty())
        return found;
    const QString base = QDir::cleanPath(folder);
    collect(QFile::encodeName(base), base, true, recursive, found);
    found.sort();
    return found;
}
