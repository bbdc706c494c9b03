// What follows the cursor: rubber-band entries, the construction preview,
// the snap symbol, the selection rectangle, the precision circle and the
// help-line stretch.

#include "common/enginehelpers/DrawingParams.h"
#include "engine/model/MathObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/DrawObjectStyles.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <cmath>

using namespace CommonStructs;
using drawstyles::brushOf;
using drawstyles::colourOf;
using drawstyles::penOf;
using imageview::TBrushStyle;
using imageview::TIEVObjectKind;
using imageview::TIEVStyle;
using imageview::TIEVStyleFlag;

namespace {

constexpr imageview::TColor kMagenta = 0xFF00FF;

QPointF qp(const MPunkt &p)
{
    return {p.x, p.y};
}

} // namespace

QUuid twDrawObject::fangStretchGUID() const
{
    const twZoomObject *zoom = fang().zoom();
    return zoom ? zoom->currentStretchParams().GUID : QUuid();
}

void twDrawObject::lockedPaint(const std::function<void()> &work)
{
    if (!m_surface) {
        work();
        return;
    }
    const bool was = m_surface->updateEnabled();
    m_surface->set_updateenabled(false);
    work();
    m_surface->set_updateenabled(was);
}

// ---- the lists ------------------------------------------------------------------------------

int twDrawObject::addXOREntry(twXORListe &list, MElementTyp kind, MDrawRecord record)
{
    auto entry = std::make_unique<MDrawItem>();
    entry->Kind = kind;
    entry->Data = std::move(record);
    std::visit(
        [](auto &r) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, std::monostate>)
                r.Steuerung.Prioritaet = MPrioritaet::prioXORItem;
        },
        entry->Data);
    entry->ScreenIndex = 1;
    return list.Add(std::move(entry));
}

int twDrawObject::AddXOR(const MLinie &Line, bool useKartierung)
{
    MLinie line = Line;
    if (!useKartierung) {
        line.Params.Stil = Qt::DotLine;
        line.Params.Kartierungsnummer = -1;
    }
    return addXOREntry(fang().LScrXORListe, MElementTyp::elemLinie, line);
}

int twDrawObject::AddXOR(const MBogen &Bogen)
{
    return addXOREntry(fang().LScrXORListe, MElementTyp::elemBogen, Bogen);
}

int twDrawObject::AddXOR(const MRechteck &Rechteck)
{
    return addXOREntry(fang().LScrXORListe, MElementTyp::elemRechteck, Rechteck);
}

int twDrawObject::AddXOR(const MFlaeche &Area)
{
    return addXOREntry(fang().LScrXORListe, MElementTyp::elemFlaeche, Area);
}

int twDrawObject::AddXOR(const MBitmap &Bitmap)
{
    return addXOREntry(fang().LScrXORListe, MElementTyp::elemBitmap, Bitmap);
}

int twDrawObject::AddXOR(const MCatchInformation &CatchInformation)
{
    return addXOREntry(fang().LScrXORListe, MElementTyp::elemCatchInformation, CatchInformation);
}

int twDrawObject::AddXOR_persistent(const MBogen &Bogen)
{
    return addXOREntry(fang().LScrXORListe_persistent, MElementTyp::elemBogen, Bogen);
}

void twDrawObject::ChangeXOR(int ID, const MLinie &NewLine)
{
    MDrawItem *e = SlotOf(fang().LScrXORListe, ID);
    if (!e)
        return;
    if (MLinie *l = e->as<MLinie>()) {
        l->p1 = NewLine.p1;
        l->p2 = NewLine.p2;
    }
    if (m_surface && e->Handle != -1) {
        m_surface->SetObjPolylinePoints(e->Handle, {qp(NewLine.p1), qp(NewLine.p2)});
        m_surface->update();
    }
}

void twDrawObject::DelXOR(int Nr, twXORListe &aList)
{
    MDrawItem *e = SlotOf(aList, Nr);
    if (!e)
        return;
    if (m_surface && e->Handle != -1)
        m_surface->RemoveObject(e->Handle);
    aList.Delete(Nr);
}

