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

#include "common/CanvasHelpers.h"
#include "common/DrawingCodes.h"
#include "common/DrawingParams.h"
#include "common/EngineNumbers.h"
#include "common/EngineTexts.h"
#include "common/LensModel.h"
#include "common/PointHelpers.h"
#include "common/PointTexts.h"
#include "common/Utilities.h"

#include <QUuid>

inline bool GUIDsEqual(const QUuid &a, const QUuid &b)
{
    return SameGUID(a, b);
}

inline void NewGUID(QUuid &guid)
{
    guid = QUuid::createUuid();
}
