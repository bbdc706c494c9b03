#include "engine/elements/CalculatorClass.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "engine/model/MathObject.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

using Real = long double;
using Triple = std::array<Real, 3>;

constexpr Real kPi = std::numbers::pi_v<long double>;

// The sum of a triangle's angles, to six decimals, is pi.
bool angleSumPasses(Real a, Real b, Real c)
{
    return std::nearbyintl((a + b + c) * 1000000.0L) == 3141593.0L;
}

// The angle in degrees, rounded to three decimals, lies strictly between 0
// and 180.
bool anglePasses(Real angle)
{
    const Real degrees = std::nearbyintl(angle * 180.0L / kPi * 1000.0L) / 1000.0L;
    return degrees > 0 && degrees < 180;
}

bool allFinite(const Triple &values)
{
    for (Real v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// The arc cosine and arc sine fail outside -1..1, a division by zero fails.
std::optional<Real> checkedAcos(Real v)
{
    if (!(v >= -1 && v <= 1))
        return std::nullopt;
    return std::acos(v);
}

std::optional<Real> checkedAsin(Real v)
{
    if (!(v >= -1 && v <= 1))
        return std::nullopt;
    return std::asin(v);
}

std::optional<Real> checkedDivide(Real a, Real b)
{
    if (b == 0)
        return std::nullopt;
    return a / b;
}

// The routines return their three results in the order the case table
// writes them, or nothing when they fail.
std::optional<Triple> finish(
    const Triple &results, Real sumA, Real sumB, Real sumC, std::initializer_list<Real> angles)
{
    if (!allFinite(results) || !angleSumPasses(sumA, sumB, sumC))
        return std::nullopt;
    for (Real angle : angles) {
        if (!anglePasses(angle))
            return std::nullopt;
    }
    return results;
}

// Three sides: the angles opposite x, y and z.
std::optional<Triple> SSS(Real x, Real y, Real z)
{
    const auto ca = checkedDivide(y * y + z * z - x * x, 2 * y * z);
    const auto cb = checkedDivide(z * z + x * x - y * y, 2 * z * x);
    if (!ca || !cb)
        return std::nullopt;
    const auto a = checkedAcos(*ca);
    const auto b = checkedAcos(*cb);
    if (!a || !b)
        return std::nullopt;
    const Real alpha = std::fabs(*a), beta = std::fabs(*b);
    const Real gamma = std::fabs(kPi - alpha - beta);
    return finish({alpha, beta, gamma}, alpha, beta, gamma, {alpha, beta, gamma});
}

// Two sides and their included angle: (angle opposite a, third side, angle
// opposite b).
std::optional<Triple> SAS(Real a, Real gamma, Real b)
{
    const Real c = std::sqrt(a * a + b * b - 2 * a * b * std::cos(gamma));
    const auto cb = checkedDivide(a * a + c * c - b * b, 2 * a * c);
    if (!cb)
        return std::nullopt;
    const auto beta = checkedAcos(*cb);
    if (!beta)
        return std::nullopt;
    const Real alpha = kPi - gamma - *beta;
    return finish({alpha, c, *beta}, alpha, *beta, gamma, {alpha, *beta, gamma});
}

// Two sides and the angle opposite a: (angle opposite b, third angle, third
// side); of two triangles the one with the acute angle opposite b.
std::optional<Triple> SSA(Real b, Real a, Real alpha)
{
    Real beta = alpha;
    if (b != a) {
        const auto ratio = checkedDivide(b, a);
        if (!ratio)
            return std::nullopt;
        const auto s = checkedAsin(*ratio * std::sin(alpha));
        if (!s)
            return std::nullopt;
        beta = *s;
    }
    const Real gamma = kPi - beta - alpha;
    const auto c = checkedDivide(a * std::sin(gamma), std::sin(alpha));
    if (!c)
        return std::nullopt;
    return finish({beta, gamma, *c}, beta, gamma, alpha, {beta, gamma, alpha});
}

// Two angles and the side between them: (side opposite alpha, third angle,
// side opposite beta).
std::optional<Triple> ASA(Real alpha, Real c, Real beta)
{
    const Real gamma = kPi - alpha - beta;
    const auto a = checkedDivide(c * std::sin(alpha), std::sin(gamma));
    const auto b = checkedDivide(c * std::sin(beta), std::sin(gamma));
    if (!a || !b)
        return std::nullopt;
    return finish({*a, gamma, *b}, alpha, beta, gamma, {alpha, beta, gamma});
}

// Two angles and the side opposite beta: (side opposite alpha, third angle,
// side opposite the third angle).
std::optional<Triple> AAS(Real alpha, Real s, Real beta)
{
    const Real gamma = kPi - alpha - beta;
    const auto a = checkedDivide(s * std::sin(alpha), std::sin(beta));
    const auto c = checkedDivide(s * std::sin(gamma), std::sin(beta));
    if (!a || !c)
        return std::nullopt;
    return finish({*a, gamma, *c}, alpha, gamma, beta, {alpha, gamma, beta});
}

enum class Routine { SSS, SAS, SSA, ASA, AAS };

// A value of the record: an angle (W) or a side (L) with its index.
struct Slot
{
    bool side;
    int index;
};

constexpr Slot W(int i)
{
    return {false, i};
}
constexpr Slot L(int i)
{
    return {true, i};
}

struct Case
{
    Routine routine;
    std::array<Slot, 3> inputs;
    std::array<Slot, 3> results;
};

// Tried in this order; the first case with three known inputs is taken.
constexpr Case kCases[] = {
    {Routine::SSS, {L(0), L(1), L(2)}, {W(0), W(1), W(2)}},
    {Routine::SAS, {L(0), W(1), L(2)}, {W(0), L(1), W(2)}},
    {Routine::SAS, {L(0), W(2), L(1)}, {W(0), L(2), W(1)}},
    {Routine::SAS, {L(1), W(0), L(2)}, {W(1), L(0), W(2)}},
    {Routine::SSA, {L(2), L(0), W(0)}, {W(2), W(1), L(1)}},
    {Routine::SSA, {L(1), L(0), W(0)}, {W(1), W(2), L(2)}},
    {Routine::SSA, {L(0), L(1), W(1)}, {W(0), W(2), L(2)}},
    {Routine::SSA, {L(2), L(1), W(1)}, {W(2), W(0), L(0)}},
    {Routine::SSA, {L(0), L(2), W(2)}, {W(0), W(1), L(1)}},
    {Routine::SSA, {L(1), L(2), W(2)}, {W(1), W(0), L(0)}},
    {Routine::ASA, {W(0), L(2), W(1)}, {L(0), W(2), L(1)}},
    {Routine::AAS, {W(0), L(2), W(2)}, {L(0), W(1), L(1)}},
    {Routine::AAS, {W(1), L(2), W(2)}, {L(1), W(0), L(0)}},
    {Routine::ASA, {W(1), L(0), W(2)}, {L(1), W(0), L(2)}},
    {Routine::AAS, {W(1), L(0), W(0)}, {L(1), W(2), L(2)}},
    {Routine::AAS, {W(2), L(0), W(0)}, {L(2), W(1), L(1)}},
    {Routine::ASA, {W(2), L(1), W(0)}, {L(2), W(1), L(0)}},
    {Routine::AAS, {W(2), L(1), W(1)}, {L(2), W(0), L(0)}},
    {Routine::AAS, {W(0), L(1), W(1)}, {L(0), W(2), L(2)}},
};

std::optional<Triple> run(Routine routine, Real a, Real b, Real c)
{
    switch (routine) {
    case Routine::SSS:
        return SSS(a, b, c);
    case Routine::SAS:
        return SAS(a, b, c);
    case Routine::SSA:
        return SSA(a, b, c);
    case Routine::ASA:
        return ASA(a, b, c);
    case Routine::AAS:
        return AAS(a, b, c);
    }
    return std::nullopt;
}

} // namespace

void twCalculatorClass::Calculate()
{
    Fehler = false;
    auto value
        = [this](Slot s) -> double & { return s.side ? Daten.Linien[s.index] : Daten.Winkel[s.index]; };
    for (const Case &c : kCases) {
        if (!isKnown(value(c.inputs[0])) || !isKnown(value(c.inputs[1])) || !isKnown(value(c.inputs[2])))
            continue;
        const auto results = run(c.routine, value(c.inputs[0]), value(c.inputs[1]), value(c.inputs[2]));
        if (!results) {
            Fehler = true;
            return;
        }
        for (int i = 0; i < 3; ++i)
            value(c.results[i]) = double((*results)[i]);
        return;
    }
    Fehler = true;
}

void twCalculatorClass::RecalcPoints(MDreieck &Dreieck)
{
    constexpr double twoPi = 2 * std::numbers::pi;
    constexpr double pi = std::numbers::pi;
    const MPunkt &p0 = Dreieck.Punkte[0];
    MPunkt &p1 = Dreieck.Punkte[1];
    MPunkt &p2 = Dreieck.Punkte[2];
    const double a = FloatModPositive(twoPi, twMathObject::GetAngle(p0, p1, p2));
    const double w = Dreieck.Winkel[0];
    const double d1 = FloatModPositive(twoPi, w - a + pi) - pi;
    const double d2 = FloatModPositive(twoPi, -w - a + pi) - pi;
    twMathObject::Rotate(p2, p0, std::fabs(d1) < std::fabs(d2) ? d1 : d2);

    auto placeAt = [&p0](MPunkt &corner, double length) {
        const double z = corner.z;
        MPunkt v = twMathObject::GetVector(p0, corner);
        twMathObject::ScaleVector(v, length);
        corner = p0;
        twMathObject::Move(corner, v);
        corner.z = z;
    };
    placeAt(p2, Dreieck.Linien[1]);
    placeAt(p1, Dreieck.Linien[2]);
}
