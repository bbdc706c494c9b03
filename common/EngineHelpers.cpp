#include "common/EngineHelpers.h"

#include "common/NumberText.h"
#include "common/Utilities.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

using CommonStructs::MBogen;
using CommonStructs::MPunktArray;
using CommonStructs::MStatus;
using CommonStructs::MWerteStatus;
using CommonStructs::MWertekette;
using CommonStructs::MWinkel;
using CommonStructs::MXPunkt;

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

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

bool allZero(const std::string &digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

// Delphi-style trim: every character up to the blank goes.
QString trimControl(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].unicode() <= 32)
        ++start;
    while (end > start && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}

bool parseStrictDouble(const QString &text, double &value)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok && trimmed.count(u',') == 1 && !trimmed.contains(u'.'))
        value = QLocale::c().toDouble(QString(trimmed).replace(u',', u'.'), &ok);
    return ok;
}

int parseStrictInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("not an integer: " + text.toStdString());
    return value;
}

// A coordinate for the ";"-joined point texts: the shortest text, but never
// with an exponent, which the lenient part reader would cut off.
QString pointNumberText(double value)
{
    const QString general = FloatToStrGeneral(value, QLocale::c());
    if (!general.contains(u'E'))
        return general;
    QString fixed = QString::number(value, 'f', std::fabs(value) < 1 ? 20 : 0);
    if (fixed.contains(u'.')) {
        while (fixed.endsWith(u'0'))
            fixed.chop(1);
        if (fixed.endsWith(u'.'))
            fixed.chop(1);
    }
    return fixed == QStringLiteral("-0") ? QStringLiteral("0") : fixed;
}

MWerteStatus werteStatusFrom(int value)
{
    if (value < 0 || value > static_cast<int>(MWerteStatus::mwsUndefiniert))
        throw std::invalid_argument("value state out of range");
    return static_cast<MWerteStatus>(value);
}

double planeDistance(const MPunkt &a, const MPunkt &b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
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

    const int keep = d.pointPos + decimals;
    std::string digits;
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(d.digits.size())) {
        const bool roundUp = d.digits[keep] >= '5';
        digits = d.digits.substr(0, keep);
        if (roundUp) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++d.pointPos;
            }
        }
    } else {
        digits = d.digits + std::string(keep - d.digits.size(), '0');
    }

    std::string integerPart;
    std::string fraction;
    if (keep < 0) {
        integerPart = "0";
        fraction = std::string(decimals, '0');
    } else if (d.pointPos > 0) {
        integerPart = digits.substr(0, d.pointPos);
        fraction = digits.substr(d.pointPos);
    } else {
        integerPart = "0";
        fraction = std::string(-d.pointPos, '0') + digits;
    }
    const bool negative = d.negative && !(allZero(integerPart) && allZero(fraction));
    QString result = negative ? QStringLiteral("-") : QString();
    result += QString::fromStdString(integerPart);
    if (decimals > 0)
        result += separator + QString::fromStdString(fraction);
    return result;
}

QString FloatToStr2(double value, const QLocale &locale)
{
    return FloatToStrFixed(2, value, locale);
}

