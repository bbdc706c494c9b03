#include "common/system/Utilities.h"
#include "engine/files/Settings.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"

#include <QLocale>
#include <QRegularExpression>

#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;
using U = twUnitTrafo;

namespace {

// Fresh settings for every test, with the "C" locale for the texts.
class UnitTrafoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_locale = QLocale();
        QLocale::setDefault(QLocale::c());
        CreateSettings();
    }
    void TearDown() override
    {
        FreeSettings();
        QLocale::setDefault(m_locale);
    }
    static void use(KZahlenTyp t, MEinheit unit, MRundung rounding = MRundung::rdNone)
    {
        GetSettings()->SetCurrUnit(t, unit);
        GetSettings()->SetCurrRounding(t, rounding);
    }

private:
    QLocale m_locale;
};

constexpr KZahlenTyp kAllTypes[] = {
    KZahlenTyp::ztLaenge, KZahlenTyp::ztFlaeche, KZahlenTyp::ztVolumen, KZahlenTyp::ztAuswertungLaenge,
    KZahlenTyp::ztAuswertungFlaeche, KZahlenTyp::ztAuswertungVolumen, KZahlenTyp::ztExport,
    KZahlenTyp::ztWinkel, KZahlenTyp::ztGanzzahlig, KZahlenTyp::ztNone, KZahlenTyp::ztLaser};

} // namespace

TEST_F(UnitTrafoTest, ConvertsLengthsAreasAndVolumes)
{
    use(KZahlenTyp::ztLaenge, MEinheit::m);
    use(KZahlenTyp::ztFlaeche, MEinheit::m);
    use(KZahlenTyp::ztVolumen, MEinheit::m);
    use(KZahlenTyp::ztLaser, MEinheit::mm);
    use(KZahlenTyp::ztExport, MEinheit::imperial);
    use(KZahlenTyp::ztAuswertungFlaeche, MEinheit::km); // areas use the area unit
    struct Case {
        KZahlenTyp type;
        double user, system;
    } cases[] = {
        {KZahlenTyp::ztLaenge, 5, 500},
        {KZahlenTyp::ztFlaeche, 5, 50000},
        {KZahlenTyp::ztVolumen, 2, 2000000},
        {KZahlenTyp::ztAuswertungFlaeche, 1, 10000},
        {KZahlenTyp::ztLaser, 15, 1.5},
        {KZahlenTyp::ztExport, 10, 25.4},
        {KZahlenTyp::ztWinkel, 45, 45},
        {KZahlenTyp::ztGanzzahlig, 7, 7},
        {KZahlenTyp::ztNone, 3, 3},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(U::Curr2System(c.user, c.type), c.system) << static_cast<int>(c.type);
        EXPECT_DOUBLE_EQ(U::System2Curr(c.system, c.type), c.user) << static_cast<int>(c.type);
    }
    EXPECT_DOUBLE_EQ(U::System2Curr(10000, KZahlenTyp::ztFlaeche), 1.0);
}

TEST_F(UnitTrafoTest, ConversionRoundTripsForEveryUnitAndType)
{
    for (MEinheit unit : {MEinheit::mm, MEinheit::cm, MEinheit::dm, MEinheit::m, MEinheit::km, MEinheit::inch,
                          MEinheit::foot, MEinheit::yard, MEinheit::mile, MEinheit::arce, MEinheit::imperial}) {
        for (KZahlenTyp t : kAllTypes)
            use(t, unit);
        for (KZahlenTyp t : kAllTypes)
            EXPECT_NEAR(U::System2Curr(U::Curr2System(123.456, t), t), 123.456, 1e-9)
                << static_cast<int>(unit) << "/" << static_cast<int>(t);
    }
}

