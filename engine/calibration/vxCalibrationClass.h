#pragma once

// The project's calibration object, as far as the views read it: the method
// and step of the calibration under way and the vanishing points found on
// the picture. The calibration workflow fills these fields.

#include "common/records/Punkt.h"

#include <array>
#include <cstdint>

// Ordinals are stored and compared as numbers; keep them.
enum class MCalibrationMethod : std::uint8_t {
    CalibrationMethodByRectangle,
    CalibrationMethodByGrid,
    CalibrationMethodByScale,
};

enum class vxCalibrationAction : std::uint8_t {
    calActNone,
    calActSetPoint1,
    calActSetPoint2,
    calActSetPoint3,
    calActSetPoint4,
    calActAddGrid,
    calActMoveGrid,
    calActMoveGridPaused,
    calActSetDistances,
    calActAddLine1,
    calActAddLine2,
    calActgetDimensionValues,
    calActAddRectangle,
    calActAddOnlyOneLine,
    calActpreAddCutEdge,
    calActAddCutEdge,
    calActStatus0,
    calActStatus1,
    calActStatus2,
    calActStatus3,
    calActAdaptValue,
    calActAddScaleLine,
    calActAddScaleGrid,
    calActInputXY,
    calActPaused,
};

// What the calibration found on the picture before the stretch is applied,
// in upward picture pixels: the vanishing point of the picture's vertical
// direction (lensFP1) and of its horizontal direction (lensFP2).
struct MPreCalibrationInformation
{
    MPunkt lensFP1;
    MPunkt lensFP2;
    bool FP1Valid = false;
    bool FP2Valid = false;
};

class twvxCalibrationClass
{
public:
    virtual ~twvxCalibrationClass() = default;

    MCalibrationMethod lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;
    vxCalibrationAction lCalibrationAction = vxCalibrationAction::calActNone;
    MPreCalibrationInformation PreCalibrationInformation;
    // The corners of the calibration quadrangle in ring order, upward
    // picture pixels: x along corner 0-1, y along corner 0-3. They give the
    // reference edges of the orthogonal mode where a vanishing point is
    // not usable.
    std::array<MPunkt, 4> CalibrationPoints {};

    bool calibrating() const { return lCalibrationAction != vxCalibrationAction::calActNone; }
    void SetCalibrationAction(vxCalibrationAction action) { lCalibrationAction = action; }
};
