// Polygons, areas, arcs and contours of the geometry class.

#include "engine/model/MathObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Points this close to a corner or an edge lie on the border: inside.
constexpr double kBorder = 1e-4;
// Corners this close to the ray's line lie on it.
constexpr double kOnRay = 1e-5;
// Edges whose box, widened by this, misses the point cannot be within kBorder
// of it (the widening covers the tolerances of the foot construction).
constexpr double kBoxMargin = 0.01;

twMathObject::MLinie segment(const MPunkt &a, const MPunkt &b)
{
    twMathObject::MLinie line;
    line.p1 = a;
    line.p2 = b;
    return line;
}

double dot3(const MPunkt &a, const MPunkt &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

MPunkt unit3(const MPunkt &v)
{
    const double length = std::sqrt(dot3(v, v));
    if (length == 0.0)
        return v;
    return MPunktXYZ(v.x / length, v.y / length, v.z / length);
}

// Within kBorder of the corner a or of the edge a-b. Only edges whose box,
// widened by kBoxMargin, holds the point can be that near.
bool onBorder(const MPunkt &a, const MPunkt &b, const MPunkt &p)
{
    if (p.x < std::min(a.x, b.x) - kBoxMargin || p.x > std::max(a.x, b.x) + kBoxMargin
        || p.y < std::min(a.y, b.y) - kBoxMargin || p.y > std::max(a.y, b.y) + kBoxMargin)
        return false;
    return twMathObject::GetDistance(a, p) <= kBorder || twMathObject::GetDistance(p, segment(a, b)) <= kBorder;
}

// The edge crosses the ray from p towards -x between its ends, which lie
// off the ray on opposite sides. The crossing is computed directly: an edge
// flatter than the parallel angle of the line crossing still divides the
// plane.
bool crossesRayLeft(const MPunkt &a, const MPunkt &b, const MPunkt &p)
{
    if (std::fabs(b.y - p.y) <= kOnRay || std::min(a.x, b.x) >= p.x || (a.y < p.y) == (b.y < p.y))
        return false;
    return a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y) < p.x;
}

// Corners lying on the ray count once per run of such corners, when the
// outline goes on across the ray (the corners before and after the run lie
// on opposite sides of it).
int cornerCrossings(const twMathObject::PointArray &pl, const MPunkt &p)
{
    const size_t n = pl.size();
    auto onRay = [&](size_t i) { return std::fabs(pl[i].y - p.y) <= kOnRay; };
    std::vector<size_t> recorded;
    int crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!onRay(i) || pl[i].x >= p.x)
            continue;
        if (std::find(recorded.begin(), recorded.end(), i) != recorded.end())
            continue;
        size_t first = i;
        size_t steps = 0;
        while (onRay((first + n - 1) % n) && steps < n) {
            first = (first + n - 1) % n;
            ++steps;
        }
        if (steps >= n)
            return 0; // the whole outline lies on the ray
        size_t last = i;
        while (onRay((last + 1) % n))
            last = (last + 1) % n;
        for (size_t k = first;; k = (k + 1) % n) {
            recorded.push_back(k);
            if (k == last)
                break;
        }
        const double before = pl[(first + n - 1) % n].y - p.y;
        const double after = pl[(last + 1) % n].y - p.y;
        if ((before < 0) != (after < 0))
            ++crossings;
    }
    return crossings;
}

// What would raise an arithmetic error (a zero span) gives no area.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

twMathObject::PointArray arcPoints(const twMathObject::MBogen &b)
{
    if (!b.isCircle)
        return twMathObject::ArcToPoly(b.MP, b.p3, b.P4, 34);
    // A circle: 36 points around, the last equal to the first.
    double r = b.radius > 0 ? b.radius : twMathObject::GetDistance(b.MP, b.p3);
    const double start = twMathObject::TwoPointAngle(b.MP, b.p3);
    twMathObject::PointArray points(36);
    for (int k = 0; k < 35; ++k) {
        const double angle = start + k * 2 * kPi / 35;
        points[k] = MPunktXYZ(b.MP.x + r * std::cos(angle), b.MP.y + r * std::sin(angle), b.p3.z);
    }
    points[35] = points[0];
    return points;
}

using Segment = std::pair<MPunkt, MPunkt>;

