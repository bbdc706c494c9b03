// The previews of the construction object that carry state of their own:
// the arc rectangle, the placement of one form or a grid of forms, and the
// parallel shape offset from an element's contour to the cursor.

#include "engine/elements/ConstructionObject.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/PointHelpers.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/MathObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using CommonStructs::MLinie;
using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;
using PointArray = twConstructionObject::PointArray;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kArchSteps = 18;
// Grid lines of a placement by rectangle reach at most this many forms.
constexpr int kMaxGridSteps = 25;

MPunkt rotated(MPunkt p, const MPunkt &centre, double angle)
{
    twMathObject::Rotate(p, centre, angle);
    return p;
}

MPunkt scaled(const MPunkt &v, double f)
{
    return MPunktXY(v.x * f, v.y * f);
}

// The counter-clockwise sweep of the arc from P4 to p3, the way it is drawn.
double sweepOf(const CommonStructs::MBogen &arc)
{
    auto angleOf = [&](const MPunkt &p) { return std::atan2(p.y - arc.MP.y, p.x - arc.MP.x); };
    double t = angleOf(arc.p3) - angleOf(arc.P4);
    while (t <= 0)
        t += 2 * kPi;
    while (t > 2 * kPi)
        t -= 2 * kPi;
    return t;
}

bool finitePoint(const MPunkt &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

MLinie segment(const MPunkt &a, const MPunkt &b)
{
    MLinie l;
    l.p1 = a;
    l.p2 = b;
    return l;
}

// The distance of p from the segment a-b, its ends included.
double segmentDistance(const MPunkt &p, const MPunkt &a, const MPunkt &b)
{
    return std::min({twMathObject::GetDistance(p, segment(a, b)), twMathObject::GetDistance(p, a),
        twMathObject::GetDistance(p, b)});
}

// The form counts of a placement by rectangle: towards the cursor, at
// least one, negative to the left and below the first corner.
int formCount(double c)
{
    return c > 0 ? int(std::trunc(c)) + 1 : int(std::trunc(c)) - 1;
}

// The offsets of the grid lines along one direction: for each form the
// line at its edge and, with a gap, the line at the gap's far side.
std::vector<double> gridOffsets(int count, double size, double gap)
{
    std::vector<double> offsets;
    const int n = std::min(std::abs(count), kMaxGridSteps);
    for (int i = 0; i <= n; ++i) {
        const double edge = i == 0 ? 0.0 : i * (size + gap) - gap;
        offsets.push_back(edge);
        if (gap != 0 && i > 0 && i < n)
            offsets.push_back(edge + gap);
    }
    return offsets;
}

} // namespace

// ---- arc rectangle ------------------------------------------------------------------------

bool twConstructionObject::ArcRectanglePreview(
    const PointArray &input, PointArray &output, const MPointFlags &CtrlState)
{
    output.assign(22, MPunkt {});
    if (input.size() < 2)
        return true;
    PointArray J(4);
    TwoPointsToRectangle({input[0], input[1]}, J, CtrlState);
    const MPunkt C0 = twMathObject::GetMidPoint(J[0], J[2]);
    const MPunkt B = twMathObject::GetMidPoint(J[2], J[3]);
    output[0] = J[0];
    output[1] = J[1];
    output[2] = J[2];
    output[21] = output[0];

    auto arch = [&](const MPunkt &Z, double step) {
        for (int i = 1; i <= kArchSteps; ++i)
            output[std::size_t(2 + i)] = rotated(J[2], Z, i * step);
    };
    if (input.size() == 2) {
        // The arch bulges away from the rectangle.
        const bool plusInwards = twMathObject::GetDistance(rotated(J[2], B, kPi / 2), C0)
            <= twMathObject::GetDistance(rotated(J[2], B, -kPi / 2), C0);
        arch(B, (plusInwards ? -10.0 : 10.0) * kPi / 180);
        return true;
    }
    if (input.size() != 3)
        return true;

    const MPunkt &C = input[2];
    const MPunkt side = MPunktSubtract(J[3], J[2]);
    const MPunkt farStart = MPunktSubtract(J[2], scaled(side, 10000));
    const MPunkt farEnd = MPunktAdd(J[3], scaled(side, 10000));
    MPunkt crossing;
    CommonStructs::MBogen arc;
    bool beyond = twMathObject::StreckenSchnittpunkt(J[0], C, farStart, farEnd, crossing);
    if (beyond) {
        CalcArcFromPoints({J[2], J[3], C}, arc);
        // A cursor on the side's line gives no circle: the top stays straight.
        beyond = arc.radius > 0 && finitePoint(arc.MP);
    }
    if (beyond) {
        MPunkt Z = arc.MP;
        double w = sweepOf(arc);
        if (w > kPi) {
            w = kPi;
            Z = B;
            ConstrInform.lastArcRectanglePointStatus = 1;
        }
        MPunkt up = MPunktSubtract(J[2], J[1]);
        twMathObject::ScaleVector(up, twMathObject::GetDistance(Z, J[2]));
        const MPunkt A = MPunktAdd(Z, up);
        const bool minusFarther = twMathObject::GetDistance(rotated(J[2], Z, -w / 2), A)
            >= twMathObject::GetDistance(rotated(J[2], Z, w / 2), A);
        arch(Z, (minusFarther ? w : -w) / kArchSteps);
        ConstrInform.thirdBowPoint = output[11];
        return true;
    }
    const double dx = (J[0].x - J[1].x) / kArchSteps;
    for (int i = 1; i <= kArchSteps; ++i)
        output[std::size_t(2 + i)] = MPunktXYZ(J[2].x + i * dx, J[2].y, J[2].z);
    ConstrInform.thirdBowPoint
        = MPunktAdd(twMathObject::GetMidPoint(J[0], J[1]), scaled(MPunktSubtract(J[2], J[1]), 1.001));
    return true;
}

