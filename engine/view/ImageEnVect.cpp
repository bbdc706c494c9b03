#include "engine/view/ImageEnVect.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace imageview;
using CommonStructs::IEVect_vx10Command;
using CommonStructs::IEVect_vx10CommandSet;

bool TImageEnVect::doEncapsulateBMP = true;
bool TImageEnVect::Draw24BitBitmaps = true;
bool TImageEnVect::Draw1BitBitmaps = true;

namespace {

// The brush colour "none".
constexpr TColor kClNone = 0x1FFFFFFF;

} // namespace

TImageEnVect::TImageEnVect(QWidget *parent) : TImageEnVectBasicClass(parent)
{
    for (int k = int(TIEVObjectKind::iekNONE); k <= int(TIEVObjectKind::iekCIRCLE); ++k)
        visibleElementKinds.insert(TIEVObjectKind(k));
    dopreDraw.fill(true);
    PolygoneHashtable.resize(kMappings);
    for (int i = 0; i < kMappings; ++i)
        PolygoneHashtable[std::size_t(i)].pnr = i - 1;
    doEncapsulateBMP = Draw24BitBitmaps = Draw1BitBitmaps = true;
    LPaintVectElemswithUpdate = true;
    set_updateenabled(true);
}

TImageEnVect::~TImageEnVect() = default;

std::unique_ptr<VectObject> TImageEnVect::createObjectRecord() const
{
    return std::make_unique<KvoVectObject>();
}

int TImageEnVect::AddObjectRecord(std::unique_ptr<VectObject> obj)
{
    const int handle = TImageEnVectBasicClass::AddObjectRecord(std::move(obj));
    if (ObjectAdded)
        ObjectAdded(handle);
    return handle;
}

int TImageEnVect::drawIndexOf(const VectObject &obj) const
{
    return static_cast<const KvoVectObject &>(obj).kvoParams.GroupNr;
}

void TImageEnVect::SetObjRenderWithAlphaChannel(int handle, bool value)
{
    SetObjAttributes(
        handle, [&](KvoVectObject &o) { o.kvoParams.FloodFillingParams.renderwithAlphaChannel = value; });
}

void TImageEnVect::SetObjFFPDirectAccessNr(int handle, int value)
{
    SetObjAttributes(handle, [&](KvoVectObject &o) { o.kvoParams.FFPDirectAccessNr = value; });
}

void TImageEnVect::SetObjFFPAlphaBitmapOperation(int handle, MAlphaBitmapOperation value)
{
    SetObjAttributes(handle, [&](KvoVectObject &o) { o.kvoParams.FFPAlphaBitmapOperation = value; });
}

void TImageEnVect::SetObjIsActive(int handle, bool value)
{
    SetObjAttributes(handle, [&](KvoVectObject &o) { o.kvoParams.IsActive = value; });
}

void TImageEnVect::markDrawOrder(int value)
{
    if (value < 0 || value >= kDrawOrders)
        throw std::range_error("draw order outside 0..1024");
    UsedDrawOrders[std::size_t(value)] = true;
}

void TImageEnVect::SetObjDrawOrder(int handle, int value)
{
    markDrawOrder(value);
    SetObjAttributes(handle, [&](KvoVectObject &o) { o.kvoParams.DrawOrder = value; });
}

void TImageEnVect::setDrawOrder(KvoVectObject &obj, int value)
{
    markDrawOrder(value);
    obj.kvoParams.DrawOrder = value;
}

void TImageEnVect::SetObjBrushStyle2(int handle, TBrushStyle value)
{
    SetObjAttributes(handle, [&](KvoVectObject &o) { o.ObjStyle.BrushStyle2 = value; });
}

void TImageEnVect::SetObjxAbzug(int handle, MSurfaceType value)
{
    SetObjAttributes(handle, [&](KvoVectObject &o) { o.kvoParams.xAbzug = value; });
}

void TImageEnVect::SetObjVisible(int handle, bool value)
{
    SetObjAttributes(handle, [&](KvoVectObject &o) { o.kvoParams.Visible = value; });
}

