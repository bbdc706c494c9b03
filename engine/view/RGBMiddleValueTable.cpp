#include "engine/view/RGBMiddleValueTable.h"

tRGBMiddleValueTable::tRGBMiddleValueTable()
    : m_values(std::make_unique_for_overwrite<std::uint8_t[]>(kEntries))
{
    std::uint8_t *entry = m_values.get();
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b)
                *entry++ = std::uint8_t((r + g + b) / 3);
}

const tRGBMiddleValueTable &tRGBMiddleValueTable::instance()
{
    static const tRGBMiddleValueTable table;
    return table;
}
