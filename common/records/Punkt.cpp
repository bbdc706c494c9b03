#include "common/records/Punkt.h"

#include <cmath>
#include <stdexcept>

namespace {

// Truncation of value * factor to an integer, as the equality rule wants;
// values out of the 64-bit range compare by their scaled double.
double truncScaled(double value, double factor)
{
    return std::trunc(value * factor);
}

} // namespace

MPunkt MPunktXYZ(double x, double y, double z)
{
    return MPunkt{x, y, z};
}

MPunkt MPunktXY(double x, double y)
{
    return MPunkt{x, y, 0.0};
}

bool MPunktEquals(const MPunkt &a, const MPunkt &b)
{
    return MPunktEqualsDigits(a, b, 5);
}

bool MPunktEqualsDigits(const MPunkt &a, const MPunkt &b, int digits)
{
    long long factor = 1;
    for (int i = 0; i < digits; ++i) {
        if (__builtin_mul_overflow(factor, 10LL, &factor))
            throw std::overflow_error("MPunktEqualsDigits: factor overflow");
    }
    const double f = static_cast<double>(factor);
    return truncScaled(a.x, f) == truncScaled(b.x, f) && truncScaled(a.y, f) == truncScaled(b.y, f)
        && truncScaled(a.z, f) == truncScaled(b.z, f);
}

bool SameValue5(double a, double b)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(a * 100000.0) == std::nearbyint(b * 100000.0);
}

MPunkt MPunktAdd(const MPunkt &a, const MPunkt &b)
{
    return MPunkt{a.x + b.x, a.y + b.y, a.z + b.z};
}

MPunkt MPunktSubtract(const MPunkt &a, const MPunkt &b)
{
    return MPunkt{a.x - b.x, a.y - b.y, a.z - b.z};
}

MPunkt MPunktAddByValue(MPunkt a, MPunkt b)
{
    return MPunktAdd(a, b);
}

MPunkt MPunktSubtractByValue(MPunkt a, MPunkt b)
{
    return MPunktSubtract(a, b);
}

MPunkt MPunktCross(const MPunkt &a, const MPunkt &b)
{
    return MPunkt{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double MPunktLength(const MPunkt &v)
{
    return std::hypot(v.x, v.y);
}

void MPunktSetLength(MPunkt &v, double len)
{
    const double current = MPunktLength(v);
    if (current == 0.0)
        return;
    const double f = len / current;
    v.x *= f;
    v.y *= f;
}

void MPunktRoundTo(MPunkt &v, int digits)
{
    if (digits < -37 || digits > 37)
        throw std::range_error("MPunktRoundTo: digits out of range");
    const double f = std::pow(10.0, digits);
    auto round = [f](double value) { return std::nearbyint(value * f) / f; };
    v.x = round(v.x);
    v.y = round(v.y);
    v.z = round(v.z);
}

void IncInt(int &i, int d)
{
    int result = 0;
    if (__builtin_add_overflow(i, d, &result))
        throw std::overflow_error("IncInt: integer overflow");
    i = result;
}

void DecInt(int &i, int d)
{
    int result = 0;
    if (__builtin_sub_overflow(i, d, &result))
        throw std::overflow_error("DecInt: integer overflow");
    i = result;
}
