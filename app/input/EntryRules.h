#pragma once

// The rules of the value entry dialogs, without their widgets: the date
// steps, the number dialog's key filter and the multi-edit's date text.

#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Year + delta, month, day and time kept; a day the target month lacks
// (29 February) becomes its last day.
QDateTime StepYear(const QDateTime &value, int delta);
// Month + delta within the same year: December is followed by January and
// January preceded by December of the same year; the day is reduced to the
// target month's length, the time kept.
QDateTime StepMonth(const QDateTime &value, int delta);

// A key typed into the number dialog's field.
struct MNumberKey
{
    bool pass = false; // the field takes the key as it is
    bool spoken = false;
    QString text; // the field's text when the filter changed it
    int cursor = -1; // and the cursor then
};

// "+" or "-" replaces a sign at the start by the pressed one (cursor to the
// end); otherwise only backspace, digits and the decimal separator (when
// commaEnabled) pass.
MNumberKey FilterNumberKey(
    const QString &text, const QString &keyText, bool backspace, bool commaEnabled, QChar decimalSeparator);

// The multi-edit's date text: locales whose language identifier has its
// three lowest bits zero take the short date-and-time form; the others
// "5. September 2011" or "5. September 2011, 14:07 Uhr".
QString FormatMultiEditDate(const QDateTime &value, const QLocale &locale = QLocale());
