#include "engine/files/ColorCacheUnit.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/RGBMiddleValueTable.h"

#include <gtest/gtest.h>

TEST(ColorCache, GreyLevelIsTheNearestIntegerOfTheMean)
{
    const tRGBMiddleValueTable &table = tRGBMiddleValueTable::instance();
    const struct
    {
        int r, g, b, grey;
    } cases[] = {{255, 255, 254, 255}, {1, 1, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 0}, {255, 255, 255, 255},
        {10, 20, 31, 20}, {100, 101, 101, 101}, {2, 2, 0, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(table(c.r, c.g, c.b), c.grey) << c.r << ',' << c.g << ',' << c.b;
    EXPECT_EQ(table.data()[1 * 65536 + 2 * 256 + 3], 2);
}

TEST(ColorCache, PerColourTablesLeadToTheTargetColour)
{
    ColorCacheUnit cache;
    TImageEnVect surface;
    cache.buildcachedValues(&surface);
    const cachedColorValuesArray &records = cache.cachedValues();
    ASSERT_EQ(records.size(), 7u);
    ASSERT_EQ(surface.PcachedColors, &records);
    ASSERT_NE(surface.pRGBMiddleValueTable, nullptr);
    // Red ($0000FF) at index 1, blue ($FF0000) at 2.
    EXPECT_EQ(records[1].KartNr, 1);
    EXPECT_EQ(records[1].Zielfarbe.R, 255);
    EXPECT_EQ(records[1].cachedColors[100].R, 155);
    EXPECT_EQ(records[1].cachedColors[100].G, -100);
    EXPECT_EQ(records[2].Zielfarbe.B, 255);
    // The tint colour is the grey level plus the table entry: the target.
    for (int n = 0; n < 7; ++n) {
        for (int m : {0, 77, 255}) {
            const RGBFarbe &d = records[std::size_t(n)].cachedColors[std::size_t(m)];
            EXPECT_EQ(std::uint8_t(m + d.R), records[std::size_t(n)].Zielfarbe.R);
            EXPECT_EQ(std::uint8_t(m + d.B), records[std::size_t(n)].Zielfarbe.B);
        }
    }
    // Full opacity gives the target, none keeps the pixel, -1 gives grey.
    std::uint8_t r = 10, g = 20, b = 31;
    TintPixel(records, surface.pRGBMiddleValueTable, 1, 255, r, g, b);
    EXPECT_EQ((std::array<int, 3> {r, g, b}), (std::array<int, 3> {254, 0, 0}));
    r = 10, g = 20, b = 31;
    TintPixel(records, surface.pRGBMiddleValueTable, 1, 0, r, g, b);
    EXPECT_EQ((std::array<int, 3> {r, g, b}), (std::array<int, 3> {10, 20, 31}));
    TintPixel(records, surface.pRGBMiddleValueTable, -1, 128, r, g, b);
    EXPECT_EQ((std::array<int, 3> {r, g, b}), (std::array<int, 3> {15, 20, 25}));
}

namespace {

// Supplies red twice among its colour mappings.
class TwiceRedActionClass : public twActionClass
{
public:
    std::vector<MKartierungEintrag> getFarbkarts() const override
    {
        std::vector<MKartierungEintrag> list = twActionClass::getFarbkarts();
        list.push_back(list[1]);
        return list;
    }
};

} // namespace

TEST(ColorCache, DirectAccessNumberIsTheLastRecordOfTheColour)
{
    ColorCacheUnit cache;
    cache.buildcachedValues(nullptr);
    EXPECT_EQ(cache.getDirectAccessNr(255, 0, 0), 1);
    EXPECT_EQ(cache.getDirectAccessNr(0, 128, 0), 3);
    EXPECT_EQ(cache.getDirectAccessNr(1, 2, 3), -1);

    InstallActionClass(std::make_unique<TwiceRedActionClass>());
    cache.buildcachedValues(nullptr);
    EXPECT_EQ(cache.getDirectAccessNr(255, 0, 0), 7);
    EXPECT_EQ(cache.GetKartierung(7).GDIDisplay.Fuellfarbe, 0x0000FF) << "the cache keeps its own copy";
    FreeActionClass();
}

TEST(ColorCache, OwnListAndItsColourMappings)
{
    MKartierungEintrag red;
    red.CommonData.DisplayMode = MKartierungEintragDisplayMode::transparentView;
    red.GDIDisplay.Fuellfarbe = 0x0000FF;
    ColorCacheUnit own;
    own.SetKartierung(5, red);
    EXPECT_EQ(own.GetKartierung(0), red) << "appended past the end";
    EXPECT_EQ(own.AnzahlCoreKartierungen(), 0) << "nothing sets the count";
    own.buildcachedValues_only_Transparency(nullptr, 0);
    EXPECT_TRUE(own.cachedValues().empty());
}

TEST(ColorCache, GreyTableIsBuiltOnce)
{
    ColorCacheUnit cache;
    cache.buildRGBMiddleValueTable();
    const std::uint8_t *first = cache.RGBMiddleValueTable();
    const int builds = tRGBMiddleValueTable::buildCount();
    cache.buildcachedValues(nullptr);
    cache.buildcachedValues(nullptr);
    EXPECT_EQ(cache.RGBMiddleValueTable(), first);
    EXPECT_EQ(tRGBMiddleValueTable::buildCount(), builds);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(ColorCacheUnit::checkTransparentDisplayBrightness(17), 128);
}
