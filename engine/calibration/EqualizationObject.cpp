#include "engine/calibration/EqualizationObject.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/system/Prompt.h"
#include "engine/calibration/PictureOperationInterface.h"
#include "engine/calibration/PixelRounding.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"
#include "platform/imageview/PictureKit.h"

#include <QColorSpace>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

using CommonStructs::KZahlenTyp;

namespace {

int roundEven(double v)
{
    return int(std::nearbyint(v));
}

inline bool sourcePixel(double x, double y, int width, int height, int &px, int &py)
{
    // A source beyond the integers (or not a number) has no picture pixel.
    constexpr double lo = -2147483648.0, hi = 2147483647.0;
    if (!(x >= lo && x <= hi && y >= lo && y <= hi))
        return false;
    px = RoundPixelHalfEven(x);
    py = RoundPixelHalfEven(y);
    return px >= 0 && py >= 0 && px < width && py < height;
}

// The part r of picture, whose first column is the picture's: the rows stay
// where they are, so the part shares the picture's memory, which it keeps
// alive. What a copy carries besides the pixels (resolution, texts, colour
// space) comes along, so that files written of either are the same.
QImage sharedPart(QImage picture, const QRect &r)
{
    if (r == picture.rect())
        return picture;
    if (r.x() != 0)
        return picture.copy(r);
    auto whole = std::make_unique<QImage>(std::move(picture));
    uchar *first = whole->bits() + qsizetype(r.y()) * whole->bytesPerLine();
    QImage part(
        first, r.width(), r.height(), whole->bytesPerLine(), whole->format(),
        [](void *held) { delete static_cast<QImage *>(held); }, whole.get());
    if (part.isNull())
        return whole->copy(r);
    const QImage &from = *whole.release(); // now the part's
    part.setDotsPerMeterX(from.dotsPerMeterX());
    part.setDotsPerMeterY(from.dotsPerMeterY());
    part.setDevicePixelRatio(from.devicePixelRatio());
    part.setOffset(from.offset());
    part.setColorSpace(from.colorSpace());
    for (const QString &key : from.textKeys())
        part.setText(key, from.text(key));
    return part;
}

} // namespace

bool RectificationSourcePixel(const MPunkt &p, int width, int height, int &px, int &py)
{
    return sourcePixel(p.x, p.y, width, height, px, py);
}

twRectificationSampler::twRectificationSampler(
    const twZoomObject &zoom, const MPunkt &minP, double resX, double resY, const QImage &picture)
    : m_minP(minP), m_resX(resX), m_resY(resY), m_bits(picture.constBits()), m_stride(picture.bytesPerLine()),
      m_width(picture.width()), m_height(picture.height())
{
    const MStretchParams &sp = zoom.currentStretchParams();
    m_matrix = sp.TransformMatrix;
    m_offset = sp.Offset;
    m_transform = m_matrix[0][0] != 0 || HasTransformMatrix(sp);
    m_zoomHeight = zoom.BildMax().y;
}

// The sums below are those of the zoom object's conversion, term for term
// and in its order, so that every pixel rounds as it does there; only the
// products of a row's y are taken out of the pixel loop.
twRectificationSampler::Row twRectificationSampler::row(int y) const
{
    Row r;
    r.worldY = m_resY * y + m_minP.y;
    const double dy = r.worldY - m_offset.y;
    r.denominator = m_matrix[2][1] * dy;
    r.numeratorX = m_matrix[0][1] * dy;
    r.numeratorY = m_matrix[1][1] * dy;
    return r;
}

inline bool twRectificationSampler::convert(const Row &r, int x, double &pictureX, double &pictureY) const
{
    const double worldX = m_resX * x + m_minP.x;
    double upX = worldX, upY = r.worldY;
    if (m_transform) {
        const auto &m = m_matrix;
        const double dx = worldX - m_offset.x;
        const double c = m[2][0] * dx + r.denominator + 1;
        const double inverse = 1 / c;
        upX = (m[0][0] * dx + r.numeratorX + m[0][2]) * inverse;
        upY = (m[1][0] * dx + r.numeratorY + m[1][2]) * inverse;
        if (c == 0 || !std::isfinite(upX) || !std::isfinite(upY))
            return false;
    }
    pictureX = upX;
    pictureY = m_zoomHeight - (upY + 1);
    return std::isfinite(pictureX) && std::isfinite(pictureY);
}

