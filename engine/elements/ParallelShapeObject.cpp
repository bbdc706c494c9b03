#include "engine/elements/ParallelShapeObject.h"

#include "common/enginehelpers/PointHelpers.h"
#include "engine/model/MathObject.h"

#include <algorithm>

using CommonStructs::MElementTyp;

twParallelShapeObject::twParallelShapeObject(vxZeichenObjekt_InteractionClass *DrawObj)
    : twPolygoneObject(DrawObj)
{
    LDescription = QStringLiteral("parallelshape");
}

std::unique_ptr<twBase> twParallelShapeObject::Duplicate() const
{
    auto copy = std::make_unique<twParallelShapeObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

void twParallelShapeObject::UpdateLast(const PointArray &Punkte)
{
    twPolygoneObject::UpdateLast(Punkte);
}

// ---- lines and areas -----------------------------------------------------------------

bool twParallelShapeObject::geschlossen() const
{
    return PointCount() >= 3 && PointsEqual2D(pointAt(0), pointAt(half() - 1));
}

int twParallelShapeObject::KonturPointCount() const
{
    return geschlossen() ? PointCount() - 2 : PointCount();
}

double twParallelShapeObject::pathLength(int from, int to) const
{
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += twMathObject::GetDistance(pointAt(i), pointAt(i + 1));
    return sum;
}

double twParallelShapeObject::Laenge1() const
{
    return pathLength(0, half() - 1);
}

double twParallelShapeObject::Laenge2() const
{
    return pathLength(half(), PointCount() - 1);
}

double twParallelShapeObject::parallelerAbstand() const
{
    if (PointCount() < 2)
        return 0;
    return twMathObject::GetDistance(pointAt(half() - 1), pointAt(half()));
}

double twParallelShapeObject::GetBaseCircumference()
{
    return Laenge1() + Laenge2() + 2 * parallelerAbstand();
}

bool twParallelShapeObject::GetLengths(double &length, double &width, double &height, double &circumference)
{
    length = Laenge1();
    width = parallelerAbstand();
    height = 0;
    circumference = 0;
    return true;
}

double twParallelShapeObject::ringArea(int from, int to) const
{
    if (from >= to)
        return 0;
    PointArray ring;
    for (int i = from; i < to; ++i)
        ring.push_back(pointAt(i));
    return PolygonAreaInPlane(ring, true, false, false);
}

double twParallelShapeObject::GetBaseAreaLaenge1() const
{
    return ringArea(0, half());
}

double twParallelShapeObject::GetBaseAreaLaenge2() const
{
    return ringArea(half(), PointCount());
}

double twParallelShapeObject::GetBaseAreaBrutto() const
{
    return std::max(GetBaseAreaLaenge1(), GetBaseAreaLaenge2());
}

double twParallelShapeObject::GetBaseArea()
{
    if (geschlossen())
        return GetBaseAreaBrutto();
    return PointCount() == 0 ? 0.0 : twPolygoneObject::GetBaseArea();
}

double twParallelShapeObject::GetClearArea()
{
    return clearMeasure(0.0, &twBase::GetBaseArea, true);
}

double twParallelShapeObject::GetBaseAreaNetto()
{
    if (geschlossen())
        return std::min(GetBaseAreaLaenge1(), GetBaseAreaLaenge2()) + GetClearArea();
    return GetBaseArea() + GetClearArea();
}

twParallelShapeObject::PointArray twParallelShapeObject::getBasePoints()
{
    PointArray outline;
    outline.reserve(LPoints.size() + 1);
    for (const MXPunkt &point : LPoints)
        outline.push_back(point.Punkt);
    if (!outline.empty() && !MPunktEquals(outline.back(), outline.front()))
        outline.push_back(outline.front());
    return outline;
}

// ---- drawing ---------------------------------------------------------------------------

void twParallelShapeObject::UpdateDrawObject(bool forceUpdate)
{
    twPolygoneObject::UpdateDrawObject(forceUpdate);
    const int n = PointCount();
    if (n == 0)
        return;
    if (geschlossen()) {
        deleteEdge(half() - 1, half());
        deleteEdge(n - 1, 0);
        return;
    }
    for (const MXElement &e : Elems)
        if (e.Typ == MElementTyp::elemLinie && e.index.size() == 2 && e.index[0] == n - 1 && e.index[1] == 0)
            return;
    // The closing edge is drawn at once, not on the next refresh.
    Elems.emplace_back();
    ElemCount = int(Elems.size());
    LChains.resize(std::size_t(ElemCount));
    SetLineEdge(ElemCount - 1, n - 1, 0);
    if (DrawObject()) {
        const CommonStructs::MStatus own = State().Status;
        DrawAdd(ElemCount - 1,
            own == CommonStructs::MStatus::MSTdisabled     ? MLinienStatus::mlsDisabled
                : own == CommonStructs::MStatus::MSTactive ? MLinienStatus::mlsAktiv
                                                           : MLinienStatus::mlsInaktiv,
            true);
    }
}
