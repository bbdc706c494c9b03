// The drawing surface's two painting passes: bitmaps and texts by draw order,
// textured surfaces, and the filled surfaces of every mapping minus their
// holes.

#include "engine/view/ImageEnVect.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <limits>

using namespace imageview;
using CommonStructs::MSurfaceTypeTyp;

namespace {

bool hasStyle(const VectObject &obj, TIEVStyleFlag flag)
{
    return obj.ObjStyle.Style.contains(flag);
}

bool isSurfaceType(MSurfaceTypeTyp t)
{
    return t == MSurfaceTypeTyp::FlNormal || t == MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe;
}

// Cuts the closed polygon to the rectangle, one side after the other. Inside
// the rectangle every point keeps its winding number, so a winding fill of
// the result paints there what the whole polygon paints.
void clipToRect(std::vector<QPointF> &points, std::vector<QPointF> &buffer, const QRectF &r)
{
    struct Side
    {
        int axis; // 0: x, 1: y
        double limit;
        bool keepBelow;
    };
    const Side sides[]
        = {{0, r.left(), false}, {0, r.right(), true}, {1, r.top(), false}, {1, r.bottom(), true}};
    for (const Side &side : sides) {
        buffer.clear();
        const std::size_t n = points.size();
        auto coord = [&side](const QPointF &p) { return side.axis == 0 ? p.x() : p.y(); };
        auto inside = [&](const QPointF &p) {
            return side.keepBelow ? coord(p) <= side.limit : coord(p) >= side.limit;
        };
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF &a = points[i];
            const QPointF &b = points[(i + 1) % n];
            const bool ina = inside(a), inb = inside(b);
            if (ina)
                buffer.push_back(a);
            if (ina != inb) {
                const double t = (side.limit - coord(a)) / (coord(b) - coord(a));
                QPointF c = a + t * (b - a);
                (side.axis == 0 ? c.rx() : c.ry()) = side.limit;
                buffer.push_back(c);
            }
        }
        points.swap(buffer);
        if (points.empty())
            return;
    }
}

// To the nearest integer, halves to even (the default rounding mode), as
// std::lrint, without the library call.
inline int roundHalfEven(double v)
{
#if defined(__SSE2__)
    return int(_mm_cvtsd_si64(_mm_set_sd(v)));
#else
    return int(std::lrint(v));
#endif
}

} // namespace

void TImageEnVect::PaintObjectsPass1(QPainter &canvas, bool flag, const DrawDest &dest, QImage *)
{
    if (ObjectsCount() == 0 || allObjectsHidden())
        return;
    BuildPolygonHashtable();
    if (visibleElementKinds.contains(TIEVObjectKind::iekBITMAP)) {
        for (int order = 0; order < kDrawOrders; ++order) {
            if (UsedDrawOrders[std::size_t(order)])
                DrawKindsOfOrder(TIEVObjectKind::iekBITMAP, canvas, 1, dest, order, flag);
        }
    }
    if (visibleElementKinds.contains(TIEVObjectKind::iekFILLINGS) && (!dest.IsUsed || dest.withFilling))
        FillAllMappings(canvas, true, false, dest, flag);
    if (visibleElementKinds.contains(TIEVObjectKind::iekTEXT)) {
        for (int order = 0; order < kDrawOrders; ++order) {
            if (UsedDrawOrders[std::size_t(order)])
                DrawKindsOfOrder(TIEVObjectKind::iekTEXT, canvas, 1, dest, order, flag);
        }
    }
}

void TImageEnVect::PaintObjectsPass2(QPainter &canvas, bool flag, const DrawDest &dest, QImage *)
{
    if (ObjectsCount() == 0 || allObjectsHidden())
        return;
    if (visibleElementKinds.contains(TIEVObjectKind::iekBITMAP)) {
        for (int order = 0; order < kDrawOrders; ++order) {
            if (UsedDrawOrders[std::size_t(order)])
                DrawKindsOfOrder(TIEVObjectKind::iekBITMAP, canvas, 2, dest, order, flag);
        }
    }
    if (visibleElementKinds.contains(TIEVObjectKind::iekFILLINGS) && (!dest.IsUsed || dest.withFilling))
        FillAllMappings(canvas, false, true, dest, flag);
}

