#include "app/acquisition/StructureDefEditing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TStrukturDefinitionanpassenForm", text);
}

void walk(MStructureDef &def, int parent, QList<StructureDefEditing::ShownDef> &out)
{
    if (!MStructureDef::IsStructuralElemType(def.Type_))
        return;
    out.append({&def, parent});
    const int own = static_cast<int>(out.size()) - 1;
    for (const auto &child : def.lChildren)
        walk(*child, own, out);
}

} // namespace

int TStringStructureDefPairList::IdxOf(const QString &aName) const
{
    for (int i = 0; i < size(); ++i)
        if (at(i).aName == aName)
            return i;
    return -1;
}

void TStringStructureDefPairList::sort()
{
    std::stable_sort(begin(), end(), [](const TStringStructureDefPair &a, const TStringStructureDefPair &b) {
        return a.aName.toLower() < b.aName.toLower();
    });
}

void TStringStructureDefPairList::AddTo(QComboBox *StructureCB) const
{
    StructureCB->clear();
    for (const TStringStructureDefPair &pair : *this)
        StructureCB->addItem(pair.aName, QVariant::fromValue(static_cast<void *>(pair.aDef)));
}

namespace StructureDefEditing {

QList<ShownDef> shownDefinitions(MStructureDef *root)
{
    QList<ShownDef> out;
    if (root)
        walk(*root, -1, out);
    return out;
}

QString stateWord(MStructureState state)
{
    switch (state) {
    case MStructureState::stateNormal:
        return tr("sichtbar");
    case MStructureState::stateInvisible:
        return tr("unsichtbar");
    case MStructureState::stateFixed:
        return tr("fest");
    }
    return {};
}

int stateImage(MStructureState state, bool selected)
{
    const int look = state == MStructureState::stateFixed ? 0 : state == MStructureState::stateNormal ? 1 : 2;
    return selected ? look : look + 3;
}

QString nodeText(const MStructureDef &def)
{
    return def.Title + QStringLiteral(" (") + stateWord(def.state) + QStringLiteral(")");
}

VisibilityButton visibilityButton(const MStructureDef &def)
{
    switch (def.state) {
    case MStructureState::stateNormal:
        return {def.Title + QStringLiteral(" ") + tr("unsichtbar") + QStringLiteral(" (u)"), true};
    case MStructureState::stateInvisible:
        return {def.Title + QStringLiteral(" ") + tr("sichtbar") + QStringLiteral(" (s)"), true};
    case MStructureState::stateFixed:
        break;
    }
    return {def.Title + QStringLiteral(" ") + tr("fest") + QStringLiteral(" (f)"), false};
}

void CycleDefinitionState(MStructureDef &def)
{
    if (def.state == MStructureState::stateNormal)
        def.state = MStructureState::stateInvisible;
    else if (def.state == MStructureState::stateInvisible)
        def.state = MStructureState::stateNormal;
}

void SetAllDefinitionStates(const QList<ShownDef> &shown, bool visible)
{
    for (const ShownDef &entry : shown)
        if (entry.def->state != MStructureState::stateFixed)
            entry.def->state = visible ? MStructureState::stateNormal : MStructureState::stateInvisible;
}

TStringStructureDefPairList typeDefinitions(const QList<ShownDef> &shown)
{
    TStringStructureDefPairList result;
    for (const ShownDef &entry : shown)
        if (entry.def->isUserType() && result.IdxOf(entry.def->Title) < 0)
            result.append({entry.def->Title, entry.def});
    result.sort();
    return result;
}

bool addUserType(MStructureDef &def, const QString &name)
{
    if (name.isEmpty() || def.UserTypes.indexOf(name, true) >= 0)
        return false;
    MStructureType type; // numbers stay zero
    type.name = name;
    def.UserTypes.append(type);
    return true;
}

bool deleteUserType(MStructureDef &def, const QString &name)
{
    if (name == standardTypeName())
        return false;
    for (qsizetype i = 0; i < def.UserTypes.size(); ++i) {
        if (def.UserTypes.at(i).name == name) {
            def.UserTypes.removeAt(i);
            return true;
        }
    }
    return false;
}

QString standardTypeName()
{
    return tr("< Standard >");
}

} // namespace StructureDefEditing
