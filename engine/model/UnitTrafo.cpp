#include "engine/model/UnitTrafo.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/EngineTexts.h"
#include "common/system/Utilities.h"
#include "engine/files/Settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <exception>
#include <span>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;

namespace {

const twSettings &settings()
{
    static const twSettings defaults;
    const twSettings *current = GetSettings();
    return current ? *current : defaults;
}

// The unit and rounding texts are marked for translation where they are
// listed and translated where they are shown.
QString translated(const char *text)
{
    return QCoreApplication::translate("twUnitTrafo", text);
}

bool isLengthKind(KZahlenTyp t)
{
    return t == KZahlenTyp::ztLaenge || t == KZahlenTyp::ztAuswertungLaenge || t == KZahlenTyp::ztExport
        || t == KZahlenTyp::ztLaser;
}

bool isAreaKind(KZahlenTyp t)
{
    return t == KZahlenTyp::ztFlaeche || t == KZahlenTyp::ztAuswertungFlaeche;
}

bool isVolumeKind(KZahlenTyp t)
{
    return t == KZahlenTyp::ztVolumen || t == KZahlenTyp::ztAuswertungVolumen;
}

// Centimetres and millimetres per unit; `arce` converts nothing: it counts
// as cm for values and as 1 for the best rounding's step; `imperial` values
// are inches.
struct UnitSize
{
    MEinheit unit;
    double cm;
    double mm;
};

constexpr UnitSize kUnitSizes[] = {
    {MEinheit::mm, 0.1, 1},
    {MEinheit::cm, 1, 10},
    {MEinheit::dm, 10, 100},
    {MEinheit::m, 100, 1000},
    {MEinheit::km, 100000, 1000000},
    {MEinheit::inch, 2.54, 25.4},
    {MEinheit::foot, 30.48, 304.8},
    {MEinheit::yard, 91.44, 914.4},
    {MEinheit::mile, 160934.4, 1609344},
    {MEinheit::arce, 1, 1},
    {MEinheit::imperial, 2.54, 25.4},
};

const UnitSize &sizeOf(MEinheit unit)
{
    for (const UnitSize &size : kUnitSizes)
        if (size.unit == unit)
            return size;
    return kUnitSizes[1]; // cm
}

double factorToCm(MEinheit unit)
{
    return sizeOf(unit).cm;
}

// The factor of the unit that converts a number type, and how often it
// applies: once for lengths, twice for areas, three times for volumes, never
// for the number types that carry no unit.
struct Conversion
{
    double factor = 1.0;
    int power = 0;
};

Conversion conversionOf(KZahlenTyp t)
{
    if (isLengthKind(t))
        return {factorToCm(settings().GetCurrUnit(t)), 1};
    if (isAreaKind(t))
        return {factorToCm(settings().GetCurrUnit(KZahlenTyp::ztFlaeche)), 2};
    if (isVolumeKind(t))
        return {factorToCm(settings().GetCurrUnit(KZahlenTyp::ztVolumen)), 3};
    return {};
}

struct UnitTexts
{
    MEinheit unit;
    const char *length;
    const char *area;
    const char *volume;
};

#define QD_UNIT(unit, length, area, volume)                                                        \
    {MEinheit::unit, QT_TRANSLATE_NOOP("twUnitTrafo", length), QT_TRANSLATE_NOOP("twUnitTrafo", area), \
     QT_TRANSLATE_NOOP("twUnitTrafo", volume)}
constexpr UnitTexts kUnitTexts[] = {
    QD_UNIT(mm, "mm", "mm²", "mm³"),
    QD_UNIT(cm, "cm", "cm²", "cm³"),
    QD_UNIT(dm, "dm", "dm²", "dm³"),
    QD_UNIT(m, "m", "m²", "m³"),
    QD_UNIT(km, "km", "km²", "km³"),
    QD_UNIT(inch, "in", "sq in", "cu in"),
    QD_UNIT(foot, "ft", "sq ft", "cu ft"),
    QD_UNIT(yard, "yd", "sq yd", "cu yd"),
    QD_UNIT(mile, "mi", "sq mi", "cu mi"),
};
#undef QD_UNIT

const UnitTexts &textsOf(MEinheit unit)
{
    for (const UnitTexts &t : kUnitTexts)
        if (t.unit == unit)
            return t;
    return kUnitTexts[1]; // cm
}

struct RoundingTexts
{
    MRundung rounding;
    const char *key;
    const char *user;
};

constexpr RoundingTexts kRoundingTexts[] = {
    {MRundung::rd10, "rd10", "10"},
    {MRundung::rd5, "rd5", "5"},
    {MRundung::rdfull, "rdfull", QT_TRANSLATE_NOOP("twUnitTrafo", "ganze")},
    {MRundung::rd05, "rd05", "1/2"},
    {MRundung::rd025, "rd025", "1/4"},
    {MRundung::rd01, "rd01", "1/10"},
    {MRundung::rd001, "rd001", "1/100"},
    {MRundung::rdNone, "rdNone", QT_TRANSLATE_NOOP("twUnitTrafo", "<keine Rundung>")},
    {MRundung::rd0001, "rd0001", "1/1000"},
    {MRundung::rd1_2, "rdNone", "1/2"},
    {MRundung::rd1_4, "rdNone", "1/4"},
    {MRundung::rd1_8, "rdNone", "1/8"},
    {MRundung::rd1_16, "rdNone", "1/16"},
    {MRundung::rd1_32, "rdNone", "1/32"},
    {MRundung::rd0005, "rd0005", "1/200"},
};

// The inch fraction's denominator, 0 for the other roundings.
int inchDenominator(MRundung rounding)
{
    switch (rounding) {
    case MRundung::rd1_2:
        return 2;
    case MRundung::rd1_4:
        return 4;
    case MRundung::rd1_8:
        return 8;
    case MRundung::rd1_16:
        return 16;
    case MRundung::rd1_32:
        return 32;
    default:
        return 0;
    }
}

// By repeated subtraction, as the fractions are small.
int greatestCommonDivisor(int a, int b)
{
    while (true) {
        if (a < 2 || b < 2)
            return 1;
        if (a == b)
            return a;
        const int difference = std::abs(a - b);
        b = std::min(a, b);
        a = difference;
    }
}

QString wholeNumber(double value)
{
    return QString::number(value, 'f', 0);
}

// A length in inches as whole feet, whole inches and a fraction of an inch.
struct FeetAndInches
{
    double feet = 0;
    double inches = 0;
    int numerator = 0;
    int denominator = 0;
};

FeetAndInches splitInches(double v, MRundung rounding, bool reduceFraction)
{
    FeetAndInches parts;
    parts.feet = std::trunc(v / 12);
    double within = v - 12 * parts.feet;
    // Near the largest double 12 x feet overflows or rounds past v.
    if (!(within >= 0 && within < 12)) {
        within = std::fmod(v, 12);
        parts.feet = std::trunc((v - within) / 12);
    }
    parts.inches = std::trunc(within);
    parts.denominator = inchDenominator(rounding);
    if (parts.denominator > 0) {
        const double rest = within - parts.inches;
        parts.numerator = static_cast<int>(std::nearbyint(parts.denominator * rest));
        if (parts.numerator == parts.denominator) {
            parts.inches += 1;
            parts.numerator = 0;
        }
    }
    // Inches that reach a foot are carried.
    if (parts.inches >= 12) {
        parts.feet += 1;
        parts.inches -= 12;
    }
    if (reduceFraction && parts.numerator != 0) {
        const int divisor = greatestCommonDivisor(parts.numerator, parts.denominator);
        parts.numerator /= divisor;
        parts.denominator /= divisor;
    }
    return parts;
}

QString imperialText(double inchesValue, MRundung rounding, bool reduceFraction)
{
    if (!std::isfinite(inchesValue))
        return FloatToStrGeneral(inchesValue);
    // The sign goes in front; the parts are those of the magnitude.
    const FeetAndInches parts = splitInches(std::fabs(inchesValue), rounding, reduceFraction);
    if (parts.feet == 0 && parts.inches == 0 && parts.numerator == 0)
        return QStringLiteral("0\"");
    QString text = inchesValue < 0 ? QStringLiteral("-") : QString();
    if (parts.feet != 0)
        text += wholeNumber(parts.feet) + QStringLiteral("' ");
    if (parts.inches != 0)
        text += wholeNumber(parts.inches);
    if (parts.numerator != 0) {
        if (parts.inches != 0)
            text += u' ';
        text += QString::number(parts.numerator) + u'/' + QString::number(parts.denominator);
    }
    if (parts.inches != 0 || parts.numerator != 0)
        text += u'"';
    return text;
}

// Steps above 1 and the inch fractions give the general format; the others
// a fixed number of decimals, rounded to the step first where the step is
// no power of ten.
QString metricText(double v, MRundung rounding)
{
    auto rounded = [v](MRundung r) { return twUnitTrafo::RoundDouble(v, r); };
    switch (rounding) {
    case MRundung::rd5:
        return FloatToStrGeneral(rounded(MRundung::rd5));
    case MRundung::rdfull:
        return FloatToStrFixed(0, v);
    case MRundung::rd05:
        return FloatToStrFixed(1, rounded(MRundung::rd05));
    case MRundung::rd025:
        return FloatToStrFixed(2, rounded(MRundung::rd025));
    case MRundung::rd01:
        return FloatToStrFixed(1, v);
    case MRundung::rd001:
        return FloatToStrFixed(2, v);
    case MRundung::rdNone:
        return FloatToStrGeneral(v);
    case MRundung::rd0001:
        return FloatToStrFixed(3, v);
    case MRundung::rd0005:
        return FloatToStrFixed(3, rounded(MRundung::rd0005));
    default: // rd10 and the inch fractions
        return FloatToStrGeneral(rounded(MRundung::rd10));
    }
}

// The inch parts of a feet/inch term: 12 x feet + inches + fraction.
QString inchTerm(QString term)
{
    if (term.isEmpty())
        return QString();
    // Mark the start of a fraction's numerator with "|".
    const qsizetype slash = term.indexOf(u'/');
    if (slash > 0) {
        qsizetype start = slash;
        while (start > 0 && (term[start - 1].isDigit() || term[start - 1] == u'.'))
            --start;
        if (start > 0 && term[start - 1] == u' ')
            term[start - 1] = u'|';
        else
            term.insert(start, u'|');
    }
    if (term.contains(u' ')) {
        QStringList parts = term.split(u' ');
        for (QString &part : parts)
            part = inchTerm(part);
        return parts.join(u' ');
    }
    const qsizetype apostrophe = term.indexOf(u'\'');
    const QString feetText = apostrophe >= 0 ? term.left(apostrophe) : QString();
    const QString rest = apostrophe >= 0 ? term.mid(apostrophe + 1) : term;
    const qsizetype bar = rest.indexOf(u'|');
    const QString inchText = bar >= 0 ? rest.left(bar) : rest;
    double value = 12 * StrToFloatLenient(feetText) + StrToFloatLenient(inchText);
    if (bar >= 0) {
        const QString fraction = rest.mid(bar + 1);
        const qsizetype over = fraction.indexOf(u'/');
        if (over >= 0) {
            const double denominator = StrToFloatLenient(fraction.mid(over + 1));
            if (denominator != 0)
                value += StrToFloatLenient(fraction.left(over)) / denominator;
        }
    }
    // In full: the caller's lenient reading would stop at an exponent.
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

// The terms between the signs and inch signs, each converted; a sign stays,
// an inch sign becomes a blank. One pass, however many signs there are.
QString imperialToInch(const QString &text)
{
    QString result;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'+' && text[i] != u'-' && text[i] != u'"')
            continue;
        result += inchTerm(text.mid(start, i - start));
        if (i < text.size())
            result += text[i] == u'"' ? QChar(u' ') : text[i];
        start = i + 1;
    }
    return result;
}

} // namespace

