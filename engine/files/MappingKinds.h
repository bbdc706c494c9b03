#pragma once

// Kinds of mapping entries by their display mode.

#include "engine/files/KartierungEintrag.h"

// A colour mapping: the colour shows transparently over the picture.
inline bool isFarbKart(const MKartierungEintrag &entry)
{
    return entry.CommonData.DisplayMode == MKartierungEintragDisplayMode::transparentView;
}
