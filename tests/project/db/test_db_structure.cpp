// Structure definitions and node data in the project database, on both
// engines: rows as written, trees as read back, saves that fail, one node
// stored on its own, and damaged rows.

#include "helpers/DbFixture.h"

#include "common/system/Utilities.h"

namespace {

using DbStructure = DbEngineTest;
using T = ProjectStructureElemType;

const QDateTime when(QDate(2023, 4, 5), QTime(8, 30, 15, 250));

std::unique_ptr<MStructureDef> definitions()
{
    auto root = std::make_unique<MStructureDef>(QStringLiteral("Projekt"), QStringLiteral("Wurzel"), nullptr,
        T::project, MStructureState::stateFixed);
    root->Guid = QUuid::createUuid();
    const int b = root->AddChild(QStringLiteral("Gebäude"), T::building, MStructureState::stateNormal,
        {QStringLiteral("Altbau"), QStringLiteral("Neubau")});
    MStructureDef *building = root->GetChildDef(b);
    building->Guid = QUuid::createUuid();
    const int f = building->AddChild(QStringLiteral("Geschoss"), T::floor, MStructureState::stateInvisible);
    building->GetChildDef(f)->Guid = QUuid::createUuid();
    const int p = root->AddChild(QStringLiteral("Projektdateien"), T::projectfiles,
        MStructureState::stateNormal, {QStringLiteral("Plan")});
    root->GetChildDef(p)->Guid = QUuid::createUuid();
    return root;
}

MProperty prop(const QString &caption, const QString &text)
{
    return {caption, MPropertyType::propString, text, 0, QUuid::createUuid()};
}

MProperty prop(const QString &caption, int value)
{
    return {caption, MPropertyType::propInteger, QString(), value, QUuid::createUuid()};
}

// A root with two buildings, one with a floor; properties of both kinds,
// spans and stamps on several nodes.
std::unique_ptr<MStructure> nodes(MStructureDef *defs)
{
    MStructureDef *building = defs->GetChildDef(0);
    auto root
        = std::make_unique<MStructure>(QStringLiteral("Projekt"), QStringLiteral("Info"), nullptr, defs);
    root->Guid = QUuid::createUuid();
    root->AddProperty(prop(QStringLiteral("a"), QStringLiteral("eins")));
    root->AddProperty(prop(QStringLiteral("b"), 2));
    root->AddProperty(prop(QStringLiteral("c"), QStringLiteral("drei")));
    root->AddTimeSpan({QStringLiteral("Arbeit"), when, when.addSecs(3600)});
    root->lTimeStamps.append({when, QUuid::createUuid(), QStringLiteral("Start")});
    for (int i = 0; i < 2; ++i) {
        MStructure *child = root->GetChildByIndex(root->AddChild(QStringLiteral("Haus %1").arg(i), building));
        child->Guid = QUuid::createUuid();
        child->Parent = root.get();
        child->CategoryID = i;
        child->AddProperty(prop(QStringLiteral("Fläche"), 100 + i));
        child->AddTimeSpan({QString(), when.addDays(i), QDateTime()});
        if (i == 1) {
            child->lTimeStamps.append({when.addDays(2), QUuid::createUuid(), QStringLiteral("Foto")});
            MStructure *floor
                = child->GetChildByIndex(child->AddChild(QStringLiteral("EG"), building->GetChildDef(0)));
            floor->Guid = QUuid::createUuid();
            floor->Parent = child;
            floor->AddProperty(prop(QStringLiteral("Notiz"), QString(300, QLatin1Char('x'))));
        }
    }
    // A node without a definition.
    MStructure *loose = root->GetChildByIndex(root->AddChild(QStringLiteral("Lose"), nullptr));
    loose->Guid = QUuid::createUuid();
    loose->Parent = root.get();
    return root;
}

QString guidText(const QUuid &guid)
{
    return GUIDToString(guid);
}

// Everything a tree holds, one line per record, in pre-order.
QStringList describe(const MStructureDef &def, int depth = 0)
{
    QStringList lines;
    lines << QStringLiteral("%1def %2|%3|%4|%5|%6")
                 .arg(QString(depth, QLatin1Char(' ')), def.Title, def.Info)
                 .arg(int(def.Type_))
                 .arg(int(def.state))
                 .arg(guidText(def.Guid));
    for (const MStructureType &type : def.UserTypes)
        lines << QStringLiteral("%1type %2|%3")
                     .arg(QString(depth, QLatin1Char(' ')), type.name)
                     .arg(int(type.structType));
    for (const auto &child : def.lChildren) {
        EXPECT_EQ(child->Parent, &def);
        lines << describe(*child, depth + 1);
    }
    return lines;
}

QStringList describe(const MStructure &node, int depth = 0)
{
    const QString indent(depth, QLatin1Char(' '));
    QStringList lines;
    lines << QStringLiteral("%1node %2|%3|%4|%5|%6")
                 .arg(indent, node.Title, node.Info, guidText(node.Guid))
                 .arg(node.CategoryID)
                 .arg(node.Definition ? node.Definition->Title : QStringLiteral("-"));
    for (const MProperty &p : node.lProperties) {
        lines << QStringLiteral("%1prop %2|%3|%4|%5|%6")
                     .arg(indent, p.Caption)
                     .arg(int(p.ptype))
                     .arg(p.svalue)
                     .arg(p.ivalue)
                     .arg(guidText(p.Guid));
    }
    for (const MTimeSpan &s : node.lEditTimes) {
        lines << QStringLiteral("%1span %2|%3|%4")
                     .arg(indent, s.Caption, s.StartTime.toString(Qt::ISODateWithMs),
                         s.EndTime.toString(Qt::ISODateWithMs));
    }
    for (const MTimeStamp &s : node.lTimeStamps)
        lines << QStringLiteral("%1stamp %2|%3|%4")
                     .arg(indent, s.Info, s.Time.toString(Qt::ISODateWithMs), guidText(s.Guid));
    for (const auto &child : node.lChildren) {
        EXPECT_EQ(child->Parent, &node);
        lines << describe(*child, depth + 1);
    }
    return lines;
}

struct Saved
{
    std::unique_ptr<MStructureDef> defs;
    std::unique_ptr<MStructure> root;
};

Saved saveBoth(TDBInterface &db)
{
    Saved saved {definitions(), nullptr};
    saved.root = nodes(saved.defs.get());
    EXPECT_EQ(db.SetProjectStructureDef(saved.defs.get()), MDBError::errNone);
    EXPECT_EQ(db.SetProjectData(saved.root.get()), MDBError::errNone);
    return saved;
}

Saved readBoth(TDBInterface &db)
{
    Saved read;
    EXPECT_EQ(db.GetProjectStructureDef(read.defs), MDBError::errNone);
    EXPECT_EQ(db.GetProjectData(read.root, read.defs.get()), MDBError::errNone);
    return read;
}

TEST_P(DbStructure, BothTreesReadBackAsSaved)
{
    const MProjectHeader header = openNewProject();
    const Saved saved = saveBoth(db());
    const Saved read = readBoth(db());
    ASSERT_TRUE(read.defs && read.root);
    EXPECT_EQ(describe(*read.defs), describe(*saved.defs));
    EXPECT_EQ(describe(*read.root), describe(*saved.root));
    // Definitions are bound by row id, so they are the read tree's own.
    EXPECT_EQ(read.root->Definition, read.defs.get());
    EXPECT_EQ(read.root->GetChildByIndex(2)->Definition, nullptr);

    auto raw = env->raw(header);
    // Explicit ids, pre-order sort ids, parents by id.
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT count(*) FROM Quiro_NodeDefs")).toInt(), 4);
    const QString floorGuid = guidText(saved.defs->GetChildDef(0)->GetChildDef(0)->Guid);
    EXPECT_EQ(
        raw->scalar(QStringLiteral("SELECT sort_id FROM Quiro_NodeDefs WHERE nguid = '%1'").arg(floorGuid))
            .toInt(),
        2);
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT count(*) FROM Quiro_NodeTypes WHERE enum_index = %1")
                              .arg(int(T::building)))
                  .toInt(),
        2);
    const QString houseGuid = guidText(saved.root->GetChildByIndex(1)->Guid);
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT sort_id FROM Quiro_Nodes WHERE nguid = '%1'").arg(houseGuid))
                  .toInt(),
        2);
    EXPECT_EQ(
        raw->scalar(QStringLiteral("SELECT p.id FROM Quiro_Nodes c JOIN Quiro_Nodes p ON c.parent = p.id "
                                   "WHERE c.nguid = '%1'")
                        .arg(houseGuid))
            .toInt(),
        raw->scalar(QStringLiteral("SELECT id FROM Quiro_Nodes WHERE parent = 0")).toInt());
    EXPECT_EQ(
        raw->scalar(QStringLiteral("SELECT node_def_ref FROM Quiro_Nodes WHERE caption = 'Lose'")).toInt(),
        -1);
    // [string, integer, string] keeps its indices across both tables.
    const int rootId = raw->scalar(QStringLiteral("SELECT id FROM Quiro_Nodes WHERE parent = 0")).toInt();
    EXPECT_EQ(
        raw->scalar(
               QStringLiteral("SELECT sum(sort_id) FROM Quiro_Node_Strings WHERE node_ref = %1").arg(rootId))
            .toInt(),
        2);
    EXPECT_EQ(
        raw->scalar(QStringLiteral("SELECT sort_id FROM Quiro_Node_Ints WHERE node_ref = %1").arg(rootId))
            .toInt(),
        1);
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT count(*) FROM Quiro_TimeStamps")).toInt(), 2);
}

