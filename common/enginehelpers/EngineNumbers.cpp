#include "common/enginehelpers/EngineNumbers.h"

#include "common/enginehelpers/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// A finite non-zero value as 15 significant decimal digits: value =
// 0.d1d2...d15 x 10^pointPos.
struct Digits15
{
    bool negative = false;
    std::string digits;
    int pointPos = 0;
};

Digits15 toDigits15(double value)
{
    Digits15 d;
    d.negative = std::signbit(value);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text(buffer);
    const auto e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.pointPos = std::stoi(text.substr(e + 1)) + 1;
    return d;
}

// Keeps the first `keep` digits, rounding the decimal tie away from zero; a
// carry out of the first digit puts a "1" in front and moves the point.
void roundDigits(Digits15 &d, int keep)
{
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) {
        d.digits.append(keep - d.digits.size(), '0');
        return;
    }
    const bool roundUp = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (!roundUp)
        return;
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9')
        d.digits[i--] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.pointPos;
    }
}

bool allZero(const std::string &digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

} // namespace

// ---- number texts -----------------------------------------------------------

QString FloatToStrFixed(int decimals, double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    decimals = std::clamp(decimals, 0, 18);
    const QString separator = locale.decimalPoint();
    if (value == 0.0)
        return decimals > 0 ? QStringLiteral("0") + separator + QString(decimals, u'0') : QStringLiteral("0");

    Digits15 d = toDigits15(value);
    if (d.pointPos > 15)
        return FloatToStrGeneral(value, locale);
    roundDigits(d, d.pointPos + decimals);

    std::string integerPart = "0";
    std::string fraction;
    if (d.digits.empty()) {
        fraction = std::string(decimals, '0');
    } else if (d.pointPos > 0) {
        integerPart = d.digits.substr(0, d.pointPos);
        fraction = d.digits.substr(d.pointPos);
    } else {
        fraction = std::string(-d.pointPos, '0') + d.digits;
    }

    const bool negative = d.negative && !(allZero(integerPart) && allZero(fraction));
    QString result = negative ? QStringLiteral("-") : QString();
    result += QString::fromStdString(integerPart);
    if (decimals > 0)
        result += separator + QString::fromStdString(fraction);
    return result;
}

QString FloatToStrGeneral(double value, const QLocale &locale)
{
    QString text = GeneralFloatText(value);
    const QString separator = locale.decimalPoint();
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

bool TryStrToFloatSafe(const QString &text, double &value)
{
    // "," is a decimal separator here, never a thousands separator: "1,500"
    // is one and a half.
    static const QLocale strict = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    const QString trimmed = text.trimmed();
    bool ok = false;
    value = strict.toDouble(trimmed, &ok);
    if (!ok && trimmed.count(u',') == 1 && !trimmed.contains(u'.'))
        value = strict.toDouble(QString(trimmed).replace(u',', u'.'), &ok);
    return ok;
}

double StrToFloatSafe(const QString &text)
{
    double value = 0.0;
    return TryStrToFloatSafe(text, value) ? value : 0.0;
}

int FileVersionToInt(const QString &text, int defaultValue)
{
    if (text == QStringLiteral("2.0"))
        return 2007;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

// ---- numbers ----------------------------------------------------------------

bool IsUsableNumber(double value)
{
    return std::isfinite(value) && std::fabs(value) < 100000.0;
}

bool IsFiniteNumber(double value)
{
    return std::isfinite(value);
}

int AbsInt(int value)
{
    if (value == INT_MIN)
        throw std::overflow_error("AbsInt: integer overflow");
    return value < 0 ? -value : value;
}

int ModPositive(int a, int b)
{
    if (b == 0)
        throw std::domain_error("ModPositive: division by zero");
    // Adding |b| until a is not negative, done in one step.
    const long long m = b < 0 ? -static_cast<long long>(b) : b;
    long long r = a % m;
    if (r < 0)
        r += m;
    return static_cast<int>(r);
}

double FloatModPositive(double period, double value)
{
    const double p = std::fabs(period);
    if (p == 0.0 || !std::isfinite(p) || !std::isfinite(value))
        return 0.0;
    double r = std::fmod(value, p);
    if (r < 0.0)
        r += p;
    if (r >= p)
        r -= p;
    return r;
}

double RoundAwayFromZero(double value)
{
    double r = std::nearbyint(value);
    if (std::fabs(r) < std::fabs(value))
        r += value < 0 ? -1.0 : 1.0;
    return r;
}

int RoundToInt(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= double(std::numeric_limits<int>::min()) && r <= double(std::numeric_limits<int>::max())))
        throw std::range_error("RoundToInt: value outside the integer range");
    return int(r);
}

