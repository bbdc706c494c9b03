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
    const QList<TDBRow> rows = connection.Select(QStringLiteral("SELECT a, b, c FROM t ORDER BY a"));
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

TEST_P(DbConnection, RowsGiveEachKindOfValueByPlaceAndName)
{
    connection.Execute(QStringLiteral("CREATE TABLE v (i BIGINT, r DOUBLE PRECISION, s VARCHAR(255), b ")
        + connection.Dialect().ColumnType(DBSchema::MColumnType::Blob) + QLatin1Char(')'));
    const QByteArray bytes("\0\x01\xff", 3);
    connection.Execute(QStringLiteral("INSERT INTO v (i, r, s, b) VALUES (:i, :r, :s, :b)"),
        {{QStringLiteral(":i"), -(qint64(1) << 40)}, {QStringLiteral(":r"), 2.5},
            {QStringLiteral(":s"), QStringLiteral("Größe ü")}, {QStringLiteral(":b"), bytes}});
    connection.Execute(QStringLiteral("INSERT INTO v (i) VALUES (:i)"), {{QStringLiteral(":i"), 0}});
    const QList<TDBRow> rows = connection.Select(QStringLiteral("SELECT i, r, s, b FROM v ORDER BY i"));
    ASSERT_EQ(rows.size(), 2);
    const TDBRow &full = rows.at(0);
    EXPECT_EQ(full.count(), 4);
    EXPECT_EQ(full.value(0).toLongLong(), -(qint64(1) << 40));
    EXPECT_EQ(full.value(QStringLiteral("R")).toDouble(), 2.5);
    EXPECT_EQ(full.value(QLatin1StringView("s")).toString(), QStringLiteral("Größe ü"));
    EXPECT_EQ(full.value(QStringLiteral("b")).toByteArray(), bytes);
    // Values of the second row, not the reused values of the first.
    const TDBRow &empty = rows.at(1);
    EXPECT_EQ(empty.value(0).toInt(), 0);
    for (int c = 1; c < 4; ++c)
        EXPECT_TRUE(empty.value(c).isNull()) << c;
    EXPECT_FALSE(full.value(QStringLiteral("missing")).isValid());
    EXPECT_FALSE(full.value(4).isValid());
    EXPECT_FALSE(full.value(-1).isValid());
}

TEST_P(DbConnection, AQueryCanRunWithinTheRowsOfTheSameQuery)
{
    for (int a = 1; a <= 3; ++a)
        connection.Execute(QStringLiteral("INSERT INTO t (a) VALUES (:a)"), {{QStringLiteral(":a"), a}});
    const QString sql = QStringLiteral("SELECT a FROM t WHERE a >= :a ORDER BY a");
    QList<int> outer;
    QList<int> inner;
    connection.SelectEach(sql, {{QStringLiteral(":a"), 2}}, [&](const TDBRow &row) {
        outer.append(row.value(0).toInt());
        for (const TDBRow &again : connection.Select(sql, {{QStringLiteral(":a"), 1}}))
            inner.append(again.value(0).toInt());
    });
    EXPECT_EQ(outer, QList<int>({2, 3}));
    EXPECT_EQ(inner, QList<int>({1, 2, 3, 1, 2, 3}));

    // A handler that throws ends the read: the query runs again from its
    // start, and a write transaction is not kept waiting by it.
    EXPECT_THROW(connection.SelectEach(sql, {{QStringLiteral(":a"), 1}},
                     [](const TDBRow &) { throw EDBError(QStringLiteral("stop")); }),
        EDBError);
    EXPECT_EQ(connection.Select(sql, {{QStringLiteral(":a"), 1}}).size(), 3);
    TDBTransaction transaction(connection);
    connection.Execute(QStringLiteral("DELETE FROM t WHERE a = :a"), {{QStringLiteral(":a"), 1}});
    transaction.Commit();
    EXPECT_EQ(connection.Select(sql, {{QStringLiteral(":a"), 1}}).size(), 2);
}

TEST_P(DbConnection, TextOfEveryKindIsStoredAsWrittenFromStatementsRunInTurn)
{
    // Texts of several scripts and sizes, a long one before shorter ones in
    // the same place, run through more statement texts in turn than are
    // kept at hand: each row holds its own texts.
    const QStringList texts {QStringLiteral("Größe ü ß"), QString(200, QLatin1Char('x')), QStringLiteral("a"),
        QStringLiteral("日本語 \U0001F600"), QString(QLatin1String("")), QStringLiteral("Ωmega €")};
    // Six statements of one size, each adding its own number to a.
    QStringList statements;
    for (int i = 0; i < texts.size(); ++i)
        statements.append(QStringLiteral("INSERT INTO t (a, b, c) VALUES (:a + %1, :b, :c)").arg(i));
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < texts.size(); ++i) {
            connection.Execute(statements.at(i),
                {{QStringLiteral(":a"), round * 100}, {QStringLiteral(":b"), texts.at(i)},
                    {QStringLiteral(":c"), texts.at(texts.size() - 1 - i)}});
        }
    }
    const QList<TDBRow> rows = connection.Select(QStringLiteral("SELECT a, b, c, length(b) FROM t ORDER BY a"));
    ASSERT_EQ(rows.size(), 2 * texts.size());
    for (const TDBRow &row : rows) {
        const int i = row.value(0).toInt() % 100;
        EXPECT_EQ(row.value(1).toString(), texts.at(i)) << i;
        EXPECT_EQ(row.value(2).toString(), texts.at(texts.size() - 1 - i)) << i;
        EXPECT_EQ(row.value(3).toInt(), texts.at(i).toUcs4().size()) << i;
    }
    if (!isServer()) {
        // The file keeps its text in UTF-8, byte for byte as written.
        EXPECT_EQ(connection.Select(QStringLiteral("PRAGMA encoding")).at(0).value(0).toString(),
            QStringLiteral("UTF-8"));
        const QList<TDBRow> stored = connection.Select(
            QStringLiteral("SELECT hex(b) FROM t WHERE a = :a"), {{QStringLiteral(":a"), 3}});
        EXPECT_EQ(stored.at(0).value(0).toString().toLatin1(), texts.at(3).toUtf8().toHex().toUpper());
    }
}

QD_INSTANTIATE_FOR_ENGINES(DbConnection);

} // namespace