TEST_P(DbStructure, SavingTwiceKeepsTheRowCountsAndTheGuids)
{
    const MProjectHeader header = openNewProject();
    const QStringList tables = {"Quiro_NodeDefs", "Quiro_NodeTypes", "Quiro_Nodes", "Quiro_Node_Strings",
        "Quiro_Node_Ints", "Quiro_TimeSpans", "Quiro_TimeStamps"};
    saveBoth(db());
    QList<int> counts;
    for (const QString &table : tables)
        counts << rowCount(header, table);
    EXPECT_EQ(counts, QList<int>({4, 3, 5, 3, 3, 3, 2}));

    // What was read is saved again: time stamps included, nothing doubles.
    Saved read = readBoth(db());
    const QStringList before = describe(*read.root);
    ASSERT_EQ(db().SetProjectStructureDef(read.defs.get()), MDBError::errNone);
    ASSERT_EQ(db().SetProjectData(read.root.get()), MDBError::errNone);
    QList<int> again;
    for (const QString &table : tables)
        again << rowCount(header, table);
    EXPECT_EQ(again, counts);
    EXPECT_EQ(describe(*readBoth(db()).root), before);
}

TEST_P(DbStructure, ProjectsOfOneServerDatabaseKeepTheirOwnTrees)
{
    const MProjectHeader first = openNewProject(QStringLiteral("a.mdb"));
    const Saved saved = saveBoth(db());
    db().CloseProject();
    openNewProject(QStringLiteral("b.mdb"));
    auto other = std::make_unique<MStructure>(QStringLiteral("Anderes"), QString(), nullptr, nullptr);
    ASSERT_EQ(db().SetProjectData(other.get()), MDBError::errNone);
    ASSERT_EQ(db().SetProjectData(other.get()), MDBError::errNone);
    db().CloseProject();

    ASSERT_EQ(db().OpenProject(first.Guid, first.Database), MDBError::errNone);
    EXPECT_EQ(describe(*readBoth(db()).root), describe(*saved.root));
}