// ---- the user's choices --------------------------------------------------------

MEinheit twUnitTrafo::getCurrUnit(KZahlenTyp NumberType)
{
    return settings().GetCurrUnit(NumberType);
}

MRundung twUnitTrafo::getCurrRounding(KZahlenTyp NumberType)
{
    return settings().GetCurrRounding(NumberType);
}

bool twUnitTrafo::isMetric()
{
    const MEinheit unit = getCurrUnit(KZahlenTyp::ztLaenge);
    return unit >= MEinheit::mm && unit <= MEinheit::km;
}

bool twUnitTrafo::isimperial()
{
    return getCurrUnit(KZahlenTyp::ztLaenge) == MEinheit::imperial;
}

// ---- conversion ---------------------------------------------------------------------

double twUnitTrafo::Curr2System(double Wert, KZahlenTyp Zahlentyp)
{
    const Conversion conversion = conversionOf(Zahlentyp);
    for (int i = 0; i < conversion.power; ++i)
        Wert *= conversion.factor;
    return Wert;
}

double twUnitTrafo::System2Curr(double Wert, KZahlenTyp NumberType)
{
    const Conversion conversion = conversionOf(NumberType);
    for (int i = 0; i < conversion.power; ++i)
        Wert /= conversion.factor;
    return Wert;
}

