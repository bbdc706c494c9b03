#pragma once

// The engine's interaction reset: Escape, the select tool, loading, undo
// and many commands bring the interaction back to a clean state for the
// calibration step that runs. It also answers whether a global command may
// run now. It keeps no state: everything lives in the project.

#include <memory>

class LogicalControlClass
{
public:
    virtual ~LogicalControlClass() = default;

    // ---- interaction reset by calibration step (LogicalControlReset.cpp) ----------
    // Brings the interaction back to a clean state for the running
    // calibration step; NrofCall 2 is the second Escape of the select command.
    virtual void Reset(int NrofCall, bool bRemoveTemporaryLines);
    // No calibration step runs and no construction point is collected.
    bool globalCommandAllowed() const;
    bool NoActionInProgress() const;
    // One step each; true when the caller still resets the front end.
    // Outside calibration a construction in progress is dropped first, the
    // selection on the next call.
    bool Reset_calActNone();
    // Back to no calibration; a later calibration also drops its new
    // stretch view and room.
    bool Reset_calActSetPointN();
    // A running lens correction stops; otherwise back to no calibration.
    bool Reset_calActMoveGrid();
    // A half-drawn line starts again; otherwise back to moving the grid.
    bool Reset_calActAddOnlyOneLine();
    bool Reset_calActAddScaleLine();
    bool Reset_calActAdaptValue();
    bool Reset_calActLine1();
    bool Reset_calActLine2();
    // For callers that leave a first calibration: the lens correction
    // stops, else the project starts empty.
    void ResetFirstMoveGridAndRestartProject();
    // The current stretch view and room go, and the calibration ends.
    void ResetMoveGridAndActivateLastValidCalibration();
};

class twControlObjectX;
// The controller deletes the current stretch's calibration grid element,
// silently; nothing without one.
void deleteCalibrationGrid(twControlObjectX &control);

// The one logical control object; null before engine start and after stop.
LogicalControlClass *getLogicalControl();
LogicalControlClass *CreateLogicalControl();
LogicalControlClass *InstallLogicalControl(std::unique_ptr<LogicalControlClass> logicalControl);
void FreeLogicalControl();