// Each segment moved by Offset to its left (a negative Offset: its right).
std::vector<Segment> offsetSegments(const twMathObject::PointArray &pts, double Offset)
{
    std::vector<Segment> segments(pts.size() - 1);
    for (size_t k = 0; k + 1 < pts.size(); ++k) {
        MPunkt d = twMathObject::GetVector(pts[k], pts[k + 1]);
        twMathObject::Rotate(d, MPunktNull, kPi / 2);
        twMathObject::ScaleVector(d, Offset);
        segments[k] = {MPunktAdd(pts[k], d), MPunktAdd(pts[k + 1], d)};
    }
    return segments;
}

// Whether two segments of the line that are not neighbours cross.
bool crossesItself(const twMathObject::PointArray &line)
{
    for (size_t j = 1; j < line.size(); ++j) {
        for (size_t i = j + 2; i < line.size(); ++i) {
            MPunkt s;
            if (twMathObject::StreckenSchnittpunkt_and_not_Endpoint(line[j - 1], line[j], line[i - 1],
                                                                    line[i], s))
                return true;
        }
    }
    return false;
}

} // namespace

// ---- point in polygon ----------------------------------------------------------

bool twMathObject::CheckIfInPolygone(const PointArray &PL, const MPunkt &EinPunkt)
{
    const size_t n = PL.size();
    if (n == 0)
        return false;
    int crossings = 0;
    bool cornerOnRay = false;
    for (size_t i = 0; i < n; ++i) {
        const MPunkt &a = PL[i];
        const MPunkt &b = PL[i + 1 < n ? i + 1 : 0];
        // An edge wholly above or below this band can neither come near the
        // point nor reach the ray: most edges end here.
        if (std::min(a.y, b.y) > EinPunkt.y + kBoxMargin || std::max(a.y, b.y) < EinPunkt.y - kBoxMargin)
            continue;
        if (onBorder(a, b, EinPunkt))
            return true;
        if (std::fabs(a.y - EinPunkt.y) <= kOnRay)
            cornerOnRay = true;
        else if (crossesRayLeft(a, b, EinPunkt))
            ++crossings;
    }
    if (cornerOnRay)
        crossings += cornerCrossings(PL, EinPunkt);
    return crossings % 2 == 1;
}

bool twMathObject::CheckIfInPolygone(const MFlaeche &Flaeche, const MPunkt &EinPunkt)
{
    return CheckIfInPolygone(Flaeche.Ecken, EinPunkt);
}

bool twMathObject::CheckIfInPolygone(const PointArray &PL1, const PointArray &PL2)
{
    return std::all_of(PL2.begin(), PL2.end(),
                       [&](const MPunkt &p) { return CheckIfInPolygone(PL1, p); });
}

bool twMathObject::CheckIfInRect(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3,
                                 const MPunkt &P4, const MPunkt &Punkt)
{
    return CheckIfInPolygone(PointArray{P1, P2, P3, P4}, Punkt);
}

bool twMathObject::CheckIfInParallelRect(const MPunkt &P1, const MPunkt &P2, const MPunkt &Punkt)
{
    return P1.x <= Punkt.x && Punkt.x <= P2.x && P1.y <= Punkt.y && Punkt.y <= P2.y;
}

bool twMathObject::CheckInRect(const MPunkt &_P1, const MPunkt &_P2, const MPunkt &_P3,
                               const MPunkt &_P4, const MPunkt &_CP, double cw)
{
    const MPunkt centre = MPunktXY((_P1.x + _P2.x + _P3.x + _P4.x) / 4, (_P1.y + _P2.y + _P3.y + _P4.y) / 4);
    if (GetDistance(centre, _CP) < cw)
        return true;
    // Within the x range of a side once that side is turned onto the x axis.
    auto withinSide = [&](const MPunkt &from, const MPunkt &to) {
        MPunkt p = MPunktXY(_CP.x - from.x, _CP.y - from.y);
        MPunkt end = MPunktXY(to.x - from.x, to.y - from.y);
        const double angle = TwoPointAngle(MPunktNull, end);
        Rotate(p, MPunktNull, -angle);
        Rotate(end, MPunktNull, -angle);
        return std::min(0.0, end.x) <= p.x && p.x <= std::max(0.0, end.x);
    };
    return withinSide(_P1, _P2) && withinSide(_P2, _P3);
}