QString FloatToStrGeneral(double value, const QLocale &locale)
{
    QString text = GeneralFloatText(value);
    const QString separator = locale.decimalPoint();
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

double StrToFloatSafe(const QString &text)
{
    double value = 0.0;
    return parseStrictDouble(text, value) ? value : 0.0;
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
    if (a < 0 && r < 0)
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
    double r = roundHalfEven(value);
    if (std::fabs(r) < std::fabs(value))
        r += value < 0 ? -1.0 : 1.0;
    return r;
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

// ---- texts --------------------------------------------------------------------

void TrimBlanks(QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    text = text.mid(start, end - start);
}

QString ShortenText(const QString &text, int length, int mode, const QString &ellipsis)
{
    if (text.size() <= length)
        return text;
    const QString dots = ellipsis.isEmpty() ? QStringLiteral("...") : ellipsis;
    length = std::max(length, 0);
    switch (mode) {
    case -1:
        return text.left(length) + dots;
    case 0:
        return text.left(length / 2) + dots + text.right(length / 2);
    case 1:
        return dots + text.right(length);
    default:
        return QString();
    }
}

QString LowerSuffix(const QString &text)
{
    return QStringLiteral("_") + text.toLower();
}

QStringList SplitText(const QString &text, QChar separator, bool trim, bool quotes)
{
    QStringList result;
    QString part;
    bool insideQuotes = false;
    auto finishPart = [&](QString p) {
        if (trim)
            p = trimControl(p);
        if (p.isEmpty())
            p = separator;
        if (p.startsWith(separator))
            p.remove(0, 1);
        result.append(p);
    };
    for (const QChar c : text) {
        if (quotes && c == u'"') {
            insideQuotes = !insideQuotes;
            continue;
        }
        if (c == separator && !insideQuotes) {
            finishPart(part);
            part.clear();
            continue;
        }
        part += c;
    }
    if (trim)
        part = trimControl(part);
    if (!part.isEmpty())
        result.append(part);
    return result;
}

QStringList SplitNonEmpty(const QString &text, QChar separator)
{
    QStringList parts = SplitText(text, separator, true, false);
    parts.removeAll(QString());
    return parts;
}

QString JoinWithSeparator(const QStringList &list, const QString &separator)
{
    QString result;
    for (const QString &entry : list)
        if (!entry.isEmpty())
            result += separator + entry;
    return result;
}

QString FormatPlaceholders(const QString &text, const QStringList &values)
{
    QString result = text;
    for (int i = 0; i < std::min<qsizetype>(values.size(), 7); ++i)
        result.replace(QStringLiteral("%s") + QString::number(i + 1), values[i], Qt::CaseInsensitive);
    return result;
}

// ---- weighting codes and rounding steps ---------------------------------------

double FractionOfCode(int code, double defaultValue)
{
    static constexpr double fractions[] = {0.0, 0.25, 0.5, 0.75, 1.0, -0.25, -0.5, -0.75, -1.0};
    return code >= 1 && code <= 9 ? fractions[code - 1] : defaultValue;
}

int FractionToWichtung(double fraction)
{
    const double scaled = roundHalfEven(fraction * 100.0);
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

// ---- point texts ----------------------------------------------------------------

QString MXPunktToStr(const MXPunkt &point)
{
    QString text = pointNumberText(point.Punkt.x) + u';' + pointNumberText(point.Punkt.y) + u';'
        + pointNumberText(point.Punkt.z) + u';' + QString::number(static_cast<int>(point.State));
    if (!point.Text.isEmpty())
        text += u';' + point.Text;
    return text;
}

MXPunkt StrToMXPunkt(const QString &text)
{
    MXPunkt result;
    qsizetype pos = 0;
    // Text up to the next ";" (or the end), read leniently.
    auto nextValue = [&]() {
        if (pos > text.size())
            return 0.0;
        qsizetype end = text.indexOf(u';', pos);
        if (end < 0)
            end = text.size();
        const double value = StrToFloatLenient(text.mid(pos, end - pos));
        pos = end + 1;
        return value;
    };
    result.Punkt.x = nextValue();
    result.Punkt.y = nextValue();
    result.Punkt.z = nextValue();
    const double state = roundHalfEven(nextValue());
    if (state >= 0 && state <= static_cast<int>(MStatus::MSThidden))
        result.State = static_cast<MStatus>(static_cast<int>(state));
    if (pos <= text.size())
        result.Text = text.mid(pos);
    return result;
}

void StrToWertekette(const QString &text, MWertekette &chain)
{
    chain.Status = MWerteStatus::mwsUndefiniert;
    if (text.isEmpty())
        return;
    if (text.startsWith(u'-')) {
        chain.Richtung = 1;
        chain.Kette = text.mid(1);
    } else {
        chain.Richtung = 0;
        chain.Kette = text;
    }
    const qsizetype semicolon = text.indexOf(u';');
    if (semicolon >= 0)
        chain.Status = werteStatusFrom(parseStrictInt(text.mid(semicolon + 1)));
}

void StrToMWinkel(const QString &text, MWinkel &angle)
{
    angle.Status = MWerteStatus::mwsUndefiniert;
    const qsizetype semicolon = text.indexOf(u';');
    if (semicolon < 0)
        return;
    double value = 0.0;
    if (!parseStrictDouble(text.left(semicolon), value))
        throw std::invalid_argument("not a number: " + text.left(semicolon).toStdString());
    angle.Wert = value;
    angle.Status = werteStatusFrom(parseStrictInt(text.mid(semicolon + 1)));
}

// ---- points and arrays --------------------------------------------------------------

void ClearMPunkt(MPunkt &point)
{
    point = MPunkt{};
}

void MPunktAdd(const MPunkt &a, const MPunkt &b, MPunkt &c)
{
    c = MPunktAdd(a, b);
}

void MPunktSubtract(const MPunkt &a, const MPunkt &b, MPunkt &c)
{
    c = MPunktSubtract(a, b);
}

bool PointsEqual2D(const MPunkt &a, const MPunkt &b)
{
    return roundHalfEven(a.x * 1e5) == roundHalfEven(b.x * 1e5)
        && roundHalfEven(a.y * 1e5) == roundHalfEven(b.y * 1e5);
}

bool IsClosedPointArray(const MPunktArray &points)
{
    return !points.empty() && PointsEqual2D(points.front(), points.back());
}

void MPunktToPoint(const MPunkt &point, QPoint &result)
{
    const double x = roundHalfEven(point.x);
    const double y = roundHalfEven(point.y);
    if (!(x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX))
        throw std::range_error("MPunktToPoint: coordinate out of the integer range");
    result = QPoint(static_cast<int>(x), static_cast<int>(y));
}

bool IsPointBetween(const MPunkt &start, const MPunkt &point, const MPunkt &end)
{
    auto between = [](double s, double p, double e) {
        const double toPoint = p - s;
        const double toEnd = e - s;
        return toPoint * toEnd > 0.0 && std::fabs(toPoint) < std::fabs(toEnd);
    };
    return between(start.x, point.x, end.x) && between(start.y, point.y, end.y);
}

void ScaleSegmentAboutMid(MPunkt &p, MPunkt &q, double factor)
{
    const MPunkt oldP = p;
    const MPunkt oldQ = q;
    p.x = oldQ.x + (oldP.x - oldQ.x) * factor;
    p.y = oldQ.y + (oldP.y - oldQ.y) * factor;
    q.x = oldP.x + (oldQ.x - oldP.x) * factor;
    q.y = oldP.y + (oldQ.y - oldP.y) * factor;
}

void PointArrayBounds(const MPunktArray &points, MPunkt &min, MPunkt &max)
{
    min = MPunktXY(kFarSentinel, kFarSentinel);
    max = MPunktXY(-kFarSentinel, -kFarSentinel);
    for (const MPunkt &p : points) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }
}

void PointListBounds(const std::vector<const MPunkt *> &points, MPunkt &min, MPunkt &max)
{
    if (points.empty())
        return;
    min = max = *points.front();
    for (const MPunkt *p : points) {
        min.x = std::min(min.x, p->x);
        min.y = std::min(min.y, p->y);
        max.x = std::max(max.x, p->x);
        max.y = std::max(max.y, p->y);
    }
}

bool ExtendBounds3D(const MPunkt &point, MPunkt &min, MPunkt &max, bool first)
{
    if (first) {
        min = max = point;
        return true;
    }
    min = MPunktXYZ(std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z));
    max = MPunktXYZ(std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z));
    return true;
}

