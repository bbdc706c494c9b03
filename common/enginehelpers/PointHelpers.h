#pragma once

// Points and point arrays of the engine: equality in the plane, integer
// points, bounds, areas in the axis planes and arcs through three points.

#include "common/records/Punkt.h"
#include "common/records/Records.h"

#include <QPoint>

#include <vector>

void ClearMPunkt(MPunkt &point);
void MPunktAdd(const MPunkt &a, const MPunkt &b, MPunkt &c);
void MPunktSubtract(const MPunkt &a, const MPunkt &b, MPunkt &c);
// x and y equal at 5 decimals (SameValue5); z ignored.
bool PointsEqual2D(const MPunkt &a, const MPunkt &b);
// False when empty; else whether the last point closes on the first.
bool IsClosedPointArray(const CommonStructs::MPunktArray &points);
// Rounds x and y; throws std::range_error outside the integer range.
void MPunktToPoint(const MPunkt &point, QPoint &result);
// Strictly between start and end on x and on y.
bool IsPointBetween(const MPunkt &start, const MPunkt &point, const MPunkt &end);
// p := q + (p - q)·factor and q := p + (q - p)·factor, both from the old
// values, in x and y.
void ScaleSegmentAboutMid(MPunkt &p, MPunkt &q, double factor);
// Smallest and largest x and y (z 0); an empty array leaves min at
// +1.7e308 and max at -1.7e308.
void PointArrayBounds(const CommonStructs::MPunktArray &points, MPunkt &min, MPunkt &max);
// The first point sets both; an empty list leaves them as they are.
void PointListBounds(const std::vector<const MPunkt *> &points, MPunkt &min, MPunkt &max);
// first: min := max := point; else both widened in x, y and z. True.
bool ExtendBounds3D(const MPunkt &point, MPunkt &min, MPunkt &max, bool first);
// The area of the outline seen along an axis: the xz flag wins over xy,
// xy over yz; no flag gives 0.
double PolygonAreaInPlane(const CommonStructs::MPunktArray &points, bool xy, bool xz, bool yz);
// Throws std::out_of_range for fewer than three points.
double CircumradiusOf3Points(const CommonStructs::MPunktArray &points);
// The arc from points[0] to points[1] through points[2], counter-clockwise
// about its centre; throws std::out_of_range for fewer than three points.
void CalcArcFromPoints(const CommonStructs::MPunktArray &points, CommonStructs::MBogen &arc);
void CalcArcCenter(const CommonStructs::MPunktArray &points, MPunkt &centre);
