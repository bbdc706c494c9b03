// The tables of a new project database, the upgrade of older ones when they
// are opened, and what an upgrade leaves when it fails.

#include "helpers/DbFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace {

// The eleven tables with their columns in order, as a project database has
// them.
const QList<std::pair<QString, QStringList>> &expectedTables()
{
    static const QList<std::pair<QString, QStringList>> tables = {
        {"quiro_projects",
         {"id", "project_name", "editor", "pguid", "created", "modified", "marker", "filesize"}},
        {"quiro_files",
         {"id", "path", "filename", "fguid", "filetype", "caption", "checkindate", "filesize", "fileoriginalsize",
          "project_ref", "created", "exif", "md5tag", "content", "content_thumb", "content_small"}},
        {"quiro_nodes",
         {"id", "project_ref", "parent", "nguid", "caption", "info", "node_def_ref", "sort_id", "category"}},
        {"quiro_node_strings", {"id", "project_ref", "node_ref", "caption", "val", "prop_guid", "sort_id"}},
        {"quiro_node_ints", {"id", "project_ref", "node_ref", "caption", "val", "prop_guid", "sort_id"}},
        {"quiro_timespans", {"id", "project_ref", "start_time", "end_time", "caption", "node_ref"}},
        {"quiro_fileassignments", {"id", "file_ref", "assign_type", "reference", "reference_guid", "comment"}},
        {"quiro_timestamps", {"id", "info", "project_ref", "ts_time", "ts_guid", "node_ref"}},
        {"quiro_applications", {"id", "project_ref", "app_name", "app_guid", "app_version"}},
        {"quiro_nodedefs",
         {"id", "project_ref", "parent", "nguid", "caption", "info", "level_type", "sort_id", "state"}},
        {"quiro_nodetypes", {"id", "project_ref", "typname", "def_ref", "enum_index"}},
    };
    return tables;
}

QStringList expectedTableNames()
{
    QStringList names;
    for (const auto &table : expectedTables())
        names << table.first;
    names.sort();
    return names;
}

// Every table and its columns, as the catalogue has them.
QMap<QString, QStringList> catalogue(RawDb &raw)
{
    QMap<QString, QStringList> result;
    for (const QString &table : raw.tables())
        result.insert(table, raw.columns(table));
    return result;
}

using DbSchema = DbEngineTest;

TEST_P(DbSchema, NewDatabaseHasExactlyTheElevenTablesInColumnOrder)
{
    const MProjectHeader header = env->newProject(QStringLiteral("a.mdb"), QStringLiteral("Alpha"));
    EXPECT_EQ(header.DBIndex, 1);
    db().CloseProject();

    auto raw = env->raw(header);
    EXPECT_EQ(raw->tables(), expectedTableNames());
    for (const auto &[table, columns] : expectedTables())
        EXPECT_EQ(raw->columns(table), columns) << table.toStdString();
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT id FROM Quiro_Projects")).toInt(), 1);

    if (!isServer()) {
        QFile file(header.Database);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(16), QByteArray("SQLite format 3\0", 16));
        // The listing takes a database whose tables keep the texts they
        // were made with for an up-to-date one.
        const QList<DBSchema::MTableDef> &tables = DBSchema::Tables();
        const QStringList &made = TDBDialect::ForEngine(MDBEngine::SQLite).CreateStatements();
        ASSERT_EQ(made.size(), tables.size());
        for (qsizetype i = 0; i < tables.size(); ++i) {
            EXPECT_EQ(raw->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'")
                                      .arg(QString(tables.at(i).name)))
                          .toString(),
                made.at(i));
        }
    }
}