QString twUnitTrafo::Curr2SystemStr(double Wert, KZahlenTyp Zahlentyp)
{
    return formatRounded(Curr2System(Wert, Zahlentyp), Zahlentyp, false, true);
}

QString twUnitTrafo::System2CurrStr(double Wert, KZahlenTyp NumberType, bool)
{
    return formatRounded(System2Curr(Wert, NumberType), NumberType, false, true);
}

// ---- rounding --------------------------------------------------------------------------

double twUnitTrafo::RoundDouble(double Value, MRundung aRounding)
{
    switch (aRounding) {
    case MRundung::rd10:
        return std::nearbyint(Value / 10) * 10;
    case MRundung::rd5:
        return std::nearbyint(Value / 5) * 5;
    case MRundung::rdfull:
        return std::nearbyint(Value);
    case MRundung::rd05:
        return std::nearbyint(2 * Value) / 2;
    case MRundung::rd025:
        return std::nearbyint(4 * Value) / 4;
    case MRundung::rd01:
        return std::nearbyint(10 * Value) / 10;
    case MRundung::rd001:
        return std::nearbyint(100 * Value) / 100;
    case MRundung::rd0001:
        return std::nearbyint(1000 * Value) / 1000;
    case MRundung::rd0005:
        return std::nearbyint(200 * Value) / 200;
    default:
        return Value;
    }
}

