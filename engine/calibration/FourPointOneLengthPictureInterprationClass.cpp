#include "engine/calibration/FourPointOneLengthPictureInterprationClass.h"

#include "engine/model/MathObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using Ext = long double;
using Class = twFourPointOneLengthPictureInterprationClass;

constexpr Ext kEps = 2.220446049250313e-16L;
constexpr Ext kEpsSquared = kEps * kEps;
constexpr Ext kPi = std::numbers::pi_v<Ext>;

// A divisor that may come close to zero is kept at eps.
Ext guarded(Ext d)
{
    return std::fabs(d) < kEps ? kEps : d;
}

Ext guardedSquare(Ext d)
{
    return std::fabs(d) < kEpsSquared ? kEpsSquared : d;
}

// Arithmetic that remembers whether anything went wrong: a division by an
// exact zero or a value that is no longer finite.
struct Checked
{
    bool ok = true;

    Ext div(Ext a, Ext b)
    {
        if (b == 0) {
            ok = false;
            return 0;
        }
        return check(a / b);
    }
    Ext check(Ext v)
    {
        if (!std::isfinite(v))
            ok = false;
        return v;
    }
};

// The projective ratios of the quadrangle that the width and the
// inclination share.
struct Ratios
{
    Ext P = 0, Q = 0, R = 0, T = 0, Ox = 0, Oy = 0;
};

Ratios ratios(Checked &c, Ext u1, Ext v1, Ext u2, Ext v2, Ext u3, Ext v3, Ext u4, Ext v4)
{
    Ratios r;
    const Ext A = c.div(v2 + v4 - v3 - v1, guarded(v3 - v4));
    const Ext B = c.div(v1 - v4, guarded(v3 - v4));
    const Ext W = c.div(u2 + u4 - u3 - u1, guarded(u4 - u1));
    const Ext V = c.div(u4 - u3, guarded(u4 - u1));
    const Ext U = c.div(W + V * A, guarded(1 - V * B));
    r.T = c.div(U, guarded(1 - U));
    const Ext dv = c.div(v2 - v1, v2);
    const Ext du = c.div(u2 - u1, u2);
    r.P = c.div(r.T + dv, guarded(1 - dv));
    r.Q = c.div(r.T + du, guarded(1 - du));
    r.R = c.check(r.T * A + A + r.T * B);
    r.Ox = c.check(c.div(r.R * u3, u1) + c.div((r.Q + 1) * (u3 - u2), u2));
    r.Oy = c.check(c.div(r.R * v3, v1) + c.div((r.P + 1) * (v3 - v2), v2));
    return r;
}

struct Corner
{
    Ext u, v;
};

// pt moved by s along the side coming from pf.
Corner movedAlongSide(Corner pt, Corner pf, Ext s)
{
    const Ext g = std::hypot(pt.u - pf.u, pt.v - pf.v);
    const Ext f = std::fabs(g + s) / g;
    return {pf.u + (pt.u - pf.u) * f, pf.v + (pt.v - pf.v) * f};
}

Ext widthOf(const std::array<Corner, 4> &q, Ext l)
{
    return Class::Width(q[0].u, q[0].v, q[1].u, q[1].v, q[2].u, q[2].v, q[3].u, q[3].v, l);
}

} // namespace

double Class::Width(const MPunkt &pA1, const MPunkt &pA2, double LengthA, const MPunkt &pB1,
    const MPunkt &pB2, int Width, int height)
{
    const Ext cx = Ext(Width) / 2, cy = Ext(height) / 2;
    return Class::Width(pA1.x - cx, pA1.y - cy, pA2.x - cx, pA2.y - cy, pB1.x - cx, pB1.y - cy, pB2.x - cx,
        pB2.y - cy, LengthA);
}

double Class::Width(Ext u1, Ext v1, Ext u2, Ext v2, Ext u3, Ext v3, Ext u4, Ext v4, Ext l)
{
    Checked c;
    const Ratios r = ratios(c, u1, v1, u2, v2, u3, v3, u4, v4);
    const Ext P = r.P, Q = r.Q, R = r.R, T = r.T, Ox = r.Ox, Oy = r.Oy;
    const Ext l2 = l * l;
    const Ext T1 = guarded(T), T2 = guardedSquare(T * T);
    const Ext S10 = c.check(Ox * Q - c.div(Q * Q * R, T1));
    const Ext S11 = c.check(Oy * P - c.div(P * P * R, T1));
    const Ext S12 = c.div(R * l2, T1);
    const Ext S13 = c.check(Ox * Ox - c.div(Q * Q * R * R, T2));
    const Ext S14 = c.check(Oy * Oy - c.div(P * P * R * R, T2));
    const Ext S15 = c.div(R * R * l2, T2);
    const Ext S24 = c.check(S13 - c.div(S14 * S10, guarded(S11)));
    const Ext S25 = c.check(S15 - c.div(S14 * S12, guarded(S11)));
    const Ext S26 = c.check(S14 - c.div(S13 * S11, guarded(S10)));
    const Ext S27 = c.check(S15 - c.div(S13 * S12, guarded(S10)));
    const Ext S22 = c.check(v1 * v1 - c.div(S24 * u1 * u1, guarded(S26)));
    const Ext S23 = c.check(S25 * v1 * v1 - c.div(S27 * S24 * u1 * u1, guarded(S26)));
    const Ext result = c.check(std::sqrt(std::fabs(c.div(S23, S22))));
    return c.ok ? double(result) : 0.0;
}