double PolygonAreaInPlane(const MPunktArray &points, bool xy, bool xz, bool yz)
{
    if (points.empty())
        return 0.0;
    const bool closed = MPunktEqualsDigits(points.front(), points.back(), 6);
    auto term = [&](const MPunkt &a, const MPunkt &b) {
        const double d = b.x - a.x;
        if (xz)
            return (a.z + b.z) / 2.0 * d;
        if (xy)
            return (a.y + b.y) / 2.0 * d;
        if (yz)
            return (a.y + b.y) / 2.0 * (b.z - a.z);
        return 0.0;
    };
    double sum = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        sum += term(points[i], points[i + 1]);
    if (!closed)
        sum += term(points.back(), points.front());
    return std::fabs(sum);
}

double CircumradiusOf3Points(const MPunktArray &points)
{
    if (points.size() < 3)
        throw std::out_of_range("CircumradiusOf3Points: fewer than three points");
    const double a = planeDistance(points[0], points[1]);
    const double b = planeDistance(points[1], points[2]);
    const double c = planeDistance(points[2], points[0]);
    const double s = (a + b + c) / 2.0;
    const double d = s * (s - a) * (s - b) * (s - c);
    if (d < 0.0)
        return 0.0;
    const double k = 4.0 * std::sqrt(d);
    if (k == 0.0)
        return 0.0;
    return a * b * c / k;
}