double twUnitTrafo::RoundDouble(double Value, KZahlenTyp NumberType)
{
    return RoundDouble(Value, getCurrRounding(NumberType));
}

QString twUnitTrafo::RoundStr(double Value, KZahlenTyp NumberType, bool ShortestForm)
{
    return formatRounded(Value, NumberType, ShortestForm, false);
}

QString twUnitTrafo::formatRounded(double Value, KZahlenTyp NumberType, bool ShortestForm,
                                   bool reduceFraction)
{
    const MRundung rounding = getCurrRounding(NumberType);
    if (getCurrUnit(NumberType) == MEinheit::imperial)
        return imperialText(Value, rounding, reduceFraction);
    QString text = metricText(Value, rounding);
    const QString separator = QLocale().decimalPoint();
    if (ShortestForm && (text.contains(u'.') || text.contains(u',')) && !text.contains(u'E')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(separator))
            text.chop(separator.size());
    }
    return text;
}

MRundung twUnitTrafo::GetBestRounding(KZahlenTyp Zahlentyp, MEinheit Einheit)
{
    struct Threshold
    {
        double below;
        MRundung rounding;
    };
    static constexpr Threshold kImperial[] = {
        {62.5, MRundung::rd1_32}, {125, MRundung::rd1_16}, {250, MRundung::rd1_8},
        {500, MRundung::rd1_4},   {1000, MRundung::rd1_2},
    };
    static constexpr Threshold kOthers[] = {
        {5, MRundung::rd0001},  {10, MRundung::rd0005},  {100, MRundung::rd001},
        {250, MRundung::rd01},  {500, MRundung::rd025},  {1000, MRundung::rd05},
        {5000, MRundung::rdfull}, {10000, MRundung::rd5},
    };
    // The user's step in thousandths of the unit asked, by one ratio of the
    // units, so that the same unit leaves the step exactly as it is.
    const double s = RundungStepMilli(static_cast<int>(getCurrRounding(Zahlentyp)))
        * (sizeOf(getCurrUnit(Zahlentyp)).mm / sizeOf(Einheit).mm);
    const bool imperial = Einheit == MEinheit::imperial;
    const std::span<const Threshold> thresholds = imperial ? std::span<const Threshold>(kImperial)
                                                              : std::span<const Threshold>(kOthers);
    for (const Threshold &t : thresholds)
        if (s < t.below)
            return t.rounding;
    return imperial ? MRundung::rdfull : MRundung::rd10;
}

