#pragma once

// The points clicked so far while an element is constructed; every change of
// their number is reported to the front end.

#include "common/records/Punkt.h"
#include "common/records/Records.h"

#include <vector>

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

private:
    void report() const;

    CommonStructs::MPunktArray theList;
};