void CalcArcFromPoints(const MPunktArray &points, MBogen &arc)
{
    if (points.size() < 3)
        throw std::out_of_range("CalcArcFromPoints: fewer than three points");
    MPunkt p0 = points[0];
    MPunkt p1 = points[1];
    const MPunkt p2 = points[2];

    const double a = planeDistance(p1, p0);
    const double b = planeDistance(p2, p1);
    const double c = planeDistance(p2, p0);
    const double s = (a + b + c) / 2.0;
    const double product = s * (s - a) * (s - b) * (s - c);
    const double denominator = 4.0 * std::sqrt(std::max(product, 0.0));
    const double r = SameValue5(denominator, 0.0) ? 0.0 : a * b * c / denominator;

    // Crossing of the perpendicular bisectors of p1p2 and p0p2.
    const MPunkt m1 = MPunktXY((p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0);
    const MPunkt dir1 = MPunktXY(-(p2.y - p1.y), p2.x - p1.x);
    const MPunkt m2 = MPunktXY((p0.x + p2.x) / 2.0, (p0.y + p2.y) / 2.0);
    const MPunkt dir2 = MPunktXY(-(p2.y - p0.y), p2.x - p0.x);
    const double det = dir1.x * dir2.y - dir1.y * dir2.x;
    double t = 1.0;
    if (!SameValue5(det, 0.0))
        t = ((m2.x - m1.x) * dir2.y - (m2.y - m1.y) * dir2.x) / det;
    const MPunkt centre = MPunktXY(m1.x + t * dir1.x, m1.y + t * dir1.y);

    // The arc runs counter-clockwise from p3 to P4 and must pass through p2:
    // when p2 is not inside the sweep from p0 to p1, the ends change places.
    auto angleOf = [&](const MPunkt &p) {
        const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
        return angle < 0 ? angle + 2 * std::numbers::pi : angle;
    };
    const double a0 = angleOf(p0);
    double a1 = angleOf(p1);
    double a2 = angleOf(p2);
    if (a1 < a0)
        a1 += 2 * std::numbers::pi;
    if (a2 < a0)
        a2 += 2 * std::numbers::pi;
    if (a2 > a1)
        std::swap(p0, p1);

    arc.MP = centre;
    arc.p1 = MPunktXY(centre.x - r, centre.y - r);
    arc.p2 = MPunktXY(centre.x + r, centre.y + r);
    arc.p3 = MPunktXY(p0.x, p0.y);
    arc.P4 = MPunktXY(p1.x, p1.y);
    arc.radius = r;
    arc.PRef = {p2};
}

void CalcArcCenter(const MPunktArray &points, MPunkt &centre)
{
    MBogen arc;
    CalcArcFromPoints(points, arc);
    centre = arc.MP;
}

// ---- radial lens model -------------------------------------------------------------

double RadialLensFactor(const MPunkt &p, const MPunkt &c, double k)
{
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    return 1.0 - k * (dx * dx + dy * dy);
}

MPunkt LensDistortPoint(const MPunkt &p, const MPunkt &c, double k)
{
    const double f = RadialLensFactor(p, c, k);
    return MPunktXYZ(c.x + (p.x - c.x) * f, c.y + (p.y - c.y) * f, p.z);
}

MPunkt RadialLensShift(const MPunkt &p, const MPunkt &c, double k)
{
    const double f = RadialLensFactor(p, c, k);
    return MPunktXYZ(p.x - (p.x - c.x) * f, p.y - (p.y - c.y) * f, p.z);
}

MPunkt LensInverseDirect(const MPunkt &p, const MPunkt &c, double k)
{
    const double f = RadialLensFactor(p, c, k);
    return MPunktXYZ(c.x + (p.x - c.x) / f, c.y + (p.y - c.y) / f, p.z);
}

MPunkt LensInverseChecked(const MPunkt &p, const MPunkt &c, double k)
{
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    if (SameValue5(dx * dx + dy * dy, 0.0) || k < 2e-16)
        return p;
    return LensInverseDirect(p, c, k);
}

MPunkt LensUndistortPoint(const MPunkt &p, const MPunkt &c, double k, int stepLimit,
                          double tolerance, bool &ok)
{
    MPunkt q = LensInverseDirect(p, c, k);
    double e = 0.0;
    double previous = 0.0;
    int count = 0;
    do {
        const MPunkt distorted = LensDistortPoint(q, c, k);
        e = planeDistance(distorted, p);
        if (!std::isfinite(e))
            break;
        double g = 1.0;
        if (count > 0 && previous > 0.0) {
            g = e / previous;
            if (g >= 1.0)
                g = 1.0;
        }
        if (e > tolerance) {
            q.x += (p.x - distorted.x) * g;
            q.y += (p.y - distorted.y) * g;
        }
        previous = e;
        ++count;
    } while (!(e <= tolerance || count >= stepLimit));

    ok = std::isfinite(e) && e <= tolerance;
    if (!ok)
        return LensInverseChecked(p, c, k);
    return q;
}

// ---- GUIDs ----------------------------------------------------------------------------

void NewGUID(QUuid &guid)
{
    guid = QUuid::createUuid();
}

// ---- colours, pen and fill codes --------------------------------------------------------

std::uint8_t ColorRed(std::uint32_t colour)
{
    return colour & 0xFF;
}

std::uint8_t ColorGreen(std::uint32_t colour)
{
    return (colour >> 8) & 0xFF;
}

std::uint8_t ColorBlue(std::uint32_t colour)
{
    return (colour >> 16) & 0xFF;
}

int FontStylesToInt(const QFont &font)
{
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0)
        | (font.strikeOut() ? 8 : 0);
}