bool twMathObject::CheckIfInPolygone_Vers_for_Wall(const MFlaeche &Flaeche, const MPunkt &EinPunkt)
{
    const int n = std::min<int>(Flaeche.AnzahlEcken, static_cast<int>(Flaeche.Ecken.size()));
    if (n < 2)
        return false;
    const MPunktArray corners(Flaeche.Ecken.begin(), Flaeche.Ecken.begin() + n);
    const MPunktArray normals = GetInnerPolygonLineNormals(corners, MPunktXYZ(0, 0, 1));
    const MPunkt p = MPunktXY(EinPunkt.x, EinPunkt.y);
    for (int i = 0; i < n; ++i) {
        const MPunkt &a = corners[i];
        const MPunkt &b = corners[(i + 1) % n];
        MPunkt foot;
        if (!GetOrthoPoint(segment(a, b), p, foot))
            continue;
        const MPunkt toPoint = MPunktXY(p.x - foot.x, p.y - foot.y);
        const double lengths = MPunktLength(toPoint) * MPunktLength(normals[i]);
        const double cosine = (toPoint.x * normals[i].x + toPoint.y * normals[i].y) / lengths;
        if (!(cosine > 0))
            continue;
        bool crossesOther = false;
        for (int j = 0; j < n && !crossesOther; ++j) {
            if (j == i)
                continue;
            MPunkt s;
            crossesOther = StreckenSchnittpunkt(foot, p, corners[j], corners[(j + 1) % n], s);
        }
        if (!crossesOther)
            return true;
    }
    return false;
}

bool twMathObject::isPolygoneClockWise(const PointArray &Points)
{
    const size_t n = Points.size();
    int right = 0;
    int left = 0;
    for (size_t i = 0; i < n; ++i) {
        const MPunkt &a = Points[i];
        const MPunkt &b = Points[(i + 1) % n];
        const MPunkt mid = MPunktXY((a.x + b.x) / 2, (a.y + b.y) / 2);
        const double direction = TwoPointAngle(a, b);
        const MPunkt rightPoint = MPunktXY(mid.x + 0.01 * std::cos(direction - kPi / 2),
                                           mid.y + 0.01 * std::sin(direction - kPi / 2));
        const MPunkt leftPoint = MPunktXY(mid.x + 0.01 * std::cos(direction + kPi / 2),
                                          mid.y + 0.01 * std::sin(direction + kPi / 2));
        if (CheckIfInPolygone(Points, rightPoint))
            ++right;
        if (CheckIfInPolygone(Points, leftPoint))
            ++left;
    }
    return right > left;
}

MPunkt twMathObject::GetNormal(const MPunktArray &PLine)
{
    const size_t n = PLine.size();
    MPunkt sum;
    if (n < 3)
        return sum;
    for (size_t i = 0; i < n; ++i) {
        const MPunkt &p = PLine[i];
        const MPunkt &next = PLine[(i + 1) % n];
        const MPunkt &previous = PLine[(i + n - 1) % n];
        sum = MPunktAdd(sum, MPunktCross(MPunktSubtract(next, p), MPunktSubtract(previous, p)));
    }
    return sum;
}

MPunkt twMathObject::GetNormal(const MFlaeche &Fl)
{
    return GetNormal(Fl.Ecken);
}

MPunkt twMathObject::GetNormal(const MFlaecheExt &Fl)
{
    return GetNormal(Fl.Ecken);
}

twMathObject::MPunktArray twMathObject::GetInnerPolygonLineNormals(const MPunktArray &Points,
                                                                   const MPunkt &PlaneNormal)
{
    const size_t n = Points.size();
    MPunktArray normals;
    normals.reserve(n);
    // Turning each edge about the plane normal points to its left; the
    // inside is there when the polygon runs counter-clockwise about it.
    const double side = dot3(GetNormal(Points), PlaneNormal) < 0 ? -1.0 : 1.0;
    for (size_t i = 0; i < n; ++i) {
        const MPunkt d = MPunktSubtract(Points[(i + 1) % n], Points[i]);
        MPunkt normal = unit3(MPunktCross(PlaneNormal, d));
        normals.push_back(MPunktXYZ(normal.x * side, normal.y * side, normal.z * side));
    }
    return normals;
}

twMathObject::MPunktArray twMathObject::GetOuterPolygonLineNormals(const MPunktArray &Points,
                                                                   const MPunkt &PlaneNormal)
{
    MPunktArray normals = GetInnerPolygonLineNormals(Points, PlaneNormal);
    for (MPunkt &n : normals)
        InvertVector(n);
    return normals;
}