TEST_P(DbStructure, EmptyOrClosedProjects)
{
    std::unique_ptr<MStructureDef> defs;
    std::unique_ptr<MStructure> root;
    MStructure node;
    EXPECT_EQ(db().GetProjectStructureDef(defs), MDBError::errNoDBOpenend);
    EXPECT_EQ(db().GetProjectData(root, nullptr), MDBError::errNoDBOpenend);
    EXPECT_EQ(db().SetProjectStructureDef(definitions().get()), MDBError::errNoDBOpenend);
    EXPECT_EQ(db().SetProjectData(&node), MDBError::errNoDBOpenend);
    EXPECT_EQ(db().StoreNode(nullptr), MDBError::errNothingDone);
    EXPECT_EQ(db().StoreNode(&node), MDBError::errNoDBOpenend);
    EXPECT_EQ(db().GetNodeWithoutParamsAndTime(QUuid::createUuid()), nullptr);

    openNewProject();
    EXPECT_EQ(db().SetProjectStructureDef(nullptr), MDBError::errNothingDone);
    EXPECT_EQ(db().SetProjectData(nullptr), MDBError::errNothingDone);
    ASSERT_EQ(db().GetProjectStructureDef(defs), MDBError::errNone);
    ASSERT_TRUE(defs);
    EXPECT_EQ(defs->Title, QLatin1String("Projekt"));
    EXPECT_EQ(defs->Type_, T::project);
    EXPECT_EQ(defs->state, MStructureState::stateFixed);
    EXPECT_EQ(defs->Count(), 0);
    EXPECT_TRUE(defs->UserTypes.isEmpty());
    ASSERT_EQ(db().GetProjectData(root, defs.get()), MDBError::errNone);
    EXPECT_EQ(root, nullptr);
    int sortid = 5;
    EXPECT_EQ(db().GetNodeDBIndex(QUuid::createUuid(), sortid), 0);
    EXPECT_EQ(sortid, 0);
}

