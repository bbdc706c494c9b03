#pragma once

// What the value dialog does with keys and text, without its widgets: the
// text it starts with, which characters the number edit takes, when Enter
// may close it and the signed length it answers.

#include <QChar>
#include <QString>

class twValueEntry
{
public:
    // The character that a construction key opens the dialog with (a digit
    // or ","): the digits of the main block and the keypad, comma, period
    // and the keypad's decimal key; a null character for any other key.
    static QChar firstKeyOf(int qtKey);

    // Starts the entry for the opening character: "0," after a separator or
    // "0", the character itself after any other; "+" sets the sign.
    void start(QChar firstKey);
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // The caret position after start (1-based, as the edit's cursor + 1).
    int caret() const { return m_caret; }
    QString sign() const { return m_sign; }
    void setSign(const QString &sign) { m_sign = sign; }

    // Whether the number edit takes the character: backspace, digits, and
    // one decimal separator.
    static bool acceptsChar(const QString &current, QChar c);

    // The typed value in centimetres, read in the user's unit; Enter closes
    // the dialog only when it is above 0.
    double value() const;
    bool canAccept() const { return value() > 0; }
    // The value with its sign.
    double getLength() const { return m_sign == QLatin1String("-") ? -value() : value(); }

private:
    QString m_text = QStringLiteral("0");
    int m_caret = 2;
    QString m_sign;
};
