// The preview geometry of the construction object: lines, polygons, help
// lines by three points, circles, arcs, half arcs, splines, rectangles and
// dimension lines, in world centimetres.

#include "engine/elements/ConstructionObject.h"

#include "common/enginehelpers/PointHelpers.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/files/Settings.h"
#include "engine/model/MathObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using CommonStructs::MLinie;
using PointArray = twConstructionObject::PointArray;

namespace {

constexpr double kPi = std::numbers::pi;

bool orthogonalOn()
{
    const twSettings *settings = GetSettings();
    return settings && settings->OrthogonalOn;
}

int splineAdens()
{
    const twSettings *settings = GetSettings();
    return settings ? settings->LDisplaySettings.SplineAdens : 4;
}

// The last point onto the horizontal or vertical through the one before.
void squareLast(PointArray &points)
{
    if (points.size() < 3 || !orthogonalOn())
        return;
    MPunkt &P = points.back();
    const MPunkt &Q = points[points.size() - 2];
    if (std::fabs(P.x - Q.x) >= std::fabs(P.y - Q.y))
        P.y = Q.y;
    else
        P.x = Q.x;
}

void copyInto(const PointArray &input, PointArray &output)
{
    const std::size_t n = std::min(input.size(), output.size());
    std::copy_n(input.begin(), n, output.begin());
}

MLinie lineOf(const MPunkt &a, const MPunkt &b)
{
    MLinie l;
    l.p1 = a;
    l.p2 = b;
    return l;
}

// The corner opposite P1 across the side P1-P2 at distance d, on C's side.
MPunkt offsetCorner(const MPunkt &P1, const MPunkt &P2, const MPunkt &C, double d)
{
    const double L = std::max(twMathObject::GetDistance(P1, P2), 0.01);
    const MPunkt n = MPunktXY(-(P2.y - P1.y) / L, (P2.x - P1.x) / L);
    const MPunkt plus = MPunktXY(P1.x + d * n.x, P1.y + d * n.y);
    const MPunkt minus = MPunktXY(P1.x - d * n.x, P1.y - d * n.y);
    return twMathObject::GetDistance(minus, C) < twMathObject::GetDistance(plus, C) ? minus : plus;
}

double hermite(double t, double a, double b, double ta, double tb)
{
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a + (-2 * t3 + 3 * t2) * b + (t3 - 2 * t2 + t) * ta + (t3 - t2) * tb;
}

} // namespace

bool twConstructionObject::LinePreview(const PointArray &input, PointArray &output, const MPointFlags &)
{
    copyInto(input, output);
    squareLast(output);
    return true;
}

bool twConstructionObject::NeckPreview(
    const PointArray &input, PointArray &output, const MPointFlags &CtrlState)
{
    return LinePreview(input, output, CtrlState);
}

bool twConstructionObject::ParallelLinePreview(
    const PointArray &input, PointArray &output, const MPointFlags &)
{
    if (input.size() < 3) {
        copyInto(input, output);
    } else if (input.size() == 3 && output.size() >= 2) {
        MPunkt F;
        twMathObject::CalcOrthoPoint(lineOf(input[0], input[1]), input[2], F);
        const MPunkt v = MPunktSubtract(input[2], F);
        output[0] = MPunktAdd(input[0], v);
        output[1] = MPunktAdd(input[1], v);
    }
    return true;
}

bool twConstructionObject::TwoPointsToCircle(const PointArray &input, PointArray &output, const MPointFlags &)
{
    if (input.size() < 2 || MPunktEquals(input[0], input[1]))
        return false;
    const MPunkt &M = input[0];
    const double r = twMathObject::GetDistance(M, input[1]);
    const std::size_t n = std::min<std::size_t>(output.size(), 37);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = double(i) * 10.0 * kPi / 180.0;
        output[i] = MPunktXY(M.x + r * std::cos(a), M.y + r * std::sin(a));
    }
    return true;
}

bool twConstructionObject::ArcObjectPreview(const PointArray &input, PointArray &output, const MPointFlags &)
{
    if (input.size() < 3) {
        copyInto(input, output);
        return true;
    }
    const MPunkt &a = input[0], &b = input[1], &c = input[2];
    if (MPunktEquals(a, b) || MPunktEquals(b, c) || MPunktEquals(a, c)
        || twMathObject::GetDistance(lineOf(a, b), c) < 0.001)
        return false;
    CommonStructs::MBogen arc;
    CalcArcFromPoints({a, b, c}, arc);
    const MPunkt &end = arc.P4;
    auto angleOf = [&](const MPunkt &p) { return std::atan2(p.y - arc.MP.y, p.x - arc.MP.x); };
    double t = angleOf(arc.p3) - angleOf(end);
    while (t < 0)
        t += 2 * kPi;
    while (t >= 2 * kPi)
        t -= 2 * kPi;
    if (t == 0)
        t = 2 * kPi;
    const int n = std::max(12, int(std::trunc(t / (kPi / 18))) + 1);
    ConstrInform.AnzahlSegmente = n;
    for (int i = 0; i < int(output.size()); ++i) {
        MPunkt p = end;
        twMathObject::Rotate(p, arc.MP, double(std::min(i, n - 1)) * t / (n - 1));
        output[std::size_t(i)] = p;
    }
    return true;
}

PointArray twConstructionObject::ThreePoints2HalfArcPoints(const PointArray &ClickPoints)
{
    if (ClickPoints.size() < 3)
        return ClickPoints;
    const MPunkt &P0 = ClickPoints[0], &P1 = ClickPoints[1];
    MPunkt F;
    twMathObject::CalcOrthoPoint(lineOf(P0, P1), ClickPoints[2], F);
    MPunkt v = MPunktSubtract(ClickPoints[2], F);
    twMathObject::ScaleVector(v, twMathObject::GetDistance(P0, P1) / 2);
    return {P0, P1, MPunktAdd(twMathObject::GetMidPoint(P0, P1), v)};
}

