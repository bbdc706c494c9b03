#include "engine/elements/HalfArcObject.h"

#include "engine/elements/ConstructionObject.h"

void twHalfArcObject::UpdateLast(const PointArray &Punkte)
{
    twArcObject::UpdateLast(twConstructionObject::ThreePoints2HalfArcPoints(Punkte));
}
