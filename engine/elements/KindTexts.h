#pragma once

// What the element kinds share in their texts and handles: lengths and
// areas in the user's unit, shortest form, and the mapping entries the
// handles take their colours from.

#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/UnitTrafo.h"

#include <QString>

namespace kindtexts {

inline QString length(double v)
{
    return twUnitTrafo::System2CurrStr(v, CommonStructs::KZahlenTyp::ztLaenge, true);
}

inline QString area(double v)
{
    return twUnitTrafo::System2CurrStr(v, CommonStructs::KZahlenTyp::ztFlaeche, true);
}

// Length, unit; area, square unit: the second half of a status bar text.
inline QString lengthAndArea(double l, double a)
{
    return length(l) + QLatin1Char(' ') + twUnitTrafo::CurrUnitStr() + QStringLiteral("; ") + area(a)
        + QLatin1Char(' ') + twUnitTrafo::CurrSquareUnitStr();
}

// The mapping manager's entry nr; an empty entry without a manager.
inline MKartierungEintrag mappingEntry(int nr)
{
    const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
    return manager ? manager->GetKartierung(nr) : MKartierungEintrag {};
}

} // namespace kindtexts
