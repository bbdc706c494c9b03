#pragma once

// The grey level of every 24-bit colour, one byte read per colour: the entry
// for red r, green g and blue b lies at r * 65536 + g * 256 + b and holds the
// nearest integer to (r + g + b) / 3. The 16 MiB table is built once and
// shared by every project object and drawing surface of the run.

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
    // How many tables were built in this run (one).
    static int buildCount();

    // Fills 16 MiB with the grey levels.
    static void fill(std::uint8_t *values);

private:
    tRGBMiddleValueTable();

    std::unique_ptr<std::uint8_t[]> m_values;
};
