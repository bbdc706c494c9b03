// The element container loading and saving a project file of rooms with 500
// elements each (points and polygons), beside pugixml alone: a plain parse
// and walk of the same file that reads every attribute, and a save of a DOM
// of the same size (as it stands, and built first). Loading runs at 25, 50
// and 100 rooms to show its growth; the archive's parse alone shows its share.

#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"

#include "common/xml/VxXmlArchive.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <map>
#include <memory>

namespace {

constexpr int kElementsPerRoom = 500;

class BenchPoint : public twRoomelement
{
public:
    explicit BenchPoint(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : twRoomelement(DrawObj)
    {
        LDescription = QStringLiteral("point");
    }
    bool isPointObject() const override { return true; }
};

class BenchPolygon : public twRoomelement
{
public:
    explicit BenchPolygon(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : twRoomelement(DrawObj)
    {
        LDescription = QStringLiteral("polygon");
    }
    bool isElementaryForm() const override { return true; }
};

void registerKinds()
{
    static const bool done = [] {
        twElementRegistry::instance().registerKind<BenchPoint>(QStringLiteral("point"));
        twElementRegistry::instance().registerKind<BenchPolygon>(QStringLiteral("polygon"));
        return true;
    }();
    (void)done;
}

std::unique_ptr<twStructure> buildWorkspace(int rooms)
{
    auto workspace = std::make_unique<twStructure>(QStringLiteral("workspace"), nullptr);
    auto project = std::make_unique<twStructure>(QStringLiteral("project"), nullptr);
    project->init();
    auto *area = dynamic_cast<twStructure *>(dynamic_cast<twStructure *>(project->GetItem(0))->GetItem(0));
    for (int r = 0; r < rooms; ++r) {
        auto room = std::make_unique<twStructure>(QStringLiteral("room"), nullptr);
        room->SPGUID = QUuid::createUuid();
        for (int i = 0; i < kElementsPerRoom; ++i) {
            std::unique_ptr<twRoomelement> e;
            if (i % 2)
                e = std::make_unique<BenchPolygon>();
            else
                e = std::make_unique<BenchPoint>();
            e->Setname(QStringLiteral("Element %1").arg(i));
            e->setKartierungNr(i % 9);
            e->setConstructionCommand(CommonStructs::IEVect_vx10Command(i % 40));
            e->setID(r * kElementsPerRoom + i);
            e->addTemporaryInformation(QStringLiteral("room=%1").arg(r));
            room->Add(std::move(e));
        }
        area->Add(std::move(room));
    }
    workspace->Add(std::move(project));
    return workspace;
}

void saveWorkspace(twStructure &workspace, const QString &file)
{
    vxstXMLarchive::MXmlArchive xml;
    xml.LoadDomNode(QStringLiteral("<project version=\"2013\"/>"));
    xml.writeElemOpen(u"measurement");
    workspace.Save(xml);
    xml.writeElemClose();
    xml.saveFile(file);
}

QString fileFor(int rooms)
{
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    auto it = files.find(rooms);
    if (it != files.end())
        return it->second;
    registerKinds();
    const QString file = dir.filePath(QStringLiteral("project%1.xml").arg(rooms));
    saveWorkspace(*buildWorkspace(rooms), file);
    return files[rooms] = file;
}

void BM_ContainerLoad(benchmark::State &state)
{
    const QString file = fileFor(int(state.range(0)));
    for (auto _ : state) {
        vxstXMLarchive::MXmlArchive xml;
        xml.load(file);
        pugi::xml_node root;
        xml.getNode(QStringLiteral("/project"), root);
        xml.SetCurrNode(root);
        twStructure workspace(QStringLiteral("workspace"), nullptr);
        benchmark::DoNotOptimize(workspace.Load(xml));
        twStructure::ItemList all;
        state.counters["elements"] = double(workspace.getPlainItemList(all).size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ContainerLoad)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The archive's share of loading: reading and parsing the file alone.
void BM_ArchiveLoadOnly(benchmark::State &state)
{
    const QString file = fileFor(int(state.range(0)));
    for (auto _ : state) {
        vxstXMLarchive::MXmlArchive xml;
        benchmark::DoNotOptimize(xml.load(file));
    }
}
BENCHMARK(BM_ArchiveLoadOnly)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PugiParseAndWalk(benchmark::State &state)
{
    const std::string file = fileFor(int(state.range(0))).toStdString();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(file.c_str());
        std::size_t sum = 0;
        for (pugi::xml_node item : doc.child("project").child("measurement").children("item")) {
            for (pugi::xml_node e : item.children()) {
                for (pugi::xml_attribute a : e.attributes())
                    sum += std::strlen(a.name()) + std::strlen(a.value());
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PugiParseAndWalk)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ContainerSave(benchmark::State &state)
{
    registerKinds();
    std::unique_ptr<twStructure> workspace = buildWorkspace(int(state.range(0)));
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("saved.xml"));
    for (auto _ : state)
        saveWorkspace(*workspace, file);
}
BENCHMARK(BM_ContainerSave)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PugiSaveDom(benchmark::State &state)
{
    pugi::xml_document doc;
    doc.load_file(fileFor(int(state.range(0))).toStdString().c_str());
    static QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("pugi.xml")).toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.save_file(file.c_str(), "", pugi::format_raw, pugi::encoding_utf16_le));
}
BENCHMARK(BM_PugiSaveDom)->Arg(100)->Unit(benchmark::kMillisecond);

// The same DOM built node by node from the parsed one, then saved.
void BM_PugiBuildAndSaveDom(benchmark::State &state)
{
    pugi::xml_document source;
    source.load_file(fileFor(int(state.range(0))).toStdString().c_str());
    static QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("pugi2.xml")).toStdString();
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_node measurement = doc.append_child("project").append_child("measurement");
        for (pugi::xml_node item : source.child("project").child("measurement").children("item")) {
            pugi::xml_node to = measurement.append_child("item");
            for (pugi::xml_attribute a : item.attributes())
                to.append_attribute(a.name()).set_value(a.value());
            for (pugi::xml_node e : item.children()) {
                pugi::xml_node te = to.append_child(e.name());
                for (pugi::xml_attribute a : e.attributes())
                    te.append_attribute(a.name()).set_value(a.value());
            }
        }
        benchmark::DoNotOptimize(doc.save_file(file.c_str(), "", pugi::format_raw, pugi::encoding_utf16_le));
    }
}
BENCHMARK(BM_PugiBuildAndSaveDom)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
