#include "engine/files/IDMigrator.h"

#include "engine/control/startup/EngineSingleton.h"

IDMigrator *getIDMigrator()
{
    return MEngineSingleton<IDMigrator>::get();
}

IDMigrator *CreateIDMigrator()
{
    return MEngineSingleton<IDMigrator>::create();
}

void FreeIDMigrator()
{
    MEngineSingleton<IDMigrator>::free();
}
