#include "engine/model/MathObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kParallelAngle = 0.0005;
constexpr double kVerticalTolerance = 0.001;
constexpr double kOnSegmentSlack = 0.001;

bool finite2(const MPunkt &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

MPunkt planeOnly(MPunkt p)
{
    p.z = 0.0;
    return p;
}

// Divides by the 3D length; a length that is 0 at 5 decimals divides by 1.
MPunkt normalised3D(const MPunkt &v)
{
    double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (SameValue5(length, 0.0))
        length = 1.0;
    return MPunktXYZ(v.x / length, v.y / length, v.z / length);
}

// Turns (a, b) counter-clockwise in their plane: the right-handed turn
// about the third axis.
void turnPair(double &a, double &b, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double turnedA = a * c - b * s;
    b = a * s + b * c;
    a = turnedA;
}

// The centre of the points' bounding box, in the plane.
MPunkt boxCentre(std::initializer_list<MPunkt> points)
{
    auto byX = [](const MPunkt &a, const MPunkt &b) { return a.x < b.x; };
    auto byY = [](const MPunkt &a, const MPunkt &b) { return a.y < b.y; };
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(), byX);
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(), byY);
    return MPunktXY((minX->x + maxX->x) / 2, (minY->y + maxY->y) / 2);
}

// The directions that need no arctangent: equal points (0), a vertical
// direction (π/2 up, 3π/2 down) and a slope that does not divide out, which
// would raise an arithmetic error (0).
bool directionWithoutSlope(const MPunkt &from, const MPunkt &to, double &angle)
{
    if (twMathObject::equal(from, to)) {
        angle = 0.0;
        return true;
    }
    if (from.x == to.x) {
        angle = to.y > from.y ? kPi / 2 : 3 * kPi / 2;
        return true;
    }
    if (!std::isfinite((to.y - from.y) / (to.x - from.x))) {
        angle = 0.0;
        return true;
    }
    return false;
}

} // namespace

// ---- points and vectors ------------------------------------------------------

MPunkt twMathObject::GetVector(const MPunkt &AP, const MPunkt &EP)
{
    return MPunktSubtract(EP, AP);
}

double twMathObject::GetDistance(const MPunkt &P1, const MPunkt &P2)
{
    return std::sqrt((P2.x - P1.x) * (P2.x - P1.x) + (P2.y - P1.y) * (P2.y - P1.y));
}

double twMathObject::GetBetrag(const MPunkt &Punkt1, const MPunkt &Punkt2)
{
    return GetDistance(Punkt1, Punkt2);
}

double twMathObject::GetBetrag(const QPoint &Punkt1, const QPoint &Punkt2)
{
    int dx = 0;
    int dy = 0;
    if (__builtin_sub_overflow(Punkt2.x(), Punkt1.x(), &dx)
        || __builtin_sub_overflow(Punkt2.y(), Punkt1.y(), &dy))
        throw std::overflow_error("GetBetrag: integer overflow");
    return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
}