bool Class::TestAddiction(Ext u1, Ext v1, Ext u2, Ext v2, Ext u3, Ext v3, Ext u4, Ext v4, double &add)
{
    add = 0;
    const bool axisParallel = twMathObject::ZERO(double(v1 - v2)) && twMathObject::ZERO(double(v4 - v3))
        && twMathObject::ZERO(double(u1 - u4)) && twMathObject::ZERO(double(u2 - u3));
    return !axisParallel;
}

void Class::Normal(const MPunktArray &points, int count, MPunkt &n)
{
    Ext nx = 0, ny = 0, nz = 0;
    const int size = count + 1;
    for (int i = 0; i < size; ++i) {
        const MPunkt &a = points.at(std::size_t(i));
        const MPunkt &b = points.at(std::size_t((i + 1) % size));
        nx += (Ext(a.y) - b.y) * (Ext(a.z) + b.z);
        ny += (Ext(a.z) - b.z) * (Ext(a.x) + b.x);
        nz += (Ext(a.x) - b.x) * (Ext(a.y) + b.y);
    }
    const Ext len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len > 0)
        n = MPunktXYZ(double(nx / len), double(ny / len), double(nz / len));
    else
        n = MPunktNull;
}

double Class::AreaAngle(const MPunkt &N1, const MPunkt &N2)
{
    const Ext l1 = std::sqrt(Ext(N1.x) * N1.x + Ext(N1.y) * N1.y + Ext(N1.z) * N1.z);
    const Ext l2 = std::sqrt(Ext(N2.x) * N2.x + Ext(N2.y) * N2.y + Ext(N2.z) * N2.z);
    if (l1 == 0 || l2 == 0)
        return 0;
    const Ext cosine = (Ext(N1.x) * N2.x + Ext(N1.y) * N2.y + Ext(N1.z) * N2.z) / (l1 * l2);
    return double(std::acos(std::clamp(cosine, Ext(-1), Ext(1))));
}

double Class::Addiction(Ext u1, Ext v1, Ext u2, Ext v2, Ext u3, Ext v3, Ext u4, Ext v4, Ext l, Ext b)
{
    double add = 0;
    if (!TestAddiction(u1, v1, u2, v2, u3, v3, u4, v4, add))
        return 90;

    Checked c;
    const Ratios r = ratios(c, u1, v1, u2, v2, u3, v3, u4, v4);
    const Ext P = r.P, Q = r.Q, R = r.R, T = r.T, Ox = r.Ox, Oy = r.Oy;
    const Ext D1 = c.check(P * T * Ox * Ox - Q * Oy * Ox * T - P * Ox * R * Q + Oy * Q * Q * R);
    const Ext D2 = c.check(T * Oy * Ox * P - R * P * P * Ox - T * Q * Oy * Oy + R * P * Oy * Q);
    const Ext D3 = c.check(T * T * Ox * Oy - R * T * Oy * Q - R * T * Ox * P + P * Q * R * R);
    const Ext x = c.div(std::sqrt(std::fabs(D1 * (P * T * b * b + Oy * R * l * l))), D1);
    const Ext y = c.div(std::sqrt(std::fabs(-D2 * (Q * T * b * b + Ox * R * l * l))), D2);
    const Ext z = c.div(std::sqrt(std::fabs(D3 * (l * l * Ox * Oy + P * Q * b * b))), D3);

    Ext angle = -1;
    if (c.ok) {
        const MPunkt K0 = MPunktXYZ(double(x), double(y), double(z));
        const MPunkt K1 = MPunktXYZ(double(x + Q * x), double(y + P * y), double(z + T * z));
        const MPunkt step = MPunktXYZ(double(Ox * x), double(Oy * y), double(R * z));
        MPunkt n;
        Normal({K0, K1, MPunktAdd(K1, step), MPunktAdd(K0, step)}, 3, n);
        const Ext a = AreaAngle(MPunktXYZ(0, 0, 1), n);
        if (std::isfinite(a) && (n.x != 0 || n.y != 0 || n.z != 0)) {
            // Which way the computed normal points is arbitrary: fold it
            // towards the camera first, then take the angle to the plane.
            angle = kPi / 2 - (a > kPi / 2 ? kPi - a : a);
        }
    }
    return double(angle * 180 / kPi);
}

int Class::getLengthCondition(Ext u1, Ext v1, Ext u2, Ext v2, Ext u3, Ext v3, Ext u4, Ext v4, Ext l, Ext poff)
{
    const std::array<Corner, 4> q {{{u1, v1}, {u2, v2}, {u3, v3}, {u4, v4}}};
    const Ext w0 = widthOf(q, l);
    Ext sum = 0;
    for (int corner = 0; corner < 4; ++corner) {
        // Along the side from the next corner and along the side from the
        // previous one, outwards and inwards.
        for (const int from : {(corner + 1) % 4, (corner + 3) % 4}) {
            for (const Ext s : {Ext(1), Ext(-1)}) {
                std::array<Corner, 4> moved = q;
                moved[std::size_t(corner)] = movedAlongSide(q[std::size_t(corner)], q[std::size_t(from)], s);
                sum += std::fabs(widthOf(moved, l) - w0);
            }
        }
    }
    const Ext rel = sum / 16 / w0;
    if (!std::isfinite(rel))
        return 2;
    if (poff > rel)
        return 0;
    return rel >= 2 * poff ? 2 : 1;
}
