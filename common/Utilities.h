#pragma once

// Free routines shared by the base application, the engine and the plug-in
// programs. They report failure by their result, never by an exception.

#include <QString>

// Reads the leading number of a text: signs and digits, one "." or "," as the
// decimal separator, more digits; the rest is ignored ("12,5 cm" -> 12.5,
// "1.4E-14" -> 1.4). 0 when nothing usable is there.
double StrToFloatLenient(const QString &text);
