#include "project/db/DBConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <vector>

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
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

const TDBDialect &TDBConnection::Dialect() const
{
    return TDBDialect::ForEngine(EngineOfKind(m_target.Kind));
}

bool TDBConnection::Connected() const
{
    // The driver also notices a connection the server has dropped.
    return m_connected && m_db.isOpen();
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
        // The connection stays registered while disconnected: a listing
        // connects to one database after another, the driver is made once.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.driverName() != dialect.DriverName()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            db = QSqlDatabase::addDatabase(dialect.DriverName(), m_name);
        }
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
        ++m_session;
        m_transactionDepth = 0;
        if (m_connected)
            m_db = db;
        else
            message = errorText(db.lastError());
    }
    if (!m_connected)
        throw EDBError(message);
}

void TDBConnection::Disconnect()
{
    m_connected = false;
    // Statements go before their connection does.
    m_prepared.clear();
    m_direct.reset();
    m_transactionDepth = 0;
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::database(m_name, false).close();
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

// Statement texts built from a few fixed parts come in a handful of
// variants; beyond this many something builds texts it should bind.
constexpr std::size_t MaxPreparedStatements = 64;

} // namespace

QSqlQuery &TDBConnection::prepared(const QString &sql)
{
    auto found = m_prepared.find(sql);
    if (found != m_prepared.end())
        return *found->second;
    if (m_prepared.size() >= MaxPreparedStatements)
        m_prepared.clear();
    auto query = std::make_unique<QSqlQuery>(m_db);
    query->setForwardOnly(true);
    if (!query->prepare(sql))
        throw EDBError(errorText(query->lastError()));
    return *m_prepared.emplace(sql, std::move(query)).first->second;
}

QSqlQuery &TDBConnection::run(const QString &sql, const TDBParams &params)
{
    if (!Connected())
        throw EDBError(tr("Keine Verbindung zur Datenbank."));
    if (params.isEmpty()) {
        // The server prepares only queries and row changes; statements
        // without values (transactions, locks, schema) run directly.
        auto query = std::make_unique<QSqlQuery>(m_db);
        query->setForwardOnly(true);
        if (!query->exec(sql))
            throw EDBError(errorText(query->lastError()));
        m_direct = std::move(query);
        return *m_direct;
    }
    QSqlQuery &query = prepared(sql);
    for (const auto &param : params)
        query.bindValue(param.first, param.second);
    if (!query.exec()) {
        const QString message = errorText(query.lastError());
        query.finish();
        throw EDBError(message);
    }
    return query;
}

namespace {

bool holdsBytes(const TDBParams &params)
{
    return std::any_of(params.cbegin(), params.cend(), [](const auto &param) {
        return param.second.metaType() == QMetaType::fromType<QByteArray>();
    });
}

} // namespace

PGconn *TDBConnection::serverHandle() const
{
    if (Dialect().Engine() != MDBEngine::PostgreSQL || !m_db.driver())
        return nullptr;
    const QVariant handle = m_db.driver()->handle();
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

int TDBConnection::executeWithBytes(PGconn *conn, const QString &sql, const TDBParams &params)
{
    // The driver would send the bytes as escaped text, twice their size, to
    // be parsed by the server; libpq sends them as they are.
    QString text;
    text.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql.at(i) != QLatin1Char(':') || (i > 0 && sql.at(i - 1) == QLatin1Char(':'))) {
            text += sql.at(i);
            continue;
        }
        qsizetype end = i + 1;
        while (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
            ++end;
        const QString name = sql.mid(i, end - i);
        qsizetype index = -1;
        for (qsizetype p = 0; p < params.size() && index < 0; ++p) {
            if (params.at(p).first == name)
                index = p;
        }
        if (index < 0)
            throw EDBError(tr("Kein Wert für %1.").arg(name));
        text += QLatin1Char('$') + QString::number(index + 1);
        i = end - 1;
    }
    std::vector<QByteArray> texts(std::size_t(params.size()));
    std::vector<const char *> values(std::size_t(params.size()), nullptr);
    std::vector<int> lengths(std::size_t(params.size()), 0);
    std::vector<int> formats(std::size_t(params.size()), 0);
    for (std::size_t p = 0; p < std::size_t(params.size()); ++p) {
        const QVariant &value = params.at(qsizetype(p)).second;
        if (value.isNull())
            continue;
        if (value.metaType() == QMetaType::fromType<QByteArray>()) {
            texts[p] = value.toByteArray();
            formats[p] = 1;
        } else if (value.metaType() == QMetaType::fromType<bool>()) {
            texts[p] = value.toBool() ? "true" : "false";
        } else {
            texts[p] = value.toString().toUtf8();
        }
        values[p] = texts[p].constData();
        lengths[p] = int(texts[p].size());
    }
    PGresult *result = PQexecParams(conn, text.toUtf8().constData(), int(params.size()), nullptr, values.data(),
                                    lengths.data(), formats.data(), 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const int changed = ok ? QByteArray(PQcmdTuples(result)).toInt() : 0;
    const QString message = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    PQclear(result);
    if (!ok)
        throw EDBError(message);
    return changed;
}

int TDBConnection::Execute(const QString &sql, const TDBParams &params)
{
    if (Connected() && holdsBytes(params)) {
        if (PGconn *conn = serverHandle())
            return executeWithBytes(conn, sql, params);
    }
    QSqlQuery &query = run(sql, params);
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

QList<QSqlRecord> TDBConnection::Select(const QString &sql, const TDBParams &params)
{
    QList<QSqlRecord> rows;
    SelectEach(sql, params, [&](const QSqlQuery &query) { rows.append(query.record()); });
    return rows;
}

void TDBConnection::SelectEach(const QString &sql, const TDBParams &params,
                               const std::function<void(const QSqlQuery &)> &row)
{
    QSqlQuery &query = run(sql, params);
    try {
        while (query.next())
            row(query);
    } catch (...) {
        query.finish();
        throw;
    }
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid())
        throw EDBError(errorText(error));
}

TDBTransaction::TDBTransaction(TDBConnection &connection, const QList<QLatin1StringView> &lockTables)
    : m_connection(connection)
{
    const TDBDialect &dialect = connection.Dialect();
    m_level = m_connection.m_transactionDepth + 1;
    m_connection.Execute(m_level == 1 ? dialect.BeginWrite() : QStringLiteral("SAVEPOINT ") + savepoint());
    m_open = true;
    m_session = m_connection.m_session;
    m_connection.m_transactionDepth = m_level;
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

QString TDBTransaction::savepoint() const
{
    return QStringLiteral("qd_savepoint_%1").arg(m_level);
}

void TDBTransaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    // A connection made since (or none) has no transaction of this guard.
    if (m_session != m_connection.m_session || !m_connection.Connected())
        return;
    m_connection.m_transactionDepth = m_level - 1;
    try {
        if (m_level == 1) {
            m_connection.Execute(QStringLiteral("ROLLBACK"));
        } else {
            m_connection.Execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint());
            m_connection.Execute(QStringLiteral("RELEASE SAVEPOINT ") + savepoint());
        }
    } catch (const EDBError &) {
        // The connection is gone; the server has rolled back already.
    }
}

void TDBTransaction::Commit()
{
    m_connection.Execute(m_level == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT ") + savepoint());
    m_open = false;
    m_connection.m_transactionDepth = m_level - 1;
}
