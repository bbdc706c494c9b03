#include "engine/calibration/FourPointOneLengthPictureInterprationClass.h"

#include "engine/model/MathObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Ext = long double;

constexpr Ext kEps = 2.220446049250313e-16L;

Ext guarded(Ext d)
{
    return std::fabs(d) < kEps ? kEps : d;
}

// The projective ratios of the quadrangle that the width and the
// inclination share.
struct Ratios
{
    Ext P, Q, R, T, Ox, Oy;
};

Ratios ratios(Ext u1, Ext v1, Ext u2, Ext v2, Ext u3, Ext v3, Ext u4, Ext v4)
{
    Ratios r {};
    const Ext A = (v2 + v4 - v3 - v1) / guarded(v3 - v4);
    const Ext B = (v1 - v4) / guarded(v3 - v4);
    const Ext W = (u2 + u4 - u3 - u1) / guarded(u4 - u1);
    const Ext V = (u4 - u3) / guarded(u4 - u1);
    const Ext U = (W + V * A) / guarded(1 - V * B);
    r.T = U / guarded(1 - U);
    r.P = (r.T + (v2 - v1) / v2) / guarded(1 - (v2 - v1) / v2);
    r.Q = (r.T + (u2 - u1) / u2) / guarded(1 - (u2 - u1) / u2);
    r.R = r.T * A + A + r.T * B;
    r.Ox = r.R * u3 / u1 + (r.Q + 1) * (u3 - u2) / u2;
    r.Oy = r.R * v3 / v1 + (r.P + 1) * (v3 - v2) / v2;
    return r;
}

} // namespace

bool twFourPointOneLengthPictureInterprationClass::TestAddiction(
    Ext u1, Ext v1, Ext u2, Ext v2, Ext u3, Ext v3, Ext u4, Ext v4, double &add)
{
    add = 0;
    const bool axisParallel = twMathObject::ZERO(double(v1 - v2)) && twMathObject::ZERO(double(v4 - v3))
        && twMathObject::ZERO(double(u1 - u4)) && twMathObject::ZERO(double(u2 - u3));
    return !axisParallel;
}

void twFourPointOneLengthPictureInterprationClass::Normal(const MPunktArray &points, int count, MPunkt &n)
{
    n = MPunktNull;
    const int size = count + 1;
    for (int i = 0; i < size; ++i) {
        const MPunkt &a = points.at(std::size_t(i));
        const MPunkt &b = points.at(std::size_t((i + 1) % size));
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len > 0)
        n = MPunktXYZ(n.x / len, n.y / len, n.z / len);
}

double twFourPointOneLengthPictureInterprationClass::AreaAngle(const MPunkt &N1, const MPunkt &N2)
{
    const double l1 = std::sqrt(N1.x * N1.x + N1.y * N1.y + N1.z * N1.z);
    const double l2 = std::sqrt(N2.x * N2.x + N2.y * N2.y + N2.z * N2.z);
    if (l1 == 0 || l2 == 0)
        return 0;
    const double c = (N1.x * N2.x + N1.y * N2.y + N1.z * N2.z) / (l1 * l2);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double twFourPointOneLengthPictureInterprationClass::Addiction(
    Ext u1, Ext v1, Ext u2, Ext v2, Ext u3, Ext v3, Ext u4, Ext v4, Ext l, Ext b)
{
    constexpr double kPi = std::numbers::pi;
    double add = 0;
    if (!TestAddiction(u1, v1, u2, v2, u3, v3, u4, v4, add))
        return 90;

    const Ratios r = ratios(u1, v1, u2, v2, u3, v3, u4, v4);
    const Ext P = r.P, Q = r.Q, R = r.R, T = r.T, Ox = r.Ox, Oy = r.Oy;
    const Ext D1 = P * T * Ox * Ox - Q * Oy * Ox * T - P * Ox * R * Q + Oy * Q * Q * R;
    const Ext D2 = T * Oy * Ox * P - R * P * P * Ox - T * Q * Oy * Oy + R * P * Oy * Q;
    const Ext D3 = T * T * Ox * Oy - R * T * Oy * Q - R * T * Ox * P + P * Q * R * R;
    const Ext x = std::sqrt(std::fabs(D1 * (P * T * b * b + Oy * R * l * l))) / D1;
    const Ext y = std::sqrt(std::fabs(-D2 * (Q * T * b * b + Ox * R * l * l))) / D2;
    const Ext z = std::sqrt(std::fabs(D3 * (l * l * Ox * Oy + P * Q * b * b))) / D3;

    double angle = -1;
    if (std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) {
        const MPunkt K0 = MPunktXYZ(double(x), double(y), double(z));
        const MPunkt K1 = MPunktXYZ(double(x + Q * x), double(y + P * y), double(z + T * z));
        const MPunkt step = MPunktXYZ(double(Ox * x), double(Oy * y), double(R * z));
        const MPunkt K2 = MPunktAdd(K1, step);
        const MPunkt K3 = MPunktAdd(K0, step);
        MPunkt n;
        Normal({K0, K1, K2, K3}, 3, n);
        angle = AreaAngle(MPunktXYZ(0, 0, 1), n);
        if (!std::isfinite(angle))
            angle = -1;
        else {
            if (angle > 0 && angle < kPi / 2)
                angle = kPi / 2 - angle;
            if (angle > kPi / 2 && angle < kPi)
                angle = kPi - angle;
        }
    }
    return angle * 180 / kPi;
}