double twUnitTrafo::MinRoundValue(KZahlenTyp NumberType)
{
    const MRundung rounding = getCurrRounding(NumberType);
    if (rounding == MRundung::rdNone || inchDenominator(rounding) > 0)
        return 1;
    return RundungStepMilli(static_cast<int>(rounding)) / 1000;
}

// ---- texts ---------------------------------------------------------------------------------

QString twUnitTrafo::Unit2Str(MEinheit Value)
{
    if (Value == MEinheit::imperial)
        return QString();
    return translated(textsOf(Value).length);
}

QString twUnitTrafo::SquareUnit2Str(MEinheit Value)
{
    if (Value == MEinheit::imperial)
        return QString();
    return translated(textsOf(Value).area);
}

QString twUnitTrafo::VolumeUnit2Str(MEinheit Value)
{
    if (Value == MEinheit::imperial)
        return QString();
    return translated(textsOf(Value).volume);
}

MEinheit twUnitTrafo::Str2Unit(const QString &Value)
{
    const QString lower = Value.toLower();
    auto matches = [&lower](const char *text) {
        return lower == QString::fromUtf8(text).toLower() || lower == translated(text).toLower();
    };
    for (const UnitTexts &t : kUnitTexts) {
        if (matches(t.length) || matches(t.area) || matches(t.volume))
            return t.unit;
    }
    if (lower == QStringLiteral("imperial") || lower == QStringLiteral("ft / in"))
        return MEinheit::imperial;
    return MEinheit::cm;
}

QString twUnitTrafo::getCurrUnitString(KZahlenTyp NumberType)
{
    if (NumberType >= KZahlenTyp::ztExport)
        return QString();
    const MEinheit unit = getCurrUnit(NumberType);
    if (isAreaKind(NumberType))
        return SquareUnit2Str(unit);
    if (isVolumeKind(NumberType))
        return VolumeUnit2Str(unit);
    return Unit2Str(unit);
}

QString twUnitTrafo::CurrUnitStr()
{
    return getCurrUnitString(KZahlenTyp::ztLaenge);
}

QString twUnitTrafo::CurrSquareUnitStr()
{
    return getCurrUnitString(KZahlenTyp::ztFlaeche);
}

QString twUnitTrafo::CurrVolumeUnitStr()
{
    return getCurrUnitString(KZahlenTyp::ztVolumen);
}

QString twUnitTrafo::CurrReportUnitStr()
{
    return getCurrUnitString(KZahlenTyp::ztAuswertungLaenge);
}

QString twUnitTrafo::Rounding2Str(MRundung Value)
{
    for (const RoundingTexts &t : kRoundingTexts)
        if (t.rounding == Value)
            return QString::fromLatin1(t.key);
    return QStringLiteral("rdNone");
}

MRundung twUnitTrafo::Str2Rounding(const QString &Value)
{
    // The inch fractions share the key "rdNone", which reads as rdNone.
    for (const RoundingTexts &t : kRoundingTexts)
        if (Value == QLatin1String(t.key))
            return t.rounding;
    return MRundung::rdNone;
}

