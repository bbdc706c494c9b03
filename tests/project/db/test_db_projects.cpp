// Listing, creating, adding, opening, closing, updating and deleting
// projects, on both engines; damaged files in the project folder.

#include "helpers/DbFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

using DbProjects = DbEngineTest;

const QDateTime created(QDate(2022, 5, 6), QTime(7, 8, 9, 123));

MProjectHeader add(TDBInterface &db, const QString &name, const QString &editor = QString())
{
    MProjectHeader header;
    EXPECT_EQ(db.AddProject(name, editor, QString(), created, created, QUuid::createUuid(), header),
              MDBError::errNone);
    return header;
}

const MProjectHeader *find(const MProjectHeaderList &list, const QUuid &guid)
{
    for (const MProjectHeader &header : list.Items()) {
        if (header.Guid == guid)
            return &header;
    }
    return nullptr;
}

TEST_P(DbProjects, CreateListOpenCloseAndDelete)
{
    EXPECT_EQ(db().GetProjects().Count(), 0);

    MProjectHeader alpha;
    ASSERT_EQ(db().NewProjectFile(env->dbFile(QStringLiteral("alpha.mdb")), QStringLiteral("Alpha"),
                                  QStringLiteral("Eva"), QStringLiteral("Notiz"), created, created.addSecs(60),
                                  QUuid::createUuid(), alpha),
              MDBError::errNone);
    EXPECT_EQ(alpha.DBIndex, 1);
    EXPECT_EQ(alpha.PName, QLatin1String("Alpha"));
    EXPECT_EQ(alpha.Database,
              isServer() ? env->projectPath() + QLatin1Char('/') : env->dbFile(QStringLiteral("alpha.mdb")));
    // Created, not opened: the caller opens it.
    EXPECT_FALSE(db().IsProjectOpen());
    const MProjectHeader beta = env->newProject(QStringLiteral("beta.mdb"), QStringLiteral("Beta"));
    EXPECT_EQ(beta.DBIndex, isServer() ? 2 : 1);

    const MProjectHeaderList listed = db().GetProjects();
    ASSERT_EQ(listed.Count(), 2);
    const MProjectHeader *read = find(listed, alpha.Guid);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->PName, QLatin1String("Alpha"));
    EXPECT_EQ(read->Editor, QLatin1String("Eva"));
    EXPECT_EQ(read->Marker, QLatin1String("Notiz"));
    EXPECT_EQ(read->Database, alpha.Database);
    EXPECT_EQ(read->DBIndex, 1);
    EXPECT_EQ(read->CreationDate, created);
    EXPECT_EQ(read->ModificationDate, created.addSecs(60));
    EXPECT_EQ(read->SizeInBytes, 0);

    ASSERT_EQ(db().OpenProject(alpha.Guid), MDBError::errNone);
    EXPECT_TRUE(db().IsProjectOpen());
    EXPECT_EQ(db().GetMaxProjectID(), isServer() ? 2 : 1);
    EXPECT_EQ(db().GetMaxID(DBSchema::Projects, QLatin1StringView("id")), isServer() ? 2 : 1);
    EXPECT_EQ(db().GetMaxFileID(), 0);
    EXPECT_EQ(db().CloseProject(), MDBError::errNone);
    EXPECT_FALSE(db().IsProjectOpen());
    EXPECT_EQ(db().GetMaxID(DBSchema::Projects, QLatin1StringView("id")), 0);
    EXPECT_EQ(db().GetMaxProjectID(), 0);

    ASSERT_EQ(db().DeleteProject(alpha), MDBError::errNone);
    const MProjectHeaderList remaining = db().GetProjects();
    ASSERT_EQ(remaining.Count(), 1);
    EXPECT_EQ(remaining[0].Guid, beta.Guid);
    if (!isServer()) {
        // Only the row goes; the caller deletes the file.
        EXPECT_TRUE(QFileInfo::exists(alpha.Database));
    }
}

