#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <typeinfo>

namespace imageview {

QColor colorOf(TColor color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor tcolorOf(const QColor &color)
{
    return TColor(color.red()) | (TColor(color.green()) << 8) | (TColor(color.blue()) << 16);
}

Qt::BrushStyle qtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::bsSolid:
        return Qt::SolidPattern;
    case TBrushStyle::bsHorizontal:
        return Qt::HorPattern;
    case TBrushStyle::bsVertical:
        return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal:
        return Qt::FDiagPattern;
    case TBrushStyle::bsBDiagonal:
        return Qt::BDiagPattern;
    case TBrushStyle::bsCross:
        return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

int DrawDestPenWidth(int penWidth, double factor)
{
    if (factor > 1)
        return std::max(3, int(std::trunc((penWidth + 1) * factor)) + 1);
    if (factor < 1)
        return std::max(1, int(std::trunc((penWidth + 1) * factor)));
    return std::max(1, penWidth);
}

PictureLayer makePictureLayer(const QImage &image, int posX, int posY)
{
    PictureLayer layer;
    layer.image = image;
    layer.PosX = posX;
    layer.PosY = posY;
    layer.GUID = QUuid::createUuid();
    return layer;
}

QPointF VectObject::polyPointInBitmap(int i) const
{
    const TIEVObjectKoords &k = Koords;
    const double bw = k.PolyBaseX2 - k.PolyBaseX1;
    const double bh = k.PolyBaseY2 - k.PolyBaseY1;
    const double kx = bw != 0 ? (k.x2 - k.x1) / bw : 1.0;
    const double ky = bh != 0 ? (k.y2 - k.y1) / bh : 1.0;
    const QPointF &p = k.PolyPoints[std::size_t(i)];
    return {k.x1 + kx * (p.x() - k.PolyBaseX1), k.y1 + ky * (p.y() - k.PolyBaseY1)};
}

TImageEnVectBasicClass::TImageEnVectBasicClass(QWidget *parent)
    : QWidget(parent), m_proc(std::make_unique<TImageEnProc>(*this))
{
    m_layers.push_back(makePictureLayer(QImage(), 0, 0));
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImageEnVectBasicClass::~TImageEnVectBasicClass() = default;

void TImageEnVectBasicClass::setPicture(const QImage &picture)
{
    if (m_layers.empty())
        m_layers.push_back(makePictureLayer(QImage(), 0, 0));
    m_layers[0].image = picture;
    Update();
}

const QImage &TImageEnVectBasicClass::picture() const
{
    static const QImage none;
    return m_layers.empty() ? none : m_layers[0].image;
}

int TImageEnVectBasicClass::addLayer(const QImage &image, int posX, int posY)
{
    m_layers.push_back(makePictureLayer(image, posX, posY));
    Update();
    return LayersCount() - 1;
}

void TImageEnVectBasicClass::setZoom(double percent)
{
    if (percent <= 0)
        return;
    const double before = m_zoom;
    m_zoom = percent;
    syncScrollBars();
    ForceUpdate();
    if (percent == before)
        return;
    if (OnZoomChanged)
        OnZoomChanged(before);
    if (OnViewChange)
        OnViewChange();
}

void TImageEnVectBasicClass::setViewXY(double x, double y)
{
    const bool moved = x != m_viewX || y != m_viewY;
    m_viewX = x;
    m_viewY = y;
    syncScrollBars();
    ForceUpdate();
    if (moved && OnViewChange)
        OnViewChange();
}

double TImageEnVectBasicClass::FitZoom() const
{
    if (picture().isNull() || picture().width() == 0 || picture().height() == 0)
        return 100;
    return std::min(double(width()) / picture().width(), double(height()) / picture().height()) * 100;
}

void TImageEnVectBasicClass::moveInOrder(int handle, int ref, bool front)
{
    Entry *entry = entryOf(handle);
    if (!entry)
        return;
    compactOrder();
    VectObject *raw = entry->obj.get();
    m_order.erase(m_order.begin() + std::ptrdiff_t(raw->m_orderPos));
    const Entry *r = entryOf(ref);
    std::size_t pos = front ? m_order.size() : 0;
    if (r && r->obj.get() != raw) {
        pos = r->obj->m_orderPos;
        // The reference sat behind the object taken out.
        if (pos > raw->m_orderPos)
            --pos;
        if (front)
            ++pos;
    }
    m_order.insert(m_order.begin() + std::ptrdiff_t(pos), raw);
    for (std::size_t i = 0; i < m_order.size(); ++i)
        m_order[i]->m_orderPos = i;
    Update();
}

void TImageEnVectBasicClass::SetObjFrontOf(int handle, int ref)
{
    moveInOrder(handle, ref, true);
}

void TImageEnVectBasicClass::SetObjBackTo(int handle, int ref)
{
    moveInOrder(handle, ref, false);
}

QTransform TImageEnVectBasicClass::bitmapToScreen() const
{
    const double z = m_zoom / 100.0;
    return QTransform(z, 0, 0, z, -m_viewX * z, -m_viewY * z);
}

int TImageEnVectBasicClass::XBmp2Scr(double x) const
{
    return int(std::lround(XBmp2ScrD(x)));
}

int TImageEnVectBasicClass::YBmp2Scr(double y) const
{
    return int(std::lround(YBmp2ScrD(y)));
}

int TImageEnVectBasicClass::XScr2Bmp(int x) const
{
    return int(std::floor(x * 100.0 / m_zoom + m_viewX));
}

int TImageEnVectBasicClass::YScr2Bmp(int y) const
{
    return int(std::floor(y * 100.0 / m_zoom + m_viewY));
}

int TImageEnVectBasicClass::xCanvasStart() const
{
    return std::clamp(XBmp2Scr(0), 0, width());
}

int TImageEnVectBasicClass::yCanvasStart() const
{
    return std::clamp(YBmp2Scr(0), 0, height());
}

int TImageEnVectBasicClass::dxCanvas() const
{
    return std::clamp(XBmp2Scr(extentWidth()), 0, width()) - xCanvasStart();
}

int TImageEnVectBasicClass::dyCanvas() const
{
    return std::clamp(YBmp2Scr(extentHeight()), 0, height()) - yCanvasStart();
}

void TImageEnVectBasicClass::Update()
{
    if (!m_updateEnabled)
        return;
    ++m_repaintCount;
    update();
}

void TImageEnVectBasicClass::ForceUpdate()
{
    Update();
}

void TImageEnVectBasicClass::ensureTemplate()
{
    if (!m_template)
        m_template = createObjectRecord();
}

std::unique_ptr<VectObject> TImageEnVectBasicClass::createObjectRecord() const
{
    return std::make_unique<VectObject>();
}

int TImageEnVectBasicClass::AddObjectRecord(std::unique_ptr<VectObject> obj)
{
    const int handle = m_nextHandle++;
    obj->m_handle = handle;
    obj->m_orderPos = m_order.size();
    m_order.push_back(obj.get());
    m_entries.push_back({handle, std::move(obj)});
    m_lastAdded = handle;
    return handle;
}

std::pair<int, VectObject *> TImageEnVectBasicClass::addFromTemplate()
{
    ensureTemplate();
    std::unique_ptr<VectObject> obj;
    // A spare of the template's own type takes the template's fields into
    // its storage.
    if (!m_spares.empty() && typeid(*m_spares.back()) == typeid(*m_template)) {
        obj = std::move(m_spares.back());
        m_spares.pop_back();
        // The next one is written soon: a drawing comes object by object.
        if (!m_spares.empty())
            __builtin_prefetch(m_spares.back().get(), 1);
        obj->assign(*m_template);
    } else {
        obj = m_template->clone();
    }
    VectObject *raw = obj.get();
    return {AddObjectRecord(std::move(obj)), raw};
}

int TImageEnVectBasicClass::AddNewObject()
{
    const int handle = addFromTemplate().first;
    Update();
    return handle;
}

TImageEnVectBasicClass::Entry *TImageEnVectBasicClass::entryOf(int handle)
{
    if (handle == -2)
        handle = m_lastAdded;
    if (handle < 0 || m_entries.empty())
        return nullptr;
    // Handles ascend with the entries.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), handle,
        [](const Entry &e, int h) { return e.handle < h; });
    return it != m_entries.end() && it->handle == handle && it->obj ? &*it : nullptr;
}

void TImageEnVectBasicClass::keepSpare(std::unique_ptr<VectObject> obj)
{
    // Enough spares for a large drawing loaded again; beyond them records go.
    constexpr std::size_t kMaxSpares = 1 << 17;
    obj->m_handle = -1;
    if (m_spares.size() < kMaxSpares)
        m_spares.push_back(std::move(obj));
}

void TImageEnVectBasicClass::dropEntry(Entry &entry)
{
    VectObject *raw = entry.obj.get();
    m_order[raw->m_orderPos] = nullptr;
    ++m_orderGaps;
    // Rubber bands come and go at the end of the order.
    while (!m_order.empty() && !m_order.back()) {
        m_order.pop_back();
        --m_orderGaps;
    }
    keepSpare(std::move(entry.obj));
    ++m_entryGaps;
    compactEntries();
}

void TImageEnVectBasicClass::forgetHandle(int handle)
{
    if (!m_selected.isEmpty())
        m_selected.removeAll(handle);
    if (handle == m_lastAdded)
        m_lastAdded = -1;
}

void TImageEnVectBasicClass::compactEntries()
{
    if (m_entryGaps > 64 && m_entryGaps * 2 > m_entries.size()) {
        std::erase_if(m_entries, [](const Entry &e) { return !e.obj; });
        m_entryGaps = 0;
    }
}

void TImageEnVectBasicClass::compactOrder() const
{
    if (m_orderGaps == 0)
        return;
    std::erase(m_order, nullptr);
    renumberOrder();
    m_orderGaps = 0;
}

void TImageEnVectBasicClass::renumberOrder() const
{
    for (std::size_t i = 0; i < m_order.size(); ++i)
        m_order[i]->m_orderPos = i;
}

void TImageEnVectBasicClass::RemoveObject(int handle)
{
    Entry *entry = entryOf(handle);
    if (!entry)
        return;
    forgetHandle(entry->handle);
    dropEntry(*entry);
    Update();
}

void TImageEnVectBasicClass::RemoveObjects(std::span<const int> handles)
{
    std::vector<std::unique_ptr<VectObject>> &gone = m_removing;
    gone.clear();
    // A drawing goes mostly in the order it came: each search gallops on
    // from the last entry found.
    std::size_t at = 0;
    for (int handle : handles) {
        if (handle == -2)
            handle = m_lastAdded;
        if (handle < 0)
            continue;
        std::size_t lo = 0, hi = m_entries.size();
        if (at < m_entries.size() && m_entries[at].handle <= handle) {
            lo = at;
            std::size_t step = 1;
            while (lo + step < m_entries.size() && m_entries[lo + step].handle <= handle) {
                lo += step;
                step *= 2;
            }
            hi = std::min(m_entries.size(), lo + step + 1);
        }
        const auto it = std::lower_bound(m_entries.begin() + std::ptrdiff_t(lo),
            m_entries.begin() + std::ptrdiff_t(hi), handle, [](const Entry &e, int h) { return e.handle < h; });
        at = std::size_t(it - m_entries.begin());
        if (it == m_entries.end() || it->handle != handle || !it->obj)
            continue;
        forgetHandle(it->handle);
        gone.push_back(std::move(it->obj));
        ++m_entryGaps;
    }
    if (gone.empty())
        return;
    // The list order loses the objects gone without reading them: they are
    // told apart by address, against whichever set is the smaller.
    const std::size_t live = m_order.size() - m_orderGaps;
    if (gone.size() == live) {
        m_order.clear();
    } else {
        std::vector<const VectObject *> &keys = m_removingKeys;
        keys.clear();
        const bool byKept = live - gone.size() < gone.size();
        if (byKept) {
            for (const Entry &e : m_entries)
                if (e.obj)
                    keys.push_back(e.obj.get());
        } else {
            for (const auto &obj : gone)
                keys.push_back(obj.get());
        }
        std::sort(keys.begin(), keys.end(), std::less<>());
        std::erase_if(m_order, [&](const VectObject *o) {
            return !o || std::binary_search(keys.begin(), keys.end(), o, std::less<>()) != byKept;
        });
        renumberOrder();
    }
    m_orderGaps = 0;
    for (auto &obj : gone)
        keepSpare(std::move(obj));
    gone.clear();
    compactEntries();
    Update();
}

void TImageEnVectBasicClass::RemoveAllObjects()
{
    for (Entry &e : m_entries)
        if (e.obj)
            keepSpare(std::move(e.obj));
    m_entries.clear();
    m_entryGaps = 0;
    m_order.clear();
    m_orderGaps = 0;
    m_selected.clear();
    m_lastAdded = -1;
    Update();
}

int TImageEnVectBasicClass::GetObjFromIndex(int index) const
{
    if (index < 0 || index >= ObjectsCount())
        return -1;
    compactOrder();
    return handleOf(m_order[std::size_t(index)]);
}

VectObject *TImageEnVectBasicClass::GetObj(int handle)
{
    if (handle == -1) {
        ensureTemplate();
        return m_template.get();
    }
    Entry *entry = entryOf(handle);
    return entry ? entry->obj.get() : nullptr;
}

const VectObject *TImageEnVectBasicClass::GetObj(int handle) const
{
    return const_cast<TImageEnVectBasicClass *>(this)->GetObj(handle);
}

void TImageEnVectBasicClass::setAllObjectsHidden(bool hidden)
{
    m_allHidden = hidden;
    Update();
}

template <typename F>
void TImageEnVectBasicClass::change(int handle, F &&write)
{
    VectObject *obj = GetObj(handle);
    if (!obj)
        return;
    write(*obj);
    if (handle != -1)
        Update();
}

void TImageEnVectBasicClass::SetObjKind(int handle, TIEVObjectKind kind)
{
    change(handle, [&](VectObject &o) { o.Kind = kind; });
}

void TImageEnVectBasicClass::SetObjRect(int handle, double x1, double y1, double x2, double y2)
{
    change(handle, [&](VectObject &o) {
        o.Koords.x1 = x1;
        o.Koords.y1 = y1;
        o.Koords.x2 = x2;
        o.Koords.y2 = y2;
    });
}

void TImageEnVectBasicClass::SetObjLeft(int handle, double value)
{
    change(handle, [&](VectObject &o) {
        o.Koords.x2 += value - o.Koords.x1;
        o.Koords.x1 = value;
    });
}

void TImageEnVectBasicClass::SetObjTop(int handle, double value)
{
    change(handle, [&](VectObject &o) {
        o.Koords.y2 += value - o.Koords.y1;
        o.Koords.y1 = value;
    });
}

void TImageEnVectBasicClass::SetObjWidth(int handle, double value)
{
    change(handle, [&](VectObject &o) { o.Koords.x2 = o.Koords.x1 + value - 1; });
}

void TImageEnVectBasicClass::SetObjHeight(int handle, double value)
{
    change(handle, [&](VectObject &o) { o.Koords.y2 = o.Koords.y1 + value - 1; });
}

void TImageEnVectBasicClass::SetObjPenColor(int handle, TColor color)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.PenColor = color; });
}