double twMathObject::GetDistance3d(const MPunkt &Punkt1, const MPunkt &Punkt2)
{
    const MPunkt d = MPunktSubtract(Punkt2, Punkt1);
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

MPunkt twMathObject::GetMidPoint(const MPunkt &P1, const MPunkt &P2)
{
    return MPunktXYZ((P1.x + P2.x) / 2.0, (P1.y + P2.y) / 2.0, (P1.z + P2.z) / 2.0);
}

MPunkt twMathObject::GetMidPoint(const MLinie &Linie)
{
    return GetMidPoint(Linie.p1, Linie.p2);
}

bool twMathObject::equal(const MPunkt &P1, const MPunkt &P2)
{
    return P1.x == P2.x && P1.y == P2.y && P1.z == P2.z;
}

bool twMathObject::ZERO(double val)
{
    return val > -1e-6 && val < 1e-6;
}

void twMathObject::Move(MPunkt &Point, const MPunkt &Vector)
{
    Point = MPunktAdd(Point, Vector);
}

void twMathObject::Scale(MPunkt &Punkt, const MPunkt &Dariz, double Faktor)
{
    Punkt.x = Dariz.x + (Punkt.x - Dariz.x) * Faktor;
    Punkt.y = Dariz.y + (Punkt.y - Dariz.y) * Faktor;
    Punkt.z = Dariz.z + (Punkt.z - Dariz.z) * Faktor;
}

void twMathObject::ScaleVector(MPunkt &v, double NewLength)
{
    MPunktSetLength(v, NewLength);
}

void twMathObject::InvertVector(MPunkt &v)
{
    v = MPunktXYZ(-v.x, -v.y, -v.z);
}

MPunkt twMathObject::SenkrechtVektor(const MPunkt &aV)
{
    return MPunktXYZ(-aV.y, aV.x, aV.z);
}

MPunkt twMathObject::getAngleVector(double anAngle)
{
    return MPunktXYZ(std::cos(anAngle), std::sin(anAngle), 0.0);
}

MPunkt twMathObject::VektorProdukt(const MPunkt &v1, const MPunkt &v2)
{
    return MPunktCross(v1, v2);
}

bool twMathObject::GetDirection(const MPunkt &, const MLinie &)
{
    return false;
}

// ---- angles ------------------------------------------------------------------------

double twMathObject::TwoPointAngle(const MPunkt &Punkt1, const MPunkt &Punkt2)
{
    double angle = 0.0;
    if (directionWithoutSlope(Punkt1, Punkt2, angle))
        return angle;
    const double dx = Punkt2.x - Punkt1.x;
    const double dy = Punkt2.y - Punkt1.y;
    const double t = std::atan(dy / dx);
    if (dx < 0)
        return t + kPi;
    if (dy < 0)
        return t + 2 * kPi;
    return t;
}

double twMathObject::TwoPointAngleSigned(const MPunkt &Punkt1, const MPunkt &Punkt2)
{
    double angle = 0.0;
    if (directionWithoutSlope(Punkt1, Punkt2, angle))
        return angle;
    return std::atan((Punkt2.y - Punkt1.y) / (Punkt2.x - Punkt1.x));
}

double twMathObject::GetAngle(const MPunkt &PunktO, const MPunkt &Punkt1, const MPunkt &Punkt2)
{
    double a = TwoPointAngle(PunktO, Punkt2) - TwoPointAngle(PunktO, Punkt1);
    while (a < 0)
        a += 2 * kPi;
    return a;
}

double twMathObject::GetAngle(float x, float y)
{
    return TwoPointAngle(MPunktNull, MPunktXY(x, y));
}

double twMathObject::GetAngleSigned(const MPunkt &PunktO, const MPunkt &Punkt1,
                                    const MPunkt &Punkt2)
{
    return TwoPointAngleSigned(PunktO, Punkt2) - TwoPointAngleSigned(PunktO, Punkt1);
}

double twMathObject::GetWinkel(const MPunkt &PunktO, const MPunkt &Punkt1, const MPunkt &Punkt2)
{
    const double ax = Punkt1.x - PunktO.x;
    const double ay = Punkt1.y - PunktO.y;
    const double bx = Punkt2.x - PunktO.x;
    const double by = Punkt2.y - PunktO.y;
    const double cosine = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
    if (!std::isfinite(cosine) || cosine < -1.0 || cosine > 1.0)
        return 0.0;
    return std::acos(cosine);
}

double twMathObject::GetHalfAngle(const MPunkt &PunktO, const MPunkt &Punkt1,
                                  const MPunkt &Punkt2)
{
    const double ax = Punkt1.x - PunktO.x;
    const double ay = Punkt1.y - PunktO.y;
    const double bx = Punkt2.x - PunktO.x;
    const double by = Punkt2.y - PunktO.y;
    const double lengths = std::hypot(ax, ay) * std::hypot(bx, by);
    if (lengths == 0.0)
        return 0.0;
    const double cosine = (ax * bx + ay * by) / lengths;
    if (!std::isfinite(cosine) || cosine < -1.0 || cosine > 1.0)
        return 0.0;
    return std::acos(cosine);
}

double twMathObject::AngleBetween(const MLinie &Line1, const MLinie &Line2)
{
    MPunkt s;
    if (!GeradenSchnittpunkt(Line1.p1, Line1.p2, Line2.p1, Line2.p2, s))
        return 0.0;
    const double a = GetAngle(s, planeOnly(Line1.p1), planeOnly(Line2.p1));
    return a <= kPi ? a : 2 * kPi - a;
}

double twMathObject::AngleBetweenSigned(const MLinie &Line1, const MLinie &Line2)
{
    MPunkt s;
    if (!GeradenSchnittpunkt(Line1.p1, Line1.p2, Line2.p1, Line2.p2, s))
        return 0.0;
    return GetAngleSigned(s, planeOnly(Line1.p1), planeOnly(Line2.p1));
}

// ---- rotations and mirroring ------------------------------------------------------------

void twMathObject::Rotate(MPunkt &p, const MPunkt &Dariz, double Winkel)
{
    const double r = GetDistance(p, Dariz);
    const double phi = Winkel + TwoPointAngle(planeOnly(Dariz), planeOnly(p));
    p.x = Dariz.x + r * std::cos(phi);
    p.y = Dariz.y + r * std::sin(phi);
}

void twMathObject::Rotate(MLinie &Line, const MPunkt &Dariz, double Winkel)
{
    Rotate(Line.p1, Dariz, Winkel);
    Rotate(Line.p2, Dariz, Winkel);
}

void twMathObject::Rotate(MBogen &Arc, const MPunkt &Dariz, double Winkel)
{
    Rotate(Arc.p1, Dariz, Winkel);
    Rotate(Arc.p2, Dariz, Winkel);
    Rotate(Arc.p3, Dariz, Winkel);
    Rotate(Arc.P4, Dariz, Winkel);
    for (MPunkt &p : Arc.PRef)
        Rotate(p, Dariz, Winkel);
}

void twMathObject::RotateX(MPunkt &Point, double angle)
{
    turnPair(Point.y, Point.z, angle);
}

void twMathObject::RotateY(MPunkt &Point, double angle)
{
    turnPair(Point.z, Point.x, angle);
}

void twMathObject::RotateZ(MPunkt &Point, double angle)
{
    turnPair(Point.x, Point.y, angle);
}

void twMathObject::Mirror(MPunkt &Point, const MPunkt &MirrP1, const MPunkt &MirrP2)
{
    const MPunkt d = GetVector(MirrP1, MirrP2);
    const MPunkt other = MPunktXY(Point.x - d.y, Point.y + d.x);
    MPunkt foot;
    if (!GeradenSchnittpunkt(MirrP1, MirrP2, Point, other, foot))
        return;
    Point.x += 2 * (foot.x - Point.x);
    Point.y += 2 * (foot.y - Point.y);
}

// ---- lines, segments and crossings --------------------------------------------------------

bool twMathObject::GeradenSchnittpunkt(const MPunkt &Gerade1P1, const MPunkt &Gerade1P2,
                                       const MPunkt &Gerade2P1, const MPunkt &Gerade2P2,
                                       MPunkt &Schnittpunkt, const MPunkt *DefaultPoint)
{
    Schnittpunkt = MPunktNull;
    const MPunkt d1 = MPunktXY(Gerade1P2.x - Gerade1P1.x, Gerade1P2.y - Gerade1P1.y);
    const MPunkt d2 = MPunktXY(Gerade2P2.x - Gerade2P1.x, Gerade2P2.y - Gerade2P1.y);
    if (!finite2(d1) || !finite2(d2))
        return false;

    double a = GetAngle(MPunktNull, d1, d2);
    while (a > kPi / 2)
        a -= kPi;
    while (a < -kPi / 2)
        a += kPi;
    if (std::fabs(a) <= kParallelAngle) {
        Schnittpunkt = DefaultPoint ? MPunktXY(DefaultPoint->x, DefaultPoint->y)
                                    : boxCentre({Gerade1P1, Gerade1P2, Gerade2P1, Gerade2P2});
        return false;
    }

    MPunkt s;
    if (std::fabs(d1.x) <= kVerticalTolerance) {
        s.x = Gerade1P1.x;
        if (d2.x == 0.0) {
            Schnittpunkt = s;
            return false;
        }
        s.y = (Gerade1P1.x - Gerade2P1.x) * d2.y / d2.x + Gerade2P1.y;
    } else if (std::fabs(d2.x) <= kVerticalTolerance) {
        s.x = Gerade2P1.x;
        s.y = (Gerade2P1.x - Gerade1P1.x) * d1.y / d1.x + Gerade1P1.y;
    } else {
        const double den = d2.y * d1.x - d2.x * d1.y;
        if (den == 0.0)
            return false;
        const double t = ((Gerade1P1.y - Gerade2P1.y) * d2.x - (Gerade1P1.x - Gerade2P1.x) * d2.y) / den;
        s = MPunktXY(Gerade1P1.x + t * d1.x, Gerade1P1.y + t * d1.y);
    }
    // What would raise an arithmetic error gives no crossing.
    if (!finite2(s))
        return false;
    Schnittpunkt = s;
    return true;
}

bool twMathObject::StreckenSchnittpunkt(const MPunkt &Strecke1P1, const MPunkt &Strecke1P2,
                                        const MPunkt &Strecke2P1, const MPunkt &Strecke2P2,
                                        MPunkt &Schnittpunkt)
{
    if (!GeradenSchnittpunkt(Strecke1P1, Strecke1P2, Strecke2P1, Strecke2P2, Schnittpunkt))
        return false;
    const double l1 = GetDistance(Strecke1P1, Strecke1P2);
    const double l2 = GetDistance(Strecke2P1, Strecke2P2);
    return GetDistance(Schnittpunkt, Strecke1P1) < l1 && GetDistance(Schnittpunkt, Strecke1P2) < l1
        && GetDistance(Schnittpunkt, Strecke2P1) < l2 && GetDistance(Schnittpunkt, Strecke2P2) < l2;
}

bool twMathObject::StreckenSchnittpunkt_and_not_Endpoint(const MPunkt &G1P1, const MPunkt &G1P2,
                                                         const MPunkt &G2P1, const MPunkt &G2P2,
                                                         MPunkt &Schnittpunkt)
{
    if (!GeradenSchnittpunkt(G1P1, G1P2, G2P1, G2P2, Schnittpunkt))
        return false;
    MLinie line1;
    line1.p1 = G1P1;
    line1.p2 = G1P2;
    MLinie line2;
    line2.p1 = G2P1;
    line2.p2 = G2P2;
    return PointOnLine_and_not_Endpoint(line1, Schnittpunkt)
        && PointOnLine_and_not_Endpoint(line2, Schnittpunkt);
}

bool twMathObject::isParallel(const MPunkt &L1P1, const MPunkt &L1P2, const MPunkt &L2P1,
                              const MPunkt &L2P2)
{
    MPunkt d1 = planeOnly(GetVector(L1P1, L1P2));
    MPunkt d2 = planeOnly(GetVector(L2P1, L2P2));
    ScaleVector(d1, 1000);
    ScaleVector(d2, 1000);
    MPunkt opposite = d2;
    InvertVector(opposite);
    return MPunktEquals(d1, d2) || MPunktEquals(d1, planeOnly(opposite));
}

bool twMathObject::Parallel(const MLinie &Line1, const MLinie &Line2)
{
    MPunkt d1 = GetVector(Line1.p1, Line1.p2);
    MPunkt d2 = GetVector(Line2.p1, Line2.p2);
    ScaleVector(d1, 1);
    ScaleVector(d2, 1);
    return std::fabs(d1.x * d2.y - d1.y * d2.x) <= 0.001;
}

bool twMathObject::PointOnLine(const MLinie &aLine, const MPunkt &aPoint)
{
    return GetDistance(aLine.p1, aPoint) + GetDistance(aLine.p2, aPoint)
        - GetDistance(aLine.p1, aLine.p2)
        <= kOnSegmentSlack;
}

bool twMathObject::PointOnLine_and_not_Endpoint(const MLinie &aLine, const MPunkt &aPoint)
{
    const MPunkt p = planeOnly(aPoint);
    return PointOnLine(aLine, aPoint) && !MPunktEqualsDigits(p, planeOnly(aLine.p1), 4)
        && !MPunktEqualsDigits(p, planeOnly(aLine.p2), 4);
}

bool twMathObject::GetOrthoPoint(const MLinie &Strecke, const MPunkt &RefPoint, MPunkt &ErgPoint)
{
    const MPunkt d = GetVector(Strecke.p1, Strecke.p2);
    const double length = GetDistance(Strecke.p1, Strecke.p2);
    if (length == 0.0
        || !GeradenSchnittpunkt(Strecke.p1, Strecke.p2, RefPoint,
                                MPunktXY(RefPoint.x + d.y, RefPoint.y - d.x), ErgPoint)) {
        ErgPoint = MPunktNull;
        return false;
    }
    return GetDistance(Strecke.p1, ErgPoint) <= length && GetDistance(Strecke.p2, ErgPoint) <= length;
}

void twMathObject::CalcOrthoPoint(const MLinie &Gerade, const MPunkt &RefPoint, MPunkt &ErgPoint)
{
    const MPunkt d = GetVector(Gerade.p1, Gerade.p2);
    GeradenSchnittpunkt(Gerade.p1, Gerade.p2, RefPoint, MPunktXY(RefPoint.x + d.y, RefPoint.y - d.x),
                        ErgPoint);
}

MPunkt twMathObject::GetNormalFromLine(const MPunkt &LP1, const MPunkt &LP2, const MPunkt &RefP)
{
    const MPunkt d = GetVector(LP1, LP2);
    const MPunkt w = MPunktCross(GetVector(LP1, RefP), d);
    return normalised3D(MPunktCross(normalised3D(d), normalised3D(w)));
}

bool twMathObject::GetLinearVectorCombination(const MPunkt &origin, const MPunkt &destPoint,
                                              const MPunkt &v1, const MPunkt &v2, double &f1,
                                              double &f2)
{
    f1 = 0.0;
    f2 = 0.0;
    const MPunkt a2 = MPunktXY(origin.x + v1.x, origin.y + v1.y);
    const MPunkt b2 = MPunktXY(destPoint.x + v2.x, destPoint.y + v2.y);
    MPunkt s;
    if (!GeradenSchnittpunkt(origin, a2, destPoint, b2, s))
        return false;
    // s = origin + f1·v1 = destPoint - f2·v2.
    const double l1 = v1.x * v1.x + v1.y * v1.y;
    const double l2 = v2.x * v2.x + v2.y * v2.y;
    if (l1 == 0.0 || l2 == 0.0)
        return false;
    f1 = ((s.x - origin.x) * v1.x + (s.y - origin.y) * v1.y) / l1;
    f2 = ((destPoint.x - s.x) * v2.x + (destPoint.y - s.y) * v2.y) / l2;
    return true;
}

bool twMathObject::VektorEbenenSchnitt(const MPunkt &a1, const MPunkt &a2, const MPunkt &b1,
                                       const MPunkt &b2, const MPunkt &b3, MPunkt &Schnittpunkt)
{
    // a1 + t·(a2 - a1) = b1 + u·(b2 - b1) + v·(b3 - b1), solved for t.
    const MPunkt d = GetVector(a1, a2);
    const MPunkt e1 = GetVector(b1, b2);
    const MPunkt e2 = GetVector(b1, b3);
    const MPunkt n = MPunktCross(e1, e2);
    const double den = n.x * d.x + n.y * d.y + n.z * d.z;
    if (den == 0.0)
        return false;
    const MPunkt w = GetVector(a1, b1);
    const double t = (n.x * w.x + n.y * w.y + n.z * w.z) / den;
    const MPunkt s = MPunktXYZ(a1.x + t * d.x, a1.y + t * d.y, a1.z + t * d.z);
    if (!finite2(s) || !std::isfinite(s.z))
        return false;
    Schnittpunkt = s;
    return true;
}

// ---- distances of points to lines --------------------------------------------------------

double twMathObject::GetDistance(const MLinie &Gerade, const MPunkt &Punkt)
{
    const double length = GetDistance(Gerade.p1, Gerade.p2);
    if (length == 0.0)
        return GetDistance(Gerade.p1, Punkt);
    return std::fabs(GetPointToLineDistance(Gerade, Punkt));
}

double twMathObject::GetPointToLineDistance(const MLinie &Gerade, const MPunkt &Punkt)
{
    const MPunkt d = GetVector(Gerade.p1, Gerade.p2);
    const double length = std::hypot(d.x, d.y);
    if (length == 0.0)
        return 0.0;
    return (d.y * (Punkt.x - Gerade.p1.x) - d.x * (Punkt.y - Gerade.p1.y)) / length;
}

double twMathObject::GetDistance(const MPunkt &Punkt, const MLinie &Strecke)
{
    MPunkt foot;
    return GetDistance(Punkt, Strecke, foot);
}

double twMathObject::GetDistance(const MPunkt &Punkt, const MLinie &Strecke, MPunkt &OrthoPoint)
{
    if (!GetOrthoPoint(Strecke, Punkt, OrthoPoint))
        return kFar;
    return GetDistance(Strecke, Punkt);
}

double twMathObject::GetDistance3d(const MLinie &Gerade, const MPunkt &p)
{
    const MPunkt d = GetVector(Gerade.p1, Gerade.p2);
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length == 0.0)
        return GetDistance3d(Gerade.p1, p);
    const MPunkt c = MPunktCross(d, GetVector(Gerade.p1, p));
    return std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) / length;
}