TEST_P(DbProjects, AddedProjectsTakeTheNextIdAndJoinTheList)
{
    const MProjectHeader first = env->newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
    ASSERT_EQ(db().OpenProject(first.Guid, first.Database), MDBError::errNone);
    const MProjectHeader second = add(db(), QStringLiteral("B"), QStringLiteral("Bob"));
    const MProjectHeader third = add(db(), QStringLiteral("C"));
    EXPECT_EQ(second.DBIndex, 2);
    EXPECT_EQ(third.DBIndex, 3);
    EXPECT_EQ(second.Database, first.Database);
    EXPECT_EQ(second.Editor, QLatin1String("Bob"));
    // A GUID that is there already (a copied project) still gives the new
    // row's id, not that of the first row with the GUID.
    MProjectHeader copy;
    ASSERT_EQ(db().AddProject(QStringLiteral("A copy"), QString(), QString(), created, created, first.Guid, copy),
              MDBError::errNone);
    EXPECT_EQ(copy.DBIndex, 4);
    // The list of the interface knows them without a new listing.
    db().CloseProject();
    EXPECT_EQ(db().OpenProject(third.Guid), MDBError::errNone);
    db().CloseProject();

    env->recreateInterface();
    const MProjectHeaderList listed = db().GetProjects();
    ASSERT_EQ(listed.Count(), 4);
    EXPECT_EQ(find(listed, third.Guid)->DBIndex, 3);
    EXPECT_EQ(find(listed, second.Guid)->PName, QLatin1String("B"));
}

