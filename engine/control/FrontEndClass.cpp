#include "engine/control/FrontEndClass.h"

#include "engine/control/EngineSingleton.h"

void twFrontEndClass::Controller_Undo(bool, const QString &) { }

void twFrontEndClass::Controller_Redo(bool, const QString &) { }

void twFrontEndClass::CollectedPointListChanged(int) { }

twFrontEndClass *getFrontEnd()
{
    return MEngineSingleton<twFrontEndClass>::get();
}

twFrontEndClass *CreateFrontEnd()
{
    return MEngineSingleton<twFrontEndClass>::create();
}

twFrontEndClass *InstallFrontEnd(std::unique_ptr<twFrontEndClass> frontEnd)
{
    return MEngineSingleton<twFrontEndClass>::install(std::move(frontEnd));
}

void FreeFrontEnd()
{
    MEngineSingleton<twFrontEndClass>::free();
}