TEST_P(DbStructure, AFailedSaveLeavesThePreviousTree)
{
    struct Case
    {
        const char *name;
        const char *table;
        const char *column;
        const char *value;
        bool abort;
    };
    const Case cases[] = {
        {"node row dropped", "Quiro_Nodes", "caption", "EG", false},
        {"node row refused", "Quiro_Nodes", "caption", "EG", true},
        {"property refused", "Quiro_Node_Ints", "caption", "Fläche", true},
        {"stamp refused", "Quiro_TimeStamps", "info", "Foto", true},
        {"definition dropped", "Quiro_NodeDefs", "caption", "Geschoss", false},
        {"user type dropped", "Quiro_NodeTypes", "typname", "Plan", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        env.reset();
        env = std::make_unique<DbTestEnv>(GetParam());
        const MProjectHeader header = openNewProject();
        // The previous tree: the root alone, with a definition tree of one.
        auto oldDefs = std::make_unique<MStructureDef>(QStringLiteral("Alt"), QString(), nullptr, T::project,
            MStructureState::stateFixed, QStringList {"Typ"});
        auto oldRoot = std::make_unique<MStructure>(QStringLiteral("Alt"), QString(), nullptr, oldDefs.get());
        oldRoot->lTimeStamps.append({when, QUuid::createUuid(), QStringLiteral("alt")});
        ASSERT_EQ(db().SetProjectStructureDef(oldDefs.get()), MDBError::errNone);
        ASSERT_EQ(db().SetProjectData(oldRoot.get()), MDBError::errNone);
        const Saved before = readBoth(db());

        addInsertTrigger(
            header, QLatin1String(c.table), QLatin1String(c.column), QString::fromUtf8(c.value), c.abort);
        Saved next {definitions(), nullptr};
        next.root = nodes(next.defs.get());
        const bool definitionCase = QLatin1String(c.table).startsWith(QLatin1String("Quiro_NodeDefs"))
            || QLatin1String(c.table).startsWith(QLatin1String("Quiro_NodeTypes"));
        const auto save = [&]() {
            return definitionCase ? db().SetProjectStructureDef(next.defs.get())
                                  : db().SetProjectData(next.root.get());
        };
        if (c.abort) {
            EXPECT_THROW(save(), EDBError);
        } else {
            EXPECT_EQ(save(), MDBError::errDBAccessError);
        }
        // Still usable, and the old rows are all there.
        EXPECT_TRUE(db().IsProjectOpen());
        const Saved after = readBoth(db());
        EXPECT_EQ(describe(*after.defs), describe(*before.defs));
        EXPECT_EQ(describe(*after.root), describe(*before.root));
    }
}

TEST_P(DbStructure, StoreNodeReplacesTheNodeAndItsSubtreeOnce)
{
    const MProjectHeader header = openNewProject();
    Saved saved = saveBoth(db());
    MStructure *house = saved.root->GetChildByIndex(1);
    house->Title = QStringLiteral("Haus neu");
    house->AddProperty(prop(QStringLiteral("neu"), 7));
    house->lTimeStamps.append({when.addDays(9), QUuid::createUuid(), QStringLiteral("zweiter")});
    MStructure *floor = house->GetChildByIndex(0);
    MStructure *attic = floor->GetChildByIndex(floor->AddChild(QStringLiteral("Dach"), nullptr));
    attic->Guid = QUuid::createUuid();
    attic->Parent = floor;

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(db().StoreNode(house), MDBError::errNone);
        EXPECT_EQ(rowCount(header, QStringLiteral("Quiro_Nodes")), 6);
        EXPECT_EQ(rowCount(header, QStringLiteral("Quiro_TimeStamps")), 3);
        EXPECT_EQ(rowCount(header, QStringLiteral("Quiro_Node_Ints")), 4);
        const Saved read = readBoth(db());
        ASSERT_TRUE(read.root);
        // The stored house sorts by the sort id it was given; find it by GUID.
        const MStructure *storedHouse = read.root->find(house->Guid);
        ASSERT_NE(storedHouse, nullptr);
        EXPECT_EQ(describe(*storedHouse, 1), describe(*house, 1));
        EXPECT_EQ(read.root->Count(), 3);
    }
    // A node without a parent is stored as a root of its own.
    auto lone = std::make_unique<MStructure>(QStringLiteral("Allein"), QString(), nullptr, nullptr);
    lone->Guid = QUuid::createUuid();
    ASSERT_EQ(db().StoreNode(lone.get()), MDBError::errNone);
    int sortid = -1;
    EXPECT_GT(db().GetNodeDBIndex(lone->Guid, sortid), 0);
    EXPECT_EQ(sortid, 0);
    const std::unique_ptr<MStructure> bare = db().GetNodeWithoutParamsAndTime(house->Guid);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Title, QLatin1String("Haus neu"));
    EXPECT_EQ(bare->CategoryID, 1);
    EXPECT_EQ(bare->PropertyCount(), 0);
    EXPECT_EQ(bare->Count(), 0);
}

