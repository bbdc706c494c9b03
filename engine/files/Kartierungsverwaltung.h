#pragma once

// The mapping manager: the project's table of 125 mappings and the numbers
// of the special mappings that single elements carry themselves (125 and
// more). So far the table access and the special numbers.

#include "engine/files/KartierungEintrag.h"

#include <array>
#include <vector>

class vx09Kartierungsverwaltung
{
public:
    static constexpr int kTableSize = 125;

    // Prepares the table at engine start; the mappings file is read here
    // once the mappings file joins the engine.
    void Init() { ++m_initCount; }
    int initCount() const { return m_initCount; }

    // The current table.
    std::array<MKartierungEintrag, kTableSize> Mapping {};

    // A copy of table entry nr; 106 and 107 never show a texture or a fill
    // pattern, 114 shows the fill of 105. Numbers outside the table give
    // an empty entry with that number (special mappings live in their
    // elements).
    MKartierungEintrag GetKartierung(int nr) const;
    void SetKartierung(int nr, const MKartierungEintrag &value);
    int AnzahlKartierungen() const { return kTableSize + int(LSpecialmappingNrs.size()); }

    // The larger of 124 and the largest number in use, plus 1; kept as used.
    int getUniqueMappingNr();
    bool isSonderKartierungNr(int KartierungNr) const;
    // Removes the last occurrence; nothing when absent.
    void deleteSonderKartNr(int KartierungNr);
    // A number read with an element's special mapping.
    void SonderKartLoaded(int KartierungNr) { LSpecialmappingNrs.push_back(KartierungNr); }
    void resetCards() { LSpecialmappingNrs.clear(); }
    const std::vector<int> &specialMappingNrs() const { return LSpecialmappingNrs; }
    // Nr -1, writeable, plain view, solid black border, solid white fill,
    // brightness 128, alpha 255.
    static MKartierungEintrag emptySpecialMapping();

private:
    std::vector<int> LSpecialmappingNrs;
    int m_initCount = 0;
};

// The project object's mapping manager; null without a project object or
// before it is initialised.
vx09Kartierungsverwaltung *getKartierungsverwaltung();
