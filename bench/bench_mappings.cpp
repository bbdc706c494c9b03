// The mappings file and the colour cache: "mappings.xml" read into the
// table 1,000 times beside a pugixml parse with the same attribute reads;
// the grey-level table built beside a plain loop writing (r + g + b + 1) / 3;
// and the area tint over a picture with the grey level looked up in the
// table beside computing it per pixel.

#include "engine/files/ColorCacheUnit.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/view/RGBMiddleValueTable.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>
#include <random>
#include <string>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    QString file = dir.filePath("mappings.xml");
    std::string fileName = file.toStdString();

    Fixture()
    {
        vx09Kartierungsverwaltung manager;
        for (int i = 0; i < vx09Kartierungsverwaltung::kTableSize; ++i) {
            MKartierungEintrag &k = manager.Mapping[std::size_t(i)];
            k.CommonData.Nr = i;
            k.CommonData.DisplayMode = MKartierungEintragDisplayMode(i % 3);
            k.CommonData.Randfarbe = i * 77777;
            k.CommonData.RandStaerke = 1 + i % 4;
            k.CommonData.RandAn = i % 2 == 0;
            k.CommonData.FontSize = 20;
            k.CommonData.Fontname = i % 10 == 0 ? QStringLiteral("Courier") : QStringLiteral("Arial");
            k.GDIDisplay.Fuellfarbe = i * 131313;
            k.GDIDisplay.Fuellmuster = i % 5 == 0 ? Qt::CrossPattern : Qt::SolidPattern;
            k.TransparentDisplay.Alpha = 128;
            k.TextureDisplay.TextureIDREF = -1;
            k.TextureDisplay.TextureOn = true;
            k.CommonData.iswriteable = true;
        }
        manager.Save_Mappings_xml(file, nullptr);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_MappingsFileRead(benchmark::State &state)
{
    Fixture &f = fixture();
    vx09Kartierungsverwaltung manager;
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.Load_Mappings_xml(f.file, nullptr));
}
BENCHMARK(BM_MappingsFileRead)->Iterations(1000)->Unit(benchmark::kMicrosecond);

int intOf(pugi::xml_node node, const char *name, int fallback)
{
    const pugi::xml_attribute a = node.attribute(name);
    return a ? a.as_int(fallback) : fallback;
}

bool boolOf(pugi::xml_node node, const char *name, bool fallback)
{
    const pugi::xml_attribute a = node.attribute(name);
    return a ? a.as_bool(fallback) : fallback;
}

