// The structure definitions and node data of the database interface object:
// both trees written as a whole and read back, one node stored on its own,
// and the row-id lookups by GUID.

#include "project/db/DBInterface.h"

#include "common/system/Utilities.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace {

using L = QLatin1StringView;

const QList<QLatin1StringView> NodeTables
    = {DBSchema::Nodes, DBSchema::NodeInts, DBSchema::NodeStrings, DBSchema::TimeSpans, DBSchema::TimeStamps};

// The type stored with user types for the "<projectfiles>" element.
constexpr int LegacyProjectFilesTypeIndex = 33;

int intOf(const TDBRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toInt();
}

QString textOf(const TDBRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

// A GUID column; a text that is no GUID reads as the null GUID, so one
// damaged row does not stop the rest from loading.
QUuid guidOf(const TDBRow &row, const char *column)
{
    return TextToGUID(textOf(row, column));
}

// An enumeration stored as its ordinal.
template <typename E>
E enumOf(int value, E fallback)
{
    if (value < 0 || value > 255)
        return fallback;
    return static_cast<E>(value);
}

template <typename E>
int ordinal(E value)
{
    return static_cast<int>(value);
}

// Links the nodes read from one table into a tree: each row's parent is the
// first row (in read order) with that id; children keep read order. The
// root is the last row with parent 0, else the first row. Only what hangs
// below the root is kept, so rows forming a loop or pointing at a missing
// parent are dropped instead of being owned twice.
template <typename Node>
std::unique_ptr<Node> linkRows(
    std::vector<std::unique_ptr<Node>> &nodes, const QList<int> &ids, const QList<int> &parents)
{
    if (nodes.empty())
        return nullptr;
    qsizetype rootIndex = 0;
    for (qsizetype i = 0; i < parents.size(); ++i) {
        if (parents.at(i) == 0)
            rootIndex = i;
    }
    QHash<int, qsizetype> firstWithId;
    for (qsizetype i = ids.size() - 1; i >= 0; --i)
        firstWithId.insert(ids.at(i), i);
    std::vector<std::vector<qsizetype>> children(nodes.size());
    for (qsizetype i = 0; i < parents.size(); ++i) {
        const auto parent = firstWithId.constFind(parents.at(i));
        if (parent != firstWithId.cend() && *parent != i && i != rootIndex)
            children[static_cast<std::size_t>(*parent)].push_back(i);
    }
    std::unique_ptr<Node> root = std::move(nodes[static_cast<std::size_t>(rootIndex)]);
    std::deque<std::pair<Node *, qsizetype>> open {{root.get(), rootIndex}};
    while (!open.empty()) {
        const auto [node, index] = open.front();
        open.pop_front();
        for (qsizetype child : children[static_cast<std::size_t>(index)]) {
            std::unique_ptr<Node> &slot = nodes[static_cast<std::size_t>(child)];
            if (!slot)
                continue; // reached already
            Node *raw = slot.get();
            raw->Parent = node;
            node->AddChild(std::move(slot));
            open.emplace_back(raw, child);
        }
    }
    return root;
}

// The nodes of a subtree in pre-order.
template <typename Node>
QList<Node *> preOrder(Node *root)
{
    QList<Node *> result;
    std::vector<Node *> stack {root};
    while (!stack.empty()) {
        Node *node = stack.back();
        stack.pop_back();
        result.append(node);
        for (auto child = node->lChildren.rbegin(); child != node->lChildren.rend(); ++child)
            stack.push_back(child->get());
    }
    return result;
}

} // namespace

TDBParams TDBInterface::projectParam() const
{
    return {{QStringLiteral(":pref"), LOpenProjectDBIndex}};
}

void TDBInterface::deleteProjectRows(QLatin1StringView table)
{
    schemaColumn(table, L("project_ref"));
    m_connection.Execute(
        QStringLiteral("DELETE FROM ") + QString(table) + QStringLiteral(" WHERE project_ref = :pref"),
        projectParam());
}

// ---- definitions ----------------------------------------------------------

