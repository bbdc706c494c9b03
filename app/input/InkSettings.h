#pragma once

// Module-wide settings of the pen and touch input controls, which the host
// program assigns before use, and the one speech engine of all spoken
// feedback (created on first use).

#include <QChar>
#include <QColor>
#include <QString>

class MSpeechEngine2;

namespace InkWindow2 {

inline bool InkInputEnabled = false;
inline bool SpeechOutputEnabled = false;
inline int SpeechSAPIVersion = 0; // 4: the queueing engine, else the direct one
inline int StrokeSizeThreshold = 0;
inline QString TextWordListFile;
inline int InkUnitSystem = 0; // 1 decimal comma, 2 decimal point, 3 feet and inches
inline int InkFractionDenominator = 0;

// Spoken feedback of the tablet fields.
inline bool SpeakNameOfSelectedInputControl = false;
inline bool SpeakValueOfCurrentEditControl = false;
inline bool SpeakValueWhenLeavingEditControl = false;
inline bool SpeakCalculationResult = false;
inline QColor CalculatorColor = QColor(0, 0, 0);

// Back to the initial values; frees the speech engine.
void resetSettings();

// The unit system in force: an unset system (0) is the locale's decimal
// system, 1 for a decimal comma, 2 for a decimal point.
int activeUnitSystem();
// The decimal separator of a unit system: "," for 1, "." otherwise.
QChar decimalSeparatorOf(int unitSystem);

// The engine when it exists.
MSpeechEngine2 *GlobalSpeechEngine();
// The engine, created when missing (class by SpeechSAPIVersion).
MSpeechEngine2 &speechEngine();
void freeSpeechEngine();

} // namespace InkWindow2