TEST_F(UnitTrafoTest, RoundDoubleHalvesToEven)
{
    struct Case {
        MRundung rounding;
        double value, rounded;
    } cases[] = {
        {MRundung::rd10, 25, 20},      {MRundung::rd10, 35, 40},     {MRundung::rd5, 12.5, 10},
        {MRundung::rdfull, 2.5, 2},    {MRundung::rdfull, 3.5, 4},   {MRundung::rdfull, -2.5, -2},
        {MRundung::rd05, 1.25, 1.0},   {MRundung::rd05, 1.3, 1.5},   {MRundung::rd025, 1.125, 1.0},
        {MRundung::rd01, 1.26, 1.3},   {MRundung::rd001, 1.234, 1.23}, {MRundung::rd0001, 1.2344, 1.234},
        {MRundung::rd0005, 1.2376, 1.24}, {MRundung::rdNone, 1.23456, 1.23456},
        {MRundung::rd1_2, 1.23456, 1.23456}, {MRundung::rd1_32, 7.77, 7.77},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(U::RoundDouble(c.value, c.rounding), c.rounded) << static_cast<int>(c.rounding) << " " << c.value;
    use(KZahlenTyp::ztLaenge, MEinheit::cm, MRundung::rd05);
    EXPECT_DOUBLE_EQ(U::RoundDouble(1.3, KZahlenTyp::ztLaenge), 1.5);
    EXPECT_DOUBLE_EQ(twMathObject::RoundDouble(1.3, KZahlenTyp::ztLaenge), 1.5);
}

TEST_F(UnitTrafoTest, MetricTexts)
{
    struct Case {
        MRundung rounding;
        double value;
        const char *text;
        const char *shortest;
    } cases[] = {
        {MRundung::rd10, 1234.5, "1230", "1230"},   // no separator: zeros stay
        {MRundung::rd5, 1234.5, "1235", "1235"},
        {MRundung::rdfull, 1234.5, "1235", "1235"},
        {MRundung::rd05, 1.26, "1.5", "1.5"},
        {MRundung::rd05, 3.9, "4.0", "4"},
        {MRundung::rd025, 1.3, "1.25", "1.25"},
        {MRundung::rd01, 1.25, "1.3", "1.3"},
        {MRundung::rd001, 2.675, "2.68", "2.68"},   // 15 significant digits first
        {MRundung::rd001, 2.5, "2.50", "2.5"},
        {MRundung::rdNone, 1.23456789, "1.23456789", "1.23456789"},  // as it is, not tens
        {MRundung::rdNone, 1234.5, "1234.5", "1234.5"},
        {MRundung::rd0001, 1.23456, "1.235", "1.235"},
        {MRundung::rd0005, 1.2376, "1.240", "1.24"},
        {MRundung::rd1_8, 1234.5, "1230", "1230"},  // inch fractions in metric: tens
        {MRundung::rd01, -0.04, "0.0", "0"},
    };
    for (const auto &c : cases) {
        use(KZahlenTyp::ztLaenge, MEinheit::cm, c.rounding);
        EXPECT_EQ(U::RoundStr(c.value, KZahlenTyp::ztLaenge, false), QString::fromUtf8(c.text))
            << static_cast<int>(c.rounding) << " " << c.value;
        EXPECT_EQ(U::RoundStr(c.value, KZahlenTyp::ztLaenge, true), QString::fromUtf8(c.shortest))
            << static_cast<int>(c.rounding) << " " << c.value;
    }
}

TEST_F(UnitTrafoTest, MetricTextsUseTheLocaleSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    use(KZahlenTyp::ztFlaeche, MEinheit::m, MRundung::rd001);
    EXPECT_EQ(U::System2CurrStr(12345, KZahlenTyp::ztFlaeche, false), QStringLiteral("1,23"));
    EXPECT_EQ(U::RoundStr(2.5, KZahlenTyp::ztFlaeche, true), QStringLiteral("2,5"));
    EXPECT_EQ(U::RoundStr(1234567.891, KZahlenTyp::ztFlaeche, false), QStringLiteral("1234567,89"));
}

TEST_F(UnitTrafoTest, ImperialTexts)
{
    struct Case {
        MRundung rounding;
        double inches;
        const char *unitText;  // twUnitTrafo: fractions as they come
        const char *mathText;  // twMathObject: fractions reduced
    } cases[] = {
        {MRundung::rd1_2, 0, "0\"", "0\""},
        {MRundung::rd1_2, 60, "5' ", "5' "},
        {MRundung::rd1_2, 63.5, "5' 3 1/2\"", "5' 3 1/2\""},
        {MRundung::rd1_4, 63.5, "5' 3 2/4\"", "5' 3 1/2\""},
        {MRundung::rd1_2, 11.99, "1' ", "1' "},               // inches rounding up to a foot carry
        {MRundung::rd1_8, 23.999, "2' ", "2' "},
        {MRundung::rd1_2, 0.5, "1/2\"", "1/2\""},
        {MRundung::rd1_8, 12.25, "1' 2/8\"", "1' 1/4\""},
        {MRundung::rd1_32, 1.03125, "1 1/32\"", "1 1/32\""},
        {MRundung::rd1_16, 7.0, "7\"", "7\""},
        {MRundung::rdNone, 11.99, "11\"", "11\""},           // no fraction: whole inches
        {MRundung::rd1_2, -63.5, "-5' 3 1/2\"", "-5' 3 1/2\""},
        {MRundung::rd1_2, -0.1, "0\"", "0\""},
    };
    for (const auto &c : cases) {
        use(KZahlenTyp::ztLaenge, MEinheit::imperial, c.rounding);
        EXPECT_EQ(U::RoundStr(c.inches, KZahlenTyp::ztLaenge, true), QString::fromUtf8(c.unitText)) << c.inches;
        EXPECT_EQ(twMathObject::RoundStr(c.inches, KZahlenTyp::ztLaenge), QString::fromUtf8(c.mathText)) << c.inches;
    }
    // A value that is no number has no feet or inches.
    use(KZahlenTyp::ztLaenge, MEinheit::imperial, MRundung::rd1_8);
    EXPECT_EQ(U::RoundStr(std::nan(""), KZahlenTyp::ztLaenge, false), QStringLiteral("NAN"));
    EXPECT_EQ(U::RoundStr(-INFINITY, KZahlenTyp::ztLaenge, false), QStringLiteral("-INF"));
    // From system centimetres: 161.29 cm are 63.5 inches.
    use(KZahlenTyp::ztLaenge, MEinheit::imperial, MRundung::rd1_4);
    EXPECT_EQ(U::System2CurrStr(161.29, KZahlenTyp::ztLaenge, false), QStringLiteral("5' 3 1/2\""));
}

TEST_F(UnitTrafoTest, FeetAndInchesOfHugeValues)
{
    // 12 x feet overflows near the largest double: the parts stay whole
    // numbers, the fraction within its denominator.
    const QRegularExpression form(QStringLiteral("^-?\\d+' (\\d+( \\d+/\\d+)?\"|\\d+/\\d+\")?$"));
    for (MRundung rounding : {MRundung::rd1_2, MRundung::rd1_32, MRundung::rdNone}) {
        use(KZahlenTyp::ztLaenge, MEinheit::imperial, rounding);
        for (double value : {DBL_MAX, -DBL_MAX, 1.7e308, std::nextafter(DBL_MAX, 0.0), 1e300, 9.1e15 + 0.5}) {
            for (const QString &text : {U::RoundStr(value, KZahlenTyp::ztLaenge, false),
                                        twMathObject::RoundStr(value, KZahlenTyp::ztLaenge)})
                EXPECT_TRUE(form.match(text).hasMatch()) << value << ": " << text.toStdString();
        }
    }
    use(KZahlenTyp::ztLaenge, MEinheit::imperial, MRundung::rd1_2);
    EXPECT_EQ(U::RoundStr(1e16 + 6, KZahlenTyp::ztLaenge, false), QStringLiteral("833333333333333' 10\""));
}

TEST_F(UnitTrafoTest, BestRounding)
{
    struct Case {
        MEinheit userUnit;
        MRundung userRounding;
        MEinheit asked;
        MRundung best;
    } cases[] = {
        {MEinheit::cm, MRundung::rd01, MEinheit::m, MRundung::rd0001},   // 0.1 cm = 0.001 m
        {MEinheit::cm, MRundung::rd01, MEinheit::cm, MRundung::rd01},
        {MEinheit::cm, MRundung::rd01, MEinheit::mm, MRundung::rdfull},
        {MEinheit::cm, MRundung::rd01, MEinheit::dm, MRundung::rd001},   // 0.01 dm = 1 mm
        {MEinheit::m, MRundung::rd001, MEinheit::km, MRundung::rd0001},
        {MEinheit::m, MRundung::rd10, MEinheit::cm, MRundung::rd10},
        {MEinheit::cm, MRundung::rdfull, MEinheit::imperial, MRundung::rd1_4},
        {MEinheit::imperial, MRundung::rd1_8, MEinheit::imperial, MRundung::rd1_8},
        {MEinheit::imperial, MRundung::rd1_32, MEinheit::imperial, MRundung::rd1_32},
        {MEinheit::m, MRundung::rd01, MEinheit::imperial, MRundung::rdfull},
        {MEinheit::cm, MRundung::rdNone, MEinheit::cm, MRundung::rd0001},
        // Units the rule does not name count as 1, whichever side they are on.
        {MEinheit::arce, MRundung::rdfull, MEinheit::cm, MRundung::rd01}, // 1000 / 10
        {MEinheit::arce, MRundung::rd5, MEinheit::arce, MRundung::rd5},
        {MEinheit::m, MRundung::rd001, MEinheit::arce, MRundung::rd10},   // 10 x 1000
        {MEinheit::cm, MRundung::rd01, MEinheit::arce, MRundung::rdfull}, // 100 x 10
    };
    for (const auto &c : cases) {
        use(KZahlenTyp::ztLaenge, c.userUnit, c.userRounding);
        EXPECT_EQ(U::GetBestRounding(KZahlenTyp::ztLaenge, c.asked), c.best)
            << static_cast<int>(c.userUnit) << "/" << static_cast<int>(c.userRounding) << " -> " << static_cast<int>(c.asked);
    }
}

TEST_F(UnitTrafoTest, MinRoundValue)
{
    struct Case {
        MRundung rounding;
        double step;
    } cases[] = {
        {MRundung::rd10, 10},    {MRundung::rd5, 5},      {MRundung::rdfull, 1},   {MRundung::rd05, 0.5},
        {MRundung::rd025, 0.25}, {MRundung::rd01, 0.1},   {MRundung::rd001, 0.01}, {MRundung::rdNone, 1},
        {MRundung::rd0001, 0.001}, {MRundung::rd1_8, 1},  {MRundung::rd0005, 0.005},
    };
    for (const auto &c : cases) {
        use(KZahlenTyp::ztVolumen, MEinheit::m, c.rounding);
        EXPECT_DOUBLE_EQ(U::MinRoundValue(KZahlenTyp::ztVolumen), c.step);
    }
}

TEST_F(UnitTrafoTest, UnitTexts)
{
    EXPECT_EQ(U::Unit2Str(MEinheit::mm), QStringLiteral("mm"));
    EXPECT_EQ(U::SquareUnit2Str(MEinheit::m), QStringLiteral("m²"));
    EXPECT_EQ(U::VolumeUnit2Str(MEinheit::foot), QStringLiteral("cu ft"));
    EXPECT_EQ(U::SquareUnit2Str(MEinheit::inch), QStringLiteral("sq in"));
    EXPECT_EQ(U::Unit2Str(MEinheit::mile), QStringLiteral("mi"));
    EXPECT_EQ(U::Unit2Str(MEinheit::arce), QStringLiteral("cm"));
    EXPECT_TRUE(U::Unit2Str(MEinheit::imperial).isEmpty());
    EXPECT_TRUE(U::VolumeUnit2Str(MEinheit::imperial).isEmpty());

    struct Case {
        const char *text;
        MEinheit unit;
    } cases[] = {
        {"CM", MEinheit::cm},        {"xyz", MEinheit::cm},      {"", MEinheit::cm},
        {"SQ FT", MEinheit::foot},   {"m³", MEinheit::m},        {"km²", MEinheit::km},
        {"yd", MEinheit::yard},      {"ft / in", MEinheit::imperial}, {"Imperial", MEinheit::imperial},
        {"MM", MEinheit::mm},
    };
    for (const auto &c : cases)
        EXPECT_EQ(U::Str2Unit(QString::fromUtf8(c.text)), c.unit) << c.text;

    use(KZahlenTyp::ztLaenge, MEinheit::dm);
    use(KZahlenTyp::ztFlaeche, MEinheit::m);
    use(KZahlenTyp::ztVolumen, MEinheit::mm);
    use(KZahlenTyp::ztAuswertungLaenge, MEinheit::km);
    use(KZahlenTyp::ztAuswertungFlaeche, MEinheit::foot);
    EXPECT_EQ(U::CurrUnitStr(), QStringLiteral("dm"));
    EXPECT_EQ(U::CurrSquareUnitStr(), QStringLiteral("m²"));
    EXPECT_EQ(U::CurrVolumeUnitStr(), QStringLiteral("mm³"));
    EXPECT_EQ(U::CurrReportUnitStr(), QStringLiteral("km"));
    EXPECT_EQ(U::getCurrUnitString(KZahlenTyp::ztAuswertungFlaeche), QStringLiteral("sq ft"));
    EXPECT_TRUE(U::getCurrUnitString(KZahlenTyp::ztExport).isEmpty());
    EXPECT_TRUE(U::getCurrUnitString(KZahlenTyp::ztLaser).isEmpty());
}

TEST_F(UnitTrafoTest, RoundingTexts)
{
    for (MRundung r : {MRundung::rd10, MRundung::rd5, MRundung::rdfull, MRundung::rd05, MRundung::rd025,
                       MRundung::rd01, MRundung::rd001, MRundung::rdNone, MRundung::rd0001, MRundung::rd0005})
        EXPECT_EQ(U::Str2Rounding(U::Rounding2Str(r)), r);
    EXPECT_EQ(U::Rounding2Str(MRundung::rd1_8), QStringLiteral("rdNone"));
    EXPECT_EQ(U::Str2Rounding(QStringLiteral("rd1_2")), MRundung::rdNone);
    EXPECT_EQ(U::Str2Rounding(QStringLiteral("RD10")), MRundung::rdNone);
    EXPECT_EQ(U::Rounding2_res_Str(MRundung::rdfull), QStringLiteral("ganze"));
    EXPECT_EQ(U::Rounding2_res_Str(MRundung::rdNone), QStringLiteral("<keine Rundung>"));
    EXPECT_EQ(U::Rounding2_res_Str(MRundung::rd1_16), QStringLiteral("1/16"));

    struct Case {
        const char *text;
        MEinheit lengthUnit;
        KZahlenTyp type;
        MRundung rounding;
    } cases[] = {
        {"1/2", MEinheit::cm, KZahlenTyp::ztLaenge, MRundung::rd05},
        {"1/4", MEinheit::m, KZahlenTyp::ztLaenge, MRundung::rd025},
        {"1/2", MEinheit::imperial, KZahlenTyp::ztLaenge, MRundung::rd1_2},
        {"1/4", MEinheit::imperial, KZahlenTyp::ztLaenge, MRundung::rd1_4},
        {"1/2", MEinheit::imperial, KZahlenTyp::ztFlaeche, MRundung::rd05},
        {"1/8", MEinheit::cm, KZahlenTyp::ztLaenge, MRundung::rd1_8},
        {"1/32", MEinheit::imperial, KZahlenTyp::ztLaenge, MRundung::rd1_32},
        {"1/200", MEinheit::cm, KZahlenTyp::ztLaenge, MRundung::rd0005},
        {"ganze", MEinheit::cm, KZahlenTyp::ztLaenge, MRundung::rdfull},
        {"<keine Rundung>", MEinheit::cm, KZahlenTyp::ztLaenge, MRundung::rdNone},
        {"10", MEinheit::cm, KZahlenTyp::ztLaenge, MRundung::rd10},
        {"xyz", MEinheit::cm, KZahlenTyp::ztLaenge, MRundung::rd01},
    };
    for (const auto &c : cases) {
        use(KZahlenTyp::ztLaenge, c.lengthUnit);
        EXPECT_EQ(U::_res_Str2Rounding(QString::fromUtf8(c.text), c.type), c.rounding) << c.text;
    }
}

TEST_F(UnitTrafoTest, UnitsTextRoundTrip)
{
    use(KZahlenTyp::ztLaenge, MEinheit::imperial, MRundung::rd05);
    use(KZahlenTyp::ztAuswertungLaenge, MEinheit::mm, MRundung::rd10);
    use(KZahlenTyp::ztFlaeche, MEinheit::km, MRundung::rd0005);
    use(KZahlenTyp::ztVolumen, MEinheit::dm, MRundung::rdfull);
    use(KZahlenTyp::ztLaser, MEinheit::cm, MRundung::rd001);
    const QString text = U::Units2String();
    EXPECT_EQ(text, QStringLiteral("imperial\nmm\nkm\ndm\nrd05\nrd10\nrd0005\nrdfull\nrd001\n"));

    CreateSettings();
    U::String2Units(QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztLaenge), MEinheit::imperial);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztAuswertungLaenge), MEinheit::mm);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztFlaeche), MEinheit::km);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztVolumen), MEinheit::dm);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztLaser), MEinheit::imperial); // follows the length unit
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztLaenge), MRundung::rd05);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztAuswertungLaenge), MRundung::rd10);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztFlaeche), MRundung::rd0005);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztVolumen), MRundung::rdfull);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztLaser), MRundung::rd001);
}

