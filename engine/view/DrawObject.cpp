#include "engine/view/DrawObject.h"

#include "engine/model/AttributObjekt.h"
#include "engine/model/MathObject.h"
#include "engine/view/DrawObjectStyles.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"
#include "platform/imageview/IEBitmap.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

using namespace CommonStructs;
using drawstyles::brushOf;
using drawstyles::colourOf;
using drawstyles::penOf;
using drawstyles::roleOf;
using imageview::TIEVObjectKind;
using imageview::TIEVStyle;
using imageview::TIEVStyleFlag;

int DrawOrderOfPriority(MPrioritaet prio, int current)
{
    switch (MPrioritaet(std::uint8_t(prio) & 0x7F)) {
    case MPrioritaet::prioBodenplatte:
        return 99;
    case MPrioritaet::prioStandard:
        return 100;
    case MPrioritaet::prioStandard_Door_Window:
        return 101;
    case MPrioritaet::prioDeckenplatte:
        return 102;
    case MPrioritaet::prioStandard_Module:
        return 103;
    case MPrioritaet::prioStandard_Text:
        return 104;
    case MPrioritaet::prioStandard_Helpline:
        return 105;
    case MPrioritaet::prioDisabled:
        return 10;
    case MPrioritaet::prioRaster:
        return 11;
    case MPrioritaet::prioDXF:
        return 12;
    case MPrioritaet::prioAktiv:
        return 1022;
    case MPrioritaet::prioSnapSymbol:
        return 1023;
    case MPrioritaet::prioXORItem:
        return 1024;
    }
    return current;
}

namespace {

QPointF qp(const MPunkt &p)
{
    return {p.x, p.y};
}

std::vector<QPointF> qpoints(const std::vector<MPunkt> &points)
{
    std::vector<QPointF> out;
    out.reserve(points.size());
    for (const MPunkt &p : points)
        out.push_back(qp(p));
    return out;
}

double polygonArea(const std::vector<MPunkt> &pts)
{
    double sum = 0;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        sum += (pts[i].y + pts[i + 1].y) / 2 * (pts[i + 1].x - pts[i].x);
    return std::abs(sum);
}

// polygonArea of the corners with the first one again at the end.
double ringArea(const std::vector<MPunkt> &corners)
{
    if (corners.empty())
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const MPunkt &a = corners[i];
        const MPunkt &b = corners[i + 1 < corners.size() ? i + 1 : 0];
        sum += (a.y + b.y) / 2 * (b.x - a.x);
    }
    return std::abs(sum);
}

// Enough spares for a large drawing drawn again; beyond them records go.
constexpr std::size_t kMaxSpares = 1 << 17;

TIEVStyle baseStyle(bool checkBounds)
{
    TIEVStyle style {TIEVStyleFlag::ievsVisible};
    if (!checkBounds)
        style.insert(TIEVStyleFlag::ievnoCheckBounds);
    return style;
}

bool saneScreen(const MPunkt &a, const MPunkt &b)
{
    return std::abs(a.x) < 1e9 && std::abs(a.y) < 1e9 && std::abs(b.x) < 1e9 && std::abs(b.y) < 1e9;
}

// Sets an item's attributes under one lock, then repaints once when
// repainting was on.
class PaintBatch
{
public:
    explicit PaintBatch(TImageEnVect *surface)
        : m_surface(surface), m_was(surface && surface->updateEnabled())
    {
        if (m_surface)
            m_surface->set_updateenabled(false);
    }
    ~PaintBatch()
    {
        if (!m_surface)
            return;
        m_surface->set_updateenabled(m_was);
        if (m_was)
            m_surface->Update();
    }
    PaintBatch(const PaintBatch &) = delete;
    PaintBatch &operator=(const PaintBatch &) = delete;

private:
    TImageEnVect *m_surface;
    bool m_was;
};

} // namespace

twDrawObject::twDrawObject(TImageEnVect *Zeichenform, vxZeichenObjekt_InteractionClass *facade)
    : Owner(facade), m_surfaceGuard(Zeichenform), m_surface(Zeichenform)
{
    LNr = facade ? facade->registervxZeichenObjekt(this) : 0;
}

twDrawObject::~twDrawObject()
{
    flushReleased();
    m_dying = true;
    if (Owner)
        Owner->unregistervxZeichenObjekt(this);
}

vxZeichenObjekt_vxFangObjekt_Unit &twDrawObject::fang() const
{
    return Owner->fangObjekt();
}

twItemList &twDrawObject::items() const
{
    return fang().LItemListe;
}

MDrawItem *twDrawObject::item(int ID) const
{
    return SlotOf(items(), ID);
}

bool twDrawObject::System2Zoom(MPunkt &p) const
{
    return Owner->System2Zoom(LNr, p);
}

bool twDrawObject::Zoom2System(MPunkt &p) const
{
    return Owner->Zoom2System(LNr, p);
}

// ---- spare records ------------------------------------------------------------------------

template <typename R>
std::vector<std::unique_ptr<R>> &twDrawObject::spares()
{
    return std::get<std::vector<std::unique_ptr<R>>>(m_spares);
}

template <typename R>
std::unique_ptr<R> twDrawObject::takeSpare()
{
    std::vector<std::unique_ptr<R>> &pool = spares<R>();
    if (pool.empty())
        return std::make_unique<R>();
    std::unique_ptr<R> record = std::move(pool.back());
    pool.pop_back();
    // The next one is written soon: a drawing comes item by item.
    if (!pool.empty())
        __builtin_prefetch(pool.back().get(), 1);
    return record;
}

template <typename R>
void twDrawObject::keepSpare(std::unique_ptr<R> record)
{
    std::vector<std::unique_ptr<R>> &pool = spares<R>();
    if (record && pool.size() < kMaxSpares)
        pool.push_back(std::move(record));
}

// ---- adding -------------------------------------------------------------------------------

template <typename R>
int twDrawObject::addItem(twAttributObjekt *element, MElementTyp kind, const R &record)
{
    vxZeichenObjektvxRaumelementObjekt.lastObject = element;
    const PaintBatch batch(m_surface);
    std::unique_ptr<MDrawItem> entry = takeSpare<MDrawItem>();
    MDrawItem *raw = entry.get();
    // A spare starts as a new item, its record taking the storage it had.
    raw->Kind = kind;
    raw->Data = record;
    raw->Status = MLinienStatus::mlsAktiv;
    raw->Element = element;
    raw->Handle = -1;
    raw->ScreenIndex = -1;
    raw->Changes = 0;
    raw->AppearanceChanged = false;
    const int id = items().Add(std::move(entry));
    raw->ID = id;
    ++m_liveItems;
    draw(*raw);
    return id;
}

