#include "project/db/DBConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace {

QString errorText(const QSqlError &error)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    if (!error.driverText().isEmpty() && !text.contains(error.driverText()))
        text = error.driverText() + QStringLiteral(": ") + text;
    return text.trimmed();
}

QString tr(const char *text)
{
    return QCoreApplication::translate("TDBConnection", text);
}

// Milliseconds an SQLite statement waits for another writer.
constexpr int SQLiteBusyTimeoutMs = 10000;

} // namespace

EDBError::EDBError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

MDBEngine EngineOfKind(MDatabaseType kind)
{
    return kind == MDatabaseType::dbMSSQLExpress ? MDBEngine::PostgreSQL : MDBEngine::SQLite;
}

TDBConnection::TDBConnection()
{
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("qd_project_db_%1").arg(++counter);
}

TDBConnection::~TDBConnection()
{
    Disconnect();
}

const TDBDialect &TDBConnection::Dialect() const
{
    return TDBDialect::ForEngine(EngineOfKind(m_target.Kind));
}

bool TDBConnection::Connected() const
{
    return m_connected && QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

void TDBConnection::Connect()
{
    Disconnect();
    if (m_target.Kind == MDatabaseType::dbFirebird)
        throw EDBError(tr("Für diese Datenbankart gibt es keine Verbindung."));
    const TDBDialect &dialect = Dialect();
    const QFileInfo file(m_target.File);
    // SQLite would create a missing file; a database that has gone away
    // must fail instead.
    if (dialect.Engine() == MDBEngine::SQLite && (m_target.File.isEmpty() || !file.isFile()))
        throw EDBError(tr("Die Datenbank \"%1\" wurde nicht gefunden.").arg(m_target.File));

    QString message;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(dialect.DriverName(), m_name);
        if (dialect.Engine() == MDBEngine::SQLite) {
            db.setDatabaseName(file.absoluteFilePath());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(SQLiteBusyTimeoutMs));
        } else {
            // No password here: the client library reads it from the password
            // file or the environment.
            db.setHostName(m_target.Server.Host);
            db.setPort(m_target.Server.Port);
            db.setDatabaseName(m_target.Server.Database);
            db.setUserName(m_target.Server.User);
            db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        }
        m_connected = db.open();
        if (!m_connected)
            message = errorText(db.lastError());
    }
    if (!m_connected) {
        QSqlDatabase::removeDatabase(m_name);
        throw EDBError(message);
    }
}

void TDBConnection::Disconnect()
{
    m_connected = false;
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

void TDBConnection::CreateDatabaseFile(const QString &path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw EDBError(tr("Der Ordner \"%1\" kann nicht angelegt werden.").arg(info.absolutePath()));
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("qd_project_db_create_%1").arg(++counter);
    QString message;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(info.absoluteFilePath());
        if (!db.open()) {
            message = errorText(db.lastError());
        } else {
            // Writes the file's header, so that it is a database from now on.
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA user_version = 0")))
                message = errorText(query.lastError());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!message.isEmpty())
        throw EDBError(message);
}

namespace {

QSqlQuery runQuery(const QString &connectionName, bool connected, const QString &sql,
                   const TDBParams &params)
{
    if (!connected)
        throw EDBError(tr("Keine Verbindung zur Datenbank."));
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.setForwardOnly(true);
    if (params.isEmpty()) {
        // The server prepares only queries and row changes; statements
        // without values (transactions, locks, schema) run directly.
        if (!query.exec(sql))
            throw EDBError(errorText(query.lastError()));
        return query;
    }
    if (!query.prepare(sql))
        throw EDBError(errorText(query.lastError()));
    for (const auto &param : params)
        query.bindValue(param.first, param.second);
    if (!query.exec())
        throw EDBError(errorText(query.lastError()));
    return query;
}

} // namespace

int TDBConnection::Execute(const QString &sql, const TDBParams &params)
{
    QSqlQuery query = runQuery(m_name, Connected(), sql, params);
    return query.numRowsAffected();
}

QList<QSqlRecord> TDBConnection::Select(const QString &sql, const TDBParams &params)
{
    QSqlQuery query = runQuery(m_name, Connected(), sql, params);
    QList<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    if (query.lastError().isValid())
        throw EDBError(errorText(query.lastError()));
    return rows;
}

TDBTransaction::TDBTransaction(TDBConnection &connection, const QList<QLatin1StringView> &lockTables)
    : m_connection(connection)
{
    const TDBDialect &dialect = connection.Dialect();
    m_connection.Execute(dialect.BeginWrite());
    m_open = true;
    try {
        for (QLatin1StringView table : lockTables) {
            const QString lock = dialect.LockTable(table);
            if (!lock.isEmpty())
                m_connection.Execute(lock);
        }
    } catch (...) {
        rollback();
        throw;
    }
}

TDBTransaction::~TDBTransaction()
{
    rollback();
}

void TDBTransaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    try {
        m_connection.Execute(QStringLiteral("ROLLBACK"));
    } catch (const EDBError &) {
        // The connection is gone; the server has rolled back already.
    }
}

void TDBTransaction::Commit()
{
    m_connection.Execute(QStringLiteral("COMMIT"));
    m_open = false;
}
