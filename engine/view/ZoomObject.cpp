#include "engine/view/ZoomObject.h"

#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ImageEnVect.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using CommonStructs::KZahlenTyp;

namespace {

bool finite2(const MPunkt &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

const MStretchParams kNoStretch {};

// World to upward picture pixels relative to Offset; on a point of the
// vanishing line false, with x and y the offsets from Offset.
inline bool stretchForward(const MStretchParams &sp, double &x, double &y)
{
    const auto &m = sp.TransformMatrix;
    const double dx = x - sp.Offset.x;
    const double dy = y - sp.Offset.y;
    const double c = m[2][0] * dx + m[2][1] * dy + 1;
    const double inverse = 1 / c;
    const double px = (m[0][0] * dx + m[0][1] * dy + m[0][2]) * inverse;
    const double py = (m[1][0] * dx + m[1][1] * dy + m[1][2]) * inverse;
    if (c == 0 || !std::isfinite(px) || !std::isfinite(py)) {
        x = dx;
        y = dy;
        return false;
    }
    x = px;
    y = py;
    return true;
}

// The inverse; false (x and y unchanged) where it does not exist.
inline bool stretchBackward(const MStretchParams &sp, double &x, double &y)
{
    const auto &m = sp.TransformMatrix;
    const double M0 = m[0][0], M1 = m[0][1], M2 = m[0][2];
    const double M3 = m[1][0], M4 = m[1][1], M5 = m[1][2];
    const double M6 = m[2][0], M7 = m[2][1];
    const double X = x, Y = y;
    const double l = X * M6 * M4 - X * M7 * M3 + M7 * M0 * Y - M4 * M0 - M6 * Y * M1 + M3 * M1;
    const double inverse = 1 / l;
    const double wx = (Y * M1 - Y * M7 * M2 - X * M4 + M4 * M2 + M7 * X * M5 - M1 * M5) * inverse;
    const double wy = -(M0 * Y + X * M6 * M5 - X * M3 - M0 * M5 - M6 * Y * M2 + M3 * M2) * inverse;
    if (l == 0 || !std::isfinite(wx) || !std::isfinite(wy))
        return false;
    x = wx + sp.Offset.x;
    y = wy + sp.Offset.y;
    return true;
}

// std::lround without the library call: halves away from zero; false for
// values no pixel index can take.
inline bool roundHalfAway(double v, long &out)
{
    if (!(std::abs(v) < 1e15))
        return false;
    long t = long(v);
    const double rest = v - double(t);
    if (rest >= 0.5)
        ++t;
    else if (rest <= -0.5)
        --t;
    out = t;
    return true;
}

// The usual case first, without a call.
bool hasTransform(const MStretchParams &sp)
{
    return sp.TransformMatrix[0][0] != 0 || HasTransformMatrix(sp);
}

} // namespace

const MStretchParams &twZoomObject::currentStretchParams() const
{
    if (std::size_t(LStretchIndex) >= LLStretchParams.size())
        return kNoStretch;
    return LLStretchParams[std::size_t(LStretchIndex)];
}

twSurfacePictureSize::twSurfacePictureSize(TImageEnVect *surface) : m_surface(surface) { }

MPunkt twSurfacePictureSize::BildMax() const
{
    if (!m_surface)
        return MPunktNull;
    return MPunktXY(m_surface->pictureWidth(), m_surface->pictureHeight());
}

twZoomObject::twZoomObject(const MPunkt &BildMax, const MPunkt &WeltMax)
    : LWeltMax(WeltMax), VisibleBildMax(BildMax)
{
    StretchReset();
}

twZoomObject::~twZoomObject() = default;

void twZoomObject::setPictureSizeProvider(std::unique_ptr<twPictureSizeProvider> provider)
{
    m_pictureSize = std::move(provider);
}

MPunkt twZoomObject::BildMax() const
{
    return m_pictureSize ? m_pictureSize->BildMax() : VisibleBildMax;
}

// The conversions work on locals and write the caller's point once: the
// point travels through every conversion, often in the same loop.

bool twZoomObject::global2zoom(MPunkt &EinPunkt)
{
    LastError = MFehler::errNone;
    const double height = BildMax().y;
    const MStretchParams &sp = currentStretchParams();
    double x = EinPunkt.x, y = EinPunkt.y;
    if (hasTransform(sp) && !stretchForward(sp, x, y)) {
        EinPunkt.x = x;
        EinPunkt.y = y;
        LastError = MFehler::errBadPoint;
        return false;
    }
    EinPunkt.x = x;
    EinPunkt.y = height - (y + 1);
    if (!finite2(EinPunkt)) {
        LastError = MFehler::errBadPoint;
        return false;
    }
    return true;
}

bool twZoomObject::zoom2global(MPunkt &EinPunkt)
{
    LastError = MFehler::errNone;
    const double height = BildMax().y;
    const MStretchParams &sp = currentStretchParams();
    double x = EinPunkt.x, y = height - EinPunkt.y - 1;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        EinPunkt.y = y;
        LastError = MFehler::errBadPoint;
        return false;
    }
    if (hasTransform(sp) && !stretchBackward(sp, x, y)) {
        EinPunkt.y = height - EinPunkt.y - 1;
        LastError = MFehler::errBadPoint;
        return false;
    }
    EinPunkt.x = x;
    EinPunkt.y = y;
    return true;
}