MDBError TDBInterface::SetProjectStructureDef(MStructureDef *hierarchy)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    if (!hierarchy)
        return MDBError::errNothingDone;

    TDBTransaction transaction(m_connection, {DBSchema::NodeDefs, DBSchema::NodeTypes});
    deleteProjectRows(DBSchema::NodeDefs);
    deleteProjectRows(DBSchema::NodeTypes);

    int id = GetMaxID(DBSchema::NodeDefs, L("id")) + 1;
    int sort = 0;
    std::vector<std::pair<MStructureDef *, int>> stack {{hierarchy, 0}};
    while (!stack.empty()) {
        auto [def, parentId] = stack.back();
        stack.pop_back();
        def->DBIndex = id;
        const int inserted = m_connection.Execute(
            QStringLiteral(
                "INSERT INTO Quiro_NodeDefs (id, project_ref, parent, nguid, caption, info, level_type, "
                "sort_id, state) VALUES (:id, :pref, :parent, :nguid, :caption, :info, :level_type, "
                ":sort_id, :state)"),
            {{QStringLiteral(":id"), id}, {QStringLiteral(":pref"), LOpenProjectDBIndex},
                {QStringLiteral(":parent"), parentId}, {QStringLiteral(":nguid"), GUIDToString(def->Guid)},
                {QStringLiteral(":caption"), DBTextValue(def->Title)},
                {QStringLiteral(":info"), DBTextValue(def->Info)},
                {QStringLiteral(":level_type"), ordinal(def->Type_)}, {QStringLiteral(":sort_id"), sort},
                {QStringLiteral(":state"), ordinal(def->state)}});
        if (inserted <= 0)
            return MDBError::errDBAccessError;
        ++id;
        ++sort;
        for (auto child = def->lChildren.rbegin(); child != def->lChildren.rend(); ++child)
            stack.emplace_back(child->get(), def->DBIndex);
    }

    QList<MStructureType> types;
    for (MStructureDef *def : preOrder(hierarchy)) {
        for (MStructureType &type : def->UserTypes) {
            type.definition_ref_id = def->DBIndex;
            type.structType = def->Type_;
            types.append(type);
        }
    }
    bool failed = false;
    int typeId = GetMaxID(DBSchema::NodeTypes, L("id")) + 1;
    for (const MStructureType &type : std::as_const(types)) {
        const int inserted = m_connection.Execute(
            QStringLiteral("INSERT INTO Quiro_NodeTypes (id, project_ref, typname, def_ref, enum_index) "
                           "VALUES (:id, :pref, :typname, :def_ref, :enum_index)"),
            {{QStringLiteral(":id"), typeId++}, {QStringLiteral(":pref"), LOpenProjectDBIndex},
                {QStringLiteral(":typname"), DBTextValue(type.name)},
                {QStringLiteral(":def_ref"), type.definition_ref_id},
                {QStringLiteral(":enum_index"), ordinal(type.structType)}});
        failed |= inserted <= 0;
    }
    if (failed)
        return MDBError::errDBAccessError;
    transaction.Commit();
    return MDBError::errNone;
}