void TImageEnVectBasicClass::SetObjPenStyle(int handle, TPenStyle style)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.PenStyle = style; });
}

void TImageEnVectBasicClass::SetObjPenWidth(int handle, int width)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.PenWidth = width; });
}

void TImageEnVectBasicClass::SetObjBrushColor(int handle, TColor color)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.BrushColor = color; });
}

void TImageEnVectBasicClass::SetObjBrushStyle(int handle, TBrushStyle style)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.BrushStyle = style; });
}

void TImageEnVectBasicClass::SetObjStyle(int handle, TIEVStyle style)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.Style = style; });
}

void TImageEnVectBasicClass::SetObjText(int handle, const QString &text)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.Text = text; });
}

void TImageEnVectBasicClass::SetObjFontName(int handle, const QString &name)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.FontName = name; });
}

void TImageEnVectBasicClass::SetObjFontHeight(int handle, int height)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.FontHeight = height; });
}

void TImageEnVectBasicClass::SetObjFontAngle(int handle, double angle)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.FontAngle = angle; });
}

void TImageEnVectBasicClass::SetObjTextAlign(int handle, TIEAlignment align)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.TextAlign = align; });
}

void TImageEnVectBasicClass::SetObjFontStyles(int handle, std::uint8_t styles)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.FontStyles = styles; });
}

