#pragma once

// The points clicked so far while an element is constructed; every change of
// their number is reported to the front end.

#include "common/records/Punkt.h"
#include "common/records/Records.h"

#include <functional>
#include <vector>

// The conversions of the project's zoom object, in place; the project object
// sets them when it creates the list. Either may be empty.
struct MCollectedPointLinks
{
    std::function<bool(MPunkt &)> zoom2global;
    std::function<bool(MPunkt &)> global2zoom;
};

class twCollectedPointList
{
public:
    ~twCollectedPointList();

    int Count() const { return int(theList.size()); }
    // A copy of the point; the zero point for an index out of range.
    MPunkt getPoint(int index) const;
    void addClickPoint(const MPunkt &aPoint);
    // Throws std::out_of_range for an invalid index.
    void deleteClickPoint(int index);
    // Removes the points one by one from the front, then reports once more.
    void clear();
    void FreeList(bool) { clear(); }
    CommonStructs::MPunktArray getClickPoints() const { return theList; }

    void setLinks(MCollectedPointLinks links) { m_links = std::move(links); }
    // Convert the stored point in place between zoom and world coordinates;
    // an index out of range is ignored.
    void zoom2global(int index);
    void global2zoom(int index);

private:
    void report() const;

    void convert(int index, const std::function<bool(MPunkt &)> &conversion);

    CommonStructs::MPunktArray theList;
    MCollectedPointLinks m_links;
};
