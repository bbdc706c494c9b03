#pragma once

// The "four points and one length" reading of a rectangle photographed in
// perspective: a quadrangle in picture coordinates centred on the principal
// point. Class methods only.

#include "common/records/Punkt.h"

#include <vector>

class twFourPointOneLengthPictureInterprationClass
{
public:
    using MPunktArray = std::vector<MPunkt>;

    twFourPointOneLengthPictureInterprationClass() = delete;

    // Inclination in degrees of the camera's optical axis to the plane of
    // the rectangle with side lengths l (side 1-2) and b; 90 for a
    // quadrangle that is an axis-parallel rectangle in the picture.
    static double Addiction(long double u1, long double v1, long double u2, long double v2, long double u3,
        long double v3, long double u4, long double v4, long double l, long double b);
    // Sets add to 0; false for an axis-parallel rectangle.
    static bool TestAddiction(long double u1, long double v1, long double u2, long double v2, long double u3,
        long double v3, long double u4, long double v4, double &add);
    // Unit normal of the closed polygon points[0 .. count] (Newell).
    static void Normal(const MPunktArray &points, int count, MPunkt &n);
    // Angle in radians between two vectors; 0 when either has length 0.
    static double AreaAngle(const MPunkt &N1, const MPunkt &N2);
};