bool twRectificationSampler::picturePoint(const Row &r, int x, MPunkt &p) const
{
    return convert(r, x, p.x, p.y);
}

bool twRectificationSampler::pixel(const Row &r, int x, int &px, int &py) const
{
    double X = 0, Y = 0;
    return convert(r, x, X, Y) && sourcePixel(X, Y, m_width, m_height, px, py);
}

void twRectificationSampler::fillRow(
    int y, int x0, int x1, const std::uint8_t fill[3], std::uint8_t *dst) const
{
    const Row r = row(y);
    for (int x = x0; x <= x1; ++x, dst += 3) {
        int px = 0, py = 0;
        const std::uint8_t *src = pixel(r, x, px, py) ? m_bits + qsizetype(py) * m_stride + 3 * qsizetype(px) : fill;
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
    }
}

std::atomic<bool> &twEqualizationObject::cancelFlag()
{
    static std::atomic<bool> flag {false};
    return flag;
}

twEqualizationObject::twEqualizationObject(
    TImageEnVect *lCanvas, twZoomObject *zoom, MvxEntzerrungsInfo &project)
    : oImageEnVect(lCanvas), m_zoom(zoom), m_project(project), MyInfo(std::make_unique<TEntzerrInfoF>())
{
    MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
    k.ResolutionX = k.ResolutionY = 1.0;
    k.useResolution = true;
    k.useSize = k.usePreferredResolution = false;
    m_project.RoomItem = nullptr;
    SuccessMessage = tr("Die Bildentzerrung wurde durchgeführt.");
}

twEqualizationObject::~twEqualizationObject() = default;

void twEqualizationObject::vanishingPointMessage()
{
    prompt().error(
        tr("Mindestens ein Fluchtpunkt liegt innerhalb des Bildes.\nDas Entzerren des gesamten Bildes "
           "ist daher nicht möglich.\nBitte wählen Sie einen Exportbereich!"));
}

bool twEqualizationObject::SetResolution(double Wert)
{
    MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
    k.useResolution = true;
    k.useSize = k.usePreferredResolution = false;
    if (Wert == 0) {
        k.ResolutionX = k.ResolutionY = -1;
        return false;
    }
    // Centimetres in one unit of the user's length unit.
    const double cmPerUnit = twUnitTrafo::Curr2System(1.0, KZahlenTyp::ztLaenge);
    k.ResolutionX = k.ResolutionY = cmPerUnit / Wert;
    return true;
}

double twEqualizationObject::getResolution(double pixelsPerCm)
{
    return pixelsPerCm / twUnitTrafo::System2Curr(1.0, KZahlenTyp::ztLaenge);
}

bool twEqualizationObject::GetPictureWorldBounds()
{
    const MPunkt size = m_zoom->BildMax();
    const MPunkt corners[4]
        = {MPunktXY(0, 0), MPunktXY(0, size.y), MPunktXY(size.x, size.y), MPunktXY(size.x, 0)};
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        MPunkt pix = corners[i];
        MPunkt world = pix;
        ok = m_zoom->zoom2global(world) && ok;
        if (i == 0) {
            minPpix = maxPpix = pix;
            m_project.minP = m_project.maxP = world;
        }
        minPpix.x = std::min(minPpix.x, pix.x);
        minPpix.y = std::min(minPpix.y, pix.y);
        maxPpix.x = std::max(maxPpix.x, pix.x);
        maxPpix.y = std::max(maxPpix.y, pix.y);
        m_project.minP.x = std::min(m_project.minP.x, world.x);
        m_project.minP.y = std::min(m_project.minP.y, world.y);
        m_project.maxP.x = std::max(m_project.maxP.x, world.x);
        m_project.maxP.y = std::max(m_project.maxP.y, world.y);
    }
    return ok;
}

bool twEqualizationObject::roomBounds()
{
    const MRectificationRoom *room = m_project.RoomItem;
    m_project.minP = room->minP;
    m_project.maxP = room->maxP;
    // An area without width or height has nothing to rectify (and no mask).
    if (m_project.maxP.x == m_project.minP.x || m_project.maxP.y == m_project.minP.y)
        return false;
    minPpix = m_project.minP;
    maxPpix = m_project.maxP;
    m_zoom->global2zoom(minPpix);
    m_zoom->global2zoom(maxPpix);
    return true;
}

