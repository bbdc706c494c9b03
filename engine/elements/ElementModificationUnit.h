#pragma once

// Changing an element into another kind (polygon and spline into each
// other; circles, arcs, arc rectangles, rectangles and splines into
// polygons) and cutting the outlines of room elements where marked cutting
// elements cross them. No state: every operation works on the project's
// current room, the selection and the project object.

#include "common/records/Punkt.h"
#include "common/records/Records.h"

#include <QCoreApplication>

#include <functional>
#include <vector>

class twAttributObjekt;
class twRoomelement;

// True when the element may be cut; an empty function accepts every one.
using CutConditionFunction = std::function<bool(twAttributObjekt *)>;

// A point to insert into side `side` (point side to point side + 1, the
// last side closing on point 0); the points of one side come in order
// from its start.
struct MCutInsertion
{
    int side = 0;
    MPunkt point;
};

class twvxElementModificationUnit
{
    Q_DECLARE_TR_FUNCTIONS(twvxElementModificationUnit)

public:
    // The key of elements that cut the room elements they touch, and the
    // key of elements that hold a mirror copy of their uncut state.
    static QString cutsElemsKey() { return QStringLiteral("cutsElems"); }
    static QString mirrorKey() { return QStringLiteral("im"); }

    // Cuts every room element of the current room that touches anElement
    // and that bed accepts.
    static void cutElements(twAttributObjekt *anElement, const CutConditionFunction &bed = {});
    // Inserts into El1's outline where El2's outline crosses it, then drops
    // El1's sides whose middle lies inside an element marked dropKey.
    static void cutElement(
        twAttributObjekt *El1, twAttributObjekt *El2, const QString &dropKey = cutsElemsKey());

    // Replaces the first selected polygon by a spline, or spline by a
    // polygon; null when nothing or another kind is selected.
    static twRoomelement *convertPolytoSplineorSplinetoPoly();
    static twRoomelement *ConvertPolygon2Spline(twRoomelement *lRoomItem);
    // By kind: rectangle, arc, circle, spline and arc rectangle become
    // polygons; null for every other kind.
    static twRoomelement *ConvertItem2Polygon(twRoomelement *lRoomItem);
    static twRoomelement *ConvertKreis2Polygon(twRoomelement *lRoomItem);
    static twRoomelement *ConvertBogen2Polygon(twRoomelement *lRoomItem);
    static twRoomelement *ConvertvxBogenrechteck2Polygon(twRoomelement *lRoomItem);
    static twRoomelement *ConvertRechteck2Polygon(twRoomelement *lRoomItem);
    static twRoomelement *ConvertSpline2Polygon(twRoomelement *lRoomItem);

    // ---- the geometry of the cut ----------------------------------------------
    // Whether the sides a-b and c-d cross at a point that is none of their
    // four ends; a crossing at rounding distance from an end is that end.
    static bool crossesBetweenEnds(
        const MPunkt &a, const MPunkt &b, const MPunkt &c, const MPunkt &d, MPunkt &x);
    // The points that inserting crossings pass by pass gives: each pass
    // inserts the first crossing (outline side by side, cutter side by
    // side) and the passes restart until one finds none. Both outlines are
    // closed rings of at least three points.
    static std::vector<MCutInsertion> cutInsertions(
        const CommonStructs::MPunktArray &outline, const CommonStructs::MPunktArray &cutter);
};
