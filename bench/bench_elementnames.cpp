// The project's element factory creating 10,000 elements (polygons, points
// and lines in turn) in 20 rooms, each with its default name, beside the
// same elements made and named from one std::unordered_map counter per
// base name. Both give the same names, which the check before the runs
// compares; the default name is the largest number of its base name over
// every room, plus one.

#include "engine/control/controller/ControlObjectX.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

namespace {

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementKategorie;
using CommonStructs::MRaumElemente;

constexpr int kRooms = 20;
constexpr int kElements = 10000;
constexpr MRaumElemente kKinds[] = {MRaumElemente::reNeck, MRaumElemente::rePunkt, MRaumElemente::reLinie};

class BenchElement : public twRoomelement
{
public:
    using twRoomelement::twRoomelement;
};

struct Engine
{
    Engine()
    {
        CreateSettings();
        CreateElementClassifying();
        CreateControlObject();
        auto &registry = twElementRegistry::instance();
        registry.registerKind<BenchElement>(QStringLiteral("polygon"), {MRaumElemente::reNeck});
        registry.registerKind<BenchElement>(QStringLiteral("point"), {MRaumElemente::rePunkt});
        registry.registerKind<BenchElement>(QStringLiteral("line"), {MRaumElemente::reLinie});
        project = CreateProjectManagement();
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
        project->initialize();
    }
    ~Engine()
    {
        FreeProjectManagement();
        FreeControlObject();
        FreeElementClassifying();
        FreeSettings();
    }
    // An empty project of kRooms rooms, the first current.
    void freshRooms()
    {
        project->doCreateEmptyProject();
        while (project->RoomCount() < kRooms)
            project->AddRoom();
    }
    twProjectManagementClass *project = nullptr;
};

Engine &engine()
{
    static Engine e;
    return e;
}

MRaumElemente kindOf(int i)
{
    return kKinds[i % 3];
}

// Through the factory, the rooms in turn.
QStringList factoryNames(bool collect)
{
    twProjectManagementClass *project = engine().project;
    QStringList names;
    for (int i = 0; i < kElements; ++i) {
        project->ActualRoom(i % kRooms);
        project->Add(kindOf(i), MFlEigenschaften {}, 1, -1, QString(), MElementKategorie::KatKonstruktion, 0,
            IEVect_vx10Command::vx10_Polygon);
        if (collect)
            names.append(project->LastAddedElement()->getName());
    }
    return names;
}

// The same elements in the same rooms, named by one counter per base name.
QStringList counterNames(bool collect)
{
    twProjectManagementClass *project = engine().project;
    ElementClassifyingClass *classifying = getElementClassifying();
    std::unordered_map<std::u16string, int> counters;
    QStringList names;
    for (int i = 0; i < kElements; ++i) {
        twStructure *room = project->GetRoom(i % kRooms);
        const QString base = classifying->NameGenerator(
            kindOf(i), MElementKategorie::KatKonstruktion, IEVect_vx10Command::vx10_Polygon);
        const int number = ++counters[base.toStdU16String()];
        std::unique_ptr<twAttributObjekt> element
            = twElementRegistry::instance().createAttributed(kindOf(i), project->DrawObj());
        element->Setname(base + QString::number(number));
        if (collect)
            names.append(element->getName());
        room->Add(std::move(element));
    }
    return names;
}

bool sameNames()
{
    engine().freshRooms();
    const QStringList byFactory = factoryNames(true);
    engine().freshRooms();
    const QStringList byCounter = counterNames(true);
    // And what a scan of the rooms gives next.
    const QString scanned = engine().project->scanName(byFactory.last().chopped(4));
    return byFactory == byCounter
        && scanned == byFactory.last().chopped(4) + QString::number(kElements / 3 + 2);
}

void BM_FactoryDefaultNames(benchmark::State &state)
{
    if (!sameNames()) {
        state.SkipWithError("the factory and the counters name differently");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        engine().freshRooms();
        state.ResumeTiming();
        factoryNames(false);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_FactoryDefaultNames)->Unit(benchmark::kMillisecond);

void BM_CounterDefaultNames(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        engine().freshRooms();
        state.ResumeTiming();
        counterNames(false);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_CounterDefaultNames)->Unit(benchmark::kMillisecond);

} // namespace
