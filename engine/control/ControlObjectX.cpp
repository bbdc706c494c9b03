#include "engine/control/ControlObjectX.h"

#include "engine/control/EngineSingleton.h"
#include "engine/model/CollectedPointList.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

namespace {

twZoomObject *zoomObject()
{
    return isProjectManagementCreated() ? getProjectManagement()->ZoomObj() : nullptr;
}

} // namespace

twCollectedPointList *twControlObjectX::getCollectedPointList() const
{
    return isProjectManagementCreated() ? getProjectManagement()->CollectedPointList() : nullptr;
}

MPunkt twControlObjectX::DoOrtho(MPunkt &p) const
{
    twZoomObject *zoom = zoomObject();
    if (!zoom)
        return p;
    return zoom->DoOrtho(p, getCollectedPointList(), LAktion);
}

bool twControlObjectX::GetnextElemisPoint() const
{
    return isProjectManagementCreated() && getProjectManagement()->ProjectControlVars.LnextElemisPoint;
}

bool twControlObjectX::get_LastClickPoint(MPunkt &p) const
{
    const twCollectedPointList *CL = getCollectedPointList();
    if (!CL || CL->Count() == 0)
        return false;
    p = CL->getPoint(CL->Count() - 1);
    return true;
}

bool twControlObjectX::get_LastMovePoint(MPunkt &p) const
{
    if (const vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance())
        if (const twCatchObject *c = facade->CatchObject())
            p = c->globalPos;
    return true;
}

void twControlObjectX::SetPoint(const MPunkt &P)
{
    if (twCollectedPointList *CL = getCollectedPointList())
        CL->addClickPoint(P);
    if (twZoomObject *zoom = zoomObject()) {
        zoom->OrthoRefPoint = P;
        zoom->OrthoRefPointUsable = true;
    }
    if (isProjectManagementCreated())
        getProjectManagement()->ProjectControlVars.LLastSetInAddPoint = P;
}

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
