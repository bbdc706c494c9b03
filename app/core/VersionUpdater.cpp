#include "app/core/VersionUpdater.h"

#include "app/core/ShellPaths.h"
#include "common/files/FileUtilities.h"

#include <QFile>
#include <QFileInfo>

void VersionUpdaterClass::delDoneOrBrokenUpdates()
{
    for (const QString &folder :
        {GetTempInetFolder(false), GetPlugInUpdatesFolder(false), GetDownloadedSetupsFolder(false)}) {
        QStringList markers;
        FindFilesRecursive(markers, folder, QStringLiteral("*.done"));
        for (const QString &marker : std::as_const(markers)) {
            const QString name = FilenameWithoutExt(marker);
            const QFileInfoList namesakes
                = FindEntries(QFileInfo(marker).path(), name + QStringLiteral(".*"), QDir::Files);
            for (const QFileInfo &file : namesakes)
                if (FilenameWithoutExt(file.fileName()) == name)
                    QFile::remove(file.absoluteFilePath());
        }
    }
}

void VersionUpdaterClass::delTempInetPath()
{
    DeleteFolderFiles(GetTempInetFolder(false));
}