int twDrawObject::Add(twAttributObjekt *element, const MLinie &Line)
{
    MLinie line = Line;
    line.MidPoint = twMathObject::GetMidPoint(line.p1, line.p2);
    return addItem(element, MElementTyp::elemLinie, line);
}

int twDrawObject::Add(twAttributObjekt *element, const MBemassung &Dim)
{
    return addItem(element, MElementTyp::elemBemassung, Dim);
}

int twDrawObject::Add(twAttributObjekt *element, const MZeichenpunkt &Point)
{
    return addItem(element, MElementTyp::elemPunkt, Point);
}

int twDrawObject::Add(twAttributObjekt *element, const MBogen &Arc)
{
    return addItem(element, MElementTyp::elemBogen, Arc);
}

int twDrawObject::Add(twAttributObjekt *element, const MText &Text)
{
    return addItem(element, MElementTyp::elemText, Text);
}

int twDrawObject::Add(twAttributObjekt *element, const MFlaeche &Area)
{
    if (Area.Ecken.empty())
        return -1;
    return addItem(element, MElementTyp::elemFlaeche, Area);
}

int twDrawObject::Add(twAttributObjekt *element, const MBitmap &Bitmap)
{
    return addItem(element, MElementTyp::elemBitmap, Bitmap);
}

bool twDrawObject::visible(const MDrawItem &item) const
{
    return std::visit(
        [&](const auto &r) -> bool {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return false;
            else if constexpr (std::is_same_v<T, MBemassung>) {
                MLinie l;
                l.p1 = r.p1;
                l.p2 = r.p2;
                return Owner->IsVisible(LNr, l);
            } else
                return Owner->IsVisible(LNr, r);
        },
        item.Data);
}

void twDrawObject::draw(MDrawItem &item)
{
    if (m_surface)
        m_surface->SetObjConstructionCommand(-1, vxZeichenObjektvxRaumelementObjekt.ConstructionCommand());
    if (!visible(item)) {
        item.ScreenIndex = -1;
        return;
    }
    switch (item.Kind) {
    case MElementTyp::elemPunkt:
        drawPoint(item);
        break;
    case MElementTyp::elemLinie:
        drawLine(item);
        break;
    case MElementTyp::elemBemassung:
        drawDimension(item);
        break;
    case MElementTyp::elemText:
        drawText(item);
        break;
    case MElementTyp::elemFlaeche:
        drawArea(item);
        break;
    case MElementTyp::elemBitmap:
        drawBitmap(item);
        break;
    case MElementTyp::elemBogen:
        drawArc(item);
        break;
    default:
        break;
    }
}

int twDrawObject::makeObject(MPrioritaet prio)
{
    m_surface->SetObjVisible(-1, true);
    return m_surface->AddNewObjectOrdered([prio](int current) { return DrawOrderOfPriority(prio, current); });
}

namespace {

template <typename R>
void stamp(R &screen, MDrawItem &item, const QUuid &stretch)
{
    screen.Steuerung.Owner = &item;
    screen.Steuerung.StretchID = stretch;
}

} // namespace

void twDrawObject::setPointAttributes(int h, const MZeichenpunkt &p)
{
    TImageEnVect &s = *m_surface;
    s.SetObjKind(h, TIEVObjectKind::iekCIRCLE);
    s.SetObjPolylinePoints(h, {});
    s.SetObjPenWidth(h, p.Params.Breite);
    s.SetObjPenColor(h, colourOf(p.Params.Farbe));
    s.SetObjPenStyle(h, p.Params.Stil == Qt::NoPen ? TPenStyle::psClear : TPenStyle::psInsideFrame);
    s.SetObjBrushColor(h, colourOf(p.Params.Fuellfarbe));
    s.SetObjBrushStyle(h, brushOf(p.FlParams.Stil));
    s.SetObjBitmapIdx(h, -1);
    s.SetObjGroupNr(h, p.Params.Kartierungsnummer);
    s.SetObjGroupNr2(h, p.Params.Kartierungsnummer2);
    s.SetObjIsActive(h, h != -1 && p.Steuerung.Prioritaet == MPrioritaet::prioAktiv);
    s.SetObjxAbzug(h, roleOf(p.Params.Abzug));
    s.SetObjStyle(h, baseStyle(p.Params.checkBounds));
    if (p.Params.Abzug.Typ != MSurfaceTypeTyp::FlNormal
        && p.Params.Abzug.Typ != MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe)
        s.SetObjBrushStyle(h, imageview::TBrushStyle::bsClear);
}

void twDrawObject::drawPoint(MDrawItem &item)
{
    const MZeichenpunkt &world = *item.as<MZeichenpunkt>();
    std::unique_ptr<MZeichenpunkt> screen = takeSpare<MZeichenpunkt>();
    *screen = world;
    const bool valid = System2Zoom(screen->P);
    stamp(*screen, item, fangStretchGUID());
    const MPunkt P = screen->P;
    item.ScreenIndex = fang().LScrPunktListe.Add(std::move(screen));
    item.Handle = -1;
    if (!m_surface || !valid || world.Steuerung.Prioritaet == MPrioritaet::prioDXF)
        return;
    int s = world.Params.Typ == MRaumElemente::rePunkt ? vxZeichenObjekt_InteractionClass::PointDrawSize(LNr)
                                                       : vxZeichenObjekt_InteractionClass::CornerSize(LNr);
    if (world.useradius)
        s = world.radius;
    setPointAttributes(-1, world);
    m_surface->SetObjRect(-1, P.x - s, P.y - s, P.x - s + 2 * s, P.y - s + 2 * s);
    m_surface->SetObjDrawOrder(-1, 100);
    item.Handle = makeObject(world.Steuerung.Prioritaet);
}

