// The project merging 300 help lines of one room, all flagged as after a
// load (90,000 pairs; 150 across and 150 down, so 22,500 crossings inside
// the picture), beside the same pairs intersected with QLineF::intersects
// and kept in a QSet of rounded points.

#include "engine/elements/HelpLineObject.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/files/Settings.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QLineF>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kLines = 300;

std::vector<QLineF> helpLines()
{
    std::vector<QLineF> lines;
    for (int i = 0; i < kLines / 2; ++i)
        lines.emplace_back(0, 5 + 10 * i, 2000, 5 + 10 * i);
    for (int i = 0; i < kLines / 2; ++i)
        lines.emplace_back(10 + 13 * i, 0, 10 + 13 * i, 1500);
    return lines;
}

void BM_MergeHelpLines(benchmark::State &state)
{
    CreateSettings();
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(800, 600), MPunktXY(2000, 1500)));
    project->initialize();
    RegisterMeasuredKinds();
    const std::vector<QLineF> lines = helpLines();
    std::size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        project->doCreateEmptyProject();
        for (const QLineF &l : lines) {
            auto line = std::make_unique<twHelpLineObject>(nullptr);
            line->UpdateLast({MPunktXY(l.x1(), l.y1()), MPunktXY(l.x2(), l.y2())});
            line->setDoCalcMergedHelplines(true);
            project->Add(std::move(line), false);
        }
        state.ResumeTiming();
        project->MergeHelpLines(true);
        points = std::size_t(project->CurrentWorkspace()->Count()) - lines.size();
    }
    state.counters["points"] = double(points);
    FreeProjectManagement();
    FreeSettings();
}
BENCHMARK(BM_MergeHelpLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QLineFCrossings(benchmark::State &state)
{
    const std::vector<QLineF> lines = helpLines();
    std::size_t points = 0;
    for (auto _ : state) {
        QSet<QPair<qint64, qint64>> seen;
        for (const QLineF &a : lines)
            for (const QLineF &b : lines) {
                QPointF at;
                if (a.intersects(b, &at) == QLineF::NoIntersection)
                    continue;
                seen.insert({qRound64(at.x() * 100000), qRound64(at.y() * 100000)});
            }
        points = std::size_t(seen.size());
        benchmark::DoNotOptimize(seen);
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_QLineFCrossings)->Unit(benchmark::kMillisecond);

} // namespace
