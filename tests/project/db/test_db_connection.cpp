// The statement runner beneath the interface object: placeholders as the
// callers write them, values bound as the driver binds them, failures as
// EDBError, on both engines.

#include "helpers/DbFixture.h"

namespace {

class DbConnection : public DbEngineTest
{
protected:
    void SetUp() override
    {
        DbEngineTest::SetUp();
        if (IsSkipped())
            return;
        const MProjectHeader header = openNewProject();
        TDBTarget target;
        target.Kind = GetDBSettings()->DatabaseType;
        target.File = header.Database;
        target.Server = GetDBSettings()->Server();
        connection.SetTarget(target);
        connection.Connect();
        connection.Execute(QStringLiteral("CREATE TABLE t (a BIGINT, b VARCHAR(255), c VARCHAR(255))"));
    }

    TDBConnection connection;
};

TEST_P(DbConnection, PlaceholdersAndValuesReachTheRowAsWritten)
{
    // A name used twice, values listed out of the statement's order, and a
    // colon inside quoted text that is no placeholder.
    EXPECT_EQ(connection.Execute(QStringLiteral("INSERT INTO t (a, b, c) VALUES (:a, :b || ':x', :b)"),
                  {{QStringLiteral(":b"), QStringLiteral("ü")}, {QStringLiteral(":a"), 7}}),
        1);
    // Null text is NULL, empty text is not.
    connection.Execute(QStringLiteral("INSERT INTO t (a, b, c) VALUES (:a, :b, :c)"),
        {{QStringLiteral(":a"), qint64(1) << 40}, {QStringLiteral(":b"), QString()},
            {QStringLiteral(":c"), QString(QLatin1String(""))}});
    const QList<QSqlRecord> rows = connection.Select(QStringLiteral("SELECT a, b, c FROM t ORDER BY a"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).value(0).toLongLong(), 7);
    EXPECT_EQ(rows.at(0).value(1).toString(), QStringLiteral("ü:x"));
    EXPECT_EQ(rows.at(0).value(2).toString(), QStringLiteral("ü"));
    EXPECT_EQ(rows.at(1).value(0).toLongLong(), qint64(1) << 40);
    EXPECT_TRUE(rows.at(1).value(1).isNull());
    EXPECT_FALSE(rows.at(1).value(2).isNull());
    EXPECT_EQ(connection.Execute(QStringLiteral("UPDATE t SET c = :c WHERE a >= :a"),
                  {{QStringLiteral(":c"), QStringLiteral("z")}, {QStringLiteral(":a"), 0}}),
        2);
}

TEST_P(DbConnection, FailuresAreErrorsAndTheConnectionGoesOn)
{
    // A placeholder without a value does not bind NULL silently.
    EXPECT_THROW(connection.Execute(QStringLiteral("INSERT INTO t (a, b) VALUES (:a, :b)"),
                     {{QStringLiteral(":a"), 1}}),
        EDBError);
    EXPECT_THROW(connection.Execute(QStringLiteral("INSERT INTO missing (a) VALUES (:a)"),
                     {{QStringLiteral(":a"), 1}}),
        EDBError);
    EXPECT_THROW(connection.Execute(QStringLiteral("DROP TABLE missing")), EDBError);
    // The same statement again, now with its values, after the failures.
    EXPECT_EQ(connection.Execute(QStringLiteral("INSERT INTO t (a, b) VALUES (:a, :b)"),
                  {{QStringLiteral(":a"), 1}, {QStringLiteral(":b"), QStringLiteral("b")}}),
        1);
    // Statements prepared before a reconnection are not used after it.
    connection.Connect();
    EXPECT_EQ(connection.Execute(QStringLiteral("INSERT INTO t (a, b) VALUES (:a, :b)"),
                  {{QStringLiteral(":a"), 2}, {QStringLiteral(":b"), QStringLiteral("b")}}),
        1);
    EXPECT_EQ(connection.Select(QStringLiteral("SELECT a FROM t")).size(), 2);
}

QD_INSTANTIATE_FOR_ENGINES(DbConnection);

} // namespace
