#pragma once

// The calibration of the running engine's project and its current step;
// none and calActNone while no project exists.

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/view/ProjectManagement.h"

inline twvxCalibrationClass *runningCalibration()
{
    twProjectManagementClass *project = getProjectManagement();
    return project ? project->Calibration() : nullptr;
}

inline vxCalibrationAction runningCalibrationStep()
{
    const twvxCalibrationClass *c = runningCalibration();
    return c ? c->CalibrationAction() : vxCalibrationAction::calActNone;
}
