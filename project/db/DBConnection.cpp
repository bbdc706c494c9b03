#include "project/db/DBConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringEncoder>

#include <libpq-fe.h>
#include <sqlite3.h>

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
        if (m_connected) {
            m_db = db;
            const QVariant handle = db.driver()->handle();
            if (dialect.Engine() == MDBEngine::SQLite && qstrcmp(handle.typeName(), "sqlite3*") == 0)
                m_lite = *static_cast<sqlite3 *const *>(handle.constData());
            else if (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0)
                m_server = *static_cast<PGconn *const *>(handle.constData());
            if (!m_lite && !m_server) {
                m_connected = false;
                message = tr("Der Datenbanktreiber gibt seine Verbindung nicht heraus.");
                m_db = QSqlDatabase();
                db.close();
            }
        } else {
            message = errorText(db.lastError());
        }
    }
    if (!m_connected)
        throw EDBError(message);
}

void TDBConnection::Disconnect()
{
    m_connected = false;
    // Statements go before their connection does.
    m_recent = {};
    m_native.clear();
    m_lite = nullptr;
    m_server = nullptr;
    m_prepared.clear();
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
    if (m_prepared.size() >= MaxPreparedStatements) {
        for (auto it = m_prepared.begin(); it != m_prepared.end();)
            it = it->second->isActive() ? std::next(it) : m_prepared.erase(it);
    }
    auto query = std::make_unique<QSqlQuery>(m_db);
    query->setForwardOnly(true);
    if (!query->prepare(sql))
        throw EDBError(errorText(query->lastError()));
    return *m_prepared.emplace(sql, std::move(query)).first->second;
}

QSqlQuery &TDBConnection::run(const QString &sql, const TDBParams &params, std::unique_ptr<QSqlQuery> &own)
{
    if (!Connected())
        throw EDBError(tr("Keine Verbindung zur Datenbank."));
    if (params.isEmpty()) {
        // The server prepares only queries and row changes; statements
        // without values (transactions, locks, schema) run directly.
        own = std::make_unique<QSqlQuery>(m_db);
        own->setForwardOnly(true);
        if (!own->exec(sql))
            throw EDBError(errorText(own->lastError()));
        return *own;
    }
    QSqlQuery *query = &prepared(sql);
    if (query->isActive()) {
        // Its rows are still being read (a query within a row): this run
        // gets a query of its own.
        own = std::make_unique<QSqlQuery>(m_db);
        own->setForwardOnly(true);
        if (!own->prepare(sql))
            throw EDBError(errorText(own->lastError()));
        query = own.get();
    }
    for (const auto &param : params)
        query->bindValue(param.first, param.second);
    if (!query->exec()) {
        const QString message = errorText(query->lastError());
        query->finish();
        throw EDBError(message);
    }
    return *query;
}

namespace {

// A null text, null bytes or an empty value bind as NULL, as the driver
// binds them.
bool isNullValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QString>())
        return static_cast<const QString *>(value.constData())->isNull();
    if (value.metaType() == QMetaType::fromType<QByteArray>())
        return static_cast<const QByteArray *>(value.constData())->isNull();
    return value.isNull();
}

// The statement's ":name" placeholders numbered in order of their first
// appearance, a repeated name keeping its number; prefix is "?" for SQLite
// and "$" for the server. Quoted text and "::" casts are left as they are.
QString numberedPlaceholders(const QString &sql, QChar prefix, QStringList &names)
{
    QString text;
    text.reserve(sql.size());
    bool quoted = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        const bool placeholder = !quoted && c == QLatin1Char(':') && i + 1 < sql.size()
            && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))
            && (i == 0 || sql.at(i - 1) != QLatin1Char(':'));
        if (!placeholder) {
            text += c;
            continue;
        }
        qsizetype end = i + 1;
        while (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
            ++end;
        const QString name = sql.mid(i, end - i);
        qsizetype number = names.indexOf(name);
        if (number < 0) {
            names.append(name);
            number = names.size() - 1;
        }
        text += prefix + QString::number(number + 1);
        i = end - 1;
    }
    return text;
}