void twDrawObject::setLineAttributes(int h, const MParams &params, bool boundingline)
{
    TIEVStyle style = baseStyle(params.checkBounds);
    if (boundingline)
        style.insert(TIEVStyleFlag::ievBoundingline);
    m_surface->SetObjAttributes(h, [&](KvoVectObject &o) {
        o.Kind = TIEVObjectKind::iekPOLYLINE;
        o.ObjStyle.PenWidth = params.Breite;
        o.ObjStyle.PenColor = colourOf(params.Farbe);
        o.ObjStyle.PenStyle = penOf(params.Stil);
        m_surface->setGroupNrs(o, params.Kartierungsnummer, params.Kartierungsnummer2);
        o.kvoParams.xAbzug = roleOf(params.Abzug);
        o.control.BitmapIdx = -1;
        o.ObjStyle.Style = style;
    });
}

void twDrawObject::drawLine(MDrawItem &item)
{
    const MLinie &world = *item.as<MLinie>();
    std::unique_ptr<MLinie> screen = takeSpare<MLinie>();
    *screen = world;
    toScreen(*screen);
    stamp(*screen, item, fangStretchGUID());
    const MPunkt a = screen->p1, b = screen->p2;
    item.ScreenIndex = fang().LScrLinienListe.Add(std::move(screen));
    item.Handle = -1;
    if (!m_surface)
        return;
    if (world.Steuerung.Prioritaet == MPrioritaet::prioDXF) {
        paintOnDXFLayer(world.Params, a, b);
        return;
    }
    if (!saneScreen(a, b))
        return;
    setLineAttributes(-1, world.Params, world.boundingline);
    m_surface->SetObjIsActive(-1, false);
    m_surface->SetObjPolylinePoints(-1, {qp(a), qp(b)});
    item.Handle = makeObject(world.Steuerung.Prioritaet);
}