QString twUnitTrafo::Rounding2_res_Str(MRundung Value)
{
    for (const RoundingTexts &t : kRoundingTexts)
        if (t.rounding == Value)
            return translated(t.user);
    return QCoreApplication::translate("twUnitTrafo", "<keine Rundung>");
}

MRundung twUnitTrafo::_res_Str2Rounding(const QString &Value, KZahlenTyp zt)
{
    const bool inchFractions = isimperial() && zt == KZahlenTyp::ztLaenge;
    if (Value == QStringLiteral("1/2"))
        return inchFractions ? MRundung::rd1_2 : MRundung::rd05;
    if (Value == QStringLiteral("1/4"))
        return inchFractions ? MRundung::rd1_4 : MRundung::rd025;
    for (const RoundingTexts &t : kRoundingTexts)
        if (Value == translated(t.user))
            return t.rounding;
    return MRundung::rd01;
}

QString twUnitTrafo::Units2String()
{
    // The imperial unit has no unit text; its name reads back as the unit.
    auto unitKey = [](KZahlenTyp t) {
        const MEinheit unit = getCurrUnit(t);
        return unit == MEinheit::imperial ? QStringLiteral("imperial") : Unit2Str(unit);
    };
    QString text;
    for (KZahlenTyp t : {KZahlenTyp::ztLaenge, KZahlenTyp::ztAuswertungLaenge, KZahlenTyp::ztFlaeche,
                         KZahlenTyp::ztVolumen})
        text += unitKey(t) + u'\n';
    for (KZahlenTyp t : {KZahlenTyp::ztLaenge, KZahlenTyp::ztAuswertungLaenge, KZahlenTyp::ztFlaeche,
                         KZahlenTyp::ztVolumen, KZahlenTyp::ztLaser})
        text += Rounding2Str(getCurrRounding(t)) + u'\n';
    return text;
}

void twUnitTrafo::String2Units(const QString &Units)
{
    twSettings *target = GetSettings();
    if (!target)
        return;
    QString text = Units;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();

    if (lines.size() < 8) {
        target->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::cm);
        target->SetCurrUnit(KZahlenTyp::ztLaser, MEinheit::cm);
        target->SetCurrUnit(KZahlenTyp::ztAuswertungLaenge, MEinheit::m);
        target->SetCurrUnit(KZahlenTyp::ztFlaeche, MEinheit::m);
        target->SetCurrUnit(KZahlenTyp::ztVolumen, MEinheit::m);
        target->SetCurrRounding(KZahlenTyp::ztLaenge, MRundung::rd01);
        target->SetCurrRounding(KZahlenTyp::ztAuswertungLaenge, MRundung::rd01);
        target->SetCurrRounding(KZahlenTyp::ztFlaeche, MRundung::rd001);
        target->SetCurrRounding(KZahlenTyp::ztVolumen, MRundung::rd001);
        target->SetCurrRounding(KZahlenTyp::ztLaser, MRundung::rdNone);
        return;
    }
    const KZahlenTyp order[] = {KZahlenTyp::ztLaenge, KZahlenTyp::ztAuswertungLaenge,
                                KZahlenTyp::ztFlaeche, KZahlenTyp::ztVolumen};
    for (int i = 0; i < 4; ++i) {
        target->SetCurrUnit(order[i], Str2Unit(lines[i]));
        target->SetCurrRounding(order[i], Str2Rounding(lines[4 + i]));
    }
    target->SetCurrRounding(KZahlenTyp::ztLaser, lines.size() > 8 ? Str2Rounding(lines[8]) : MRundung::rdNone);
    target->SetCurrUnit(KZahlenTyp::ztLaser, target->GetCurrUnit(KZahlenTyp::ztLaenge));
}

