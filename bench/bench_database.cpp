// The project database on both engines, each beside the same rows written
// by one plain prepared statement per table in one transaction through the
// engine's own client library (the SQLite C interface, libpq):
// - checking in 200 pictures of 4 MB with their two renditions;
// - saving and reading a node tree of 2,000 nodes with 10 properties each.
// The server runs are skipped unless QD_TEST_PGHOST, QD_TEST_PGPORT and
// QD_TEST_PGUSER name a PostgreSQL server whose user may create databases.

#include "project/db/DBInterface.h"

#include "common/system/Utilities.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kPictures = 200;
constexpr int kFullSize = 4 * 1024 * 1024;
constexpr int kSmallSize = 200 * 1024;
constexpr int kThumbSize = 16 * 1024;
constexpr int kNodes = 2000;
constexpr int kProperties = 10;

enum Engine { SQLite = 0, PostgreSQL = 1 };

bool serverAvailable()
{
    return !qEnvironmentVariableIsEmpty("QD_TEST_PGHOST") && !qEnvironmentVariableIsEmpty("QD_TEST_PGPORT")
        && !qEnvironmentVariableIsEmpty("QD_TEST_PGUSER");
}

std::string pgConnInfo(const QString &database)
{
    return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
        .arg(qEnvironmentVariable("QD_TEST_PGHOST"), qEnvironmentVariable("QD_TEST_PGPORT"),
            qEnvironmentVariable("QD_TEST_PGUSER"), database)
        .toStdString();
}

void pgAdmin(const QString &sql)
{
    PGconn *conn = PQconnectdb(pgConnInfo(QStringLiteral("postgres")).c_str());
    PGresult *result = PQexec(conn, sql.toUtf8().constData());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    const std::string message = PQerrorMessage(conn);
    PQfinish(conn);
    if (!ok)
        throw std::runtime_error(message);
}

// ---- the plain client libraries ----------------------------------------------

// One plain connection to the benchmark's database; a statement of text
// with "?" placeholders, its values bound as text, integers or blobs.
class PlainDb
{
public:
    struct Value
    {
        enum Kind { Text, Int, Blob } kind;
        QByteArray bytes;
        int number = 0;
    };

    PlainDb(Engine engine, const QString &target) : m_engine(engine)
    {
        if (engine == SQLite) {
            sqlite3_open(target.toUtf8().constData(), &m_lite);
        } else {
            m_pg = PQconnectdb(pgConnInfo(target).c_str());
            if (PQstatus(m_pg) != CONNECTION_OK)
                throw std::runtime_error(PQerrorMessage(m_pg));
        }
    }
    ~PlainDb()
    {
        for (sqlite3_stmt *statement : m_liteStatements)
            sqlite3_finalize(statement);
        if (m_lite)
            sqlite3_close(m_lite);
        if (m_pg)
            PQfinish(m_pg);
    }

    void exec(const char *sql)
    {
        if (m_engine == SQLite) {
            sqlite3_exec(m_lite, sql, nullptr, nullptr, nullptr);
        } else {
            PQclear(PQexec(m_pg, sql));
        }
    }