// ---- form placement ---------------------------------------------------------------------------

bool twConstructionObject::CalcPlaceFormPreview(const twCollectedPointList *CollectedPointList,
    Polylines &PaintPoints, const MPunkt &LastCatchPoint, bool oneForm)
{
    MPlaceFormInformation &info = PlaceFormInformation;
    twZoomObject *z = zoom();
    MPunkt cursor = LastCatchPoint;
    switch (info.CurrentAction) {
    case vxAktion::actSetMarker1:
    case vxAktion::actSetMarker2:
    case vxAktion::actSetMarker3:
    case vxAktion::actPlaceDXFElem1:
    case vxAktion::actPlaceDXFElem2:
    case vxAktion::actPlaceText1:
    case vxAktion::actPlaceText2:
        if (!info.amorphusElem || !z || !z->zoom2global(cursor))
            return false;
        if (info.CurrentAction == vxAktion::actPlaceDXFElem2)
            twZoomObject::Ortho_berechnen(cursor, info.p1);
        PaintPoints.clear();
        info.amorphusElem->getPreview(cursor, CollectedPointList, PaintPoints, info);
        return !PaintPoints.empty();
    default:
        break;
    }
    PaintPoints.clear();
    if (info.dx == 0 || info.dy == 0 || !z || !z->zoom2global(cursor))
        return false;
    const double dx = info.dx, dy = info.dy;

    if (!oneForm) {
        const int nx = formCount((cursor.x - info.p1.x) / (dx + info.x));
        const int ny = formCount((cursor.y - info.p1.y) / (dy + info.y));
        setMouseHint(QStringLiteral("%1 x %2").arg(std::abs(nx)).arg(std::abs(ny)));
        const double sx = nx > 0 ? 1 : -1;
        const double sy = ny > 0 ? 1 : -1;
        const std::vector<double> columns = gridOffsets(nx, dx, info.x);
        const std::vector<double> rows = gridOffsets(ny, dy, info.y);
        const double width = sx * columns.back();
        const double height = sy * rows.back();
        const MPunkt &p1 = info.p1;
        for (double c : columns)
            PaintPoints.push_back({MPunktXY(p1.x + sx * c, p1.y), MPunktXY(p1.x + sx * c, p1.y + height)});
        for (double r : rows)
            PaintPoints.push_back({MPunktXY(p1.x, p1.y + sy * r), MPunktXY(p1.x + width, p1.y + sy * r)});
        return !PaintPoints.empty();
    }

    if (info.FormType != MRaumElemente::reRechteck)
        return false;
    double sx = 1, sy = 1;
    switch (info.placeDirection) {
    case MPlaceDirection::leftdown:
        break;
    case MPlaceDirection::leftup:
        sy = -1;
        break;
    case MPlaceDirection::rightdown:
        sx = -1;
        break;
    case MPlaceDirection::rightup:
        sx = sy = -1;
        break;
    case MPlaceDirection::middle:
        sx = sy = -0.5;
        break;
    }
    double gx = info.x, gy = info.y;
    if (info.CurrentAction == vxAktion::actPlaceFormbyRectangle) {
        sx = sy = 1;
        gx = gy = 0;
    }
    const bool middle = sx == -0.5;
    if (info.nx == 1 && info.ny == 1) {
        // A form placed by its middle lies centred on the cursor.
        if (middle)
            OnePointToRectangle(MPunktAdd(cursor, MPunktXY(-dx / 2, -dy / 2)), dx, dy, PaintPoints);
        else
            OnePointToRectangle(cursor, sx * dx, sy * dy, PaintPoints);
        return true;
    }
    for (int i = 0; i < info.nx; ++i)
        for (int j = 0; j < info.ny; ++j) {
            if (sx == 1 && sy == 1)
                OnePointToRectangle(
                    MPunktAdd(cursor, MPunktXY(i * (dx + gx), j * (dy + gy))), dx, dy, PaintPoints);
            else if (middle)
                OnePointToRectangle(
                    MPunktAdd(
                        cursor, MPunktXY((i - info.nx / 2.0) * (dx + gx), (j - info.ny / 2.0) * (dy + gy))),
                    dx, dy, PaintPoints);
            else
                PaintPoints.emplace_back();
        }
    return true;
}

// ---- parallel shape -----------------------------------------------------------------------------

