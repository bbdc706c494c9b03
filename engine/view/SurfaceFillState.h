#pragma once

// What the drawing surface keeps for filling its surfaces: the working lists
// of one repaint, kept with their storage so that a repaint allocates
// nothing per object, and the regions kept between repaints.
//
// A region costs far more than a polygon, and a repaint of the same view
// asks for the same ones again: each object keeps the region of its last
// polygon, made anew when the polygon changes, and each surface what was
// left of it after its holes, made anew when it or one of them changes.

#include <QBrush>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QRegion>

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

struct KvoVectObject;

struct SurfaceFillState
{
    // The region of an object's last polygon. Each region made gets a
    // number of its own, so that what was cut with it can tell it again.
    struct CachedRegion
    {
        QPolygon polygon;
        QRegion region;
        std::uint64_t number = 0;
        unsigned frame = 0;
        // Of a surface: what its holes left of it, and the numbers of its
        // own region and of the holes' regions it was made from.
        QRegion left;
        std::vector<std::uint64_t> leftFrom;
    };

    // One surface of the mapping being filled: its screen polygon, the
    // holes that met it and, once cut, the exact region they left of it.
    struct FillItem
    {
        QPolygon polygon;
        QRect bounds;
        const KvoVectObject *obj = nullptr;
        std::vector<const CachedRegion *> holes;
        bool cut = false;
        QRegion region;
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
        const CachedRegion *region = nullptr;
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

    // The region of the object's polygon on the target.
    const CachedRegion &regionOf(const KvoVectObject *obj, const QPolygon &polygon);
    // Cuts the item's holes from its region, or takes what they left of
    // it the last time when neither it nor they have changed since.
    void cut(FillItem &item);
    // At the start of a repaint: what the last two did not ask for goes,
    // so deleted objects and those out of view keep no memory.
    void dropUnusedRegions();

private:
    CachedRegion &entryOf(const KvoVectObject *obj, const QPolygon &polygon);

    std::unordered_map<const KvoVectObject *, CachedRegion> m_regions;
    unsigned m_frame = 0;
    std::uint64_t m_lastNumber = 0;
};