double ReduceAngle180(double degrees)
{
    return degrees > 180.0 ? degrees - 180.0 : degrees;
}

void SwapBool(bool &a, bool &b)
{
    std::swap(a, b);
}

bool InDoubleArray(const std::vector<double> &values, double value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void CopyDoubleArray(const std::vector<double> &source, std::vector<double> &destination)
{
    destination = source;
}

void SortDoubles(std::vector<double> &values)
{
    std::stable_sort(values.begin(), values.end());
}

bool SolveLinear3(std::array<double, 3> A, std::array<double, 3> B, std::array<double, 3> C,
                  std::array<double, 3> D, double &X, double &Y, double &Z)
{
    auto swapRows = [&](int i, int j) {
        std::swap(A[i], A[j]);
        std::swap(B[i], B[j]);
        std::swap(C[i], C[j]);
        std::swap(D[i], D[j]);
    };
    // Row i := row i * f + row j.
    auto combine = [&](int i, double f, int j) {
        A[i] = A[i] * f + A[j];
        B[i] = B[i] * f + B[j];
        C[i] = C[i] * f + C[j];
        D[i] = D[i] * f + D[j];
    };

    // Largest |A| first; then both rows below lose their A.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 2; ++i)
            if (std::fabs(A[i + 1]) > std::fabs(A[i]))
                swapRows(i, i + 1);
    if (A[1] != 0.0)
        combine(1, -A[0] / A[1], 0);
    if (A[2] != 0.0)
        combine(2, -A[0] / A[2], 0);
    if (std::fabs(B[2]) > std::fabs(B[1]))
        swapRows(1, 2);
    if (B[2] != 0.0)
        combine(2, -B[1] / B[2], 1);

    if (C[2] == 0.0 || B[1] == 0.0 || A[0] == 0.0)
        return false;
    const double z = D[2] / C[2];
    const double y = (D[1] - z * C[1]) / B[1];
    const double x = (D[0] - C[0] * z - B[0] * y) / A[0];
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
        return false;
    X = x;
    Y = y;
    Z = z;
    return true;
}

// ---- weighting codes and rounding steps ---------------------------------------

double FractionOfCode(int code, double defaultValue)
{
    static constexpr double fractions[] = {0.0, 0.25, 0.5, 0.75, 1.0, -0.25, -0.5, -0.75, -1.0};
    return code >= 1 && code <= 9 ? fractions[code - 1] : defaultValue;
}

int FractionToWichtung(double fraction)
{
    const double scaled = std::nearbyint(fraction * 100.0);
    static constexpr int percents[] = {0, 25, 50, 75, 100, -25, -50, -75, -100};
    for (int i = 0; i < 9; ++i)
        if (scaled == percents[i])
            return i + 1;
    return 0;
}

double RundungStepMilli(int ordinal)
{
    static constexpr double steps[] = {10000, 5000, 1000, 500, 250, 100, 10, 1,
                                       1,     500,  250,  125, 62.5, 31.25, 5};
    return ordinal >= 0 && ordinal < 15 ? steps[ordinal] : 0.0;
}
