#pragma once

// The point record of every drawing record, element point and calibration
// point: world coordinates in centimetres (y up) or picture pixels; with it
// the point arithmetic, the comparison rules and a few checked increments.

#include <array>
#include <cstdint>

struct MPunkt
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

MPunkt MPunktXYZ(double x, double y, double z);
MPunkt MPunktXY(double x, double y);
inline constexpr MPunkt MPunktNull {};

// Equal when each coordinate times 100000, formed in extended precision and
// truncated towards zero, gives the same integer (truncation, not rounding).
bool MPunktEquals(const MPunkt &a, const MPunkt &b);
// The scaled, truncated coordinates that MPunktEquals compares: two points
// are equal exactly when their keys are, so a set of keys finds equal points.
std::array<long double, 3> MPunktEqualsKey(const MPunkt &p);
// The same with the factor 10^digits, a 32-bit integer: digits <= 0 gives
// the factor 1, digits >= 10 throws std::overflow_error.
bool MPunktEqualsDigits(const MPunkt &a, const MPunkt &b, int digits);
// Both values times 100000, rounded half to even, are equal.
bool SameValue5(double a, double b);
// Both values times factor, rounded half to even, are equal.
bool SameValueScaled(double a, double b, double factor);

MPunkt MPunktAdd(const MPunkt &a, const MPunkt &b);
MPunkt MPunktSubtract(const MPunkt &a, const MPunkt &b);
// The same for callers that hand over copies they may change.
MPunkt MPunktAddByValue(MPunkt a, MPunkt b);
MPunkt MPunktSubtractByValue(MPunkt a, MPunkt b);
MPunkt MPunktScale(const MPunkt &p, double f);
// p / f; p itself for f == 0.
MPunkt MPunktDivide(const MPunkt &p, double f);
MPunkt MPunktCross(const MPunkt &a, const MPunkt &b);
// hypot(x, y); z is ignored.
double MPunktLength(const MPunkt &v);
// Scales x and y so that hypot(x, y) == len; a zero vector stays unchanged.
void MPunktSetLength(MPunkt &v, double len);
// Rounds each coordinate to `digits` decimals, halves away from zero;
// digits outside -37..37 throw std::range_error before anything changes.
void MPunktRoundTo(MPunkt &v, int digits);

// Add / subtract with overflow checks (std::overflow_error); on overflow the
// variable keeps its value.
void IncInt(int &i, int d = 1);
void DecInt(int &i, int d = 1);
// b + d must lie in 0..255, else std::range_error and b keeps its value.
void IncByte(std::uint8_t &b, int d = 1);
void IncDouble(double &v, double d);
void DecDouble(double &v, double d);