TEST_F(UnitTrafoTest, UnitsTextWithMissingLines)
{
    auto setOdd = [] {
        for (KZahlenTyp t : kAllTypes)
            use(t, MEinheit::yard, MRundung::rd5);
    };
    // Seven lines: every default.
    setOdd();
    U::String2Units(QStringLiteral("mm\nmm\nmm\nmm\nrd10\nrd10\nrd10\n"));
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztLaenge), MEinheit::cm);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztLaser), MEinheit::cm);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztAuswertungLaenge), MEinheit::m);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztFlaeche), MEinheit::m);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztVolumen), MEinheit::m);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztLaenge), MRundung::rd01);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztAuswertungLaenge), MRundung::rd01);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztFlaeche), MRundung::rd001);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztVolumen), MRundung::rd001);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztLaser), MRundung::rdNone);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztWinkel), MEinheit::yard); // not touched

    // Eight lines: the laser rounding becomes rdNone.
    setOdd();
    U::String2Units(QStringLiteral("mm\ncm\ndm\nm\nrd10\nrd5\nrdfull\nrd05"));
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztLaenge), MEinheit::mm);
    EXPECT_EQ(U::getCurrUnit(KZahlenTyp::ztLaser), MEinheit::mm);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztVolumen), MRundung::rd05);
    EXPECT_EQ(U::getCurrRounding(KZahlenTyp::ztLaser), MRundung::rdNone);
}