void IntToFontStyles(int code, QFont &font)
{
    font.setBold(code & 1);
    font.setItalic(code & 2);
    font.setUnderline(code & 4);
    font.setStrikeOut(code & 8);
}

int BrushStyleToPatternCode(Qt::BrushStyle style)
{
    switch (style) {
    case Qt::NoBrush:
        return 7;
    case Qt::HorPattern:
        return 5;
    case Qt::VerPattern:
        return 6;
    case Qt::FDiagPattern:
        return 2;
    case Qt::BDiagPattern:
        return 1;
    case Qt::CrossPattern:
        return 3;
    case Qt::DiagCrossPattern:
        return 4;
    default:
        // Solid and the styles the stored codes do not know.
        return 0;
    }
}

Qt::BrushStyle PatternCodeToBrushStyle(int code)
{
    switch (code) {
    case 0:
        return Qt::SolidPattern;
    case 1:
        return Qt::BDiagPattern;
    case 2:
        return Qt::FDiagPattern;
    case 3:
        return Qt::CrossPattern;
    case 4:
        return Qt::DiagCrossPattern;
    case 5:
        return Qt::HorPattern;
    case 7:
        return Qt::NoBrush;
    default:
        return Qt::VerPattern;
    }
}

int PenStyleToCode(Qt::PenStyle style)
{
    switch (style) {
    case Qt::SolidLine:
        return 0;
    case Qt::DashLine:
        return 1;
    case Qt::DotLine:
        return 2;
    case Qt::DashDotLine:
        return 3;
    case Qt::DashDotDotLine:
        return 4;
    case Qt::NoPen:
        return 5;
    case Qt::CustomDashLine:
        return 7;
    default:
        return -1;
    }
}

