#pragma once

// The grey mean of every 24-bit colour, one byte read per colour: the entry
// for red r, green g and blue b lies at r * 65536 + g * 256 + b and holds
// trunc((r + g + b) / 3). The 16 MiB table is built once per process, on
// first need, and shared by every project object of the run.

#include <cstdint>
#include <memory>

class tRGBMiddleValueTable
{
public:
    static constexpr int kEntries = 256 * 256 * 256;

    std::uint8_t operator()(int r, int g, int b) const { return m_values[r * 65536 + g * 256 + b]; }
    const std::uint8_t *data() const { return m_values.get(); }

    // The table, built on the first call.
    static const tRGBMiddleValueTable &instance();

private:
    tRGBMiddleValueTable();

    std::unique_ptr<std::uint8_t[]> m_values;
};
