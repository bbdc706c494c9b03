#include "engine/control/controller/LogicalControlClass.h"

#include "engine/control/startup/EngineSingleton.h"

LogicalControlClass *getLogicalControl()
{
    return MEngineSingleton<LogicalControlClass>::get();
}

LogicalControlClass *CreateLogicalControl()
{
    return MEngineSingleton<LogicalControlClass>::create();
}

LogicalControlClass *InstallLogicalControl(std::unique_ptr<LogicalControlClass> logicalControl)
{
    return MEngineSingleton<LogicalControlClass>::install(std::move(logicalControl));
}

void FreeLogicalControl()
{
    MEngineSingleton<LogicalControlClass>::free();
}
