#include "engine/control/ActionClass.h"

#include "engine/control/EngineSingleton.h"

void twActionClass::Undoed(twBase *, bool) { }

void twActionClass::Redoed(twBase *, bool) { }

twActionClass *getActionClass()
{
    return MEngineSingleton<twActionClass>::get();
}

twActionClass *CreateActionClass()
{
    return MEngineSingleton<twActionClass>::create();
}

twActionClass *InstallActionClass(std::unique_ptr<twActionClass> actionClass)
{
    return MEngineSingleton<twActionClass>::install(std::move(actionClass));
}

void FreeActionClass()
{
    MEngineSingleton<twActionClass>::free();
}
