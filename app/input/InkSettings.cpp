#include "app/input/InkSettings.h"

#include "app/input/SAPI4Engine2.h"
#include "app/input/SAPI5Engine2.h"

#include <QLocale>

#include <memory>

namespace InkWindow2 {

namespace {

std::unique_ptr<MSpeechEngine2> &engineSlot()
{
    static std::unique_ptr<MSpeechEngine2> engine;
    return engine;
}

} // namespace

void resetSettings()
{
    InkInputEnabled = false;
    SpeechOutputEnabled = false;
    SpeechSAPIVersion = 0;
    StrokeSizeThreshold = 0;
    TextWordListFile.clear();
    InkUnitSystem = 0;
    InkFractionDenominator = 0;
    SpeakNameOfSelectedInputControl = false;
    SpeakValueOfCurrentEditControl = false;
    SpeakValueWhenLeavingEditControl = false;
    SpeakCalculationResult = false;
    CalculatorColor = QColor(0, 0, 0);
    freeSpeechEngine();
}

int activeUnitSystem()
{
    if (InkUnitSystem != 0)
        return InkUnitSystem;
    return QLocale().decimalPoint() == QStringLiteral(",") ? 1 : 2;
}

QChar decimalSeparatorOf(int unitSystem)
{
    return unitSystem == 1 ? QLatin1Char(',') : QLatin1Char('.');
}

MSpeechEngine2 *GlobalSpeechEngine()
{
    return engineSlot().get();
}

MSpeechEngine2 &speechEngine()
{
    auto &engine = engineSlot();
    if (!engine) {
        if (SpeechSAPIVersion == 4)
            engine = std::make_unique<MSAPI4Engine2>();
        else
            engine = std::make_unique<MSAPI5Engine2>();
    }
    return *engine;
}

void freeSpeechEngine()
{
    engineSlot().reset();
}

} // namespace InkWindow2