void TImageEnVect::SetObjConstructionCommand(int handle, IEVect_vx10Command value)
{
    SetObjAttributes(handle, [&](KvoVectObject &o) { o.kvoParams.ConstructionCommand = value; });
}

void TImageEnVect::SetObjBrushColor2(int handle, TColor value)
{
    SetObjAttributes(handle, [&](KvoVectObject &o) { o.ObjStyle.BrushColor2 = value; });
}

void TImageEnVect::widenUsedMappings(int value)
{
    minusedKart = std::min(minusedKart, value);
    maxusedKart = std::max(maxusedKart, value);
}

void TImageEnVect::takeGroupNr(int &field, int value)
{
    if (!isMappingNr(value))
        return;
    field = value;
    widenUsedMappings(value);
}

void TImageEnVect::SetObjGroupNr(int handle, int value)
{
    if (!isMappingNr(value))
        return;
    SetObjAttributes(handle, [&](KvoVectObject &o) { takeGroupNr(o.kvoParams.GroupNr, value); });
}

void TImageEnVect::SetObjGroupNr2(int handle, int value)
{
    if (!isMappingNr(value))
        return;
    SetObjAttributes(handle, [&](KvoVectObject &o) { takeGroupNr(o.kvoParams.GroupNr2, value); });
}

void TImageEnVect::setGroupNrs(KvoVectObject &obj, int nr, int nr2)
{
    takeGroupNr(obj.kvoParams.GroupNr, nr);
    takeGroupNr(obj.kvoParams.GroupNr2, nr2);
}

IEVEctFloodFillingParams TImageEnVect::getFloodFillingParams(int nr)
{
    for (VectObject *v : objectList()) {
        const auto *o = static_cast<KvoVectObject *>(v);
        if (o->control.BitmapIdx != -1 && (o->kvoParams.GroupNr == nr || o->kvoParams.GroupNr == nr + 1020))
            return o->kvoParams.FloodFillingParams;
    }
    return {};
}

void TImageEnVect::SetFloodFillingParams(int nr, const IEVEctFloodFillingParams &params)
{
    for (VectObject *v : objectList()) {
        auto *o = static_cast<KvoVectObject *>(v);
        if (o->control.BitmapIdx != -1 && (o->kvoParams.GroupNr == nr || o->kvoParams.GroupNr == nr + 1020))
            o->kvoParams.FloodFillingParams = params;
    }
}

void TImageEnVect::PerformUpdate()
{
    const bool was = updateEnabled();
    set_updateenabled(true);
    if (LPaintVectElemswithUpdate)
        Update();
    set_updateenabled(was);
}

void TImageEnVect::ForceUpdate()
{
    const bool was = updateEnabled();
    set_updateenabled(true);
    if (LForceUpdateenabled && !inForceUpdate) {
        inForceUpdate = true;
        PerformUpdate();
        inForceUpdate = false;
    }
    set_updateenabled(was);
}

void TImageEnVect::resetDisplay()
{
    set_updateenabled(true);
    LForceUpdateenabled = true;
}

double TImageEnVect::getNormalizedFontSize() const
{
    if (!LFontSizeNormalized)
        return 1.0;
    return pictureWidth() / 2000.0 * 1.5;
}

