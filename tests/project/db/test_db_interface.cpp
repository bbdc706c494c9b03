// The database interface object itself: folders, ids, and what happens when
// the connection fails underneath it.

#include "helpers/DbFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(DBInterface, FoldersAndTheirFallbacks)
{
    QTemporaryDir shared;
    qputenv("QD_COMMON_DOCUMENTS_DIR", shared.path().toLocal8Bit());
    TDBInterface db;
    EXPECT_EQ(TDBInterface::defaultProjectPath(), shared.path() + QStringLiteral("/Quiro/2013/"));
    EXPECT_EQ(db.ProjectPath(), TDBInterface::defaultProjectPath());
    qunsetenv("QD_COMMON_DOCUMENTS_DIR");

    const QString fallback = QDir::tempPath() + QStringLiteral("/Quiro");
    EXPECT_EQ(db.TempPath(), fallback);
    db.SetTempPath(shared.filePath(QStringLiteral("does-not-exist")));
    EXPECT_EQ(db.TempPath(), fallback);
    db.SetTempPath(shared.path());
    EXPECT_EQ(db.TempPath(), shared.path());
}

TEST(DBInterface, NothingIsOpenAtFirst)
{
    TDBInterface db;
    EXPECT_FALSE(db.IsProjectOpen());
    EXPECT_EQ(db.GetMaxProjectID(), 0);
    EXPECT_EQ(db.GetMaxFileID(), 0);
    // Names that go into a statement must be those of the schema.
    EXPECT_THROW(db.GetMaxID(DBSchema::Projects, QLatin1StringView("id; DROP TABLE x")), EDBError);
    EXPECT_THROW(db.GetMaxID(QLatin1StringView("sqlite_master"), QLatin1StringView("id")), EDBError);
}

// An interface object on a temporary project folder, for one database kind.
class DbKind : public ::testing::Test
{
protected:
    void useKind(MDatabaseType kind)
    {
        CreateDBSettings()->DatabaseType = kind;
        db = std::make_unique<TDBInterface>();
        db->SetProjectPath(folder.path());
    }
    void TearDown() override
    {
        db.reset();
        FreeDBSettings();
    }
    MDBError newProjectFile(const QString &name, MProjectHeader &header)
    {
        return db->NewProjectFile(folder.filePath(name), QStringLiteral("A"), QString(), QString(), QDateTime(),
                                  QDateTime(), QUuid::createUuid(), header);
    }

    QTemporaryDir folder;
    std::unique_ptr<TDBInterface> db;
};

TEST_F(DbKind, FirebirdHasNoConnection)
{
    useKind(MDatabaseType::dbFirebird);
    // No extension, so nothing to list; creating fails to connect.
    EXPECT_EQ(db->GetProjects().Count(), 0);
    MProjectHeader header;
    EXPECT_THROW(newProjectFile(QStringLiteral("a.fdb"), header), EDBError);
}

TEST_F(DbKind, OtherFileKindsUseTheirExtension)
{
    useKind(MDatabaseType::dbMSSQLCompact);
    // Only the default kind creates a missing file.
    MProjectHeader header;
    EXPECT_THROW(newProjectFile(QStringLiteral("a.sdf"), header), EDBError);
    TDBConnection::CreateDatabaseFile(folder.filePath(QStringLiteral("a.sdf")));
    ASSERT_EQ(newProjectFile(QStringLiteral("a.sdf"), header), MDBError::errNone);
    // A project database named with the default kind's extension is not one
    // of this kind.
    ASSERT_TRUE(QFile::copy(header.Database, folder.filePath(QStringLiteral("b.mdb"))));
    const MProjectHeaderList listed = db->GetProjects();
    ASSERT_EQ(listed.Count(), 1);
    EXPECT_EQ(listed[0].PName, QLatin1String("A"));
    EXPECT_FALSE(listed[0].CreationDate.isValid());
}

class DbServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PgServer::Available())
            GTEST_SKIP() << "QD_TEST_PGHOST, QD_TEST_PGPORT, QD_TEST_PGUSER are not set";
        env = std::make_unique<DbTestEnv>(TestEngine::PostgreSQL);
    }
    std::unique_ptr<DbTestEnv> env;
};

TEST_F(DbServer, ALostConnectionIsAnErrorNotAnAnswer)
{
    MProjectHeader header = env->newProject(QStringLiteral("a.mdb"), QStringLiteral("A"));
    ASSERT_EQ(env->db().OpenProject(header.Guid), MDBError::errNone);
    {
        auto admin = RawDb::Server(QStringLiteral("postgres"));
        admin->exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                   "WHERE datname = '%1'").arg(env->serverDatabase()));
    }
    // Not "no rows": the failure itself.
    EXPECT_THROW(env->db().GetMaxID(DBSchema::Files, QLatin1StringView("id")), EDBError);
    EXPECT_FALSE(env->db().IsProjectOpen());

    // Updating opens the project anew, and the database is unharmed.
    header.PName = QStringLiteral("B");
    ASSERT_EQ(env->db().UpdateProject(header, true), MDBError::errNone);
    const MProjectHeaderList listed = env->db().GetProjects();
    ASSERT_EQ(listed.Count(), 1);
    EXPECT_EQ(listed[0].PName, QLatin1String("B"));
}

TEST_F(DbServer, AFreshServerDatabaseListsNothingUntilTheFirstProject)
{
    EXPECT_EQ(env->db().GetProjects().Count(), 0);
    auto raw = RawDb::Server(env->serverDatabase());
    EXPECT_TRUE(raw->tables().isEmpty());
    raw->close();
    env->newProject(QString(), QStringLiteral("A"));
    env->newProject(QString(), QStringLiteral("B"));
    EXPECT_EQ(env->db().GetProjects().Count(), 2);
}

} // namespace