void twDrawObject::DelXOR_persistent(int Nr)
{
    DelXOR(Nr, fang().LScrXORListe_persistent);
}

void twDrawObject::DelLastXOR(MElementTyp Typ)
{
    twXORListe &list = fang().LScrXORListe;
    for (int i = list.Count() - 1; i >= 0; --i) {
        const MDrawItem *e = list.get(i);
        if (e && e->Kind == Typ && i != LPrecisionCircleIndex) {
            DelXOR(i, list);
            return;
        }
    }
}

void twDrawObject::removeXORObjects(twXORListe &list)
{
    if (!m_surface)
        return;
    for (int i = 0; i < list.Count(); ++i)
        if (MDrawItem *e = list.get(i); e && e->Handle != -1) {
            m_surface->RemoveObject(e->Handle);
            e->Handle = -1;
        }
}

void twDrawObject::CleanUpXOR()
{
    setUpdateEnabled(false, 1047);
    removeXORObjects(fang().LScrXORListe);
    fang().LScrXORListe.clear();
    if (m_surface && XORPolygonID != -1)
        m_surface->RemoveObject(XORPolygonID);
    XORPolygonID = -1;
    aXORPolygonpainted = false;
    setUpdateEnabled(true, 1047);
}

void twDrawObject::CleanUpXOR_persistent()
{
    setUpdateEnabled(false, 1305);
    removeXORObjects(fang().LScrXORListe_persistent);
    fang().LScrXORListe_persistent.clear();
    setUpdateEnabled(true, 1305);
}

int twDrawObject::ZeichneXORPolygon(const std::vector<MPunkt> &PL)
{
    if (!m_surface)
        return -1;
    if (XORPolygonID != -1)
        m_surface->RemoveObject(XORPolygonID);
    std::vector<QPointF> pts;
    for (const MPunkt &p : PL)
        pts.push_back(qp(p));
    if (!pts.empty())
        pts.push_back(pts.front());
    lockedPaint([&] {
        m_surface->SetObjKind(-1, TIEVObjectKind::iekPOLYLINE);
        m_surface->SetObjPenStyle(-1, TPenStyle::psDot);
        m_surface->SetObjPenWidth(-1, 1);
        m_surface->SetObjPenColor(-1, 0);
        m_surface->SetObjBrushStyle(-1, TBrushStyle::bsClear);
        m_surface->SetObjStyle(-1, TIEVStyle {TIEVStyleFlag::ievsVisible});
        m_surface->SetObjDrawOrder(-1, 1023);
        m_surface->SetObjConstructionCommand(-1, IEVect_vx10Command::vx10_XORLinie);
        m_surface->SetObjPolylinePoints(-1, pts);
        m_surface->SetObjVisible(-1, true);
        XORPolygonID = m_surface->AddNewObject();
    });
    aXORPolygonpainted = true;
    return XORPolygonID;
}

void twDrawObject::createPrecisionCircle(const MBogen &Bogen)
{
    LPrecisionCircleIndex = AddXOR_persistent(Bogen);
}

void twDrawObject::removePrecisionCircle()
{
    if (LPrecisionCircleIndex != -1)
        DelXOR_persistent(LPrecisionCircleIndex);
    LPrecisionCircleIndex = -1;
}

// ---- objects of the entries -----------------------------------------------------------------

int twDrawObject::drawXORLine(MLinie line)
{
    TestIfHelpLine(line);
    if (!m_surface)
        return -1;
    int h = -1;
    lockedPaint([&] {
        TImageEnVect &s = *m_surface;
        s.SetObjKind(-1, TIEVObjectKind::iekPOLYLINE);
        s.SetObjPenWidth(-1, line.Params.Breite);
        s.SetObjPenStyle(-1, penOf(line.Params.Stil));
        s.SetObjPenColor(-1, colourOf(line.Params.Farbe));
        s.SetObjBrushColor(-1, colourOf(line.Params.Fuellfarbe));
        s.SetObjBrushStyle(-1, TBrushStyle::bsClear);
        s.SetObjBitmapIdx(-1, -1);
        s.SetObjGroupNr(-1, line.Params.Kartierungsnummer);
        s.SetObjGroupNr2(-1, line.Params.Kartierungsnummer2);
        s.SetObjIsActive(-1, false);
        s.SetObjDrawOrder(-1, 1023);
        s.SetObjConstructionCommand(-1, IEVect_vx10Command::vx10_XORLinie);
        s.SetObjxAbzug(-1, MSurfaceType {MSurfaceTypeTyp::FlNormal, 0});
        s.SetObjStyle(-1, TIEVStyle {TIEVStyleFlag::ievsVisible});
        s.SetObjPolylinePoints(-1, {qp(line.p1), qp(line.p2)});
        s.SetObjVisible(-1, true);
        h = s.AddNewObject();
    });
    LZeichnenAktiv = true;
    return h;
}

