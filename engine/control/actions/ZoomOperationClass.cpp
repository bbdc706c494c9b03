#include "engine/control/actions/ZoomOperationClass.h"

#include "engine/control/controller/ControlAccess.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"

#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

using CommonStructs::vxAktion;

namespace {

// The zoom within the surface's limits (a limit of 0 is no limit).
double bounded(const TImageEnVect &s, double zoom)
{
    if (s.zoomMinp > 0)
        zoom = std::max(zoom, double(s.zoomMinp));
    if (s.zoomMaxp > 0)
        zoom = std::min(zoom, double(s.zoomMaxp));
    return zoom;
}

void setAction(vxAktion a)
{
    if (twControlObjectX *c = getControlObject())
        c->SetAction(a);
}

void statusText(const QString &text)
{
    if (twFrontEndClass *fe = getFrontEnd())
        fe->SetStatusInfo(0, text);
}

} // namespace

twZoomOperationClass::twZoomOperationClass() = default;
twZoomOperationClass::~twZoomOperationClass() = default;

TImageEnVect *twZoomOperationClass::surface()
{
    // The surface the drawing interaction draws on now.
    twProjectManagementClass *pm = controlaccess::project();
    vxZeichenObjekt_InteractionClass *facade = pm ? pm->DrawObj() : nullptr;
    if (TImageEnVect *s = facade ? facade->PaintBox() : nullptr)
        return s;
    return pm ? pm->PaintBox() : nullptr;
}

void twZoomOperationClass::refresh()
{
    if (twProjectManagementClass *pm = controlaccess::project())
        if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
            facade->update();
}

void twZoomOperationClass::zoomAtMiddle(TImageEnVect &s, double zoom)
{
    s.ZoomAt(s.width() / 2, s.height() / 2, bounded(s, zoom), false);
}

void twZoomOperationClass::ZoomGrenzen()
{
    if (twProjectManagementClass *pm = controlaccess::project())
        if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
            facade->PaintboxFit();
    refresh();
}

void twZoomOperationClass::ZoomGrenzen_after_ms(int ms)
{
    aTimer.reset();
    aTimer = std::make_unique<QTimer>();
    aTimer->setSingleShot(true);
    aTimer->setInterval(ms);
    QObject::connect(aTimer.get(), &QTimer::timeout, [this] {
        ZoomGrenzen();
        // Freed after the slot has returned.
        if (QTimer *t = aTimer.release())
            t->deleteLater();
    });
    aTimer->start();
}

bool twZoomOperationClass::fitPending() const
{
    return aTimer && aTimer->isActive();
}

void twZoomOperationClass::ZoomPlus()
{
    TImageEnVect *s = surface();
    if (!s)
        return;
    const double zoom = bounded(*s, s->Zoom() * Factor);
    if (s->zoomtopoint())
        s->ZoomAt(int(std::lround(s->XBmp2ScrD(s->Zoompoint.x()))),
            int(std::lround(s->YBmp2ScrD(s->Zoompoint.y()))), zoom, false);
    else
        zoomAtMiddle(*s, zoom);
    refresh();
}

void twZoomOperationClass::ZoomMinus()
{
    TImageEnVect *s = surface();
    if (!s)
        return;
    zoomAtMiddle(*s, s->Zoom() / Factor);
    refresh();
}

void twZoomOperationClass::Zoom100()
{
    TImageEnVect *s = surface();
    if (s && s->Zoom() != 100)
        zoomAtMiddle(*s, 100);
}

void twZoomOperationClass::incZoom(double val)
{
    if (TImageEnVect *s = surface())
        s->setZoom(bounded(*s, s->Zoom() + val));
}

void twZoomOperationClass::decZoom(double val)
{
    if (TImageEnVect *s = surface())
        s->setZoom(bounded(*s, s->Zoom() - val));
}

void twZoomOperationClass::ZoomArea()
{
    if (TImageEnVect *s = surface())
        s->setCursor(Qt::CrossCursor);
    setAction(vxAktion::actSelectRectangle);
}

