#include "engine/files/LoadSaveClass.h"

#include "engine/control/EngineSingleton.h"

twvxLoadSaveClass *getLoadSaveClass()
{
    return MEngineSingleton<twvxLoadSaveClass>::get();
}

twvxLoadSaveClass *CreateLoadSaveClass()
{
    return MEngineSingleton<twvxLoadSaveClass>::create();
}

void FreeLoadSaveClass()
{
    MEngineSingleton<twvxLoadSaveClass>::free();
}