bool twConstructionObject::HalfArcObjectPreview(
    const PointArray &input, PointArray &output, const MPointFlags &CtrlState)
{
    return ArcObjectPreview(ThreePoints2HalfArcPoints(input), output, CtrlState);
}

void twConstructionObject::CalcSpline(
    const MPunkt &p1, const MPunkt &p2, const MPunkt &P3, const MPunkt &p4, PointArray &ergfeld, int &counter)
{
    const int A = splineAdens();
    if (A < 0 || ergfeld.empty())
        return;
    const MPunkt T1 = MPunktScale(MPunktSubtract(P3, p1), 0.5);
    const MPunkt T2 = MPunktScale(MPunktSubtract(p4, p2), 0.5);
    for (int k = 0; k <= A; ++k) {
        const double t = A == 0 ? 0.0 : double(k) / A;
        if (counter >= int(ergfeld.size()))
            counter = 0;
        ergfeld[std::size_t(counter)]
            = MPunktXY(hermite(t, p2.x, P3.x, T1.x, T2.x), hermite(t, p2.y, P3.y, T1.y, T2.y));
        ++counter;
    }
}

bool twConstructionObject::SplinePreview(const PointArray &input, PointArray &output, const MPointFlags &)
{
    if (input.size() < 3) {
        copyInto(input, output);
        return true;
    }
    ConstrInform.lastSplineCount = 0;
    PointArray P = input;
    squareLast(P);
    const int m = int(P.size()) - 1;
    const int A = std::max(splineAdens(), 0);
    output.assign(std::size_t(m) * std::size_t(A + 1), MPunkt {});
    auto at = [&](int i) { return P[std::size_t(i)]; };
    int &counter = ConstrInform.lastSplineCount;
    const bool closed = P.front().x == P.back().x && P.front().y == P.back().y;
    for (int i = 0; i < m; ++i) {
        const MPunkt before = i == 0 ? (closed ? at(m - 1) : at(0)) : at(i - 1);
        const MPunkt after = i == m - 1 ? (closed ? at(1) : at(m)) : at(i + 2);
        CalcSpline(before, at(i), at(i + 1), after, output, counter);
    }
    return true;
}

bool twConstructionObject::TwoPointsToRectangle(
    const PointArray &input, PointArray &output, const MPointFlags &CtrlState)
{
    if (input.size() < 2 || output.size() < 4)
        return false;
    const MPunkt &P0 = input[0], &P1 = input[1];
    vxZeichenObjekt_InteractionClass *facade = drawObj();
    if (facade && facade->getCalibrationAction(1) == vxCalibrationAction::calActAddRectangle) {
        MPunkt towardsX = P1, towardsY = P1;
        if (twZoomObject *z = zoom()) {
            z->Ortho_PreX(towardsX, m_currentCL);
            z->Ortho_PreY(towardsY, m_currentCL);
        }
        output = {P0, towardsX, P1, towardsY};
        return false;
    }
    return ThreePointsToRectangle({P0, MPunktXY(P1.x, P0.y), P1}, output, CtrlState);
}

bool twConstructionObject::ThreePointsToRectangle(
    const PointArray &input, PointArray &output, const MPointFlags &)
{
    if (input.size() < 3 || output.size() < 4)
        return true;
    const MPunkt &P1 = input[0], &P2 = input[1], &C = input[2];
    const double d = twMathObject::GetDistance(lineOf(P1, P2), C);
    MPunkt Q = offsetCorner(P1, P2, C, d);
    Q.z = C.z;
    MPunkt Rc = MPunktAdd(Q, MPunktSubtract(P2, P1));
    Rc.z = C.z;
    output[0] = P1;
    output[1] = P2;
    output[2] = Rc;
    output[3] = Q;
    return true;
}

bool twConstructionObject::OnePointsAndLengthToQuadrangle(
    const MPunkt &point, PointArray &output, const MPointFlags &, double length)
{
    output = {point, MPunktAdd(point, MPunktXY(length, 0)), MPunktAdd(point, MPunktXY(length, length)),
        MPunktAdd(point, MPunktXY(0, length))};
    return true;
}

bool twConstructionObject::OnePointToRectangle(
    const MPunkt &ClickPoint, double dx, double dy, Polylines &PaintPoints)
{
    PaintPoints.push_back({ClickPoint, MPunktAdd(ClickPoint, MPunktXY(dx, 0)),
        MPunktAdd(ClickPoint, MPunktXY(dx, dy)), MPunktAdd(ClickPoint, MPunktXY(0, dy))});
    return false;
}

bool twConstructionObject::ThreePointsToLineDimensioning(
    const PointArray &input, PointArray &output, const MPointFlags &CtrlState)
{
    if (input.size() != 2 && input.size() != 3)
        return true;
    const MPunkt &P1 = input[0], &P2 = input[1];
    if (output.size() == 2) {
        output = {P1, P2};
        return true;
    }
    if (input.size() != 3 || output.size() != 4)
        return true;
    const MPunkt &C = input[2];
    const double distance = twMathObject::GetDistance(lineOf(P1, P2), C);
    double g = distance;
    if (!CtrlState.at(1))
        g = std::max(10.0 * std::trunc((distance - 0.1) / 10.0) + 10.0, 10.0);
    if (twMathObject::GetDistance(P1, P2) <= 1e-6) {
        output = {P1, P2, C, C};
        return true;
    }
    const MPunkt Q = offsetCorner(P1, P2, C, g);
    output = {P1, P2, MPunktAdd(Q, MPunktSubtract(P2, P1)), Q};
    return true;
}
