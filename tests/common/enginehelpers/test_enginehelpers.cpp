#include "common/enginehelpers/EngineHelpers.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <stdexcept>

using CommonStructs::MBogen;
using CommonStructs::MPunktArray;
using CommonStructs::MStatus;
using CommonStructs::MWerteStatus;
using CommonStructs::MWertekette;
using CommonStructs::MWinkel;
using CommonStructs::MXPunkt;

TEST(EngineHelpersNumberTexts, FixedFormatRoundsAfterFifteenDigits)
{
    const QLocale c = QLocale::c();
    struct Case {
        int decimals;
        double value;
        const char *text;
    } cases[] = {
        {2, 1.005, "1.01"},        // 1.00499999999999989... is 1.005 at 15 digits
        {2, 2.675, "2.68"},
        {2, 0.125, "0.13"},        // a decimal tie goes away from zero
        {0, 2.5, "3"},
        {0, -2.5, "-3"},
        {2, 9.999, "10.00"},       // the carry adds a digit
        {3, 123.4, "123.400"},
        {2, -0.001, "0.00"},       // no sign on a zero
        {2, 0.000123, "0.00"},
        {4, 0.000123, "0.0001"},
        {2, 1234567.891, "1234567.89"},
        {0, 0, "0"},
        {2, 0, "0.00"},
        {2, 1e15, "1E15"},         // too large for the fixed format
        {2, std::nan(""), "NAN"},
    };
    for (const auto &t : cases)
        EXPECT_EQ(FloatToStrFixed(t.decimals, t.value, c), QString::fromUtf8(t.text)) << t.value;
    EXPECT_EQ(FloatToStrFixed(2, 3.14159, QLocale(QLocale::German)), QStringLiteral("3,14"));
}