QString twUnitTrafo::GetValueRangeStr(double &minval, double &maxval)
{
    const double lo = System2Curr(10, KZahlenTyp::ztLaenge);
    minval = lo <= 0.1 ? 0.1 : lo;
    const double hi = System2Curr(100000, KZahlenTyp::ztLaenge);
    maxval = hi >= 1000000 ? 1000000 : hi;

    // Down / up to 1 or 5 times a power of ten.
    auto roundRange = [](double value, bool up) {
        int divisions = 0;
        while (value >= 10) {
            value /= 10;
            ++divisions;
        }
        value = up ? std::ceil(value) : std::floor(value);
        if (value > 1 && value < 5)
            value = up ? 5 : 1;
        else if (value > 5 && value < 10)
            value = up ? 10 : 5;
        for (int i = 0; i < divisions; ++i)
            value *= 10;
        return value;
    };
    minval = roundRange(minval, false);
    maxval = roundRange(maxval, true);
    return QCoreApplication::translate("twUnitTrafo", "Wertebereich") + u' ' + FloatToStrFixed(0, minval)
        + QStringLiteral(" ... ") + FloatToStrFixed(0, maxval);
}

// ---- parsing ---------------------------------------------------------------------------------

double twUnitTrafo::StrToDouble(const QString &s, KZahlenTyp ZTyp)
{
    if (s.isEmpty())
        return 0.0;
    const double value = StrToFloatLenient(s);
    const int t = static_cast<int>(ZTyp);
    const bool converted = (t >= static_cast<int>(KZahlenTyp::ztLaenge)
                            && t <= static_cast<int>(KZahlenTyp::ztAuswertungLaenge))
        || (t >= static_cast<int>(KZahlenTyp::ztExport) && t <= static_cast<int>(KZahlenTyp::ztGanzzahlig))
        || ZTyp == KZahlenTyp::ztLaser;
    return converted ? Curr2System(value, ZTyp) : value;
}

double twUnitTrafo::CurrStr2System(const QString &s, KZahlenTyp NumberType)
{
    try {
        QString text = s;
        if (isimperial() && (text.contains(u'"') || text.contains(u'\'') || text.contains(u'/')))
            text = Imperial2Inch(text);
        return Curr2System(StrToDouble(text, KZahlenTyp::ztNone), NumberType);
    } catch (const std::exception &) {
        return 0.0;
    }
}

QString twUnitTrafo::Imperial2Inch(const QString &s)
{
    QString text = s;
    TrimBlanks(text);
    while (text.contains(QStringLiteral("  ")))
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text.replace(QStringLiteral("''"), QStringLiteral("\""));
    text.replace(QStringLiteral(" \""), QStringLiteral("\""));
    text.replace(QStringLiteral("\" "), QStringLiteral("\""));
    text.replace(QStringLiteral("' "), QStringLiteral("'"));
    text.replace(QStringLiteral(" '"), QStringLiteral("'"));
    text.replace(QStringLiteral("/ "), QStringLiteral("/"));
    text.replace(QStringLiteral(" /"), QStringLiteral("/"));
    // Decimals are read as decimals, with either separator.
    text.replace(u',', u'.');
    return imperialToInch(text);
}

void twUnitTrafo::CheckIfCorrect(const QString &TheText, QChar &Key, bool bPositiveOnly)
{
    if (Key == u'\b')
        return;
    const bool hasSeparator = TheText.contains(u'.') || TheText.contains(u',');
    if (Key == u'.' || Key == u',') {
        const QString separator = QLocale().decimalPoint();
        Key = hasSeparator ? QChar() : separator.at(0);
        return;
    }
    const bool imperial = isimperial();
    if (imperial && (Key == u'"' || Key == u'\'' || Key == u'/')) {
        if (TheText.contains(Key))
            Key = QChar();
        return;
    }
    if (imperial && Key == u' ')
        return;
    if (Key == u'-' && bPositiveOnly) {
        Key = QChar();
        return;
    }
    if (Key == u'+' || Key == u'-') {
        if (TheText.contains(u'+') || TheText.contains(u'-'))
            Key = QChar();
        return;
    }
    if (!Key.isDigit() || Key.unicode() > 127)
        Key = QChar();
}
