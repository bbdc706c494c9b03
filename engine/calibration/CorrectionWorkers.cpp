#include "engine/calibration/CorrectionWorkers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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

std::vector<MCorrectionCell> CorrectionGrid(
    const std::vector<std::pair<int, int>> &columns, const std::vector<std::pair<int, int>> &rows)
{
    std::vector<MCorrectionCell> cells;
    for (const auto &c : columns)
        for (const auto &r : rows)
            cells.push_back({c.first, r.first, c.second, r.second});
    return cells;
}

bool twCorrectionWorkers::run(
    const std::vector<MCorrectionCell> &cells, const Body &body, const Tick &tick, int sliceMs)
{
    const std::size_t n = cells.size();
    std::unique_ptr<std::atomic<double>[]> processed(new std::atomic<double>[n]);
    std::atomic<bool> failed {false};
    std::mutex mutex;
    std::condition_variable done;
    std::size_t running = n;
    std::vector<std::thread> threads;
    threads.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        processed[i] = 0.0;
        threads.emplace_back([&, i] {
            try {
                body(cells[i], i, processed[i]);
            } catch (...) {
                failed = true; // the run fails; the worker still counts as ended
            }
            const std::lock_guard<std::mutex> lock(mutex);
            --running;
            done.notify_all();
        });
    }
    auto mean = [&] {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += processed[i];
        return n ? sum / double(n) : 0.0;
    };
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (running > 0) {
            if (!tick) {
                done.wait(lock, [&] { return running == 0; });
                break;
            }
            done.wait_for(lock, std::chrono::milliseconds(sliceMs), [&] { return running == 0; });
            lock.unlock();
            tick(mean());
            lock.lock();
        }
    }
    for (std::thread &t : threads)
        t.join();
    return !failed;
}
