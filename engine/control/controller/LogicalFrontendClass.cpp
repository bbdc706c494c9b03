#include "engine/control/controller/LogicalFrontendClass.h"

#include "engine/control/startup/EngineSingleton.h"

LogicalFrontendClass *getLogicalFrontend()
{
    return MEngineSingleton<LogicalFrontendClass>::get();
}

LogicalFrontendClass *CreateLogicalFrontend()
{
    return MEngineSingleton<LogicalFrontendClass>::create();
}

LogicalFrontendClass *InstallLogicalFrontend(std::unique_ptr<LogicalFrontendClass> logicalFrontend)
{
    return MEngineSingleton<LogicalFrontendClass>::install(std::move(logicalFrontend));
}

void FreeLogicalFrontend()
{
    MEngineSingleton<LogicalFrontendClass>::free();
}
