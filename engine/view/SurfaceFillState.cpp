#include "engine/view/SurfaceFillState.h"

#include <algorithm>

const SurfaceFillState::CachedRegion &SurfaceFillState::regionOf(
    const KvoVectObject *obj, const QPolygon &polygon)
{
    return entryOf(obj, polygon);
}

SurfaceFillState::CachedRegion &SurfaceFillState::entryOf(const KvoVectObject *obj, const QPolygon &polygon)
{
    CachedRegion &cached = m_regions[obj];
    cached.frame = m_frame;
    if (cached.number == 0 || cached.polygon != polygon) {
        cached.polygon = polygon;
        cached.region = QRegion(polygon, Qt::WindingFill);
        cached.number = ++m_lastNumber;
    }
    return cached;
}

void SurfaceFillState::cut(FillItem &item)
{
    CachedRegion &own = entryOf(item.obj, item.polygon);
    const std::size_t n = item.holes.size();
    bool same = own.leftFrom.size() == n + 1 && own.leftFrom[0] == own.number;
    for (std::size_t i = 0; same && i < n; ++i)
        same = own.leftFrom[i + 1] == item.holes[i]->number;
    if (!same) {
        QRegion left = own.region;
        for (const CachedRegion *hole : item.holes) {
            if (left.isEmpty())
                break;
            left -= hole->region;
        }
        own.left = left;
        own.leftFrom.resize(n + 1);
        own.leftFrom[0] = own.number;
        for (std::size_t i = 0; i < n; ++i)
            own.leftFrom[i + 1] = item.holes[i]->number;
    }
    item.region = own.left;
}

void SurfaceFillState::dropUnusedRegions()
{
    ++m_frame;
    std::erase_if(m_regions, [this](const auto &entry) { return entry.second.frame + 2 < m_frame; });
}