TEST(EngineHelpersNumberTexts, GeneralFormatHasFifteenDigits)
{
    const QLocale c = QLocale::c();
    struct Case {
        double value;
        const char *text;
    } cases[] = {
        {0, "0"},
        {1.5, "1.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-42, "-42"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {-2.5e20, "-2.5E20"},
        {0.00001, "0.00001"},
        {0.0000015, "1.5E-6"},
        {100, "100"},
    };
    for (const auto &t : cases)
        EXPECT_EQ(FloatToStrGeneral(t.value, c), QString::fromUtf8(t.text)) << t.value;
    EXPECT_EQ(FloatToStrGeneral(0.25, QLocale(QLocale::German)), QStringLiteral("0,25"));
}

TEST(EngineHelpersNumberTexts, Conversions)
{
    struct Case {
        const char *text;
        double value;
    } cases[] = {
        {"1.5", 1.5}, {" 2,5 ", 2.5}, {"1.5abc", 0}, {"", 0}, {"1e3", 1000}, {"-0.25", -0.25}, {"1,2.3", 0},
        // A comma is a decimal separator, never a thousands separator.
        {"1,500", 1.5}, {"-12,250", -12.25}, {"1,234,567", 0}, {"1.234,5", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(StrToFloatSafe(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_EQ(FileVersionToInt(QStringLiteral("2.0"), 0), 2007);
    EXPECT_EQ(FileVersionToInt(QStringLiteral("2010"), 0), 2010);
    EXPECT_EQ(FileVersionToInt(QStringLiteral("x"), 5), 5);
    EXPECT_EQ(FileVersionToInt(QStringLiteral("3.0"), 5), 5);
}

TEST(EngineHelpersNumbers, ChecksAndModulo)
{
    EXPECT_FALSE(IsUsableNumber(std::nan("")));
    EXPECT_FALSE(IsUsableNumber(INFINITY));
    EXPECT_TRUE(IsUsableNumber(99999.9));
    EXPECT_FALSE(IsUsableNumber(100000));
    EXPECT_FALSE(IsUsableNumber(-100000));
    EXPECT_TRUE(IsFiniteNumber(1e300));
    EXPECT_FALSE(IsFiniteNumber(-INFINITY));

    EXPECT_EQ(AbsInt(-5), 5);
    EXPECT_THROW(AbsInt(INT_MIN), std::overflow_error);

    struct Mod {
        int a, b, result;
    } mods[] = {{-7, 3, 2}, {7, 3, 1}, {7, -3, 1}, {-7, -3, 2}, {-6, 3, 0}, {INT_MIN, 7, 5}};
    for (const auto &m : mods)
        EXPECT_EQ(ModPositive(m.a, m.b), m.result) << m.a << " mod " << m.b;
    EXPECT_THROW(ModPositive(1, 0), std::domain_error);

    struct FloatMod {
        double period, value, result;
    } floatMods[] = {{360, -90, 270}, {360, 720, 0}, {-360, 370, 10}, {360, -1080.5, 359.5}, {0, 5, 0}};
    for (const auto &m : floatMods)
        EXPECT_DOUBLE_EQ(FloatModPositive(m.period, m.value), m.result) << m.value;

    struct Away {
        double value, result;
    } aways[] = {{2.0, 2}, {-0.2, -1}, {2.3, 3}, {-2.3, -3}, {2.5, 3}, {0, 0}, {-3, -3}};
    for (const auto &a : aways)
        EXPECT_DOUBLE_EQ(RoundAwayFromZero(a.value), a.result) << a.value;

    struct Rounded {
        double value;
        int result;
    } roundings[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-0.5, 0}, {2.4999, 2}, {-7.6, -8},
        {2147483647.4, INT_MAX}, {-2147483648.0, INT_MIN}};
    for (const auto &r : roundings)
        EXPECT_EQ(RoundToInt(r.value), r.result) << r.value;
    for (double bad : {2147483647.5, -2147483649.0, 1e300, std::nan(""), double(INFINITY)})
        EXPECT_THROW(RoundToInt(bad), std::range_error) << bad;

    EXPECT_DOUBLE_EQ(ReduceAngle180(190), 10);
    EXPECT_DOUBLE_EQ(ReduceAngle180(180), 180);
    bool a = true;
    bool b = false;
    SwapBool(a, b);
    EXPECT_TRUE(!a && b);
}

TEST(EngineHelpersNumbers, DoubleArrays)
{
    std::vector<double> values{3, -1, 2.5, -1, 7};
    EXPECT_TRUE(InDoubleArray(values, 2.5));
    EXPECT_FALSE(InDoubleArray(values, 2.4));
    std::vector<double> copy{9};
    CopyDoubleArray(values, copy);
    EXPECT_EQ(copy, values);
    SortDoubles(values);
    EXPECT_EQ(values, (std::vector<double>{-1, -1, 2.5, 3, 7}));
}

TEST(EngineHelpersNumbers, SolveLinear3)
{
    double x = 11;
    double y = 12;
    double z = 13;
    // x + 2y + 3z = 14, -5x + y = -3, 2x - y + z = 3: (1, 2, 3).
    ASSERT_TRUE(SolveLinear3({1, -5, 2}, {2, 1, -1}, {3, 0, 1}, {14, -3, 3}, x, y, z));
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    EXPECT_NEAR(z, 3, 1e-12);
    // Ordering rows 1 and 2 by y before row 2 has lost its x would give
    // (0.975, 2.1, 3) here.
    ASSERT_TRUE(SolveLinear3({4, 2, 1}, {1, 0.5, 10}, {0, 1, 1}, {6, 6, 24}, x, y, z));
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    EXPECT_NEAR(z, 3, 1e-12);

    x = y = z = 7;
    EXPECT_FALSE(SolveLinear3({0, 0, 0}, {1, 2, 3}, {3, 1, 2}, {1, 1, 1}, x, y, z)); // zero column A
    EXPECT_FALSE(SolveLinear3({1, 2, 3}, {2, 4, 6}, {1, 1, 2}, {1, 2, 3}, x, y, z)); // singular
    EXPECT_TRUE(x == 7 && y == 7 && z == 7);
}

TEST(EngineHelpersTexts, TrimShortenSuffix)
{
    QString text = QStringLiteral("  a b\t  ");
    TrimBlanks(text);
    EXPECT_EQ(text, QStringLiteral("a b\t"));

    const QString letters = QStringLiteral("abcdefghij");
    struct Case {
        int length, mode;
        const char *ellipsis;
        const char *result;
    } cases[] = {
        {4, 0, "", "ab...ij"},
        {4, -1, "", "abcd..."},
        {4, 1, "~", "~ghij"},
        {4, 2, "", ""},
        {10, 0, "", "abcdefghij"},
        {5, 0, "", "ab...ij"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShortenText(letters, c.length, c.mode, QString::fromUtf8(c.ellipsis)), QString::fromUtf8(c.result))
            << c.length << "/" << c.mode;
    EXPECT_EQ(LowerSuffix(QStringLiteral("ABc")), QStringLiteral("_abc"));
}

TEST(EngineHelpersTexts, Splitting)
{
    struct Case {
        const char *text;
        bool trim, quotes;
        QStringList parts;
    } cases[] = {
        {"a,b,,c", false, false, {"a", "b", "", "c"}},
        {"a,b,", false, false, {"a", "b"}},
        {" a , b ", true, false, {"a", "b"}},
        {" a , b ", false, false, {" a ", " b "}},
        {"\"a,b\",c", false, true, {"a,b", "c"}},
        {"\"a,b\",c", false, false, {"\"a", "b\"", "c"}},
        {"\",x\",y", false, true, {"x", "y"}},      // a part beginning with the separator loses it
        {"", false, false, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitText(QString::fromUtf8(c.text), u',', c.trim, c.quotes), c.parts) << c.text;
    EXPECT_EQ(SplitNonEmpty(QStringLiteral("a,, b , ,"), u','), (QStringList{"a", "b"}));
    EXPECT_EQ(JoinWithSeparator({"a", "", "b"}, QStringLiteral(";")), QStringLiteral(";a;b"));
    // A marker without its text goes; text brought in is not scanned again.
    EXPECT_EQ(FormatPlaceholders(QStringLiteral("%S1 and %s2 and %s1, %s3"), QStringLiteral("x"),
                                 QStringLiteral("%s1")),
              QStringLiteral("x and %s1 and x, "));
}

TEST(EngineHelpersCodes, WeightingsAndRoundingSteps)
{
    const double fractions[] = {0, 0.25, 0.5, 0.75, 1, -0.25, -0.5, -0.75, -1};
    for (int code = 1; code <= 9; ++code) {
        EXPECT_DOUBLE_EQ(FractionOfCode(code, 42), fractions[code - 1]);
        EXPECT_EQ(FractionToWichtung(fractions[code - 1]), code);
    }
    EXPECT_DOUBLE_EQ(FractionOfCode(0, 42), 42);
    EXPECT_DOUBLE_EQ(FractionOfCode(10, -1), -1);
    EXPECT_EQ(FractionToWichtung(0.254), 2);
    EXPECT_EQ(FractionToWichtung(0.3), 0);

    const double steps[] = {10000, 5000, 1000, 500, 250, 100, 10, 1, 1, 500, 250, 125, 62.5, 31.25, 5};
    for (int i = 0; i < 15; ++i)
        EXPECT_DOUBLE_EQ(RundungStepMilli(i), steps[i]);
    EXPECT_DOUBLE_EQ(RundungStepMilli(15), 0);
    EXPECT_DOUBLE_EQ(RundungStepMilli(-1), 0);
}

TEST(EngineHelpersPointTexts, ElementPoints)
{
    MXPunkt point;
    point.Punkt = MPunktXYZ(1.5, -2e20, 1e-7);
    point.State = MStatus::MSTactivePoint;
    point.untereHoehe = 5;
    point.Text = QStringLiteral("a;b");
    const QString text = MXPunktToStr(point);
    // No exponents: the lenient reader would read "1E-7" as 1.
    EXPECT_EQ(text, QStringLiteral("1.5;-200000000000000000000;0.0000001;4;a;b"));
    const MXPunkt back = StrToMXPunkt(text);
    EXPECT_DOUBLE_EQ(back.Punkt.x, 1.5);
    EXPECT_DOUBLE_EQ(back.Punkt.y, -2e20);
    EXPECT_DOUBLE_EQ(back.Punkt.z, 1e-7);
    EXPECT_EQ(back.State, MStatus::MSTactivePoint);
    EXPECT_EQ(back.Text, QStringLiteral("a;b"));
    EXPECT_EQ(back.untereHoehe, 0.0); // heights are not written

    // All 15 digits of the general format stay, the exponent goes.
    point.Text.clear();
    point.Punkt = MPunktXYZ(1.23456789012345e-7, 1.5e15, -0.000001);
    EXPECT_EQ(MXPunktToStr(point), QStringLiteral("0.000000123456789012345;1500000000000000;-0.000001;4"));
    EXPECT_DOUBLE_EQ(StrToMXPunkt(MXPunktToStr(point)).Punkt.x, 1.23456789012345e-7);

    point.Punkt = MPunktXYZ(1.5, -2, 3);
    EXPECT_EQ(MXPunktToStr(point), QStringLiteral("1.5;-2;3;4"));
    const MXPunkt lenient = StrToMXPunkt(QStringLiteral("1,5;x;3"));
    EXPECT_DOUBLE_EQ(lenient.Punkt.x, 1.5);
    EXPECT_DOUBLE_EQ(lenient.Punkt.y, 0);
    EXPECT_DOUBLE_EQ(lenient.Punkt.z, 3);
    EXPECT_EQ(lenient.State, MStatus::MSTnone);
    EXPECT_TRUE(lenient.Text.isEmpty());
}

TEST(EngineHelpersPointTexts, ValueChainsAndAngles)
{
    MWertekette chain;
    StrToWertekette(QStringLiteral("-abc;2"), chain);
    EXPECT_EQ(chain.Richtung, 1);
    EXPECT_EQ(chain.Kette, QStringLiteral("abc;2"));
    EXPECT_EQ(chain.Status, MWerteStatus::mwsSkizziert);
    StrToWertekette(QStringLiteral("abc"), chain);
    EXPECT_EQ(chain.Richtung, 0);
    EXPECT_EQ(chain.Status, MWerteStatus::mwsUndefiniert);
    chain.Kette = QStringLiteral("kept");
    StrToWertekette(QString(), chain);
    EXPECT_EQ(chain.Kette, QStringLiteral("kept"));
    EXPECT_THROW(StrToWertekette(QStringLiteral("abc;x"), chain), std::invalid_argument);

    MWinkel angle;
    angle.Wert = 9;
    StrToMWinkel(QStringLiteral("45"), angle);
    EXPECT_EQ(angle.Wert, 9.0);
    EXPECT_EQ(angle.Status, MWerteStatus::mwsUndefiniert);
    StrToMWinkel(QStringLiteral("45,5;1"), angle);
    EXPECT_EQ(angle.Wert, 45.5);
    EXPECT_EQ(angle.Status, MWerteStatus::mwsBerechnet);
    EXPECT_THROW(StrToMWinkel(QStringLiteral("x;1"), angle), std::invalid_argument);
    EXPECT_THROW(StrToMWinkel(QStringLiteral("1;"), angle), std::invalid_argument);
    StrToMWinkel(QStringLiteral("1,250;0"), angle); // not 1250
    EXPECT_EQ(angle.Wert, 1.25);
    EXPECT_EQ(angle.Status, MWerteStatus::mwsGemessen);
}

TEST(EngineHelpersPoints, StatesBeyondTheKnownOnesAreKept)
{
    // Only a text that is no integer reaches the caller; any integer is the
    // one-byte state as it is stored.
    struct Case {
        const char *text;
        int status;
    } cases[] = {{"4", 4}, {"9", 9}, {"255", 255}, {"3", 3}, {" 7 ", 7}};
    for (const auto &c : cases) {
        const QString suffix = QString::fromUtf8(c.text);
        MWertekette chain;
        EXPECT_NO_THROW(StrToWertekette(QStringLiteral("-ab;") + suffix, chain)) << c.text;
        EXPECT_EQ(static_cast<int>(chain.Status), c.status) << c.text;
        EXPECT_EQ(chain.Richtung, 1);
        MWinkel angle;
        EXPECT_NO_THROW(StrToMWinkel(QStringLiteral("12,5;") + suffix, angle)) << c.text;
        EXPECT_EQ(static_cast<int>(angle.Status), c.status) << c.text;
        EXPECT_EQ(angle.Wert, 12.5) << c.text;
    }
}

TEST(EngineHelpersPoints, EqualityAndConversion)
{
    EXPECT_TRUE(PointsEqual2D(MPunktXYZ(1.000004, 2, 5), MPunktXYZ(1, 2, -5)));
    EXPECT_FALSE(PointsEqual2D(MPunktXY(1.000006, 2), MPunktXY(1, 2)));
    EXPECT_FALSE(IsClosedPointArray({}));
    EXPECT_TRUE(IsClosedPointArray({MPunktXY(1, 1), MPunktXY(2, 2), MPunktXY(1.000001, 1)}));
    EXPECT_FALSE(IsClosedPointArray({MPunktXY(1, 1), MPunktXY(2, 2)}));

    QPoint p;
    MPunktToPoint(MPunktXY(2.5, 3.5), p);
    EXPECT_EQ(p, QPoint(2, 4));
    EXPECT_THROW(MPunktToPoint(MPunktXY(1e10, 0), p), std::range_error);

    MPunkt c;
    MPunktAdd(MPunktXYZ(1, 2, 3), MPunktXYZ(1, 1, 1), c);
    EXPECT_EQ(c.z, 4.0);
    MPunktSubtract(MPunktXYZ(1, 2, 3), MPunktXYZ(1, 1, 1), c);
    EXPECT_EQ(c.y, 1.0);
    ClearMPunkt(c);
    EXPECT_EQ(c.x + c.y + c.z, 0.0);
}

TEST(EngineHelpersPoints, BetweenAndScaling)
{
    EXPECT_TRUE(IsPointBetween(MPunktXY(0, 0), MPunktXY(5, 5), MPunktXY(10, 10)));
    EXPECT_TRUE(IsPointBetween(MPunktXY(10, 10), MPunktXY(5, 5), MPunktXY(0, 0)));
    EXPECT_FALSE(IsPointBetween(MPunktXY(0, 0), MPunktXY(5, 0), MPunktXY(10, 10)));
    EXPECT_FALSE(IsPointBetween(MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(10, 10)));
    EXPECT_FALSE(IsPointBetween(MPunktXY(0, 0), MPunktXY(-1, -1), MPunktXY(10, 10)));

    MPunkt p = MPunktXYZ(0, 0, 7);
    MPunkt q = MPunktXY(10, 0);
    ScaleSegmentAboutMid(p, q, 2);
    EXPECT_EQ(p.x, -10.0);
    EXPECT_EQ(q.x, 20.0);
    EXPECT_EQ(p.z, 7.0);
}

TEST(EngineHelpersPoints, Bounds)
{
    MPunkt min;
    MPunkt max;
    PointArrayBounds({}, min, max);
    EXPECT_EQ(min.x, kFarSentinel);
    EXPECT_EQ(max.y, -kFarSentinel);
    PointArrayBounds({MPunktXYZ(1, 5, 9), MPunktXYZ(-2, 3, 9)}, min, max);
    EXPECT_EQ(min.x, -2.0);
    EXPECT_EQ(min.y, 3.0);
    EXPECT_EQ(max.x, 1.0);
    EXPECT_EQ(max.y, 5.0);
    EXPECT_EQ(max.z, 0.0);

    const MPunkt a = MPunktXYZ(1, 5, 9);
    const MPunkt b = MPunktXYZ(-2, 7, 1);
    PointListBounds({&a, &b}, min, max);
    EXPECT_EQ(min.x, -2.0);
    EXPECT_EQ(max.y, 7.0);
    EXPECT_EQ(min.z, 9.0); // the first point's z
    MPunkt untouched = MPunktXY(3, 3);
    PointListBounds({}, untouched, max);
    EXPECT_EQ(untouched.x, 3.0);

    EXPECT_TRUE(ExtendBounds3D(a, min, max, true));
    ExtendBounds3D(b, min, max, false);
    EXPECT_EQ(min.z, 1.0);
    EXPECT_EQ(max.z, 9.0);
    EXPECT_EQ(min.x, -2.0);
}

TEST(EngineHelpersPoints, AreasInPlanes)
{
    const MPunktArray square{MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10)};
    MPunktArray closed = square;
    closed.push_back(MPunktXY(0.0000001, 0));
    EXPECT_DOUBLE_EQ(PolygonAreaInPlane(square, true, false, false), 100);
    EXPECT_NEAR(PolygonAreaInPlane(closed, true, false, false), 100, 1e-6);
    const MPunktArray wall{MPunktXYZ(0, 1, 0), MPunktXYZ(4, 1, 0), MPunktXYZ(4, 1, 3), MPunktXYZ(0, 1, 3)};
    EXPECT_DOUBLE_EQ(PolygonAreaInPlane(wall, true, true, false), 12);  // xz wins over xy
    const MPunktArray side{MPunktXYZ(1, 0, 0), MPunktXYZ(1, 2, 0), MPunktXYZ(1, 2, 5), MPunktXYZ(1, 0, 5)};
    EXPECT_DOUBLE_EQ(PolygonAreaInPlane(side, false, false, true), 10);
    EXPECT_DOUBLE_EQ(PolygonAreaInPlane(side, false, false, false), 0);
}

TEST(EngineHelpersPoints, CircumradiusAndArcs)
{
    EXPECT_DOUBLE_EQ(CircumradiusOf3Points({MPunktXY(0, 0), MPunktXY(3, 0), MPunktXY(0, 4)}), 2.5);
    EXPECT_DOUBLE_EQ(CircumradiusOf3Points({MPunktXY(0, 0), MPunktXY(1, 1), MPunktXY(2, 2)}), 0);
    EXPECT_THROW(CircumradiusOf3Points({MPunktXY(0, 0)}), std::out_of_range);

    const double h = std::sqrt(0.5);
    struct Case {
        const char *what;
        MPunkt through;
        MPunkt start, end;
    } cases[] = {
        {"through point inside the sweep", MPunktXY(h, h), MPunktXY(0, 1), MPunktXY(1, 0)},
        {"through point on the long way", MPunktXY(-h, -h), MPunktXY(1, 0), MPunktXY(0, 1)},
    };
    for (const auto &c : cases) {
        MBogen arc;
        CalcArcFromPoints({MPunktXY(1, 0), MPunktXY(0, 1), c.through}, arc);
        EXPECT_NEAR(arc.MP.x, 0, 1e-12) << c.what;
        EXPECT_NEAR(arc.MP.y, 0, 1e-12) << c.what;
        EXPECT_NEAR(arc.radius, 1, 1e-12) << c.what;
        EXPECT_NEAR(arc.p3.x, c.start.x, 1e-12) << c.what;
        EXPECT_NEAR(arc.p3.y, c.start.y, 1e-12) << c.what;
        EXPECT_NEAR(arc.P4.x, c.end.x, 1e-12) << c.what;
        EXPECT_NEAR(arc.p1.x, -1, 1e-12) << c.what;
        EXPECT_NEAR(arc.p2.y, 1, 1e-12) << c.what;
        ASSERT_EQ(arc.PRef.size(), 1u);
        EXPECT_EQ(arc.PRef[0].x, c.through.x);
        // The counter-clockwise sweep from P4 to p3 (the way the arc is drawn)
        // passes the through point.
        auto angle = [](const MPunkt &p) { return std::fmod(std::atan2(p.y, p.x) + 2 * std::numbers::pi, 2 * std::numbers::pi); };
        const double sweep = std::fmod(angle(arc.p3) - angle(arc.P4) + 2 * std::numbers::pi, 2 * std::numbers::pi);
        const double toThrough = std::fmod(angle(c.through) - angle(arc.P4) + 2 * std::numbers::pi, 2 * std::numbers::pi);
        EXPECT_LT(toThrough, sweep) << c.what;
    }
    MPunkt centre;
    CalcArcCenter({MPunktXY(2, 0), MPunktXY(0, 2), MPunktXY(-2, 0)}, centre);
    EXPECT_NEAR(centre.x, 0, 1e-12);
    EXPECT_NEAR(centre.y, 0, 1e-12);
    MBogen arc;
    EXPECT_THROW(CalcArcFromPoints({MPunktXY(0, 0), MPunktXY(1, 1)}, arc), std::out_of_range);
}

TEST(EngineHelpersLens, ForwardAndInverse)
{
    const MPunkt c = MPunktXY(100, 50);
    const double k = 1e-6;
    const MPunkt p = MPunktXYZ(400, 250, 3);
    const double f = 1 - k * (300 * 300 + 200 * 200);
    EXPECT_DOUBLE_EQ(RadialLensFactor(p, c, k), f);
    const MPunkt d = LensDistortPoint(p, c, k);
    EXPECT_DOUBLE_EQ(d.x, 100 + 300 * f);
    EXPECT_DOUBLE_EQ(d.z, 3);
    const MPunkt shift = RadialLensShift(p, c, k);
    EXPECT_DOUBLE_EQ(shift.x, 400 - 300 * f);
    EXPECT_DOUBLE_EQ(LensInverseDirect(p, c, k).y, 50 + 200 / f);
    // At the centre or without distortion the point stays.
    EXPECT_EQ(LensInverseChecked(MPunktXY(100.000001, 50), c, k).x, 100.000001);
    EXPECT_EQ(LensInverseChecked(p, c, 1e-17).x, 400.0);

    bool ok = false;
    const MPunkt q = LensUndistortPoint(p, c, k, 100, 1e-6, ok);
    EXPECT_TRUE(ok);
    const MPunkt back = LensDistortPoint(q, c, k);
    EXPECT_NEAR(back.x, p.x, 1e-6);
    EXPECT_NEAR(back.y, p.y, 1e-6);

    // A step without a finite value is an error: the estimate as it stood
    // (at first the point itself) is the answer, never inf or NaN.
    struct Case {
        const char *what;
        MPunkt p;
        double k;
    } failing[] = {
        {"factor 0 at the point", MPunktXYZ(101, 50, 7), 1.0},
        {"factor 0 on the diagonal", MPunktXY(103, 54), 0.04},
        {"overflowing factor", MPunktXY(1e200, 50), 1.0},
    };
    for (const auto &f : failing) {
        ok = true;
        const MPunkt answer = LensUndistortPoint(f.p, c, f.k, 100, 1e-6, ok);
        EXPECT_FALSE(ok) << f.what;
        EXPECT_TRUE(std::isfinite(answer.x) && std::isfinite(answer.y)) << f.what;
        EXPECT_EQ(answer.x, f.p.x) << f.what;
        EXPECT_EQ(answer.y, f.p.y) << f.what;
        EXPECT_EQ(answer.z, f.p.z) << f.what;
    }
}

TEST(EngineHelpersMisc, Guids)
{
    QUuid guid;
    NewGUID(guid);
    EXPECT_FALSE(guid.isNull());
    QUuid copy = guid;
    EXPECT_TRUE(GUIDsEqual(guid, copy));
    NullGUID(copy);
    EXPECT_TRUE(copy.isNull());
    EXPECT_FALSE(GUIDsEqual(guid, copy));
}

TEST(EngineHelpersMisc, ColourPenAndFillCodes)
{
    EXPECT_EQ(ColorRed(0x00332211), 0x11);
    EXPECT_EQ(ColorGreen(0x00332211), 0x22);
    EXPECT_EQ(ColorBlue(0x00332211), 0x33);

    for (int code = 0; code < 16; ++code) {
        QFont font;
        IntToFontStyles(code, font);
        EXPECT_EQ(FontStylesToInt(font), code);
    }
    QFont font;
    IntToFontStyles(0x15, font);
    EXPECT_EQ(FontStylesToInt(font), 5); // only the low four bits

    for (int code : {0, 1, 2, 3, 4, 5, 7})
        EXPECT_EQ(BrushStyleToPatternCode(PatternCodeToBrushStyle(code)), code);
    EXPECT_EQ(PatternCodeToBrushStyle(6), Qt::VerPattern);
    EXPECT_EQ(PatternCodeToBrushStyle(99), Qt::VerPattern);
    EXPECT_EQ(BrushStyleToPatternCode(Qt::VerPattern), 6);

    // Every stored pen code reads and writes back as itself, also those Qt
    // draws with another style.
    struct Pen {
        int code;
        TPenStyle style;
        Qt::PenStyle drawn;
    } pens[] = {
        {0, TPenStyle::psSolid, Qt::SolidLine},        {1, TPenStyle::psDash, Qt::DashLine},
        {2, TPenStyle::psDot, Qt::DotLine},            {3, TPenStyle::psDashDot, Qt::DashDotLine},
        {4, TPenStyle::psDashDotDot, Qt::DashDotDotLine}, {5, TPenStyle::psClear, Qt::NoPen},
        {6, TPenStyle::psInsideFrame, Qt::SolidLine},  {7, TPenStyle::psUserStyle, Qt::CustomDashLine},
        {8, TPenStyle::psAlternate, Qt::DotLine},
    };
    for (const auto &pen : pens) {
        EXPECT_EQ(CodeToPenStyle(pen.code), pen.style) << pen.code;
        EXPECT_EQ(PenStyleToCode(CodeToPenStyle(pen.code)), pen.code);
        EXPECT_EQ(ToQtPenStyle(pen.style), pen.drawn) << pen.code;
    }
    EXPECT_EQ(CodeToPenStyle(42), TPenStyle::psSolid);
    EXPECT_EQ(CodeToPenStyle(-1), TPenStyle::psSolid);
    EXPECT_EQ(PenStyleToCode(static_cast<TPenStyle>(9)), -1);
}

TEST(EngineHelpersMisc, FontsAndBitmaps)
{
    QFont font;
    SetFontAntialiased(font);
    EXPECT_EQ(font.styleStrategy(), QFont::PreferAntialias);
    double height = 0;
    double width = 0;
    GetRotatedTextExtent(QStringLiteral("Hello"), font.family(), height, width, 45, font, -12);
    EXPECT_GT(height, 0);
    EXPECT_GT(width, 0);
    double wideHeight = 0;
    double wide = 0;
    GetRotatedTextExtent(QStringLiteral("Hello"), font.family(), wideHeight, wide, 0, font, 36);
    EXPECT_GT(wide, width);

    QImage image(4, 3, QImage::Format_RGB888);
    image.fill(QColor(100, 20, 200));
    ScaleBitmapRect(image, 1, 2, 1, 0, 2.0); // columns 1-2, rows 0-1
    EXPECT_EQ(image.pixelColor(1, 0), QColor(200, 40, 255));
    EXPECT_EQ(image.pixelColor(2, 1), QColor(200, 40, 255));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(100, 20, 200));
    EXPECT_EQ(image.pixelColor(1, 2), QColor(100, 20, 200));
    ScaleBitmapRect(image, -5, 50, 50, -5, 1.0); // outside the picture: skipped, no crash

    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        DrawBitmapToCanvas(painter, image);
    }
    EXPECT_EQ(canvas.pixelColor(1, 0), QColor(200, 40, 255));
}

TEST(EngineHelpersMisc, PatternRectangles)
{
    auto draw = [](int pattern) {
        QImage canvas(20, 20, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        DrawPatternRect(painter, 0, 0, Qt::red, pattern, 3, 3, 19, 19);
        painter.end();
        return canvas;
    };
    const QImage solid = draw(0);
    EXPECT_EQ(solid.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(solid.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(solid.pixelColor(1, 1), QColor(Qt::white));

    const QImage none = draw(1);
    EXPECT_EQ(none.pixelColor(10, 10), QColor(Qt::white));

    // Horizontal lines at top + spacing·i + 2 + i - 1: y = 5, 9, 13.
    const QImage lines = draw(2);
    for (int y : {5, 9, 13})
        EXPECT_EQ(lines.pixelColor(10, y), QColor(Qt::red)) << y;
    EXPECT_EQ(lines.pixelColor(10, 7), QColor(Qt::white));
    const QImage cross = draw(6);
    EXPECT_EQ(cross.pixelColor(5, 10), QColor(Qt::red));
    EXPECT_EQ(cross.pixelColor(10, 5), QColor(Qt::red));

    // Diagonals from every 2·spacing along the top of the inner box (2..17),
    // clipped to it: the falling one from (8, 2) passes (5, 5) and would
    // leave the box at (1, 9); the rising one ending at (8, 17) passes (5, 14).
    const QImage falling = draw(4);
    EXPECT_EQ(falling.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(falling.pixelColor(1, 9), QColor(Qt::white));
    EXPECT_EQ(falling.pixelColor(5, 14), QColor(Qt::white));
    const QImage rising = draw(5);
    EXPECT_EQ(rising.pixelColor(5, 14), QColor(Qt::red));
    EXPECT_EQ(rising.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(draw(7).pixelColor(5, 5), QColor(Qt::red));
}

TEST(EngineHelpersDrawing, DefaultParameters)
{
    CommonStructs::MLinie line;
    line.p1 = MPunktXY(3, 4);
    line.Params.Stil = Qt::DotLine;
    line.Params.Wichtung = 0.25;
    line.Steuerung.Layer = 7;
    InitLinie(line);
    EXPECT_EQ(line.p1.x + line.p1.y, 0.0);
    EXPECT_EQ(line.Params.Breite, 1);
    EXPECT_EQ(line.Params.Stil, Qt::SolidLine);
    EXPECT_EQ(line.Params.Fuellfarbe, 0xFFFFFF);
    EXPECT_EQ(line.Params.Wichtung, 1.0);
    EXPECT_TRUE(line.Params.mitGrundLinie);
    EXPECT_EQ(line.Params.Typ, CommonStructs::MRaumElemente::reLinie); // a line, with
    EXPECT_TRUE(line.Params.checkBounds);                              // the bounds check
    EXPECT_EQ(line.Steuerung.Layer, 0);
    EXPECT_TRUE(line.Steuerung.Fang.contains(CommonStructs::MFangTyp::catNone));

    MBogen arc;
    arc.P4 = MPunktXY(1, 1);
    arc.MP = MPunktXY(5, 5);
    arc.radius = 5;
    arc.PRef = {MPunktXY(2, 2)};
    InitBogen(arc);
    EXPECT_EQ(arc.P4.x, 0.0);
    EXPECT_TRUE(arc.Konstant);
    EXPECT_TRUE(arc.PRef.empty());
    EXPECT_EQ(arc.Params.Typ, CommonStructs::MRaumElemente::rePunkt);
    EXPECT_FALSE(arc.Params.checkBounds);
    EXPECT_EQ(arc.MP.x, 5.0); // the centre and radius stay
    EXPECT_EQ(arc.radius, 5.0);

    CommonStructs::MRechteck rectangle;
    rectangle.p2 = MPunktXY(9, 9);
    rectangle.Params.Breite = 4;
    rectangle.Params.Fuellfarbe = 42;
    InitRechteck(rectangle);
    EXPECT_EQ(rectangle.p2.x, 0.0);
    EXPECT_EQ(rectangle.Params.Breite, 1);
    EXPECT_EQ(rectangle.Params.Fuellfarbe, 42); // not part of a rectangle's defaults
}