bool twEqualizationObject::areaBounds()
{
    if (m_project.RoomItem)
        return roomBounds();
    if (GetPictureWorldBounds())
        return true;
    vanishingPointMessage();
    return false;
}

bool twEqualizationObject::CalculateDimensions()
{
    MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
    if (!areaBounds())
        return false;
    const double ex = std::fabs(m_project.maxP.x - m_project.minP.x);
    const double ey = std::fabs(m_project.maxP.y - m_project.minP.y);
    const double extentX = m_project.RoomItem ? roundEven(ex) : ex;
    const double extentY = m_project.RoomItem ? roundEven(ey) : ey;
    if (k.ResolutionX == -1 || k.ResolutionY == -1) {
        double r = 2;
        while (ex / r > 4000)
            r *= 2;
        k.ResolutionX = k.ResolutionY = r;
    }
    k.DimensionX = RoundToInt(std::fabs(extentX) / k.ResolutionX + 0.5);
    k.DimensionY = RoundToInt(std::fabs(extentY) / k.ResolutionY + 0.5);
    return true;
}

bool twEqualizationObject::setDimensions(int newx, int newy)
{
    MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
    if (!areaBounds())
        return false;
    k.ResolutionX = std::fabs(m_project.maxP.x - m_project.minP.x) / (newx - 0.5);
    k.ResolutionY = std::fabs(m_project.maxP.y - m_project.minP.y) / (newy - 0.5);
    k.DimensionX = newx;
    k.DimensionY = newy;
    k.useSize = true;
    k.useResolution = k.usePreferredResolution = false;
    return true;
}

double twEqualizationObject::getResolutionX(int newDimensionX)
{
    m_project.minP = m_project.maxP = MPunkt {};
    GetPictureWorldBounds();
    return std::fabs(m_project.maxP.x - m_project.minP.x) / (newDimensionX - 0.5);
}

double twEqualizationObject::getResolutionY(int newDimensionY)
{
    m_project.minP = m_project.maxP = MPunkt {};
    GetPictureWorldBounds();
    return std::fabs(m_project.maxP.y - m_project.minP.y) / (newDimensionY - 0.5);
}

bool twEqualizationObject::getPictureDimensionswithResolutionXY(
    int &dx, int &dy, double ResolutionX, double ResolutionY)
{
    m_project.minP = m_project.maxP = MPunkt {};
    bool ok = true;
    if (m_project.RoomItem) {
        m_project.minP = m_project.RoomItem->minP;
        m_project.maxP = m_project.RoomItem->maxP;
    } else {
        ok = GetPictureWorldBounds();
    }
    dx = RoundToInt(std::fabs(m_project.maxP.x - m_project.minP.x) * ResolutionX + 0.5);
    dy = RoundToInt(std::fabs(m_project.maxP.y - m_project.minP.y) * ResolutionY + 0.5);
    return ok;
}

bool twEqualizationObject::getPictureDimensionswithactResolution(int &dx, int &dy)
{
    const MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
    return getPictureDimensionswithResolutionXY(dx, dy, 1 / k.ResolutionX, 1 / k.ResolutionY);
}

bool twEqualizationObject::getPictureDimensionswith_1Pix_1cm(int &dx, int &dy)
{
    return getPictureDimensionswithResolutionXY(dx, dy, 1, 1);
}

double twEqualizationObject::getPreferredResolution(
    MPunkt Z1, MPunkt Z2, MPunkt Z3, MPunkt Z4, double dx, double dy)
{
    for (MPunkt *p : {&Z1, &Z2, &Z3, &Z4})
        m_zoom->global2zoom(*p);
    auto len = [](const MPunkt &a, const MPunkt &b) { return std::hypot(a.x - b.x, a.y - b.y); };
    return std::max({len(Z1, Z2) / dx, len(Z2, Z3) / dy, len(Z3, Z4) / dx, len(Z4, Z1) / dy});
}

