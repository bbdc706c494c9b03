// The element point texts are written straight into a character buffer.
// They must stay byte for byte what the former QString-based formatting
// wrote: the general format's 15 digits with the exponent expanded.

#include "common/enginehelpers/EngineHelpers.h"
#include "common/enginehelpers/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using CommonStructs::MStatus;
using CommonStructs::MXPunkt;

namespace {

// The former formatting, kept as the reference.
QString formerPointNumberText(double value)
{
    const QString general = GeneralFloatText(value);
    const qsizetype e = general.indexOf(u'E');
    if (e < 0 || !std::isfinite(value))
        return general;
    const bool negative = general.startsWith(u'-');
    QString digits = general.mid(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.remove(u'.');
    const int integerDigits = 1 + general.mid(e + 1).toInt();
    QString text;
    if (integerDigits <= 0)
        text = QStringLiteral("0.") + QString(-integerDigits, u'0') + digits;
    else if (integerDigits >= digits.size())
        text = digits + QString(integerDigits - digits.size(), u'0');
    else
        text = digits.left(integerDigits) + u'.' + digits.mid(integerDigits);
    return negative ? u'-' + text : text;
}

QString formerPointText(const MXPunkt &point)
{
    QString text = formerPointNumberText(point.Punkt.x) + u';' + formerPointNumberText(point.Punkt.y) + u';'
        + formerPointNumberText(point.Punkt.z) + u';' + QString::number(static_cast<int>(point.State));
    if (!point.Text.isEmpty())
        text += u';' + point.Text;
    return text;
}

QString plain(double value)
{
    char buffer[kPlainFloatMax];
    return QString::fromLatin1(buffer, FormatPlainFloat(value, buffer));
}

MXPunkt pointOf(double x, double y, double z, MStatus state = MStatus::MSTnone)
{
    MXPunkt point;
    point.Punkt = MPunktXYZ(x, y, z);
    point.State = state;
    return point;
}

} // namespace

TEST(EngineHelpersPointNumbers, EdgeValuesAsBefore)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double values[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, -2.75, 1e-5, 1e-6, -1e-7, 1.23456789012345e-7, 0.1 + 0.2,
        1e14, 999999999999999.0, 1e15, -1.5e15, 1e16, 2e20, -2e20, 1e21, 1.7976931348623157e308,
        -DBL_MAX, DBL_MIN, -DBL_MIN, 4.9406564584124654e-324, 2.2250738585072009e-308,
        // Ties at the fifteenth digit and values that carry into a new digit.
        0.1234567890123455, 1.0000000000000005, 9.9999999999999995, 99999999999999.95,
        999999999999999.5, 9.999999999999995e-6, 9.9999999999999995e20, 0.000099999999999999995,
        std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0), 123456.7890123456789,
        std::nan(""), inf, -inf,
    };
    for (const double value : values)
        EXPECT_EQ(plain(value), formerPointNumberText(value)) << value;

    // Whole point texts, with the state and a text after them.
    MXPunkt point = pointOf(-0.0, 1e-7, -2e20, MStatus::MSTactivePoint);
    point.Text = QStringLiteral("Ecke;ä\U0001F600");
    EXPECT_EQ(MXPunktToStr(point), formerPointText(point));
    std::string utf8;
    MXPunktToUtf8(point, utf8);
    EXPECT_EQ(QString::fromStdString(utf8), formerPointText(point));
    EXPECT_EQ(MXPunktToStr(pointOf(1.5, -2, 3)), QStringLiteral("1.5;-2;3;0"));
}

TEST(EngineHelpersPointNumbers, RandomValuesAsBefore)
{
    std::mt19937_64 random(20270101);
    std::uniform_real_distribution<double> coordinate(-50000.0, 50000.0);
    std::uniform_int_distribution<int> decimals(0, 6);
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 10; ++i) {
        // Any bit pattern (every magnitude), a coordinate, and a coordinate
        // rounded to a few decimals as entered values are.
        std::uint64_t bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        const double scale = std::pow(10.0, decimals(random));
        const double entered = std::round(coordinate(random) * scale) / scale;
        const MXPunkt point = pointOf(any, coordinate(random), entered);
        const QString expected = formerPointText(point);
        std::string utf8;
        MXPunktToUtf8(point, utf8);
        if (MXPunktToStr(point) != expected || QString::fromLatin1(utf8) != expected) {
            ++mismatches;
            ADD_FAILURE() << expected.toStdString() << " became " << MXPunktToStr(point).toStdString()
                          << " / " << utf8;
        }
    }
}
