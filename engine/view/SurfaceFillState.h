#pragma once

// What the drawing surface keeps for filling its surfaces: the working lists
// of one repaint, kept with their storage so that a repaint allocates
// nothing per object, and the regions kept between repaints.

#include <QBrush>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QRegion>

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

struct KvoVectObject;

struct SurfaceFillState
{
    // One surface of the mapping being filled: its screen polygon and, once
    // a hole has met it, the exact region left of it.
    struct FillItem
    {
        QPolygon polygon;
        QRect bounds;
        bool cut = false;
        QRegion region;
        const KvoVectObject *obj = nullptr;
    };
    // The surfaces of the mapping being filled are the first regionCount
    // items; the items past them keep their storage for the next mapping.
    std::vector<FillItem> RegionList;
    std::size_t regionCount = 0;
    std::span<FillItem> regions() { return {RegionList.data(), regionCount}; }
    // The next item to fill in; it counts once committed.
    FillItem &nextRegion()
    {
        if (regionCount == RegionList.size())
            RegionList.emplace_back();
        return RegionList[regionCount];
    }
    // The polygon of a hole of the mapping.
    QPolygon holePolygon;

    // The global holes on the target, made once per fill of all mappings.
    struct HolePolygon
    {
        QPolygon polygon;
        QRect bounds;
        bool used = false;
        const KvoVectObject *obj = nullptr;
        // Found when a surface first meets the hole, then kept for the others.
        const QRegion *region = nullptr;
    };
    std::vector<HolePolygon> globalHoles;
    bool globalHoleActive = false;
    // Which global holes lie in which cell of a coarse grid over the target,
    // so a surface meets only the holes near it.
    static constexpr int kHoleCell = 128;
    QRect holeGridRect;
    int holeGridColumns = 0;
    std::vector<std::vector<int>> holeGrid;
    std::vector<int> holeStamp;
    int stamp = 0;

    // Per mapping (index mapping + 1): whether a visible object of its
    // entry is active, found while sorting; only the overlay asks.
    std::vector<bool> mappingActive;
    // The bitmaps, texts and textured polylines in list order, found while
    // sorting: only these are drawn by draw order.
    std::vector<const KvoVectObject *> drawnByOrder;

    // What a fill can reach on the target, with a margin: polygons are cut
    // to it, so a repaint costs what the view shows, not what the zoom
    // makes of the whole polygon. Empty: nothing is cut.
    QRectF fillClip;
    std::vector<QPointF> fillPoints;
    std::vector<QPointF> clipPoints;

    // The surfaces filled in one go, and their boxes; a few dozen keep the
    // test of the boxes against each other cheap.
    static constexpr std::size_t kFillBatchSize = 64;
    QPainterPath fillBatch;
    QPolygonF fillBatchPolygon;
    std::vector<QRect> fillBatchBounds;

    // The region of each object's last polygon, kept between repaints.
    struct CachedRegion
    {
        QPolygon polygon;
        QRegion region;
        unsigned frame = 0;
    };
    std::unordered_map<const KvoVectObject *, CachedRegion> regionCache;
    unsigned regionFrame = 0;
};