void twDrawObject::paintOnDXFLayer(const MParams &params, const MPunkt &a, const MPunkt &b)
{
    // The picture stays as loaded: DXF lines go on a layer of their own.
    if (m_dxfLayer < 0 || m_dxfLayer >= m_surface->LayersCount()) {
        QImage layer(
            m_surface->pictureWidth(), m_surface->pictureHeight(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        m_dxfLayer = m_surface->addLayer(layer, 0, 0);
    }
    QImage &image = m_surface->layer(m_dxfLayer).image;
    QPainter painter(&image);
    painter.setPen(QPen(imageview::colorOf(colourOf(params.Farbe)), params.Breite, params.Stil));
    painter.drawLine(QPoint(int(std::lround(a.x)), int(std::lround(a.y))),
        QPoint(int(std::lround(b.x)), int(std::lround(b.y))));
    painter.end();
    m_surface->ForceUpdate();
}

void twDrawObject::setDimensionAttributes(int h, const MParams &params)
{
    setLineAttributes(h, params, true);
}

void twDrawObject::drawDimension(MDrawItem &item)
{
    const MBemassung &world = *item.as<MBemassung>();
    std::unique_ptr<MBemassung> screen = takeSpare<MBemassung>();
    *screen = world;
    System2Zoom(screen->p1);
    System2Zoom(screen->p2);
    System2Zoom(screen->p3);
    System2Zoom(screen->P4);
    stamp(*screen, item, fangStretchGUID());
    item.ScreenIndex = fang().LScrBemassungsListe.Add(std::move(screen));
    item.Handle = -1;
    if (!m_surface || world.Steuerung.Prioritaet == MPrioritaet::prioDXF)
        return;
    setDimensionAttributes(-1, world.Params);
    m_surface->SetObjIsActive(-1, false);
    m_surface->SetObjPolylinePoints(-1, qpoints(getView(world, true)));
    m_surface->SetObjDrawOrder(-1, 100);
    item.Handle = makeObject(world.Steuerung.Prioritaet);
}

void twDrawObject::setTextAttributes(int h, const MText &t)
{
    TImageEnVect &s = *m_surface;
    MPunkt P = t.P;
    System2Zoom(P);
    s.SetObjKind(h, TIEVObjectKind::iekTEXT);
    s.SetObjPolylinePoints(h, {});
    // Two lines: a line feed, then a carriage return, as the stored texts
    // have them.
    s.SetObjText(h, t.Text[1].isEmpty() ? t.Text[0] : t.Text[0] + QStringLiteral("\n\r") + t.Text[1]);
    s.SetObjRect(h, P.x, P.y, P.x + t.Width - 1, P.y + t.Height - 1);
    s.SetObjBitmapIdx(h, -1);
    s.SetObjFontAngle(h, t.Winkel);
    s.SetObjFontName(h, t.Schrift.name);
    s.SetObjFontHeight(h, int(std::lround(t.Schrift.Groesse)));
    // The surface's style bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
    std::uint8_t styles = 0;
    const std::pair<CommonStructs::MFontStyle, std::uint8_t> bits[] = {{CommonStructs::MFontStyle::Bold, 1},
        {CommonStructs::MFontStyle::Italic, 2}, {CommonStructs::MFontStyle::Underline, 4},
        {CommonStructs::MFontStyle::StrikeOut, 8}};
    for (const auto &[style, bit] : bits)
        if (t.Schrift.Stil.contains(style))
            styles |= bit;
    s.SetObjFontStyles(h, styles);
    s.SetObjTransparency(h, t.Transparenz);
    s.SetObjTextAlign(h,
        t.Schrift.Ausrichtung == MAlignment::Right        ? imageview::TIEAlignment::iejRight
            : t.Schrift.Ausrichtung == MAlignment::Center ? imageview::TIEAlignment::iejCenter
                                                          : imageview::TIEAlignment::iejLeft);
    s.SetObjPenColor(h, colourOf(t.Farbe));
    TIEVStyle style {TIEVStyleFlag::ievsVisible};
    if (t.withBox)
        style.insert(TIEVStyleFlag::ievBoundingline);
    s.SetObjStyle(h, style);
    s.SetObjBrushStyle(h, imageview::TBrushStyle::bsClear);
    s.SetObjGroupNr(h, -1);
    s.SetObjGroupNr2(h, -1);
}

void twDrawObject::drawText(MDrawItem &item)
{
    const MText &world = *item.as<MText>();
    std::unique_ptr<MText> screen = takeSpare<MText>();
    *screen = world;
    stamp(*screen, item, fangStretchGUID());
    item.ScreenIndex = fang().LScrTextliste.Add(std::move(screen));
    item.Handle = -1;
    if (!m_surface)
        return;
    setTextAttributes(-1, world);
    m_surface->SetObjIsActive(-1, false);
    // A text needs its class too: a surface paints only the classes in use.
    item.Handle = makeObject(world.Steuerung.Prioritaet);
    if (world.Steuerung.Prioritaet == MPrioritaet::prioRaster)
        m_surface->SetObjBackTo(item.Handle, -1);
    else if (world.Steuerung.Prioritaet == MPrioritaet::prioAktiv)
        m_surface->SetObjFrontOf(item.Handle, -1);
}

void twDrawObject::setAreaAttributes(int h, const MFlaeche &a)
{
    TImageEnVect &s = *m_surface;
    imageview::TIEBitmap *bitmap = vxZeichenObjektvxRaumelementObjekt.getBitmapEx();
    const bool texture = bitmap && a.FlParams.Kartierungsnummer <= Owner->AnzahlKartierungen(LNr);
    if (texture) {
        // A changed area keeps its slot in the surface's bitmap list.
        const imageview::VectObject *o = h != -1 ? s.GetObj(h) : nullptr;
        imageview::TIEBitmap shown = *bitmap;
        if (bitmap->PixelFormat() == imageview::TIEPixelFormat::ie1g) {
            // A colour mask shows in the area's fill colour; its alpha plane
            // keeps the shape and the opacity.
            QImage coloured(bitmap->Width(), bitmap->Height(), QImage::Format_RGB888);
            coloured.fill(imageview::colorOf(colourOf(a.FlParams.Fuellfarbe)));
            shown.picture() = coloured;
        }
        if (imageview::TIEBitmap *slot = o ? s.objectBitmap(o->control.BitmapIdx) : nullptr)
            *slot = shown;
        else
            s.SetObjBitmapIdx(h, s.addObjectBitmap(shown));
        s.SetObjFFPAlphaBitmapOperation(h,
            bitmap->PixelFormat() == imageview::TIEPixelFormat::ie1g ? MAlphaBitmapOperation::ColorReplace
                                                                     : MAlphaBitmapOperation::ColorAddition);
        int direct = 0;
        if (Owner->getDirectAccessNr(LNr, vxZeichenObjektvxRaumelementObjekt.FFPgetColorR(),
                vxZeichenObjektvxRaumelementObjekt.FFPgetColorG(),
                vxZeichenObjektvxRaumelementObjekt.FFPgetColorB(), direct))
            s.SetObjFFPDirectAccessNr(h, direct);
        s.SetObjRenderWithAlphaChannel(h, vxZeichenObjektvxRaumelementObjektClass::FFPAlphaChannel());
    }
    s.SetObjAttributes(h, [&](KvoVectObject &o) {
        o.Kind = TIEVObjectKind::iekPOLYLINE;
        o.ObjStyle.BrushColor = colourOf(a.FlParams.Fuellfarbe);
        o.ObjStyle.BrushColor2 = colourOf(a.FlParams.Fuellfarbe2);
        if (texture) {
            o.ObjStyle.BrushStyle = imageview::TBrushStyle::bsClear;
            o.ObjStyle.BrushStyle2 = imageview::TBrushStyle::bsClear;
        } else {
            o.control.BitmapIdx = -1;
            o.ObjStyle.BrushStyle = brushOf(a.FlParams.Stil);
            o.ObjStyle.BrushStyle2 = brushOf(a.FlParams.Stil2);
        }
        o.ObjStyle.Style = TIEVStyle {TIEVStyleFlag::ievsVisible};
        // An area's opacity over the picture, unless its bitmap carries it; 0
        // is the records' "not set".
        o.ObjStyle.Transparency = !texture && a.FlParams.Alpha > 0 ? a.FlParams.Alpha : 255;
        o.ObjStyle.PenWidth = 1;
        o.ObjStyle.PenColor = colourOf(a.FlParams.Fuellfarbe);
        o.ObjStyle.PenStyle = TPenStyle::psClear;
        o.kvoParams.xAbzug = roleOf(a.FlParams.Abzug);
        s.setGroupNrs(o, a.FlParams.Kartierungsnummer, a.FlParams.Kartierungsnummer2);
    });
}

void twDrawObject::drawArea(MDrawItem &item)
{
    const MFlaeche &world = *item.as<MFlaeche>();
    std::unique_ptr<MFlaeche> screen = takeSpare<MFlaeche>();
    MPunktArray corners = std::move(screen->Ecken);
    *screen = MFlaeche {};
    screen->Ecken = std::move(corners);
    screen->FlParams = world.FlParams;
    screen->Steuerung = world.Steuerung;
    screen->Ecken.assign(world.Ecken.begin(), world.Ecken.end());
    screen->AnzahlEcken = int(world.Ecken.size());
    areaToView(*screen);
    const std::vector<QPointF> &ring = ringOf(*screen);
    stamp(*screen, item, fangStretchGUID());
    item.ScreenIndex = fang().LScrFlaechenliste.Add(std::move(screen));
    item.Handle = -1;
    if (!m_surface)
        return;
    setAreaAttributes(-1, world);
    m_surface->SetObjIsActive(-1, false);
    m_surface->SetObjPolylinePoints(-1, ring);
    m_surface->SetObjDrawOrder(-1, 100);
    item.Handle = makeObject(world.Steuerung.Prioritaet);
}

void twDrawObject::loadPicture(const MBitmap &b)
{
    if (!m_surface || b.Pfad == LLastDisplayedImage)
        return;
    QImageReader reader(b.Pfad);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Owner->Aborting(LNr);
        return;
    }
    m_surface->setPicture(picture);
    if (Owner->doLayerSync(LNr))
        m_surface->ForceUpdate();
    const bool was = getUpdateEnabled();
    m_surface->set_updateenabled(false);
    const double fit = m_surface->FitZoom();
    const double cw = std::max(1, m_surface->width());
    const double ch = std::max(1, m_surface->height());
    m_surface->zoomMaxp
        = int(std::lround(std::max(fit * 40 * picture.width() / cw, fit * 40 * picture.height() / ch)));
    m_surface->zoomMinp = int(std::lround(fit * 0.25));
    m_surface->set_updateenabled(was);
    LLastDisplayedImage = b.Pfad;
    if (b.zoomMaxAfterLoading)
        m_surface->setZoom(fit);
    MFangvxEinstellungen f = Owner->getFangvxEinstellungen(LNr);
    if (f.WeltFangweite != 0) {
        const int longer = std::max(picture.width(), picture.height());
        const int shorter = std::min(picture.width(), picture.height());
        const int width = longer <= 1024 && shorter <= 768 ? 2 : longer <= 3000 && shorter <= 2000 ? 6 : 10;
        Owner->updateFangvxEinstellungen(LNr, width, f.fangbareObjekte, f.ZoomFangweite, false);
    }
}

void twDrawObject::drawBitmap(MDrawItem &item)
{
    const MBitmap &world = *item.as<MBitmap>();
    std::unique_ptr<MBitmap> screen = takeSpare<MBitmap>();
    *screen = MBitmap {};
    screen->P = world.P;
    screen->zoomMaxAfterLoading = world.zoomMaxAfterLoading;
    screen->Steuerung = world.Steuerung;
    stamp(*screen, item, fangStretchGUID());
    item.ScreenIndex = fang().LScrBitmapliste.Add(std::move(screen));
    item.Handle = -1;
    loadPicture(world);
}

std::vector<MPunkt> twDrawObject::arcPolyline(const MBogen &world, bool &help, double &area)
{
    help = world.Hilfsbogen;
    const MPunkt C = twMathObject::GetMidPoint(world.p1, world.p2);
    const int n = help ? std::max(540, int(std::nearbyint(world.radius / 20000)) * 540) : 36;
    double sweep = twMathObject::GetAngle(C, world.P4, world.p3);
    if (sweep == 0 || help)
        sweep = 2 * std::numbers::pi;
    std::vector<MPunkt> pts;
    pts.reserve(std::size_t(n) + 2);
    for (int i = 0; i <= n; ++i) {
        MPunkt p = world.P4;
        twMathObject::Rotate(p, C, sweep / n * i);
        System2Zoom(p);
        pts.push_back(p);
    }
    if (help) {
        std::vector<MPunkt> thin;
        thin.reserve(pts.size());
        for (const MPunkt &p : pts)
            if (thin.empty() || twMathObject::GetDistance(thin.back(), p) >= 0.001)
                thin.push_back(p);
        pts.swap(thin);
    }
    area = polygonArea(pts);
    return pts;
}

std::vector<MPunkt> twDrawObject::getView(const MBogen &Arc)
{
    bool help = false;
    double area = 0;
    std::vector<MPunkt> pts = arcPolyline(Arc, help, area);
    if (!pts.empty())
        pts.push_back(Arc.mitGrundLinie ? pts.front() : pts.back());
    return pts;
}

void twDrawObject::setArcAttributes(int h, const MBogen &b)
{
    TImageEnVect &s = *m_surface;
    s.SetObjBrushColor(h, colourOf(b.FlParams.Fuellfarbe));
    s.SetObjBrushStyle(h, brushOf(b.FlParams.Stil));
    s.SetObjBrushColor2(h, colourOf(b.FlParams.Fuellfarbe2));
    s.SetObjBrushStyle2(h, brushOf(b.FlParams.Stil2));
    s.SetObjPenWidth(h, b.Params.Breite);
    s.SetObjPenColor(h, colourOf(b.Params.Farbe));
    s.SetObjPenStyle(h, penOf(b.Params.Stil));
    s.SetObjxAbzug(h, roleOf(b.Params.Abzug));
    s.SetObjBitmapIdx(h, -1);
    s.SetObjGroupNr(h, b.Params.Kartierungsnummer);
    s.SetObjGroupNr2(h, b.Params.Kartierungsnummer2);
}

void twDrawObject::drawArc(MDrawItem &item)
{
    MBogen &world = *item.as<MBogen>();
    std::unique_ptr<MBogen> screen = takeSpare<MBogen>();
    *screen = world;
    stamp(*screen, item, fangStretchGUID());
    std::vector<MPunkt> poly;
    bool help = false;
    if (world.Konstant) {
        MPunkt a = world.p1, b = world.p2;
        System2Zoom(a);
        System2Zoom(b);
        const MPunkt mid = twMathObject::GetMidPoint(a, b);
        const double half = twMathObject::GetDistance(a, b) / 2;
        screen->p1 = MPunktXY(mid.x - half, mid.y - half);
        screen->p2 = MPunktXY(mid.x + half, mid.y + half);
        System2Zoom(screen->p3);
        System2Zoom(screen->P4);
        screen->PRef.clear();
    } else {
        double area = 0;
        poly = arcPolyline(world, help, area);
        world.Flaeche = area;
        screen->Flaeche = area;
        System2Zoom(screen->p1);
        System2Zoom(screen->p2);
        System2Zoom(screen->p3);
        System2Zoom(screen->P4);
        screen->PRef = poly;
        if (!world.PRef.empty()) {
            MPunkt extra = world.PRef.front();
            System2Zoom(extra);
            screen->PRef.push_back(extra);
        }
    }
    const MPunkt c1 = screen->p1, c2 = screen->p2;
    item.ScreenIndex = fang().LScrBogenliste.Add(std::move(screen));
    item.Handle = -1;
    if (!m_surface)
        return;
    setArcAttributes(-1, world);
    m_surface->SetObjIsActive(-1, false);
    m_surface->SetObjDrawOrder(-1, 100);
    if (world.Konstant) {
        const MPunkt mid = twMathObject::GetMidPoint(c1, c2);
        const int s = vxZeichenObjekt_InteractionClass::PointDrawSize(LNr);
        m_surface->SetObjKind(-1, TIEVObjectKind::iekCIRCLE);
        m_surface->SetObjPolylinePoints(-1, {});
        m_surface->SetObjStyle(-1, TIEVStyle {TIEVStyleFlag::ievsVisible});
        m_surface->SetObjRect(-1, mid.x - s, mid.y - s, mid.x + s, mid.y + s);
    } else {
        poly.push_back(world.mitGrundLinie ? poly.front() : poly.back());
        m_surface->SetObjKind(-1, TIEVObjectKind::iekPOLYLINE);
        TIEVStyle style {TIEVStyleFlag::ievsVisible};
        if (!help)
            style.insert(TIEVStyleFlag::ievClosePoly);
        m_surface->SetObjStyle(-1, style);
        m_surface->SetObjPolylinePoints(-1, qpoints(poly));
    }
    item.Handle = makeObject(world.Steuerung.Prioritaet);
}

// ---- screen geometry ----------------------------------------------------------------------

MPunkt twDrawObject::getView(const MPunkt &P, bool &valid)
{
    MPunkt p = P;
    valid = System2Zoom(p);
    return p;
}

std::vector<MPunkt> twDrawObject::getView(const MLinie &Line)
{
    std::vector<MPunkt> v {Line.p1, Line.p2, Line.MidPoint};
    for (MPunkt &p : v)
        System2Zoom(p);
    return v;
}

std::vector<MPunkt> twDrawObject::getView(const MText &Text)
{
    std::vector<MPunkt> v {Text.P, Text.p2};
    for (MPunkt &p : v)
        System2Zoom(p);
    return v;
}

void twDrawObject::areaToView(MFlaeche &Area)
{
    for (MPunkt &p : Area.Ecken)
        System2Zoom(p);
    Area.Groesse = ringArea(Area.Ecken);
}

const std::vector<QPointF> &twDrawObject::ringOf(const MFlaeche &screen)
{
    m_ring.clear();
    for (const MPunkt &p : screen.Ecken)
        m_ring.push_back(qp(p));
    if (!m_ring.empty())
        m_ring.push_back(m_ring.front());
    return m_ring;
}

std::vector<MPunkt> twDrawObject::getView(MFlaeche &Area)
{
    // Every corner comes back, however many the area has.
    areaToView(Area);
    std::vector<MPunkt> ring = Area.Ecken;
    if (!ring.empty())
        ring.push_back(ring.front());
    return ring;
}

std::vector<MPunkt> twDrawObject::getView(const MBemassung &Dim, bool doglobal2zoom)
{
    MPunkt q[4] = {Dim.p1, Dim.p2, Dim.p3, Dim.P4};
    if (doglobal2zoom)
        for (MPunkt &p : q)
            System2Zoom(p);
    // An arrow of 25 pixels at each end of the line from p1 to P4, its wings
    // at 0.8 of the length and 0.2 to either side.
    MPunkt d = MPunktSubtract(q[3], q[0]);
    d.z = 0;
    twMathObject::ScaleVector(d, 25);
    const MPunkt n = MPunktXY(-d.y, d.x);
    auto wing = [&](const MPunkt &tip, double dir, double side) {
        return MPunktXY(
            tip.x - dir * 0.8 * d.x + side * 0.2 * n.x, tip.y - dir * 0.8 * d.y + side * 0.2 * n.y);
    };
    return {q[0], q[1], q[2], q[3], wing(q[3], 1, 1), q[3], wing(q[3], 1, -1), q[3], q[2], q[1], q[0],
        wing(q[0], -1, 1), q[0], wing(q[0], -1, -1), q[0], q[0]};
}

// ---- changing -----------------------------------------------------------------------------

template <typename R>
MDrawItem *twDrawObject::itemOf(int ID, twAttributObjekt *element)
{
    vxZeichenObjektvxRaumelementObjekt.lastObject = element;
    MDrawItem *i = item(ID);
    return i && i->as<R>() ? i : nullptr;
}

void twDrawObject::Change(twAttributObjekt *element, int ID, int NewLayer, bool)
{
    vxZeichenObjektvxRaumelementObjekt.lastObject = element;
    MDrawItem *i = item(ID);
    if (!i)
        return;
    std::visit(
        [&](auto &r) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, std::monostate>)
                r.Steuerung.Layer = NewLayer;
        },
        i->Data);
    auto layer = [&](auto &list) {
        if (auto *s = SlotOf(list, i->ScreenIndex))
            s->Steuerung.Layer = NewLayer;
    };
    switch (i->Kind) {
    case MElementTyp::elemPunkt:
        layer(fang().LScrPunktListe);
        break;
    case MElementTyp::elemLinie:
        layer(fang().LScrLinienListe);
        break;
    case MElementTyp::elemBogen:
        layer(fang().LScrBogenliste);
        break;
    case MElementTyp::elemText:
        layer(fang().LScrTextliste);
        break;
    case MElementTyp::elemFlaeche:
        layer(fang().LScrFlaechenliste);
        break;
    case MElementTyp::elemBitmap:
        layer(fang().LScrBitmapliste);
        break;
    case MElementTyp::elemBemassung:
        layer(fang().LScrBemassungsListe);
        break;
    default:
        break;
    }
}

