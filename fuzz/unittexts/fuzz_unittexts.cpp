// The unit and number texts on arbitrary input: the first byte picks the
// user's unit and rounding, the next eight are a value to write, the rest
// is a text to read. No crash, no undefined behaviour, no endless loop;
// numbers written for files read back as they were.

#include "fuzz/FuzzSupport.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/PointTexts.h"
#include "common/system/Utilities.h"
#include "engine/files/Settings.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The general format read back strictly gives the value to its 15 digits
// (near the largest double those 15 digits round beyond it).
void checkNumberRoundTrip(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e308)
        return;
    const QString text = FloatToStrGeneral(value, QLocale::c());
    double back = 0;
    check(TryStrToFloatSafe(text, back));
    check(std::fabs(back - value) <= 1e-14 * std::fabs(value));
}

// A point text read back gives the point to its 15 digits.
void checkPointRoundTrip(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e300)
        return;
    CommonStructs::MXPunkt point;
    point.Punkt = MPunktXYZ(value, -value, value / 3);
    const CommonStructs::MXPunkt back = StrToMXPunkt(MXPunktToStr(point));
    check(std::fabs(back.Punkt.x - value) <= 1e-14 * std::fabs(value));
    check(std::fabs(back.Punkt.y + value) <= 1e-14 * std::fabs(value));
}

void readTexts(const QString &text)
{
    StrToFloatSafe(text);
    StrToFloatLenient(text);
    twUnitTrafo::Imperial2Inch(text);
    for (KZahlenTyp type : {KZahlenTyp::ztLaenge, KZahlenTyp::ztFlaeche, KZahlenTyp::ztNone})
        twUnitTrafo::CurrStr2System(text, type);
    StrToMXPunkt(text);
    CommonStructs::MWertekette chain;
    CommonStructs::MWinkel angle;
    // Only a text that is no number may raise, and only this error.
    try {
        StrToWertekette(text, chain);
    } catch (const std::invalid_argument &) {
    }
    try {
        StrToMWinkel(text, angle);
    } catch (const std::invalid_argument &) {
    }
    QChar key = text.isEmpty() ? QChar(u'1') : text.back();
    twUnitTrafo::CheckIfCorrect(text, key, text.size() % 2 == 0);
}

void writeValue(double value)
{
    for (KZahlenTyp type : {KZahlenTyp::ztLaenge, KZahlenTyp::ztFlaeche, KZahlenTyp::ztVolumen}) {
        twUnitTrafo::RoundStr(value, type, true);
        twUnitTrafo::RoundStr(value, type, false);
        twUnitTrafo::System2CurrStr(value, type, false);
        twUnitTrafo::Curr2SystemStr(value, type);
        twMathObject::RoundStr(value, type);
    }
    FloatToStrFixed(static_cast<int>(std::fmod(std::fabs(std::isfinite(value) ? value : 0), 19)), value);
    checkNumberRoundTrip(value);
    checkPointRoundTrip(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    if (!GetSettings()) {
        CreateSettings();
        fuzz_support::freeAtExit(FreeSettings);
    }
    // The unit (11 kinds) and rounding (15) of every number type.
    const auto unit = static_cast<MEinheit>(data[0] % 11);
    const auto rounding = static_cast<MRundung>((data[0] / 11) % 15);
    for (KZahlenTyp type : {KZahlenTyp::ztLaenge, KZahlenTyp::ztFlaeche, KZahlenTyp::ztVolumen}) {
        GetSettings()->SetCurrUnit(type, unit);
        GetSettings()->SetCurrRounding(type, rounding);
    }
    twUnitTrafo::GetBestRounding(KZahlenTyp::ztLaenge, static_cast<MEinheit>(data[0] % 11));
    double value = 0;
    if (size >= 9) {
        std::memcpy(&value, data + 1, sizeof value);
        writeValue(value);
    }
    const size_t offset = size >= 9 ? 9 : 1;
    readTexts(QString::fromUtf8(
        reinterpret_cast<const char *>(data + offset), static_cast<qsizetype>(size - offset)));
    return 0;
}