QRectF TImageEnVect::GetSelectedObjectsRect()
{
    double left = pictureWidth(), top = pictureHeight(), right = 0, bottom = 0;
    for (int h : selectedObjects()) {
        const VectObject *o = GetObj(h);
        left = std::min({left, o->Koords.x1, o->Koords.x2});
        top = std::min({top, o->Koords.y1, o->Koords.y2});
        right = std::max({right, o->Koords.x1, o->Koords.x2});
        bottom = std::max({bottom, o->Koords.y1, o->Koords.y2});
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void TImageEnVect::SetMouseHint(const QString &value)
{
    const bool was = updateEnabled();
    set_updateenabled(false);
    LHintText = value;
    Ldoshowhint = !value.isEmpty();
    if (LHintindex != -1)
        SetObjText(LHintindex, value);
    set_updateenabled(was);
}

void TImageEnVect::ShowMouseHintObject(int x, int y)
{
    const bool show = Ldoshowhint && !LHintText.isEmpty();
    if (!show && LHintindex == -1)
        return;
    const bool was = updateEnabled();
    set_updateenabled(false);
    if (show) {
        const int h = LHintindex;
        SetObjKind(h, TIEVObjectKind::iekTEXT);
        SetObjText(h, LHintText);
        SetObjRect(h, x + 10, y - 25, x + 10 + canvasTextWidth(LHintText) - 1, y - 1);
        SetObjFontAngle(h, 0);
        SetObjFontName(h, QStringLiteral("Arial"));
        SetObjFontHeight(h, 20);
        SetObjTextAlign(h, imageview::TIEAlignment::iejLeft);
        SetObjPenColor(h, 0);
        SetObjStyle(h,
            imageview::TIEVStyle {
                TIEVStyleFlag::ievsVisible, TIEVStyleFlag::ievnoCheckBounds, TIEVStyleFlag::ievWithBox});
        if (LHintindex == -1) {
            LHintindex = AddNewObject();
            // Shown whatever the template's visibility and command were.
            SetObjVisible(LHintindex, true);
            SetObjConstructionCommand(LHintindex, IEVect_vx10Command::vx10_XORElemente);
            SetObjDrawOrder(LHintindex, 1024);
        }
    } else {
        RemoveObject(LHintindex);
        LHintindex = -1;
    }
    set_updateenabled(was);
    Update();
}

void TImageEnVect::DrawLabelBox(QPainter &canvas, int x, int y, const QString &text, int fontHeight)
{
    if (text.isEmpty())
        return;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, fontHeight));
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    font.setPixelSize(std::max(1, fontHeight - 4));
    canvas.save();
    canvas.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    canvas.setBrush(LOrthoMode ? QColor(255, 255, 0) : QColor(255, 255, 255));
    canvas.drawRect(QRect(QPoint(x - 3, y - 1), QPoint(x + w + 5, y - 1 + h)));
    canvas.setFont(font);
    canvas.setBrush(Qt::NoBrush);
    canvas.setClipRect(QRect(QPoint(x - 6, y), QPoint(x + w + 8, y + h)), Qt::IntersectClip);
    canvas.drawText(QPoint(x - 1, y + 1 + QFontMetrics(font).ascent()), text);
    canvas.restore();
}

void TImageEnVect::Setzoomtopoint(bool value)
{
    lzoomcentered = value;
    if (centerpointHandle != -10) {
        RemoveObject(centerpointHandle);
        centerpointHandle = -10;
    }
    Update();
    if (!value)
        return;
    const int d = int(std::lround(CenterPunktDurchmesser));
    SetObjKind(-1, TIEVObjectKind::iekCIRCLE);
    SetObjPenWidth(-1, std::max(1, d));
    SetObjPenColor(-1, CenterPunktFarbe);
    SetObjPenStyle(-1, TPenStyle::psInsideFrame);
    SetObjBrushStyle(-1, TBrushStyle::bsClear);
    SetObjRect(-1, Zoompoint.x() - d, Zoompoint.y() - d, Zoompoint.x() - d + 9, Zoompoint.y() - d + 9);
    const bool was = updateEnabled();
    set_updateenabled(false);
    centerpointHandle = AddNewObject();
    SetObjVisible(centerpointHandle, true);
    SetObjConstructionCommand(centerpointHandle, IEVect_vx10Command::vx10_XORPunkt);
    set_updateenabled(was);
    Update();
}

void TImageEnVect::ZeichneCenterpunkt()
{
    if (centerpointHandle == -10)
        return;
    if (std::lround(CenterPunktDurchmesser) == 0)
        CenterPunktDurchmesser = 0.51;
    const double d = CenterPunktDurchmesser;
    SetObjPenWidth(centerpointHandle, std::max(1, int(std::lround(d))));
    SetObjLeft(centerpointHandle, double(std::lround(Zoompoint.x() - d)));
    SetObjTop(centerpointHandle, double(std::lround(Zoompoint.y() - d)));
}

