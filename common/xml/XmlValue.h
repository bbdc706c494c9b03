#pragma once

// The text of a value written as an attribute, element text or node value:
// texts as they are, Booleans "True"/"False", integers in decimal, floating
// values in the general format with "." whatever the locale, GUIDs braced in
// upper case, date-times in the user's locale short date and long time. The readers' conversions back are MXmlArchiveBase::TextToBool,
// TextToInt and TextToDouble.

#include "common/enginehelpers/NumberText.h"

#include <QAnyStringView>
#include <QString>
#include <QUuid>

class QDateTime;

#include <concepts>
#include <string_view>
#include <type_traits>

// A sign and one to nine decimal digits, nothing else: the form nearly
// every stored integer has, read without a general number parser. False
// (value untouched) for any other text. Text is QStringView or
// std::string_view.
template <typename Text>
bool ShortDecimalToInt(const Text &text, int &value)
{
    auto code = [&](qsizetype k) -> char32_t {
        if constexpr (std::is_same_v<std::decay_t<decltype(text[0])>, QChar>)
            return text[k].unicode();
        else
            return (unsigned char)text[k];
    };
    const qsizetype n = qsizetype(text.size());
    qsizetype i = n > 0 && (code(0) == '-' || code(0) == '+') ? 1 : 0;
    if (n <= i || n - i > 9)
        return false;
    int v = 0;
    for (; i < n; ++i) {
        if (code(i) < '0' || code(i) > '9')
            return false;
        v = v * 10 + int(code(i) - '0');
    }
    value = code(0) == '-' ? -v : v;
    return true;
}

// TextToGUID's answer for a NUL-terminated UTF-8 text (the braced form in
// any letter case, else the null GUID), read without measuring the text
// or going through a string view: every element loaded reads two.
QUuid StoredTextToGUID(const char *text);

// A parameter type: it refers to the caller's text and must not outlive
// the call.
class MXmlValue
{
public:
    template <typename S>
        requires(!std::is_arithmetic_v<S> && std::is_constructible_v<QAnyStringView, const S &>)
    MXmlValue(const S &text) : m_text(text)
    {
    }
    template <std::same_as<bool> B>
    MXmlValue(B value) : m_text(value ? "True" : "False")
    {
    }
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::is_same_v<I, char>)
    MXmlValue(I value)
    {
        setInteger(static_cast<long long>(value));
    }
    template <std::floating_point F>
    MXmlValue(F value)
    {
        m_size = FormatGeneralFloat(static_cast<double>(value), m_buffer);
        m_own = true;
    }
    MXmlValue(const QUuid &guid);
    MXmlValue(const QDateTime &value);

    QAnyStringView text() const
    {
        if (m_hasOwnText)
            return m_ownText;
        return m_own ? QAnyStringView(m_buffer, m_size) : m_text;
    }

private:
    void setInteger(long long value);

    QAnyStringView m_text;
    char m_buffer[40] = {};
    int m_size = 0;
    bool m_own = false;
    QString m_ownText; // texts longer than the buffer (date-times)
    bool m_hasOwnText = false;
};
