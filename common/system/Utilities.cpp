#include "common/system/Utilities.h"

#include "common/enginehelpers/EngineNumbers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

QString &languageCode()
{
    static QString code = QStringLiteral("DEU");
    return code;
}

// The default locale without thousands separators.
QLocale displayLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Rounded to hundredths, halves to even, in the shortest fixed notation.
QString hundredthsText(double value)
{
    const double rounded = std::nearbyint(value * 100.0) / 100.0;
    return displayLocale().toString(rounded, 'f', QLocale::FloatingPointShortest);
}

QString sizeText(qint64 size, double divisor, const QString &unit)
{
    return hundredthsText(static_cast<double>(size) / divisor) + u' ' + unit;
}

constexpr double kKB = 1024.0;
constexpr double kMB = 1024.0 * 1024.0;
constexpr double kGB = 1024.0 * 1024.0 * 1024.0;

QString foldAsciiLower(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return folded;
}

} // namespace

QString GetLanguageCode()
{
    return languageCode();
}

void SetLanguageCode(const QString &code)
{
    languageCode() = code;
}

QString FormatFileSize(const QString &byteUnit, const QString &kbUnit, const QString &mbUnit,
                       const QString &gbUnit, const QString &wantedUnit, qint64 size)
{
    Q_UNUSED(gbUnit);
    if (wantedUnit == byteUnit)
        return QString::number(size) + u' ' + wantedUnit;
    if (wantedUnit == kbUnit)
        return sizeText(size, kKB, wantedUnit);
    if (wantedUnit == mbUnit)
        return sizeText(size, kMB, wantedUnit);
    return sizeText(size, kGB, wantedUnit);
}

QString FormatFileSizeUnits(const QString &byteUnit, const QString &kbUnit, const QString &mbUnit,
                            const QString &gbUnit, qint64 size, QString &chosenUnit)
{
    if (size < 1024) {
        chosenUnit = byteUnit;
        return QString::number(size) + u' ' + chosenUnit;
    }
    if (size < 1024LL * 1024) {
        chosenUnit = kbUnit;
        return sizeText(size, kKB, chosenUnit);
    }
    if (size < 1024LL * 1024 * 1024) {
        chosenUnit = mbUnit;
        return sizeText(size, kMB, chosenUnit);
    }
    chosenUnit = gbUnit;
    return sizeText(size, kGB, chosenUnit);
}

QString ReplaceParams(const QString &text, const QString &s1, const QString &s2, const QString &s3,
                      const QString &s4, const QString &s5, const QString &s6, const QString &s7)
{
    const std::array<const QString *, 7> args = {&s1, &s2, &s3, &s4, &s5, &s6, &s7};
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text[i] == u'%' && i + 2 < n && (text[i + 1] == u's' || text[i + 1] == u'S')
            && text[i + 2] >= u'1' && text[i + 2] <= u'7') {
            result += *args[text[i + 2].unicode() - u'1'];
            i += 3;
        } else {
            result += text[i++];
        }
    }
    return result;
}

QString FloatToStr2(double value)
{
    // Rounded at 15 significant digits first, so 1.005 gives "1.01".
    return FloatToStrFixed(2, value, displayLocale());
}

namespace {

// The common short form, [sign]digits[separator digits], of at most 15
// digits: the digits as a whole number are exact in a double, and so is a
// power of ten up to 1e22, so one division rounds as the full conversion
// does. False for anything else, which the full conversion reads.
bool shortDecimal(QStringView text, double &value)
{
    constexpr int kMaxDigits = 15;
    static constexpr std::array<double, kMaxDigits + 1> kPowers {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    const bool negative = p != end && *p == u'-';
    if (p != end && (*p == u'-' || *p == u'+'))
        ++p;
    std::int64_t mantissa = 0;
    int digits = 0;
    for (; p != end && *p >= u'0' && *p <= u'9'; ++p, ++digits)
        mantissa = mantissa * 10 + (*p - u'0');
    // A sign further on makes the text no number: the full reading says so.
    if (p != end && (*p == u'-' || *p == u'+'))
        return false;
    int fraction = 0;
    if (p != end && (*p == u'.' || *p == u',')) {
        for (++p; p != end && *p >= u'0' && *p <= u'9'; ++p, ++fraction)
            mantissa = mantissa * 10 + (*p - u'0');
    }
    if (digits + fraction == 0 || digits + fraction > kMaxDigits)
        return false;
    const double magnitude = double(mantissa) / kPowers[std::size_t(fraction)];
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

double StrToFloatLenient(QStringView text)
{
    double quick = 0.0;
    if (shortDecimal(text, quick))
        return quick;
    // Runs for every coordinate of a project file: collect the ASCII run on
    // the stack and convert it without building a QString.
    QVarLengthArray<char, 64> collected;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const QChar *const data = text.constData();
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };

    while (i < n && (isDigit(data[i]) || data[i] == u'-' || data[i] == u'+'))
        collected.append(char(data[i++].unicode()));
    if (i < n && (data[i] == u'.' || data[i] == u',')) {
        collected.append('.');
        ++i;
    }
    while (i < n && isDigit(data[i]))
        collected.append(char(data[i++].unicode()));

    if (!collected.isEmpty() && collected.back() == '.')
        collected.removeLast();
    // One sign, in front only; any other run of signs is no number.
    const char *first = collected.begin();
    const char *const last = collected.end();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '-' || *first == '+'))
        ++first;
    if (std::find_if(first, last, [](char c) { return c == '-' || c == '+'; }) != last)
        return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last)
        return 0.0;
    return negative ? -value : value;
}

