#include "common/records/Punkt.h"

#include <cmath>
#include <stdexcept>

namespace {

// value * factor in extended precision, truncated towards zero.
long double truncScaled(double value, long double factor)
{
    return std::trunc(static_cast<long double>(value) * factor);
}

bool equalScaled(const MPunkt &a, const MPunkt &b, long double factor)
{
    return truncScaled(a.x, factor) == truncScaled(b.x, factor)
        && truncScaled(a.y, factor) == truncScaled(b.y, factor)
        && truncScaled(a.z, factor) == truncScaled(b.z, factor);
}

} // namespace

MPunkt MPunktXYZ(double x, double y, double z)
{
    return MPunkt {x, y, z};
}

MPunkt MPunktXY(double x, double y)
{
    return MPunkt {x, y, 0.0};
}

bool MPunktEquals(const MPunkt &a, const MPunkt &b)
{
    return equalScaled(a, b, 100000.0L);
}

std::array<long double, 3> MPunktEqualsKey(const MPunkt &p)
{
    return {truncScaled(p.x, 100000.0L), truncScaled(p.y, 100000.0L), truncScaled(p.z, 100000.0L)};
}

bool MPunktEqualsDigits(const MPunkt &a, const MPunkt &b, int digits)
{
    std::int32_t factor = 1;
    for (int i = 0; i < digits; ++i) {
        if (__builtin_mul_overflow(factor, 10, &factor))
            throw std::overflow_error("MPunktEqualsDigits: factor overflow");
    }
    return equalScaled(a, b, factor);
}

bool SameValue5(double a, double b)
{
    return SameValueScaled(a, b, 100000.0);
}

bool SameValueScaled(double a, double b, double factor)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(a * factor) == std::nearbyint(b * factor);
}

MPunkt MPunktAdd(const MPunkt &a, const MPunkt &b)
{
    return MPunkt {a.x + b.x, a.y + b.y, a.z + b.z};
}

MPunkt MPunktSubtract(const MPunkt &a, const MPunkt &b)
{
    return MPunkt {a.x - b.x, a.y - b.y, a.z - b.z};
}

MPunkt MPunktAddByValue(MPunkt a, MPunkt b)
{
    return MPunktAdd(a, b);
}

MPunkt MPunktSubtractByValue(MPunkt a, MPunkt b)
{
    return MPunktSubtract(a, b);
}

MPunkt MPunktScale(const MPunkt &p, double f)
{
    return MPunkt {p.x * f, p.y * f, p.z * f};
}

MPunkt MPunktDivide(const MPunkt &p, double f)
{
    if (f == 0.0)
        return p;
    return MPunkt {p.x / f, p.y / f, p.z / f};
}

MPunkt MPunktCross(const MPunkt &a, const MPunkt &b)
{
    return MPunkt {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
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
    auto round = [f](double value) {
        const double scaled = value * f;
        return (scaled >= 0 ? std::trunc(scaled + 0.5) : std::trunc(scaled - 0.5)) / f;
    };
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

void IncByte(std::uint8_t &b, int d)
{
    int result = 0;
    if (__builtin_add_overflow(int(b), d, &result))
        throw std::overflow_error("IncByte: integer overflow");
    if (result < 0 || result > 255)
        throw std::range_error("IncByte: out of range");
    b = std::uint8_t(result);
}

void IncDouble(double &v, double d)
{
    v += d;
}

void DecDouble(double &v, double d)
{
    v -= d;
}
