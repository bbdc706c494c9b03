#include "common/plugin/PluginDataFolder.h"

#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"

#include <QDir>
#include <QFileInfo>

QString GetPluginDataFolder(const QString &subFolder, bool withSeparator)
{
    const QString folder = WithTrailingSeparator(GetCommonAppDataFolder()) + subFolder;
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    return withSeparator ? WithTrailingSeparator(folder) : folder;
}