    // Prepares a statement; its number.
    int prepare(const std::string &sql, int parameters)
    {
        if (m_engine == SQLite) {
            sqlite3_stmt *statement = nullptr;
            if (sqlite3_prepare_v2(m_lite, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(m_lite));
            m_liteStatements.push_back(statement);
            return int(m_liteStatements.size()) - 1;
        }
        std::string numbered;
        int n = 0;
        for (char c : sql)
            numbered += c == '?' ? "$" + std::to_string(++n) : std::string(1, c);
        const std::string name = "plain" + std::to_string(m_pgStatements.size());
        PGresult *result = PQprepare(m_pg, name.c_str(), numbered.c_str(), parameters, nullptr);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        if (!ok)
            throw std::runtime_error(PQerrorMessage(m_pg));
        m_pgStatements.push_back(name);
        return int(m_pgStatements.size()) - 1;
    }

    void run(int statement, const std::vector<Value> &values)
    {
        if (m_engine == SQLite) {
            sqlite3_stmt *s = m_liteStatements[std::size_t(statement)];
            for (std::size_t i = 0; i < values.size(); ++i) {
                const Value &v = values[i];
                const int index = int(i) + 1;
                if (v.kind == Value::Int)
                    sqlite3_bind_int(s, index, v.number);
                else if (v.kind == Value::Text)
                    sqlite3_bind_text(s, index, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC);
                else
                    sqlite3_bind_blob(s, index, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC);
            }
            if (sqlite3_step(s) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(m_lite));
            sqlite3_reset(s);
            return;
        }
        std::vector<std::string> numbers(values.size());
        std::vector<const char *> pointers(values.size());
        std::vector<int> lengths(values.size());
        std::vector<int> formats(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Value &v = values[i];
            if (v.kind == Value::Int) {
                numbers[i] = std::to_string(v.number);
                pointers[i] = numbers[i].c_str();
            } else {
                pointers[i] = v.bytes.constData();
                lengths[i] = int(v.bytes.size());
                formats[i] = v.kind == Value::Blob ? 1 : 0;
            }
        }
        PGresult *result = PQexecPrepared(m_pg, m_pgStatements[std::size_t(statement)].c_str(),
            int(values.size()), pointers.data(), lengths.data(), formats.data(), 0);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        if (!ok)
            throw std::runtime_error(PQerrorMessage(m_pg));
    }

    // Rows of a query, each field as text, for reading a tree back.
    std::vector<std::vector<std::string>> select(const char *sql)
    {
        std::vector<std::vector<std::string>> rows;
        if (m_engine == SQLite) {
            sqlite3_stmt *s = nullptr;
            sqlite3_prepare_v2(m_lite, sql, -1, &s, nullptr);
            while (sqlite3_step(s) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int i = 0; i < sqlite3_column_count(s); ++i) {
                    const unsigned char *text = sqlite3_column_text(s, i);
                    row.emplace_back(text ? reinterpret_cast<const char *>(text) : "");
                }
                rows.push_back(std::move(row));
            }
            sqlite3_finalize(s);
            return rows;
        }
        PGresult *result = PQexec(m_pg, sql);
        for (int r = 0; r < PQntuples(result); ++r) {
            std::vector<std::string> row;
            for (int i = 0; i < PQnfields(result); ++i)
                row.emplace_back(PQgetvalue(result, r, i));
            rows.push_back(std::move(row));
        }
        PQclear(result);
        return rows;
    }

private:
    Engine m_engine;
    sqlite3 *m_lite = nullptr;
    std::vector<sqlite3_stmt *> m_liteStatements;
    PGconn *m_pg = nullptr;
    std::vector<std::string> m_pgStatements;
};

PlainDb::Value text(const QString &value)
{
    return {PlainDb::Value::Text, value.toUtf8(), 0};
}
PlainDb::Value integer(int value)
{
    return {PlainDb::Value::Int, {}, value};
}
PlainDb::Value blob(const QByteArray &value)
{
    return {PlainDb::Value::Blob, value, 0};
}

// ---- one project database per benchmark ------------------------------------------

