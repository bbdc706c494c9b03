#include "engine/control/ControlObjectX.h"

#include "engine/control/EngineSingleton.h"

twControlObjectX *getControlObject()
{
    return MEngineSingleton<twControlObjectX>::get();
}

twControlObjectX *CreateControlObject()
{
    return MEngineSingleton<twControlObjectX>::create();
}

void FreeControlObject()
{
    MEngineSingleton<twControlObjectX>::free();
}
