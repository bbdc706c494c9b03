#pragma once

// A project in memory for the structure dialogs: a building with two
// floors, a hidden room-group level holding two rooms, and a data branch
// that the structure views never show.

#include "app/core/Project.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <QStringList>

#include <memory>

namespace StructureFixture {

using T = ProjectStructureElemType;
using S = MStructureState;

struct Defs
{
    MStructureDef *project = nullptr;
    MStructureDef *estate = nullptr;
    MStructureDef *building = nullptr;
    MStructureDef *floor = nullptr;
    MStructureDef *area = nullptr;
    MStructureDef *room = nullptr;
    MStructureDef *data = nullptr;
    MStructureDef *date = nullptr;
};

inline MStructureDef *addDef(
    MStructureDef *parent, const QString &title, T type, S state, const QStringList &types)
{
    auto def = std::make_unique<MStructureDef>(title, QString(), parent, type, state, types);
    MStructureDef *raw = def.get();
    parent->AddChild(std::move(def));
    return raw;
}

inline MStructure *addNode(MStructure *parent, const QString &title, MStructureDef *def)
{
    MStructure *node = parent->GetChildByIndex(parent->AddChild(title, def));
    node->DefinitionGUID = def->Guid;
    node->Parent = parent;
    return node;
}

// Fills the project; answers its definitions.
inline Defs build(MProject &project)
{
    const QStringList standard {QStringLiteral("< Standard >")};
    Defs d;
    project.Header.PName = QStringLiteral("Musterhaus");
    project.structureDef = std::make_unique<MStructureDef>(
        QStringLiteral("Projekt"), QString(), nullptr, T::project, S::stateFixed, standard);
    d.project = project.structureDef.get();
    d.estate = addDef(d.project, QStringLiteral("Liegenschaft"), T::real_estate, S::stateFixed, standard);
    d.building = addDef(d.estate, QStringLiteral("Gebäude"), T::building, S::stateNormal,
        {QStringLiteral("< Standard >"), QStringLiteral("Wohnhaus")});
    d.floor = addDef(d.building, QStringLiteral("Geschoss"), T::floor, S::stateNormal, standard);
    d.area = addDef(d.floor, QStringLiteral("Raumgruppe"), T::area, S::stateInvisible, standard);
    d.room = addDef(d.area, QStringLiteral("Raum"), T::room, S::stateNormal,
        {QStringLiteral("< Standard >"), QStringLiteral("Bad"), QStringLiteral("Küche")});
    d.data = addDef(d.estate, QStringLiteral("Daten"), T::data, S::stateFixed, standard);
    d.date = addDef(d.data, QStringLiteral("Datum"), T::date, S::stateFixed, standard);

    auto root = std::make_unique<MStructure>(QStringLiteral("root"), QString(), nullptr, d.project);
    root->DefinitionGUID = d.project->Guid;
    MStructure *estate = addNode(root.get(), QStringLiteral("Liegenschaft"), d.estate);
    MStructure *house = addNode(estate, QStringLiteral("Haus A"), d.building);
    MStructure *eg = addNode(house, QStringLiteral("EG"), d.floor);
    MStructure *group = addNode(eg, QStringLiteral("Standard Raumgruppe"), d.area);
    addNode(group, QStringLiteral("Raum"), d.room);
    addNode(group, QStringLiteral("Küche"), d.room)->CategoryID = 2;
    addNode(house, QStringLiteral("OG"), d.floor);
    MStructure *data = addNode(estate, QStringLiteral("Daten"), d.data);
    addNode(data, QStringLiteral("01.01.2020"), d.date);
    project.setRoot(std::move(root));
    return d;
}

// Pre-order: title, GUID and category of every node, one line each.
inline QStringList snapshot(MStructure *root)
{
    QStringList lines;
    QList<MStructure *> nodes;
    if (root)
        root->getNodes(nodes);
    for (const MStructure *n : std::as_const(nodes))
        lines.append(QString::number(n->Level()) + QStringLiteral(" ") + n->Title + QStringLiteral(" ")
            + n->Guid.toString() + QStringLiteral(" ") + QString::number(n->CategoryID));
    return lines;
}

inline MStructure *node(MProject &project, const QString &title)
{
    return project.Root->find(title);
}

} // namespace StructureFixture