class Project
{
public:
    explicit Project(Engine engine) : m_engine(engine)
    {
        TDBSettings *settings = CreateDBSettings();
        if (engine == PostgreSQL) {
            m_server = QStringLiteral("qdbench_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
            pgAdmin(QStringLiteral("CREATE DATABASE ") + m_server);
            settings->DatabaseType = MDatabaseType::dbMSSQLExpress;
            MServerDatabaseSettings server;
            server.Host = qEnvironmentVariable("QD_TEST_PGHOST");
            server.Port = qEnvironmentVariable("QD_TEST_PGPORT").toInt();
            server.User = qEnvironmentVariable("QD_TEST_PGUSER");
            server.Database = m_server;
            settings->SetServer(server);
        }
        db = std::make_unique<TDBInterface>();
        db->SetProjectPath(m_folder.path());
        db->SetTempPath(m_folder.path());
        const QDateTime now = QDateTime::currentDateTime();
        db->NewProjectFile(m_folder.filePath(QStringLiteral("p.mdb")), QStringLiteral("Bench"), QString(),
            QString(), now, now, QUuid::createUuid(), header);
        db->OpenProject(header.Guid, header.Database);
        plain = std::make_unique<PlainDb>(engine, engine == SQLite ? header.Database : m_server);
    }
    ~Project()
    {
        plain.reset();
        db.reset();
        FreeDBSettings();
        if (!m_server.isEmpty())
            pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_server + QStringLiteral(" WITH (FORCE)"));
    }

    Engine engine() const { return m_engine; }

    std::unique_ptr<TDBInterface> db;
    std::unique_ptr<PlainDb> plain;
    MProjectHeader header;

private:
    Engine m_engine;
    QTemporaryDir m_folder;
    QString m_server;
};

bool skipped(benchmark::State &state)
{
    if (state.range(0) == PostgreSQL && !serverAvailable()) {
        state.SkipWithError("QD_TEST_PGHOST, QD_TEST_PGPORT, QD_TEST_PGUSER are not set");
        return true;
    }
    return false;
}

// ---- pictures ------------------------------------------------------------------

struct Pictures
{
    QTemporaryDir dir;
    QStringList full, thumb, small;

    Pictures()
    {
        QRandomGenerator rng(7);
        const auto write = [&](const QString &name, int size) {
            QByteArray bytes(size, '\0');
            rng.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            return file.fileName();
        };
        for (int i = 0; i < kPictures; ++i) {
            full << write(QStringLiteral("p%1.jpg").arg(i), kFullSize);
            thumb << write(QStringLiteral("p%1_t.jpg").arg(i), kThumbSize);
            small << write(QStringLiteral("p%1_s.jpg").arg(i), kSmallSize);
        }
        // On disk before any measurement, so that no run pays for writing
        // them back.
        ::sync();
    }
};