MDBError TDBInterface::GetProjectStructureDef(std::unique_ptr<MStructureDef> &hierarchy)
{
    hierarchy.reset();
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;

    QList<MStructureType> types;
    for (const TDBRow &row :
        m_connection.Select(QStringLiteral("SELECT id, typname, def_ref, enum_index FROM Quiro_NodeTypes "
                                           "WHERE project_ref = :pref ORDER BY id"),
            projectParam())) {
        MStructureType type;
        type.id = intOf(row, "id");
        type.name = textOf(row, "typname");
        type.definition_ref_id = intOf(row, "def_ref");
        int index = intOf(row, "enum_index");
        if (index == LegacyProjectFilesTypeIndex)
            index = ordinal(ProjectStructureElemType::projectfiles);
        type.structType = enumOf(index, ProjectStructureElemType::unknown);
        types.append(type);
    }

    std::vector<std::unique_ptr<MStructureDef>> defs;
    QList<int> ids;
    QList<int> parents;
    for (const TDBRow &row : m_connection.Select(
             QStringLiteral("SELECT id, parent, nguid, caption, info, level_type, state "
                            "FROM Quiro_NodeDefs WHERE project_ref = :pref ORDER BY sort_id, id"),
             projectParam())) {
        auto def = std::make_unique<MStructureDef>(textOf(row, "caption"), textOf(row, "info"), nullptr,
            enumOf(intOf(row, "level_type"), ProjectStructureElemType::unknown),
            enumOf(intOf(row, "state"), MStructureState::stateNormal));
        def->Guid = guidOf(row, "nguid");
        def->DBIndex = intOf(row, "id");
        def->FillUserTypes(&types);
        ids.append(def->DBIndex);
        parents.append(intOf(row, "parent"));
        defs.push_back(std::move(def));
    }
    hierarchy = linkRows(defs, ids, parents);
    if (!hierarchy) {
        hierarchy = std::make_unique<MStructureDef>(QCoreApplication::translate("TDBInterface", "Projekt"),
            QString(), nullptr, ProjectStructureElemType::project, MStructureState::stateFixed);
    }
    return MDBError::errNone;
}

// ---- node data --------------------------------------------------------------

void TDBInterface::resolveDefinitionIds(const MStructure &hierarchy)
{
    QHash<QUuid, int> stored;
    for (const TDBRow &row : m_connection.Select(
             QStringLiteral(
                 "SELECT id, nguid FROM Quiro_NodeDefs WHERE project_ref = :pref ORDER BY sort_id, id"),
             projectParam())) {
        const QUuid guid = guidOf(row, "nguid");
        if (!stored.contains(guid))
            stored.insert(guid, intOf(row, "id"));
    }
    for (const MStructure *node : preOrder(&hierarchy)) {
        if (!node->Definition)
            continue;
        const auto found = stored.constFind(node->Definition->Guid);
        if (found != stored.cend())
            node->Definition->DBIndex = *found;
    }
}

TDBInterface::NodeCounters TDBInterface::nodeCounters(int firstSortId)
{
    NodeCounters counters;
    counters.node = GetMaxID(DBSchema::Nodes, L("id")) + 1;
    counters.span = GetMaxID(DBSchema::TimeSpans, L("id")) + 1;
    counters.integer = GetMaxID(DBSchema::NodeInts, L("id")) + 1;
    counters.string = GetMaxID(DBSchema::NodeStrings, L("id")) + 1;
    counters.stamp = GetMaxID(DBSchema::TimeStamps, L("id")) + 1;
    counters.sort = firstSortId;
    return counters;
}

