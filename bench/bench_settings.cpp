// The engine settings file against pugixml alone: the settings document of
// an object with every list filled (thirty recent files, twenty building
// lists of twelve values), taken as text 1,000 times beside serialising the
// same document with pugixml, and the file loaded 1,000 times beside a
// pugixml parse with one walk over every element and attribute and the
// look-up of the recent files on disk that the load makes too.

#include "engine/files/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

#include <sys/stat.h>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    QByteArray program = dir.filePath("bin").toLocal8Bit();
    QByteArray common = dir.filePath("alle").toLocal8Bit();
    twSettings settings;
    QString file;
    std::string fileName;
    pugi::xml_document document;

    Fixture()
    {
        qputenv("QD_PROGRAM_DIR", program);
        qputenv("QD_COMMON_APPDATA_DIR", common);
        QDir().mkpath(dir.filePath("bin"));
        for (int i = 0; i < twSettings::kRecentFiles; ++i) {
            const QString recent = dir.filePath(QStringLiteral("Projekt %1.vxp").arg(i));
            QFile(recent).open(QIODevice::WriteOnly);
            settings.RecentFiles[std::size_t(i)] = recent;
        }
        settings.lglobalProgramSettings.RecentFilesCount = twSettings::kRecentFiles;
        for (int id = 1; id <= M3DvxEinstellungen::kCount; ++id) {
            std::vector<double> &values = settings.LL3DEinstellung.list(id)->values;
            values.clear();
            for (int k = 0; k < 12; ++k)
                values.push_back(id * 10 + k * 2.5);
        }
        settings.CADExportSettings.ExportBrexalTeilbilder = {"500", "501", "502"};
        for (const char *key :
            {"comt=8", "SplScrTime=2000", "trFlmiRabool=0", "checkDirectionNeigungbool=-1"})
            settings.addTemporaryInformation(QString::fromLatin1(key));
        file = dir.filePath("VistraneSettings.xml");
        settings.Save(file);
        fileName = file.toStdString();
        document.load_string(settings.ToString().toStdString().c_str());
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

struct StringWriter : pugi::xml_writer
{
    std::string text;
    void write(const void *data, size_t size) override { text.append(static_cast<const char *>(data), size); }
};

void BM_SettingsToString(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.settings.ToString());
}
BENCHMARK(BM_SettingsToString)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_PugixmlSerialise(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        StringWriter writer;
        f.document.save(writer, "", pugi::format_raw);
        benchmark::DoNotOptimize(writer.text);
    }
}
BENCHMARK(BM_PugixmlSerialise)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_SettingsLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    twSettings target;
    for (auto _ : state)
        benchmark::DoNotOptimize(target.Load(f.file));
}
BENCHMARK(BM_SettingsLoad)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Every element and attribute visited once.
std::size_t walk(pugi::xml_node node)
{
    std::size_t sum = 0;
    for (pugi::xml_attribute a : node.attributes())
        sum += std::strlen(a.value());
    for (pugi::xml_node child : node.children())
        sum += walk(child);
    return sum;
}

// The settings keep only the recent files that still exist: each is
// looked up on disk, as the load does.
std::size_t existingRecentFiles(const pugi::xml_document &doc)
{
    std::size_t existing = 0;
    for (pugi::xml_node file : doc.first_child().child("recent_files").children()) {
        struct stat info;
        existing += ::stat(file.attribute("val").value(), &info) == 0 && S_ISREG(info.st_mode);
    }
    return existing;
}

void BM_PugixmlParseAndWalk(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(f.fileName.c_str());
        benchmark::DoNotOptimize(walk(doc));
        benchmark::DoNotOptimize(existingRecentFiles(doc));
    }
    pugi::xml_document doc;
    doc.load_file(f.fileName.c_str());
    if (existingRecentFiles(doc) != std::size_t(twSettings::kRecentFiles))
        state.SkipWithError("the recent files are not where the anchor looks");
}
BENCHMARK(BM_PugixmlParseAndWalk)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
