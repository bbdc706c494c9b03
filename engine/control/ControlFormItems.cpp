#include "engine/control/ControlFormItems.h"

#include "engine/control/EngineSingleton.h"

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
