// Cutting a 2,000-corner outline with a cutting outline that crosses it at
// 400 points, beside Clipper's intersection of the same two rings.

#include "engine/elements/ElementModificationUnit.h"
#include "engine/elements/PolygoneObject.h"

#include <polyclipping/clipper.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using Points = CommonStructs::MPunktArray;

// A slightly wavy ring of radius 1000.
Points outline()
{
    Points points;
    for (int i = 0; i < 2000; ++i) {
        const double a = 2 * std::numbers::pi * i / 2000;
        const double r = 1000 + 5 * std::sin(11 * a);
        points.push_back(MPunktXY(r * std::cos(a), r * std::sin(a)));
    }
    return points;
}

// 400 corners alternately inside and outside the ring: each side crosses it once.
Points cutter()
{
    Points points;
    for (int i = 0; i < 400; ++i) {
        const double a = 2 * std::numbers::pi * (i + 0.5) / 400;
        const double r = i % 2 ? 1060 : 940;
        points.push_back(MPunktXY(r * std::cos(a), r * std::sin(a)));
    }
    return points;
}

struct Data
{
    Points ring = outline();
    Points cutting = cutter();
    ClipperLib::Path ringPath = path(ring), cuttingPath = path(cutting);

    static ClipperLib::Path path(const Points &points)
    {
        ClipperLib::Path out;
        for (const MPunkt &p : points)
            out.emplace_back(std::llround(p.x * 1000), std::llround(p.y * 1000));
        return out;
    }
};

const Data &data()
{
    static const Data d;
    return d;
}

// The polygon element cut by the cutting polygon: mirror copy, insertion
// of the crossings and the rebuilt edges.
void BM_CutPolygonElement(benchmark::State &state)
{
    const Data &d = data();
    twPolygoneObject by;
    by.UpdateLast(d.cutting);
    for (auto _ : state) {
        state.PauseTiming();
        twPolygoneObject cut;
        cut.UpdateLast(d.ring);
        state.ResumeTiming();
        twvxElementModificationUnit::cutElement(&cut, &by);
        benchmark::DoNotOptimize(cut.PointCount());
        if (cut.PointCount() != 2400)
            state.SkipWithError("not 400 crossings");
    }
}

// The crossings alone.
void BM_CutInsertions(benchmark::State &state)
{
    const Data &d = data();
    for (auto _ : state) {
        const std::vector<MCutInsertion> found
            = twvxElementModificationUnit::cutInsertions(d.ring, d.cutting);
        benchmark::DoNotOptimize(found.data());
        if (found.size() != 400)
            state.SkipWithError("not 400 crossings");
    }
}

void BM_ClipperIntersection(benchmark::State &state)
{
    const Data &d = data();
    for (auto _ : state) {
        ClipperLib::Clipper clipper;
        clipper.AddPath(d.ringPath, ClipperLib::ptSubject, true);
        clipper.AddPath(d.cuttingPath, ClipperLib::ptClip, true);
        ClipperLib::Paths solution;
        clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        benchmark::DoNotOptimize(solution.data());
    }
}

} // namespace

BENCHMARK(BM_CutPolygonElement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutInsertions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipperIntersection)->Unit(benchmark::kMillisecond);