bool twZoomOperationClass::ZoomToAreaClick()
{
    twControlObjectX *c = getControlObject();
    twVelunorProjectControlVars *v = controlaccess::vars();
    if (!c || !v)
        return false;
    const QPoint at = v->LLastMousePosition;
    if (c->Aktion() == vxAktion::actSelectRectangle) {
        startZoomSelection(at.x(), at.y());
        c->simpleActionSwitch(vxAktion::actSelectRectangle2);
        statusText(tr("2. Fensterpunkt wählen"));
        return true;
    }
    if (c->Aktion() != vxAktion::actSelectRectangle2)
        return false;
    zoom2Selection(at.x(), at.y());
    if (!c->OperationFinished())
        c->SetAction(vxAktion::actSelect);
    refresh();
    if (TImageEnVect *s = surface())
        s->unsetCursor();
    ZoomedIn();
    if (twFrontEndClass *fe = getFrontEnd())
        fe->clearStatus();
    // The scroll bars follow once the press handler has returned; no
    // nested event loop, so a second press cannot re-enter it.
    QPointer<TImageEnVect> s = surface();
    QTimer::singleShot(0, [s] {
        if (s)
            s->update();
    });
    return true;
}

void twZoomOperationClass::startZoomSelection(int x, int y)
{
    firstSelectedZoomAreaPoint = QPoint(x, y);
    if (twControlObjectX *c = getControlObject())
        if (c->Aktion() != vxAktion::actSelectRectangle)
            c->SetAction(vxAktion::actSelectRectangle);
}

void twZoomOperationClass::Select(int x, int y)
{
    TImageEnVect *s = surface();
    if (!s)
        return;
    const QPoint a = firstSelectedZoomAreaPoint;
    s->Select2(s->XScr2Bmp(a.x()), s->YScr2Bmp(a.y()), s->XScr2Bmp(x), s->YScr2Bmp(y));
}

void twZoomOperationClass::zoom2Selection(int x, int y)
{
    zoomSelection(firstSelectedZoomAreaPoint.x(), firstSelectedZoomAreaPoint.y(), x, y);
    if (twControlObjectX *c = getControlObject())
        c->simpleActionSwitch(vxAktion::actSelect);
}

void twZoomOperationClass::cancelZoomSelection()
{
    if (TImageEnVect *s = surface()) {
        s->DeSelect();
        s->unsetCursor();
    }
    setAction(vxAktion::actSelect);
    if (twFrontEndClass *fe = getFrontEnd())
        fe->clearStatus();
}

void twZoomOperationClass::zoomSelection(int x1, int y1, int x2, int y2)
{
    TImageEnVect *s = surface();
    if (!s)
        return;
    // The window in picture pixels fills the surface.
    const double bx1 = s->XScr2Bmp(std::min(x1, x2)), by1 = s->YScr2Bmp(std::min(y1, y2));
    const double bx2 = s->XScr2Bmp(std::max(x1, x2)), by2 = s->YScr2Bmp(std::max(y1, y2));
    const double w = std::max(1.0, bx2 - bx1), h = std::max(1.0, by2 - by1);
    const double zoom = bounded(*s, 100.0 * std::min(s->width() / w, s->height() / h));
    s->setZoom(zoom);
    const double cx = (bx1 + bx2) / 2, cy = (by1 + by2) / 2;
    s->setViewXY(cx - s->width() * 50.0 / zoom, cy - s->height() * 50.0 / zoom);
    s->DeSelect();
}

void twZoomOperationClass::ZoomToCalPoint(int Nr, double ZoomFactor)
{
    twProjectManagementClass *pm = controlaccess::project();
    TImageEnVect *s = surface();
    twStructure *ws = pm ? pm->CurrentWorkspace() : nullptr;
    if (!s || !ws || controlaccess::calibrationAction() != vxCalibrationAction::calActMoveGrid || Nr < 1
        || Nr > 4)
        return;
    const QList<twAttributObjekt *> grids
        = ws->getallElemsWithTemporaryInformation(QString::fromLatin1(kCalibrationGridMarker));
    auto *grid = grids.isEmpty() ? nullptr : dynamic_cast<twGraphicalElement *>(grids.first());
    if (!grid || grid->PointCount() < Nr)
        return;
    CommonStructs::MXPunkt corner;
    grid->GetPoint(Nr - 1, corner);
    const MPunkt P = corner.Punkt;
    const double W = s->pictureWidth(), H = s->pictureHeight();
    const double f = ZoomFactor > 1 ? ZoomFactor : 1;
    const double dx = std::nearbyint(W / f), dy = std::nearbyint(H / f);
    // The grid's y axis points upwards.
    const double x1 = std::nearbyint(P.x - dx), y1 = std::nearbyint((H - P.y) - dy);
    const double x2 = std::nearbyint(P.x + dx), y2 = std::nearbyint((H - P.y) + dy);
    startZoomSelection(s->XBmp2Scr(x1), s->YBmp2Scr(y1));
    zoom2Selection(s->XBmp2Scr(x2), s->YBmp2Scr(y2));
    grid->UpdateDrawObject(false);
}