void TImageEnVect::BuildPolygonHashtable()
{
    globalHoleList.clear();
    for (int m = std::max(-1, minusedKart); m <= std::min(1019, maxusedKart); ++m) {
        SurfaceBucket &e = PolygoneHashtable[std::size_t(m + 1)];
        e.clear();
        e.pused = false;
    }
    m_fill.mappingActive.assign(std::size_t(kMappings), false);
    m_fill.drawnByOrder.clear();
    auto entry = [&](int m, KvoVectObject *obj) -> SurfaceBucket & {
        SurfaceBucket &e = PolygoneHashtable[std::size_t(m + 1)];
        e.pused = true;
        if (obj->kvoParams.IsActive && isVisibleCommand(*obj))
            m_fill.mappingActive[std::size_t(m + 1)] = true;
        return e;
    };
    for (VectObject *v : objectList()) {
        auto *obj = static_cast<KvoVectObject *>(v);
        // Only these kinds draw by draw order (see KvoDrawObject).
        if (obj->Kind == TIEVObjectKind::iekBITMAP || obj->Kind == TIEVObjectKind::iekTEXT
            || (obj->Kind == TIEVObjectKind::iekPOLYLINE && obj->control.BitmapIdx >= 0))
            m_fill.drawnByOrder.push_back(obj);
        if (v->polyCount() <= 2)
            continue;
        const MSurfaceTypeTyp t = obj->kvoParams.xAbzug.Typ;
        const int r = obj->kvoParams.xAbzug.Ref;
        const int k = obj->kvoParams.GroupNr;
        if (t == MSurfaceTypeTyp::FlAbzug_global) {
            globalHoleList.add(obj);
            continue;
        }
        if (k < minusedKart || k > maxusedKart)
            continue;
        if ((k == 111 || k == 112 || k == 113) && t != MSurfaceTypeTyp::FlNormal) {
            for (int m = 111; m <= 113; ++m)
                entry(m, obj).add(obj);
            continue;
        }
        switch (t) {
        case MSurfaceTypeTyp::FlNormal:
            entry(k, obj).insert(obj);
            break;
        case MSurfaceTypeTyp::FlAbzug_derselbenFarbe:
            entry(k, obj).add(obj);
            break;
        case MSurfaceTypeTyp::FlAbzug_eineranderenFarbe:
            if (r >= -1 && r <= 1019)
                entry(r, obj).add(obj);
            break;
        case MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe:
            entry(k, obj).insert(obj);
            if (r >= -1 && r <= 1019)
                entry(r, obj).add(obj);
            break;
        default:
            break;
        }
    }
}