void twDrawObject::finishChange(MDrawItem &item, MPrioritaet prio, Converted converted)
{
    if (m_surface && item.Handle != -1) {
        m_surface->SetObjIsActive(item.Handle, prio == MPrioritaet::prioAktiv);
        const KvoVectObject *o = m_surface->GetKvoObj(item.Handle);
        m_surface->SetObjDrawOrder(item.Handle, DrawOrderOfPriority(prio, o ? o->kvoParams.DrawOrder : 100));
    }
    ++item.Changes;
    const bool isVisible = visible(item);
    if (!isVisible && item.ScreenIndex != -1) {
        removeScreenCopy(item);
        item.ScreenIndex = -1;
    } else if (isVisible && item.ScreenIndex == -1) {
        if (m_surface && item.Handle != -1)
            m_surface->RemoveObject(item.Handle);
        item.Handle = -1;
        draw(item);
    } else if (isVisible) {
        refreshScreenCopy(item, converted);
    }
}

void twDrawObject::Change(
    twAttributObjekt *element, int ID, const MLinie &NewLine, bool changePoints, MLinienStatus Stat)
{
    MDrawItem *i = itemOf<MLinie>(ID, element);
    if (!i)
        return;
    const PaintBatch batch(m_surface);
    MLinie line = NewLine;
    line.MidPoint = twMathObject::GetMidPoint(line.p1, line.p2);
    i->Status = Stat;
    i->AppearanceChanged = changePoints;
    std::optional<MLinie> screen;
    if (m_surface && i->Handle != -1) {
        setLineAttributes(i->Handle, line.Params, line.boundingline);
        if (changePoints) {
            screen = lineOnScreen(line);
            m_surface->SetObjPolylinePoints(i->Handle, {qp(screen->p1), qp(screen->p2)});
        }
    }
    i->Data = line;
    finishChange(*i, line.Steuerung.Prioritaet, {screen ? &*screen : nullptr, nullptr});
}

