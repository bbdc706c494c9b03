#include "common/xml/XmlValue.h"

#include "common/system/Utilities.h"
#include "common/xml/XmlArchiveBase.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

MXmlValue::MXmlValue(const QUuid &guid)
{
    // Straight into the buffer: every element saved writes its GUID.
    GUIDToAscii(guid, m_buffer);
    m_size = 38;
    m_own = true;
}

MXmlValue::MXmlValue(const QDateTime &value)
{
    m_hasOwnText = true;
    if (!value.isValid())
        return; // empty text
    const QLocale locale;
    m_ownText = locale.toString(value.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                + locale.toString(value.time(), QLocale::LongFormat);
}

void MXmlValue::setInteger(long long value)
{
    const auto res = std::to_chars(m_buffer, m_buffer + sizeof m_buffer, value);
    m_size = int(res.ptr - m_buffer);
    m_own = true;
}

namespace {

// Hex digit values by byte, 0xFF for any other byte (NUL included).
constexpr std::array<std::uint8_t, 256> kHexDigit = [] {
    std::array<std::uint8_t, 256> t{};
    t.fill(0xFF);
    for (int c = 0; c < 10; ++c)
        t[size_t('0' + c)] = std::uint8_t(c);
    for (int c = 0; c < 6; ++c) {
        t[size_t('a' + c)] = std::uint8_t(10 + c);
        t[size_t('A' + c)] = std::uint8_t(10 + c);
    }
    return t;
}();

} // namespace

QUuid StoredTextToGUID(const char *text)
{
    const auto *t = reinterpret_cast<const unsigned char *>(text);
    // A NUL before the end fails one of these tests, so no byte past it is read.
    if (t[0] != '{')
        return QUuid();
    std::uint8_t nibbles[32];
    int n = 0;
    for (int i = 1; i < 37; ++i) {
        if (i == 9 || i == 14 || i == 19 || i == 24) {
            if (t[i] != '-')
                return QUuid();
            continue;
        }
        const std::uint8_t d = kHexDigit[t[i]];
        if (d == 0xFF)
            return QUuid();
        nibbles[n++] = d;
    }
    if (t[37] != '}' || t[38] != 0)
        return QUuid();
    const auto bits = [&nibbles](int from, int count) {
        std::uint32_t value = 0;
        for (int k = 0; k < count; ++k)
            value = value << 4 | nibbles[from + k];
        return value;
    };
    QUuid guid;
    guid.data1 = bits(0, 8);
    guid.data2 = ushort(bits(8, 4));
    guid.data3 = ushort(bits(12, 4));
    for (int i = 0; i < 8; ++i)
        guid.data4[i] = uchar(bits(16 + 2 * i, 2));
    return guid;
}

bool MXmlArchiveBase::TextToBool(QStringView text, bool *ok)
{
    const QStringView t = text.trimmed();
    *ok = true;
    // Stored flags are mostly "0" and "-1": no copy for the number parser.
    if (int number = 0; ShortDecimalToInt(t, number))
        return number != 0;
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    QString number = t.toString();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = number.toDouble(ok);
    return *ok && value != 0;
}

int MXmlArchiveBase::TextToInt(QStringView text, bool *ok)
{
    int value = 0;
    if (ShortDecimalToInt(text, value)) {
        *ok = true;
        return value;
    }
    value = text.trimmed().toInt(ok, 10);
    return *ok ? value : 0;
}

double MXmlArchiveBase::TextToDouble(QStringView text)
{
    // The lenient reading stops before an exponent; take it, so that the
    // exponent form the archive writes (1E-6, 1.5E20) reads back.
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    qsizetype i = 0;
    bool digits = false;
    while (i < n && (isDigit(i) || text[i] == u'-' || text[i] == u'+'))
        digits |= isDigit(i++);
    if (i < n && (text[i] == u'.' || text[i] == u','))
        ++i;
    for (; isDigit(i); ++i)
        digits = true;
    qsizetype end = i;
    if (digits && i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'-' || text[j] == u'+'))
            ++j;
        while (isDigit(j))
            end = ++j;
    }
    if (end > i) {
        QString number = text.first(end).toString();
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double value = number.toDouble(&ok);
        if (ok)
            return value;
    }
    return StrToFloatLenient(text);
}