int twDrawObject::DrawXORArc(const MBogen &Bogen)
{
    if (!m_surface)
        return -1;
    int h = -1;
    lockedPaint([&] {
        TImageEnVect &s = *m_surface;
        s.SetObjKind(-1, TIEVObjectKind::iekCIRCLE);
        s.SetObjPolylinePoints(-1, {});
        s.SetObjPenWidth(-1, Bogen.Params.Breite);
        s.SetObjPenColor(-1, colourOf(Bogen.Params.Farbe));
        s.SetObjPenStyle(-1, penOf(Bogen.Params.Stil));
        s.SetObjBrushStyle(-1, brushOf(Bogen.FlParams.Stil));
        s.SetObjBrushColor(-1, colourOf(Bogen.FlParams.Fuellfarbe));
        s.SetObjBrushStyle2(-1, brushOf(Bogen.FlParams.Stil2));
        s.SetObjBrushColor2(-1, colourOf(Bogen.FlParams.Fuellfarbe2));
        s.SetObjRect(-1, Bogen.p1.x, Bogen.p1.y, Bogen.p2.x, Bogen.p2.y);
        s.SetObjVisible(-1, true);
        h = s.AddNewObject();
        // What the next object starts from.
        s.SetObjBrushStyle(-1, TBrushStyle::bsClear);
        s.SetObjStyle(-1, TIEVStyle {TIEVStyleFlag::ievsVisible});
        s.SetObjPenColor(-1, 0xFFFFFF);
        s.SetObjPenStyle(-1, TPenStyle::psClear);
        s.SetObjConstructionCommand(-1, IEVect_vx10Command::vx10_XORBogen);
    });
    if (LZeichnenAktiv || Bogen.p1.z != -2)
        LZeichnenAktiv = true;
    return h;
}

int twDrawObject::drawSymbol(const MPunkt &P, const MPunkt *extension, IEVect_vx10Command command)
{
    if (!m_surface)
        return -1;
    TImageEnVect &s = *m_surface;
    if (!s.MouseHint().isEmpty())
        s.ForceUpdate();
    int h = -1;
    lockedPaint([&] {
        // Ten screen pixels to each side, whatever the zoom.
        const double sx = 10 * 100.0 / s.Zoom();
        const double sy = 10 * 100.0 / s.Zoom();
        const MFangTyp kind = fang().getFangTyp(LNr);
        const QPointF TL(P.x - sx, P.y - sy), TR(P.x + sx, P.y - sy), BR(P.x + sx, P.y + sy),
            BL(P.x - sx, P.y + sy);
        const QPointF apex(P.x, P.y - sy);
        std::vector<QPointF> pts;
        switch (extension ? kind : (kind == MFangTyp::catVirtualExtension ? MFangTyp::catEnd : kind)) {
        case MFangTyp::catMiddle:
            pts = {apex, BR, BL, apex, apex, apex, apex, apex};
            break;
        case MFangTyp::catPerpendicular:
            pts = {TL, BL, BR, QPointF(P.x, P.y + sy), QPointF(P.x - sx, P.y), TL, TL, TL};
            break;
        case MFangTyp::catGrid:
        case MFangTyp::catContour:
            pts = {TL, BR, BL, TR, TL, TL, TL, TL};
            break;
        case MFangTyp::catVirtualExtension:
            pts = {qp(extension[0]), qp(extension[1])};
            break;
        default:
            pts = {TL, TR, BR, BL, TL, BR, BL, TR};
            break;
        }
        s.SetObjKind(-1, TIEVObjectKind::iekPOLYLINE);
        s.SetObjBitmapIdx(-1, -1);
        s.SetObjPenWidth(-1, kind == MFangTyp::catVirtualExtension && extension ? 2 : 0);
        s.SetObjPenColor(-1, kMagenta);
        s.SetObjPenStyle(-1, TPenStyle::psSolid);
        s.SetObjBrushStyle(-1, TBrushStyle::bsClear);
        s.SetObjGroupNr(-1, -1);
        s.SetObjGroupNr2(-1, -1);
        s.SetObjIsActive(-1, false);
        s.SetObjDrawOrder(-1, 1024);
        s.SetObjConstructionCommand(-1, command);
        s.SetObjStyle(-1, TIEVStyle {TIEVStyleFlag::ievsVisible});
        s.SetObjPolylinePoints(-1, pts);
        s.SetObjVisible(-1, true);
        h = s.AddNewObject();
    });
    return h;
}