bool twZoomObject::CalcStretch(MPunkt &P)
{
    const MStretchParams &sp = currentStretchParams();
    if (!hasTransform(sp))
        return true;
    double x = P.x, y = P.y;
    const bool ok = stretchForward(sp, x, y);
    P.x = x;
    P.y = y;
    if (!ok)
        LastError = MFehler::errBadPoint;
    return ok;
}

bool twZoomObject::RecalcStretch(MPunkt &P)
{
    const MStretchParams &sp = currentStretchParams();
    if (!hasTransform(sp))
        return true;
    double x = P.x, y = P.y;
    if (!stretchBackward(sp, x, y)) {
        LastError = MFehler::errBadPoint;
        return false;
    }
    P.x = x;
    P.y = y;
    return true;
}

double twZoomObject::GetPrecision(const MStretchParams &sp)
{
    auto orOne = [](double d) { return d == 0 ? 1.0 : d; };
    const double a
        = orOne(std::min(twMathObject::GetDistance(sp.p1, sp.p2), twMathObject::GetDistance(sp.p3, sp.P4)));
    const double b
        = orOne(std::min(twMathObject::GetDistance(sp.p1, sp.P4), twMathObject::GetDistance(sp.p2, sp.p3)));
    const double w = std::max(sp.OBreite / a, sp.OHoehe / b);
    const double step = twUnitTrafo::MinRoundValue(KZahlenTyp::ztLaenge);
    if (twUnitTrafo::System2Curr(w, KZahlenTyp::ztLaenge) < step)
        return twUnitTrafo::Curr2System(step, KZahlenTyp::ztLaenge);
    return w;
}

void twZoomObject::Flipx()
{
    const double width = BildMax().x;
    MStretchParams &sp = current();
    for (MPunkt *p : {&sp.p1, &sp.p2, &sp.p3, &sp.P4})
        p->x = width - p->x;
}

void twZoomObject::Flipy()
{
    const double height = BildMax().y;
    MStretchParams &sp = current();
    for (MPunkt *p : {&sp.p1, &sp.p2, &sp.p3, &sp.P4})
        p->y = height - p->y;
}

void twZoomObject::RotateLeft()
{
    MStretchParams &sp = current();
    for (MPunkt *p : {&sp.p1, &sp.p2, &sp.p3, &sp.P4}) {
        twMathObject::Rotate(*p, MPunktNull, std::numbers::pi / 2);
        p->x += BildMax().y;
    }
}