// The value of a placeholder; callers mostly list the values in the
// statement's order, so the one at its place is tried first.
const QVariant &valueOf(const TDBParams &params, const QString &name, qsizetype place)
{
    if (place < params.size() && params.at(place).first == name)
        return params.at(place).second;
    for (const auto &param : params) {
        if (param.first == name)
            return param.second;
    }
    throw EDBError(tr("Kein Wert für %1.").arg(name));
}

// Text in UTF-8 into bytes, reusing the room bytes has.
void toUtf8(QStringView text, QByteArray &bytes)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    bytes.resize(encoder.requiredSpace(text.size()));
    bytes.resize(encoder.appendToBuffer(bytes.data(), text) - bytes.constData());
}

} // namespace

struct TDBConnection::NativeStatement
{
    QStringList names; // of the placeholders, by their number
    sqlite3_stmt *lite = nullptr;
    // The text values of the last run in UTF-8, by placeholder; their room
    // is kept for the next row.
    std::vector<QByteArray> utf8;
    QByteArray serverName; // the server's name of the prepared statement
    bool stepping = false; // a query of it is being read

    NativeStatement() = default;
    NativeStatement(const NativeStatement &) = delete;
    NativeStatement &operator=(const NativeStatement &) = delete;
    ~NativeStatement()
    {
        if (lite)
            sqlite3_finalize(lite);
    }
};

std::unique_ptr<TDBConnection::NativeStatement> TDBConnection::prepareNative(const QString &sql)
{
    auto statement = std::make_unique<NativeStatement>();
    if (m_lite) {
        const QString text = numberedPlaceholders(sql, QLatin1Char('?'), statement->names);
        if (sqlite3_prepare16_v2(m_lite, text.utf16(), int(text.size() * sizeof(char16_t)), &statement->lite,
                nullptr)
            != SQLITE_OK)
            throw EDBError(QString::fromUtf8(sqlite3_errmsg(m_lite)));
    } else {
        static std::atomic<int> counter{0};
        const QByteArray name = "qd_statement_" + QByteArray::number(++counter);
        const QByteArray text = numberedPlaceholders(sql, QLatin1Char('$'), statement->names).toUtf8();
        PGresult *result = PQprepare(m_server, name.constData(), text.constData(), 0, nullptr);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        const QString message = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
        if (!ok)
            throw EDBError(message);
        statement->serverName = name;
    }
    return statement;
}

TDBConnection::NativeStatement &TDBConnection::nativeStatement(const QString &sql)
{
    // Rows written one after another repeat the same few texts, mostly the
    // very same strings: those are known without hashing them. The kept
    // copy holds the text, so its data cannot be another text's.
    for (const RecentStatement &recent : m_recent) {
        if (recent.statement && sql.constData() == recent.sql.constData() && sql.size() == recent.sql.size())
            return *recent.statement;
    }
    NativeStatement *statement = nullptr;
    auto found = m_native.find(sql);
    if (found != m_native.end()) {
        statement = found->second.get();
    } else {
        if (m_native.size() >= MaxPreparedStatements) {
            m_recent = {};
            // A query still being read keeps its statement.
            for (auto it = m_native.begin(); it != m_native.end();) {
                if (it->second->stepping) {
                    ++it;
                    continue;
                }
                if (m_server)
                    PQclear(PQexec(m_server, ("DEALLOCATE " + it->second->serverName).constData()));
                it = m_native.erase(it);
            }
        }
        statement = m_native.emplace(sql, prepareNative(sql)).first->second.get();
    }
    m_recent[m_nextRecent] = {sql, statement};
    m_nextRecent = (m_nextRecent + 1) % m_recent.size();
    return *statement;
}

TDBConnection::NativeStatement &TDBConnection::idleStatement(const QString &sql, std::unique_ptr<NativeStatement> &own)
{
    NativeStatement &cached = nativeStatement(sql);
    if (!cached.stepping)
        return cached;
    own = prepareNative(sql);
    return *own;
}

