#pragma once

// GUIDs as the structure trees store them: braced upper-case text.

#include <QString>
#include <QUuid>

inline QString GuidToText(const QUuid &guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

// The braced form only; anything else (also empty text) gives the null GUID.
inline QUuid GuidFromText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 38 || !t.startsWith(u'{') || !t.endsWith(u'}'))
        return QUuid();
    return QUuid::fromString(t);
}