void twDrawObject::Change(
    twAttributObjekt *element, int ID, const MBemassung &NewDim, bool changePoints, MLinienStatus Stat)
{
    MDrawItem *i = itemOf<MBemassung>(ID, element);
    if (!i)
        return;
    const PaintBatch batch(m_surface);
    i->Status = Stat;
    i->AppearanceChanged = changePoints;
    if (m_surface && i->Handle != -1) {
        setDimensionAttributes(i->Handle, NewDim.Params);
        if (changePoints)
            m_surface->SetObjPolylinePoints(i->Handle, qpoints(getView(NewDim, true)));
    }
    i->Data = NewDim;
    finishChange(*i, NewDim.Steuerung.Prioritaet);
}

void twDrawObject::Change(twAttributObjekt *element, int ID, const MZeichenpunkt &NewPoint, bool changePoints)
{
    MDrawItem *i = itemOf<MZeichenpunkt>(ID, element);
    if (!i)
        return;
    const PaintBatch batch(m_surface);
    i->AppearanceChanged = changePoints;
    if (m_surface && i->Handle != -1) {
        const imageview::VectObject *o = m_surface->GetObj(i->Handle);
        if (o && o->Kind == TIEVObjectKind::iekCIRCLE) {
            MPunkt P = NewPoint.P;
            if (!System2Zoom(P)) {
                m_surface->RemoveObject(i->Handle);
                i->Handle = -1;
            } else {
                setPointAttributes(i->Handle, NewPoint);
                int s = NewPoint.Params.Typ == MRaumElemente::rePunkt
                    ? vxZeichenObjekt_InteractionClass::PointDrawSize(LNr)
                    : vxZeichenObjekt_InteractionClass::CornerSize(LNr);
                if (NewPoint.useradius)
                    s = NewPoint.radius;
                m_surface->SetObjRect(i->Handle, P.x - s, P.y - s, P.x + s, P.y + s);
            }
        }
    }
    i->Data = NewPoint;
    finishChange(*i, NewPoint.Steuerung.Prioritaet);
}