int twDrawObject::DrawSnapSymbol(const MCatchInformation &Info)
{
    const MPunkt ext[2] = {Info.p1, Info.p2};
    return drawSymbol(Info.p1, ext, IEVect_vx10Command::vx10_XORCatchInformation);
}

int twDrawObject::DrawBitmapSymbol(const MBitmap &Bitmap)
{
    return drawSymbol(Bitmap.P, nullptr, IEVect_vx10Command::vx10_XORBitmap);
}

// ---- help lines and the selection rectangle -------------------------------------------------

bool twDrawObject::TestIfHelpLine(MLinie &EineLinie)
{
    const MRaumElemente typ = EineLinie.Params.Typ;
    if (!(typ == MRaumElemente::reHLinie
            || (typ == MRaumElemente::reHBogen && Owner->handle_reHBogen_like_reHLinie(LNr))))
        return false;
    const double w = vxZeichenObjekt_InteractionClass::GetVirtualPictureFrameWidth(LNr);
    MPunkt max = Owner->getBildMax(LNr);
    if (m_surface && !m_surface->picture().isNull())
        max = MPunktXY(m_surface->pictureWidth(), m_surface->pictureHeight());
    const MPunkt c[4] = {
        MPunktXY(-w, -w), MPunktXY(max.x + w, -w), MPunktXY(max.x + w, max.y + w), MPunktXY(-w, max.y + w)};
    std::vector<MPunkt> hits;
    for (int k = 0; k < 4; ++k) {
        const MPunkt &a = c[k], &b = c[(k + 1) % 4];
        MPunkt sp;
        if (!twMathObject::GeradenSchnittpunkt(EineLinie.p1, EineLinie.p2, a, b, sp))
            continue;
        const double len = twMathObject::GetDistance(a, b);
        const bool onSide
            = std::abs(twMathObject::GetDistance(a, sp) + twMathObject::GetDistance(sp, b) - len) <= 1e-3;
        const bool corner = MPunktEquals(MPunktXY(sp.x, sp.y), a) || MPunktEquals(MPunktXY(sp.x, sp.y), b);
        if (onSide || corner)
            hits.push_back(sp);
    }
    const MPunkt o1 = EineLinie.p1, o2 = EineLinie.p2;
    if (hits.size() >= 2) {
        std::size_t bi = 0, bj = 1;
        double best = -1;
        for (std::size_t i = 0; i < hits.size(); ++i)
            for (std::size_t j = i + 1; j < hits.size(); ++j)
                if (const double d = twMathObject::GetDistance(hits[i], hits[j]); d > best) {
                    best = d;
                    bi = i;
                    bj = j;
                }
        MPunkt a = hits[bi], b = hits[bj];
        if (twMathObject::GetDistance(a, o1) > twMathObject::GetDistance(b, o1))
            std::swap(a, b);
        EineLinie.p1 = MPunktXYZ(a.x, a.y, o1.z);
        EineLinie.p2 = MPunktXYZ(b.x, b.y, o2.z);
    }
    const double factor = !EineLinie.Params.checkBounds && EineLinie.Params.Stil == Qt::SolidLine ? 10 : 1;
    if (factor != 1) {
        const MPunkt a = EineLinie.p1, b = EineLinie.p2;
        EineLinie.p1 = MPunktXYZ(b.x + factor * (a.x - b.x), b.y + factor * (a.y - b.y), a.z);
        EineLinie.p2 = MPunktXYZ(a.x + factor * (b.x - a.x), a.y + factor * (b.y - a.y), b.z);
    }
    return false;
}

