#include "common/xml/XmlValue.h"

#include "common/system/Utilities.h"
#include "common/xml/XmlArchiveBase.h"

#include <QDateTime>
#include <QLocale>

#include <charconv>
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
