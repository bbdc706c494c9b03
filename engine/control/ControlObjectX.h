#pragma once

// The engine's controller, as far as the element model reads it so far: the
// current action. The state machine over the actions joins it later.

#include "common/records/Enumerations.h"

class twControlObjectX
{
public:
    CommonStructs::vxAktion Aktion() const { return LAktion; }
    void setAktion(CommonStructs::vxAktion action) { LAktion = action; }

private:
    CommonStructs::vxAktion LAktion = CommonStructs::vxAktion::actNone;
};

// The one controller; null before engine start and after engine stop.
twControlObjectX *getControlObject();
twControlObjectX *CreateControlObject();
void FreeControlObject();