double twEqualizationObject::getPreferredResolution()
{
    std::array<MPunkt, 4> p;
    if (!calibrationPoints || !calibrationPoints(p))
        return 0;
    auto len = [](const MPunkt &a, const MPunkt &b) { return std::hypot(a.x - b.x, a.y - b.y); };
    return getPreferredResolution(p[0], p[1], p[2], p[3], len(p[0], p[1]), len(p[1], p[2]));
}

MPunkt twEqualizationObject::getPreferredDimension(const MPunkt &Dim_verzerrt)
{
    const MPunkt corners[4] = {MPunktXY(0, 0), MPunktXY(0, Dim_verzerrt.y),
        MPunktXY(Dim_verzerrt.x, Dim_verzerrt.y), MPunktXY(Dim_verzerrt.x, 0)};
    MPunkt lo, hi;
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        MPunkt w = corners[i];
        ok = m_zoom->zoom2global(w) && ok;
        if (i == 0)
            lo = hi = w;
        lo.x = std::min(lo.x, w.x);
        lo.y = std::min(lo.y, w.y);
        hi.x = std::max(hi.x, w.x);
        hi.y = std::max(hi.y, w.y);
    }
    if (!ok)
        vanishingPointMessage();
    return MPunktXY(hi.x - lo.x, hi.y - lo.y);
}

bool twEqualizationObject::ApplyConfiguration()
{
    MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
    bool ok = false;
    if (k.useSize) {
        k.ResolutionX = k.ResolutionY = 1;
        ok = setDimensions(RoundToInt(k.DimensionX), RoundToInt(k.DimensionY));
    } else if (k.usePreferredResolution) {
        // The preferred resolution is in pixels per centimetre.
        SetResolution(getResolution(getPreferredResolution()));
        ok = CalculateDimensions();
    } else if (k.useResolution) {
        SetResolution(k.ResolutionX);
        ok = CalculateDimensions();
    }
    startx = 0;
    stopx = RoundToInt(k.DimensionX) - 1;
    starty = 0;
    stopy = RoundToInt(k.DimensionY);
    return ok && k.DimensionX >= 1 && k.DimensionY >= 1 && std::isfinite(k.ResolutionX)
        && std::isfinite(k.ResolutionY) && k.ResolutionX != 0 && k.ResolutionY != 0;
}

bool twEqualizationObject::InitWithoutExcute(const MvxEntzerrungsInfo &EntzerrInformation)
{
    m_project = EntzerrInformation;
    return ApplyConfiguration();
}

bool twEqualizationObject::PrepareCalculation()
{
    MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
    if (m_project.Method != MEntzerrungsMethod::method_lenscorrection) {
        MyInfo->SetInfo(tr("Bildentzerrung in Arbeit. Bitte warten ..."));
        MyInfo->Connect();
    }
    SplitTransparentColor(m_project);
    if (m_project.maxP.y < m_project.minP.y)
        k.ResolutionY = -k.ResolutionY;
    if (m_project.maxP.x < m_project.minP.x)
        k.ResolutionX = -k.ResolutionX;
    // Held here while the workers read it: a write to the surface's picture
    // meanwhile gives the surface a copy of its own, so the picture need not
    // be copied first.
    oBitmap = oImageEnVect->picture().convertToFormat(QImage::Format_BGR888);
    if (k.calculateWithElements) {
        QImage drawn = oBitmap.copy();
        try {
            oImageEnVect->DrawVectsTo(drawn, drawn.rect(), 1.0, true, 1.0, false, false);
            oBitmap = drawn.convertToFormat(QImage::Format_BGR888);
        } catch (...) {
            // The plain copy stays.
        }
    }
    if (oBitmap.isNull())
        return false;
    cancelFlag() = false;
    const long long size = (long long)(stopx - startx) * (stopy - starty);
    m_project.PictureSize
        = size > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(size);
    return true;
}

