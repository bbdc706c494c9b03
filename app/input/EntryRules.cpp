#include "app/input/EntryRules.h"

#include "app/input/LanguageIds.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace {

QDateTime withDate(const QDateTime &value, int year, int month, int day)
{
    const QDate first(year, month, 1);
    const QDate date(year, month, qMin(day, first.daysInMonth()));
    return QDateTime(date, value.time(), value.timeZone());
}

} // namespace

QDateTime StepYear(const QDateTime &value, int delta)
{
    const QDate d = value.date();
    return withDate(value, d.year() + delta, d.month(), d.day());
}

QDateTime StepMonth(const QDateTime &value, int delta)
{
    const QDate d = value.date();
    const int month = ((d.month() - 1 + delta) % 12 + 12) % 12 + 1;
    return withDate(value, d.year(), month, d.day());
}

MNumberKey FilterNumberKey(
    const QString &text, const QString &keyText, bool backspace, bool commaEnabled, QChar decimalSeparator)
{
    MNumberKey result;
    if (keyText == QLatin1String("+") || keyText == QLatin1String("-")) {
        QString rest = text;
        if (rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('-')))
            rest.remove(0, 1);
        result.text = keyText + rest;
        result.cursor = static_cast<int>(result.text.size());
        result.spoken = true;
        return result;
    }
    if (backspace) {
        result.pass = result.spoken = true;
        return result;
    }
    if (keyText.size() == 1) {
        const QChar c = keyText.at(0);
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c == decimalSeparator && commaEnabled))
            result.pass = result.spoken = true;
    }
    return result;
}

QString FormatMultiEditDate(const QDateTime &value, const QLocale &locale)
{
    const int id = LanguageIdOfLocale(locale);
    if (id != 0 && (id & 7) == 0) {
        // The short date, with the time when there is one.
        QString text = locale.toString(value.date(), QLocale::ShortFormat);
        if (value.time() != QTime(0, 0))
            text += QLatin1Char(' ') + locale.toString(value.time(), QLocale::LongFormat);
        return text;
    }
    const QDate d = value.date();
    QString text = QStringLiteral("%1. %2 %3")
                       .arg(d.day())
                       .arg(locale.monthName(d.month(), QLocale::LongFormat))
                       .arg(d.year());
    const QTime t = value.time();
    if (t == QTime(0, 0))
        return text;
    return text + QStringLiteral(", %1:%2 ").arg(t.hour()).arg(t.minute(), 2, 10, QLatin1Char('0'))
        + QCoreApplication::translate("TKvoMultiEdit", "Uhr");
}