void TImageEnVect::FillAllMappings(QPainter &canvas, bool fill, bool overlay, const DrawDest &dest, bool flag)
{
    if (ObjectsCount() == 0 || pictureWidth() == 0 || pictureHeight() == 0)
        return;
    const int right = XBmp2Scr(pictureWidth());
    const int bottom = YBmp2Scr(pictureHeight());
    DrawDest d = dest;
    d.XFactor = double(d.Right - d.Left) / pictureWidth();
    d.YFactor = double(d.Bottom - d.Top) / pictureHeight();

    // What a fill can reach: the target, within the painter's clip.
    m_fill.fillClip = QRectF();
    if (const QPaintDevice *device = canvas.device()) {
        QRectF reach
            = canvas.worldTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
        if (canvas.hasClipping())
            reach &= canvas.clipBoundingRect();
        // The margin keeps the rounding of the cut points away from what shows.
        m_fill.fillClip = reach.adjusted(-64, -64, 64, 64);
    }

    // The global holes are the same for every mapping.
    m_fill.globalHoles.resize(std::size_t(globalHoleList.Count()));
    m_fill.globalHoleActive = false;
    for (int i = 0; i < globalHoleList.Count(); ++i) {
        const KvoVectObject *obj = globalHoleList.Item(i);
        SurfaceFillState::HolePolygon &hole = m_fill.globalHoles[std::size_t(i)];
        hole.obj = obj;
        hole.region = nullptr;
        hole.used = isVisibleCommand(*obj);
        if (!hole.used)
            continue;
        m_fill.globalHoleActive = m_fill.globalHoleActive || obj->kvoParams.IsActive;
        hole.used = fillPolygon(*obj, d, flag, hole.polygon, hole.bounds);
    }
    m_fill.holeGridRect = QRect();
    for (const SurfaceFillState::HolePolygon &hole : m_fill.globalHoles) {
        if (hole.used)
            m_fill.holeGridRect |= hole.bounds;
    }
    constexpr int cell = SurfaceFillState::kHoleCell;
    const int columns = m_fill.holeGridRect.isEmpty() ? 0 : m_fill.holeGridRect.width() / cell + 1;
    const int rows = m_fill.holeGridRect.isEmpty() ? 0 : m_fill.holeGridRect.height() / cell + 1;
    m_fill.holeGridColumns = columns;
    m_fill.holeGrid.resize(std::size_t(columns) * std::size_t(rows));
    for (std::vector<int> &cell : m_fill.holeGrid)
        cell.clear();
    for (int i = 0; i < int(m_fill.globalHoles.size()); ++i) {
        const SurfaceFillState::HolePolygon &hole = m_fill.globalHoles[std::size_t(i)];
        if (!hole.used)
            continue;
        const QRect r = hole.bounds.translated(-m_fill.holeGridRect.topLeft());
        for (int cy = r.top() / cell; cy <= r.bottom() / cell; ++cy)
            for (int cx = r.left() / cell; cx <= r.right() / cell; ++cx)
                m_fill.holeGrid[std::size_t(cy) * std::size_t(columns) + std::size_t(cx)].push_back(i);
    }
    m_fill.holeStamp.assign(m_fill.globalHoles.size(), 0);
    m_fill.stamp = 0;
    if (fill)
        m_fill.dropUnusedRegions();

    for (int m = std::max(-1, minusedKart); m <= std::min(1019, maxusedKart); ++m) {
        SurfaceBucket &e = PolygoneHashtable[std::size_t(m + 1)];
        if (e.pused)
            FillMappingSurfaces(e, m, canvas, right, bottom, flag, overlay, fill, d);
    }
}