void TDBInterface::insertNodeRows(const MStructure &node, int nodeId, NodeCounters &counters)
{
    // These inserts do not decide the result: only a node's own row does.
    for (int i = 0; i < node.PropertyCount(); ++i) {
        const MProperty &prop = node.lProperties.at(i);
        const bool integer = prop.ptype == MPropertyType::propInteger;
        const QString sql = integer
            ? QStringLiteral(
                "INSERT INTO Quiro_Node_Ints (id, project_ref, node_ref, caption, val, prop_guid, "
                "sort_id) VALUES (:id, :pref, :node_ref, :caption, :val, :prop_guid, :sort_id)")
            : QStringLiteral(
                "INSERT INTO Quiro_Node_Strings (id, project_ref, node_ref, caption, val, prop_guid, "
                "sort_id) VALUES (:id, :pref, :node_ref, :caption, :val, :prop_guid, :sort_id)");
        m_connection.Execute(sql,
            {{QStringLiteral(":id"), integer ? counters.integer++ : counters.string++},
                {QStringLiteral(":pref"), LOpenProjectDBIndex}, {QStringLiteral(":node_ref"), nodeId},
                {QStringLiteral(":caption"), DBTextValue(prop.Caption)},
                {QStringLiteral(":val"), integer ? QVariant(prop.ivalue) : DBTextValue(prop.svalue)},
                {QStringLiteral(":prop_guid"), GUIDToString(prop.Guid)}, {QStringLiteral(":sort_id"), i}});
    }
    for (const MTimeSpan &span : node.lEditTimes) {
        m_connection.Execute(
            QStringLiteral(
                "INSERT INTO Quiro_TimeSpans (id, project_ref, start_time, end_time, caption, node_ref) "
                "VALUES (:id, :pref, :start_time, :end_time, :caption, :node_ref)"),
            {{QStringLiteral(":id"), counters.span++}, {QStringLiteral(":pref"), LOpenProjectDBIndex},
                {QStringLiteral(":start_time"), DBDateValue(span.StartTime)},
                {QStringLiteral(":end_time"), DBDateValue(span.EndTime)},
                {QStringLiteral(":caption"), DBTextValue(span.Caption)},
                {QStringLiteral(":node_ref"), nodeId}});
    }
    for (const MTimeStamp &stamp : node.lTimeStamps) {
        m_connection.Execute(
            QStringLiteral("INSERT INTO Quiro_TimeStamps (id, info, project_ref, ts_time, ts_guid, node_ref) "
                           "VALUES (:id, :info, :pref, :ts_time, :ts_guid, :node_ref)"),
            {{QStringLiteral(":id"), counters.stamp++}, {QStringLiteral(":info"), DBTextValue(stamp.Info)},
                {QStringLiteral(":pref"), LOpenProjectDBIndex},
                {QStringLiteral(":ts_time"), DBDateValue(stamp.Time)},
                {QStringLiteral(":ts_guid"), GUIDToString(stamp.Guid)},
                {QStringLiteral(":node_ref"), nodeId}});
    }
}

MDBError TDBInterface::insertSubtree(const MStructure &root, int parentId, NodeCounters &counters)
{
    std::vector<std::pair<const MStructure *, int>> stack {{&root, parentId}};
    while (!stack.empty()) {
        const auto [node, parent] = stack.back();
        stack.pop_back();
        const int id = counters.node++;
        const int inserted = m_connection.Execute(
            QStringLiteral(
                "INSERT INTO Quiro_Nodes (id, project_ref, parent, nguid, caption, info, node_def_ref, "
                "sort_id, category) VALUES (:id, :pref, :parent, :nguid, :caption, :info, "
                ":node_def_ref, :sort_id, :category)"),
            {{QStringLiteral(":id"), id}, {QStringLiteral(":pref"), LOpenProjectDBIndex},
                {QStringLiteral(":parent"), parent}, {QStringLiteral(":nguid"), GUIDToString(node->Guid)},
                {QStringLiteral(":caption"), DBTextValue(node->Title)},
                {QStringLiteral(":info"), DBTextValue(node->Info)},
                {QStringLiteral(":node_def_ref"), node->Definition ? node->Definition->DBIndex : -1},
                {QStringLiteral(":sort_id"), counters.sort++},
                {QStringLiteral(":category"), node->CategoryID}});
        if (inserted <= 0)
            return MDBError::errDBAccessError;
        insertNodeRows(*node, id, counters);
        for (auto child = node->lChildren.rbegin(); child != node->lChildren.rend(); ++child)
            stack.emplace_back(child->get(), id);
    }
    return MDBError::errNone;
}

MDBError TDBInterface::SetProjectData(const MStructure *hierarchy)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    if (!hierarchy)
        return MDBError::errNothingDone;

    TDBTransaction transaction(m_connection, NodeTables);
    resolveDefinitionIds(*hierarchy);
    for (QLatin1StringView table : NodeTables)
        deleteProjectRows(table);
    NodeCounters counters = nodeCounters(0);
    const MDBError result = insertSubtree(*hierarchy, 0, counters);
    if (result != MDBError::errNone)
        return result;
    transaction.Commit();
    return MDBError::errNone;
}

MDBError TDBInterface::GetProjectData(
    std::unique_ptr<MStructure> &hierarchy, const MStructureDef *definitionRoot)
{
    QList<MTimeSlot> timeSlots;
    return GetProjectData(hierarchy, timeSlots, definitionRoot);
}

