#pragma once

// The least of the engine's drawing records that geometry and the engine
// helper routines need: only the fields those routines read and write. The
// full records (drawing parameters, control data) join with the shared
// records; field names and order follow them so that this file can simply
// give way to them.

#include "common/Enumerations.h"
#include "common/Punkt.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace CommonStructs {

using MPunktArray = std::vector<MPunkt>;
using MDoublePunktArray = std::vector<MPunktArray>;

// A line; routines read and change p1 and p2 only.
struct MLinie
{
    MPunkt p1;
    MPunkt p2;
    MPunkt MidPoint;
    bool boundingline = false;
};

// An arc or circle: p3 is the start and P4 the end as seen from the centre
// MP (counter-clockwise sweep); p1, p2 the corners of its bounding square.
struct MBogen
{
    MPunkt p1;
    MPunkt p2;
    MPunkt p3;
    MPunkt P4;
    MPunkt MP;
    bool isCircle = false;
    MPunktArray PRef;
    double radius = 0.0;
    bool Hilfsbogen = false;
    bool mitGrundLinie = false;
    bool Konstant = false;
    double Flaeche = 0.0;
    bool Abzug = false;
};

// An area: its corners; AnzahlEcken says how many of them are in use.
struct MFlaeche
{
    MPunktArray Ecken;
    int AnzahlEcken = 0;
    double Groesse = 0.0;
};

// An outer contour with holes.
struct MFlaecheExt
{
    MPunktArray Ecken;
    std::vector<MFlaeche> AreaHoles;
};

// A point of an element.
struct MXPunkt
{
    MPunkt Punkt;
    double untereHoehe = 0.0;
    double obereHoehe = 0.0;
    MStatus State = MStatus::MSTnone;
    QString Text;
};

// An angle value.
struct MWinkel
{
    double Wert = 0.0;
    MWerteStatus Status = MWerteStatus::mwsUndefiniert;
};

// A chain of values with its direction.
struct MWertekette
{
    std::uint8_t Richtung = 0;
    QString Kette;
    MWerteStatus Status = MWerteStatus::mwsUndefiniert;
};

} // namespace CommonStructs