void TImageEnVect::Select2(double x1, double y1, double x2, double y2)
{
    if (LSelectionRectangleIndex != -1) {
        RemoveObject(LSelectionRectangleIndex);
        LSelectionRectangleIndex = -1;
    }
    SetObjKind(-1, TIEVObjectKind::iekPOLYLINE);
    SetObjPenWidth(-1, 0);
    SetObjGroupNr(-1, 0);
    SetObjBrushStyle(-1, TBrushStyle::bsClear);
    SetObjBrushColor(-1, kClNone);
    SetObjIsActive(-1, false);
    SetObjDrawOrder(-1, 1023);
    SetObjConstructionCommand(-1, IEVect_vx10Command::vx10_selectionRectangle);
    SetObjVisible(-1, true);
    SetObjPolylinePoints(-1, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
    LSelectionRectangleIndex = AddNewObject();
}

void TImageEnVect::DeSelect()
{
    if (LSelectionRectangleIndex != -1) {
        RemoveObject(LSelectionRectangleIndex);
        LSelectionRectangleIndex = -1;
    }
    Update();
    TImageEnVectBasicClass::DeSelect();
}

IEVect_vx10CommandSet TImageEnVect::completeVisibleConstructionCommandSet()
{
    IEVect_vx10CommandSet set;
    for (int c = 0; c <= int(IEVect_vx10Command::vx10_selectionRectangle); ++c)
        set.insert(IEVect_vx10Command(c));
    return set;
}

IEVect_vx10CommandSet TImageEnVect::getAlwaysVisibleConstructionCommandSet()
{
    IEVect_vx10CommandSet set {IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt,
        IEVect_vx10Command::vx10_KonstruktionslinieObjektivkorrektur,
        IEVect_vx10Command::vx10_tempKonstruktionslinie,
        IEVect_vx10Command::vx10_ProgrammsteuerungKalibrierungHilfsbogen,
        IEVect_vx10Command::vx10_ProgrammsteuerungKalibrierungSchnittpunkt,
        IEVect_vx10Command::vx10_selectionRectangle};
    for (int c = int(IEVect_vx10Command::vx10_XORElemente); c <= int(IEVect_vx10Command::vx10_XORPunkt); ++c)
        set.insert(IEVect_vx10Command(c));
    return set;
}

bool TImageEnVect::isAlwaysVisibleConstructionCommand(int command)
{
    return command >= 0 && command <= 79
        && getAlwaysVisibleConstructionCommandSet().contains(IEVect_vx10Command(command));
}

bool TImageEnVect::isVisibleCommand(IEVect_vx10Command command) const
{
    return visibleElements.contains(VisibilityCommandOf(command))
        || isAlwaysVisibleConstructionCommand(int(command));
}

bool TImageEnVect::isVisibleCommand(const VectObject &obj)
{
    const MKvoParams &p = static_cast<const KvoVectObject &>(obj).kvoParams;
    return p.Visible && isVisibleCommand(p.ConstructionCommand);
}

bool TImageEnVect::isDrawable(TIEVObjectKind kind, int index)
{
    return index >= -10 && index <= 1019 && kind <= TIEVObjectKind::iekCIRCLE;
}

void TImageEnVect::DrawVectsTo(QPainter &canvas, const QRect &printRect, double penFactor, bool withFilling,
    double textFactor, bool withSelection, bool antialias)
{
    DrawDest dest;
    dest.IsUsed = true;
    dest.Left = printRect.left();
    dest.Top = printRect.top();
    dest.Right = printRect.left() + printRect.width();
    dest.Bottom = printRect.top() + printRect.height();
    dest.PenFactor = penFactor;
    dest.withFilling = withFilling;
    dest.TextFactor = textFactor;
    dest.WithSelection = withSelection;
    dest.AntiAlias = antialias;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, antialias);
    paintObjects(canvas, true, dest, nullptr);
    canvas.restore();
}

void TImageEnVect::DrawVectsTo(QImage &target, const QRect &printRect, double penFactor, bool withFilling,
    double textFactor, bool withSelection, bool antialias)
{
    QPainter canvas(&target);
    DrawVectsTo(canvas, printRect, penFactor, withFilling, textFactor, withSelection, antialias);
}