QString ReverseText(const QString &text)
{
    QString reversed;
    reversed.reserve(text.size());
    for (qsizetype i = text.size(); i > 0;) {
        --i;
        if (i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            reversed += text[i - 1];
            reversed += text[i];
            --i;
        } else {
            reversed += text[i];
        }
    }
    return reversed;
}

QString MonthName(int month)
{
    static const char *const names[12] = {
        QT_TRANSLATE_NOOP("Utilities", "Januar"),    QT_TRANSLATE_NOOP("Utilities", "Februar"),
        QT_TRANSLATE_NOOP("Utilities", "März"),      QT_TRANSLATE_NOOP("Utilities", "April"),
        QT_TRANSLATE_NOOP("Utilities", "Mai"),       QT_TRANSLATE_NOOP("Utilities", "Juni"),
        QT_TRANSLATE_NOOP("Utilities", "Juli"),      QT_TRANSLATE_NOOP("Utilities", "August"),
        QT_TRANSLATE_NOOP("Utilities", "September"), QT_TRANSLATE_NOOP("Utilities", "Oktober"),
        QT_TRANSLATE_NOOP("Utilities", "November"),  QT_TRANSLATE_NOOP("Utilities", "Dezember"),
    };
    const int index = std::clamp(month, 1, 12) - 1;
    return QCoreApplication::translate("Utilities", names[index]);
}

int MonthFromName(const QString &text)
{
    QString compact = text;
    compact.remove(u' ');
    const QString wanted = foldAsciiLower(compact);
    for (int month = 1; month <= 12; ++month)
        if (foldAsciiLower(MonthName(month)) == wanted)
            return month;
    bool ok = false;
    const int value = compact.toInt(&ok);
    return ok ? value : -1;
}

void NullGUID(QUuid &guid)
{
    guid = QUuid();
}

bool SameGUID(const QUuid &a, const QUuid &b)
{
    return a == b;
}

// Written out directly: every element saved writes its GUID, and Qt's
// form would still need a second pass to upper case.
void GUIDToAscii(const QUuid &guid, char *out)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    char *d = out;
    const auto put = [&d](quint64 value, int digits) {
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
            *d++ = hex[(value >> shift) & 0xF];
    };
    *d++ = '{';
    put(guid.data1, 8);
    *d++ = '-';
    put(guid.data2, 4);
    *d++ = '-';
    put(guid.data3, 4);
    *d++ = '-';
    put(quint64(guid.data4[0]) << 8 | guid.data4[1], 4);
    *d++ = '-';
    for (int i = 2; i < 8; ++i)
        put(guid.data4[i], 2);
    *d = '}';
}

QString GUIDToString(const QUuid &guid)
{
    char text[38];
    GUIDToAscii(guid, text);
    return QString::fromLatin1(text, sizeof text);
}

namespace {

int hexValue(char32_t c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'A' && c <= 'F')
        return int(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return int(c - 'a' + 10);
    return -1;
}

char32_t codeOf(QChar c)
{
    return c.unicode();
}

char32_t codeOf(char c)
{
    return (unsigned char)c;
}

// The braced form {8-4-4-4-12} in any letter case, read from UTF-16,
// Latin-1 or UTF-8 alike (the archive reads GUIDs from its stored UTF-8).
template <typename View>
QUuid guidOf(View v)
{
    constexpr qsizetype bracedLength = 38;
    if (v.size() != bracedLength)
        return QUuid();
    const auto at = [&v](qsizetype i) { return codeOf(v.data()[i]); };
    if (at(0) != '{' || at(37) != '}' || at(9) != '-' || at(14) != '-' || at(19) != '-' || at(24) != '-')
        return QUuid();
    bool ok = true;
    const auto hex = [&](qsizetype from, int digits) {
        quint64 value = 0;
        for (int k = 0; k < digits; ++k) {
            const int d = hexValue(at(from + k));
            ok = ok && d >= 0;
            value = value << 4 | quint64(d & 0xF);
        }
        return value;
    };
    QUuid guid;
    guid.data1 = uint(hex(1, 8));
    guid.data2 = ushort(hex(10, 4));
    guid.data3 = ushort(hex(15, 4));
    const quint64 clock = hex(20, 4);
    guid.data4[0] = uchar(clock >> 8);
    guid.data4[1] = uchar(clock);
    for (int i = 0; i < 6; ++i)
        guid.data4[2 + i] = uchar(hex(25 + 2 * i, 2));
    return ok ? guid : QUuid();
}

} // namespace

// Only exactly the braced form: QUuid::fromString alone would take a GUID
// followed by any text.
QUuid TextToGUID(QAnyStringView text)
{
    return text.visit([](auto v) { return guidOf(v); });
}

void LogMessage(const QString &text)
{
    Q_UNUSED(text);
}

namespace {
FTPTransfer &ftpTransfer()
{
    static FTPTransfer transfer;
    return transfer;
}
} // namespace

void SetFTPTransfer(FTPTransfer transfer)
{
    ftpTransfer() = std::move(transfer);
}

bool FTPDownloadFile(const QString &host, const QString &remoteFile, const QString &user,
                     const QString &password, int timeoutMs, const DownloadProgress &progress,
                     bool overwrite, const QString &localFile)
{
    if (!ftpTransfer() || (!overwrite && QFileInfo::exists(localFile)))
        return false;
    if (!ftpTransfer()(host, remoteFile, user, password, timeoutMs, progress, localFile))
        return false;
    const QFileInfo arrived(localFile);
    return arrived.isFile() && arrived.size() > 0;
}
