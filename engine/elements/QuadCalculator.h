#pragma once

// Places the four corners of a quadrangle from five of its ten values: it
// solves one corner triangle, carries what it learnt to the others, solves a
// second one and joins the two.

#include "engine/elements/CalculatorClass.h"

#include <array>

// L0..L3 the sides P0-P1, P1-P2, P2-P3, P3-P0, L4 the diagonal P0-P2, L5 the
// diagonal P1-P3; W0..W3 the inner angles (radians) at P0..P3. A value is
// unknown when it equals -1.
struct MViereck
{
    std::array<double, 6> Linien {};
    std::array<double, 4> Winkel {};
    std::array<MPunkt, 4> Punkte {};
};

class twQuadCalculator
{
public:
    twQuadCalculator();

    MViereck Viereck;

    // True when two corner triangles were solved and joined: Viereck.Punkte
    // then holds the new corners (the values are not completed). False
    // leaves Viereck unchanged.
    bool Calculate();
    static void RecalcPoints(MViereck &) { }
};
