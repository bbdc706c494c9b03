#include "app/plugins/ProjectPluginAccess.h"

#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"

bool MProjectPluginAccess::isProjectOpen() const
{
    const MProjectManagement *projects = GetProjectManagement();
    return projects && projects->ProjectOpened();
}

MPluginProjectTexts MProjectPluginAccess::openProjectTexts() const
{
    if (!isProjectOpen())
        return {};
    const MProjectHeader &header = GetProjectManagement()->openedHeader();
    return {header.PName, header.Editor, header.Database, header.Guid};
}

bool MProjectPluginAccess::isProjectFileExisting(const QString &name, const QUuid &PlugInGUID)
{
    return isProjectOpen() && GetProjectManagement()->isProjectFileExisting(name, PlugInGUID);
}

QString MProjectPluginAccess::CheckOutProjectFile(
    const QString &DestDir, const QString &name, const QUuid &PlugInGUID, bool CheckNameOfProjectFile)
{
    if (!isProjectOpen())
        return {};
    return GetProjectManagement()->CheckOutProjectFile(DestDir, name, PlugInGUID, CheckNameOfProjectFile);
}

bool MProjectPluginAccess::createProjectFileStructure(const QString &name)
{
    ProjectModificationClass *modification = GetProjectModification();
    return isProjectOpen() && modification && modification->createProjectFileStructure(name);
}

bool MProjectPluginAccess::SaveChanges()
{
    MProjectManagement *projects = GetProjectManagement();
    return projects && projects->SaveChanges();
}

bool MProjectPluginAccess::CheckIfProjectToClose()
{
    MProjectManagement *projects = GetProjectManagement();
    return projects && projects->CheckIfProjectToClose();
}

bool MProjectPluginAccess::OpenProject()
{
    MProjectManagement *projects = GetProjectManagement();
    return projects && projects->OpenProject();
}

bool MProjectPluginAccess::CheckInProjectFile(const QString &Filename, const QString &name,
    const MFileHeaderList &AttachedFiles, const QUuid &PlugInGUID)
{
    if (!isProjectOpen())
        return false;
    return GetProjectManagement()->CheckInProjectFile(Filename, name, AttachedFiles, PlugInGUID);
}
