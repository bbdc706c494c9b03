#pragma once

// The zoom object, as far as the element containers need it so far: the
// list of stretch views (one calibrated picture per room, at the room's
// index) and the current one. Conversions and calibration join it later.

#include "common/records/Punkt.h"
#include "engine/calibration/StretchParams.h"

#include <vector>

using MStretchparamsArray = std::vector<MStretchParams>;

class twZoomObject
{
public:
    // Starts with one empty view with a new GUID.
    twZoomObject(const MPunkt &BildMax, const MPunkt &WeltMax);

    // A copy of the current view; the list first grows up to StretchIndex.
    MStretchParams StretchParams();
    void setStretchParams(const MStretchParams &sp);

    int StretchParamsCount() const { return int(LLStretchParams.size()); }
    void SetNrofStretchViews(int count);
    // Callers pass indices below the count.
    MStretchParams StretchParamsByIndex(int nr) const { return LLStretchParams.at(std::size_t(nr)); }
    void setStretchParam(int nr, const MStretchParams &sp) { LLStretchParams.at(std::size_t(nr)) = sp; }
    const MStretchparamsArray &getStretchParamsArr() const { return LLStretchParams; }

    int StretchIndex() const { return LStretchIndex; }
    void setStretchIndex(int index) { LStretchIndex = index; }

private:
    MStretchParams &current();

    MPunkt LWeltMax;
    MPunkt VisibleBildMax;
    MStretchparamsArray LLStretchParams;
    int LStretchIndex = 0;
};
