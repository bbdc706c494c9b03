// Apart from the reset: the calibration element's header has a mouse state
// of its own that clashes with the front end's.

#include "engine/calibration/CalibrationObject.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/RunningCalibration.h"

void deleteCalibrationGrid(twControlObjectX &control)
{
    if (const twvxCalibrationClass *c = runningCalibration())
        if (twCalibrationObject *grid = c->getCalibrationGrid())
            control.DeleteElement(grid, true);
}
