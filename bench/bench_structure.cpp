// The project node tree at 2,000 and 20,000 nodes: building it, finding a node
// by GUID, numbering, copying and the XML round trip should all grow linearly.
// The two walks also run at 200,000 nodes, well beyond the CPU caches, where
// their growth shows apart from cache effects.

#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include "common/xml/XmlArchive.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

namespace {

struct Fixture {
    std::unique_ptr<MStructureDef> defs = MStructureDef::Default(0);
    std::unique_ptr<MStructure> root;
    MStructure *last = nullptr;  // the last node in pre-order
};

// Breadth first, eight children per node, until `count` nodes exist.
std::unique_ptr<MStructure> buildTree(int count, MStructureDef *def)
{
    auto root = std::make_unique<MStructure>("root", "", nullptr, def);
    std::deque<MStructure *> open{root.get()};
    int made = 1;
    while (made < count) {
        MStructure *parent = open.front();
        open.pop_front();
        for (int i = 0; i < 8 && made < count; ++i, ++made) {
            const int idx = parent->AddChild(QStringLiteral("node %1").arg(made), def);
            MStructure *child = parent->GetChildByIndex(idx);
            child->CategoryID = made % 3 - 1;
            child->Info = QStringLiteral("info %1").arg(made);
            open.push_back(child);
        }
    }
    return root;
}

Fixture makeFixture(int count)
{
    Fixture f;
    f.root = buildTree(count, f.defs->GetChildDef(0));
    f.last = f.root.get();
    while (f.last->Count() > 0)
        f.last = f.last->GetChildByIndex(f.last->Count() - 1);
    return f;
}

void BM_BuildTree(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    MStructureDef def;
    for (auto _ : state) {
        auto root = buildTree(n, &def);
        benchmark::DoNotOptimize(root.get());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_BuildTree)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN);

void BM_FindByGuid(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    Fixture f = makeFixture(n);
    const QUuid wanted = f.last->Guid;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.root->find(wanted));
    state.SetComplexityN(n);
}
BENCHMARK(BM_FindByGuid)->Arg(2000)->Arg(20000)->Arg(200000)->Complexity(benchmark::oN);

void BM_NumberLastNode(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    Fixture f = makeFixture(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.root->getNodebyNr(n - 1));
    state.SetComplexityN(n);
}
BENCHMARK(BM_NumberLastNode)->Arg(2000)->Arg(20000)->Arg(200000)->Complexity(benchmark::oN);

void BM_Duplicate(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    Fixture f = makeFixture(n);
    for (auto _ : state) {
        auto copy = f.root->Duplicate(true, false, true, true);
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Duplicate)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN);

// Writing the tree into an archive, its text, parsing that text and reading
// the tree back.
void BM_XmlRoundTrip(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    Fixture f = makeFixture(n);
    for (auto _ : state) {
        stXMLarchive::MXmlArchive out = stXMLarchive::MXmlArchive::OpenForSave(u"root");
        f.root->saveToXML(out);
        stXMLarchive::MXmlArchive in;
        in.LoadDomNode0(out.Get_xml(), false);
        in.readElemOpen(u"root");
        in.readElemOpen(u"Structure");
        MStructure back;
        back.LoadFromXML(in);
        if (back.getNodebyNr(n - 1) == nullptr)
            state.SkipWithError("nodes lost in the round trip");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_XmlRoundTrip)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
