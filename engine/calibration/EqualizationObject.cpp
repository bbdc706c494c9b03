#include "engine/calibration/EqualizationObject.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/system/Prompt.h"
#include "engine/calibration/PictureOperationInterface.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"
#include "platform/imageview/PictureKit.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

using CommonStructs::KZahlenTyp;

namespace {

// A private copy of the current stretch view's transform for one worker:
// the conversions write the zoom object's last error.
std::unique_ptr<twZoomObject> copyTransform(const twZoomObject &zoom)
{
    auto copy = std::make_unique<twZoomObject>(zoom.BildMax(), zoom.WeltMax());
    copy->setStretchParams(zoom.currentStretchParams());
    copy->setPictureSizeProvider(std::make_unique<twFixedPictureSize>(zoom.BildMax()));
    return copy;
}

int roundEven(double v)
{
    return int(std::nearbyint(v));
}

} // namespace

namespace {

// Nearest integer, halves to even, for a value known to fit an int; without
// a call into the maths library (this runs once per output pixel).
inline int roundHalfEven(double v)
{
    int i = int(v);
    i -= v < double(i) ? 1 : 0; // floor
    const double d = v - double(i);
    if (d > 0.5 || (d == 0.5 && (i & 1)))
        ++i;
    return i;
}

inline bool sourcePixel(const MPunkt &p, int width, int height, int &px, int &py)
{
    // A source beyond the integers (or not a number) has no picture pixel.
    constexpr double lo = -2147483648.0, hi = 2147483647.0;
    if (!(p.x >= lo && p.x <= hi && p.y >= lo && p.y <= hi))
        return false;
    px = roundHalfEven(p.x);
    py = roundHalfEven(p.y);
    return px >= 0 && py >= 0 && px < width && py < height;
}

} // namespace

bool RectificationSourcePixel(const MPunkt &p, int width, int height, int &px, int &py)
{
    return sourcePixel(p, width, height, px, py);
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
    // An in-memory copy: nobody writes it while the workers read.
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
    InputWrapper->init(oBitmap);
    m_inputWidth = oBitmap.width();
    m_inputHeight = oBitmap.height();
    cancelFlag() = false;
    const long long size = (long long)(stopx - startx) * (stopy - starty);
    m_project.PictureSize
        = size > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(size);
    return true;
}

void twEqualizationObject::CalculateByPixel(int x, int y, MPunkt sourcePoint, twZoomObject &transform) const
{
    const MvxEntzerrungsInfo &r = m_project;
    auto transparent = [&] {
        OutputWrapper->SetTransparentPixel(
            x, y, r.transparentColorRed, r.transparentColorGreen, r.transparentColorBlue);
    };
    int px = 0, py = 0;
    if (!transform.global2zoom(sourcePoint)
        || !sourcePixel(sourcePoint, m_inputWidth, m_inputHeight, px, py)) {
        transparent();
        return;
    }
    const twBitmapRAMWrapper::TPixelFormat in = InputWrapper->format, out = OutputWrapper->format;
    if (in != out)
        return;
    if (in == twBitmapRAMWrapper::TPixelFormat::pf24bit)
        OutputWrapper->copyRGBPixel(x, y, *InputWrapper, px, py);
    else if (in == twBitmapRAMWrapper::TPixelFormat::pf8bit)
        OutputWrapper->setGrayPixel(x, y, InputWrapper->ColPixelGray(px, py));
    else
        OutputWrapper->set1BitPixel(x, y, InputWrapper->ColPixel1Bit(px, py) ? 1 : 0);
}

void twEqualizationObject::calculateArea(
    const MCorrectionCell &cell, twZoomObject &transform, std::atomic<double> &processed) const
{
    const MEntzerrrungsKonfiguration &k = m_project.EntzerrrungsKonfiguration;
    const MPunkt minP = m_project.minP;
    const double span = cell.stopx - cell.startx;
    for (int x = cell.startx; x <= cell.stopx; ++x) {
        if (MyInfo->bCanceled)
            cancelFlag() = true;
        if (cancelFlag())
            return;
        processed = span > 0 ? (x - cell.startx) / span : 0.0;
        if (m_project.Method != MEntzerrungsMethod::method_pixel)
            continue;
        for (int y = cell.starty; y <= cell.stopy; ++y)
            CalculateByPixel(
                x, y, MPunktXYZ(k.ResolutionX * x + minP.x, k.ResolutionY * y + minP.y, 0), transform);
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
    picture = picture.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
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
    for (auto *w : {&InputWrapper, &OutputWrapper}) {
        if (!*w)
            *w = std::make_unique<twBitmapRAMWrapper>();
        (*w)->format = twBitmapRAMWrapper::TPixelFormat::pf24bit;
    }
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
            OutputWrapper->init(m_output);
            OutputWrapper->deltay = OutputWrapper->height() - 1; // world y up
            const double root = std::sqrt(double(threadCount));
            const int g = RoundToInt(root - 1) + 1;
            const int cw = RoundToInt((stopx - startx) / root), ch = RoundToInt((stopy - starty) / root);
            // Disjoint cells: every output pixel has one writer.
            const auto cells = CorrectionGrid(
                CorrectionGridAxis(startx, stopx, cw, g, 1), CorrectionGridAxis(starty, stopy, ch, g, 1));
            m_transforms.clear();
            for (std::size_t i = 0; i < cells.size(); ++i)
                m_transforms.push_back(copyTransform(*m_zoom));
            ok = twCorrectionWorkers::run(
                cells,
                [this](const MCorrectionCell &c, std::size_t i, std::atomic<double> &p) {
                    calculateArea(c, *m_transforms[i], p);
                },
                [this](double mean) { MyInfo->Progress(mean, 0, 0, false); });
            m_transforms.clear();
        }
        if (MyInfo->bCanceled)
            cancelFlag() = true;
        ok = ok && !cancelFlag();
        if (ok) {
            QImage result = m_output;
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
    InputWrapper->deinit();
    OutputWrapper->deinit();
    oImageEnVect->Update();
    MyInfo->Disconnect();
    oBitmap = QImage();
    m_shown = QImage();
    m_output = QImage();
    InputWrapper.reset();
    OutputWrapper.reset();
    return ok;
}