MDBError TDBInterface::GetProjectData(
    std::unique_ptr<MStructure> &hierarchy, QList<MTimeSlot> &timeSlots, const MStructureDef *definitionRoot)
{
    hierarchy.reset();
    timeSlots.clear();
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;

    // Definitions by row id; the first in pre-order wins, as a search would.
    QHash<int, MStructureDef *> definitions;
    if (definitionRoot) {
        for (MStructureDef *def : preOrder(const_cast<MStructureDef *>(definitionRoot))) {
            if (!definitions.contains(def->DBIndex))
                definitions.insert(def->DBIndex, def);
        }
    }

    std::vector<std::unique_ptr<MStructure>> nodes;
    QList<int> ids;
    QList<int> parents;
    // Fields by their place in the select lists below.
    m_connection.SelectEach(
        QStringLiteral("SELECT id, parent, nguid, caption, info, node_def_ref, category FROM Quiro_Nodes "
                       "WHERE project_ref = :pref ORDER BY sort_id, id"),
        projectParam(), [&](const TDBRow &row) {
            const QVariant defRef = row.value(5);
            MStructureDef *def = defRef.isNull() ? nullptr : definitions.value(defRef.toInt(), nullptr);
            auto node = std::make_unique<MStructure>(
                TextToGUID(row.value(2).toString()), row.value(3).toString(), row.value(4).toString(), nullptr, def);
            const QVariant category = row.value(6);
            node->CategoryID = category.isNull() ? -1 : category.toInt();
            ids.append(row.value(0).toInt());
            parents.append(row.value(1).toInt());
            nodes.push_back(std::move(node));
        });
    // A row's records go to the first node (in read order) with its id.
    QHash<int, MStructure *> byId;
    for (qsizetype i = ids.size() - 1; i >= 0; --i)
        byId.insert(ids.at(i), nodes[static_cast<std::size_t>(i)].get());

    // Properties of both kinds in one list, ordered by their index in the
    // node; ties keep the read order, strings first.
    struct StoredProperty
    {
        MProperty prop;
        int sortId;
        int nodeRef;
    };
    std::vector<StoredProperty> props;
    const auto readProperties = [&](const QString &sql, MPropertyType kind) {
        m_connection.SelectEach(sql, projectParam(), [&](const TDBRow &row) {
            StoredProperty stored;
            stored.nodeRef = row.value(0).toInt();
            stored.prop.Caption = row.value(1).toString();
            stored.prop.ptype = kind;
            if (kind == MPropertyType::propString)
                stored.prop.svalue = row.value(2).toString();
            else
                stored.prop.ivalue = row.value(2).toInt();
            stored.prop.Guid = TextToGUID(row.value(3).toString());
            stored.sortId = row.value(4).toInt();
            props.push_back(std::move(stored));
        });
    };
    readProperties(QStringLiteral("SELECT node_ref, caption, val, prop_guid, sort_id FROM Quiro_Node_Strings "
                                  "WHERE project_ref = :pref ORDER BY id"),
        MPropertyType::propString);
    readProperties(QStringLiteral("SELECT node_ref, caption, val, prop_guid, sort_id FROM Quiro_Node_Ints "
                                  "WHERE project_ref = :pref ORDER BY id"),
        MPropertyType::propInteger);
    std::stable_sort(props.begin(), props.end(),
        [](const StoredProperty &a, const StoredProperty &b) { return a.sortId < b.sortId; });
    for (const StoredProperty &stored : props) {
        if (MStructure *owner = byId.value(stored.nodeRef, nullptr))
            owner->lProperties.append(stored.prop);
    }

    for (const TDBRow &row : m_connection.Select(
             QStringLiteral("SELECT node_ref, caption, start_time, end_time FROM Quiro_TimeSpans "
                            "WHERE project_ref = :pref ORDER BY id"),
             projectParam())) {
        MTimeSlot slot;
        slot.TimeSpan.Caption = textOf(row, "caption");
        slot.TimeSpan.StartTime = DBDateFromValue(row.value(QStringLiteral("start_time")));
        slot.TimeSpan.EndTime = DBDateFromValue(row.value(QStringLiteral("end_time")));
        slot.Struct = byId.value(intOf(row, "node_ref"), nullptr);
        if (slot.Struct)
            slot.Struct->AddTimeSpan(slot.TimeSpan);
        timeSlots.append(slot);
    }

    struct StoredStamp
    {
        MTimeStamp stamp;
        MStructure *owner;
    };
    std::vector<StoredStamp> stamps;
    for (const TDBRow &row :
        m_connection.Select(QStringLiteral("SELECT node_ref, info, ts_time, ts_guid FROM Quiro_TimeStamps "
                                           "WHERE project_ref = :pref ORDER BY id"),
            projectParam())) {
        MTimeStamp stamp;
        stamp.Info = textOf(row, "info");
        stamp.Time = DBDateFromValue(row.value(QStringLiteral("ts_time")));
        stamp.Guid = guidOf(row, "ts_guid");
        const QVariant nodeRef = row.value(QStringLiteral("node_ref"));
        stamps.push_back({stamp, nodeRef.isNull() ? nullptr : byId.value(nodeRef.toInt(), nullptr)});
    }

    hierarchy = linkRows(nodes, ids, parents);
    // Nodes outside the tree are gone now: nothing may point at them.
    QSet<const MStructure *> kept;
    if (hierarchy) {
        for (const MStructure *node : preOrder(hierarchy.get()))
            kept.insert(node);
    }
    for (MTimeSlot &slot : timeSlots) {
        if (!kept.contains(slot.Struct))
            slot.Struct = nullptr;
    }
    // Stamps of rows written before they kept their node, and of nodes no
    // longer in the tree, stay with the root, so the next save keeps them.
    for (StoredStamp &stored : stamps) {
        MStructure *owner = kept.contains(stored.owner) ? stored.owner : hierarchy.get();
        if (owner)
            owner->lTimeStamps.append(stored.stamp);
    }
    return MDBError::errNone;
}

