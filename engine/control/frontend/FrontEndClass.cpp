#include "engine/control/frontend/FrontEndClass.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/elements/ConstructionHelp.h"
#include "engine/files/Settings.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

void twFrontEndClass::CollectedPointListChanged(int) { }

void twFrontEndClass::FileDrop(const QString &Filename, const QPoint &)
{
    if (twActionClass *actions = getActionClass())
        actions->FileDropped(Filename);
}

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
