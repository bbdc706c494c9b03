#pragma once

// The worker threads of the picture corrections: one thread per cell of a
// square grid, and the main thread's wait for them in 100 ms slices with a
// progress report after each slice. A worker that raises ends at once and
// the run counts as failed. (Linux's default scheduler gives unprivileged
// threads no higher priority, so none is asked for.)

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct MCorrectionCell
{
    int startx = 0;
    int starty = 0;
    int stopx = 0;
    int stopy = 0;
};

// One axis of the grid: g ranges from start to stop. Each range but the
// first starts where the one before ends (plus step), ends cell - 1 later,
// the last one at stop; every end is kept within stop. step 0 gives shared
// ends (the ends of exclusive ranges), step 1 disjoint inclusive ranges.
std::vector<std::pair<int, int>> CorrectionGridAxis(int start, int stop, int cell, int g, int step);

// The grid of g x g cells, columns in the outer loop.
std::vector<MCorrectionCell> CorrectionGrid(
    const std::vector<std::pair<int, int>> &columns, const std::vector<std::pair<int, int>> &rows);

class twCorrectionWorkers
{
public:
    // Computes cell number index, keeping processed (0..1) up to date.
    using Body
        = std::function<void(const MCorrectionCell &, std::size_t index, std::atomic<double> &processed)>;
    // Told the mean of the workers' fractions after each slice.
    using Tick = std::function<void(double mean)>;

    // Runs one thread per cell and waits for all; without a tick the wait
    // blocks until the last one ends. False when a worker raised.
    static bool run(
        const std::vector<MCorrectionCell> &cells, const Body &body, const Tick &tick, int sliceMs = 100);
};

// Workers kept between passes (the stepwise lens correction): each waits
// for a pass, computes its cell, and waits again until the pool is stopped.
// A pass started while a worker is still on its way back to waiting is not
// lost: the worker compares pass numbers, not a flag.
class twCorrectionWorkerPool
{
public:
    explicit twCorrectionWorkerPool(int count);
    // Stops the workers and waits for their end.
    ~twCorrectionWorkerPool();
    twCorrectionWorkerPool(const twCorrectionWorkerPool &) = delete;
    twCorrectionWorkerPool &operator=(const twCorrectionWorkerPool &) = delete;

    int size() const { return int(m_threads.size()); }
    // One pass: worker i computes cells[i]; cells beyond the pool's size are
    // not computed. Waits like twCorrectionWorkers::run. False when a
    // worker raised.
    bool run(const std::vector<MCorrectionCell> &cells, const twCorrectionWorkers::Body &body,
        const twCorrectionWorkers::Tick &tick, int sliceMs = 100);

private:
    void loop(std::size_t index);

    std::vector<std::thread> m_threads;
    std::unique_ptr<std::atomic<double>[]> m_processed;
    std::mutex m_mutex;
    std::condition_variable m_start;
    std::condition_variable m_done;
    std::uint64_t m_pass = 0;
    std::size_t m_pending = 0;
    bool m_dead = false;
    bool m_failed = false;
    const std::vector<MCorrectionCell> *m_cells = nullptr;
    const twCorrectionWorkers::Body *m_body = nullptr;
};
