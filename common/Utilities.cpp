#include "common/Utilities.h"

#include <QLocale>

double StrToFloatLenient(const QString &text)
{
    QString collected;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };

    while (i < n && (isDigit(text[i]) || text[i] == u'-' || text[i] == u'+'))
        collected += text[i++];
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        collected += u'.';
        ++i;
    }
    while (i < n && isDigit(text[i]))
        collected += text[i++];

    if (collected.endsWith(u'.'))
        collected.chop(1);
    if (collected.isEmpty())
        return 0.0;

    bool ok = false;
    const double value = QLocale::c().toDouble(collected, &ok);
    return ok ? value : 0.0;
}
