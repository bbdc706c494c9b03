#pragma once

// The ";"-joined texts of element points, value chains and angles.

#include "common/records/Records.h"

#include <QString>

#include <string>

// x;y;z;State and, when there is one, ";" + Text. Coordinates in the
// general format's 15 digits but without an exponent; heights are not
// written.
QString MXPunktToStr(const CommonStructs::MXPunkt &point);
// The same text in UTF-8 (replacing out), for writers that pass it on as
// it is.
void MXPunktToUtf8(const CommonStructs::MXPunkt &point, std::string &out);
// Reads x, y, z and State leniently (0 for a part that is no number);
// Text is the rest after the fourth ";".
CommonStructs::MXPunkt StrToMXPunkt(const QString &text);
// Status 3 (undefined); a leading "-" means backwards. Throws
// std::invalid_argument when the status after ";" is no integer; any
// integer is kept as the one-byte state.
void StrToWertekette(const QString &text, CommonStructs::MWertekette &chain);
// Status 3 without ";". Throws std::invalid_argument when the value or the
// status is no valid number ("," is a decimal separator).
void StrToMWinkel(const QString &text, CommonStructs::MWinkel &angle);
