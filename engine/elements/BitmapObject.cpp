#include "engine/elements/BitmapObject.h"

#include "engine/model/MathObject.h"
#include "engine/view/DrawObject.h"

#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

using CommonStructs::MStatus;

twBitmapObject::twBitmapObject(vxZeichenObjekt_InteractionClass *DrawObj)
    : twBitmapObject(QString(), false, DrawObj)
{
}

twBitmapObject::twBitmapObject(
    const QString &Filename, bool ZoomFitAfterLoading, vxZeichenObjekt_InteractionClass *DrawObj)
    : twAttributObjekt(DrawObj), Path(Filename)
{
    LDescription = QStringLiteral("bitmap");
    LBitmap.P = MPunktNull;
    LBitmap.zoomMaxAfterLoading = ZoomFitAfterLoading;
    LBitmap.Steuerung.Layer = 4;
    LBitmap.Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioRaster;
}

twBitmapObject::~twBitmapObject()
{
    if (BIndex != -1 && DrawObject())
        DrawObject()->Delete(BIndex);
}

void twBitmapObject::Assign(const temporaryInformationClass *Src)
{
    twAttributObjekt::Assign(Src);
    const auto *src = dynamic_cast<const twBitmapObject *>(Src);
    if (!src || src == this)
        return;
    LBitmap = src->LBitmap;
    Bild = src->Bild;
    Path = src->Path;
    BIndex = -1;
}

std::unique_ptr<twBase> twBitmapObject::Duplicate() const
{
    auto copy = std::make_unique<twBitmapObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

void twBitmapObject::SetState(const CommonStructs::MStatusInfo &NewState)
{
    const MStatus before = State().Status;
    twAttributObjekt::SetState(NewState);
    if (State().Status != before)
        UpdateDrawObject(false);
}

void twBitmapObject::UpdateDrawObject(bool)
{
    vxZeichenObjekt_InteractionClass *facade = DrawObject();
    if (!facade)
        return;
    if (State().Status == MStatus::MSTinvisible) {
        if (BIndex != -1)
            facade->Delete(BIndex);
        BIndex = -1;
        return;
    }
    MBitmap shown = LBitmap;
    shown.Pfad = Path;
    shown.Bild = nullptr;
    if (BIndex == -1)
        BIndex = facade->Add(this, shown);
    else
        facade->Change(this, BIndex, shown, AppearanceChanged());
}

// ---- transformations ------------------------------------------------------------------

bool twBitmapObject::pictureReady()
{
    if (Bild.isNull())
        Bild = QImageReader(Path).read();
    return !Bild.isNull();
}

void twBitmapObject::afterTransformation()
{
    SetAppearanceChanged(true);
    UpdateDrawObject(false);
    SetAppearanceChanged(false);
}

void twBitmapObject::Move(const MPunkt &Vector, bool All, const MPunkt &p, int key)
{
    twAttributObjekt::Move(Vector, All, p, key);
    twMathObject::Move(LBitmap.P, Vector);
    afterTransformation();
}

void twBitmapObject::Scale(const MPunkt &Base, double Factor, bool All)
{
    if (!pictureReady())
        return;
    const int w = int(std::lround(Factor * Bild.width()));
    const int h = int(std::lround(Factor * Bild.height()));
    // A picture of no pixels cannot be shown or scaled back.
    if (w < 1 || h < 1)
        return;
    twAttributObjekt::Scale(Base, Factor, All);
    Bild = Bild.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    twMathObject::Scale(LBitmap.P, Base, Factor);
    afterTransformation();
}

void twBitmapObject::Rotate(const MPunkt &Base, double Angle, bool All)
{
    if (!pictureReady())
        return;
    twAttributObjekt::Rotate(Base, Angle, All);
    rotatePicture(Base, Angle);
    afterTransformation();
}

void twBitmapObject::rotatePicture(const MPunkt &Base, double Angle)
{
    const double W = Bild.width();
    const double H = Bild.height();
    const MPunkt &P = LBitmap.P;
    MPunkt A = P;
    MPunkt B = MPunktXY(P.x, P.y - H);
    MPunkt C = MPunktXY(P.x + W, P.y - H);
    MPunkt D = MPunktXY(P.x + W, P.y);
    for (MPunkt *corner : {&A, &B, &C, &D})
        twMathObject::Rotate(*corner, Base, -Angle);
    const double xmin = std::min({A.x, B.x, C.x, D.x});
    const double xmax = std::max({A.x, B.x, C.x, D.x});
    const double ymin = std::min({A.y, B.y, C.y, D.y});
    const double ymax = std::max({A.y, B.y, C.y, D.y});
    const int w = std::max(1, int(std::lround(xmax - xmin)));
    const int h = std::max(1, int(std::lround(ymax - ymin)));

    // The background's complement marks the corners the picture leaves free.
    const CommonStructs::TColor background = twDrawObject::GetBackgroundColor();
    const int r = int(background & 0xFF);
    const int b = int((background >> 16) & 0xFF);
    QImage turned(w, h, QImage::Format_RGB32);
    turned.fill(QColor(255 - r, 255 - b, 255 - r));

    auto local = [&](const MPunkt &p) { return QPointF(std::round(p.x - xmin), std::round(p.y - ymin)); };
    const QPointF upperLeft = local(B);
    const QPointF upperRight = local(C);
    const QPointF lowerLeft = local(A);
    const QTransform transfer((upperRight.x() - upperLeft.x()) / W, (upperRight.y() - upperLeft.y()) / W,
        (lowerLeft.x() - upperLeft.x()) / H, (lowerLeft.y() - upperLeft.y()) / H, upperLeft.x(),
        upperLeft.y());
    {
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(transfer);
        painter.drawImage(QPointF(0, 0), Bild);
    }
    LBitmap.P = MPunktXY(xmin, ymin);
    Bild = std::move(turned);
}

void twBitmapObject::Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All)
{
    if (!pictureReady())
        return;
    twAttributObjekt::Mirror(MirrP1, MirrP2, All);
    LBitmap.P.y += Bild.height();
    twMathObject::Mirror(LBitmap.P, MirrP1, MirrP2);
    Bild = Bild.mirrored(false, true);
    // The turn belongs to the mirroring: it records no step of its own.
    rotatePicture(LBitmap.P, twMathObject::TwoPointAngle(MirrP1, MirrP2));
    afterTransformation();
}
