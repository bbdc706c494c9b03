// Importing photographs into a project (digest, EXIF text, mid-resolution
// copy and thumbnail, database rows) with one and with eight worker threads,
// beside the same work done by the usual tools on the same files: md5sum,
// vipsthumbnail to 800x600 and to 128x128 (one libvips thread) and sqlite3
// inserting the same blobs in one transaction.
//
// Photographs (4000 x 3000 JPEGs) come from bench/make_photos.sh, made once
// per run into a temporary folder, or are taken from QD_BENCH_PHOTO_DIR.
// QD_BENCH_PHOTOS sets how many (default 8; the full run uses 300).
// Needs ImageMagick, exiv2, libvips-tools and sqlite3 on the PATH.

#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "project/db/DBSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

int photoCount()
{
    const QByteArray value = qgetenv("QD_BENCH_PHOTOS");
    return value.isEmpty() ? 8 : std::max(1, value.toInt());
}

// The photographs of the run, made on first use.
const QStringList &photos()
{
    static QTemporaryDir made;
    static QStringList files = [] {
        QString folder = qEnvironmentVariable("QD_BENCH_PHOTO_DIR");
        if (folder.isEmpty())
            folder = made.path();
        QDir dir(folder);
        const int count = photoCount();
        if (static_cast<int>(dir.entryList({QStringLiteral("*.jpg")}, QDir::Files).size()) < count) {
            const QString script
                = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("make_photos.sh"));
            QProcess::execute(QStringLiteral("bash"),
                {script, folder, QString::number(count), QStringLiteral("4000"), QStringLiteral("3000"),
                    QStringLiteral("jpeg")});
        }
        QStringList result;
        for (const QString &name :
            dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name).mid(0, count))
            result.append(dir.filePath(name));
        return result;
    }();
    return files;
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when missing.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Starts the kernel's record of the peak resident size afresh, so that
// each run reports its own peak.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_ImportPictures(benchmark::State &state)
{
    const QStringList &files = photos();
    if (files.isEmpty()) {
        state.SkipWithError("no photographs (ImageMagick and exiv2 needed)");
        return;
    }
    long baseline = 0;
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        TDBSettings *settings = CreateDBSettings();
        settings->DatabaseType = MDatabaseType::dbMSAccess;
        auto access = std::make_unique<TProjektBildstrukturFormDataAquisition>();
        access->getDB().SetProjectPath(folder.path());
        MProjectHeader project;
        access->getDB().NewProjectFile(QDir(folder.path()).filePath(QStringLiteral("bench.mdb")),
            QStringLiteral("Bench"), QString(), QString(), QDateTime::currentDateTime(),
            QDateTime::currentDateTime(), QUuid::createUuid(), project);
        access->getDB().OpenProject(project.Guid, project.Database);
        resetPeak();
        baseline = statusKb("VmRSS");
        state.ResumeTiming();

        MPictureCheckInRun run(*access);
        run.Threads = static_cast<int>(state.range(0));
        QList<QUuid> guids;
        if (!run.CheckInNewFiles(files, &guids, true) || guids.size() != files.size())
            state.SkipWithError("check-in failed");

        state.PauseTiming();
        peak = std::max(peak, statusKb("VmHWM"));
        access.reset();
        FreeDBSettings();
        state.ResumeTiming();
    }
    state.counters["photos"] = static_cast<double>(files.size());
    // Above what the process held before the import started.
    state.counters["peak_MB"] = static_cast<double>(peak - baseline) / 1024.0;
    state.counters["peak_MB_per_worker"]
        = static_cast<double>(peak - baseline) / 1024.0 / static_cast<double>(state.range(0));
}

bool run(const QString &program, const QStringList &arguments, const QStringList &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

void BM_ToolsAnchor(benchmark::State &state)
{
    const QStringList &files = photos();
    if (files.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail")).isEmpty()) {
        state.SkipWithError("photographs or vipsthumbnail missing");
        return;
    }
    const QStringList oneThread = {QStringLiteral("VIPS_CONCURRENCY=1")};
    double seconds[4] = {};
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir out;
        QString sql = QStringLiteral("CREATE TABLE f (name TEXT, md5 TEXT, content BLOB, content_small BLOB, "
                                     "content_thumb BLOB);\nBEGIN;\n");
        for (const QString &file : files) {
            const QString base = QFileInfo(file).completeBaseName();
            sql += QStringLiteral(
                "INSERT INTO f VALUES ('%1', '', readfile('%2'), readfile('%3/%1_small.jpg'), "
                "readfile('%3/%1_thumb.jpg'));\n")
                       .arg(base, file, out.path());
        }
        sql += QStringLiteral("COMMIT;\n");
        const QString script = QDir(out.path()).filePath(QStringLiteral("insert.sql"));
        QFile scriptFile(script);
        scriptFile.open(QIODevice::WriteOnly);
        scriptFile.write(sql.toUtf8());
        scriptFile.close();
        state.ResumeTiming();

        const auto thumbnails = [&](const char *size, const char *suffix) {
            return run(QStringLiteral("vipsthumbnail"),
                QStringList(files) << QStringLiteral("-s") << QLatin1String(size) << QStringLiteral("-o")
                                   << out.path() + QStringLiteral("/%s") + QLatin1String(suffix)
                        + QStringLiteral(".jpg[Q=90]"),
                oneThread);
        };
        QElapsedTimer clock;
        clock.start();
        bool ok = run(QStringLiteral("md5sum"), files);
        seconds[0] += clock.restart() / 1000.0;
        ok = ok && thumbnails("800x600", "_small");
        seconds[1] += clock.restart() / 1000.0;
        ok = ok && thumbnails("128x128", "_thumb");
        seconds[2] += clock.restart() / 1000.0;
        ok = ok
            && run(QStringLiteral("sqlite3"),
                {QDir(out.path()).filePath(QStringLiteral("anchor.db")), QStringLiteral(".read ") + script});
        seconds[3] += clock.restart() / 1000.0;
        if (!ok)
            state.SkipWithError("a tool failed");
    }
    state.counters["photos"] = static_cast<double>(files.size());
    const double runs = static_cast<double>(state.iterations());
    state.counters["md5sum_s"] = seconds[0] / runs;
    state.counters["vips_800x600_s"] = seconds[1] / runs;
    state.counters["vips_128x128_s"] = seconds[2] / runs;
    state.counters["sqlite3_s"] = seconds[3] / runs;
}

} // namespace

BENCHMARK(BM_ImportPictures)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ToolsAnchor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