void twZoomObject::RotateRight()
{
    for (int i = 0; i < 3; ++i)
        RotateLeft();
}

void twZoomObject::ZoomAusschnitt(const MPunkt &P1, const MPunkt &P2)
{
    MPunkt a = P1;
    MPunkt b = P2;
    global2zoom(a);
    global2zoom(b);
}

QImage twZoomObject::ZoomBitmap(
    const QImage &OrigBitmap, const PointArray &Points, const QColor &TransparentColor)
{
    LastError = MFehler::errNone;
    if (Points.empty() || OrigBitmap.isNull()) {
        LastError = MFehler::errBadParams;
        return {};
    }
    MPunkt wmin = Points.front(), wmax = Points.front();
    MPunkt zmin, zmax;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const MPunkt &w = Points[i];
        wmin = MPunktXY(std::min(wmin.x, w.x), std::min(wmin.y, w.y));
        wmax = MPunktXY(std::max(wmax.x, w.x), std::max(wmax.y, w.y));
        MPunkt z = w;
        if (!global2zoom(z))
            return {};
        if (i == 0)
            zmin = zmax = z;
        zmin = MPunktXY(std::min(zmin.x, z.x), std::min(zmin.y, z.y));
        zmax = MPunktXY(std::max(zmax.x, z.x), std::max(zmax.y, z.y));
    }
    // A polygon without extent would divide by zero below.
    if (wmax.x - wmin.x <= 0 || wmax.y - wmin.y <= 0) {
        LastError = MFehler::errBadParams;
        return {};
    }

    // A picture larger than an image can address is refused like a flat one.
    const double w = zmax.x - zmin.x - 1, h = zmax.y - zmin.y - 1;
    constexpr double kMaxSide = std::numeric_limits<int>::max() / 4;
    if (!(w < kMaxSide && h < kMaxSide)) {
        LastError = MFehler::errBadParams;
        return {};
    }
    const int width = std::max(1, int(std::lround(w)));
    const int height = std::max(1, int(std::lround(h)));
    QImage out(width, height, QImage::Format_RGB888);
    // Out of memory: no picture to write into.
    if (out.isNull()) {
        LastError = MFehler::errBadParams;
        return {};
    }
    const QImage source = OrigBitmap.convertToFormat(QImage::Format_RGB888);
    const double sx = source.width() / (wmax.x - wmin.x);
    const double sy = source.height() / (wmax.y - wmin.y);
    const QRgb rgb = TransparentColor.rgb();
    const uchar fill[3] = {uchar(qRed(rgb)), uchar(qGreen(rgb)), uchar(qBlue(rgb))};

    // zoom2global for every pixel, with what it reads once per picture
    // taken out of the loop.
    const double pictureHeight = BildMax().y;
    const MStretchParams &sp = currentStretchParams();
    const bool transform = hasTransform(sp);
    const long sourceWidth = source.width();
    const long sourceHeight = source.height();
    const long sourceStride = source.bytesPerLine();
    const uchar *sourceBits = source.constBits();
    for (int j = 0; j < height; ++j) {
        uchar *row = out.scanLine(j);
        const double upward = pictureHeight - (zmin.y + 1 + j) - 1;
        for (int i = 0; i < width; ++i) {
            double x = zmin.x + 1 + i;
            double y = upward;
            const uchar *pixel = fill;
            long col = 0;
            long srcRow = 0;
            if (std::isfinite(x) && std::isfinite(y) && (!transform || stretchBackward(sp, x, y))
                && roundHalfAway((x - wmin.x) * sx, col) && roundHalfAway((wmax.y - y) * sy, srcRow)
                && col >= 0 && col < sourceWidth && srcRow >= 0 && srcRow < sourceHeight)
                pixel = sourceBits + srcRow * sourceStride + 3 * col;
            uchar *target = row + 3 * i;
            target[0] = pixel[0];
            target[1] = pixel[1];
            target[2] = pixel[2];
        }
    }
    LastError = MFehler::errNone;
    return out;
}
