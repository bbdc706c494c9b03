#include "DbTestEnv.h"

#include <QDir>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>

namespace {

QString uniqueName(const char *prefix)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(++counter);
}

} // namespace

const char *EngineName(TestEngine engine)
{
    return engine == TestEngine::SQLite ? "SQLite" : "PostgreSQL";
}

bool PgServer::Available()
{
    return !qEnvironmentVariableIsEmpty("QD_TEST_PGHOST") && !qEnvironmentVariableIsEmpty("QD_TEST_PGPORT")
        && !qEnvironmentVariableIsEmpty("QD_TEST_PGUSER");
}

PgServer PgServer::FromEnvironment()
{
    PgServer server;
    server.host = qEnvironmentVariable("QD_TEST_PGHOST");
    server.port = qEnvironmentVariable("QD_TEST_PGPORT").toInt();
    server.user = qEnvironmentVariable("QD_TEST_PGUSER");
    return server;
}

RawDb::RawDb(TestEngine engine, const QString &name)
    : m_engine(engine)
    , m_name(name)
{
}

std::unique_ptr<RawDb> RawDb::SQLiteFile(const QString &path)
{
    std::unique_ptr<RawDb> raw(new RawDb(TestEngine::SQLite, uniqueName("raw_sqlite")));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), raw->m_name);
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return raw;
}

std::unique_ptr<RawDb> RawDb::Server(const QString &database)
{
    const PgServer server = PgServer::FromEnvironment();
    std::unique_ptr<RawDb> raw(new RawDb(TestEngine::PostgreSQL, uniqueName("raw_pg")));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), raw->m_name);
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setUserName(server.user);
    db.setDatabaseName(database);
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return raw;
}

RawDb::~RawDb()
{
    close();
}

void RawDb::close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool RawDb::tryExec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    return query.exec(sql);
}

void RawDb::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    bool ok = true;
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = ok && query.exec();
    }
    EXPECT_TRUE(ok) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

void RawDb::execAll(const QStringList &statements)
{
    for (const QString &sql : statements)
        exec(sql);
}

QVariant RawDb::scalar(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    if (!query.next())
        return QVariant();
    return query.value(0);
}

QStringList RawDb::tables()
{
    QStringList result;
    for (const QString &table : QSqlDatabase::database(m_name, false).tables(QSql::Tables)) {
        // The engine's own bookkeeping (the counter table of SQLite) is no
        // table of the project.
        if (!table.startsWith(QLatin1String("sqlite_")))
            result << table.toLower();
    }
    result.sort();
    return result;
}

QStringList RawDb::columns(const QString &table)
{
    QString name = table;
    if (m_engine == TestEngine::PostgreSQL)
        name = name.toLower();
    const QSqlRecord record = QSqlDatabase::database(m_name, false).record(name);
    QStringList result;
    for (int i = 0; i < record.count(); ++i)
        result << record.fieldName(i).toLower();
    return result;
}

DbTestEnv::DbTestEnv(TestEngine engine)
    : m_engine(engine)
{
    EXPECT_TRUE(m_folder.isValid());
    if (engine == TestEngine::PostgreSQL) {
        const PgServer server = PgServer::FromEnvironment();
        m_serverDatabase = QStringLiteral("qdtest_%1")
                               .arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
        {
            auto admin = RawDb::Server(QStringLiteral("postgres"));
            admin->exec(QStringLiteral("CREATE DATABASE ") + m_serverDatabase);
        }
        QSettings ini(TDBSettings::SettingsFile(), QSettings::IniFormat);
        ini.beginGroup(TDBSettings::ServerGroup());
        ini.setValue(QStringLiteral("Host"), server.host);
        ini.setValue(QStringLiteral("Port"), server.port);
        ini.setValue(QStringLiteral("User"), server.user);
        ini.setValue(QStringLiteral("Database"), m_serverDatabase);
        ini.endGroup();
        ini.sync();
    }
    TDBSettings *settings = CreateDBSettings();
    settings->DatabaseType =
        engine == TestEngine::SQLite ? MDatabaseType::dbMSAccess : MDatabaseType::dbMSSQLExpress;
    recreateInterface();
}

DbTestEnv::~DbTestEnv()
{
    m_db.reset();
    FreeDBSettings();
    if (!m_serverDatabase.isEmpty()) {
        auto admin = RawDb::Server(QStringLiteral("postgres"));
        admin->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + m_serverDatabase + QStringLiteral(" WITH (FORCE)"));
    }
}

void DbTestEnv::recreateInterface()
{
    m_db.reset();
    m_db = std::make_unique<TDBInterface>();
    m_db->SetProjectPath(m_folder.path());
}

