#include "common/enginehelpers/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A multiple of 1/16 below 1E10 (most coordinates) has at most 14
// significant digits, so its 15-digit form is its exact value: written
// without the general conversion. 0 for any other value.
int formatSixteenths(double value, char *out)
{
    const double scaled = value * 16; // exact: a power of two
    if (!(std::fabs(value) < 1e10) || scaled != std::trunc(scaled))
        return 0;
    int n = 0;
    if (value < 0)
        out[n++] = '-';
    const auto m = static_cast<std::uint64_t>(std::fabs(scaled));
    n = int(std::to_chars(out + n, out + n + 12, m >> 4).ptr - out);
    if (const unsigned sixteenths = unsigned(m & 15)) {
        // n/16 = n * 0.0625: four decimals, trailing zeros left out.
        unsigned decimals = sixteenths * 625;
        out[n++] = '.';
        for (unsigned place = 1000; decimals != 0; place /= 10) {
            out[n++] = char('0' + decimals / place);
            decimals %= place;
        }
    }
    return n;
}

// The general format; with plain, the fixed notation at every magnitude.
int formatFloat(double value, char *out, bool plain)
{
    auto put = [out](const char *text) {
        const int n = int(std::strlen(text));
        std::memcpy(out, text, size_t(n));
        return n;
    };
    if (std::isnan(value))
        return put("NAN");
    if (std::isinf(value))
        return put(value > 0 ? "INF" : "-INF");
    if (value == 0)
        return put("0");
    if (const int n = formatSixteenths(value, out); n > 0)
        return n;

    // 15 significant digits, correctly rounded: d.dddddddddddddde±x
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
    const char *p = sci;
    int n = 0;
    if (*p == '-')
        out[n++] = *p++;
    char digits[15];
    int count = 0;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (plain || (exponent >= -5 && exponent < 15)) {
        if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i)
                out[n++] = i < count ? digits[i] : '0';
            if (count > exponent + 1) {
                out[n++] = '.';
                for (int i = exponent + 1; i < count; ++i)
                    out[n++] = digits[i];
            }
        } else {
            out[n++] = '0';
            out[n++] = '.';
            for (int i = 0; i < -exponent - 1; ++i)
                out[n++] = '0';
            for (int i = 0; i < count; ++i)
                out[n++] = digits[i];
        }
        return n;
    }
    out[n++] = digits[0];
    if (count > 1) {
        out[n++] = '.';
        for (int i = 1; i < count; ++i)
            out[n++] = digits[i];
    }
    out[n++] = 'E';
    if (exponent < 0)
        out[n++] = '-';
    const auto er = std::to_chars(out + n, out + n + 8, std::abs(exponent));
    return int(er.ptr - out);
}

} // namespace

int FormatGeneralFloat(double value, char *out)
{
    return formatFloat(value, out, false);
}

int FormatPlainFloat(double value, char *out)
{
    return formatFloat(value, out, true);
}

QString GeneralFloatText(double value)
{
    char buffer[40];
    const int n = FormatGeneralFloat(value, buffer);
    return QString::fromLatin1(buffer, n);
}
