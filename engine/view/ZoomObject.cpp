#include "engine/view/ZoomObject.h"

#include <QUuid>

twZoomObject::twZoomObject(const MPunkt &BildMax, const MPunkt &WeltMax)
    : LWeltMax(WeltMax), VisibleBildMax(BildMax), LLStretchParams(1)
{
    LLStretchParams.front().GUID = QUuid::createUuid();
}

MStretchParams &twZoomObject::current()
{
    if (LStretchIndex < 0)
        LStretchIndex = 0;
    if (std::size_t(LStretchIndex) >= LLStretchParams.size())
        LLStretchParams.resize(std::size_t(LStretchIndex) + 1);
    return LLStretchParams[std::size_t(LStretchIndex)];
}

MStretchParams twZoomObject::StretchParams()
{
    return current();
}

void twZoomObject::setStretchParams(const MStretchParams &sp)
{
    current() = sp;
}

void twZoomObject::SetNrofStretchViews(int count)
{
    LLStretchParams.resize(std::size_t(count < 0 ? 0 : count));
}
