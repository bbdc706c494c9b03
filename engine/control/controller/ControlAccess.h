#pragma once

// What the controller's units reach the project through: the project
// object, its control record and its snapping object, each null while
// there is none.

#include "engine/calibration/vxCalibrationClass.h"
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

// The calibration step; calActNone without project or calibration.
inline vxCalibrationAction calibrationAction()
{
    const twProjectManagementClass *p = project();
    const twvxCalibrationClass *cal = p ? p->Calibration() : nullptr;
    return cal ? cal->lCalibrationAction : vxCalibrationAction::calActNone;
}

// The calibration steps that build a calibration line (or rectangle): their
// finished element takes its role and the calibration steps on.
inline bool isCalibrationLineStep(vxCalibrationAction a)
{
    switch (a) {
    case vxCalibrationAction::calActAddLine1:
    case vxCalibrationAction::calActAddLine2:
    case vxCalibrationAction::calActAddRectangle:
    case vxCalibrationAction::calActAddOnlyOneLine:
    case vxCalibrationAction::calActAddCutEdge:
    case vxCalibrationAction::calActAdaptValue:
    case vxCalibrationAction::calActAddScaleLine:
        return true;
    default:
        return false;
    }
}

} // namespace controlaccess
