#include "engine/view/RGBMiddleValueTable.h"

#include <atomic>

namespace {
std::atomic<int> g_builds {0};
}

void tRGBMiddleValueTable::fill(std::uint8_t *values)
{
    // For a sum s, (s + 1) / 3 is the nearest integer to s / 3 (thirds
    // never tie).
    std::uint8_t *entry = values;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            const int s = r + g;
            for (int b = 0; b < 256; ++b)
                entry[b] = std::uint8_t((s + b + 1) / 3);
            entry += 256;
        }
    }
}

tRGBMiddleValueTable::tRGBMiddleValueTable()
    : m_values(std::make_unique_for_overwrite<std::uint8_t[]>(kEntries))
{
    fill(m_values.get());
    ++g_builds;
}

const tRGBMiddleValueTable &tRGBMiddleValueTable::instance()
{
    static const tRGBMiddleValueTable table;
    return table;
}

int tRGBMiddleValueTable::buildCount()
{
    return g_builds.load();
}