void twDrawObject::Change(twAttributObjekt *element, int ID, const MBogen &NewArc, bool changePoints)
{
    MDrawItem *i = itemOf<MBogen>(ID, element);
    if (!i)
        return;
    const PaintBatch batch(m_surface);
    i->AppearanceChanged = changePoints;
    // An arc is drawn anew: its polyline depends on every field.
    if (m_surface && i->Handle != -1)
        m_surface->RemoveObject(i->Handle);
    i->Handle = -1;
    removeScreenCopy(*i);
    i->ScreenIndex = -1;
    i->Data = NewArc;
    ++i->Changes;
    draw(*i);
}

void twDrawObject::Change(twAttributObjekt *element, int ID, const MText &NewText, bool changePoints)
{
    MDrawItem *i = itemOf<MText>(ID, element);
    if (!i)
        return;
    const PaintBatch batch(m_surface);
    i->AppearanceChanged = changePoints;
    if (m_surface && i->Handle != -1)
        setTextAttributes(i->Handle, NewText);
    i->Data = NewText;
    ++i->Changes;
    if (!visible(*i) && i->ScreenIndex != -1) {
        removeScreenCopy(*i);
        i->ScreenIndex = -1;
    } else if (i->ScreenIndex == -1) {
        draw(*i);
    } else {
        refreshScreenCopy(*i);
    }
}

void twDrawObject::Change(twAttributObjekt *element, int ID, const MFlaeche &NewArea, bool changePoints)
{
    MDrawItem *i = itemOf<MFlaeche>(ID, element);
    if (!i)
        return;
    const PaintBatch batch(m_surface);
    i->AppearanceChanged = changePoints;
    std::optional<MFlaeche> screen;
    if (m_surface && i->Handle != -1) {
        setAreaAttributes(i->Handle, NewArea);
        screen = NewArea;
        areaToView(*screen);
        m_surface->SetObjPolylinePoints(i->Handle, ringOf(*screen));
    }
    i->Data = NewArea;
    finishChange(*i, NewArea.Steuerung.Prioritaet, {nullptr, screen ? &*screen : nullptr});
}

void twDrawObject::Change(twAttributObjekt *element, int ID, const MBitmap &NewBitmap, bool changePoints)
{
    MDrawItem *i = itemOf<MBitmap>(ID, element);
    if (!i)
        return;
    const PaintBatch batch(m_surface);
    i->AppearanceChanged = changePoints;
    i->Data = NewBitmap;
    ++i->Changes;
    loadPicture(NewBitmap);
    refreshScreenCopy(*i);
}

MLinie twDrawObject::lineOnScreen(const MLinie &world)
{
    MLinie screen = world;
    toScreen(screen);
    return screen;
}

void twDrawObject::toScreen(MLinie &line)
{
    System2Zoom(line.p1);
    System2Zoom(line.p2);
    System2Zoom(line.MidPoint);
    TestIfHelpLine(line);
}