TEST_P(DbSchema, ColumnsHoldWhatTheirKindOfColumnHolds)
{
    const QVariant size = qint64(6'000'000'000LL);
    const QVariant memo = QString(QString(1000, QLatin1Char('x')) + QStringLiteral("ä"));
    const QVariant blob = QByteArray("\0\x01\xff picture\0", 12);
    struct Case {
        const char *table;
        const char *column;
        QVariant value;
    };
    const Case cases[] = {
        // Sizes beyond 32 bits.
        {"Quiro_Projects", "filesize", size},
        {"Quiro_Files", "filesize", size},
        {"Quiro_Files", "fileoriginalsize", size},
        // Memo columns take texts longer than 255 characters.
        {"Quiro_Projects", "marker", memo},
        {"Quiro_Files", "caption", memo},
        {"Quiro_Files", "exif", memo},
        {"Quiro_Nodes", "info", memo},
        {"Quiro_Node_Strings", "val", memo},
        {"Quiro_FileAssignments", "comment", memo},
        {"Quiro_TimeStamps", "info", memo},
        // Picture contents as bytes, zero bytes included.
        {"Quiro_Files", "content", blob},
        {"Quiro_Files", "content_thumb", blob},
        {"Quiro_Files", "content_small", blob},
    };
    const MProjectHeader header = env->newProject(QStringLiteral("a.mdb"), QStringLiteral("Alpha"));
    db().CloseProject();
    auto raw = env->raw(header);
    int id = 100;
    for (const Case &c : cases) {
        const QString table = QLatin1String(c.table);
        const QString column = QLatin1String(c.column);
        SCOPED_TRACE((table + QLatin1Char('.') + column).toStdString());
        ++id;
        raw->exec(QStringLiteral("INSERT INTO %1 (id, %2) VALUES (?, ?)").arg(table, column), {id, c.value});
        const QVariant read =
            raw->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3").arg(column, table).arg(id));
        if (c.value.metaType() == QMetaType::fromType<QByteArray>())
            EXPECT_EQ(read.toByteArray(), c.value.toByteArray());
        else
            EXPECT_EQ(read.toString(), c.value.toString());
    }
}

struct UpgradeCase {
    const char *name;
    bool withApplications;
    QStringList tablesGained;
    bool oldNameLayout;
};

TEST_P(DbSchema, OlderDatabaseGainsWhatIsMissingWhenListedOrOpened)
{
    const UpgradeCase cases[] = {
        {"eight tables, early columns", false, {"quiro_applications", "quiro_nodedefs", "quiro_nodetypes"}, true},
        {"with applications", true, {"quiro_nodedefs", "quiro_nodetypes"}, false},
    };
    for (const UpgradeCase &c : cases) {
        SCOPED_TRACE(c.name);
        env.reset();
        env = std::make_unique<DbTestEnv>(GetParam());
        const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        QMap<QString, QStringList> before;
        {
            auto raw = env->rawFile(QStringLiteral("old.mdb"));
            raw->execAll(OldLayoutSql(GetParam(), c.withApplications));
            // Old layout: the editor in project_name, the project's name in marker.
            raw->exec(c.oldNameLayout
                          ? QStringLiteral("INSERT INTO Quiro_Projects (id, project_name, pguid, marker, filesize) "
                                           "VALUES (1, 'Eva Editor', '%1', 'Altbau', 0)").arg(guid)
                          : QStringLiteral("INSERT INTO Quiro_Projects (id, project_name, pguid, marker, filesize, "
                                           "editor) VALUES (1, 'Altbau', '%1', '', 0, 'Eva Editor')").arg(guid));
            before = catalogue(*raw);
        }

        const MProjectHeaderList listed = db().GetProjects();
        ASSERT_EQ(listed.Count(), 1);
        if (isServer()) {
            // Listing never changes the shared server's schema; opening a
            // project brings it up to date.
            EXPECT_FALSE(db().MustFixProjectName());
            EXPECT_EQ(catalogue(*env->rawFile(QStringLiteral("old.mdb"))), before);
            ASSERT_EQ(db().OpenProject(listed[0].Guid), MDBError::errNone);
            db().CloseProject();
        }
        EXPECT_EQ(db().MustFixProjectName(), c.oldNameLayout);
        for (int pass = 0; pass < 2; ++pass) {
            // The second listing reads the same: the rows keep their layout.
            const MProjectHeaderList again = pass == 0 ? listed : db().GetProjects();
            ASSERT_EQ(again.Count(), 1);
            EXPECT_EQ(again[0].PName, QLatin1String("Altbau")) << pass;
            EXPECT_EQ(again[0].Editor, QLatin1String("Eva Editor")) << pass;
            EXPECT_TRUE(again[0].Marker.isEmpty()) << pass;
            EXPECT_EQ(again[0].Guid, QUuid::fromString(guid));
        }

        auto raw = env->rawFile(QStringLiteral("old.mdb"));
        const QMap<QString, QStringList> after = catalogue(*raw);
        EXPECT_EQ(after.keys(), expectedTableNames());
        for (const auto &[table, columns] : expectedTables()) {
            SCOPED_TRACE(table.toStdString());
            QStringList have = after.value(table);
            QStringList want = columns;
            have.sort();
            want.sort();
            EXPECT_EQ(have, want);
            if (before.contains(table)) {
                // Columns are added at the end; those there stay in place.
                EXPECT_EQ(after.value(table).mid(0, before.value(table).size()), before.value(table));
            } else {
                EXPECT_TRUE(c.tablesGained.contains(table));
                EXPECT_EQ(after.value(table), columns);
            }
        }
    }
}

TEST_P(DbSchema, ADatabaseLackingOneLaterColumnGainsItWhenListedOrOpened)
{
    // All tables there, one column not: the listing's quick look must not
    // take such a database for an up-to-date one.
    for (const DBSchema::MUpgradeColumn &step : DBSchema::UpgradeColumns()) {
        const QString table = QString(step.table).toLower();
        const QString column = QString(step.column);
        SCOPED_TRACE((table + u'.' + column).toStdString());
        env.reset();
        env = std::make_unique<DbTestEnv>(GetParam());
        const MProjectHeader made = env->newProject(QStringLiteral("one.mdb"), QStringLiteral("Altbau"));
        env->rawFile(QStringLiteral("one.mdb"))
            ->exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
        env->recreateInterface();

        const MProjectHeaderList listed = db().GetProjects();
        ASSERT_EQ(listed.Count(), 1);
        EXPECT_EQ(listed[0].Guid, made.Guid);
        if (isServer()) {
            EXPECT_FALSE(env->rawFile(QStringLiteral("one.mdb"))->columns(table).contains(column));
            ASSERT_EQ(db().OpenProject(made.Guid), MDBError::errNone);
            db().CloseProject();
        }
        EXPECT_TRUE(env->rawFile(QStringLiteral("one.mdb"))->columns(table).contains(column));
    }
}

TEST_P(DbSchema, NewRowsInAnUpgradedDatabaseAreReadAsWritten)
{
    const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    {
        auto raw = env->rawFile(QStringLiteral("old.mdb"));
        raw->execAll(OldLayoutSql(GetParam(), false));
        raw->exec(QStringLiteral("INSERT INTO Quiro_Projects (id, project_name, pguid, marker, filesize) "
                                 "VALUES (1, 'Eva Editor', '%1', 'Altbau', 0)").arg(guid));
    }
    db().GetProjects();
    ASSERT_EQ(db().OpenProject(QUuid::fromString(guid)), MDBError::errNone);
    // A new row with a remark but no editor is no old-layout row.
    MProjectHeader added;
    ASSERT_EQ(db().AddProject(QStringLiteral("Neubau"), QString(), QStringLiteral("Bemerkung"), QDateTime(),
                              QDateTime(), QUuid::createUuid(), added),
              MDBError::errNone);
    EXPECT_EQ(added.DBIndex, 2);
    db().CloseProject();

    env->recreateInterface();
    const MProjectHeaderList listed = db().GetProjects();
    ASSERT_EQ(listed.Count(), 2);
    EXPECT_FALSE(db().MustFixProjectName());
    const MProjectHeader &oldRow = listed[0].DBIndex == 1 ? listed[0] : listed[1];
    const MProjectHeader &newRow = listed[0].DBIndex == 1 ? listed[1] : listed[0];
    EXPECT_EQ(oldRow.PName, QLatin1String("Altbau"));
    EXPECT_EQ(oldRow.Editor, QLatin1String("Eva Editor"));
    EXPECT_EQ(newRow.PName, QLatin1String("Neubau"));
    EXPECT_TRUE(newRow.Editor.isEmpty());
    EXPECT_EQ(newRow.Marker, QLatin1String("Bemerkung"));

    // Once updated, the old row is stored in the new layout.
    MProjectHeader old = oldRow;
    ASSERT_EQ(db().UpdateProject(old, false), MDBError::errNone);
    auto raw = env->rawFile(QStringLiteral("old.mdb"));
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT project_name FROM Quiro_Projects WHERE id = 1")).toString(),
              QLatin1String("Altbau"));
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT editor FROM Quiro_Projects WHERE id = 1")).toString(),
              QLatin1String("Eva Editor"));
    raw->close();
    env->recreateInterface();
    const MProjectHeaderList relisted = db().GetProjects();
    ASSERT_EQ(relisted.Count(), 2);
    const MProjectHeader &updated = relisted[0].DBIndex == 1 ? relisted[0] : relisted[1];
    EXPECT_EQ(updated.PName, QLatin1String("Altbau"));
    EXPECT_EQ(updated.Editor, QLatin1String("Eva Editor"));
}