void TImageEnVectBasicClass::SetObjTransparency(int handle, int transparency)
{
    change(handle, [&](VectObject &o) { o.ObjStyle.Transparency = std::clamp(transparency, 0, 255); });
}

void TImageEnVectBasicClass::SetObjPolylinePoints(int handle, std::span<const QPointF> points)
{
    change(handle, [&](VectObject &o) {
        TIEVObjectKoords &k = o.Koords;
        k.PolyPoints.assign(points.begin(), points.end());
        if (points.empty())
            return;
        double x1 = points[0].x(), x2 = x1, y1 = points[0].y(), y2 = y1;
        for (const QPointF &p : points) {
            x1 = std::min(x1, p.x());
            x2 = std::max(x2, p.x());
            y1 = std::min(y1, p.y());
            y2 = std::max(y2, p.y());
        }
        k.PolyBaseX1 = k.x1 = x1;
        k.PolyBaseY1 = k.y1 = y1;
        k.PolyBaseX2 = k.x2 = x2;
        k.PolyBaseY2 = k.y2 = y2;
    });
}

void TImageEnVectBasicClass::SetObjBitmapIdx(int handle, int index)
{
    change(handle, [&](VectObject &o) { o.control.BitmapIdx = index; });
}

int TImageEnVectBasicClass::addObjectBitmap(TIEBitmap bitmap)
{
    m_bitmaps.push_back(std::move(bitmap));
    return objectBitmapCount() - 1;
}