// ---- distances to areas and arcs ---------------------------------------------------

double twMathObject::GetDistance(const MFlaeche &Flaeche, const MPunkt &Punkt)
{
    if (CheckIfInPolygone(Flaeche, Punkt))
        return 0.0;
    const int n = std::min<int>(Flaeche.AnzahlEcken, static_cast<int>(Flaeche.Ecken.size()));
    if (n <= 0)
        return kFar;
    double best = GetDistance(Punkt, segment(Flaeche.Ecken[n - 1], Flaeche.Ecken[0]));
    for (int i = 0; i + 1 < n; ++i)
        best = std::min(best, GetDistance(Punkt, segment(Flaeche.Ecken[i], Flaeche.Ecken[i + 1])));
    return best;
}

double twMathObject::GetDistance(const MPunktArray &Flaeche, const MPunkt &Punkt)
{
    MFlaeche area;
    area.Ecken = Flaeche;
    area.AnzahlEcken = static_cast<int>(Flaeche.size());
    return GetDistance(area, Punkt);
}

double twMathObject::GetDistance(const MPunkt &Punkt, const MBogen &Bogen, bool nurBegrenzung)
{
    const PointArray points = arcPoints(Bogen);
    if (!nurBegrenzung)
        return GetDistance(points, Punkt);
    double best = GetDistance(Punkt, segment(Bogen.p3, Bogen.P4));
    for (size_t k = 0; k + 1 < points.size(); ++k)
        best = std::min(best, GetDistance(Punkt, segment(points[k], points[k + 1])));
    return best;
}

// ---- arcs, areas and contours ------------------------------------------------------

twMathObject::PointArray twMathObject::ArcToPoly(const MPunkt &mp, const MPunkt &P1,
                                                 const MPunkt &P2, int Segments)
{
    if (Segments < 0)
        return {};
    PointArray result(Segments + 2);
    result.front() = P1;
    result.back() = P1;
    if (Segments == 0)
        return result;
    const double a = TwoPointAngle(P1, P2);
    MPunkt p1 = P1;
    MPunkt p2 = P2;
    Rotate(p1, mp, -a);
    Rotate(p2, mp, -a);
    const double step = GetAngle(mp, p1, p2) / Segments;
    // Turning by -a, then k·step, then back by a is turning by k·step.
    for (int k = 1; k <= Segments; ++k) {
        MPunkt p = P1;
        Rotate(p, mp, k * step);
        result[k] = p;
    }
    return result;
}

void twMathObject::calcArcConstraints(const MBogen &b, MPunkt &minPoint, MPunkt &maxPoint)
{
    const double r = GetDistance(b.MP, b.p3);
    minPoint.z = std::min(b.p3.z, b.P4.z);
    maxPoint.z = std::max(b.p3.z, b.P4.z);
    if (b.isCircle) {
        minPoint.x = b.MP.x - r;
        minPoint.y = b.MP.y - r;
        maxPoint.x = b.MP.x + r;
        maxPoint.y = b.MP.y + r;
        return;
    }
    minPoint.x = std::min(b.p3.x, b.P4.x);
    minPoint.y = std::min(b.p3.y, b.P4.y);
    maxPoint.x = std::max(b.p3.x, b.P4.x);
    maxPoint.y = std::max(b.p3.y, b.P4.y);
    // Each axis direction inside the counter-clockwise sweep adds its extreme.
    const double start = TwoPointAngle(b.MP, b.p3);
    const double sweep = GetAngle(b.MP, b.p3, b.P4);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * kPi / 2;
        double delta = angle - start;
        while (delta < 0)
            delta += 2 * kPi;
        if (delta > sweep)
            continue;
        const double x = b.MP.x + r * std::cos(angle);
        const double y = b.MP.y + r * std::sin(angle);
        minPoint.x = std::min(minPoint.x, x);
        minPoint.y = std::min(minPoint.y, y);
        maxPoint.x = std::max(maxPoint.x, x);
        maxPoint.y = std::max(maxPoint.y, y);
    }
}

double twMathObject::GetBogenFlaeche(double Breite, double Hoehe)
{
    if (Hoehe == 0.0)
        return 0.0;
    const MPunkt m = MPunktXY(Breite / 2, Hoehe / 2 - Breite * Breite / (8 * Hoehe));
    double w = GetWinkel(m, MPunktXY(Breite, 0), MPunktNull);
    if (w < 0)
        w += 2 * kPi;
    // A segment higher than half its chord has its centre above the chord:
    // the arc then sweeps the larger angle.
    if (m.y > 0)
        w = 2 * kPi - w;
    const double r = MPunktLength(m);
    return finiteOrZero((r * r * w - Breite * (r - Hoehe)) / 2);
}

