#pragma once

// Distances in picture pixels, x and y only, as the searches measure them.

#include "common/records/Punkt.h"

#include <algorithm>
#include <cmath>

namespace catchgeometry {

inline constexpr double kFar = 1.7e308;

inline double dist(const MPunkt &a, const MPunkt &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// To the segment; its nearest point into foot when asked.
inline double segmentDistance(const MPunkt &p, const MPunkt &a, const MPunkt &b, MPunkt *foot = nullptr)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    const MPunkt f = MPunktXY(a.x + t * dx, a.y + t * dy);
    if (foot)
        *foot = f;
    return dist(p, f);
}

// To the infinite line; to a when the line has no length.
inline double lineDistance(const MPunkt &p, const MPunkt &a, const MPunkt &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    return len == 0 ? dist(p, a) : std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / len;
}

} // namespace catchgeometry