void twZoomOperationClass::ZoomedIn()
{
    afterZoom(false);
}

void twZoomOperationClass::ZoomedOut()
{
    afterZoom(true);
}

void twZoomOperationClass::afterZoom(bool out)
{
    twProjectManagementClass *pm = controlaccess::project();
    vxZeichenObjekt_InteractionClass *facade = pm ? pm->DrawObj() : nullptr;
    if (facade) {
        // The catch width is set in screen pixels; the radius in picture
        // pixels follows the new zoom, so that a catch reaches as far on
        // the screen as before.
        const MFangvxEinstellungen f = facade->getFangvxEinstellungen(0);
        const twCatchObject *c = facade->CatchObject();
        facade->updateFangvxEinstellungen(
            0, f.WeltFangweite, f.fangbareObjekte, c ? c->getCatchwidth() : f.ZoomFangweite, false);
    }
    if (TImageEnVect *s = surface()) {
        const double d = s->XScr2Bmp(5) - s->XScr2Bmp(0);
        s->CenterPunktDurchmesser = d < 2 ? 1 : d;
        s->ZeichneCenterpunkt();
        if (out)
            s->Setzoomtopoint(false);
    }
    if (twFrontEndClass *fe = getFrontEnd()) {
        fe->Caption(true);
        if (twVelunorProjectControlVars *v = controlaccess::vars())
            fe->MouseMove(nullptr, v->LLastMoveShift, v->LLastMousePosition.x(), v->LLastMousePosition.y());
    }
}

void twZoomOperationClass::ZoomGestureEvent(
    int initialZoomDistance, int, int actZoomDistance, bool firstEvent, bool, bool, bool &)
{
    TImageEnVect *s = surface();
    if (!s)
        return;
    if (firstEvent)
        ZoomGestureInitialZoomValue = s->Zoom();
    if (initialZoomDistance == 0)
        return;
    s->setZoom(bounded(*s, ZoomGestureInitialZoomValue * actZoomDistance / initialZoomDistance));
    refresh();
}

namespace {

// The surface's scroll bars, whose messages a pan holds back.
void blockScrolling(TImageEnVect &s, bool block)
{
    for (QScrollBar *bar : {s.horizontalScrollBar(), s.verticalScrollBar()})
        if (bar)
            bar->blockSignals(block);
}

} // namespace

void twZoomOperationClass::PanGestureEvent(QPoint initialGesturePoint, QPoint, QPoint actGesturePoint,
    bool firstEvent, bool lastEvent, bool, bool &Handled)
{
    TImageEnVect *s = surface();
    if (!s)
        return;
    if (firstEvent) {
        blockScrolling(*s, true);
        initialPanPointX = s->ViewX();
        initialPanPointY = s->ViewY();
    }
    const QPoint d = initialGesturePoint - actGesturePoint;
    s->setViewXY(initialPanPointX + d.x(), initialPanPointY + d.y());
    if (lastEvent)
        blockScrolling(*s, false);
    Handled = true;
}

twZoomOperationClass *getZoomOperation()
{
    return MEngineSingleton<twZoomOperationClass>::get();
}

twZoomOperationClass *CreateZoomOperation()
{
    return MEngineSingleton<twZoomOperationClass>::create();
}

void FreeZoomOperation()
{
    MEngineSingleton<twZoomOperationClass>::free();
}
