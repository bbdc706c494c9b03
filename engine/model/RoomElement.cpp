#include "engine/model/RoomElement.h"

#include "engine/model/ElementServices.h"
#include "engine/view/ZoomObject.h"

void twRoomelement::stretchPoint(MPunkt &p, bool toWorld)
{
    twZoomObject *zoom = elementservices::zoom();
    if (!zoom)
        return;
    if (toWorld)
        zoom->RecalcStretch(p);
    else
        zoom->CalcStretch(p);
}

void twRoomelement::stretchPoints(bool toWorld)
{
    for (MXPunkt &p : LPoints)
        stretchPoint(p.Punkt, toWorld);
    SetAppearanceChanged(true);
}

void twRoomelement::RecalcStretch()
{
    stretchPoints(true);
}

void twRoomelement::UncalcStretch()
{
    stretchPoints(false);
}

// Picture operations take the points back before they turn the picture;
// the upward picture pixels are the same either way.
void twRoomelement::uncalcStretchWithoutFlipping()
{
    stretchPoints(false);
}
