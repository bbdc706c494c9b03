// The solar catalogue against plain containers: a catalogue of 5,000
// modules, 300 vendors and 500 favourites loaded and saved beside a pugixml
// parse and write of the same file; 5,000 imported modules sifted against
// 5,000 beside a hash set on the compared fields; and 10,000 module IDs
// allocated one after the other beside a counter over a hash set.

#include "engine/files/CatalogueFile.h"
#include "engine/files/Collector.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>
#include <unordered_set>

namespace {

constexpr int kModules = 5000;
constexpr int kVendors = 300;
constexpr int kFavorites = 500;

void fillCatalogue()
{
    vmUtilityClass::initModuleLists();
    vmCatalogueLists &l = CatalogueLists();
    for (int v = 1; v <= kVendors; ++v)
        l.CatalogueVendors->Add(std::make_unique<vmVendorClass>(
            v, 10, QStringLiteral("Hersteller %1").arg(v), QStringLiteral("H%1").arg(v), true, false));
    for (int i = 1; i <= kModules; ++i) {
        std::unique_ptr<vmModuleClass> m;
        const QString name = QStringLiteral("Modul %1").arg(i);
        if (i % 4)
            m = std::make_unique<vmPhotovoltaicClass>(
                i, 20, true, name, 100 + i % 7, 160, 4, 1 + i % kVendors, QString(), 1, 2);
        else
            m = std::make_unique<vmCollectorClass>(
                i, 20, true, name, 200, 120 + i % 5, 10, 1 + i % kVendors, QString(), 1, 2);
        if (m->kind() == vmModuleClass::Kind::Photovoltaic)
            l.CataloguePhotovoltaics->Add(std::unique_ptr<vmElementClass>(m.release()));
        else
            l.CatalogueCollectors->Add(std::unique_ptr<vmElementClass>(m.release()));
    }
    for (int f = 1; f <= kFavorites; ++f)
        l.Favorites->Add(vmFavoriteClass {f * 7, -1, 1});
    l.CatalogueVendors->Assign(*l.CataloguePhotovoltaics);
    l.CatalogueVendors->Assign(*l.CatalogueCollectors);
}

struct Files
{
    QTemporaryDir dir;
    QString catalogue = dir.filePath(QStringLiteral("modules.xml"));
    QString copy = dir.filePath(QStringLiteral("copy.xml"));
    Files()
    {
        fillCatalogue();
        vmUtilityClass::saveCollectorXml(catalogue);
    }
};

Files &files()
{
    static Files f;
    return f;
}

void BM_CatalogueLoadAndSave(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        vmUtilityClass::loadCollectorXml(true, f.catalogue);
        vmUtilityClass::saveCollectorXml(f.copy);
    }
    benchmark::DoNotOptimize(CatalogueLists().CataloguePhotovoltaics->Count());
}
BENCHMARK(BM_CatalogueLoadAndSave)->Unit(benchmark::kMillisecond);

void BM_PugixmlParseAndWrite(benchmark::State &state)
{
    Files &f = files();
    const std::string in = f.catalogue.toStdString(), out = f.copy.toStdString();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(in.c_str());
        doc.save_file(out.c_str());
    }
}
BENCHMARK(BM_PugixmlParseAndWrite)->Unit(benchmark::kMillisecond);

void BM_CatalogueImport(benchmark::State &state)
{
    Files &f = files();
    vmUtilityClass::loadCollectorXml(true, f.catalogue);
    for (auto _ : state)
        vmUtilityClass::loadCollectorXml(f.catalogue, nullptr);
    benchmark::DoNotOptimize(CatalogueLists().ImportPhotovoltaics->Count());
}
BENCHMARK(BM_CatalogueImport)->Unit(benchmark::kMillisecond);

void BM_HashSetOnComparedFields(benchmark::State &state)
{
    Files &f = files();
    vmUtilityClass::loadCollectorXml(true, f.catalogue);
    const vmCatalogueLists &l = CatalogueLists();
    auto key = [](const vmModuleClass &m, const QString &vendor) {
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(m.sName, m.sPicturePath)
            .arg(m.StoredWidth())
            .arg(m.StoredHeight())
            .arg(m.StoredDepth())
            .arg(vendor);
    };
    for (auto _ : state) {
        std::unordered_set<QString> known;
        for (int i = 0; i < l.CataloguePhotovoltaics->Count(); ++i) {
            const vmModuleClass &m = *l.CataloguePhotovoltaics->ModuleByIndex(i);
            known.insert(key(m, m.getVendorName()));
        }
        int kept = 0;
        for (int i = 0; i < l.CataloguePhotovoltaics->Count(); ++i) {
            const vmModuleClass &m = *l.CataloguePhotovoltaics->ModuleByIndex(i);
            kept += !known.count(key(m, m.getVendorName()));
        }
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(BM_HashSetOnComparedFields)->Unit(benchmark::kMillisecond);

void BM_UniqueModuleIDs(benchmark::State &state)
{
    for (auto _ : state) {
        vmUtilityClass::initModuleLists();
        vmPhotovoltaicListClass &pvs = *CatalogueLists().CataloguePhotovoltaics;
        for (int i = 0; i < 10000; ++i)
            pvs.Add(std::make_unique<vmPhotovoltaicClass>(
                vmUtilityClass::GetUniqueModuleID(), 1, true, QString(), 1, 1, 1, -1, QString(), 0, 0));
    }
}
BENCHMARK(BM_UniqueModuleIDs)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CounterOverHashSet(benchmark::State &state)
{
    for (auto _ : state) {
        std::unordered_set<int> used;
        for (int i = 0; i < 10000; ++i) {
            int id = 1;
            while (used.count(id))
                ++id;
            used.insert(id);
        }
        benchmark::DoNotOptimize(used.size());
    }
}
BENCHMARK(BM_CounterOverHashSet)->Unit(benchmark::kMillisecond);

} // namespace
