#pragma once

// The engine's logical controls: Reset brings menus and buttons back to the
// current state after a command, a load or a dialog. So far the reset call
// that the engine's dialogs make.

#include <memory>

class LogicalControlClass
{
public:
    virtual ~LogicalControlClass() = default;
    virtual void Reset(int NrofCall, bool full)
    {
        (void)NrofCall;
        (void)full;
    }
};

// The one logical control object; null before engine start and after stop.
LogicalControlClass *getLogicalControl();
LogicalControlClass *CreateLogicalControl();
LogicalControlClass *InstallLogicalControl(std::unique_ptr<LogicalControlClass> logicalControl);
void FreeLogicalControl();
