#include "engine/control/FrontEndClass.h"

#include "engine/control/ActionClass.h"
#include "engine/control/ControlObjectX.h"
#include "engine/control/EngineSingleton.h"
#include "engine/elements/ConstructionHelp.h"
#include "engine/files/Settings.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

void twFrontEndClass::Controller_Undo(bool, const QString &) { }

void twFrontEndClass::Controller_Redo(bool, const QString &) { }

void twFrontEndClass::CollectedPointListChanged(int) { }

void twFrontEndClass::MouseDown(QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    if (Button != Qt::LeftButton)
        return;
    twControlObjectX *control = getControlObject();
    if (!control)
        return;
    MPunkt P;
    twvxConstructionHelp *help = getvxConstructionHelp();
    if (help && help->useNextvxConstructionHelpPoint) {
        P = help->getNextConstructionPoint();
    } else {
        vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance();
        TImageEnVect *surface = facade ? facade->PaintBox() : nullptr;
        twZoomObject *zoom = isProjectManagementCreated() ? getProjectManagement()->ZoomObj() : nullptr;
        if (!surface || !zoom)
            return;
        P = MPunktXY(surface->XScr2Bmp(X), surface->YScr2Bmp(Y) + 0.5);
        if (!zoom->zoom2global(P))
            return;
    }
    const twSettings *settings = GetSettings();
    if (control->Aktion() != CommonStructs::vxAktion::actSelect && settings && settings->OrthogonalOn)
        control->DoOrtho(P);
    control->SetPoint(P);
}

void twFrontEndClass::GetPreDefinedDropPictureGeometry(const twConstructionObject &, MPlaceFormInformation &)
{
}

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