PointArray twConstructionObject::OffsetContourChecked(double offset, double &distance) const
{
    distance = twMathObject::kFar;
    const PointArray &base = ParallelshapeInformation.BasePoints;
    if (base.size() < 2)
        return {};
    PointArray result = twMathObject::GetParallelContour2D(base, offset, false);
    if (result.size() != base.size())
        return {};
    bool same = false, reversed = false;
    for (std::size_t i = 0; i + 1 < base.size(); ++i) {
        MPunkt b = MPunktSubtract(base[i + 1], base[i]);
        MPunkt r = MPunktSubtract(result[i + 1], result[i]);
        const double lb = std::hypot(b.x, b.y);
        const double lr = std::hypot(r.x, r.y);
        // A repeated base corner has no direction to keep.
        if (lb == 0)
            continue;
        if (lr == 0 || !std::isfinite(lr))
            return {};
        const double bx = b.x / lb, by = b.y / lb, rx = r.x / lr, ry = r.y / lr;
        if (std::abs(bx - rx) < 1e-5 && std::abs(by - ry) < 1e-5)
            same = true;
        else if (std::abs(bx + rx) < 1e-5 && std::abs(by + ry) < 1e-5)
            reversed = true;
        else
            return {};
    }
    if (same && reversed)
        return {};
    if (!std::all_of(result.begin(), result.end(), finitePoint))
        return {};
    const MPunkt &cursor = ParallelshapeInformation.ConstructEnd;
    for (std::size_t i = 0; i + 1 < result.size(); ++i)
        distance = std::min(distance, segmentDistance(cursor, result[i], result[i + 1]));
    return result;
}

bool twConstructionObject::calcParallelShape(const MPunkt &LastCatchPoint, bool doZoomGlobal)
{
    MParallelshapeInformation &ps = ParallelshapeInformation;
    const PointArray &base = ps.BasePoints;
    if (ps.calcConstructBeginEnd) {
        MPunkt cursor = LastCatchPoint;
        if (doZoomGlobal) {
            twZoomObject *z = zoom();
            if (!z || !z->zoom2global(cursor))
                return false;
        }
        ps.ConstructEnd = cursor;
        ps.distance = twMathObject::kFar;
        for (const MPunkt &p : base) {
            const double d = twMathObject::GetDistance(p, cursor);
            if (d < ps.distance) {
                ps.distance = d;
                ps.ConstructBegin = p;
            }
        }
        const bool closed = base.size() > 2 && MPunktEquals(base.front(), base.back());
        const std::size_t edges = base.size() < 2 ? 0 : closed ? base.size() : base.size() - 1;
        for (std::size_t i = 0; i < edges; ++i) {
            const MLinie edge = segment(base[i], base[(i + 1) % base.size()]);
            if (twMathObject::GetDistance(edge, cursor) >= ps.distance)
                continue;
            MPunkt foot;
            if (twMathObject::GetOrthoPoint(edge, cursor, foot) && twMathObject::PointOnLine(edge, foot)) {
                ps.distance = twMathObject::GetDistance(edge, cursor);
                ps.ConstructBegin = foot;
            }
        }
    }
    double aPlus = 0, aMinus = 0;
    OffsetContourChecked(ps.distance, aPlus);
    OffsetContourChecked(-ps.distance, aMinus);
    if (aPlus == aMinus)
        return false;
    double a = 0;
    ps.xyznewPoints = aPlus >= aMinus ? OffsetContourChecked(aMinus - ps.distance, a)
                                      : OffsetContourChecked(ps.distance - aPlus, a);
    return !ps.xyznewPoints.empty();
}

bool twConstructionObject::CreateParallelShape2(const twCollectedPointList *, Polylines &PaintPoints,
    const MPunkt &LastCatchPoint, vxAktion LAction, bool fillPaintPointsTList, bool doZoomGlobal)
{
    if (LAction != vxAktion::actCreateParallelShape2)
        return true;
    MParallelshapeInformation &ps = ParallelshapeInformation;
    ps.calcConstructBeginEnd = true;
    if (!calcParallelShape(LastCatchPoint, doZoomGlobal)) {
        // An offset that would turn the contour inside out keeps the last
        // valid one on screen.
        if (ps.lastSuccessfulPoints.empty())
            return true;
        ps.xyznewPoints = ps.lastSuccessfulPoints;
    }
    ps.lastSuccessfulPoints = ps.xyznewPoints;
    if (!fillPaintPointsTList)
        return true;
    const PointArray &base = ps.BasePoints;
    const PointArray &contour = ps.xyznewPoints;
    std::vector<MPunkt> closing;
    if (!base.empty() && MPunktEquals(base.front(), base.back())) {
        closing = base;
    } else {
        closing.push_back(contour.front());
        closing.insert(closing.end(), base.begin(), base.end());
        if (!base.empty())
            closing.push_back(base.back());
        closing.push_back(contour.back());
    }
    PaintPoints = {{ps.ConstructEnd, ps.ConstructBegin, ps.ConstructEnd}, contour, closing};
    return true;
}
