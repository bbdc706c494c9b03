#include "app/input/ChainCalculator.h"

#include "common/system/Utilities.h"

MChainResult EvaluateChain(const QString &text)
{
    MChainResult result;
    QString rest = text;
    QChar op = QLatin1Char('+');
    while (!rest.isEmpty()) {
        qsizetype split = -1;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QChar c = rest.at(i);
            if (c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('-')
                || c == QLatin1Char('/')) {
                split = i;
                break;
            }
        }
        QString number;
        QChar next = op;
        if (split < 0) {
            number = rest;
            rest.clear();
        } else {
            number = rest.left(split);
            next = rest.at(split);
            rest = rest.mid(split + 1);
        }
        // Digits, signs, one separator and digits; the rest of the number is
        // ignored, and nothing usable is 0.
        const double value = StrToFloatLenient(number);
        ++result.numbers;
        if (op == QLatin1Char('-'))
            result.value -= value;
        else if (op == QLatin1Char('*'))
            result.value *= value;
        else if (op == QLatin1Char('/'))
            result.value /= value;
        else
            result.value += value;
        op = next;
    }
    return result;
}