TEST_P(DbProjects, UpdateRewritesTheRowAndRecalculatesTheSize)
{
    MProjectHeader alpha = env->newProject(QStringLiteral("a.mdb"), QStringLiteral("Alpha"));
    db().GetProjects();

    alpha.PName = QStringLiteral("Alpha 2");
    alpha.Editor = QStringLiteral("Ole");
    alpha.Marker = QStringLiteral("geändert");
    alpha.ModificationDate = created.addDays(3);
    alpha.SizeInBytes = 777;
    ASSERT_EQ(db().UpdateProject(alpha, false), MDBError::errNone);
    EXPECT_FALSE(db().IsProjectOpen());
    MProjectHeaderList listed = db().GetProjects();
    const MProjectHeader *read = find(listed, alpha.Guid);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->PName, QLatin1String("Alpha 2"));
    EXPECT_EQ(read->Editor, QLatin1String("Ole"));
    EXPECT_EQ(read->Marker, QStringLiteral("geändert"));
    EXPECT_EQ(read->ModificationDate, created.addDays(3));
    // Without recalculation the stored size stays.
    EXPECT_EQ(read->SizeInBytes, 0);

    // The sum of an empty file list is 0.
    env->raw(alpha)->exec(QStringLiteral("UPDATE Quiro_Projects SET filesize = 55"));
    ASSERT_EQ(db().UpdateProject(alpha, true), MDBError::errNone);
    EXPECT_EQ(alpha.SizeInBytes, 0);
    EXPECT_EQ(find(db().GetProjects(), alpha.Guid)->SizeInBytes, 0);

    {
        auto raw = env->raw(alpha);
        raw->exec(QStringLiteral("INSERT INTO Quiro_Files (id, filesize, project_ref) VALUES (1, 3000000000, %1)")
                      .arg(alpha.DBIndex));
        raw->exec(QStringLiteral("INSERT INTO Quiro_Files (id, filesize, project_ref) VALUES (2, 3000000001, %1)")
                      .arg(alpha.DBIndex));
        raw->exec(QStringLiteral("INSERT INTO Quiro_Files (id, filesize, project_ref) VALUES (3, 5, %1)")
                      .arg(alpha.DBIndex + 100));
    }
    ASSERT_EQ(db().UpdateProject(alpha, true), MDBError::errNone);
    EXPECT_EQ(alpha.SizeInBytes, 6'000'000'001LL);
    EXPECT_EQ(find(db().GetProjects(), alpha.Guid)->SizeInBytes, 6'000'000'001LL);
}

TEST_P(DbProjects, UpdatingAnotherProjectKeepsTheOpenOneOpen)
{
    MProjectHeader alpha = env->newProject(QStringLiteral("a.mdb"), QStringLiteral("Alpha"));
    MProjectHeader beta = env->newProject(QStringLiteral("b.mdb"), QStringLiteral("Beta"));
    db().GetProjects();
    ASSERT_EQ(db().OpenProject(beta.Guid, beta.Database), MDBError::errNone);

    // Within a file kind both rows have id 1: the file tells them apart.
    alpha.PName = QStringLiteral("Alpha neu");
    ASSERT_EQ(db().UpdateProject(alpha, false), MDBError::errNone);
    EXPECT_TRUE(db().IsProjectOpen());
    const MProjectHeader probe = add(db(), QStringLiteral("probe"));
    EXPECT_EQ(probe.Database, beta.Database);

    beta.PName = QStringLiteral("Beta neu");
    ASSERT_EQ(db().UpdateProject(beta, false), MDBError::errNone);
    db().CloseProject();
    const MProjectHeaderList listed = db().GetProjects();
    EXPECT_EQ(find(listed, alpha.Guid)->PName, QLatin1String("Alpha neu"));
    EXPECT_EQ(find(listed, beta.Guid)->PName, QLatin1String("Beta neu"));
}

// One case of the result table: what is done and the result it gives.
struct ResultCase {
    const char *name;
    std::function<MDBError(DbTestEnv &)> run;
    MDBError expected;
};

// AddProject of a fixed project; only its result counts.
MDBError addAny(TDBInterface &db)
{
    MProjectHeader header;
    return db.AddProject(QStringLiteral("X"), QString(), QString(), created, created, QUuid::createUuid(), header);
}

TEST_P(DbProjects, ResultsOfEveryOperation)
{
    const auto skipInserts = [](DbTestEnv &env, const MProjectHeader &header) {
        auto raw = env.raw(header);
        if (env.isServer()) {
            raw->exec(QStringLiteral("CREATE FUNCTION skip_row() RETURNS trigger AS $$ BEGIN RETURN NULL; END $$ "
                                     "LANGUAGE plpgsql"));
            raw->exec(QStringLiteral("CREATE TRIGGER skip_insert BEFORE INSERT ON Quiro_Projects FOR EACH ROW "
                                     "EXECUTE FUNCTION skip_row()"));
        } else {
            raw->exec(QStringLiteral("CREATE TRIGGER skip_insert BEFORE INSERT ON Quiro_Projects "
                                     "BEGIN SELECT RAISE(IGNORE); END"));
        }
    };
    const ResultCase cases[] = {
        {"NewProjectFile",
         [](DbTestEnv &env) {
             MProjectHeader h;
             return env.db().NewProjectFile(env.dbFile(QStringLiteral("n.mdb")), QStringLiteral("N"), QString(),
                                            QString(), created, created, QUuid::createUuid(), h);
         },
         MDBError::errNone},
        {"OpenProject of a listed project",
         [](DbTestEnv &env) {
             const MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             return env.db().OpenProject(h.Guid);
         },
         MDBError::errNone},
        {"OpenProject by GUID and file name",
         [](DbTestEnv &env) {
             const MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             return env.db().OpenProject(h.Guid, h.Database);
         },
         MDBError::errNone},
        {"OpenProject of a database that lost its project table",
         [](DbTestEnv &env) {
             const MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             env.db().GetProjects();
             env.raw(h)->exec(QStringLiteral("DROP TABLE Quiro_Projects"));
             const MDBError result = env.db().OpenProject(h.Guid);
             EXPECT_FALSE(env.db().IsProjectOpen());
             return result;
         },
         MDBError::errNoDBOpenend},
        {"OpenProject of an unknown GUID",
         [](DbTestEnv &env) {
             env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             return env.db().OpenProject(QUuid::createUuid());
         },
         MDBError::errNoDBOpenend},
        {"OpenProject with another file name",
         [](DbTestEnv &env) {
             const MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             return env.db().OpenProject(h.Guid, QStringLiteral("other.mdb"));
         },
         MDBError::errNoDBOpenend},
        {"CloseProject with none open", [](DbTestEnv &env) { return env.db().CloseProject(); }, MDBError::errNone},
        {"AddProject without a connection", [](DbTestEnv &env) { return addAny(env.db()); },
         MDBError::errNoDBOpenend},
        {"AddProject",
         [](DbTestEnv &env) {
             const MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             EXPECT_EQ(env.db().OpenProject(h.Guid), MDBError::errNone);
             return addAny(env.db());
         },
         MDBError::errNone},
        {"AddProject whose row the database drops",
         [&](DbTestEnv &env) {
             const MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             skipInserts(env, h);
             EXPECT_EQ(env.db().OpenProject(h.Guid), MDBError::errNone);
             return addAny(env.db());
         },
         MDBError::errDBAccessError},
        {"UpdateProject",
         [](DbTestEnv &env) {
             MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             return env.db().UpdateProject(h, true);
         },
         MDBError::errNone},
        {"UpdateProject of an unlisted project",
         [](DbTestEnv &env) {
             env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             MProjectHeader h;
             h.Guid = QUuid::createUuid();
             h.Database = env.dbFile(QStringLiteral("a.mdb"));
             return env.db().UpdateProject(h, false);
         },
         MDBError::errNoDBOpenend},
        {"UpdateProject whose row is gone",
         [](DbTestEnv &env) {
             MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             EXPECT_EQ(env.db().DeleteProject(h), MDBError::errNone);
             return env.db().UpdateProject(h, false);
         },
         MDBError::errNothingDone},
        {"DeleteProject",
         [](DbTestEnv &env) {
             const MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             return env.db().DeleteProject(h);
         },
         MDBError::errNone},
        {"DeleteProject of a row that is gone",
         [](DbTestEnv &env) {
             const MProjectHeader h = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
             EXPECT_EQ(env.db().DeleteProject(h), MDBError::errNone);
             return env.db().DeleteProject(h);
         },
         MDBError::errDBAccessError},
    };
    env.reset();
    for (const ResultCase &c : cases) {
        SCOPED_TRACE(c.name);
        DbTestEnv caseEnv(GetParam());
        EXPECT_EQ(c.run(caseEnv), c.expected);
    }
}

TEST_P(DbProjects, DatabaseErrorsReachTheCaller)
{
    if (isServer()) {
        // A server database that does not exist.
        const MProjectHeader h = env->newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
        db().GetProjects();
        MServerDatabaseSettings missing = GetDBSettings()->Server();
        missing.Database = QStringLiteral("qdtest_missing_database");
        GetDBSettings()->SetServer(missing);
        EXPECT_THROW(db().OpenProject(h.Guid), EDBError);
        EXPECT_FALSE(db().IsProjectOpen());
        EXPECT_THROW(db().DeleteProject(h), EDBError);
        EXPECT_THROW(db().GetProjects(), EDBError);
        return;
    }
    const MProjectHeader h = env->newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
    db().GetProjects();
    // A project whose file went away after the listing.
    ASSERT_TRUE(QFile::remove(h.Database));
    EXPECT_THROW(db().OpenProject(h.Guid), EDBError);
    EXPECT_FALSE(db().IsProjectOpen());
    EXPECT_THROW(db().DeleteProject(h), EDBError);
    MProjectHeader copy = h;
    EXPECT_THROW(db().UpdateProject(copy, false), EDBError);
    // Opening never creates the file again.
    EXPECT_FALSE(QFileInfo::exists(h.Database));

    // A database file that holds the tables already.
    env->newProject(QStringLiteral("b.mdb"), QStringLiteral("B"));
    MProjectHeader again;
    EXPECT_THROW(db().NewProjectFile(env->dbFile(QStringLiteral("b.mdb")), QStringLiteral("B2"), QString(),
                                     QString(), created, created, QUuid::createUuid(), again),
                 EDBError);
}

QD_INSTANTIATE_FOR_ENGINES(DbProjects);

// The file kinds: one database file per project in the project folder.
class DbProjectFiles : public ::testing::Test
{
protected:
    DbTestEnv env{TestEngine::SQLite};
};

struct FileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState &) const = default;
};

