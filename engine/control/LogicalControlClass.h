#pragma once

// The engine's logical controls: Reset brings menus and buttons back to the
// current state after a command, a load or a dialog. So far the reset call
// that the engine's dialogs make.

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
    // Outside calibration: a construction in progress is dropped first, the
    // selection on the next call. True when the caller still resets the
    // front end.
    bool Reset_calActNone();
};

// The one logical control object; null before engine start and after stop.
LogicalControlClass *getLogicalControl();
LogicalControlClass *CreateLogicalControl();
LogicalControlClass *InstallLogicalControl(std::unique_ptr<LogicalControlClass> logicalControl);
void FreeLogicalControl();