void TDBConnection::bindLite(NativeStatement &statement, const TDBParams &params)
{
    sqlite3_stmt *s = statement.lite;
    statement.utf8.resize(std::size_t(statement.names.size()));
    // The values stay in params (texts in statement.utf8) until the next
    // run: none is copied by SQLite.
    for (qsizetype i = 0; i < statement.names.size(); ++i) {
        const QVariant &value = valueOf(params, statement.names.at(i), i);
        const int index = int(i) + 1;
        int rc = SQLITE_OK;
        const QMetaType type = value.metaType();
        if (isNullValue(value)) {
            rc = sqlite3_bind_null(s, index);
        } else if (type == QMetaType::fromType<QString>()) {
            // The database keeps its text in UTF-8: text bound so is stored
            // without a conversion of SQLite's own.
            QByteArray &bytes = statement.utf8[std::size_t(i)];
            toUtf8(*static_cast<const QString *>(value.constData()), bytes);
            rc = sqlite3_bind_text(s, index, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        } else if (type == QMetaType::fromType<QByteArray>()) {
            const QByteArray *bytes = static_cast<const QByteArray *>(value.constData());
            rc = sqlite3_bind_blob64(s, index, bytes->constData(), sqlite3_uint64(bytes->size()), SQLITE_STATIC);
        } else if (type == QMetaType::fromType<int>() || type == QMetaType::fromType<bool>()) {
            rc = sqlite3_bind_int(s, index, value.toInt());
        } else if (type == QMetaType::fromType<qint64>() || type == QMetaType::fromType<uint>()
            || type == QMetaType::fromType<quint64>()) {
            rc = sqlite3_bind_int64(s, index, value.toLongLong());
        } else if (type == QMetaType::fromType<double>()) {
            rc = sqlite3_bind_double(s, index, value.toDouble());
        } else {
            QByteArray &bytes = statement.utf8[std::size_t(i)];
            toUtf8(value.toString(), bytes);
            rc = sqlite3_bind_text(s, index, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        }
        if (rc != SQLITE_OK) {
            sqlite3_reset(s);
            throw EDBError(QString::fromUtf8(sqlite3_errmsg(m_lite)));
        }
    }
}

int TDBConnection::executeNative(const QString &sql, const TDBParams &params)
{
    if (m_lite) {
        if (params.isEmpty()) {
            // Transactions, locks and schema: run once, not kept.
            if (sqlite3_exec(m_lite, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                throw EDBError(QString::fromUtf8(sqlite3_errmsg(m_lite)));
            return sqlite3_changes(m_lite);
        }
        std::unique_ptr<NativeStatement> own;
        NativeStatement &statement = idleStatement(sql, own);
        sqlite3_stmt *s = statement.lite;
        bindLite(statement, params);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(m_lite));
            sqlite3_reset(s);
            throw EDBError(message);
        }
        sqlite3_reset(s);
        return sqlite3_changes(m_lite);
    }

    PGresult *result = nullptr;
    if (params.isEmpty()) {
        result = PQexec(m_server, sql.toUtf8().constData());
    } else {
        NativeStatement &statement = nativeStatement(sql);
        const std::size_t count = std::size_t(statement.names.size());
        std::vector<QByteArray> texts(count);
        std::vector<const char *> values(count, nullptr);
        std::vector<int> lengths(count, 0);
        std::vector<int> formats(count, 0);
        for (std::size_t p = 0; p < count; ++p) {
            const QVariant &value = valueOf(params, statement.names.at(qsizetype(p)), qsizetype(p));
            // Bytes go as they are, not as escaped text of twice their size;
            // the server kind has always stored them so, empty ones too.
            if (value.metaType() == QMetaType::fromType<QByteArray>()) {
                texts[p] = value.toByteArray();
                formats[p] = 1;
            } else if (isNullValue(value)) {
                continue;
            } else if (value.metaType() == QMetaType::fromType<bool>()) {
                texts[p] = value.toBool() ? "true" : "false";
            } else {
                texts[p] = value.toString().toUtf8();
            }
            values[p] = texts[p].constData();
            lengths[p] = int(texts[p].size());
        }
        result = PQexecPrepared(m_server, statement.serverName.constData(), int(count), values.data(),
            lengths.data(), formats.data(), 0);
    }
    const ExecStatusType status = PQresultStatus(result);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    const int changed = ok ? QByteArray(PQcmdTuples(result)).toInt() : 0;
    const QString message = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    PQclear(result);
    if (!ok)
        throw EDBError(message.isEmpty() ? QString::fromUtf8(PQerrorMessage(m_server)).trimmed() : message);
    return changed;
}

int TDBConnection::Execute(const QString &sql, const TDBParams &params)
{
    if (!Connected())
        throw EDBError(tr("Keine Verbindung zur Datenbank."));
    return executeNative(sql, params);
}

namespace {

const QVariant &missingValue()
{
    static const QVariant none;
    return none;
}

// A column's value as the Qt driver reads it (with its default precision).
QVariant liteValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        // An empty blob reads as null bytes, as through the driver.
        const char *bytes = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(statement, column)));
    }
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        // Empty text stays apart from NULL.
        return QVariant(size == 0 ? QString(QLatin1StringView("")) : QString::fromUtf8(text, size));
    }
    }
}

} // namespace