// ---- circles -------------------------------------------------------------------------------

bool twMathObject::pqformel(double p, double q, double &x1, double &x2, bool &x1b, bool &x2b)
{
    const double d = (p / 2) * (p / 2) - q;
    if (!std::isfinite(d) || d < 0) {
        x1b = false;
        x2b = false;
        return false;
    }
    if (d > 0) {
        const double root = std::sqrt(d);
        x1 = -p / 2 - root;
        x2 = -p / 2 + root;
        x1b = true;
        x2b = true;
    } else {
        x1 = -p / 2;
        x1b = true;
        x2b = false;
    }
    return true;
}

bool twMathObject::KreisGeradeSchnitt(const MPunkt &mp, double r, double m, double n, MPunkt &sp1,
                                      MPunkt &sp2, bool &sp1b, bool &sp2b)
{
    const double k = m * m + 1;
    const double p = (2 * m * n - 2 * mp.x - 2 * mp.y * m) / k;
    const double q = (mp.x * mp.x + mp.y * mp.y + n * n - 2 * n * mp.y - r * r) / k;
    double x1 = 0;
    double x2 = 0;
    const bool found = pqformel(p, q, x1, x2, sp1b, sp2b);
    if (sp1b) {
        sp1.x = x1;
        sp1.y = n + m * x1;
    }
    if (sp2b) {
        sp2.x = x2;
        sp2.y = n + m * x2;
    }
    return found;
}

