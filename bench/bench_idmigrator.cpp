// Resolving element references of a migrated project: 20,000 elements, each
// with two references to IDs of other elements (some duplicated IDs, some
// -1), beside a std::unordered_map of the same pairs.

#include "engine/files/IDMigrator.h"

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

namespace {

constexpr int kElements = 20000;

struct Migrated
{
    Migrated()
    {
        for (int i = 0; i < kElements; ++i) {
            // Every hundredth ID is registered twice, as old files allow.
            const int id = i % 100 == 99 ? i - 1 : i;
            pairs.emplace_back(id, QUuid::createUuid());
            references.push_back({(i * 7919) % kElements, i % 50 == 0 ? -1 : (i * 104729 + 13) % kElements});
        }
    }
    std::vector<std::pair<int, QUuid>> pairs;
    std::vector<std::pair<int, int>> references;
};

const Migrated &migrated()
{
    static const Migrated m;
    return m;
}

void BM_IDMigratorRegisterAndResolve(benchmark::State &state)
{
    const Migrated &m = migrated();
    for (auto _ : state) {
        IDMigrator ids;
        for (const auto &[id, guid] : m.pairs)
            ids.registerBasicObject(id, guid);
        for (const auto &[first, second] : m.references) {
            benchmark::DoNotOptimize(ids.resolve(first));
            benchmark::DoNotOptimize(ids.resolve(second));
        }
    }
}
BENCHMARK(BM_IDMigratorRegisterAndResolve)->Unit(benchmark::kMillisecond);

// The anchor: the same first-registration look-ups on a plain hash map.
void BM_UnorderedMapAnchor(benchmark::State &state)
{
    const Migrated &m = migrated();
    for (auto _ : state) {
        std::unordered_map<int, QUuid> first;
        for (const auto &[id, guid] : m.pairs)
            first.try_emplace(id, guid);
        const auto resolve = [&](int id) {
            if (id == -1)
                return QUuid();
            const auto found = first.find(id);
            return found == first.end() ? QUuid() : found->second;
        };
        for (const auto &[a, b] : m.references) {
            benchmark::DoNotOptimize(resolve(a));
            benchmark::DoNotOptimize(resolve(b));
        }
    }
}
BENCHMARK(BM_UnorderedMapAnchor)->Unit(benchmark::kMillisecond);

} // namespace
