#pragma once

// A test fixture run once per database engine: SQLite in a temporary folder
// and PostgreSQL on the test cluster (skipped when QD_TEST_PG* are unset).

#include "DbTestEnv.h"
#include "support/QtTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class DbEngineTest : public ::testing::TestWithParam<TestEngine>
{
protected:
    void SetUp() override
    {
        if (!engineAvailable(GetParam()))
            GTEST_SKIP() << "QD_TEST_PGHOST, QD_TEST_PGPORT, QD_TEST_PGUSER are not set";
        env = std::make_unique<DbTestEnv>(GetParam());
    }
    void TearDown() override { env.reset(); }

    static bool engineAvailable(TestEngine engine)
    {
        return engine == TestEngine::SQLite || PgServer::Available();
    }
    bool isServer() const { return GetParam() == TestEngine::PostgreSQL; }
    TDBInterface &db() { return env->db(); }

    // A new project, opened.
    MProjectHeader openNewProject(const QString &file = QStringLiteral("p.mdb"))
    {
        const MProjectHeader header = env->newProject(file, file);
        EXPECT_EQ(db().OpenProject(header.Guid, header.Database), MDBError::errNone);
        return header;
    }
    // A trigger on table that drops (ignore) or refuses (abort) the rows
    // inserted with column = value.
    void addInsertTrigger(const MProjectHeader &header, const QString &table, const QString &column,
        const QString &value, bool abort)
    {
        auto raw = env->raw(header);
        const QString name = QStringLiteral("qd_trigger_") + table.toLower();
        if (isServer()) {
            raw->exec(QStringLiteral(
                "CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN IF NEW.%2::text = '%3' THEN %4; "
                "END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                          .arg(name, column, value,
                              abort ? QStringLiteral("RAISE EXCEPTION 'refused by trigger'")
                                    : QStringLiteral("RETURN NULL")));
            raw->exec(
                QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW EXECUTE FUNCTION %1()")
                    .arg(name, table));
        } else {
            raw->exec(
                QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 WHEN CAST(NEW.%3 AS TEXT) = '%4' "
                               "BEGIN SELECT RAISE(%5); END")
                    .arg(name, table, column, value,
                        abort ? QStringLiteral("ABORT, 'refused by trigger'") : QStringLiteral("IGNORE")));
        }
    }
    // The number of rows of a table.
    int rowCount(const MProjectHeader &header, const QString &table)
    {
        return env->raw(header)->scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    }

    std::unique_ptr<DbTestEnv> env;
};

// An open project, a folder for files to check in and a check-out folder of
// its own.
class DbOpenProjectTest : public DbEngineTest
{
protected:
    void SetUp() override
    {
        DbEngineTest::SetUp();
        if (IsSkipped())
            return;
        db().SetTempPath(checkout.path());
        header = openNewProject();
    }

    QTemporaryDir source;
    QTemporaryDir checkout;
    MProjectHeader header;
};

inline std::string EngineParamName(const ::testing::TestParamInfo<TestEngine> &info)
{
    return EngineName(info.param);
}

#define QD_INSTANTIATE_FOR_ENGINES(Fixture)                                                                  \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Engines, Fixture, ::testing::Values(TestEngine::SQLite, TestEngine::PostgreSQL), EngineParamName)