void twDrawObject::refreshScreenCopy(MDrawItem &item, Converted converted)
{
    const QUuid stretch = fangStretchGUID();
    switch (item.Kind) {
    case MElementTyp::elemPunkt:
        if (auto *s = SlotOf(fang().LScrPunktListe, item.ScreenIndex)) {
            *s = *item.as<MZeichenpunkt>();
            System2Zoom(s->P);
            stamp(*s, item, stretch);
        }
        break;
    case MElementTyp::elemLinie:
        if (auto *s = SlotOf(fang().LScrLinienListe, item.ScreenIndex)) {
            *s = converted.line ? *converted.line : lineOnScreen(*item.as<MLinie>());
            stamp(*s, item, stretch);
        }
        break;
    case MElementTyp::elemBemassung:
        if (auto *s = SlotOf(fang().LScrBemassungsListe, item.ScreenIndex)) {
            *s = *item.as<MBemassung>();
            for (MPunkt *p : {&s->p1, &s->p2, &s->p3, &s->P4})
                System2Zoom(*p);
            stamp(*s, item, stretch);
        }
        break;
    case MElementTyp::elemText:
        if (auto *s = SlotOf(fang().LScrTextliste, item.ScreenIndex)) {
            *s = *item.as<MText>();
            stamp(*s, item, stretch);
        }
        break;
    case MElementTyp::elemFlaeche:
        if (auto *s = SlotOf(fang().LScrFlaechenliste, item.ScreenIndex)) {
            const MFlaeche &w = *item.as<MFlaeche>();
            s->FlParams = w.FlParams;
            s->Steuerung = w.Steuerung;
            s->AnzahlEcken = int(w.Ecken.size());
            if (converted.area) {
                s->Ecken = converted.area->Ecken;
                s->Groesse = converted.area->Groesse;
            } else {
                s->Ecken = w.Ecken;
                areaToView(*s);
            }
            stamp(*s, item, stretch);
        }
        break;
    case MElementTyp::elemBitmap:
        if (auto *s = SlotOf(fang().LScrBitmapliste, item.ScreenIndex)) {
            const MBitmap &w = *item.as<MBitmap>();
            s->P = w.P;
            s->zoomMaxAfterLoading = w.zoomMaxAfterLoading;
            s->Steuerung = w.Steuerung;
            stamp(*s, item, stretch);
        }
        break;
    default:
        break;
    }
}

void twDrawObject::removeScreenCopy(MDrawItem &item)
{
    removeScreenCopy(item.Kind, item.ScreenIndex);
}

void twDrawObject::removeScreenCopy(MElementTyp kind, int screenIndex)
{
    if (screenIndex < 0)
        return;
    auto drop = [&](auto &list) {
        if (!SlotOf(list, screenIndex))
            return;
        keepSpare(list.setObj(screenIndex, nullptr));
        list.del(screenIndex);
    };
    switch (kind) {
    case MElementTyp::elemPunkt:
        drop(fang().LScrPunktListe);
        break;
    case MElementTyp::elemLinie:
        drop(fang().LScrLinienListe);
        break;
    case MElementTyp::elemBogen:
        drop(fang().LScrBogenliste);
        break;
    case MElementTyp::elemText:
        drop(fang().LScrTextliste);
        break;
    case MElementTyp::elemFlaeche:
        drop(fang().LScrFlaechenliste);
        break;
    case MElementTyp::elemBitmap:
        drop(fang().LScrBitmapliste);
        break;
    case MElementTyp::elemBemassung:
        drop(fang().LScrBemassungsListe);
        break;
    default:
        break;
    }
}

void twDrawObject::Delete(int ID)
{
    MDrawItem *i = item(ID);
    if (!i)
        return;
    --m_liveItems;
    if (Owner && Owner->releasing()) {
        // The item itself is not read here: a large drawing's items lie all
        // over memory, and reading them one delete at a time waits on each.
        m_released.emplace_back(ID, items().setObj(ID, nullptr));
        return;
    }
    if (m_surface && i->Handle != -1)
        m_surface->RemoveObject(i->Handle);
    removeScreenCopy(*i);
    keepSpare(items().setObj(ID, nullptr));
    items().del(ID);
}

void twDrawObject::flushReleased()
{
    if (m_released.empty())
        return;
    std::vector<std::pair<MElementTyp, int>> &copies = m_releasedCopies;
    std::vector<int> &handles = m_releasedHandles;
    copies.clear();
    handles.clear();
    // Read ahead: the items lie all over memory.
    constexpr std::size_t kAhead = 8;
    for (std::size_t k = 0; k < m_released.size(); ++k) {
        if (k + kAhead < m_released.size())
            __builtin_prefetch(m_released[k + kAhead].second.get());
        const MDrawItem &i = *m_released[k].second;
        copies.emplace_back(i.Kind, i.ScreenIndex);
        if (i.Handle != -1)
            handles.push_back(i.Handle);
    }
    if (m_surface && m_surfaceGuard)
        m_surface->RemoveObjects(handles);
    for (std::size_t k = 0; k < m_released.size(); ++k) {
        removeScreenCopy(copies[k].first, copies[k].second);
        keepSpare(std::move(m_released[k].second));
        items().del(m_released[k].first);
    }
    m_released.clear();
}

int twDrawObject::getPaintBoxID(int ID) const
{
    const MDrawItem *i = item(ID);
    return i ? i->Handle : -1;
}

void twDrawObject::MoveToFront(int ID, int pID)
{
    const MDrawItem *i = item(ID);
    if (!i || !m_surface)
        return;
    const MDrawItem *p = item(pID);
    m_surface->SetObjFrontOf(i->Handle, p ? p->Handle : -1);
}

void twDrawObject::MoveToBack(int ID, int pID)
{
    const MDrawItem *i = item(ID);
    if (!i || !m_surface)
        return;
    const MDrawItem *p = item(pID);
    m_surface->SetObjBackTo(i->Handle, p ? p->Handle : -1);
}

void twDrawObject::RemoveAllObjects()
{
    if (m_surface)
        m_surface->RemoveAllObjects();
}

void twDrawObject::Resample(int newWidth, int newHeight)
{
    if (!m_surface || newWidth <= 0 || newHeight <= 0)
        return;
    m_surface->setPicture(
        m_surface->picture().scaled(newWidth, newHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// ---- repainting ---------------------------------------------------------------------------

bool twDrawObject::getUpdateEnabled() const
{
    return m_surface ? m_surface->updateEnabled() : m_updateEnabled;
}

void twDrawObject::setUpdateEnabled(bool updateEnabled, int lock)
{
    // Someone else holds the lock.
    if (lock != 0 && lock != LupdateenabledLock && LupdateenabledLock != 0 && LupdateenabledLock != -1)
        return;
    LupdateenabledLock = updateEnabled ? -1 : lock;
    m_updateEnabled = updateEnabled;
    if (m_surface)
        m_surface->set_updateenabled(updateEnabled);
}

void twDrawObject::update()
{
    if (m_surface)
        m_surface->Update();
}

void twDrawObject::ForceUpdate()
{
    if (m_surface)
        m_surface->ForceUpdate();
}

void twDrawObject::PerformUpdate()
{
    if (m_surface)
        m_surface->PerformUpdate();
}

void twDrawObject::Refresh()
{
    const bool was = getUpdateEnabled();
    setUpdateEnabled(true, 19000);
    update();
    setUpdateEnabled(was, 19000);
}