TIEBitmap *TImageEnVectBasicClass::objectBitmap(int index)
{
    if (index < 0 || index >= objectBitmapCount())
        return nullptr;
    return &m_bitmaps[std::size_t(index)];
}

void TImageEnVectBasicClass::AddSelObject(int handle)
{
    if (handle == -2)
        handle = m_lastAdded;
    if (!entryOf(handle) || m_selected.contains(handle))
        return;
    m_selected.append(handle);
    Update();
}

void TImageEnVectBasicClass::DeSelect()
{
    m_selected.clear();
    Update();
}

QRectF TImageEnVectBasicClass::GetSelectedObjectsRect()
{
    QRectF r;
    for (int h : m_selected) {
        const VectObject *o = GetObj(h);
        r |= QRectF(QPointF(o->Koords.x1, o->Koords.y1), QPointF(o->Koords.x2, o->Koords.y2)).normalized();
    }
    return r;
}

void TImageEnVectBasicClass::ShowMouseHintObject(int, int) { }

bool TImageEnVectBasicClass::isDrawable(TIEVObjectKind, int)
{
    return true;
}

double TImageEnVectBasicClass::DVXBmp2Scr(double x, bool usezoom, double mul)
{
    return usezoom ? XBmp2ScrD(x * mul) : x * mul;
}

