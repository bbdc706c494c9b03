#include "engine/control/forms/ControlFormItems.h"

#include "engine/control/startup/EngineSingleton.h"

twControlFormItems *getControlFormItems()
{
    return MEngineSingleton<twControlFormItems>::get();
}

twControlFormItems *CreateControlFormItems()
{
    return MEngineSingleton<twControlFormItems>::create();
}

void FreeControlFormItems()
{
    MEngineSingleton<twControlFormItems>::free();
}