bool twMathObject::KreisGeradeSchnitt(const MPunkt &mp, double r, const MPunkt &LP1,
                                      const MPunkt &LP2, MPunkt &sp1, MPunkt &sp2, bool &sp1b,
                                      bool &sp2b)
{
    const double dx = LP2.x - LP1.x;
    if (dx == 0.0) {
        // A vertical line has no slope form: solve for y at its x.
        double y1 = 0;
        double y2 = 0;
        const double cx = LP1.x - mp.x;
        const bool found = pqformel(-2 * mp.y, mp.y * mp.y - r * r + cx * cx, y1, y2, sp1b, sp2b);
        if (sp1b)
            sp1 = MPunktXYZ(LP1.x, y1, sp1.z);
        if (sp2b)
            sp2 = MPunktXYZ(LP1.x, y2, sp2.z);
        return found;
    }
    const double m = (LP2.y - LP1.y) / dx;
    const double n = LP1.y - LP1.x * m;
    return KreisGeradeSchnitt(mp, r, m, n, sp1, sp2, sp1b, sp2b);
}

bool twMathObject::KreisStreckenSchnitt(const MPunkt &mp, double r, const MLinie &Strecke,
                                        MPunkt &sp1, MPunkt &sp2, bool &sp1b, bool &sp2b)
{
    MPunkt c1 = sp1;
    MPunkt c2 = sp2;
    bool b1 = false;
    bool b2 = false;
    bool found = false;
    if (std::fabs(Strecke.p2.x - Strecke.p1.x) <= kVerticalTolerance) {
        double y1 = 0;
        double y2 = 0;
        const double cx = Strecke.p1.x - mp.x;
        found = pqformel(-2 * mp.y, mp.y * mp.y - r * r + cx * cx, y1, y2, b1, b2);
        c1.x = c2.x = Strecke.p1.x;
        c1.y = y1;
        c2.y = y2;
    } else {
        const double m = (Strecke.p2.y - Strecke.p1.y) / (Strecke.p2.x - Strecke.p1.x);
        const double n = Strecke.p1.y - Strecke.p1.x * m;
        found = KreisGeradeSchnitt(mp, r, m, n, c1, c2, b1, b2);
    }
    sp1b = b1 && PointOnLine(Strecke, c1);
    sp2b = b2 && PointOnLine(Strecke, c2);
    if (sp1b)
        sp1 = c1;
    if (sp2b)
        sp2 = c2;
    return found;
}