TEST_P(DbSchema, FailedUpgradeLeavesTheDatabaseAsItWas)
{
    // Quiro_Files is a view here, so adding its md5tag column fails after
    // three tables and three columns have gone in.
    QStringList sql = OldLayoutSql(GetParam(), false);
    sql.removeIf([](const QString &s) { return s.startsWith(QLatin1String("CREATE TABLE Quiro_Files ")); });
    sql << QStringLiteral("CREATE VIEW Quiro_Files AS SELECT 1 AS id");
    const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    QMap<QString, QStringList> before;
    {
        auto raw = env->rawFile(QStringLiteral("broken.mdb"));
        raw->execAll(sql);
        raw->exec(QStringLiteral("INSERT INTO Quiro_Projects (id, project_name, pguid, marker, filesize) "
                                 "VALUES (1, 'Eva', '%1', 'Altbau', 0)").arg(guid));
        before = catalogue(*raw);
    }
    ASSERT_EQ(before.size(), 7);

    if (isServer()) {
        // The listing upgrades nothing; opening does, and its failure is the
        // caller's.
        EXPECT_EQ(db().GetProjects().Count(), 1);
        EXPECT_THROW(db().OpenProject(QUuid::fromString(guid)), EDBError);
        EXPECT_FALSE(db().IsProjectOpen());
    } else {
        EXPECT_EQ(db().GetProjects().Count(), 0);
        EXPECT_EQ(db().OpenProject(QUuid::fromString(guid)), MDBError::errNoDBOpenend);
    }
    EXPECT_FALSE(db().MustFixProjectName());

    auto raw = env->rawFile(QStringLiteral("broken.mdb"));
    EXPECT_EQ(catalogue(*raw), before);
}

QD_INSTANTIATE_FOR_ENGINES(DbSchema);

} // namespace
