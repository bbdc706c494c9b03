#include "engine/model/CollectedPointList.h"

#include "engine/control/frontend/FrontEndClass.h"

#include <stdexcept>

twCollectedPointList::~twCollectedPointList()
{
    clear();
}

MPunkt twCollectedPointList::getPoint(int index) const
{
    if (index < 0 || index >= Count())
        return MPunktNull;
    return theList[std::size_t(index)];
}

void twCollectedPointList::addClickPoint(const MPunkt &aPoint)
{
    theList.push_back(aPoint);
    report();
}

void twCollectedPointList::deleteClickPoint(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("twCollectedPointList: no such point");
    theList.erase(theList.begin() + index);
    report();
}

void twCollectedPointList::clear()
{
    while (!theList.empty())
        deleteClickPoint(0);
    report();
}

void twCollectedPointList::zoom2global(int index)
{
    convert(index, m_links.zoom2global);
}

void twCollectedPointList::global2zoom(int index)
{
    convert(index, m_links.global2zoom);
}

void twCollectedPointList::convert(int index, const std::function<bool(MPunkt &)> &conversion)
{
    if (index >= 0 && index < Count() && conversion)
        conversion(theList[std::size_t(index)]);
}

void twCollectedPointList::report() const
{
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->CollectedPointListChanged(Count());
}
