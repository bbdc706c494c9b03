#pragma once

// What the controller's units reach the project through: the project
// object, its control record and its snapping object, each null while
// there is none.

#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"

namespace controlaccess {

inline twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

inline twVelunorProjectControlVars *vars()
{
    twProjectManagementClass *p = project();
    return p ? &p->ProjectVars.ProjectControlVars : nullptr;
}

inline twCatchObject *catcher()
{
    twProjectManagementClass *p = project();
    vxZeichenObjekt_InteractionClass *facade = p ? p->DrawObj() : nullptr;
    return facade ? facade->CatchObject() : nullptr;
}

} // namespace controlaccess