double twMathObject::GetSpitzbogenFlaeche(double Breite, double Hoehe)
{
    const MPunkt o = MPunktXY(Hoehe * Hoehe / Breite + Breite / 4, 0);
    const double w = GetWinkel(o, MPunktXY(Breite / 2, Hoehe), MPunktNull);
    const double r = MPunktLength(o);
    return finiteOrZero((w - std::sin(w)) * r * r + Hoehe * Breite / 2);
}

twMathObject::PointArray twMathObject::GetParallelContour2D(const PointArray &pts, double Offset,
                                                            bool doCheck)
{
    const size_t n = pts.size();
    if (Offset == 0.0 || n < 2)
        return {};
    const bool closed = MPunktEquals(pts.front(), pts.back());
    const std::vector<Segment> offsets = offsetSegments(pts, Offset);
    const size_t segments = offsets.size();
    // A repeated corner makes a segment of no length and no direction: it is
    // skipped, and the corner joins the segments on either side of it.
    std::vector<bool> usable(segments);
    for (size_t k = 0; k < segments; ++k)
        usable[k] = !MPunktEquals(pts[k], pts[k + 1]);
    if (std::find(usable.begin(), usable.end(), true) == usable.end())
        return {};
    // The nearest usable segment from k on (forwards) or before k
    // (backwards), round the contour when it is closed; -1 when none.
    auto usableFrom = [&](long k, long step) {
        for (size_t tried = 0; tried < segments; ++tried, k += step) {
            if (closed)
                k = (k % static_cast<long>(segments) + static_cast<long>(segments)) % static_cast<long>(segments);
            else if (k < 0 || k >= static_cast<long>(segments))
                return -1L;
            if (usable[k])
                return k;
        }
        return -1L;
    };

    PointArray result(n);
    for (size_t j = 0; j < n; ++j) {
        const long next = usableFrom(static_cast<long>(j), 1);
        const long previous = usableFrom(static_cast<long>(j) - 1, -1);
        if (previous < 0)
            result[j] = offsets[next].first;
        else if (next < 0)
            result[j] = offsets[previous].second;
        else // parallel neighbours leave the centre of their box here
            GeradenSchnittpunkt(offsets[previous].first, offsets[previous].second, offsets[next].first,
                                offsets[next].second, result[j]);
    }
    if (doCheck && crossesItself(result))
        return {};
    return result;
}

// ---- shape tests and point sorting ------------------------------------------------------

bool twMathObject::CheckIfRegularQuadrangle(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3,
                                            const MPunkt &P4)
{
    MPunkt s;
    if (StreckenSchnittpunkt(P1, P2, P3, P4, s) || StreckenSchnittpunkt(P2, P3, P4, P1, s))
        return false;
    const bool oneOrder = GetAngle(P1, P2, P4) <= kPi && GetAngle(P2, P3, P1) <= kPi
        && GetAngle(P3, P4, P2) <= kPi && GetAngle(P4, P1, P3) <= kPi;
    const bool otherOrder = GetAngle(P1, P4, P2) <= kPi && GetAngle(P4, P3, P1) <= kPi
        && GetAngle(P3, P2, P4) <= kPi && GetAngle(P2, P1, P3) <= kPi;
    return oneOrder || otherOrder;
}

bool twMathObject::CheckIfRectangle(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3,
                                    const MPunkt &P4)
{
    return CheckIfRegularQuadrangle(P1, P2, P3, P4)
        && SameValue5(GetDistance(P1, P2), GetDistance(P3, P4))
        && SameValue5(GetDistance(P2, P3), GetDistance(P1, P4))
        && SameValue5(GetDistance(P1, P3), GetDistance(P2, P4));
}

bool twMathObject::CheckIfRegularArc(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3)
{
    const double d13 = GetDistance(P1, P3);
    const double d23 = GetDistance(P2, P3);
    const MPunkt &o = d13 > d23 ? P2 : P1;
    const MPunkt &e = d13 > d23 ? P1 : P2;
    if (GetAngle(o, e, P3) >= 2.8 && GetAngle(o, P3, e) >= 2.8)
        return false;
    return d13 + d23 > GetDistance(P1, P2);
}

