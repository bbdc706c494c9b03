// The editing of an element's edges, areas and points.

#include "engine/model/DynamicSettings.h"
#include "engine/model/MathObject.h"
#include "engine/model/TransformableElement.h"

#include <algorithm>

using CommonStructs::MElementTyp;
using CommonStructs::MLinie;
using CommonStructs::MStatus;

namespace {

bool joins(const MXElement &entry, int a, int b)
{
    return entry.Typ == MElementTyp::elemLinie && entry.index.size() >= 2
        && ((entry.index[0] == a && entry.index[1] == b) || (entry.index[0] == b && entry.index[1] == a));
}

} // namespace

void twTransformableElement::deleteEdge(int P1Nr, int P2Nr)
{
    for (int e = int(Elems.size()) - 1; e >= 0; --e)
        if (joins(Elems[std::size_t(e)], P1Nr, P2Nr))
            RemoveEdgeByIndex(e);
}

void twTransformableElement::deleteEdge(const MLinie &aLine)
{
    for (MXElement &entry : Elems) {
        if (entry.Typ != MElementTyp::elemLinie || entry.index.size() < 2 || !validPointIndex(entry.index[0])
            || !validPointIndex(entry.index[1]))
            continue;
        const MPunkt &a = pointAt(entry.index[0]);
        const MPunkt &b = pointAt(entry.index[1]);
        if ((MPunktEquals(a, aLine.p1) && MPunktEquals(b, aLine.p2))
            || (MPunktEquals(a, aLine.p2) && MPunktEquals(b, aLine.p1)))
            entry.State = MStatus::MSTinvisible;
    }
}

void twTransformableElement::deleteAllEdges()
{
    const int n = PointCount();
    for (int i = 0; i < n; ++i)
        deleteEdge(i, (i + 1) % n);
}

MLinie twTransformableElement::getEdge(int index) const
{
    MLinie line;
    if (index < 0 || index >= int(Elems.size()))
        return line;
    const MXElement &entry = Elems[std::size_t(index)];
    if (entry.Typ == MElementTyp::elemLinie && entry.index.size() >= 2 && validPointIndex(entry.index[0])
        && validPointIndex(entry.index[1]))
        CommonStructs::MakeLinie(pointAt(entry.index[0]), pointAt(entry.index[1]), line);
    return line;
}

void twTransformableElement::addEdges(int p1, int p2)
{
    if (p1 == p2 || !validPointIndex(p1) || !validPointIndex(p2) || isEdge(p1, p2))
        return;
    Elems.emplace_back();
    SetLineEdge(int(Elems.size()) - 1, p1, p2);
    ElemCount = int(Elems.size());
}

bool twTransformableElement::insertPoint(int indx1, int indx2, const MPunkt &aPoint)
{
    const int n = PointCount();
    if (!validPointIndex(indx1) || !validPointIndex(indx2) || n < 2)
        return false;
    const int lo = std::min(indx1, indx2);
    const int hi = std::max(indx1, indx2);
    int at = 0;
    if (hi - lo == 1)
        at = hi;
    else if (lo == 0 && hi == n - 1)
        at = n; // on the closing side: the new point comes last
    else
        return false;
    MXPunkt point;
    point.Punkt = aPoint;
    LPoints.insert(LPoints.begin() + at, point);
    IncInt(LoadedPointCount);
    for (MXElement &entry : Elems)
        for (std::int32_t &i : entry.index)
            if (i >= at)
                ++i;
    const int a = indx1 >= at ? indx1 + 1 : indx1;
    const int b = indx2 >= at ? indx2 + 1 : indx2;
    // The side a-b becomes a-new and new-b; an area takes the new corner
    // between its two.
    for (std::size_t e = 0; e < Elems.size(); ++e) {
        MXElement &entry = Elems[e];
        if (joins(entry, a, b)) {
            const int end = entry.index[1];
            entry.index[1] = at;
            deleteDrawnItem(entry);
            MXElement second = entry;
            second.index = {at, end};
            Elems.insert(Elems.begin() + std::ptrdiff_t(e) + 1, second);
            ++e;
        } else if (entry.Typ == MElementTyp::elemFlaeche) {
            auto &idx = entry.index;
            for (std::size_t k = 0; k < idx.size(); ++k) {
                const int next = idx[(k + 1) % idx.size()];
                if ((idx[k] == a && next == b) || (idx[k] == b && next == a)) {
                    idx.insert(idx.begin() + std::ptrdiff_t(k) + 1, at);
                    break;
                }
            }
        }
    }
    ElemCount = int(Elems.size());
    SetAppearanceChanged(true);
    return true;
}

void twTransformableElement::insertPoint(const MPunkt &aPoint)
{
    for (const MXElement &entry : Elems)
        if (entry.Typ == MElementTyp::elemLinie && entry.index.size() == 2 && entry.State == MStatus::MSTactive) {
            insertPoint(entry.index[0], entry.index[1], aPoint);
            return;
        }
}