double TImageEnVectBasicClass::DVYBmp2Scr(double y, bool usezoom, double mul)
{
    return usezoom ? YBmp2ScrD(y * mul) : y * mul;
}

void TImageEnVectBasicClass::DragOver(QObject *, int, int, bool &) { }

void TImageEnVectBasicClass::DragDrop(QObject *, int, int) { }

QImage TImageEnVectBasicClass::renderView()
{
    QImage back(size(), QImage::Format_ARGB32_Premultiplied);
    back.fill(colorOf(Background));
    QPainter painter(&back);
    paintLayers(painter);
    painter.setRenderHint(QPainter::Antialiasing, LVectorAntialiazeMode);
    paintObjects(painter, false, DrawDest {}, &back);
    painter.end();
    return back;
}

void TImageEnVectBasicClass::paintObjects(
    QPainter &painter, bool flag, const DrawDest &dest, QImage *backBitmap)
{
    PaintObjectsPass1(painter, flag, dest, backBitmap);
    drawBasicObjects(painter, flag, dest, false);
    PaintObjectsPass2(painter, flag, dest, backBitmap);
    drawBasicObjects(painter, flag, dest, true);
}

QPointF TImageEnVectBasicClass::toTarget(double x, double y, const DrawDest &dest)
{
    if (dest.IsUsed) {
        const double kx = pictureWidth() ? double(dest.Right - dest.Left) / pictureWidth() : 1.0;
        const double ky = pictureHeight() ? double(dest.Bottom - dest.Top) / pictureHeight() : 1.0;
        return {x * kx + dest.Left, y * ky + dest.Top};
    }
    return {DVXBmp2Scr(x, true, 1.0), DVYBmp2Scr(y, true, 1.0)};
}

