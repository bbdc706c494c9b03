#pragma once

// The one connection and statement runner of a database interface object,
// over Qt SQL. The file kinds open an SQLite file, the server kind a
// PostgreSQL database. Every statement binds its values.
//
// Failure: what the database reports (a file that cannot be opened, a
// failed statement, a lost connection) is thrown as EDBError carrying the
// driver's message; the callers above let it pass to their own callers.

#include "project/db/DBDialect.h"
#include "project/db/DBSettings.h"

#include <QAnyStringView>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

struct pg_conn;
struct sqlite3;
struct sqlite3_stmt;

class EDBError : public std::runtime_error
{
public:
    explicit EDBError(const QString &message);
    QString Message() const { return m_message; }

private:
    QString m_message;
};

// Named parameters of one statement: ":name" with its value.
using TDBParams = QList<std::pair<QString, QVariant>>;

// What a connection is pointed at: the kind, and for the file kinds the
// database file. For the server kind the server settings travel along.
struct TDBTarget {
    MDatabaseType Kind = MDatabaseType::dbMSAccess;
    QString File;
    MServerDatabaseSettings Server;
};

// One row of a query: its values by their place in the select list or by
// column name (without regard to case). A value the row lacks reads as an
// invalid value. On SQLite integers read as qint64, reals as double, text
// as QString, blobs as QByteArray and NULL as a null text; the server's
// values are those of its Qt driver.
class TDBRow
{
public:
    int count() const { return int(m_values.size()); }
    const QVariant &value(int index) const;
    const QVariant &value(QAnyStringView name) const;
    int indexOf(QAnyStringView name) const;

private:
    friend class TDBConnection;
    std::shared_ptr<const QStringList> m_columns;
    QList<QVariant> m_values;
};

class TDBConnection
{
public:
    TDBConnection();
    ~TDBConnection();
    TDBConnection(const TDBConnection &) = delete;
    TDBConnection &operator=(const TDBConnection &) = delete;

    // Points the connection at a database; closes nothing.
    void SetTarget(const TDBTarget &target) { m_target = target; }
    const TDBTarget &Target() const { return m_target; }

    // Opens the target. A database file must exist already: it is never
    // created here.
    void Connect();
    void Disconnect();
    bool Connected() const;

    // Creates an empty database file of a file kind (and its folder).
    static void CreateDatabaseFile(const QString &path);

    // The engine of the current target (the connected one while connected).
    const TDBDialect &Dialect() const;

    // Runs a statement; the number of rows it changed.
    int Execute(const QString &sql, const TDBParams &params = {});
    // Runs a query; all its rows.
    QList<TDBRow> Select(const QString &sql, const TDBParams &params = {});
    // Runs a query and hands each row to row() as it comes; the row object
    // is reused for the next one.
    void SelectEach(const QString &sql, const TDBParams &params, const std::function<void(const TDBRow &)> &row);

    // The connection's name in Qt's connection list.
    QString Name() const { return m_name; }

private:
    // A statement that changes rows, prepared once per connection through
    // the engine's own client library on the driver's connection: a
    // statement repeated row by row is parsed and planned once, its values
    // bound as they are (text, numbers, blobs as bytes), with none of the
    // driver's conversions on the way.
    struct NativeStatement;
    NativeStatement &nativeStatement(const QString &sql);
    std::unique_ptr<NativeStatement> prepareNative(const QString &sql);
    // The cached statement of that text, or a statement of its own (kept in
    // own) while the cached one is still stepping through a query.
    NativeStatement &idleStatement(const QString &sql, std::unique_ptr<NativeStatement> &own);
    void bindLite(NativeStatement &statement, const TDBParams &params);
    int executeNative(const QString &sql, const TDBParams &params);
    // Queries read on SQLite straight from its statements; on the server
    // through the driver.
    void selectLite(const QString &sql, const TDBParams &params, const std::function<void(const TDBRow &)> &row);
    void selectServer(const QString &sql, const TDBParams &params, const std::function<void(const TDBRow &)> &row);
    // The prepared query of that text, prepared once per connection.
    QSqlQuery &prepared(const QString &sql);
    // Runs a query through the driver; a query not kept (without values, or
    // while the kept one is still being read) is held by own.
    QSqlQuery &run(const QString &sql, const TDBParams &params, std::unique_ptr<QSqlQuery> &own);

    friend class TDBTransaction;

    QString m_name;
    TDBTarget m_target;
    bool m_connected = false;
    QSqlDatabase m_db; // while connected
    int m_transactionDepth = 0;
    quint64 m_session = 0; // counts the connections made, so a guard outliving its own sees it is gone
    // The client library's handles beneath the driver, one of them set while connected.
    sqlite3 *m_lite = nullptr;
    pg_conn *m_server = nullptr;
    std::unordered_map<QString, std::unique_ptr<NativeStatement>> m_native;
    // The statements of the last few texts run, with a copy of each text.
    struct RecentStatement
    {
        QString sql;
        NativeStatement *statement = nullptr;
    };
    std::array<RecentStatement, 4> m_recent;
    std::size_t m_nextRecent = 0;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> m_prepared;
};

// A write transaction; rolled back unless committed. With tables to lock,
// other writers of those tables wait until it ends, so an id taken as the
// largest id + 1 cannot be taken twice. Within another transaction it is a
// savepoint of that one: its rollback undoes only its own part, and its
// commit becomes durable with the outer one.
class TDBTransaction
{
public:
    explicit TDBTransaction(TDBConnection &connection, const QList<QLatin1StringView> &lockTables = {});
    ~TDBTransaction();
    TDBTransaction(const TDBTransaction &) = delete;
    TDBTransaction &operator=(const TDBTransaction &) = delete;

    void Commit();

private:
    void rollback();

    QString savepoint() const;

    TDBConnection &m_connection;
    int m_level = 0; // 1 for the outermost transaction
    quint64 m_session = 0;
    bool m_open = false;
};

MDBEngine EngineOfKind(MDatabaseType kind);
