#include "common/enginehelpers/EngineTexts.h"

#include "common/system/Utilities.h"

#include <algorithm>

namespace {

// Every character up to the blank goes, as the platform's trim does.
QString trimControl(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].unicode() <= 32)
        ++start;
    while (end > start && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}

} // namespace

void TrimBlanks(QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    text = text.mid(start, end - start);
}

QString ShortenText(const QString &text, int length, int mode, const QString &ellipsis)
{
    if (text.size() <= length)
        return text;
    const QString dots = ellipsis.isEmpty() ? QStringLiteral("...") : ellipsis;
    length = std::max(length, 0);
    switch (mode) {
    case -1:
        return text.left(length) + dots;
    case 0:
        return text.left(length / 2) + dots + text.right(length / 2);
    case 1:
        return dots + text.right(length);
    default:
        return QString();
    }
}

QString LowerSuffix(const QString &text)
{
    return QStringLiteral("_") + text.toLower();
}

QStringList SplitText(const QString &text, QChar separator, bool trim, bool quotes)
{
    QStringList result;
    QString part;
    bool insideQuotes = false;
    // An empty part stands for the separator, which a part then loses from
    // its start: so it stays empty, and a quoted part loses a leading one.
    auto finishPart = [&](QString p) {
        if (trim)
            p = trimControl(p);
        if (p.isEmpty())
            p = separator;
        if (p.startsWith(separator))
            p.remove(0, 1);
        result.append(p);
    };
    for (const QChar c : text) {
        if (quotes && c == u'"') {
            insideQuotes = !insideQuotes;
        } else if (c == separator && !insideQuotes) {
            finishPart(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (trim)
        part = trimControl(part);
    if (!part.isEmpty())
        result.append(part);
    return result;
}

QStringList SplitNonEmpty(const QString &text, QChar separator)
{
    QStringList parts = SplitText(text, separator, true, false);
    parts.removeAll(QString());
    return parts;
}

QString JoinWithSeparator(const QStringList &list, const QString &separator)
{
    QString result;
    for (const QString &entry : list)
        if (!entry.isEmpty())
            result += separator + entry;
    return result;
}

QString FormatPlaceholders(const QString &text, const QString &s1, const QString &s2, const QString &s3,
                           const QString &s4, const QString &s5, const QString &s6, const QString &s7)
{
    return ReplaceParams(text, s1, s2, s3, s4, s5, s6, s7);
}