void TImageEnVectBasicClass::drawBasicObjects(
    QPainter &painter, bool flag, const DrawDest &dest, bool secondPass)
{
    if (m_allHidden)
        return;
    if (secondPass) {
        if (!dest.IsUsed || dest.WithSelection)
            drawSelection(painter, dest);
        return;
    }
    const QRectF visible(xCanvasStart(), yCanvasStart(), dxCanvas(), dyCanvas());
    const bool checkBounds = !flag && !dest.IsUsed && !getNoGlobalImitCheck();
    for (const VectObject *obj : objectList()) {
        switch (obj->Kind) {
        case TIEVObjectKind::iekLINE:
        case TIEVObjectKind::iekBOX:
        case TIEVObjectKind::iekELLIPSE:
        case TIEVObjectKind::iekCIRCLE:
        case TIEVObjectKind::iekARC:
        case TIEVObjectKind::iekPOLYLINE:
            break;
        default:
            continue;
        }
        // A polyline without pen shows nothing here: its filling is the passes' work.
        if (obj->Kind == TIEVObjectKind::iekPOLYLINE && obj->ObjStyle.PenStyle == TPenStyle::psClear)
            continue;
        if (!obj->ObjStyle.Style.contains(TIEVStyleFlag::ievsVisible) || !isVisibleCommand(*obj)
            || !invisibleElementKinds(obj->Kind) || !isDrawable(obj->Kind, drawIndexOf(*obj)))
            continue;
        if (checkBounds && !obj->ObjStyle.Style.contains(TIEVStyleFlag::ievnoCheckBounds)) {
            const QRectF box = QRectF(toTarget(obj->Koords.x1, obj->Koords.y1, dest),
                toTarget(obj->Koords.x2, obj->Koords.y2, dest))
                                   .normalized()
                                   .adjusted(-1, -1, 1, 1);
            if (!box.intersects(visible))
                continue;
        }
        drawBasicObject(painter, *obj, dest);
    }
}

void TImageEnVectBasicClass::drawBasicObject(QPainter &painter, const VectObject &obj, const DrawDest &dest)
{
    const TIEVObjectStyle &s = obj.ObjStyle;
    const double penWidth
        = dest.IsUsed ? DrawDestPenWidth(s.PenWidth, dest.PenFactor) : std::max(1, s.PenWidth);
    QPen pen(colorOf(s.PenColor), penWidth, ToQtPenStyle(s.PenStyle));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(QBrush(colorOf(s.BrushColor), qtBrushStyle(s.BrushStyle)));
    QRectF box
        = QRectF(toTarget(obj.Koords.x1, obj.Koords.y1, dest), toTarget(obj.Koords.x2, obj.Koords.y2, dest));
    if (s.PenStyle == TPenStyle::psInsideFrame)
        box = box.normalized().adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    switch (obj.Kind) {
    case TIEVObjectKind::iekLINE:
        painter.drawLine(box.topLeft(), box.bottomRight());
        break;
    case TIEVObjectKind::iekBOX:
        painter.drawRect(box.normalized());
        break;
    case TIEVObjectKind::iekELLIPSE:
    case TIEVObjectKind::iekCIRCLE:
        painter.drawEllipse(box.normalized());
        break;
    case TIEVObjectKind::iekARC:
        painter.drawArc(box.normalized(), int(obj.Koords.PolyBaseX1 * 16), int(obj.Koords.PolyBaseY1 * 16));
        break;
    case TIEVObjectKind::iekPOLYLINE: {
        if (s.PenStyle == TPenStyle::psClear)
            break;
        QPolygonF poly;
        poly.reserve(obj.polyCount() + 1);
        for (int i = 0; i < obj.polyCount(); ++i) {
            const QPointF p = obj.polyPointInBitmap(i);
            poly.append(toTarget(p.x(), p.y(), dest));
        }
        // Surfaces are filled by the passes, with their holes; here only the outline.
        painter.setBrush(Qt::NoBrush);
        if (obj.Koords.PolyClosed || s.Style.contains(TIEVStyleFlag::ievClosePoly))
            painter.drawPolygon(poly);
        else
            painter.drawPolyline(poly);
        break;
    }
    default:
        break;
    }
}

