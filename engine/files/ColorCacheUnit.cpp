#include "engine/files/ColorCacheUnit.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/RGBMiddleValueTable.h"

namespace {

int red(CommonStructs::TColor c)
{
    return c & 0xFF;
}
int green(CommonStructs::TColor c)
{
    return (c >> 8) & 0xFF;
}
int blue(CommonStructs::TColor c)
{
    return (c >> 16) & 0xFF;
}

} // namespace

void ColorCacheUnit::buildRecords(
    const std::vector<std::pair<int, MKartierungEintrag>> &entries, TImageEnVect *Dest)
{
    m_cachedValues.assign(entries.size(), cachedColorValues {});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        cachedColorValues &record = m_cachedValues[i];
        const CommonStructs::TColor fill = entries[i].second.GDIDisplay.Fuellfarbe;
        const int R = red(fill), G = green(fill), B = blue(fill);
        record.KartNr = entries[i].first;
        for (int g = 0; g < 256; ++g)
            record.cachedColors[std::size_t(g)] = RGBFarbe {R - g, G - g, B - g};
        record.Zielfarbe = RGBFarbe {R, G, B};
    }
    buildRGBMiddleValueTable();
    if (Dest) {
        Dest->PcachedColors = &m_cachedValues;
        Dest->pRGBMiddleValueTable = m_greyTable;
    }
}

void ColorCacheUnit::buildcachedValues(TImageEnVect *Dest)
{
    m_cachedValues.clear();
    const twActionClass *action = getActionClass();
    LKartierung = action ? action->getFarbkarts() : twActionClass().getFarbkarts();
    std::vector<std::pair<int, MKartierungEintrag>> entries;
    for (std::size_t i = 0; i < LKartierung.size(); ++i)
        entries.emplace_back(int(i), LKartierung[i]);
    buildRecords(entries, Dest);
}

void ColorCacheUnit::buildcachedValues_only_Transparency(TImageEnVect *Dest, int)
{
    std::vector<std::pair<int, MKartierungEintrag>> entries;
    for (int i = 0; i < AnzahlCoreKartierungen() && i < int(LKartierung.size()); ++i) {
        if (vx09Kartierungsverwaltung::isFarbKart(LKartierung[std::size_t(i)]))
            entries.emplace_back(i, LKartierung[std::size_t(i)]);
    }
    buildRecords(entries, Dest);
}

void ColorCacheUnit::buildRGBMiddleValueTable()
{
    twVelunorProjectColorCacheVars fallback;
    twProjectManagementClass *project = getProjectManagement();
    twVelunorProjectColorCacheVars &vars = project ? project->ProjectVars.ProjectColorCacheVars : fallback;
    ::buildRGBMiddleValueTable(vars);
    m_greyTable = vars.RGBMiddleValueTable->data();
}

int ColorCacheUnit::getDirectAccessNr(int r, int g, int b) const
{
    int found = -1;
    for (std::size_t i = 0; i < m_cachedValues.size(); ++i) {
        const RGBFarbe &t = m_cachedValues[i].Zielfarbe;
        if (t.R == r && t.G == g && t.B == b)
            found = int(i);
    }
    return found;
}

int ColorCacheUnit::AnzahlCoreKartierungen() const
{
    if (modusKartierungLocal)
        return LAnzahlCoreKartierungen;
    const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
    return manager ? manager->AnzahlKartierungen() : 0;
}

MKartierungEintrag ColorCacheUnit::GetKartierung(int n) const
{
    if (!modusKartierungLocal) {
        const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
        return manager ? manager->GetKartierung(n) : MKartierungEintrag {};
    }
    return n >= 0 && n < int(LKartierung.size()) ? LKartierung[std::size_t(n)] : MKartierungEintrag {};
}

void ColorCacheUnit::SetKartierung(int n, const MKartierungEintrag &entry)
{
    if (!modusKartierungLocal || n < 0)
        return;
    if (n < int(LKartierung.size()))
        LKartierung[std::size_t(n)] = entry;
    else
        LKartierung.push_back(entry);
}
