#pragma once

// Energy types of building envelope parts (a short name and a description)
// in lists per kind of component. Elements store the index of their type.
// Read and written in the XML form "energytype" (children "name" and
// "description") inside a list element, the lists inside "energytypegroups".

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

class QComboBox;
class QTreeWidget;

#include <memory>
#include <vector>

namespace vxstXMLarchive {
class MXmlArchive;
}

class vmEnergyTypeClass
{
public:
    vmEnergyTypeClass(const QString &lName, const QString &lDescription)
        : sName(lName), sDescription(lDescription)
    {
    }
    // Name and description from the children "name" and "description"; a
    // missing child leaves its field.
    explicit vmEnergyTypeClass(pugi::xml_node aNode) { Load(aNode); }
    void Load(pugi::xml_node aNode);
    // An "energytype" element at the archive's current node.
    void Save(vxstXMLarchive::MXmlArchive &xa) const;
    bool EqualByValues(const vmEnergyTypeClass &etype) const
    {
        return sName == etype.sName && sDescription == etype.sDescription;
    }

    QString sName;
    QString sDescription;
};

class vmEnergyTypeListClass
{
public:
    vmEnergyTypeListClass() = default;
    // A deep copy of the types.
    vmEnergyTypeListClass(const vmEnergyTypeListClass &etl);
    vmEnergyTypeListClass &operator=(const vmEnergyTypeListClass &etl);

    // False, adding nothing, when an equal type is there.
    bool Add(const QString &sName, const QString &sDesc);
    // False for an index outside the list; the others keep their order.
    bool DeleteByIndex(int iIndex);
    void Clear() { elements.clear(); }
    int GetCount() const { return int(elements.size()); }
    int Count() const { return GetCount(); }
    // The type at i; the first for an index outside a list that has types;
    // a placeholder "noname"/"na" (kept with the list) on an empty list.
    const vmEnergyTypeClass &GetItem(int i);
    bool contains(const QString &ename) const;
    bool contains(const vmEnergyTypeClass &etype) const;
    bool IsType(const QString &s) const { return contains(s); }
    // Appends per type the name, with " - " and the description when there
    // is one; addNamesTo the names alone.
    void Assign(QStringList &sl) const;
    void addNamesTo(QStringList &sl) const;
    // The list view cleared and filled, one row per type: the name, then
    // the description; the combo box cleared and filled with the texts of
    // Assign(sl).
    void Assign(QTreeWidget *lv) const;
    void Assign(QComboBox *cb) const;

    // The "energytype" children of the node "//" + strRoot, appended unless
    // an equal type is there; nothing when the node is missing.
    void Load(vxstXMLarchive::MXmlArchive &xa, const QString &strRoot);
    // An element strRoot with one "energytype" per type.
    void Save(vxstXMLarchive::MXmlArchive &xa, const QString &strRoot) const;

private:
    std::vector<std::unique_ptr<vmEnergyTypeClass>> elements;
    std::vector<std::unique_ptr<vmEnergyTypeClass>> redElements;
};

class vmEnergyTypeGroupClass
{
public:
    vmEnergyTypeGroupClass() = default;
    // Deep copies of the five component lists; the module lists start empty.
    vmEnergyTypeGroupClass(const vmEnergyTypeGroupClass &etg);
    vmEnergyTypeGroupClass &operator=(const vmEnergyTypeGroupClass &) = delete;
    // Replaces the five component lists by deep copies of etg's; the module
    // lists stay.
    void Assign(const vmEnergyTypeGroupClass &etg);
    // The component lists: walls, windows, doors, roofs, shutter boxes.
    vmEnergyTypeListClass *ComponentList(int index);
    // The five component lists from "energytypegroups/<kind>energytypegroup".
    void Load(vxstXMLarchive::MXmlArchive &xa);
    // The five list elements at the archive's current node (the caller has
    // opened "energytypegroups").
    void Save(vxstXMLarchive::MXmlArchive &xa) const;

    vmEnergyTypeListClass oWalls;
    vmEnergyTypeListClass oWindows;
    vmEnergyTypeListClass oDoors;
    vmEnergyTypeListClass oRoofs;
    vmEnergyTypeListClass oShutters;
    vmEnergyTypeListClass oPhotovoltaicModules;
    vmEnergyTypeListClass oCollectorModules;
};

// The index of the first type whose name begins with the two letters,
// searching walls, windows, doors and roofs in turn; 0 when none does.
int FindEnergyTypeIndex(const QString &twoLetters, vmEnergyTypeGroupClass &group);