void TImageEnVectBasicClass::drawSelection(QPainter &painter, const DrawDest &dest)
{
    if (m_selected.isEmpty())
        return;
    QPen pen(colorOf(getSelectionColor()), std::max(1, getSelectionPenWidth()),
        ToQtPenStyle(getSelectionPenStyle()));
    const QBrush grip(colorOf(getSelectionColor()), qtBrushStyle(getSelectionBrushStyle()));
    const bool old = getoldSelectionStyle();
    auto frame = [&](double x1, double y1, double x2, double y2) {
        const QRectF r = QRectF(toTarget(x1, y1, dest), toTarget(x2, y2, dest)).normalized();
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        if (!old)
            return;
        painter.setBrush(grip);
        for (double gx : {r.left(), r.center().x(), r.right()}) {
            for (double gy : {r.top(), r.center().y(), r.bottom()}) {
                if (gx != r.center().x() || gy != r.center().y())
                    painter.drawRect(QRectF(gx - 3, gy - 3, 6, 6));
            }
        }
    };
    for (int h : m_selected) {
        const VectObject *o = GetObj(h);
        frame(o->Koords.x1, o->Koords.y1, o->Koords.x2, o->Koords.y2);
    }
    if (m_selected.size() > 1) {
        const QRectF all = GetSelectedObjectsRect();
        pen.setStyle(Qt::DashLine);
        frame(all.left(), all.top(), all.right(), all.bottom());
    }
}

void TImageEnVectBasicClass::DrawBitmapObject(
    QPainter &painter, const VectObject &obj, const QRectF &box, const QPainterPath *clip)
{
    if (!getDrawBitmaps())
        return;
    const TIEBitmap *bitmap = objectBitmap(obj.control.BitmapIdx);
    if (!bitmap || bitmap->isNull())
        return;
    painter.save();
    if (clip)
        painter.setClipPath(*clip, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, LBitmapAntialiazeMode);
    painter.drawImage(box.normalized(), bitmap->composed());
    painter.restore();
}

void TImageEnVectBasicClass::DrawTextObject(
    QPainter &painter, const VectObject &obj, const QRectF &box, double fontScale)
{
    const TIEVObjectStyle &s = obj.ObjStyle;
    if (s.Text.isEmpty())
        return;
    QFont font(s.FontName);
    font.setPixelSize(std::max(1, int(std::lround(s.FontHeight * fontScale))));
    font.setBold(s.FontStyles & 1);
    font.setItalic(s.FontStyles & 2);
    font.setUnderline(s.FontStyles & 4);
    font.setStrikeOut(s.FontStyles & 8);
    painter.save();
    painter.setOpacity(painter.opacity() * std::clamp(s.Transparency, 0, 255) / 255.0);
    painter.setFont(font);
    const QRectF r = box.normalized();
    painter.translate(r.topLeft());
    painter.rotate(-s.FontAngle);
    if (s.BrushStyle != TBrushStyle::bsClear)
        painter.fillRect(
            QRectF(QPointF(0, 0), r.size()), QBrush(colorOf(s.BrushColor), qtBrushStyle(s.BrushStyle)));
    if (s.Style.contains(TIEVStyleFlag::ievBoundingline)) {
        QPen frame(colorOf(s.PenColor));
        frame.setStyle(ToQtPenStyle(s.PenStyle));
        frame.setWidthF(std::max(1.0, s.PenWidth * fontScale));
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(0, 0), r.size()));
    }
    painter.setPen(colorOf(s.PenColor));
    int align = Qt::AlignLeft;
    if (s.TextAlign == TIEAlignment::iejRight)
        align = Qt::AlignRight;
    else if (s.TextAlign == TIEAlignment::iejCenter)
        align = Qt::AlignHCenter;
    painter.drawText(QRectF(QPointF(0, 0), r.size()), align | Qt::AlignTop | Qt::TextDontClip, s.Text);
    painter.restore();
}

int TImageEnVectBasicClass::canvasTextWidth(const QString &text) const
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    return QFontMetrics(font).horizontalAdvance(text);
}

void TImageEnVectBasicClass::paintEvent(QPaintEvent *)
{
    const QImage back = composeView();
    QPainter painter(this);
    painter.drawImage(0, 0, back);
}

void TImageEnVectBasicClass::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    ShowMouseHintObject(p.x(), p.y());
    QWidget::mouseMoveEvent(event);
}

void TImageEnVectBasicClass::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

void TImageEnVectBasicClass::dragMoveEvent(QDragMoveEvent *event)
{
    bool accept = true;
    const QPoint p = event->position().toPoint();
    DragOver(event->source(), p.x(), p.y(), accept);
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TImageEnVectBasicClass::dropEvent(QDropEvent *event)
{
    const QPoint p = event->position().toPoint();
    DragDrop(event->source(), p.x(), p.y());
    event->acceptProposedAction();
}

} // namespace imageview