void twEqualizationObject::calculateArea(const MCorrectionCell &cell, const twRectificationSampler &sampler,
    uchar *outBits, std::atomic<double> &processed) const
{
    const MvxEntzerrungsInfo &r = m_project;
    // The output is only measured here: its pixels are reached through
    // outBits, taken before the workers started.
    const int width = m_output.width(), height = m_output.height();
    const qsizetype outStride = m_output.bytesPerLine();
    const std::uint8_t fill[3] = {r.transparentColorBlue, r.transparentColorGreen, r.transparentColorRed};
    const int x0 = std::max(cell.startx, 0), x1 = std::min(cell.stopx, width - 1);
    const double span = cell.stopy - cell.starty;
    // Along the output rows: world y up, so raster row y is picture row
    // height - 1 - y; rows and columns beyond the picture are not written.
    for (int y = cell.starty; y <= cell.stopy; ++y) {
        if (MyInfo->bCanceled)
            cancelFlag() = true;
        if (cancelFlag())
            return;
        processed = span > 0 ? (y - cell.starty) / span : 0.0;
        if (r.Method != MEntzerrungsMethod::method_pixel || y < 0 || y >= height)
            continue;
        if (x0 <= x1)
            sampler.fillRow(
                y, x0, x1, fill, outBits + qsizetype(height - 1 - y) * outStride + 3 * qsizetype(x0));
    }
    processed = 1.0;
}

bool twEqualizationObject::ApplyAAFilter(QImage &picture)
{
    const MvxEntzerrungsInfo &r = m_project;
    if (r.AntiAliazeLevel > 3)
        return false;
    if (r.AntiAliazeLevel >= 1) {
        const MAAFilterKernel &kern = kAAFilterKernels[r.AntiAliazeLevel - 1];
        picture = imageview::Filter3x3(picture, kern.other, kern.centre, kern.divisor);
    }
    if (r.RoomItem) {
        const MEntzerrrungsKonfiguration &k = r.EntzerrrungsKonfiguration;
        QPolygonF outline;
        for (const MPunkt &p : r.RoomItem->outline)
            outline << QPointF(std::nearbyint((p.x - r.minP.x) / k.ResolutionX),
                std::nearbyint(picture.height() - (p.y - r.minP.y) / k.ResolutionY));
        QPainterPath outside;
        outside.addRect(QRectF(picture.rect()));
        QPainterPath room;
        room.setFillRule(Qt::WindingFill);
        room.addPolygon(outline);
        room.closeSubpath();
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(outside.subtracted(room),
            QColor(r.transparentColorRed, r.transparentColorGreen, r.transparentColorBlue));
    }
    return true;
}

void twEqualizationObject::CropTransparentBorder(QImage &picture)
{
    if (picture.isNull())
        return;
    const QColor t(
        m_project.transparentColorRed, m_project.transparentColorGreen, m_project.transparentColorBlue);
    auto column = [&](int x) {
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixelColor(x, y) != t)
                return false;
        return true;
    };
    auto row = [&](int y) {
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != t)
                return false;
        return true;
    };
    const int w = picture.width(), h = picture.height();
    const int x0 = column(0) ? 1 : 0, x1 = column(w - 1) ? w - 2 : w - 1;
    const int y0 = row(0) ? 1 : 0, y1 = row(h - 1) ? h - 2 : h - 1;
    if (x1 < x0 || y1 < y0)
        return;
    m_cropLeft = x0;
    m_cropTop = y0;
    picture = sharedPart(std::move(picture), QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1));
}

void twEqualizationObject::fit()
{
    oImageEnVect->setZoom(oImageEnVect->FitZoom());
}

bool twEqualizationObject::SaveRectifiedPicture(const QImage &picture)
{
    if (!imageview::SavePictureByExtension(picture, m_project.DestFilename, 100))
        return false;
    MyInfo->Disconnect();
    if (m_project.showEndMessage) {
        // The whole rectified picture fits while the message is up, whatever
        // limits its size gives; afterwards the view is as it was.
        const int minZoom = oImageEnVect->zoomMinp, maxZoom = oImageEnVect->zoomMaxp;
        const double zoom = oImageEnVect->Zoom();
        oImageEnVect->zoomMinp = 1;
        oImageEnVect->zoomMaxp = 99999;
        fit();
        oImageEnVect->Update();
        prompt().inform(SuccessMessage);
        oImageEnVect->zoomMinp = minZoom;
        oImageEnVect->zoomMaxp = maxZoom;
        oImageEnVect->setZoom(zoom);
    }
    if (m_project.reloadOriginalImage) {
        QImage original;
        if (!m_project.BackupBitmapPath.isEmpty())
            original.load(m_project.BackupBitmapPath);
        // The picture as it was shown, without the elements burnt in.
        oImageEnVect->setPicture(original.isNull() ? m_shown : original);
        fit();
    }
    if (SetAlphaChannel)
        SetAlphaChannel(false, false);
    oImageEnVect->setAllObjectsHidden(false);
    fit();
    return true;
}