// ---- one node ---------------------------------------------------------------

void TDBInterface::deleteRowsOfNodes(const QList<int> &nodeIds, const MStructure &subtree)
{
    for (int id : nodeIds) {
        const TDBParams params
            = {{QStringLiteral(":pref"), LOpenProjectDBIndex}, {QStringLiteral(":id"), id}};
        m_connection.Execute(
            QStringLiteral("DELETE FROM Quiro_Nodes WHERE project_ref = :pref AND id = :id"), params);
        for (QLatin1StringView table :
            {DBSchema::NodeInts, DBSchema::NodeStrings, DBSchema::TimeSpans, DBSchema::TimeStamps}) {
            m_connection.Execute(QStringLiteral("DELETE FROM ") + QString(table)
                    + QStringLiteral(" WHERE project_ref = :pref AND node_ref = :id"),
                params);
        }
    }
    // Stamps stored before they kept their node are found by their GUID.
    for (const MStructure *node : preOrder(&subtree)) {
        for (const MTimeStamp &stamp : node->lTimeStamps) {
            if (stamp.Guid.isNull())
                continue;
            m_connection.Execute(
                QStringLiteral("DELETE FROM Quiro_TimeStamps WHERE project_ref = :pref AND ts_guid = :guid"),
                {{QStringLiteral(":pref"), LOpenProjectDBIndex},
                    {QStringLiteral(":guid"), GUIDToString(stamp.Guid)}});
        }
    }
}

