#include "engine/calibration/CorrectionWorkers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The main thread's wait for the workers: slices of sliceMs with a progress
// tick after each, or one plain wait without a tick.
template <typename Done, typename Mean>
void waitSliced(std::unique_lock<std::mutex> &lock, std::condition_variable &cv, Done done, Mean mean,
    const twCorrectionWorkers::Tick &tick, int sliceMs)
{
    while (!done()) {
        if (!tick) {
            cv.wait(lock, done);
            return;
        }
        cv.wait_for(lock, std::chrono::milliseconds(sliceMs), done);
        lock.unlock();
        tick(mean());
        lock.lock();
    }
}

} // namespace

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
        waitSliced(lock, done, [&] { return running == 0; }, mean, tick, sliceMs);
    }
    for (std::thread &t : threads)
        t.join();
    return !failed;
}

twCorrectionWorkerPool::twCorrectionWorkerPool(int count)
    : m_processed(new std::atomic<double>[std::size_t(std::max(count, 0))])
{
    for (int i = 0; i < count; ++i) {
        m_processed[std::size_t(i)] = 0.0;
        m_threads.emplace_back([this, i] { loop(std::size_t(i)); });
    }
}

twCorrectionWorkerPool::~twCorrectionWorkerPool()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_dead = true;
    }
    m_start.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

void twCorrectionWorkerPool::loop(std::size_t index)
{
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_start.wait(lock, [&] { return m_dead || m_pass != seen; });
        if (m_dead)
            return;
        seen = m_pass;
        if (!m_cells || index >= m_cells->size())
            continue;
        const MCorrectionCell cell = (*m_cells)[index];
        const twCorrectionWorkers::Body &body = *m_body;
        lock.unlock();
        bool failed = false;
        try {
            body(cell, index, m_processed[index]);
        } catch (...) {
            failed = true;
        }
        lock.lock();
        m_failed = m_failed || failed;
        --m_pending;
        m_done.notify_all();
    }
}

bool twCorrectionWorkerPool::run(const std::vector<MCorrectionCell> &cells,
    const twCorrectionWorkers::Body &body, const twCorrectionWorkers::Tick &tick, int sliceMs)
{
    const std::size_t n = std::min(cells.size(), m_threads.size());
    std::unique_lock<std::mutex> lock(m_mutex);
    for (std::size_t i = 0; i < m_threads.size(); ++i)
        m_processed[i] = 0.0;
    m_cells = &cells;
    m_body = &body;
    m_pending = n;
    m_failed = false;
    ++m_pass;
    m_start.notify_all();
    auto mean = [&] {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += m_processed[i];
        return n ? sum / double(n) : 0.0;
    };
    waitSliced(lock, m_done, [&] { return m_pending == 0; }, mean, tick, sliceMs);
    m_cells = nullptr;
    m_body = nullptr;
    return !m_failed;
}
