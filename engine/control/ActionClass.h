#pragma once

// The engine's action class receives the engine's events and passes them on
// to the front end, the GUI state and the host. So far: the events of the
// undo history.

#include <memory>

class twBase;

class twActionClass
{
public:
    virtual ~twActionClass() = default;

    // Whether the project holds solar-module occlusions (read before an
    // undo or redo step changes an element).
    virtual bool HasOcclusions() { return false; }
    // An undo or redo step changed the element.
    virtual void Undoed(twBase *element, bool hadOcclusions);
    virtual void Redoed(twBase *element, bool hadOcclusions);
};

// The one action class; null before engine start and after engine stop.
twActionClass *getActionClass();
twActionClass *CreateActionClass();
twActionClass *InstallActionClass(std::unique_ptr<twActionClass> actionClass);
void FreeActionClass();