Qt::PenStyle CodeToPenStyle(int code)
{
    switch (code) {
    case 1:
        return Qt::DashLine;
    case 2:
    case 8: // alternate pixels
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    case 7:
        return Qt::CustomDashLine;
    default:
        // Solid, inside frame and unknown codes.
        return Qt::SolidLine;
    }
}

// ---- fonts and bitmaps ------------------------------------------------------------------

void SetFontAntialiased(QFont &font)
{
    font.setStyleStrategy(QFont::PreferAntialias);
}

void GetRotatedTextExtent(const QString &text, const QString &faceName, double &height,
                          double &width, [[maybe_unused]] double angle,
                          [[maybe_unused]] const QFont &font, int size)
{
    // The extent is that of the unturned text, as the turned font measures it.
    QFont measured(faceName);
    measured.setPixelSize(std::max(1, std::abs(size)));
    measured.setWeight(QFont::Normal);
    const QFontMetricsF metrics(measured);
    width = metrics.horizontalAdvance(text);
    height = metrics.height();
}

void DrawBitmapToCanvas(QPainter &canvas, const QImage &bitmap)
{
    canvas.drawImage(0, 0, bitmap);
}

void ScaleBitmapRect(QImage &bitmap, int firstColumn, int lastColumn, int lastRow, int firstRow,
                     double factor)
{
    auto scale = [factor](int value) {
        const double scaled = roundHalfEven(value * factor);
        return scaled > 255.0 ? 255 : std::max(0, static_cast<int>(scaled));
    };
    const int x0 = std::max(firstColumn, 0);
    const int x1 = std::min(lastColumn, bitmap.width() - 1);
    const int y0 = std::max(firstRow, 0);
    const int y1 = std::min(lastRow, bitmap.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const QColor c = bitmap.pixelColor(x, y);
            bitmap.setPixelColor(x, y, QColor(scale(c.red()), scale(c.green()), scale(c.blue()), c.alpha()));
        }
    }
}

void DrawPatternRect(QPainter &canvas, int left, int top, const QColor &colour, int pattern,
                     int count, int spacing, int right, int bottom)
{
    canvas.save();
    canvas.setPen(colour);
    const int innerLeft = left + 2;
    const int innerTop = top + 2;
    const int innerRight = right - 2;
    const int innerBottom = bottom - 2;
    if (pattern == 0) {
        canvas.fillRect(QRect(QPoint(innerLeft, innerTop), QPoint(innerRight, innerBottom)), colour);
        canvas.restore();
        return;
    }
    if (pattern == 2 || pattern == 6) {
        for (int i = 1; i <= count; ++i) {
            const int y = top + spacing * i + 2 + i - 1;
            if (y >= innerBottom)
                break;
            canvas.drawLine(innerLeft, y, innerRight, y);
        }
    }
    if (pattern == 3 || pattern == 6) {
        for (int i = 1; i <= count; ++i) {
            const int x = left + spacing * i + 2 + i - 1;
            if (x >= innerRight)
                break;
            canvas.drawLine(x, innerTop, x, innerBottom);
        }
    }
    const int height = innerBottom - innerTop;
    canvas.setClipRect(QRect(QPoint(innerLeft, innerTop), QPoint(innerRight, innerBottom)));
    if (pattern == 4 || pattern == 7) {
        for (int i = 1; i <= count; ++i) {
            const int x = innerLeft + 2 * spacing * i;
            canvas.drawLine(x, innerTop, x - height, innerBottom);
        }
    }
    if (pattern == 5 || pattern == 7) {
        for (int i = 1; i <= count; ++i) {
            const int x = innerLeft + 2 * spacing * i;
            canvas.drawLine(x - height, innerTop, x, innerBottom);
        }
    }
    canvas.restore();
}
