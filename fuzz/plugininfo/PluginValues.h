#pragma once

// Everything a plug-in description holds, as texts, for comparing
// descriptions read by different ways.

#include "app/core/PluginInfo.h"

#include <QStringList>

inline QStringList pluginValues(const PluginInfo &p)
{
    return {p.guid().toString(), p.name, p.SBName, p.Description, p.exeName, p.xinstalldir, p.FTPServer,
        p.FTPFile, p.ftpUser, p.ftpPassword, p.UserInfoVersion, p.CompanyName, p.ProjectFile, p.Manual,
        p.xSetupSize, QString::number(p.isSystemPlugin), QString::number(p.preferredPositionInList),
        p.UpdateInfo->guid.toString(), p.UpdateInfo->Language, QString::number(p.UpdateInfo->UpdateAllowed),
        QString::number(p.UpdateInfo->Version, 'g', 17)};
}
