#include "formdesigner/templates/QFVerwaltung.h"

#include <QCoreApplication>

twQFVerwaltung::twQFVerwaltung(MStructure *topNode, twQFPatterns *patterns, VariableText variableText)
    : lTopNode(topNode), lPatterns(patterns), lVariableText(std::move(variableText))
{
}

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

MStructure *twQFVerwaltung::nextInTree(MStructure *node)
{
    if (!node)
        return nullptr;
    if (node->Count() > 0)
        return node->GetChildByIndex(0);
    for (MStructure *n = node; n->Parent; n = n->Parent) {
        const int i = n->index();
        if (i >= 0 && i + 1 < n->Parent->Count())
            return n->Parent->GetChildByIndex(i + 1);
    }
    return nullptr;
}

bool twQFVerwaltung::onSelectedBranch(const MStructure *node) const
{
    for (const MStructure *n = fGetSelectedNode ? fGetSelectedNode() : nullptr; n; n = n->Parent)
        if (n == node)
            return true;
    return false;
}

bool twQFVerwaltung::CheckIfComplete(MStructure *node, bool setImage, bool force)
{
    auto *qf = dynamic_cast<MQFStructure *>(node);
    if (!qf)
        return false;
    const bool mustUpdate = lPatterns && lPatterns->MustUpdate;
    if (!mustUpdate && !force && !onSelectedBranch(qf)) {
        // Outside the selected branch the stored answer holds until asked anew.
        switch (qf->CompleteState()) {
        case qfComplete:
            return true;
        case qfIncomplete:
            return false;
        case qfUndefined:
            break;
        }
    }
    bool complete = !lPatterns || lPatterns->CheckIfComplete(qf->QFLevel(), qf->QFType(), qf->QFData());
    for (int i = 0; complete && i < qf->Count(); ++i)
        complete = CheckIfComplete(qf->GetChildByIndex(i), setImage, false);
    qf->setCompleteState(complete ? qfComplete : qfIncomplete);
    if (setImage) {
        qf->ImageIndex = complete ? 2 : 0;
        qf->SelectedIndex = qf->ImageIndex + 1;
    }
    return complete;
}

void twQFVerwaltung::ReInitAllQFData()
{
    for (MStructure *n = lTopNode; n; n = nextInTree(n))
        if (auto *qf = dynamic_cast<MQFStructure *>(n)) {
            QStringList lines;
            InitQF(qf->QFLevel(), qf->QFType(), lines);
            qf->setQFData(lines);
        }
}

void twQFVerwaltung::GetAllUsedQFTypes(twQFLevel level, QStringList &typeSL) const
{
    for (MStructure *n = lTopNode; n; n = nextInTree(n))
        if (const auto *qf = dynamic_cast<const MQFStructure *>(n))
            if (qf->QFLevel() == level && !typeSL.contains(qf->QFType()))
                typeSL << qf->QFType();
}

void twQFVerwaltung::UpdateQF(const QStringList &SL)
{
    if (MQFTable *grid = fGetActiveGrid ? fGetActiveGrid() : nullptr; grid && lPatterns)
        lPatterns->SLDataToGrid(*grid, SL);
}

void twQFVerwaltung::StoreQFData(QStringList &SL)
{
    if (MQFTable *grid = fGetActiveGrid ? fGetActiveGrid() : nullptr; grid && lPatterns)
        lPatterns->GridDataToSL(*grid, SL);
}

void twQFVerwaltung::PrepareGrid()
{
    if (MQFTable *grid = fGetActiveGrid ? fGetActiveGrid() : nullptr; grid && lPatterns)
        lPatterns->FillGrid(*grid, false, 0, true);
}

void twQFVerwaltung::UpdateQFStructure(MStructure *, twQFOperation, twQFTyp, int, const QString &) { }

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