void BM_PugixmlMappingsRead(benchmark::State &state)
{
    Fixture &f = fixture();
    auto table = std::make_unique<std::array<MKartierungEintrag, 125>>();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(f.fileName.c_str());
        int p = 0;
        for (pugi::xpath_node x : doc.select_nodes("//mappings/mapping")) {
            if (p >= 125)
                break;
            const pugi::xml_node n = x.node();
            MKartierungEintrag &k = (*table)[std::size_t(p++)];
            k.CommonData.Nr = intOf(n, "map_nr", p);
            k.CommonData.DisplayMode = MKartierungEintragDisplayMode(intOf(n, "map_displayMode", 0));
            k.CommonData.Randfarbe = intOf(n, "map_color1", 0);
            k.GDIDisplay.Fuellfarbe = intOf(n, "map_color2", 0);
            k.CommonData.RavuruzRandfarbe = boolOf(n, "map_bfcolor1", false);
            k.GDIDisplay.RavuruzFuellfarbe = boolOf(n, "map_bfcolor2", false);
            k.GDIDisplay.Fuellmuster = PatternCodeToBrushStyle(intOf(n, "map_pattern", 0));
            k.CommonData.RandLinienStil = TPenStyle(intOf(n, "pen_style", 0));
            k.CommonData.RandStaerke = intOf(n, "map_thickness", 1);
            k.CommonData.RandAn = boolOf(n, "map_border", true);
            k.CommonData.Textdarstellung = boolOf(n, "map_with_text", true);
            k.CommonData.FontSize = intOf(n, "map_text_height", 20);
            const pugi::xml_attribute font = n.attribute("map_text_font");
            k.CommonData.Fontname = font ? QString::fromUtf8(font.value()) : QStringLiteral("Arial");
            k.TransparentDisplay.Brightness = intOf(n, "map_brightness", 255);
            k.TransparentDisplay.Alpha = intOf(n, "map_alpha", 0);
            k.CommonData.iswriteable = boolOf(n, "map_writeable", true);
            k.TextureDisplay.TextureIDREF = intOf(n, "map_textureidref", -1);
            k.TextureDisplay.TextureOn = boolOf(n, "map_textureonoff", true);
        }
        benchmark::DoNotOptimize(table->data());
    }
}
BENCHMARK(BM_PugixmlMappingsRead)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_GreyTableBuild(benchmark::State &state)
{
    auto values = std::make_unique_for_overwrite<std::uint8_t[]>(tRGBMiddleValueTable::kEntries);
    for (auto _ : state) {
        tRGBMiddleValueTable::fill(values.get());
        benchmark::DoNotOptimize(values.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GreyTableBuild)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_PlainGreyLoop(benchmark::State &state)
{
    auto values = std::make_unique_for_overwrite<std::uint8_t[]>(tRGBMiddleValueTable::kEntries);
    for (auto _ : state) {
        std::uint8_t *entry = values.get();
        for (int r = 0; r < 256; ++r)
            for (int g = 0; g < 256; ++g)
                for (int b = 0; b < 256; ++b)
                    *entry++ = std::uint8_t((r + g + b + 1) / 3);
        benchmark::DoNotOptimize(values.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainGreyLoop)->Iterations(50)->Unit(benchmark::kMillisecond);

// A photograph-like picture of 1024 x 1024 pixels: noise around a gradient.
struct Picture
{
    std::vector<std::uint8_t> pixels;
    ColorCacheUnit cache;
    Picture()
    {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> noise(-40, 40);
        pixels.resize(std::size_t(1024) * 1024 * 3);
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 1024; ++x) {
                std::uint8_t *p = &pixels[(std::size_t(y) * 1024 + std::size_t(x)) * 3];
                for (int c = 0; c < 3; ++c)
                    p[c] = std::uint8_t(std::clamp((x + y * (c + 1)) / 8 + noise(random), 0, 255));
            }
        cache.buildcachedValues(nullptr);
    }
};

Picture &picture()
{
    static Picture p;
    return p;
}

void BM_TintWithGreyTable(benchmark::State &state)
{
    Picture &p = picture();
    const cachedColorValuesArray &records = p.cache.cachedValues();
    const std::uint8_t *grey = p.cache.RGBMiddleValueTable();
    for (auto _ : state) {
        std::vector<std::uint8_t> out = p.pixels;
        for (std::size_t i = 0; i < out.size(); i += 3)
            TintPixel(records, grey, 1, 128, out[i], out[i + 1], out[i + 2]);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_TintWithGreyTable)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_TintWithArithmetic(benchmark::State &state)
{
    Picture &p = picture();
    const cachedColorValuesArray &records = p.cache.cachedValues();
    for (auto _ : state) {
        std::vector<std::uint8_t> out = p.pixels;
        for (std::size_t i = 0; i < out.size(); i += 3) {
            std::uint8_t &r = out[i], &g = out[i + 1], &b = out[i + 2];
            const int m = (r + g + b + 1) / 3;
            const RGBFarbe &d = records[1].cachedColors[std::size_t(m)];
            const int tr = std::uint8_t(m + d.R), tg = std::uint8_t(m + d.G), tb = std::uint8_t(m + d.B);
            r = std::uint8_t(r + (((tr - r) * 128) >> 8));
            g = std::uint8_t(g + (((tg - g) * 128) >> 8));
            b = std::uint8_t(b + (((tb - b) * 128) >> 8));
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_TintWithArithmetic)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
