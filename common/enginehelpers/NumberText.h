#pragma once

#include <QString>

// Numbers in the general format with 15 significant digits, "." as the
// separator: fixed notation from 0.00001 up to 15 integer digits, otherwise
// mantissa, "E" and exponent (1E-6, 1.5E20). Writes at most 32 characters
// (no terminator) and returns how many.
int FormatGeneralFloat(double value, char *out);
QString GeneralFloatText(double value);
// The same digits always in fixed notation (1E-7 as 0.0000001, 1.5E20 as
// 150000000000000000000); "NAN", "INF" and "-INF" as above. Writes at most
// kPlainFloatMax characters (no terminator) and returns how many.
constexpr int kPlainFloatMax = 344;
int FormatPlainFloat(double value, char *out);
