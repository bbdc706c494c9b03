#pragma once

// A project database environment for one test: the database settings of the
// chosen engine, a project folder in a temporary folder and, for the server
// kind, a fresh server database that is dropped again afterwards. RawDb
// reaches the same databases past the code under test, to build fixtures and
// read the catalogue.

#include "project/db/DBInterface.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

enum class TestEngine {
    SQLite,
    PostgreSQL,
};

const char *EngineName(TestEngine engine);
// Lets gtest show the engine by name.
inline void PrintTo(TestEngine engine, std::ostream *os)
{
    *os << EngineName(engine);
}

// The test cluster from QD_TEST_PGHOST, QD_TEST_PGPORT, QD_TEST_PGUSER.
struct PgServer {
    QString host;
    int port = 0;
    QString user;
    static bool Available();
    static PgServer FromEnvironment();
};

class RawDb
{
public:
    // An SQLite file (created when missing) or a server database.
    static std::unique_ptr<RawDb> SQLiteFile(const QString &path);
    static std::unique_ptr<RawDb> Server(const QString &database);
    ~RawDb();

    TestEngine engine() const { return m_engine; }
    // Runs statements, failing the test on an error; values bind to "?" in
    // order.
    void exec(const QString &sql, const QVariantList &values = {});
    void execAll(const QStringList &statements);
    // Runs a statement; false on an error.
    bool tryExec(const QString &sql);
    QVariant scalar(const QString &sql);
    // Catalogue through the driver: user tables (lower case, sorted) and the
    // columns of one table in order (lower case).
    QStringList tables();
    QStringList columns(const QString &table);
    void close();

private:
    RawDb(TestEngine engine, const QString &name);
    TestEngine m_engine;
    QString m_name;
};

class DbTestEnv
{
public:
    explicit DbTestEnv(TestEngine engine);
    ~DbTestEnv();

    TestEngine engine() const { return m_engine; }
    bool isServer() const { return m_engine == TestEngine::PostgreSQL; }
    TDBInterface &db() { return *m_db; }
    QString projectPath() const { return m_folder.path(); }
    QString serverDatabase() const { return m_serverDatabase; }

    // The path that NewProjectFile is given for a project database.
    QString dbFile(const QString &name) const;
    // Raw access to the database that holds a header's project.
    std::unique_ptr<RawDb> raw(const MProjectHeader &header) const;
    std::unique_ptr<RawDb> rawFile(const QString &fileName) const;

    // A new project in its own database (file kinds) or in the server
    // database; fails the test unless errNone.
    MProjectHeader newProject(const QString &file, const QString &name, const QString &editor = QString(),
                              const QString &marker = QString());

    // Drops the interface object and makes a new one on the same folder.
    void recreateInterface();

private:
    TestEngine m_engine;
    QTemporaryDir m_folder;
    QString m_serverDatabase;
    std::unique_ptr<TDBInterface> m_db;
};

// SQL of an older project database, tables 1 to 8 (no applications, node
// definitions or types) without the columns added since; with
// withApplications, tables 1 to 9 with all columns. Types follow the
// engine.
QStringList OldLayoutSql(TestEngine engine, bool withApplications);
