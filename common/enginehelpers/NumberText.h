#pragma once

#include <QString>

// Numbers in the general format with 15 significant digits, "." as the
// separator: fixed notation from 0.00001 up to 15 integer digits, otherwise
// mantissa, "E" and exponent (1E-6, 1.5E20). Writes at most 32 characters
// (no terminator) and returns how many.
int FormatGeneralFloat(double value, char *out);
QString GeneralFloatText(double value);
