// The accessors of the shell's smaller global objects.

#include "app/shell/PlugInManager.h"
#include "app/shell/ProjectManagement.h"
#include "app/shell/VersionUpdater.h"

#include <memory>

namespace {

template <typename T>
struct Global
{
    std::unique_ptr<T> object;
    T *get() const { return object.get(); }
    T *create()
    {
        if (!object)
            object = std::make_unique<T>();
        return object.get();
    }
    void free() { object.reset(); }
};

Global<PlugInManager> g_plugIns;
Global<MProjectManagement> g_projects;
Global<VersionUpdaterClass> g_updater;

} // namespace

PlugInManager *GetPlugInManager() { return g_plugIns.get(); }
PlugInManager *CreatePlugInManager() { return g_plugIns.create(); }
void FreePlugInManager() { g_plugIns.free(); }

MProjectManagement *GetProjectManagement() { return g_projects.get(); }
MProjectManagement *CreateProjectManagement() { return g_projects.create(); }
void FreeProjectManagement() { g_projects.free(); }

VersionUpdaterClass *GetVersionUpdater() { return g_updater.get(); }
VersionUpdaterClass *CreateVersionUpdater() { return g_updater.create(); }
void FreeVersionUpdater() { g_updater.free(); }
