#include "formdesigner/templates/QFVerwaltung.h"

#include <QCoreApplication>

void twQFVerwaltung::InitQF(twQFLevel level, const QString &type, QStringList &memo) const
{
    memo.clear();
    QList<twQFItem> items;
    if (!lPatterns || !lPatterns->GetQFItemList(level, type, items))
        return;
    for (const twQFItem &item : items) {
        QString line;
        if (item.Status == qfstatSystem && lVariableText)
            line = lVariableText(item.Variable, item.ElemData);
        if (item.Typ == twQFTyp::qftypAuswahl && !item.Strings.isEmpty())
            line = item.Strings.first();
        memo << line;
    }
}

bool twQFVerwaltung::IsEmpty(
    twQFLevel level, const QString &type, const QStringList &memo, bool skipComment) const
{
    QList<twQFItem> items;
    if (!lPatterns || !lPatterns->GetQFItemList(level, type, items) || memo.size() < items.size())
        return true;
    QStringList copy = memo;
    while (!copy.isEmpty() && copy.last().isEmpty())
        copy.removeLast();
    if (copy.size() > items.size() && !skipComment)
        return false; // a free comment follows the items
    for (int n = 0; n < items.size(); ++n) {
        const twQFItem &item = items[n];
        if (item.Status == qfstatSystem)
            continue;
        const bool empty = item.Typ == twQFTyp::qftypAuswahl && !item.Strings.isEmpty()
            ? memo[n] == item.Strings.first()
            : memo[n].isEmpty();
        if (!empty)
            return false;
    }
    return true;
}

QString twQFVerwaltung::QFLevel2String(twQFLevel level, bool singular)
{
    const char *one = nullptr;
    const char *many = nullptr;
    switch (level) {
    case qfLevDoor:
        one = "Tür", many = "Türen";
        break;
    case qfLevWindow:
        one = "Fenster", many = "Fenster";
        break;
    case qfLevExtension:
        one = "Aufbau", many = "Aufbauten";
        break;
    case qfLevHole:
        one = "Durchgang", many = "Durchgänge";
        break;
    case qfLevHeating:
        one = "Heizkörper", many = "Heizkörper";
        break;
    case qfLevDXF:
        one = "Bibliothekselement", many = "Bibliothekselemente";
        break;
    case qfLevOther:
        one = "Raumelement", many = "Raumelemente";
        break;
    default:
        return QString();
    }
    return QCoreApplication::translate("twQFVerwaltung", singular ? one : many);
}