void twTransformableElement::insertPoint(int EdgeIndx)
{
    const MLinie line = getEdge(EdgeIndx);
    if (EdgeIndx < 0 || EdgeIndx >= int(Elems.size()) || Elems[std::size_t(EdgeIndx)].Typ != MElementTyp::elemLinie)
        return;
    const MXElement entry = Elems[std::size_t(EdgeIndx)];
    insertPoint(entry.index[0], entry.index[1], twMathObject::GetMidPoint(line.p1, line.p2));
}

bool twTransformableElement::insertPoint_onLine(const MPunkt &aPoint)
{
    for (int e = 0; e < int(Elems.size()); ++e) {
        const MXElement &entry = Elems[std::size_t(e)];
        if (entry.Typ == MElementTyp::elemLinie && twMathObject::PointOnLine_and_not_Endpoint(getEdge(e), aPoint))
            return insertPoint(entry.index[0], entry.index[1], aPoint);
    }
    return false;
}

bool twTransformableElement::addPoint(const MPunkt &p)
{
    const int n = PointCount();
    for (int i = 0; i < n && n >= 2; ++i) {
        const int j = (i + 1) % n;
        MLinie side;
        CommonStructs::MakeLinie(pointAt(i), pointAt(j), side);
        if (twMathObject::PointOnLine_and_not_Endpoint(side, p))
            return insertPoint(i, j, p);
    }
    return false;
}

void twTransformableElement::updateEdges()
{
    const bool closed = isClosedFigure();
    for (int e = int(Elems.size()) - 1; e >= 0; --e)
        if (Elems[std::size_t(e)].Typ == MElementTyp::elemLinie)
            RemoveEdgeByIndex(e);
    const int n = PointCount();
    const int lines = closed && n >= 3 ? n : std::max(n - 1, 0);
    Elems.insert(Elems.begin(), std::size_t(lines), MXElement {});
    SetLineEdges(closed);
    ElemCount = int(Elems.size());
}

void twTransformableElement::updateArea()
{
    bool hadArea = false;
    for (int e = int(Elems.size()) - 1; e >= 0; --e) {
        const MXElement &entry = Elems[std::size_t(e)];
        if (entry.Typ == MElementTyp::elemFlaeche && !entry.specialized) {
            hadArea = true;
            RemoveEdgeByIndex(e);
        }
    }
    if (!hadArea || PointCount() < 3)
        return;
    Elems.emplace_back();
    SetAreaEdge(int(Elems.size()) - 1, 0, PointCount() - 1);
    ElemCount = int(Elems.size());
}

void twTransformableElement::cleanUpUselessPoints()
{
    const bool closed = isClosedFigure();
    bool hadArea = false;
    for (const MXElement &entry : Elems)
        hadArea = hadArea || (entry.Typ == MElementTyp::elemFlaeche && !entry.specialized);
    bool dropped = true;
    while (dropped && PointCount() > 3) {
        dropped = false;
        const int n = PointCount();
        // An open figure keeps its ends.
        for (int i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
            MLinie neighbours;
            CommonStructs::MakeLinie(pointAt((i + n - 1) % n), pointAt((i + 1) % n), neighbours);
            if (twMathObject::PointOnLine(neighbours, pointAt(i))) {
                LPoints.erase(LPoints.begin() + i);
                DecInt(LoadedPointCount);
                dropped = true;
                break;
            }
        }
    }
    // The entries are built anew over the points that are left.
    for (MXElement &entry : Elems)
        deleteDrawnItem(entry);
    Elems.clear();
    const int n = PointCount();
    Elems.resize(std::size_t(closed && n >= 3 ? n : std::max(n - 1, 0)));
    SetLineEdges(closed);
    if (hadArea && n >= 3) {
        Elems.emplace_back();
        SetAreaEdge(int(Elems.size()) - 1, 0, n - 1);
    }
    ElemCount = int(Elems.size());
    SetAppearanceChanged(true);
    UpdateDrawObject(false);
}

int twTransformableElement::cutElement(const MPunkt &pl1, const MPunkt &pl2, PointArray &ErgPoints) const
{
    ErgPoints.clear();
    MLinie cut;
    CommonStructs::MakeLinie(pl1, pl2, cut);
    for (const MLinie &side : sides()) {
        // Crossings at a side's ends count too.
        MPunkt crossing;
        if (!twMathObject::GeradenSchnittpunkt(side.p1, side.p2, pl1, pl2, crossing)
            || !twMathObject::PointOnLine(side, crossing) || !twMathObject::PointOnLine(cut, crossing))
            continue;
        // A cut through a corner meets both of its sides.
        const bool known = std::any_of(
            ErgPoints.begin(), ErgPoints.end(), [&](const MPunkt &p) { return MPunktEquals(p, crossing); });
        if (!known)
            ErgPoints.push_back(crossing);
    }
    return int(ErgPoints.size());
}

void twTransformableElement::setAngleP0P1(double newangle)
{
    if (PointCount() < 2)
        return;
    Rotate(pointAt(0), newangle - getAngleP0P1(), true);
}

void twTransformableElement::checkOutLinevisibility(MXElementArray &elem, int i) const
{
    elem.at(std::size_t(i)).State = twvxDynamicSettingsClass::isOutLinevisibile(this);
}
