// The element point texts are written straight into a character buffer.
// They must stay byte for byte what the former QString-based formatting
// wrote: the general format's 15 digits with the exponent expanded.

#include "common/enginehelpers/EngineHelpers.h"
#include "common/enginehelpers/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using CommonStructs::MStatus;
using CommonStructs::MXPunkt;

namespace {

// The former formatting, kept as the reference: the general format from
// the 15 correctly rounded digits of std::to_chars ...
QString formerGeneralFloatText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
    const std::string text(sci, res.ptr);
    const std::size_t e = text.find('e');
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.')
            digits += text[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::stoi(text.substr(e + 1));
    std::string out = negative ? "-" : "";
    if (exponent >= -5 && exponent < 15) {
        if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i)
                out += i < int(digits.size()) ? digits[std::size_t(i)] : '0';
            if (int(digits.size()) > exponent + 1)
                out += '.' + digits.substr(std::size_t(exponent) + 1);
        } else {
            out += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += '.' + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    }
    return QString::fromStdString(out);
}

// ... and the point texts' expansion of its exponent.
QString formerPointNumberText(double value)
{
    const QString general = formerGeneralFloatText(value);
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
        // Multiples of 1/16 are written without the general conversion.
        0.0625, -0.0625, 0.9375, 35.5, -1.25, 1024.125, 9999999999.9375, -9999999999.9375, 1e10,
        1e10 + 0.5, 4294967296.5, 0.03125,
        std::nan(""), inf, -inf,
    };
    for (const double value : values) {
        EXPECT_EQ(plain(value), formerPointNumberText(value)) << value;
        EXPECT_EQ(GeneralFloatText(value), formerGeneralFloatText(value)) << value;
    }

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
        // Any bit pattern (every magnitude), a coordinate rounded to a few
        // decimals as entered values are, and a multiple of 1/16 scaled up
        // to the limit of 1E10 and beyond.
        std::uint64_t bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        const double scale = std::pow(10.0, decimals(random));
        const double entered = std::round(coordinate(random) * scale) / scale;
        const double sixteenths = std::round(coordinate(random) * 16) / 16 * scale;
        const MXPunkt point = pointOf(any, entered, sixteenths);
        const QString expected = formerPointText(point);
        std::string utf8;
        MXPunktToUtf8(point, utf8);
        const bool general = GeneralFloatText(any) == formerGeneralFloatText(any)
            && GeneralFloatText(sixteenths) == formerGeneralFloatText(sixteenths);
        if (MXPunktToStr(point) != expected || QString::fromLatin1(utf8) != expected || !general) {
            ++mismatches;
            ADD_FAILURE() << expected.toStdString() << " became " << MXPunktToStr(point).toStdString()
                          << " / " << utf8;
        }
    }
}
