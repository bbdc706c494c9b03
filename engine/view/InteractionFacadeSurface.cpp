// The facade's plain reads and writes of the active draw object and of its
// surface; each does nothing (or answers the zero value) without one.

#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"

namespace {

template <typename R, typename F>
R onDraw(const vxZeichenObjekt_InteractionClass &facade, F &&read, R none = R {})
{
    const twDrawObject *d = facade.GetActiveDrawObject();
    return d ? read(*d) : none;
}

template <typename F>
void withDraw(const vxZeichenObjekt_InteractionClass &facade, F &&write)
{
    if (twDrawObject *d = facade.GetActiveDrawObject())
        write(*d);
}

template <typename F>
void withSurface(const vxZeichenObjekt_InteractionClass &facade, F &&write)
{
    if (TImageEnVect *s = facade.PaintBox())
        write(*s);
}

} // namespace

bool vxZeichenObjekt_InteractionClass::GetzeichnenAktiv() const
{
    return onDraw<bool>(*this, [](const twDrawObject &d) { return d.LZeichnenAktiv; });
}

void vxZeichenObjekt_InteractionClass::SetzeichnenAktiv(bool value)
{
    withDraw(*this, [&](twDrawObject &d) { d.LZeichnenAktiv = value; });
}

bool vxZeichenObjekt_InteractionClass::GetDoUpdateContstructPreview() const
{
    return onDraw<bool>(*this, [](const twDrawObject &d) { return d.LDoUpdateContstructPreview; });
}

void vxZeichenObjekt_InteractionClass::SetDoUpdateContstructPreview(bool value)
{
    withDraw(*this, [&](twDrawObject &d) { d.LDoUpdateContstructPreview = value; });
}

bool vxZeichenObjekt_InteractionClass::GetdoPictureOperation() const
{
    return onDraw<bool>(*this, [](const twDrawObject &d) { return d.LdoPictureOp; });
}

void vxZeichenObjekt_InteractionClass::SetdoPictureOperation(bool value)
{
    withDraw(*this, [&](twDrawObject &d) { d.LdoPictureOp = value; });
}

QString vxZeichenObjekt_InteractionClass::GetLastDisplayedImage() const
{
    return onDraw<QString>(*this, [](const twDrawObject &d) { return d.LLastDisplayedImage; });
}

void vxZeichenObjekt_InteractionClass::SetLastDisplayedImage(const QString &value)
{
    withDraw(*this, [&](twDrawObject &d) { d.LLastDisplayedImage = value; });
}

int vxZeichenObjekt_InteractionClass::GetPrecisionCircleIndex() const
{
    return onDraw<int>(
        *this, [](const twDrawObject &d) { return d.LPrecisionCircleIndex; }, -1);
}

MPunkt vxZeichenObjekt_InteractionClass::GetLastMouseMovePoint() const
{
    return onDraw<MPunkt>(*this, [](const twDrawObject &d) { return d.LlastMouseMovePoint; });
}

void vxZeichenObjekt_InteractionClass::setZoom(double val)
{
    withSurface(*this, [&](TImageEnVect &s) { s.setZoom(val); });
}

double vxZeichenObjekt_InteractionClass::getZoom() const
{
    const TImageEnVect *s = PaintBox();
    return s ? s->Zoom() : 0;
}

void vxZeichenObjekt_InteractionClass::setViewX(int val)
{
    withSurface(*this, [&](TImageEnVect &s) { s.setViewXY(val, s.ViewY()); });
}

void vxZeichenObjekt_InteractionClass::setViewY(int val)
{
    withSurface(*this, [&](TImageEnVect &s) { s.setViewXY(s.ViewX(), val); });
}

int vxZeichenObjekt_InteractionClass::getViewX() const
{
    const TImageEnVect *s = PaintBox();
    return s ? int(s->ViewX()) : 0;
}

int vxZeichenObjekt_InteractionClass::getViewY() const
{
    const TImageEnVect *s = PaintBox();
    return s ? int(s->ViewY()) : 0;
}

void vxZeichenObjekt_InteractionClass::setCursor(const QCursor &cursor)
{
    withSurface(*this, [&](TImageEnVect &s) { s.setCursor(cursor); });
}

void vxZeichenObjekt_InteractionClass::setzoomtopoint(bool val)
{
    withSurface(*this, [&](TImageEnVect &s) { s.Setzoomtopoint(val); });
}

void vxZeichenObjekt_InteractionClass::setOrthoMode(bool val)
{
    withSurface(*this, [&](TImageEnVect &s) { s.LOrthoMode = val; });
}

void vxZeichenObjekt_InteractionClass::setMouseHint(const QString &MH)
{
    withSurface(*this, [&](TImageEnVect &s) { s.SetMouseHint(MH); });
}

void vxZeichenObjekt_InteractionClass::clear()
{
    withSurface(*this, [](TImageEnVect &s) { s.setPicture(QImage()); });
}

void vxZeichenObjekt_InteractionClass::setPaintVectElemswithUpdate(bool val)
{
    withSurface(*this, [&](TImageEnVect &s) { s.LPaintVectElemswithUpdate = val; });
}

void vxZeichenObjekt_InteractionClass::setForceUpdateenabled(bool val)
{
    withSurface(*this, [&](TImageEnVect &s) { s.LForceUpdateenabled = val; });
}

void vxZeichenObjekt_InteractionClass::PaintboxFit()
{
    withSurface(*this, [](TImageEnVect &s) { s.setZoom(s.FitZoom()); });
}

void vxZeichenObjekt_InteractionClass::UpdateScrollBars()
{
    withSurface(*this, [](TImageEnVect &s) { s.UpdateScrollBars(); });
}

void vxZeichenObjekt_InteractionClass::setPaintBoxDoublebuffered(bool val)
{
    fDoubleBuffer = val;
}

void vxZeichenObjekt_InteractionClass::setPaintBoxBackground(CommonStructs::TColor RGB)
{
    withSurface(*this, [&](TImageEnVect &s) {
        s.Background = RGB;
        s.ForceUpdate();
    });
}

void vxZeichenObjekt_InteractionClass::Select2(int x1, int y1, int x2, int y2)
{
    withSurface(*this, [&](TImageEnVect &s) { s.Select2(x1, y1, x2, y2); });
}