bool twMathObject::KreisKreisSchnitt(const MPunkt &mp1, double r1, const MPunkt &mp2, double r2,
                                     MPunkt &sp1, MPunkt &sp2, bool &sp1b, bool &sp2b)
{
    sp1b = false;
    sp2b = false;
    // The radical line A·x + B·y = C; the circle through mp1 crossed with it,
    // once solved for x and once for y.
    const double a1 = mp1.x;
    const double b1 = mp1.y;
    const double A = 2 * (mp2.x - mp1.x);
    const double B = 2 * (mp2.y - mp1.y);
    const double C = r1 * r1 - r2 * r2 - a1 * a1 - b1 * b1 + mp2.x * mp2.x + mp2.y * mp2.y;
    const double norm = A * A + B * B;
    if (norm == 0.0)
        return false;
    const double K = C - B * b1;
    const double L = C - A * a1;
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
    bool x1b = false;
    bool x2b = false;
    bool y1b = false;
    bool y2b = false;
    const bool foundX = pqformel((-2 * a1 * B * B - 2 * A * K) / norm,
                                 (a1 * a1 * B * B + K * K - r1 * r1 * B * B) / norm, x1, x2, x1b, x2b);
    const bool foundY = pqformel((-2 * b1 * A * A - 2 * B * L) / norm,
                                 (b1 * b1 * A * A + L * L - r1 * r1 * A * A) / norm, y1, y2, y1b, y2b);
    if (!foundX || !foundY)
        return false;
    if (!x2b)
        x2 = x1;
    if (!y2b)
        y2 = y1;

    MPunkt c1 = MPunktXYZ(x1, y1, sp1.z);
    MPunkt c2 = MPunktXYZ(x2, y2, sp2.z);
    // The slack of the pairing shrinks with small circles, whose candidates
    // lie closer together than 0.1; from radius 1 on it is 0.1.
    const double slack = 0.1 * std::min({1.0, std::fabs(r1), std::fabs(r2)});
    auto onCircle1 = [&](const MPunkt &p) { return std::fabs(GetDistance(p, mp1) - r1) <= slack; };
    if (!onCircle1(c1) && !onCircle1(c2))
        std::swap(c1.y, c2.y);
    sp1 = c1;
    sp2 = c2;
    sp1b = true;
    sp2b = x2b || y2b;
    return sp1b || sp2b;
}
