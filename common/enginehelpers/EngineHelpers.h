#pragma once

// The engine's shared helper routines, by concern:
//   EngineNumbers.h   number texts, numeric helpers, weighting codes
//   EngineTexts.h     trimming, shortening, splitting, placeholders
//   PointTexts.h      texts of element points, value chains and angles
//   PointHelpers.h    point arrays, bounds, plane areas, arcs from points
//   LensModel.h       the radial lens model
//   DrawingParams.h   default drawing parameters
//   DrawingCodes.h    colour, font, fill and pen codes
//   CanvasHelpers.h   fonts, bitmaps and pattern boxes on a canvas
// The texts and GUID helpers they share with the rest of the suite are
// those of Utilities.h (FloatToStr2, StrToFloatLenient, ReverseText,
// NullGUID, SameGUID).

#include "common/enginehelpers/CanvasHelpers.h"
#include "common/enginehelpers/DrawingCodes.h"
#include "common/enginehelpers/DrawingParams.h"
#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/EngineTexts.h"
#include "common/enginehelpers/LensModel.h"
#include "common/enginehelpers/PointHelpers.h"
#include "common/enginehelpers/PointTexts.h"
#include "common/system/Utilities.h"

#include <QUuid>

inline bool GUIDsEqual(const QUuid &a, const QUuid &b)
{
    return SameGUID(a, b);
}

inline void NewGUID(QUuid &guid)
{
    guid = QUuid::createUuid();
}
