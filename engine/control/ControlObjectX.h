#pragma once

// The engine's controller, as far as the element model reads it so far: the
// current action. The state machine over the actions joins it later.

#include "common/records/Enumerations.h"

class twAttributObjekt;
struct MHistoryPaket;

class twControlObjectX
{
public:
    virtual ~twControlObjectX() = default;

    // ---- what the project object asks of the controller ----------------------
    // Deletes the element from the current room; the flag asks for the
    // selection to be cleared first.
    virtual void DeleteElement(twAttributObjekt *element, bool flag);
    // Deselects every element.
    virtual void SetAllInactive();
    // Applies a history package forwards or (Invers) backwards.
    virtual void DoOperation(const MHistoryPaket &package, bool Invers);

    CommonStructs::vxAktion Aktion() const { return LAktion; }
    void setAktion(CommonStructs::vxAktion action) { LAktion = action; }

    // Set once when the main window's initialisation has completed.
    bool MainWindowInitialized = false;

private:
    CommonStructs::vxAktion LAktion = CommonStructs::vxAktion::actNone;
};

// The one controller; null before engine start and after engine stop.
twControlObjectX *getControlObject();
twControlObjectX *CreateControlObject();
void FreeControlObject();
