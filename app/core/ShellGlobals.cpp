// The accessors of the shell's smaller global objects.

#include "app/core/PlugInManager.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ShellGlobal.h"
#include "app/core/VersionUpdater.h"

namespace {

MShellGlobal<PlugInManager> g_plugIns;
MShellGlobal<MProjectManagement> g_projects;
MShellGlobal<VersionUpdaterClass> g_updater;

} // namespace

PlugInManager *GetPlugInManager()
{
    return g_plugIns.get();
}
PlugInManager *CreatePlugInManager()
{
    return g_plugIns.create();
}
void FreePlugInManager()
{
    g_plugIns.free();
}

MProjectManagement *quiro::GetProjectManagement()
{
    return g_projects.get();
}
MProjectManagement *quiro::CreateProjectManagement()
{
    return g_projects.create();
}
void quiro::FreeProjectManagement()
{
    g_projects.free();
}

VersionUpdaterClass *GetVersionUpdater()
{
    return g_updater.get();
}
VersionUpdaterClass *CreateVersionUpdater()
{
    return g_updater.create();
}
void FreeVersionUpdater()
{
    g_updater.free();
}
