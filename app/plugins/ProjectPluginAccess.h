#pragma once

// The plug-in run's access to the open project through the project
// management and its modification tracker. Without a project management
// (before the start-up or after the shut-down) no project is open.

#include "app/plugins/PluginProjectAccess.h"

class MProjectPluginAccess : public MPluginProjectAccess
{
public:
    bool isProjectOpen() const override;
    MPluginProjectTexts openProjectTexts() const override;
    bool isProjectFileExisting(const QString &name, const QUuid &PlugInGUID) override;
    QString CheckOutProjectFile(const QString &DestDir, const QString &name, const QUuid &PlugInGUID,
        bool CheckNameOfProjectFile) override;
    bool createProjectFileStructure(const QString &name) override;
    bool SaveChanges() override;
    bool CheckIfProjectToClose() override;
    bool OpenProject() override;
    bool CheckInProjectFile(const QString &Filename, const QString &name,
        const MFileHeaderList &AttachedFiles, const QUuid &PlugInGUID) override;
};
