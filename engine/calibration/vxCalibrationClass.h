#pragma once

// The project's calibration object, as far as the views read it: the method
// and step of the calibration under way and the vanishing points found on
// the picture. The calibration workflow fills these fields.

#include "common/records/Punkt.h"

#include <QCoreApplication>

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
    // The calibration element's handles: corners at 0, 2, 4, 6 in ring
    // order, the midpoints of the edges after them at 1, 3, 5, 7.
    std::array<MPunkt, 8> preCalibrationPoints {};
    MPunkt lensFP1;
    MPunkt lensFP2;
    bool FP1Valid = false;
    bool FP2Valid = false;
    // The rectangle spanned by the reference lines, in ring order.
    MPunkt CalibrationLinep1;
    MPunkt CalibrationLinep2;
    MPunkt CalibrationLinep3;
    MPunkt CalibrationLinep4;
};

// What the calculated perpendicular line was made from.
enum class MCalculatedLine : std::uint8_t {
    none,
    horizontalGiven,
    verticalGiven,
};

// Temporary-information markers of the calibration's elements.
inline constexpr char kCalibrationGridMarker[] = "Calibration Grid";
inline constexpr char kCalibrationRectangleMarker[] = "Calibration Rectangle";
inline constexpr char kCalibrationMarker[] = "calibration";

class twvxCalibrationClass
{
    Q_DECLARE_TR_FUNCTIONS(twvxCalibrationClass)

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

    // The corner the Tab key zoomed to last (0 .. 3), -1 before the first.
    int zoomPoint = -1;

    bool calibrating() const { return lCalibrationAction != vxCalibrationAction::calActNone; }
    // Whether the step forces orthogonal mode: all but steps 0-4, 6 and 21.
    bool isOrthoModenenabled() const
    {
        const int step = int(lCalibrationAction);
        return !(step <= 4 || step == 6 || step == 21);
    }
    void SetCalibrationAction(vxCalibrationAction action) { lCalibrationAction = action; }

    // ---- corners and lines of the calibration (vxCalibrationLines.cpp) ----
    // The four grid corners in ring order (mw, mh), (w - mw, mh),
    // (w - mw, h - mh), (mw, h - mh): the margins a percentage of the
    // picture, rounded, or a twentieth of it (none without margins).
    static std::array<MPunkt, 4> CornersByPercentage(int w, int h, double percentOfPicture);
    static std::array<MPunkt, 4> CornersByMargin(int w, int h, bool withMargins);
    // Counter-clockwise, starting at the corner lowest in x and y (else
    // highest in both), whichever corner and direction they came in.
    static void SortCalibrationPoints(MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4);
    // The corners where the first four help lines of the current workspace
    // cross in turn; false, leaving them unchanged, with fewer lines.
    bool getCalibrationPoints(MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4) const;
    // One corner of getCalibrationPoints in canonical order.
    bool getP1(MPunkt &p) const;
    bool getP2(MPunkt &p) const;
    bool getP3(MPunkt &p) const;
    bool getP4(MPunkt &p) const;
    // The length of the first horizontal, vertical or scale line.
    bool getCalibrationdX(double &val) const;
    bool getCalibrationdY(double &val) const;
    bool getCalibrationdScale(double &val) const;
    bool isCalibrated() const;
    bool isCalibrationElementdrawn() const;
    // After a single reference line (the project's last element): the line
    // across the plane at right angles to it, towards the vanishing point
    // where there is one; CalibrationLinep1 .. 4 take the rectangle.
    MCalculatedLine AddCalculatedPerpendicularLine();
    // The four help lines p1-p2, p2-p3, p3-p4, p4-p1 (mapping Kart1) and the
    // horizontal and vertical reference lines (mapping Kart2) in the current
    // workspace, in front, in this order. Breite and Hoehe are not used.
    void AddCalibrationLines(const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4,
        int Kart1, int Kart2, const MPunkt &xp1, const MPunkt &xp2, const MPunkt &yp1, const MPunkt &yp2,
        double Breite, double Hoehe);
    // The scale line for typed width and height: along the lower edge of the
    // grid, raised by a tenth of its right edge's height.
    void AddCalibrationScaleLine();
    // The quadrangle "Kalibrierungsrechteck" p1 .. p4 (both mappings Kart),
    // marked "calibration" and in front.
    void AddCalibrationRectangle2(
        const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4, int Kart);
    // Invisible, fixed help-line points at the four grid corners, so that
    // snapping catches the corners in the value phase.
    void AddFixedCornerPoints();
    // Advances zoomPoint and answers the corner (1 .. 4) to zoom to.
    int ZoomNextPoint();

private:
    bool sortedCorner(int index, MPunkt &p) const;
};
