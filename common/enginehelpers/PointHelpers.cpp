#include "common/enginehelpers/PointHelpers.h"

#include "common/enginehelpers/EngineNumbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <stdexcept>

using CommonStructs::MBogen;
using CommonStructs::MPunktArray;

namespace {

double planeDistance(const MPunkt &a, const MPunkt &b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Heron's s(s-a)(s-b)(s-c) of the triangle with these sides: its area
// squared.
double heron(double a, double b, double c)
{
    const double s = (a + b + c) / 2.0;
    return s * (s - a) * (s - b) * (s - c);
}

// The crossing of the perpendicular bisectors of p1p2 and p0p2; when their
// directions are parallel at 5 decimals the line parameter is 1.
MPunkt bisectorCrossing(const MPunkt &p0, const MPunkt &p1, const MPunkt &p2)
{
    const MPunkt m1 = MPunktXY((p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0);
    const MPunkt dir1 = MPunktXY(-(p2.y - p1.y), p2.x - p1.x);
    const MPunkt m2 = MPunktXY((p0.x + p2.x) / 2.0, (p0.y + p2.y) / 2.0);
    const MPunkt dir2 = MPunktXY(-(p2.y - p0.y), p2.x - p0.x);
    const double det = dir1.x * dir2.y - dir1.y * dir2.x;
    double t = 1.0;
    if (!SameValue5(det, 0.0))
        t = ((m2.x - m1.x) * dir2.y - (m2.y - m1.y) * dir2.x) / det;
    return MPunktXY(m1.x + t * dir1.x, m1.y + t * dir1.y);
}

} // namespace

void ClearMPunkt(MPunkt &point)
{
    point = MPunkt{};
}

void MPunktAdd(const MPunkt &a, const MPunkt &b, MPunkt &c)
{
    c = MPunktAdd(a, b);
}

void MPunktSubtract(const MPunkt &a, const MPunkt &b, MPunkt &c)
{
    c = MPunktSubtract(a, b);
}

bool PointsEqual2D(const MPunkt &a, const MPunkt &b)
{
    return SameValue5(a.x, b.x) && SameValue5(a.y, b.y);
}

bool IsClosedPointArray(const MPunktArray &points)
{
    return !points.empty() && PointsEqual2D(points.front(), points.back());
}

void MPunktToPoint(const MPunkt &point, QPoint &result)
{
    const double x = std::nearbyint(point.x);
    const double y = std::nearbyint(point.y);
    if (!(x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX))
        throw std::range_error("MPunktToPoint: coordinate out of the integer range");
    result = QPoint(static_cast<int>(x), static_cast<int>(y));
}

bool IsPointBetween(const MPunkt &start, const MPunkt &point, const MPunkt &end)
{
    auto between = [](double s, double p, double e) {
        const double toPoint = p - s;
        const double toEnd = e - s;
        return toPoint * toEnd > 0.0 && std::fabs(toPoint) < std::fabs(toEnd);
    };
    return between(start.x, point.x, end.x) && between(start.y, point.y, end.y);
}

void ScaleSegmentAboutMid(MPunkt &p, MPunkt &q, double factor)
{
    const MPunkt oldP = p;
    const MPunkt oldQ = q;
    p.x = oldQ.x + (oldP.x - oldQ.x) * factor;
    p.y = oldQ.y + (oldP.y - oldQ.y) * factor;
    q.x = oldP.x + (oldQ.x - oldP.x) * factor;
    q.y = oldP.y + (oldQ.y - oldP.y) * factor;
}

void PointArrayBounds(const MPunktArray &points, MPunkt &min, MPunkt &max)
{
    min = MPunktXY(kFarSentinel, kFarSentinel);
    max = MPunktXY(-kFarSentinel, -kFarSentinel);
    for (const MPunkt &p : points) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }
}

void PointListBounds(const std::vector<const MPunkt *> &points, MPunkt &min, MPunkt &max)
{
    if (points.empty())
        return;
    min = max = *points.front();
    for (const MPunkt *p : points) {
        min.x = std::min(min.x, p->x);
        min.y = std::min(min.y, p->y);
        max.x = std::max(max.x, p->x);
        max.y = std::max(max.y, p->y);
    }
}

bool ExtendBounds3D(const MPunkt &point, MPunkt &min, MPunkt &max, bool first)
{
    if (first) {
        min = max = point;
        return true;
    }
    min = MPunktXYZ(std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z));
    max = MPunktXYZ(std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z));
    return true;
}

double PolygonAreaInPlane(const MPunktArray &points, bool xy, bool xz, bool yz)
{
    if (points.empty())
        return 0.0;
    const bool closed = MPunktEqualsDigits(points.front(), points.back(), 6);
    auto term = [&](const MPunkt &a, const MPunkt &b) {
        const double d = b.x - a.x;
        if (xz)
            return (a.z + b.z) / 2.0 * d;
        if (xy)
            return (a.y + b.y) / 2.0 * d;
        if (yz)
            return (a.y + b.y) / 2.0 * (b.z - a.z);
        return 0.0;
    };
    double sum = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        sum += term(points[i], points[i + 1]);
    if (!closed)
        sum += term(points.back(), points.front());
    return std::fabs(sum);
}

double CircumradiusOf3Points(const MPunktArray &points)
{
    if (points.size() < 3)
        throw std::out_of_range("CircumradiusOf3Points: fewer than three points");
    const double a = planeDistance(points[0], points[1]);
    const double b = planeDistance(points[1], points[2]);
    const double c = planeDistance(points[2], points[0]);
    const double d = heron(a, b, c);
    if (d < 0.0)
        return 0.0;
    const double k = 4.0 * std::sqrt(d);
    if (k == 0.0)
        return 0.0;
    return a * b * c / k;
}

void CalcArcFromPoints(const MPunktArray &points, MBogen &arc)
{
    if (points.size() < 3)
        throw std::out_of_range("CalcArcFromPoints: fewer than three points");
    MPunkt p0 = points[0];
    MPunkt p1 = points[1];
    const MPunkt p2 = points[2];

    const double a = planeDistance(p1, p0);
    const double b = planeDistance(p2, p1);
    const double c = planeDistance(p2, p0);
    const double denominator = 4.0 * std::sqrt(std::max(heron(a, b, c), 0.0));
    const double r = SameValue5(denominator, 0.0) ? 0.0 : a * b * c / denominator;
    const MPunkt centre = bisectorCrossing(p0, p1, p2);

    // The arc runs counter-clockwise from P4 to p3 (as it is drawn) and must
    // pass through p2: when p2 lies inside the sweep from p0 to p1, the ends
    // change places.
    auto angleOf = [&](const MPunkt &p) {
        const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
        return angle < 0 ? angle + 2 * std::numbers::pi : angle;
    };
    const double a0 = angleOf(p0);
    double a1 = angleOf(p1);
    double a2 = angleOf(p2);
    if (a1 < a0)
        a1 += 2 * std::numbers::pi;
    if (a2 < a0)
        a2 += 2 * std::numbers::pi;
    if (a2 < a1)
        std::swap(p0, p1);

    arc.MP = centre;
    arc.p1 = MPunktXY(centre.x - r, centre.y - r);
    arc.p2 = MPunktXY(centre.x + r, centre.y + r);
    arc.p3 = MPunktXY(p0.x, p0.y);
    arc.P4 = MPunktXY(p1.x, p1.y);
    arc.radius = r;
    arc.PRef = {p2};
}

void CalcArcCenter(const MPunktArray &points, MPunkt &centre)
{
    MBogen arc;
    CalcArcFromPoints(points, arc);
    centre = arc.MP;
}