const Pictures &pictures()
{
    static const Pictures data;
    return data;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void clearFiles(Project &project)
{
    project.plain->exec("DELETE FROM Quiro_Files");
}

void BM_CheckInPictures(benchmark::State &state)
{
    if (skipped(state))
        return;
    const Pictures &data = pictures();
    Project project(Engine(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        clearFiles(project);
        state.ResumeTiming();
        const MDBError result = project.db->CheckInNewFiles(data.full, data.thumb, data.small, nullptr,
            QStringLiteral("bilder"), CommonStructs::MFileType::fileTypeImage, nullptr, nullptr, nullptr,
            nullptr, false);
        if (result != MDBError::errNone)
            state.SkipWithError("check-in failed");
    }
    state.SetBytesProcessed(state.iterations() * qint64(kPictures) * (kFullSize + kSmallSize + kThumbSize));
}

void BM_CheckInPictures_PlainWrites(benchmark::State &state)
{
    if (skipped(state))
        return;
    const Pictures &data = pictures();
    Project project(Engine(state.range(0)));
    PlainDb &plain = *project.plain;
    const int insert = plain.prepare(
        "INSERT INTO Quiro_Files (id, fguid, filetype, caption, checkindate, path, filename, filesize, "
        "fileoriginalsize, project_ref, created, exif, md5tag, content, content_small, content_thumb) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        16);
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    for (auto _ : state) {
        state.PauseTiming();
        clearFiles(project);
        state.ResumeTiming();
        plain.exec("BEGIN");
        for (int i = 0; i < kPictures; ++i) {
            const QByteArray full = readAll(data.full.at(i));
            const QByteArray small = readAll(data.small.at(i));
            const QByteArray thumb = readAll(data.thumb.at(i));
            plain.run(insert,
                {integer(i + 1), text(GUIDToString(QUuid::createUuid())), integer(1),
                    text(QStringLiteral("p%1").arg(i)), text(now), text(QStringLiteral("bilder")),
                    text(QStringLiteral("p%1.jpg").arg(i)),
                    integer(int(full.size() + small.size() + thumb.size())), integer(int(full.size())),
                    integer(project.header.DBIndex), text(QStringLiteral("1899-12-30T00:00:00")),
                    text(QString()), text(QString()), blob(full), blob(small), blob(thumb)});
        }
        plain.exec("COMMIT");
    }
    state.SetBytesProcessed(state.iterations() * qint64(kPictures) * (kFullSize + kSmallSize + kThumbSize));
}

// ---- node tree ------------------------------------------------------------------

struct Tree
{
    std::unique_ptr<MStructureDef> defs = MStructureDef::Default(0);
    std::unique_ptr<MStructure> root;

    Tree()
    {
        MStructureDef *building = defs->GetChildDef(0);
        root = std::make_unique<MStructure>(QStringLiteral("root"), QString(), nullptr, defs.get());
        std::deque<MStructure *> open {root.get()};
        int made = 1;
        const auto fill = [](MStructure *node, int n) {
            node->Guid = QUuid::createUuid();
            node->Info = QStringLiteral("info %1").arg(n);
            for (int p = 0; p < kProperties; ++p) {
                MProperty prop;
                prop.Caption = QStringLiteral("prop %1").arg(p);
                prop.Guid = QUuid::createUuid();
                prop.ptype = p % 2 ? MPropertyType::propInteger : MPropertyType::propString;
                prop.ivalue = n * 10 + p;
                prop.svalue = QStringLiteral("value %1 of node %2").arg(p).arg(n);
                node->AddProperty(prop);
            }
        };
        fill(root.get(), 0);
        while (made < kNodes) {
            MStructure *parent = open.front();
            open.pop_front();
            for (int i = 0; i < 8 && made < kNodes; ++i, ++made) {
                MStructure *child = parent->GetChildByIndex(
                    parent->AddChild(QStringLiteral("node %1").arg(made), building));
                child->Parent = parent;
                fill(child, made);
                open.push_back(child);
            }
        }
    }
};

// The node tree; its definitions are stored once before.
void saveTree(Project &project, const Tree &tree)
{
    if (project.db->SetProjectData(tree.root.get()) != MDBError::errNone)
        throw std::runtime_error("save failed");
}

void readTree(Project &project)
{
    std::unique_ptr<MStructureDef> defs;
    std::unique_ptr<MStructure> root;
    project.db->GetProjectStructureDef(defs);
    project.db->GetProjectData(root, defs.get());
    benchmark::DoNotOptimize(root.get());
}

void runTree(benchmark::State &state, bool save, bool read)
{
    if (skipped(state))
        return;
    Tree tree;
    Project project(Engine(state.range(0)));
    project.db->SetProjectStructureDef(tree.defs.get());
    saveTree(project, tree);
    for (auto _ : state) {
        if (save)
            saveTree(project, tree);
        if (read)
            readTree(project);
    }
    state.counters["rows"] = kNodes * (1 + kProperties);
}

void BM_SaveNodeTree(benchmark::State &state)
{
    runTree(state, true, false);
}

void BM_ReadNodeTree(benchmark::State &state)
{
    runTree(state, false, true);
}

void BM_SaveAndReadNodeTree(benchmark::State &state)
{
    runTree(state, true, true);
}

// The same node and property rows in pre-order, each table through its own
// prepared statement, in one transaction.
void BM_NodeTree_PlainWrites(benchmark::State &state)
{
    if (skipped(state))
        return;
    Tree tree;
    Project project(Engine(state.range(0)));
    PlainDb &plain = *project.plain;
    const int node = plain.prepare("INSERT INTO Quiro_Nodes (id, project_ref, parent, nguid, caption, info, "
                                   "node_def_ref, sort_id, category) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        9);
    const int strings
        = plain.prepare("INSERT INTO Quiro_Node_Strings (id, project_ref, node_ref, caption, val, "
                        "prop_guid, sort_id) VALUES (?, ?, ?, ?, ?, ?, ?)",
            7);
    const int ints = plain.prepare("INSERT INTO Quiro_Node_Ints (id, project_ref, node_ref, caption, val, "
                                   "prop_guid, sort_id) VALUES (?, ?, ?, ?, ?, ?, ?)",
        7);
    const int pref = project.header.DBIndex;
    for (auto _ : state) {
        plain.exec("BEGIN");
        plain.exec("DELETE FROM Quiro_Nodes");
        plain.exec("DELETE FROM Quiro_Node_Strings");
        plain.exec("DELETE FROM Quiro_Node_Ints");
        int nodeId = 1, stringId = 1, intId = 1, sort = 0;
        std::vector<std::pair<const MStructure *, int>> stack {{tree.root.get(), 0}};
        while (!stack.empty()) {
            const auto [n, parent] = stack.back();
            stack.pop_back();
            const int id = nodeId++;
            plain.run(node,
                {integer(id), integer(pref), integer(parent), text(GUIDToString(n->Guid)), text(n->Title),
                    text(n->Info), integer(1), integer(sort++), integer(n->CategoryID)});
            for (int p = 0; p < n->PropertyCount(); ++p) {
                const MProperty &prop = n->lProperties.at(p);
                const bool isInt = prop.ptype == MPropertyType::propInteger;
                plain.run(isInt ? ints : strings,
                    {integer(isInt ? intId++ : stringId++), integer(pref), integer(id), text(prop.Caption),
                        isInt ? integer(prop.ivalue) : text(prop.svalue), text(GUIDToString(prop.Guid)),
                        integer(p)});
            }
            for (auto child = n->lChildren.rbegin(); child != n->lChildren.rend(); ++child)
                stack.emplace_back(child->get(), id);
        }
        plain.exec("COMMIT");
    }
    state.counters["rows"] = kNodes * (1 + kProperties);
}

// Reading the same rows back through the plain library, for scale.
void BM_NodeTree_PlainReads(benchmark::State &state)
{
    if (skipped(state))
        return;
    Tree tree;
    Project project(Engine(state.range(0)));
    project.db->SetProjectStructureDef(tree.defs.get());
    saveTree(project, tree);
    for (auto _ : state) {
        std::size_t rows = 0;
        rows += project.plain
                    ->select(
                        "SELECT id, parent, nguid, caption, info, node_def_ref, category FROM Quiro_Nodes "
                        "ORDER BY sort_id, id")
                    .size();
        rows += project.plain
                    ->select("SELECT node_ref, caption, val, prop_guid, sort_id FROM Quiro_Node_Strings "
                             "ORDER BY id")
                    .size();
        rows += project.plain
                    ->select("SELECT node_ref, caption, val, prop_guid, sort_id FROM Quiro_Node_Ints "
                             "ORDER BY id")
                    .size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = kNodes * (1 + kProperties);
}

void engines(benchmark::internal::Benchmark *b)
{
    b->ArgName("engine")->Arg(SQLite)->Arg(PostgreSQL)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_CheckInPictures)->Apply(engines)->Iterations(2);
BENCHMARK(BM_CheckInPictures_PlainWrites)->Apply(engines)->Iterations(2);
BENCHMARK(BM_SaveNodeTree)->Apply(engines)->Iterations(5);
BENCHMARK(BM_ReadNodeTree)->Apply(engines)->Iterations(5);
BENCHMARK(BM_SaveAndReadNodeTree)->Apply(engines)->Iterations(5);
BENCHMARK(BM_NodeTree_PlainWrites)->Apply(engines)->Iterations(5);
BENCHMARK(BM_NodeTree_PlainReads)->Apply(engines)->Iterations(5);
