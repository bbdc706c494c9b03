#pragma once

// The "four points and one length" reading of a rectangle photographed in
// perspective. With the camera's principal point in the picture centre, one
// known side of the rectangle gives the length of the adjacent sides and the
// inclination of the camera to its plane. The quadrangle is given in ring
// order, side 1-2 being the side of known length l. Class methods only; all
// arithmetic in long double.

#include "common/records/Punkt.h"

#include <vector>

class twFourPointOneLengthPictureInterprationClass
{
public:
    using MPunktArray = std::vector<MPunkt>;

    twFourPointOneLengthPictureInterprationClass() = delete;

    // The real distance between side pA1-pA2 (length LengthA) and side
    // pB1-pB2, the corners in ring order pA1, pA2, pB1, pB2 in picture
    // pixels of a picture Width x height. 0 when it cannot be computed.
    static double Width(const MPunkt &pA1, const MPunkt &pA2, double LengthA, const MPunkt &pB1,
        const MPunkt &pB2, int Width, int height);
    // The same for coordinates centred on the principal point.
    static double Width(long double u1, long double v1, long double u2, long double v2, long double u3,
        long double v3, long double u4, long double v4, long double l);
    // Inclination in degrees of the camera's optical axis to the plane of
    // the rectangle with side lengths l (side 1-2) and b: 90 for a head-on
    // view, -57.29577951308232 (-1 radian) when it cannot be computed.
    static double Addiction(long double u1, long double v1, long double u2, long double v2, long double u3,
        long double v3, long double u4, long double v4, long double l, long double b);
    // Sets add to 0; false for an axis-parallel rectangle.
    static bool TestAddiction(long double u1, long double v1, long double u2, long double v2, long double u3,
        long double v3, long double u4, long double v4, double &add);
    // Unit normal of the closed polygon points[0 .. count] (Newell).
    static void Normal(const MPunktArray &points, int count, MPunkt &n);
    // Angle in radians between two vectors; 0 when either has length 0.
    static double AreaAngle(const MPunkt &N1, const MPunkt &N2);
    // How strongly the width reacts to moving a corner by one unit: 0 when
    // the mean relative change over the sixteen neighbour quadrangles is
    // below poff, 2 from twice poff on (and when the width cannot be
    // computed), else 1.
    static int getLengthCondition(long double u1, long double v1, long double u2, long double v2,
        long double u3, long double v3, long double u4, long double v4, long double l, long double poff);
};
