#pragma once

// The worker threads of the picture corrections: one thread per cell of a
// square grid, and the main thread's wait for them in 100 ms slices with a
// progress report after each slice. A worker that raises ends at once and
// the run counts as failed. (Linux's default scheduler gives unprivileged
// threads no higher priority, so none is asked for.)

#include <atomic>
#include <functional>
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