void twMathObject::SortPoints(MPunkt &P1, MPunkt &P2, MPunkt &P3, MPunkt &P4)
{
    const std::array<MPunkt, 4> p{P1, P2, P3, P4};
    int low = 0;
    for (int i = 1; i < 4; ++i)
        if (p[i].y < p[low].y)
            low = i;
    const int opposite = (low + 2) % 4;
    const int n1 = (low + 1) % 4;
    const int n2 = (low + 3) % 4;
    int second = 0;
    if (p[n1].x < p[n2].x)
        second = n1;
    else if (p[n2].x < p[n1].x)
        second = n2;
    else
        second = std::max(n1, n2);
    const int fourth = second == n1 ? n2 : n1;
    P1 = p[low];
    P2 = p[second];
    P3 = p[opposite];
    P4 = p[fourth];
}

void twMathObject::SortRect(MPunkt &P1, MPunkt &P2, MPunkt &P3, MPunkt &P4)
{
    // A few passes always settle a quadrangle; the bound keeps odd input
    // from turning forever.
    for (int pass = 0; pass < 8; ++pass) {
        const double a = std::fmod(TwoPointAngle(P1, P2), kPi);
        if (a < kPi / 4 || a > 3 * kPi / 4)
            std::swap(P2, P4);
        if (P4.x >= P1.x)
            return;
        const MPunkt oldP1 = P1;
        const MPunkt oldP2 = P2;
        const MPunkt oldP3 = P3;
        P1 = P4;
        P2 = oldP1;
        P3 = oldP2;
        P4 = oldP3;
    }
}

void twMathObject::ThreePointsTo4PointRectangle(const MPunkt &P1, const MPunkt &P2,
                                                std::array<MPunkt, 4> &Corners, double Length,
                                                const MPunkt &RefP)
{
    MPunkt n = GetNormalFromLine(P1, P2, RefP);
    ScaleVector(n, Length);
    Corners[3] = P1;
    Corners[2] = P2;
    Corners[1] = MPunktAdd(P2, n);
    Corners[0] = MPunktAdd(P1, n);
}

namespace {

template <typename Better>
void bestPair(const twMathObject::MPunktArray &points, int &idx1, int &idx2, bool ignorex,
              bool ignorey, bool ignorez, double start, Better better)
{
    idx1 = -1;
    idx2 = -1;
    if (points.size() < 2)
        return;
    auto reduced = [&](MPunkt p) {
        if (ignorex)
            p.x = 0;
        if (ignorey)
            p.y = 0;
        if (ignorez)
            p.z = 0;
        return p;
    };
    double best = start;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            const double d = twMathObject::GetDistance(reduced(points[i]), reduced(points[j]));
            if (better(d, best)) {
                best = d;
                idx1 = static_cast<int>(i);
                idx2 = static_cast<int>(j);
            }
        }
    }
}

} // namespace

void twMathObject::farestPoints(const MPunktArray &Points, int &idx1, int &idx2, bool ignorex,
                                bool ignorey, bool ignorez)
{
    bestPair(Points, idx1, idx2, ignorex, ignorey, ignorez, -1.0,
             [](double d, double best) { return d > best; });
}

void twMathObject::nearestPoints(const MPunktArray &Points, int &idx1, int &idx2, bool ignorex,
                                 bool ignorey, bool ignorez)
{
    bestPair(Points, idx1, idx2, ignorex, ignorey, ignorez, kFar,
             [](double d, double best) { return d < best; });
}

bool twMathObject::EdgeElement2onEdgeElement1(const PointArray &Element1Array,
                                              const PointArray &Element2Array)
{
    const size_t n1 = Element1Array.size();
    const size_t n2 = Element2Array.size();
    for (size_t i = 0; i < n1; ++i) {
        const MPunkt &a = Element1Array[i];
        const MPunkt &b = Element1Array[(i + 1) % n1];
        if (MPunktEquals(a, b))
            continue;
        const MLinie edge = segment(a, b);
        for (size_t j = 0; j < n2; ++j) {
            const MPunkt &c = Element2Array[j];
            const MPunkt &d = Element2Array[(j + 1) % n2];
            if (MPunktEquals(c, d))
                continue;
            if (PointOnLine(edge, c) || PointOnLine(edge, d))
                return true;
        }
    }
    return false;
}