bool TImageEnVect::fillPolygon(
    const KvoVectObject &obj, const DrawDest &dest, bool flag, QPolygon &polygon, QRect &bounds)
{
    const int n = obj.polyCount();
    if (n < 3)
        return false;
    const imageview::TIEVObjectKoords &k = obj.Koords;

    // Box on the target.
    QRectF box;
    if (dest.IsUsed) {
        box = QRectF(QPointF(k.x1 * dest.XFactor + dest.Left, k.y1 * dest.YFactor + dest.Top),
            QPointF(k.x2 * dest.XFactor + dest.Left, k.y2 * dest.YFactor + dest.Top));
    } else if (obj.ObjStyle.PenStyle == TPenStyle::psInsideFrame) {
        // Centred on the object; it does not grow beyond its picture size.
        const double sw = std::abs(XBmp2ScrD(k.x2) - XBmp2ScrD(k.x1));
        const double sh = std::abs(YBmp2ScrD(k.y2) - YBmp2ScrD(k.y1));
        const double w = std::min(sw, std::abs(k.x2 - k.x1));
        const double h = std::min(sh, std::abs(k.y2 - k.y1));
        const QPointF c(XBmp2ScrD((k.x1 + k.x2) / 2), YBmp2ScrD((k.y1 + k.y2) / 2));
        box = QRectF(c.x() - w / 2, c.y() - h / 2, w, h);
    } else {
        box = QRectF(QPointF(XBmp2ScrD(k.x1), YBmp2ScrD(k.y1)), QPointF(XBmp2ScrD(k.x2), YBmp2ScrD(k.y2)));
    }
    if (!hasStyle(obj, TIEVStyleFlag::ievsVisible))
        return false;
    if (!hasStyle(obj, TIEVStyleFlag::ievnoCheckBounds) && !flag && !dest.IsUsed) {
        const QRectF visible(xCanvasStart(), yCanvasStart(), dxCanvas(), dyCanvas());
        if (!box.normalized().adjusted(0, 0, 1, 1).intersects(visible))
            return false;
    }

    // Nothing is cut off, however many points the polygon has. The first
    // and last points are compared as stored, without tolerance.
    const QPointF &first = k.PolyPoints.front(), &last = k.PolyPoints.back();
    const bool closed = first.x() == last.x() && first.y() == last.y();
    if (!closed && !hasStyle(obj, TIEVStyleFlag::ievClosePoly))
        return false;
    const double bw = k.PolyBaseX2 - k.PolyBaseX1;
    const double bh = k.PolyBaseY2 - k.PolyBaseY1;
    double ox, oy, sx, sy;
    if (dest.IsUsed) {
        const double kx = bw * dest.XFactor != 0 ? box.width() / (dest.XFactor * bw) : 1.0;
        const double ky = bh * dest.YFactor != 0 ? box.height() / (dest.YFactor * bh) : 1.0;
        sx = kx * dest.XFactor;
        sy = ky * dest.YFactor;
        ox = box.left() - sx * k.PolyBaseX1;
        oy = box.top() - sy * k.PolyBaseY1;
    } else {
        // The bitmap-to-screen conversion is linear.
        const double kx = bw != 0 ? (k.x2 - k.x1) / bw : 1.0;
        const double ky = bh != 0 ? (k.y2 - k.y1) / bh : 1.0;
        const double x0 = XBmp2ScrD(0), y0 = YBmp2ScrD(0);
        const double zx = XBmp2ScrD(1) - x0, zy = YBmp2ScrD(1) - y0;
        sx = zx * kx;
        sy = zy * ky;
        ox = x0 + zx * (k.x1 - kx * k.PolyBaseX1);
        oy = y0 + zy * (k.y1 - ky * k.PolyBaseY1);
    }
    // Rounded straight into the polygon; only a polygon that reaches past
    // what is painted is made again, cut. A closed polygon's last point is
    // its first, so it rounds to the same point.
    polygon.resize(closed ? n : n + 1);
    QPoint *out = polygon.data();
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (int j = 0; j < n; ++j) {
        const QPointF &p = k.PolyPoints[std::size_t(j)];
        const double x = ox + sx * p.x(), y = oy + sy * p.y();
        out[j] = QPoint(roundHalfEven(x), roundHalfEven(y));
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    if (!closed)
        out[n] = out[0];
    const QRectF reach(QPointF(minX, minY), QPointF(maxX, maxY));
    if (m_fill.fillClip.isEmpty() || m_fill.fillClip.contains(reach)) {
        // The rounded box: rounding keeps the order of the coordinates.
        bounds = QRect(QPoint(roundHalfEven(minX), roundHalfEven(minY)),
            QPoint(roundHalfEven(maxX), roundHalfEven(maxY)));
        return true;
    }
    if (!m_fill.fillClip.intersects(reach.adjusted(0, 0, 1, 1)))
        return false;
    std::vector<QPointF> &points = m_fill.fillPoints;
    points.resize(std::size_t(closed ? n - 1 : n));
    for (std::size_t j = 0; j < points.size(); ++j) {
        const QPointF &p = k.PolyPoints[j];
        points[j] = QPointF(ox + sx * p.x(), oy + sy * p.y());
    }
    clipToRect(points, m_fill.clipPoints, m_fill.fillClip);
    if (points.size() < 3)
        return false;
    const int m = int(points.size());
    polygon.resize(m + 1);
    for (int j = 0; j < m; ++j)
        polygon[j]
            = QPoint(roundHalfEven(points[std::size_t(j)].x()), roundHalfEven(points[std::size_t(j)].y()));
    polygon[m] = polygon[0];
    bounds = polygon.boundingRect();
    return true;
}

void TImageEnVect::FillMappingSurfaces(SurfaceBucket &entry, int mapping, QPainter &canvas, int right,
    int bottom, bool flag, bool overlay, bool fill, const DrawDest &dest)
{
    if (!showFilling)
        return;
    // Only the overlay asks whether an object of the mapping is active.
    const bool anyActive = m_fill.globalHoleActive || m_fill.mappingActive[std::size_t(mapping + 1)];
    // Nothing to paint: the regions need not be built.
    if (!fill && !(overlay && anyActive))
        return;

    canvas.save();
    if (ClipPolygonsToBitmap && !dest.IsUsed)
        canvas.setClipRect(
            QRect(QPoint(xCanvasStart(), yCanvasStart()), QPoint(right - 1, bottom - 1)), Qt::IntersectClip);

    using FillItem = SurfaceFillState::FillItem;
    m_fill.regionCount = 0;
    QRect surfacesBounds;
    // A hole cuts every surface collected so far that it meets.
    auto meet = [&](const KvoVectObject *obj, const QPolygon &polygon, const QRect &holeBounds) {
        if (!surfacesBounds.intersects(holeBounds))
            return;
        const SurfaceFillState::CachedRegion *hole = nullptr;
        for (FillItem &item : m_fill.regions()) {
            if (!item.bounds.intersects(holeBounds))
                continue;
            if (!hole)
                hole = &m_fill.regionOf(obj, polygon);
            item.holes.push_back(hole);
        }
    };
    const int count = entry.Count();
    for (int i = 0; i < count; ++i) {
        // The objects lie apart in memory: asking for the next ones early
        // keeps several reads under way while this one is converted.
        if (i + 4 < count)
            __builtin_prefetch(&entry.Item(i + 4)->Koords);
        if (i + 2 < count)
            __builtin_prefetch(entry.Item(i + 2)->Koords.PolyPoints.data());
        const KvoVectObject *obj = entry.Item(i);
        if (!isVisibleCommand(*obj))
            continue;
        const MSurfaceTypeTyp t = obj->kvoParams.xAbzug.Typ;
        if (t == MSurfaceTypeTyp::FlNormal
            || (t == MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe
                && obj->kvoParams.GroupNr == mapping)) {
            // Made in place: the list keeps its items' storage.
            FillItem &item = m_fill.nextRegion();
            if (!fillPolygon(*obj, dest, flag, item.polygon, item.bounds))
                continue;
            item.obj = obj;
            item.holes.clear();
            surfacesBounds |= item.bounds;
            ++m_fill.regionCount;
        } else {
            QRect bounds;
            if (fillPolygon(*obj, dest, flag, m_fill.holePolygon, bounds))
                meet(obj, m_fill.holePolygon, bounds);
        }
    }
    // Global holes last. Each cuts every surface it meets; a set difference
    // does not depend on the order of the holes, so each surface takes the
    // holes of its grid cells.
    constexpr int cell = SurfaceFillState::kHoleCell;
    for (FillItem &item : m_fill.regions()) {
        const QRect r
            = item.bounds.intersected(m_fill.holeGridRect).translated(-m_fill.holeGridRect.topLeft());
        if (r.isEmpty())
            continue;
        ++m_fill.stamp;
        for (int cy = r.top() / cell; cy <= r.bottom() / cell; ++cy) {
            for (int cx = r.left() / cell; cx <= r.right() / cell; ++cx) {
                const std::size_t at
                    = std::size_t(cy) * std::size_t(m_fill.holeGridColumns) + std::size_t(cx);
                for (int i : m_fill.holeGrid[at]) {
                    if (m_fill.holeStamp[std::size_t(i)] == m_fill.stamp)
                        continue;
                    m_fill.holeStamp[std::size_t(i)] = m_fill.stamp;
                    SurfaceFillState::HolePolygon &hole = m_fill.globalHoles[std::size_t(i)];
                    if (!item.bounds.intersects(hole.bounds))
                        continue;
                    if (!hole.region)
                        hole.region = &m_fill.regionOf(hole.obj, hole.polygon);
                    item.holes.push_back(hole.region);
                }
            }
        }
    }
    for (FillItem &item : m_fill.regions()) {
        item.cut = !item.holes.empty();
        if (item.cut)
            m_fill.cut(item);
    }

    // Neighbouring surfaces mostly share their brush: it is made again only
    // when colour or style change.
    QBrush ownBrush;
    TColor ownColor = 0;
    TBrushStyle ownStyle = TBrushStyle::bsClear;
    bool haveOwn = false;
    QBrush selectionBrush;
    if (overlay && anyActive) {
        selectionBrush = QBrush(colorOf(LSelectionColor), qtBrushStyle(LSelectionBrushStyle));
        if (LSelectionBrushBitmap && LSelectionBrushStyle != TBrushStyle::bsClear)
            selectionBrush.setTextureImage(*LSelectionBrushBitmap);
    }
    auto brushOf = [&](const FillItem &item, bool selection) {
        const imageview::TIEVObjectStyle &style = item.obj->ObjStyle;
        if (!selection && (!haveOwn || style.BrushColor != ownColor || style.BrushStyle != ownStyle)) {
            ownBrush = QBrush(colorOf(style.BrushColor), qtBrushStyle(style.BrushStyle));
            ownColor = style.BrushColor;
            ownStyle = style.BrushStyle;
            haveOwn = true;
        }
        QBrush brush = selection ? selectionBrush : ownBrush;
        if (showBitmapAsBrush && item.obj->control.BitmapIdx >= 0 && showBounding) {
            if (const TIEBitmap *bitmap = objectBitmap(item.obj->control.BitmapIdx))
                brush.setTextureImage(bitmap->composed());
        }
        return brush;
    };
    // Uncut surfaces of one solid brush whose boxes do not meet go into one
    // path: a winding number adds up only where boxes overlap, so the path
    // sets the pixels that each polygon alone would set, in one raster pass.
    // Under a rotation boxes could meet on the target: each is drawn alone.
    const bool batchable = canvas.worldTransform().type() <= QTransform::TxScale;
    QBrush batchBrush;
    auto flushBatch = [&]() {
        if (m_fill.fillBatchBounds.empty())
            return;
        canvas.setBrush(batchBrush);
        canvas.drawPath(m_fill.fillBatch);
        m_fill.fillBatch.clear();
        m_fill.fillBatch.setFillRule(Qt::WindingFill);
        m_fill.fillBatchBounds.clear();
    };
    auto fillItem = [&](const FillItem &item, bool selection) {
        const QBrush brush = brushOf(item, selection);
        if (brush.style() == Qt::NoBrush)
            return;
        if (batchable && !item.cut && brush.style() == Qt::SolidPattern) {
            const bool meets = std::any_of(m_fill.fillBatchBounds.begin(), m_fill.fillBatchBounds.end(),
                [&item](const QRect &r) { return r.intersects(item.bounds); });
            if (meets || m_fill.fillBatchBounds.size() >= SurfaceFillState::kFillBatchSize
                || brush != batchBrush)
                flushBatch();
            batchBrush = brush;
            m_fill.fillBatchPolygon.resize(item.polygon.size());
            std::copy(item.polygon.cbegin(), item.polygon.cend(), m_fill.fillBatchPolygon.begin());
            m_fill.fillBatch.addPolygon(m_fill.fillBatchPolygon);
            m_fill.fillBatchBounds.push_back(item.bounds);
            return;
        }
        flushBatch();
        if (!item.cut) {
            canvas.setBrush(brush);
            canvas.drawPolygon(item.polygon, Qt::WindingFill);
        } else if (!item.region.isEmpty()) {
            canvas.save();
            canvas.setClipRegion(item.region, Qt::IntersectClip);
            canvas.fillRect(item.region.boundingRect(), brush);
            canvas.restore();
        }
    };
    const bool antialias = canvas.testRenderHint(QPainter::Antialiasing);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(Qt::NoPen);
    m_fill.fillBatch.clear();
    m_fill.fillBatch.setFillRule(Qt::WindingFill);
    m_fill.fillBatchBounds.clear();
    if (fill) {
        for (const FillItem &item : m_fill.regions())
            fillItem(item, false);
        flushBatch();
    }
    if (overlay && anyActive) {
        for (const FillItem &item : m_fill.regions()) {
            if (item.obj->kvoParams.IsActive)
                fillItem(item, true);
        }
        flushBatch();
    }
    canvas.setRenderHint(QPainter::Antialiasing, antialias);
    m_fill.regionCount = 0;
    canvas.restore();
}

void TImageEnVect::DrawKindsOfOrder(
    TIEVObjectKind kind, QPainter &canvas, int pass, const DrawDest &dest, int order, bool flag)
{
    if (kind == TIEVObjectKind::iekFILLINGS || kind == TIEVObjectKind::iekPOLYLINE)
        return;
    for (const KvoVectObject *obj : m_fill.drawnByOrder) {
        if (obj->kvoParams.DrawOrder != order || !isVisibleCommand(*obj))
            continue;
        int objectPass = 1;
        const int g = obj->kvoParams.GroupNr;
        if ((obj->Kind == TIEVObjectKind::iekBITMAP || obj->Kind == TIEVObjectKind::iekPOLYLINE) && g >= 0
            && g <= 1019)
            objectPass = dopreDraw[std::size_t(g)] ? 1 : 2;
        if (objectPass != pass)
            continue;
        // A textured polyline belongs to the bitmaps; a text to the texts.
        const bool bitmapLike
            = obj->Kind == TIEVObjectKind::iekBITMAP || obj->Kind == TIEVObjectKind::iekPOLYLINE;
        if ((kind == TIEVObjectKind::iekBITMAP) != bitmapLike)
            continue;
        KvoDrawObject(canvas, *obj, flag, dest);
    }
}

void TImageEnVect::KvoDrawObject(QPainter &canvas, const KvoVectObject &obj, bool re, const DrawDest &dest)
{
    if (allObjectsHidden())
        return;
    const int g = obj.kvoParams.GroupNr;
    switch (obj.Kind) {
    case TIEVObjectKind::iekBITMAP:
    case TIEVObjectKind::iekTEXT:
        if (!visibleElementKinds.contains(obj.Kind))
            return;
        break;
    case TIEVObjectKind::iekPOLYLINE:
        if (!visibleElementKinds.contains(obj.Kind) || obj.control.BitmapIdx < 0
            || !isDrawable(TIEVObjectKind::iekBITMAP, g))
            return;
        break;
    default:
        return;
    }
    if (!isDrawable(obj.Kind, g))
        return;

    const imageview::TIEVObjectKoords &k = obj.Koords;
    QRectF box;
    double zoom = 1.0;
    if (dest.IsUsed) {
        const double kx = pictureWidth() ? double(dest.Right - dest.Left) / pictureWidth() : 1.0;
        const double ky = pictureHeight() ? double(dest.Bottom - dest.Top) / pictureHeight() : 1.0;
        box = QRectF(QPointF(k.x1 * kx + dest.Left, k.y1 * ky + dest.Top),
            QPointF(k.x2 * kx + dest.Left, k.y2 * ky + dest.Top));
    } else {
        zoom = Zoom() / 100.0;
        box = QRectF(QPointF(XBmp2ScrD(k.x1), YBmp2ScrD(k.y1)), QPointF(XBmp2ScrD(k.x2), YBmp2ScrD(k.y2)));
        if (obj.Kind != TIEVObjectKind::iekTEXT)
            box = QRectF(QPointF(std::round(box.left()), std::round(box.top())),
                QPointF(std::round(box.right()), std::round(box.bottom())));
    }
    canvas.setBrush(Qt::NoBrush);
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);

    if (!hasStyle(obj, TIEVStyleFlag::ievsVisible))
        return;
    if (!hasStyle(obj, TIEVStyleFlag::ievnoCheckBounds) && !re && !dest.IsUsed) {
        const QRectF visible(xCanvasStart(), yCanvasStart(), dxCanvas(), dyCanvas());
        if (!box.normalized().adjusted(0, 0, 1, 1).intersects(visible))
            return;
    }

    switch (obj.Kind) {
    case TIEVObjectKind::iekBITMAP:
        DrawBitmapObject(canvas, obj, dest.IsUsed ? box.toRect() : box);
        break;
    case TIEVObjectKind::iekTEXT:
        if (hasStyle(obj, TIEVStyleFlag::ievWithBox)) {
            // Such texts hold canvas coordinates.
            DrawLabelBox(canvas, int(std::trunc(k.x1)), int(std::trunc(k.y1)), obj.ObjStyle.Text, 20);
        } else {
            const double textScale = dest.IsUsed ? dest.TextFactor : 1.0;
            if (DrawObjectText_Quiro_Style)
                DrawTextObject(canvas, obj, box, zoom * textScale);
            else
                DrawTextObject(canvas, obj, box, getNormalizedFontSize() * zoom * textScale);
        }
        break;
    case TIEVObjectKind::iekPOLYLINE: {
        if (!dest.IsUsed && !isSurfaceType(obj.kvoParams.xAbzug.Typ))
            return;
        QPainterPath clip;
        QPolygonF polygon;
        for (int i = 0; i < obj.polyCount(); ++i) {
            const QPointF p = obj.polyPointInBitmap(i);
            if (dest.IsUsed)
                polygon << QPointF(box.left() + (p.x() - k.x1) * box.width() / std::max(1e-9, k.x2 - k.x1),
                    box.top() + (p.y() - k.y1) * box.height() / std::max(1e-9, k.y2 - k.y1));
            else
                polygon << QPointF(XBmp2ScrD(p.x()), YBmp2ScrD(p.y()));
        }
        clip.addPolygon(polygon);
        clip.setFillRule(Qt::WindingFill);
        DrawBitmapObject(canvas, obj, box, &clip);
        break;
    }
    default:
        break;
    }
}
