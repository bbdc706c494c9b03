#pragma once

// Number texts and small numeric helpers of the engine: fixed and general
// formats, strict and lenient reading, checks, moduli, rounding, arrays of
// doubles, a 3x3 linear system, weighting codes and rounding steps.

#include <QLocale>
#include <QString>

#include <array>
#include <vector>

// "No minimum yet": the largest finite value the routines use as a start.
inline constexpr double kFarSentinel = 1.7e308;

// ---- number texts -------------------------------------------------------
// Values are first rounded to 15 significant digits, then written; a decimal
// tie left after that rounds away from zero. Values of 1e15 and more switch
// to the general format. The decimal point is the locale's (the user's
// locale by default; files pass QLocale::c()).
QString FloatToStrFixed(int decimals, double value, const QLocale &locale = QLocale());
// The general format with 15 significant digits: the shortest text, with an
// exponent ("1.5E-6", "2E20") below 0.00001 or from 1e15 on.
QString FloatToStrGeneral(double value, const QLocale &locale = QLocale());

// Strict conversion (surrounding blanks allowed, "." or ","); 0 when it fails.
double StrToFloatSafe(const QString &text);
// The same conversion, telling whether it succeeded.
bool TryStrToFloatSafe(const QString &text, double &value);
// "2.0" gives 2007; any other text its integer value, else defaultValue.
int FileVersionToInt(const QString &text, int defaultValue);

// ---- numbers ------------------------------------------------------------
// False for NaN, infinity and magnitudes of 100000 or more.
bool IsUsableNumber(double value);
bool IsFiniteNumber(double value);
// Throws std::overflow_error for the most negative integer.
int AbsInt(int value);
// a mod b in 0..|b|-1; throws std::domain_error when b is 0.
int ModPositive(int a, int b);
// value brought into 0 up to |period|; 0 for a zero or non-finite period.
double FloatModPositive(double period, double value);
// Rounded to the nearest (halves to even), then one further from zero when
// that lies nearer to zero than the value: 2.3 -> 3, -0.2 -> -1, 2.0 -> 2.
double RoundAwayFromZero(double value);
// The one rounding of reals to integers of the calibration and the control:
// to the nearest, halves to even; std::range_error for NaN and for a result
// outside the 32-bit range.
int RoundToInt(double value);
// value - 180 above 180, else the value.
double ReduceAngle180(double degrees);
void SwapBool(bool &a, bool &b);
bool InDoubleArray(const std::vector<double> &values, double value);
void CopyDoubleArray(const std::vector<double> &source, std::vector<double> &destination);
void SortDoubles(std::vector<double> &values);

// Solves A[i]·X + B[i]·Y + C[i]·Z = D[i] (i = 0..2) by elimination with the
// rows ordered by magnitude; false (X, Y, Z unchanged) when not solvable.
bool SolveLinear3(std::array<double, 3> A, std::array<double, 3> B, std::array<double, 3> C,
                  std::array<double, 3> D, double &X, double &Y, double &Z);

// ---- weighting codes and rounding steps ---------------------------------
// Codes 1..9 are 0, 0.25, 0.5, 0.75, 1, -0.25, -0.5, -0.75, -1.
double FractionOfCode(int code, double defaultValue);
// The code of a fraction (compared in hundredths); 0 for any other.
int FractionToWichtung(double fraction);
// Step of a rounding (by its ordinal) in thousandths of the unit.
double RundungStepMilli(int ordinal);
