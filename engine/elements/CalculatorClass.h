#pragma once

// Solves a plane triangle from three of its six values and places its
// corners to agree with them. Used by the triangle element and by the
// quadrangle solver for the corner triangles.

#include "common/records/Punkt.h"

#include <array>

// A triangle: side i lies opposite corner i, angle i (radians) is at corner i.
struct MDreieck
{
    std::array<double, 3> Linien {};
    std::array<double, 3> Winkel {};
    std::array<MPunkt, 3> Punkte {};
};

class twCalculatorClass
{
public:
    // Angle i lies opposite side i. A value counts as known when it is
    // greater than -1; unknown values are -1.
    struct _nbDaten
    {
        std::array<double, 3> Winkel {-1.0, -1.0, -1.0};
        std::array<double, 3> Linien {-1.0, -1.0, -1.0};
    };

    _nbDaten Daten;
    // The last Calculate did not solve the triangle; Daten is then unchanged.
    bool Fehler = false;

    static bool isKnown(double value) { return value > -1.0; }

    // Takes the first of the solvable cases whose three inputs are known and
    // writes its three results; with no case or a failed one Fehler is set.
    void Calculate();

    // Turns corner 2 about corner 0 until the angle at corner 0 is Winkel[0]
    // (whichever turning sense is nearer), then puts corner 2 at Linien[1]
    // and corner 1 at Linien[2] from corner 0 along their directions.
    static void RecalcPoints(MDreieck &Dreieck);
};
