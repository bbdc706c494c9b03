// The projects list over 500 project database files: the first listing
// beside opening each file and reading its project row with the SQLite C
// interface, and one filter change beside filtering the same list in a
// plain loop.

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/core/ProjectManagement.h"
#include "project/db/DBSettings.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int ProjectCount = 500;

// 500 project databases, made once; the management over them.
struct Fixture
{
    QTemporaryDir folder;
    QStringList files;
    std::unique_ptr<MProjectManagement> management;

    Fixture()
    {
        CreateDBSettings();
        TDBInterface &db = CreateDataAquisition()->getDB();
        db.SetProjectPath(folder.path());
        for (int i = 0; i < ProjectCount; ++i) {
            const QString file
                = QDir(folder.path()).filePath(QStringLiteral("p%1.mdb").arg(i, 3, 10, QLatin1Char('0')));
            const QDateTime created(QDate(2010 + i % 5, 1 + i % 12, 1 + i % 28), QTime(9, 0));
            MProjectHeader header;
            db.NewProjectFile(file, QStringLiteral("Projekt %1").arg(i), QStringLiteral("Bearbeiter"),
                QString(), created, created.addDays(i % 40), QUuid::createUuid(), header);
            db.CloseProject();
            files << file;
        }
        management = std::make_unique<MProjectManagement>();
        management->SetDBProjectPath(folder.path());
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_FirstListing(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.management->getcompleteProjectList();
        benchmark::DoNotOptimize(f.management->completeProjects().Count());
    }
    state.counters["projects"] = f.management->completeProjects().Count();
}

// Anchor: each file opened and its project row read with the SQLite C
// interface into the same header record.
void BM_FirstListingAnchor(benchmark::State &state)
{
    Fixture &f = fixture();
    QList<QByteArray> paths;
    for (const QString &file : std::as_const(f.files))
        paths << file.toUtf8();
    const auto text = [](sqlite3_stmt *statement, int column) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
    };
    for (auto _ : state) {
        MProjectHeaderList list;
        for (const QByteArray &path : std::as_const(paths)) {
            sqlite3 *db = nullptr;
            if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
                sqlite3_stmt *statement = nullptr;
                sqlite3_prepare_v2(db,
                    "SELECT id, project_name, pguid, created, modified, marker, editor, filesize FROM "
                    "Quiro_Projects",
                    -1, &statement, nullptr);
                while (statement && sqlite3_step(statement) == SQLITE_ROW) {
                    MProjectHeader header;
                    header.Database = QString::fromUtf8(path);
                    header.DBIndex = sqlite3_column_int(statement, 0);
                    header.PName = text(statement, 1);
                    header.Guid = QUuid::fromString(text(statement, 2));
                    header.CreationDate = QDateTime::fromString(text(statement, 3), Qt::ISODateWithMs);
                    header.ModificationDate = QDateTime::fromString(text(statement, 4), Qt::ISODateWithMs);
                    header.Marker = text(statement, 5);
                    header.Editor = text(statement, 6);
                    header.SizeInBytes = sqlite3_column_int64(statement, 7);
                    list.Append(header);
                }
                sqlite3_finalize(statement);
            }
            sqlite3_close(db);
        }
        benchmark::DoNotOptimize(list.Count());
    }
}

const QStringList &years()
{
    static const QStringList y = {QStringLiteral("2012")};
    return y;
}
const QStringList &months()
{
    static const QStringList m = {QStringLiteral("März")};
    return m;
}

void BM_FilterChange(benchmark::State &state)
{
    Fixture &f = fixture();
    f.management->getcompleteProjectList();
    for (auto _ : state) {
        f.management->filterProjects(years(), months(), QStringLiteral("projekt 1"));
        benchmark::DoNotOptimize(f.management->filteredProjects().Count());
    }
    state.counters["kept"] = f.management->filteredProjects().Count();
}

// Anchor: the same conditions over the same list, written out in a loop.
void BM_FilterChangeAnchor(benchmark::State &state)
{
    Fixture &f = fixture();
    f.management->getcompleteProjectList();
    const MProjectHeaderList &all = f.management->completeProjects();
    for (auto _ : state) {
        MProjectHeaderList kept;
        const QString text = QStringLiteral("projekt 1");
        for (const MProjectHeader &header : all.Items()) {
            const QDate modified = header.ModificationDate.date();
            if (modified.year() == 2012 && modified.month() == 3 && header.PName.toLower().contains(text))
                kept.Append(header);
        }
        benchmark::DoNotOptimize(kept.Count());
    }
}

BENCHMARK(BM_FirstListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstListingAnchor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterChangeAnchor)->Unit(benchmark::kMicrosecond);

} // namespace