TEST_F(UnitTrafoTest, ValueRange)
{
    struct Case {
        MEinheit unit;
        double min, max;
        const char *text;
    } cases[] = {
        {MEinheit::cm, 10, 100000, "Wertebereich 10 ... 100000"},
        {MEinheit::mm, 100, 1000000, "Wertebereich 100 ... 1000000"},
        {MEinheit::m, 0, 1000, "Wertebereich 0 ... 1000"},
        {MEinheit::inch, 1, 50000, "Wertebereich 1 ... 50000"},
        {MEinheit::foot, 0, 5000, "Wertebereich 0 ... 5000"},
        {MEinheit::km, 0, 1, "Wertebereich 0 ... 1"},
    };
    for (const auto &c : cases) {
        use(KZahlenTyp::ztLaenge, c.unit);
        double min = -1;
        double max = -1;
        EXPECT_EQ(U::GetValueRangeStr(min, max), QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(min, c.min);
        EXPECT_DOUBLE_EQ(max, c.max);
    }
}

TEST_F(UnitTrafoTest, ParsingNumbers)
{
    use(KZahlenTyp::ztLaenge, MEinheit::m);
    use(KZahlenTyp::ztFlaeche, MEinheit::m);
    use(KZahlenTyp::ztAuswertungFlaeche, MEinheit::m);
    struct Case {
        const char *text;
        KZahlenTyp type;
        double value;
    } cases[] = {
        {"12,5 m", KZahlenTyp::ztLaenge, 1250},
        {"12.5", KZahlenTyp::ztFlaeche, 125000},
        {"2", KZahlenTyp::ztAuswertungFlaeche, 2},   // not converted on reading
        {"7.", KZahlenTyp::ztLaenge, 700},
        {"", KZahlenTyp::ztLaenge, 0},
        {"abc", KZahlenTyp::ztLaenge, 0},
        {"3", KZahlenTyp::ztNone, 3},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(U::StrToDouble(QString::fromUtf8(c.text), c.type), c.value) << c.text;
    EXPECT_DOUBLE_EQ(U::CurrStr2System(QStringLiteral("1,5"), KZahlenTyp::ztLaenge), 150);
}

TEST_F(UnitTrafoTest, ParsingFeetAndInches)
{
    use(KZahlenTyp::ztLaenge, MEinheit::imperial, MRundung::rd1_8);
    struct Case {
        const char *text;
        double inches;
    } cases[] = {
        {"5' 3 1/2\"", 63.5},
        {"5'3 1/2''", 63.5},
        {"5 ' 3 \"", 63},
        {"3.5\"", 3.5},        // decimals are decimals
        {"3,5\"", 3.5},
        {"1/2", 0.5},
        {"1 / 32\"", 0.03125},
        {"5'", 60},
        {"-5'3\"", -63},
        {"10000'", 120000},    // written in full, not with an exponent
        {"0.000001\"", 0.000001},
        {"2' 1/0", 24},        // a zero denominator adds nothing
        {"42", 42},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_DOUBLE_EQ(StrToFloatLenient(U::Imperial2Inch(text)), c.inches) << c.text;
        EXPECT_NEAR(U::CurrStr2System(text, KZahlenTyp::ztLaenge), c.inches * 2.54, 1e-9) << c.text;
    }
    EXPECT_EQ(U::Imperial2Inch(QStringLiteral("5' 3 1/2\"")), QStringLiteral("63.5 "));

    // However many signs: the terms between them are converted and the
    // signs kept, and a text that is no number reads as 0.
    for (int count : {10000, 100000}) {
        const QString dashes(count, u'-');
        EXPECT_EQ(U::Imperial2Inch(dashes), dashes) << count;
        EXPECT_EQ(U::CurrStr2System(dashes + u'"', KZahlenTyp::ztLaenge), 0.0) << count;
        QString terms;
        for (int i = 0; i < count / 10; ++i)
            terms += QStringLiteral("1'+");
        EXPECT_EQ(U::Imperial2Inch(terms), QStringLiteral("12+").repeated(count / 10)) << count;
    }
    EXPECT_EQ(U::Imperial2Inch(QStringLiteral("1'-2\"+3")), QStringLiteral("12-2 +3"));
}

TEST_F(UnitTrafoTest, KeyFilter)
{
    struct Case {
        const char *text;
        char key;
        bool positiveOnly;
        bool imperial;
        char result; // 0: refused
    } cases[] = {
        {"12", '3', false, false, '3'},
        {"12", 'a', false, false, 0},
        {"12", '\b', true, false, '\b'},
        {"12", ',', false, false, '.'},   // the locale's separator
        {"1.2", ',', false, false, 0},
        {"12", '-', true, false, 0},
        {"12", '-', false, false, '-'},
        {"-12", '+', false, false, 0},
        {"12", ' ', false, false, 0},
        {"12", '"', false, false, 0},
        {"12", ' ', false, true, ' '},
        {"5", '\'', false, true, '\''},
        {"5'", '\'', false, true, 0},
        {"5' 1", '/', false, true, '/'},
        {"5' 1/", '/', false, true, 0},
        {"5' 3", '"', false, true, '"'},
    };
    for (const auto &c : cases) {
        use(KZahlenTyp::ztLaenge, c.imperial ? MEinheit::imperial : MEinheit::cm);
        QChar key = QLatin1Char(c.key);
        U::CheckIfCorrect(QString::fromUtf8(c.text), key, c.positiveOnly);
        EXPECT_EQ(key, QChar(QLatin1Char(c.result))) << c.text << " + " << c.key;
    }
}

TEST(UnitTrafoWithoutSettings, UsesTheDefaultsOfANewUser)
{
    FreeSettings();
    EXPECT_DOUBLE_EQ(twUnitTrafo::Curr2System(2, KZahlenTyp::ztFlaeche), 20000);
    EXPECT_EQ(twUnitTrafo::getCurrRounding(KZahlenTyp::ztLaenge), MRundung::rd01);
    twUnitTrafo::String2Units(QStringLiteral("mm\n")); // nothing to store into: no crash
    EXPECT_EQ(GetSettings(), nullptr);
}