TEST_P(DbStructure, DamagedRowsLoadWhatTheyCan)
{
    const MProjectHeader header = openNewProject();
    saveBoth(db());
    auto raw = env->raw(header);
    const int pref = header.DBIndex;
    raw->exec(QStringLiteral("UPDATE Quiro_Nodes SET nguid = 'kaputt}' WHERE caption = 'EG'"));
    raw->exec(QStringLiteral("UPDATE Quiro_Node_Strings SET prop_guid = '{nicht}' WHERE caption = 'a'"));
    raw->exec(QStringLiteral("UPDATE Quiro_TimeStamps SET ts_guid = 'x' WHERE info = 'Start'"));
    raw->exec(QStringLiteral("UPDATE Quiro_NodeDefs SET nguid = '' WHERE caption = 'Geschoss'"));
    // A user type of the old project-files index, a span of no node, a stamp
    // written before stamps kept their node, and two nodes that point at
    // each other below no root.
    raw->exec(QStringLiteral("UPDATE Quiro_NodeTypes SET enum_index = 33 WHERE typname = 'Plan'"));
    raw->exec(QStringLiteral(
        "INSERT INTO Quiro_TimeSpans (id, project_ref, caption, node_ref) VALUES (900, %1, 'weg', 999)")
                  .arg(pref));
    raw->exec(QStringLiteral(
        "INSERT INTO Quiro_TimeStamps (id, info, project_ref, ts_guid) VALUES (900, 'alt', %1, '')")
                  .arg(pref));
    raw->exec(QStringLiteral("INSERT INTO Quiro_Nodes (id, project_ref, parent, caption, sort_id) VALUES "
                             "(901, %1, 902, 'Schleife 1', 50), (902, %1, 901, 'Schleife 2', 51)")
                  .arg(pref));

    Saved read;
    QList<MTimeSlot> timeSlots;
    ASSERT_EQ(db().GetProjectStructureDef(read.defs), MDBError::errNone);
    ASSERT_EQ(db().GetProjectData(read.root, timeSlots, read.defs.get()), MDBError::errNone);
    ASSERT_TRUE(read.root);
    EXPECT_TRUE(read.root->GetChildByIndex(1)->GetChildByIndex(0)->Guid.isNull());
    EXPECT_TRUE(read.root->lProperties.at(0).Guid.isNull());
    EXPECT_TRUE(read.defs->GetChildDef(0)->GetChildDef(0)->Guid.isNull());
    EXPECT_EQ(read.defs->GetChildDef(1)->UserTypes.at(0).structType, T::projectfiles);
    EXPECT_EQ(read.root->Count(), 3);
    ASSERT_EQ(read.root->TimeStampCount(), 2);
    EXPECT_TRUE(read.root->lTimeStamps.at(0).Guid.isNull());
    EXPECT_EQ(read.root->lTimeStamps.at(1).Info, QLatin1String("alt"));
    ASSERT_EQ(timeSlots.size(), 4);
    EXPECT_EQ(timeSlots.at(0).Struct, read.root.get());
    EXPECT_EQ(timeSlots.at(3).TimeSpan.Caption, QLatin1String("weg"));
    EXPECT_EQ(timeSlots.at(3).Struct, nullptr);
}

QD_INSTANTIATE_FOR_ENGINES(DbStructure);

} // namespace