void twDrawObject::Select(int x1, int y1, int x2, int y2)
{
    Deselect();
    MPunkt a = MPunktXY(x1, y1), b = MPunktXY(x2, y2);
    Zoom2System(a);
    Zoom2System(b);
    // The image of a world rectangle: in a rectified view not the screen's.
    MPunkt q[4] = {a, MPunktXY(b.x, a.y), b, MPunktXY(a.x, b.y)};
    for (MPunkt &p : q)
        System2Zoom(p);
    setUpdateEnabled(false, 848);
    for (int k = 0; k < 4; ++k) {
        MLinie line;
        InitLinie(line);
        line.p1 = q[k];
        line.p2 = q[(k + 1) % 4];
        line.Params.Kartierungsnummer = -1;
        line.Steuerung.Prioritaet = MPrioritaet::prioStandard;
        LSelectionRectangleIndex[std::size_t(k)] = drawXORLine(line);
    }
    setUpdateEnabled(true, 848);
    ForceUpdate();
}

void twDrawObject::Deselect()
{
    setUpdateEnabled(false, 835);
    if (m_surface)
        m_surface->DeSelect();
    for (int &h : LSelectionRectangleIndex)
        if (h != -1) {
            if (m_surface)
                m_surface->RemoveObject(h);
            h = -1;
        }
    setUpdateEnabled(true, 835);
}

// ---- the cursor -----------------------------------------------------------------------------

void twDrawObject::ApplyAnchorCode(MPunkt &P, const MPunkt &Vector) const
{
    if (P.z == -1) {
        P.x += Vector.x;
        P.y += Vector.y;
    } else if (P.z == 1) {
        const MPunkt q
            = fang().islastCatchPointused(LNr) ? fang().getLastCatchPoint(LNr) : fang().getCursorPos(LNr);
        P.x = q.x;
        P.y = q.y;
    } else if (P.z == -2) {
        P.x = Vector.x;
        P.y = Vector.y;
    }
}

bool twDrawObject::RedrawXOREntries(const MPunkt &Vector)
{
    twXORListe &main = fang().LScrXORListe;
    bool snap = false;
    for (int i = 0; i < main.Count(); ++i)
        if (const MDrawItem *e = main.get(i); e && e->Kind == MElementTyp::elemCatchInformation)
            snap = true;
    std::vector<twXORListe *> lists {&main};
    // The persistent figures hide while a snap symbol shows.
    if (!snap)
        lists.push_back(&fang().LScrXORListe_persistent);
    bool any = false;
    for (twXORListe *list : lists)
        for (int i = 0; i < list->Count(); ++i) {
            MDrawItem *e = list->get(i);
            if (!e)
                continue;
            any = true;
            if (e->ScreenIndex == 1)
                e->ScreenIndex = 0;
            if (MLinie *l = e->as<MLinie>()) {
                ApplyAnchorCode(l->p1, Vector);
                ApplyAnchorCode(l->p2, Vector);
                e->Handle = drawXORLine(*l);
            } else if (MBogen *b = e->as<MBogen>()) {
                if (b->p1.z == -2) {
                    const double hw = (b->p2.x - b->p1.x) / 2, hh = (b->p2.y - b->p1.y) / 2;
                    const MPunkt c = fang().getCursorPos(LNr);
                    b->p1.x = c.x - hw;
                    b->p1.y = c.y - hh;
                    b->p2.x = c.x + hw;
                    b->p2.y = c.y + hh;
                } else {
                    ApplyAnchorCode(b->p1, Vector);
                    ApplyAnchorCode(b->p2, Vector);
                }
                e->Handle = DrawXORArc(*b);
            } else if (MRechteck *r = e->as<MRechteck>()) {
                ApplyAnchorCode(r->p1, Vector);
                ApplyAnchorCode(r->p2, Vector);
                if (m_surface)
                    m_surface->SetObjConstructionCommand(-1, IEVect_vx10Command::vx10_XORRechteck);
            } else if (MFlaeche *a = e->as<MFlaeche>()) {
                for (MPunkt &p : a->Ecken)
                    ApplyAnchorCode(p, Vector);
                if (m_surface)
                    m_surface->SetObjConstructionCommand(-1, IEVect_vx10Command::vx10_XORFlaeche);
            } else if (MBitmap *bm = e->as<MBitmap>()) {
                ApplyAnchorCode(bm->P, Vector);
                e->Handle = DrawBitmapSymbol(*bm);
            } else if (MCatchInformation *ci = e->as<MCatchInformation>()) {
                ApplyAnchorCode(ci->p1, Vector);
                ApplyAnchorCode(ci->p2, Vector);
                e->Handle = DrawSnapSymbol(*ci);
            }
        }
    return any;
}

