#pragma once

// The rules of the structure definition dialog without its widgets: which
// definitions the tree shows, their state words and images, the visibility
// switches, and the definitions whose user types can be edited.

#include "project/tree/StructureDef.h"

#include <QList>
#include <QString>

class QComboBox;

struct TStringStructureDefPair
{
    QString aName;
    MStructureDef *aDef = nullptr;
};

class TStringStructureDefPairList : public QList<TStringStructureDefPair>
{
public:
    // The first pair with exactly that name; -1.
    int IdxOf(const QString &aName) const;
    // By lower-cased name; equal names keep their order.
    void sort();
    // Clears the box and adds each name with its definition as item data.
    void AddTo(QComboBox *StructureCB) const;
};

namespace StructureDefEditing {

struct ShownDef
{
    MStructureDef *def = nullptr;
    int parent = -1;
};
// Depth-first; non-structural definitions are left out with their subtrees.
QList<ShownDef> shownDefinitions(MStructureDef *root);

// "sichtbar", "unsichtbar", "fest".
QString stateWord(MStructureState state);
// Plain look 4, 5, 3 and selected look 1, 2, 0 for normal, invisible, fixed.
int stateImage(MStructureState state, bool selected);
// Title + " (" + state word + ")".
QString nodeText(const MStructureDef &def);

struct VisibilityButton
{
    QString caption;
    bool enabled = false;
};
VisibilityButton visibilityButton(const MStructureDef &def);
// Normal and invisible swap; fixed stays.
void CycleDefinitionState(MStructureDef &def);
// Every shown definition that is not fixed becomes normal or invisible.
void SetAllDefinitionStates(const QList<ShownDef> &shown, bool visible);

// The shown definitions with user types, once per title (the first wins),
// sorted by title.
TStringStructureDefPairList typeDefinitions(const QList<ShownDef> &shown);
// A new name the list does not hold (any case) is appended; false else.
bool addUserType(MStructureDef &def, const QString &name);
// Removes the first type of exactly that name; "< Standard >" stays.
bool deleteUserType(MStructureDef &def, const QString &name);
QString standardTypeName();

} // namespace StructureDefEditing