MDBError TDBInterface::StoreNode(const MStructure *Node2Save)
{
    if (!Node2Save)
        return MDBError::errNothingDone;
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;

    TDBTransaction transaction(m_connection, NodeTables);
    // The stored rows of every node of the subtree go, with the stored
    // descendants of each, so that nothing is stored twice.
    QSet<QUuid> guids;
    for (const MStructure *node : preOrder(Node2Save))
        guids.insert(node->Guid);
    QHash<int, QList<int>> storedChildren;
    QList<int> open;
    for (const TDBRow &row :
        m_connection.Select(
            QStringLiteral("SELECT id, parent, nguid FROM Quiro_Nodes WHERE project_ref = :pref ORDER BY id"),
            projectParam())) {
        const int id = intOf(row, "id");
        storedChildren[intOf(row, "parent")].append(id);
        if (guids.contains(guidOf(row, "nguid")))
            open.append(id);
    }
    QList<int> removed;
    QSet<int> seen;
    while (!open.isEmpty()) {
        const int id = open.takeLast();
        if (seen.contains(id))
            continue;
        seen.insert(id);
        removed.append(id);
        open.append(storedChildren.value(id));
    }
    deleteRowsOfNodes(removed, *Node2Save);

    int parentId = 0;
    int sortId = 0;
    if (const MStructure *parent = Node2Save->Parent) {
        parentId = GetNodeDBIndex(parent->Guid, sortId);
        if (parent->Count() > 0)
            GetNodeDBIndex(parent->lChildren.back()->Guid, sortId);
    }
    NodeCounters counters = nodeCounters(sortId);
    const MDBError result = insertSubtree(*Node2Save, parentId, counters);
    if (result != MDBError::errNone)
        return result;
    transaction.Commit();
    return MDBError::errNone;
}

std::unique_ptr<MStructure> TDBInterface::GetNodeWithoutParamsAndTime(const QUuid &Guid)
{
    if (!IsProjectOpen())
        return nullptr;
    const QList<TDBRow> rows = m_connection.Select(
        QStringLiteral("SELECT id, caption, parent, info, node_def_ref, category FROM Quiro_Nodes "
                       "WHERE project_ref = :pref AND nguid = :nguid ORDER BY id"),
        {{QStringLiteral(":pref"), LOpenProjectDBIndex}, {QStringLiteral(":nguid"), GUIDToString(Guid)}});
    if (rows.isEmpty())
        return nullptr;
    const TDBRow &row = rows.first();
    auto node = std::make_unique<MStructure>(textOf(row, "caption"), textOf(row, "info"), nullptr, nullptr);
    node->Guid = Guid;
    const QVariant category = row.value(QStringLiteral("category"));
    node->CategoryID = category.isNull() ? -1 : category.toInt();
    return node;
}

// ---- lookups ----------------------------------------------------------------

int TDBInterface::GetNodeDBIndex(const QUuid &Guid, int &sortid)
{
    sortid = 0;
    if (!IsProjectOpen())
        return 0;
    const QList<TDBRow> rows = m_connection.Select(
        QStringLiteral(
            "SELECT id, sort_id FROM Quiro_Nodes WHERE project_ref = :pref AND nguid = :nguid ORDER BY id"),
        {{QStringLiteral(":pref"), LOpenProjectDBIndex}, {QStringLiteral(":nguid"), GUIDToString(Guid)}});
    if (rows.isEmpty())
        return 0;
    sortid = intOf(rows.first(), "sort_id");
    return intOf(rows.first(), "id");
}

int TDBInterface::GetNodeDBIndex(const QUuid &Guid)
{
    int sortid = 0;
    return GetNodeDBIndex(Guid, sortid);
}

int TDBInterface::GetFileDBIndex(const QUuid &Guid)
{
    if (!IsProjectOpen())
        return 0;
    const QList<TDBRow> rows = m_connection.Select(
        QStringLiteral("SELECT id FROM Quiro_Files WHERE project_ref = :pref AND fguid = :fguid ORDER BY id"),
        {{QStringLiteral(":pref"), LOpenProjectDBIndex}, {QStringLiteral(":fguid"), GUIDToString(Guid)}});
    return rows.isEmpty() ? 0 : intOf(rows.first(), "id");
}

int TDBInterface::GetAppDBIndex(const QUuid &Guid)
{
    if (!IsProjectOpen())
        return 0;
    const QList<TDBRow> rows = m_connection.Select(
        QStringLiteral("SELECT id FROM Quiro_Applications WHERE project_ref = :pref AND app_guid = :app_guid "
                       "ORDER BY id"),
        {{QStringLiteral(":pref"), LOpenProjectDBIndex}, {QStringLiteral(":app_guid"), GUIDToString(Guid)}});
    return rows.isEmpty() ? 0 : intOf(rows.first(), "id");
}
