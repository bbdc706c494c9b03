#pragma once

// Distances in picture pixels, x and y only, as the searches measure them.

#include "common/records/Punkt.h"
#include "common/records/Records.h"

#include <algorithm>
#include <cmath>

namespace catchgeometry {

using CommonStructs::MPunktArray;

inline constexpr double kFar = 1.7e308;

inline double dist(const MPunkt &a, const MPunkt &b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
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
    const double len = std::sqrt(dx * dx + dy * dy);
    return len == 0 ? dist(p, a) : std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / len;
}

// To an open polyline; to its point when it has one.
inline double polylineDistance(const MPunkt &p, const MPunktArray &pts)
{
    if (pts.size() == 1)
        return dist(p, pts[0]);
    double best = kFar;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        best = std::min(best, segmentDistance(p, pts[i], pts[i + 1]));
    return best;
}

// 0 inside the closed ring (crossing rule), else the distance to its edges.
inline double areaDistance(const MPunkt &p, const MPunktArray &pts)
{
    const std::size_t n = pts.size();
    if (n == 0)
        return kFar;
    bool inside = false;
    double best = kFar;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const MPunkt &a = pts[i], &b = pts[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        best = std::min(best, segmentDistance(p, a, b));
    }
    return inside ? 0 : best;
}

// Whether p lies within margin of the box spanned by a and b.
inline bool nearBox(const MPunkt &p, const MPunkt &a, const MPunkt &b, double margin)
{
    return p.x >= std::min(a.x, b.x) - margin && p.x <= std::max(a.x, b.x) + margin
        && p.y >= std::min(a.y, b.y) - margin && p.y <= std::max(a.y, b.y) + margin;
}

// Whether p lies within margin of the bounding box of the points.
inline bool nearPoints(const MPunkt &p, const MPunktArray &pts, double margin)
{
    for (const MPunkt &q : pts)
        if (std::abs(q.x - p.x) <= margin && std::abs(q.y - p.y) <= margin)
            return true;
    if (pts.empty())
        return false;
    double x1 = pts[0].x, x2 = x1, y1 = pts[0].y, y2 = y1;
    for (const MPunkt &q : pts) {
        x1 = std::min(x1, q.x);
        x2 = std::max(x2, q.x);
        y1 = std::min(y1, q.y);
        y2 = std::max(y2, q.y);
    }
    return nearBox(p, MPunktXY(x1, y1), MPunktXY(x2, y2), margin);
}

// An arc's screen copy near p: its polyline, or the box of an arc drawn as
// a point.
inline bool nearArc(const MPunkt &p, const CommonStructs::MBogen &s, double margin)
{
    return s.PRef.empty() ? nearBox(p, s.p1, s.p2, margin) : nearPoints(p, s.PRef, margin);
}

} // namespace catchgeometry