bool twDrawObject::DrawPreviewPolylines(
    std::vector<std::vector<MPunkt>> &PaintPoints, vxAktion LAction, bool placeForm)
{
    using R = MRaumElemente;
    const R kind = Owner->getConstructionElem(LNr);
    const vxCalibrationAction cal = Owner->getCalibrationAction(LNr);
    bool drawn = false;
    for (std::vector<MPunkt> &A : PaintPoints) {
        const int n = int(A.size());
        if (kind == R::reKreisBogen) {
            if (n >= 4) {
                MBogen arc;
                InitBogen(arc);
                arc.p1 = A[0];
                arc.p2 = A[1];
                arc.p3 = A[2];
                arc.P4 = A[3];
                AddXOR(arc);
                drawn = true;
            }
            continue;
        }
        MLinie line;
        InitLinie(line);
        switch (kind) {
        case R::reHLinie:
            line.Params.Typ = R::reHLinie;
            break;
        case R::reLinie:
        case R::reTuer:
        case R::reFenster:
        case R::reDurchbruch:
        case R::reText:
        case R::reLinienBemassung:
        case R::reBogen:
        case R::reHalbkreis:
        case R::reNeck:
        case R::reSpline:
            line.Params.Typ = R::reLinie;
            break;
        default:
            line.Params.Typ = n == 2 && !placeForm ? R::reHLinie : R::reLinie;
            break;
        }
        bool mapped = false;
        const bool setPoint
            = cal >= vxCalibrationAction::calActSetPoint1 && cal <= vxCalibrationAction::calActSetPoint4;
        if (cal != vxCalibrationAction::calActNone && !setPoint) {
            const MKartierungEintrag m = Owner->getKartierung(LNr, 1);
            line.Params.Breite = std::uint8_t(std::clamp(m.CommonData.RandStaerke, 0, 255));
            line.Params.Farbe = m.CommonData.Randfarbe;
            line.Params.Kartierungsnummer = 1;
            mapped = true;
        } else {
            line.Params.Kartierungsnummer = LAction == vxAktion::actCreateParallelShape2
                ? Owner->getParallelshapeInformation(LNr).Kartierungsnummer
                : -1;
        }
        line.Steuerung.Prioritaet = MPrioritaet::prioXORItem;
        std::vector<char> valid(static_cast<std::size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            valid[std::size_t(i)] = System2Zoom(A[std::size_t(i)]);
        for (int i = 0; i + 1 < n; ++i) {
            if (kind == R::reLinienBemassung && n > 2 && i == 0)
                continue;
            if (valid[std::size_t(i)] && valid[std::size_t(i) + 1]) {
                line.p1 = A[std::size_t(i)];
                line.p2 = A[std::size_t(i) + 1];
                AddXOR(line, mapped);
                drawn = true;
            }
        }
        if (kind != R::reParalleleKontur && n > 2 && valid[0] && valid[std::size_t(n) - 1]) {
            line.p1 = A[std::size_t(n) - 1];
            line.p2 = A[0];
            AddXOR(line, false);
        }
        if (kind == R::reBogenRechteck && n >= 3) {
            line.p1 = A[2];
            line.p2 = A[std::size_t(n) - 2];
            AddXOR(line, false);
        }
    }
    PaintPoints.clear();
    return drawn;
}

bool twDrawObject::DrawPreview(
    const twCollectedPointList *CL, vxAktion LAction, bool TransformationFollows, const MPunkt &cursor)
{
    using A = vxAktion;
    if (LAction == A::actRotate || LAction == A::actScale || LAction == A::actMove || LAction == A::actMirror
        || LAction == A::actMoveCardTo
        || Owner->getCalibrationAction(LNr) == vxCalibrationAction::calActMoveGrid)
        return false;
    if (!TransformationFollows)
        CleanUpXOR();
    std::vector<std::vector<MPunkt>> paint;
    MPlaceFormInformation place = Owner->getPlaceFormInformation(LNr);
    if (LAction == A::actCreateParallelShape2) {
        if (Owner->CalcPreview(LNr, CL, paint, cursor, LAction))
            return DrawPreviewPolylines(paint, LAction, place.placeForm);
        return false;
    }
    if (!CL && !place.placeForm) {
        if (Owner->getConstructionElem(LNr) == MRaumElemente::rePunkt)
            Owner->CalcPreview(LNr, CL, paint, cursor, LAction); // computed, not drawn
        return false;
    }
    if (Owner->getConstructionElem(LNr) == MRaumElemente::reNone)
        return false;
    bool ok = false;
    if (!place.placeForm) {
        ok = Owner->CalcPreview(LNr, CL, paint, cursor, LAction);
    } else {
        place.CurrentAction = LAction;
        Owner->setPlaceFormInformation(LNr, place);
        ok = Owner->CalcPlaceFormPreview(LNr, CL, paint, cursor, LAction != A::actPlaceFormbyRectangle2);
    }
    return ok && DrawPreviewPolylines(paint, LAction, place.placeForm);
}

void twDrawObject::CursorMoved(const MPunkt &P, bool mitFang, const twCollectedPointList *CL,
    vxAktion LAction, bool TransformationFollows)
{
    const bool was = getUpdateEnabled();
    setUpdateEnabled(false, 20000);

    // From here on world coordinates: a snapped point as it comes (also a
    // repeated snap's), any other converted once.
    MPunkt p = P;
    fang().CursorMoved(LNr, p, mitFang, true);
    const bool moved = p.x != P.x || p.y != P.y || p.z != P.z;
    if (!moved)
        Zoom2System(p);
    m_cursorVector = Owner->DoOrtho(LNr, p, CL, LAction);
    fang().setGlobalPos(LNr, p);
    LlastMouseMovePoint = fang().getLastCatchPoint(LNr);

    if (LDoUpdateContstructPreview)
        DrawPreview(CL, LAction, TransformationFollows, p);

    DelLastXOR(MElementTyp::elemCatchInformation);
    const MFangTyp kind = fang().getFangTyp(LNr);
    const vxZeichenObjekt_vxFangObjekt_Unit &f = fang();
    std::optional<MCatchInformation> info;
    switch (kind) {
    case MFangTyp::catEnd:
        info = f.FangEndpunkt();
        break;
    case MFangTyp::catMiddle:
        info = f.FangMittelpunkt();
        break;
    case MFangTyp::catPerpendicular:
        info = f.FangLot();
        break;
    case MFangTyp::catContour:
        info = f.FangKontur();
        break;
    case MFangTyp::catGrid:
        info = f.FangRaster();
        break;
    case MFangTyp::catVirtualExtension:
        info = f.FangVirtualExtension();
        break;
    default:
        break;
    }
    if (info)
        fang().setCatchID(LNr, AddXOR(*info));

    removeXORObjects(fang().LScrXORListe);
    removeXORObjects(fang().LScrXORListe_persistent);
    const bool redrawn = RedrawXOREntries(m_cursorVector);

    if (Owner->Calibrating(LNr) || (redrawn && was)) {
        setUpdateEnabled(true, 20000);
        update();
    }
    setUpdateEnabled(true, 20000);
}
