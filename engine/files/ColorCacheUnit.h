#pragma once

// The colour cache of the transparent display: for each target colour a
// table by grey level, and the grey-level table of every 24-bit colour. The
// drawing surface receives pointers to both and tints the picture pixels
// under an area towards its target colour. One per project object.

#include "engine/files/KartierungEintrag.h"
#include "engine/view/VectorRecords.h"

#include <cstdint>
#include <vector>

class TImageEnVect;

class ColorCacheUnit
{
public:
    ColorCacheUnit() = default;

    // Rebuilds the tables from the action class's colour mappings and hands
    // them to Dest.
    void buildcachedValues(TImageEnVect *Dest);
    // The same over the colour mappings among the first
    // AnzahlCoreKartierungen entries of the own list.
    void buildcachedValues_only_Transparency(TImageEnVect *Dest, int Transparency);
    // Once per project object; later calls return at once.
    void buildRGBMiddleValueTable();
    // The index of the last record whose fill colour is (r, g, b); -1 when
    // none.
    int getDirectAccessNr(int r, int g, int b) const;

    int AnzahlCoreKartierungen() const;
    MKartierungEintrag GetKartierung(int n) const;
    void SetKartierung(int n, const MKartierungEintrag &entry);
    static int checkTransparentDisplayBrightness(int) { return 128; }

    const cachedColorValuesArray &cachedValues() const { return m_cachedValues; }
    // The grey-level table, null before it was built.
    const std::uint8_t *RGBMiddleValueTable() const { return m_greyTable; }

private:
    void buildRecords(const std::vector<std::pair<int, MKartierungEintrag>> &entries, TImageEnVect *Dest);

    cachedColorValuesArray m_cachedValues;
    int LAnzahlCoreKartierungen = 0;
    std::vector<MKartierungEintrag> LKartierung;
    // Always true: the cache works on its own list.
    bool modusKartierungLocal = true;
    const std::uint8_t *m_greyTable = nullptr;
};

// The tint of one picture pixel under an area of record n (-1: grey): each
// channel c moves towards the tint channel t by floor((t - c) * a / 256),
// a being 0..255.
inline void TintPixel(const cachedColorValuesArray &records, const std::uint8_t *grey, int n, int a,
    std::uint8_t &r, std::uint8_t &g, std::uint8_t &b)
{
    const int m = grey[(r << 16) | (g << 8) | b];
    int tr = m, tg = m, tb = m;
    if (n >= 0) {
        const RGBFarbe &d = records[std::size_t(n)].cachedColors[std::size_t(m)];
        tr = std::uint8_t(m + d.R);
        tg = std::uint8_t(m + d.G);
        tb = std::uint8_t(m + d.B);
    }
    r = std::uint8_t(r + (((tr - r) * a) >> 8));
    g = std::uint8_t(g + (((tg - g) * a) >> 8));
    b = std::uint8_t(b + (((tb - b) * a) >> 8));
}
