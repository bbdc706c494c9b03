#include "engine/calibration/CorrectionWorkers.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <memory>

std::vector<std::pair<int, int>> CorrectionGridAxis(int start, int stop, int cell, int g, int step)
{
    std::vector<std::pair<int, int>> ranges;
    int from = start;
    for (int i = 0; i < g; ++i) {
        int to = (i == g - 1) ? stop : std::min(from + cell - 1, stop);
        ranges.emplace_back(from, to);
        from = std::min(to + step, stop + step);
    }
    return ranges;
}

std::vector<MCorrectionCell> CorrectionGrid(const std::vector<std::pair<int, int>> &columns,
                                            const std::vector<std::pair<int, int>> &rows)
{
    std::vector<MCorrectionCell> cells;
    for (const auto &c : columns)
        for (const auto &r : rows)
            cells.push_back({c.first, r.first, c.second, r.second});
    return cells;
}

bool twCorrectionWorkers::run(const std::vector<MCorrectionCell> &cells, const Body &body,
                              const Tick &tick, int sliceMs)
{
    const std::size_t n = cells.size();
    std::unique_ptr<std::atomic<double>[]> processed(new std::atomic<double>[n]);
    std::atomic<bool> failed {false};
    std::vector<std::unique_ptr<QThread>> threads;
    for (std::size_t i = 0; i < n; ++i) {
        processed[i] = 0.0;
        std::atomic<double> *mine = &processed[i];
        const MCorrectionCell cell = cells[i];
        threads.emplace_back(QThread::create([&body, &failed, cell, mine, i] {
            try {
                body(cell, i, *mine);
            } catch (...) {
                failed = true;
            }
        }));
        threads.back()->start(QThread::HighPriority);
    }
    auto mean = [&] {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += processed[i];
        return n ? sum / double(n) : 0.0;
    };
    for (auto &t : threads) {
        while (!t->wait(QDeadlineTimer(tick ? sliceMs : -1))) {
            if (tick)
                tick(mean());
        }
    }
    if (tick)
        tick(mean());
    return !failed;
}
