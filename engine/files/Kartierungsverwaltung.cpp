#include "engine/files/Kartierungsverwaltung.h"

#include "engine/control/EngineSingleton.h"

#include <algorithm>

MKartierungEintrag vx09Kartierungsverwaltung::GetKartierung(int nr) const
{
    if (nr < 0 || nr >= kTableSize) {
        MKartierungEintrag outside;
        outside.CommonData.Nr = nr;
        return outside;
    }
    MKartierungEintrag k = Mapping[std::size_t(nr)];
    if (nr == 106 || nr == 107) {
        k.GDIDisplay.Fuellmuster = Qt::NoBrush;
        k.TextureDisplay.TextureIDREF = -1;
    } else if (nr == 114) {
        const MKartierungEintrag &wall = Mapping[105];
        k.GDIDisplay = wall.GDIDisplay;
        k.TransparentDisplay = wall.TransparentDisplay;
    }
    return k;
}

void vx09Kartierungsverwaltung::SetKartierung(int nr, const MKartierungEintrag &value)
{
    if (nr >= 0 && nr < kTableSize)
        Mapping[std::size_t(nr)] = value;
}

int vx09Kartierungsverwaltung::getUniqueMappingNr()
{
    int largest = kTableSize - 1;
    for (int n : LSpecialmappingNrs)
        largest = std::max(largest, n);
    LSpecialmappingNrs.push_back(largest + 1);
    return largest + 1;
}

bool vx09Kartierungsverwaltung::isSonderKartierungNr(int KartierungNr) const
{
    return std::find(LSpecialmappingNrs.begin(), LSpecialmappingNrs.end(), KartierungNr)
        != LSpecialmappingNrs.end();
}

void vx09Kartierungsverwaltung::deleteSonderKartNr(int KartierungNr)
{
    const auto last = std::find(LSpecialmappingNrs.rbegin(), LSpecialmappingNrs.rend(), KartierungNr);
    if (last != LSpecialmappingNrs.rend())
        LSpecialmappingNrs.erase(std::next(last).base());
}

MKartierungEintrag vx09Kartierungsverwaltung::emptySpecialMapping()
{
    MKartierungEintrag k;
    k.CommonData.Nr = -1;
    k.CommonData.iswriteable = true;
    k.CommonData.RandAn = true;
    k.CommonData.Randfarbe = 0;
    k.CommonData.RandLinienStil = TPenStyle::psSolid;
    k.GDIDisplay.FuellungAn = true;
    k.GDIDisplay.Fuellmuster = Qt::SolidPattern;
    k.GDIDisplay.Fuellfarbe = 0xFFFFFF;
    k.TransparentDisplay.Brightness = 128;
    k.TransparentDisplay.Alpha = 255;
    return k;
}

vx09Kartierungsverwaltung *getKartierungsverwaltung()
{
    return MEngineSingleton<vx09Kartierungsverwaltung>::get();
}

vx09Kartierungsverwaltung *CreateKartierungsverwaltung()
{
    return MEngineSingleton<vx09Kartierungsverwaltung>::create();
}

void FreeKartierungsverwaltung()
{
    MEngineSingleton<vx09Kartierungsverwaltung>::free();
}
