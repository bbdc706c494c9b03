#pragma once

// The façade window and door commands (20 to 26, the roller-shutter box,
// the window reveal and the half-round window): their shapes are drawn with
// the door and window priority.

#include "common/records/Enumerations.h"

inline bool isFacadeOpeningCommand(CommonStructs::IEVect_vx10Command cc)
{
    const int c = int(cc);
    return (c >= 20 && c <= 26) || c == 58 || c == 59 || c == 63;
}
