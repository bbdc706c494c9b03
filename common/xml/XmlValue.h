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
#include <type_traits>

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