QString DbTestEnv::dbFile(const QString &name) const
{
    return QDir(m_folder.path()).filePath(name);
}

std::unique_ptr<RawDb> DbTestEnv::rawFile(const QString &fileName) const
{
    if (isServer())
        return RawDb::Server(m_serverDatabase);
    return RawDb::SQLiteFile(dbFile(fileName));
}

std::unique_ptr<RawDb> DbTestEnv::raw(const MProjectHeader &header) const
{
    if (isServer())
        return RawDb::Server(m_serverDatabase);
    return RawDb::SQLiteFile(header.Database);
}

MProjectHeader DbTestEnv::newProject(const QString &file, const QString &name, const QString &editor,
                                     const QString &marker)
{
    MProjectHeader header;
    const QDateTime created(QDate(2021, 3, 4), QTime(10, 20, 30, 400));
    const MDBError result = m_db->NewProjectFile(dbFile(file), name, editor, marker, created,
                                                 created.addDays(1), QUuid::createUuid(), header);
    EXPECT_EQ(result, MDBError::errNone) << name.toStdString();
    return header;
}

QStringList OldLayoutSql(TestEngine engine, bool withApplications)
{
    const bool lite = engine == TestEngine::SQLite;
    const QString dt = lite ? QStringLiteral("TEXT") : QStringLiteral("TIMESTAMP");
    const QString blob = lite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
    QStringList tables = {
        QStringLiteral("CREATE TABLE Quiro_Projects (id INTEGER PRIMARY KEY, project_name VARCHAR(255), "
                       "pguid VARCHAR(255), created %1, modified %1, marker TEXT, filesize BIGINT%2)"),
        QStringLiteral("CREATE TABLE Quiro_Files (id INTEGER PRIMARY KEY, path VARCHAR(255), "
                       "filename VARCHAR(255), fguid VARCHAR(255), filetype INTEGER, caption TEXT, "
                       "checkindate %1, filesize BIGINT, fileoriginalsize BIGINT, project_ref INTEGER, "
                       "created %1, exif TEXT%3, content %4, content_thumb %4, content_small %4)"),
        QStringLiteral("CREATE TABLE Quiro_Nodes (id INTEGER PRIMARY KEY, project_ref INTEGER, parent INTEGER, "
                       "nguid VARCHAR(255), caption VARCHAR(255), info TEXT%5, sort_id INTEGER%6)"),
        QStringLiteral("CREATE TABLE Quiro_Node_Strings (id INTEGER PRIMARY KEY, project_ref INTEGER, "
                       "node_ref INTEGER, caption VARCHAR(255), val TEXT%7, sort_id INTEGER)"),
        QStringLiteral("CREATE TABLE Quiro_Node_Ints (id INTEGER PRIMARY KEY, project_ref INTEGER, "
                       "node_ref INTEGER, caption VARCHAR(255), val INTEGER%7, sort_id INTEGER)"),
        QStringLiteral("CREATE TABLE Quiro_TimeSpans (id INTEGER PRIMARY KEY, project_ref INTEGER, "
                       "start_time %1, end_time %1, caption VARCHAR(255), node_ref INTEGER)"),
        QStringLiteral("CREATE TABLE Quiro_FileAssignments (id INTEGER PRIMARY KEY, file_ref INTEGER, "
                       "assign_type INTEGER, reference INTEGER, reference_guid VARCHAR(255), comment TEXT)"),
        QStringLiteral("CREATE TABLE Quiro_TimeStamps (id INTEGER PRIMARY KEY, info TEXT, project_ref INTEGER, "
                       "ts_time %1, ts_guid VARCHAR(255))"),
    };
    if (withApplications) {
        tables << QStringLiteral("CREATE TABLE Quiro_Applications (id INTEGER PRIMARY KEY, project_ref INTEGER, "
                                 "app_name VARCHAR(255), app_guid VARCHAR(255), app_version VARCHAR(255))");
    }
    // With the applications table the layout is otherwise complete.
    const bool full = withApplications;
    QStringList result;
    for (QString sql : std::as_const(tables)) {
        sql.replace(QLatin1String("%1"), dt)
            .replace(QLatin1String("%2"), full ? QStringLiteral(", editor VARCHAR(255)") : QString())
            .replace(QLatin1String("%3"), full ? QStringLiteral(", md5tag VARCHAR(255)") : QString())
            .replace(QLatin1String("%4"), blob)
            .replace(QLatin1String("%5"), full ? QStringLiteral(", node_def_ref INTEGER") : QString())
            .replace(QLatin1String("%6"), full ? QStringLiteral(", category INTEGER") : QString())
            .replace(QLatin1String("%7"), full ? QStringLiteral(", prop_guid VARCHAR(255)") : QString());
        result << sql;
    }
    return result;
}