FileState stateOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return {file.readAll(), QFileInfo(path).lastModified()};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(DbProjectFiles, FilesThatAreNoProjectDatabaseAreSkippedAndLeftAlone)
{
    const MProjectHeader good = env.newProject(QStringLiteral("good.mdb"), QStringLiteral("Good"));
    env.db().CloseProject();

    QByteArray noise(4096, '\0');
    QRandomGenerator rng(42);
    for (char &c : noise)
        c = static_cast<char>(rng.bounded(256));
    writeFile(env.dbFile(QStringLiteral("noise.mdb")), noise);
    writeFile(env.dbFile(QStringLiteral("empty.mdb")), QByteArray());
    writeFile(env.dbFile(QStringLiteral("header-only.mdb")), QByteArray("SQLite format 3\0garbage", 23));
    {
        auto raw = RawDb::SQLiteFile(env.dbFile(QStringLiteral("other.mdb")));
        raw->exec(QStringLiteral("CREATE TABLE other (a INTEGER, b TEXT)"));
        raw->exec(QStringLiteral("INSERT INTO other VALUES (1, 'x')"));
    }
    {
        // Project tables that an upgrade would complete, but no project table.
        QStringList sql = OldLayoutSql(TestEngine::SQLite, true);
        sql.removeIf([](const QString &s) {
            return s.startsWith(QLatin1String("CREATE TABLE Quiro_Projects "))
                || s.startsWith(QLatin1String("CREATE TABLE Quiro_Applications "));
        });
        RawDb::SQLiteFile(env.dbFile(QStringLiteral("no-projects.mdb")))->execAll(sql);
    }
    ASSERT_TRUE(QDir(env.projectPath()).mkdir(QStringLiteral("folder.mdb")));

    const QStringList strangers = {QStringLiteral("noise.mdb"), QStringLiteral("empty.mdb"),
                                   QStringLiteral("header-only.mdb"), QStringLiteral("other.mdb"),
                                   QStringLiteral("no-projects.mdb")};
    QList<FileState> before;
    for (const QString &name : strangers)
        before << stateOf(env.dbFile(name));
    const QStringList entriesBefore = QDir(env.projectPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const MProjectHeaderList listed = env.db().GetProjects();
    ASSERT_EQ(listed.Count(), 1);
    EXPECT_EQ(listed[0].Guid, good.Guid);

    for (qsizetype i = 0; i < strangers.size(); ++i)
        EXPECT_EQ(stateOf(env.dbFile(strangers[i])), before[i]) << strangers[i].toStdString();
    EXPECT_EQ(QDir(env.projectPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
}

TEST_F(DbProjectFiles, ACopiedDatabaseIsListedTwiceAndOpenedByItsFileName)
{
    const MProjectHeader original = env.newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
    env.db().CloseProject();
    ASSERT_TRUE(QFile::copy(original.Database, env.dbFile(QStringLiteral("b.mdb"))));

    const MProjectHeaderList listed = env.db().GetProjects();
    ASSERT_EQ(listed.Count(), 2);
    EXPECT_EQ(listed[0].Guid, listed[1].Guid);

    ASSERT_EQ(env.db().OpenProject(original.Guid), MDBError::errNone);
    EXPECT_EQ(add(env.db(), QStringLiteral("x")).Database, env.dbFile(QStringLiteral("a.mdb")));
    ASSERT_EQ(env.db().OpenProject(original.Guid, QStringLiteral("/somewhere/else/B.MDB")), MDBError::errNone);
    EXPECT_EQ(add(env.db(), QStringLiteral("y")).Database, env.dbFile(QStringLiteral("b.mdb")));
}

TEST_F(DbProjectFiles, ListingIsSortedWithoutRegardToCase)
{
    for (const char *name : {"B.mdb", "c.mdb", "a.mdb", "D.mdb"})
        env.newProject(QLatin1String(name), QLatin1String(name));
    env.db().CloseProject();
    const MProjectHeaderList listed = env.db().GetProjects();
    QStringList order;
    for (const MProjectHeader &header : listed.Items())
        order << header.PName;
    EXPECT_EQ(order, QStringList({"a.mdb", "B.mdb", "c.mdb", "D.mdb"}));
}

TEST_F(DbProjectFiles, EmptyOrMissingFolderListsNothing)
{
    writeFile(env.dbFile(QStringLiteral("readme.txt")), "not a database");
    EXPECT_EQ(env.db().GetProjects().Count(), 0);
    EXPECT_EQ(env.db().OpenProject(QUuid::createUuid()), MDBError::errNoDBOpenend);

    env.db().SetProjectPath(env.dbFile(QStringLiteral("missing")));
    EXPECT_EQ(env.db().GetProjects().Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(env.dbFile(QStringLiteral("missing"))));
}

TEST_F(DbProjectFiles, NewProjectFileCreatesTheFolderAndUsesTheProjectPath)
{
    const QString folder = env.dbFile(QStringLiteral("sub/deeper"));
    env.db().SetProjectPath(folder);
    MProjectHeader header;
    ASSERT_EQ(env.db().NewProjectFile(folder + QStringLiteral("/p.mdb"), QStringLiteral("P"), QString(), QString(),
                                      created, created, QUuid::createUuid(), header),
              MDBError::errNone);
    EXPECT_EQ(header.Database, folder + QStringLiteral("/p.mdb"));
    EXPECT_TRUE(QFileInfo(header.Database).isFile());
    EXPECT_EQ(env.db().GetProjects().Count(), 1);
}

} // namespace