MPunkt twEqualizationObject::RectifiedPixel(const MPunkt &world) const
{
    const MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
    const double x = (world.x - m_project.minP.x) / k.ResolutionX;
    const double up = (world.y - m_project.minP.y) / k.ResolutionY;
    return MPunktXYZ(x - m_cropLeft, m_outputHeight - 1 - up - m_cropTop, world.z);
}

bool RectifyCalibratedPicture(TImageEnVect *surface, twZoomObject *zoom, MvxEntzerrungsInfo &project,
    const QString &Filename, std::array<MPunkt, 8> &points)
{
    twEqualizationObject eq(surface, zoom, project);
    eq.SetAlphaChannel = &twvxPictureOperationInterface::SetAlphaChannel;
    MvxEntzerrungsInfo info = project;
    info.DestFilename = Filename;
    info.Method = MEntzerrungsMethod::method_pixel;
    info.RoomItem = nullptr;
    info.reloadOriginalImage = false;
    info.EntzerrrungsKonfiguration = MEntzerrrungsKonfiguration {};
    // One pixel per centimetre, in the user's unit.
    info.EntzerrrungsKonfiguration.ResolutionX = info.EntzerrrungsKonfiguration.ResolutionY
        = twEqualizationObject::getResolution(1.0);
    std::array<MPunkt, 8> world = points;
    for (MPunkt &p : world)
        if (!zoom->zoom2global(p))
            return false;
    if (!eq.Execute(info))
        return false;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = eq.RectifiedPixel(world[i]);
    return true;
}

bool twEqualizationObject::Execute(const MvxEntzerrungsInfo &vxEntzerrungsInformation)
{
    m_cropLeft = m_cropTop = 0;
    m_project = vxEntzerrungsInformation;
    // What the surface shows now; a failed or cancelled run puts it back.
    const QImage shown = oImageEnVect->picture();
    m_shown = shown;
    bool ok = false;
    try {
        ok = ApplyConfiguration() && PrepareCalculation();
        if (ok) {
            const MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
            m_output = QImage(RoundToInt(k.DimensionX), RoundToInt(k.DimensionY), QImage::Format_BGR888);
            ok = !m_output.isNull();
        }
        if (ok) {
            uchar *const outBits = m_output.bits(); // before the workers share it
            const MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
            const twRectificationSampler sampler(
                *m_zoom, m_project.minP, k.ResolutionX, k.ResolutionY, oBitmap);
            const double root = std::sqrt(double(threadCount));
            const int g = RoundToInt(root - 1) + 1;
            const int cw = RoundToInt((stopx - startx) / root), ch = RoundToInt((stopy - starty) / root);
            // Disjoint cells: every output pixel has one writer.
            const auto cells = CorrectionGrid(
                CorrectionGridAxis(startx, stopx, cw, g, 1), CorrectionGridAxis(starty, stopy, ch, g, 1));
            ok = twCorrectionWorkers::run(
                cells,
                [this, &sampler, outBits](const MCorrectionCell &c, std::size_t, std::atomic<double> &p) {
                    calculateArea(c, sampler, outBits, p);
                },
                [this](double mean) { MyInfo->Progress(mean, 0, 0, false); });
        }
        if (MyInfo->bCanceled)
            cancelFlag() = true;
        ok = ok && !cancelFlag();
        if (ok) {
            // Taken over, so that the room mask paints on it without a copy.
            QImage result = std::move(m_output);
            ok = ApplyAAFilter(result);
            if (ok) {
                m_outputHeight = result.height();
                oImageEnVect->setAllObjectsHidden(true);
                CropTransparentBorder(result);
                oImageEnVect->setPicture(result);
                fit();
                ok = SaveRectifiedPicture(result);
            }
        }
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        oImageEnVect->setPicture(shown);
        oImageEnVect->setAllObjectsHidden(false);
        fit();
    }
    oImageEnVect->Update();
    MyInfo->Disconnect();
    oBitmap = QImage();
    m_shown = QImage();
    m_output = QImage();
    return ok;
}
