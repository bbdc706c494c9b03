#pragma once

// The point record of every drawing record, element point and calibration
// point: world coordinates in centimetres (y up) or picture pixels.

struct MPunkt
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

MPunkt MPunktXYZ(double x, double y, double z);
MPunkt MPunktXY(double x, double y);
inline constexpr MPunkt MPunktNull{};

// Equal when each coordinate times 100000, truncated towards zero, gives the
// same integer (truncation, not rounding).
bool MPunktEquals(const MPunkt &a, const MPunkt &b);
// The same with the factor 10^digits; throws std::overflow_error when the
// factor does not fit an integer.
bool MPunktEqualsDigits(const MPunkt &a, const MPunkt &b, int digits);
// Both values times 100000, rounded half to even, are equal.
bool SameValue5(double a, double b);

MPunkt MPunktAdd(const MPunkt &a, const MPunkt &b);
MPunkt MPunktSubtract(const MPunkt &a, const MPunkt &b);
// The same for callers that hand over copies they may change.
MPunkt MPunktAddByValue(MPunkt a, MPunkt b);
MPunkt MPunktSubtractByValue(MPunkt a, MPunkt b);
MPunkt MPunktCross(const MPunkt &a, const MPunkt &b);
// hypot(x, y); z is ignored.
double MPunktLength(const MPunkt &v);
// Scales x and y so that hypot(x, y) == len; a zero vector stays unchanged.
void MPunktSetLength(MPunkt &v, double len);
// Rounds each coordinate to `digits` decimals (-37..37, else std::range_error).
void MPunktRoundTo(MPunkt &v, int digits);

// Add / subtract with overflow checks (std::overflow_error).
void IncInt(int &i, int d = 1);
void DecInt(int &i, int d = 1);