int TDBRow::indexOf(QAnyStringView name) const
{
    if (!m_columns)
        return -1;
    for (qsizetype i = 0; i < m_columns->size(); ++i) {
        if (QAnyStringView::compare(m_columns->at(i), name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

const QVariant &TDBRow::value(int index) const
{
    return index >= 0 && index < m_values.size() ? m_values.at(index) : missingValue();
}

const QVariant &TDBRow::value(QAnyStringView name) const
{
    return value(indexOf(name));
}

QList<TDBRow> TDBConnection::Select(const QString &sql, const TDBParams &params)
{
    QList<TDBRow> rows;
    SelectEach(sql, params, [&](const TDBRow &row) { rows.append(row); });
    return rows;
}

void TDBConnection::SelectEach(const QString &sql, const TDBParams &params,
                               const std::function<void(const TDBRow &)> &row)
{
    if (!Connected())
        throw EDBError(tr("Keine Verbindung zur Datenbank."));
    if (m_lite)
        selectLite(sql, params, row);
    else
        selectServer(sql, params, row);
}

void TDBConnection::selectLite(const QString &sql, const TDBParams &params,
                               const std::function<void(const TDBRow &)> &row)
{
    std::unique_ptr<NativeStatement> own;
    NativeStatement &statement = idleStatement(sql, own);
    sqlite3_stmt *s = statement.lite;
    bindLite(statement, params);
    // Reset also when a row's handler throws, so the read ends there.
    struct Stepping
    {
        NativeStatement &statement;
        explicit Stepping(NativeStatement &st) : statement(st) { statement.stepping = true; }
        ~Stepping()
        {
            sqlite3_reset(statement.lite);
            statement.stepping = false;
        }
    } stepping(statement);

    const int columns = sqlite3_column_count(s);
    auto names = std::make_shared<QStringList>();
    names->reserve(columns);
    for (int c = 0; c < columns; ++c)
        names->append(QString::fromUtf8(sqlite3_column_name(s, c)));
    TDBRow current;
    current.m_columns = std::move(names);
    current.m_values.resize(columns);
    for (;;) {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE)
            return;
        if (rc != SQLITE_ROW)
            throw EDBError(QString::fromUtf8(sqlite3_errmsg(m_lite)));
        for (int c = 0; c < columns; ++c)
            current.m_values[c] = liteValue(s, c);
        row(current);
    }
}

void TDBConnection::selectServer(const QString &sql, const TDBParams &params,
                                 const std::function<void(const TDBRow &)> &row)
{
    // The driver streams a query's rows and runs no other query meanwhile:
    // the rows are all read before the first is handed on, so a handler may
    // query again.
    QList<TDBRow> rows;
    {
        std::unique_ptr<QSqlQuery> own;
        QSqlQuery &query = run(sql, params, own);
        const QSqlRecord record = query.record();
        auto names = std::make_shared<QStringList>();
        for (int c = 0; c < record.count(); ++c)
            names->append(record.fieldName(c));
        TDBRow current;
        current.m_columns = std::move(names);
        current.m_values.resize(record.count());
        while (query.next()) {
            for (int c = 0; c < current.m_values.size(); ++c)
                current.m_values[c] = query.value(c);
            rows.append(current);
        }
        const QSqlError error = query.lastError();
        query.finish();
        if (error.isValid())
            throw EDBError(errorText(error));
    }
    for (const TDBRow &each : std::as_const(rows))
        row(each);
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
