#include "engine/calibration/ObjectiveCorrectorObject.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/LensModel.h"
#include "common/files/TempFilenameHandler.h"
#include "engine/calibration/CorrectionWorkers.h"
#include "engine/view/ImageEnVect.h"
#include "platform/imageview/PictureKit.h"

#include <cmath>
#include <stdexcept>

std::atomic<bool> &twObjectiveCorrectorObject::cancelFlag()
{
    static std::atomic<bool> flag {false};
    return flag;
}

twObjectiveCorrectorObject::twObjectiveCorrectorObject(TImageEnVect *lCanvas, MLenscorrectionInfo &project)
    : oImageEnVect(lCanvas), m_project(project), MyInfo(std::make_unique<TEntzerrInfoF>())
{
    SuccessMessage = tr("Die Bildentzerrung wurde durchgeführt.");
}

twObjectiveCorrectorObject::~twObjectiveCorrectorObject() = default;

void twObjectiveCorrectorObject::Initialize()
{
    if (!OutputWrapper)
        OutputWrapper = std::make_unique<twBitmapRAMWrapper>();
    if (!InputWrapper)
        InputWrapper = std::make_unique<twBitmapRAMWrapper>();
    OutputWrapper->format = InputWrapper->format = twBitmapRAMWrapper::TPixelFormat::pf24bit;
    // Held here while the workers read it: a write to the surface's picture
    // meanwhile gives the surface a copy of its own, so the picture need not
    // be copied first.
    m_input = oImageEnVect->picture().convertToFormat(QImage::Format_BGR888);
    InputWrapper->initForReading(m_input);
}

MPunkt twObjectiveCorrectorObject::calculateBending_with_last_params(
    const MPunkt &p, const MPunkt &bm, double K)
{
    return LensDistortPoint(p, bm, K);
}

MPunkt twObjectiveCorrectorObject::calculateBending_with_last_params(
    const MLenscorrectionInfo &info, const MPunkt &p)
{
    return LensDistortPoint(p, info.BM, info.k);
}

MPunkt twObjectiveCorrectorObject::calculate_invers_Bending_with_last_params(
    const MLenscorrectionInfo &info, const MPunkt &p)
{
    MPunkt r = LensInverseDirect(p, info.BM, info.k);
    r.x -= info.dx;
    r.y -= info.dy;
    r.z = p.z;
    return r;
}

void twObjectiveCorrectorObject::calculateArea(
    const MCorrectionCell &cell, std::atomic<double> &processed) const
{
    const MLenscorrectionInfo &rec = m_project;
    const int maxx = rec.Inputmaxx - 1, maxy = rec.Inputmaxy - 1;
    const double span = double(std::max(cell.stopy - cell.starty, 1));
    // Row by row: the output and the mirrored rows are written along their
    // lines, not a pixel per line. No two pixels of a quadrant write the same
    // target, so the order does not change the picture.
    for (int y = cell.starty; y < cell.stopy; ++y) {
        if (MyInfo->bCanceled)
            cancelFlag() = true;
        if (cancelFlag())
            return;
        processed = double(y - cell.starty) / span;
        const int oy = y - rec.starty;
        const int my = m_mirrorY - y; // the mirror row in input coordinates
        const int omy = my - rec.starty;
        const bool mirrorRow = my >= m_quadStopY;
        const double py = y - rec.BM.y, py2 = py * py;
        for (int x = cell.startx; x < cell.stopx; ++x) {
            // The radial model, inline: S = C + (P - C)(1 - k r²).
            const double px = x - rec.BM.x;
            const double f = 1 - rec.k * (px * px + py2);
            const double fx = rec.BM.x + px * f, fy = rec.BM.y + py * f;
            if (!(std::fabs(fx) < 100000) || !(std::fabs(fy) < 100000))
                continue; // not a usable number
            const int sx = int(std::nearbyint(fx)), sy = int(std::nearbyint(fy));
            if (sx < 0 || sx > maxx || sy < 0 || sy > maxy)
                continue;
            const int ox = x - rec.startx;
            const int mx = m_mirrorX - x;
            const int omx = mx - rec.startx;
            const bool mirrorColumn = mx >= m_quadStopX;
            const int msx = m_mirrorX - sx, msy = m_mirrorY - sy;
            OutputWrapper->copyRGBPixel(ox, oy, *InputWrapper, sx, sy);
            // A mirror that lies in the quadrant is computed there itself.
            if (mirrorRow)
                OutputWrapper->copyRGBPixel(ox, omy, *InputWrapper, sx, msy);
            if (mirrorColumn)
                OutputWrapper->copyRGBPixel(omx, oy, *InputWrapper, msx, sy);
            if (mirrorRow && mirrorColumn)
                OutputWrapper->copyRGBPixel(omx, omy, *InputWrapper, msx, msy);
        }
    }
    processed = 1.0;
}

bool twObjectiveCorrectorObject::Execute(const MLenscorrectionInfo &vxEntzerrungsInformation)
{
    m_project = vxEntzerrungsInformation;
    MLenscorrectionInfo &rec = m_project;
    H = RoundToInt(rec.DimensionY - 1);
    W = RoundToInt(rec.DimensionX - 1);
    struct Detach
    {
        twObjectiveCorrectorObject *self;
        ~Detach()
        {
            if (self->m_project.showRestOfTime)
                self->MyInfo->Disconnect();
        }
    } detach {this};

    if (rec.showRestOfTime)
        MyInfo->Connect();
    SplitTransparentColor(rec);
    // Mirror about the centre: the doubled centre is a whole pixel when the
    // centre lies on a pixel or between two.
    m_mirrorX = RoundToInt(2 * rec.BM.x);
    m_mirrorY = RoundToInt(2 * rec.BM.y);
    const int regionW = rec.stopx - rec.startx, regionH = rec.stopy - rec.starty;
    rec.stopx = rec.startx + RoundToInt(regionW / 2.0) + 1;
    rec.stopy = rec.starty + RoundToInt(regionH / 2.0) + 1;
    m_quadStopX = rec.stopx;
    m_quadStopY = rec.stopy;
    cancelFlag() = false;

    // Both bounds of the region belong to the picture.
    if (!OutputWrapper)
        OutputWrapper = std::make_unique<twBitmapRAMWrapper>();
    m_output = QImage(RoundToInt(rec.DimensionX) + 1, RoundToInt(rec.DimensionY) + 1, QImage::Format_BGR888);
    if (m_output.isNull())
        throw std::bad_alloc();
    OutputWrapper->init(m_output);
    OutputWrapper->fillTransparent(rec.TransparentColor);

    const auto cells = quadrantCells(rec);
    calcThreadCnt = threadCount + 1;
    const bool ok = twCorrectionWorkers::run(
        cells, [this](const MCorrectionCell &c, std::size_t, std::atomic<double> &p) { calculateArea(c, p); },
        [this](double mean) {
            m_progress = mean;
            ProgressCallback(false);
        });
    calcThreadCnt = 0;
    if (!ok) {
        cancelFlag() = true;
        return false;
    }
    oImageEnVect->setPicture(m_output);
    return true;
}

void twObjectiveCorrectorObject::ProgressCallback(bool force)
{
    const double percent = calcThreadCnt > 0 ? m_progress : 0.0;
    if (force || m_project.showRestOfTime)
        MyInfo->Progress(percent, 0, 0, force);
}

bool twObjectiveCorrectorObject::DeInitialize()
{
    const MLenscorrectionInfo &rec = m_project;
    if (MyInfo->bCanceled)
        cancelFlag() = true;
    if (!cancelFlag()) {
        if (rec.AntiAliazeLevel > 3) {
            cancelFlag() = true;
        } else {
            if (rec.AntiAliazeLevel >= 1) {
                const MAAFilterKernel &kern = kAAFilterKernels[rec.AntiAliazeLevel - 1];
                oImageEnVect->setPicture(
                    imageview::Filter3x3(oImageEnVect->picture(), kern.other, kern.centre, kern.divisor));
            }
            oImageEnVect->setAllObjectsHidden(true);
            oImageEnVect->setZoom(oImageEnVect->FitZoom());
        }
    }
    if (!cancelFlag()) {
        if (!imageview::SavePictureByExtension(oImageEnVect->picture(), rec.DestFilename, 100)) {
            cancelFlag() = true;
        } else {
            if (twTempFilenameHandler *h = GetTempFilenameHandler())
                h->registerFile(rec.DestFilename);
            if (SetAlphaChannel)
                SetAlphaChannel(false, false);
            oImageEnVect->setAllObjectsHidden(false);
            oImageEnVect->setZoom(oImageEnVect->FitZoom());
        }
    } else {
        oImageEnVect->setAllObjectsHidden(false);
        oImageEnVect->setZoom(oImageEnVect->FitZoom());
    }
    if (OutputWrapper)
        OutputWrapper->deinit();
    if (InputWrapper)
        InputWrapper->deinit();
    oImageEnVect->Update();
    const bool result = !cancelFlag();
    OutputWrapper.reset();
    InputWrapper.reset();
    m_input = QImage();
    m_output = QImage();
    return result;
}

// ---- the stepwise mode ----------------------------------------------------------------------

std::vector<MCorrectionCell> twObjectiveCorrectorObject::quadrantCells(MLenscorrectionInfo &rec) const
{
    const double root = std::sqrt(double(threadCount));
    const int g = RoundToInt(root - 1) + 1;
    const int cw = RoundToInt((rec.stopx - rec.startx) / root + 1);
    const int ch = RoundToInt((rec.stopy - rec.starty) / root + 1);
    return CorrectionGrid(CorrectionGridAxis(rec.startx, rec.stopx, cw, g, 0),
        CorrectionGridAxis(rec.starty, rec.stopy, ch, g, 0));
}

void twObjectiveCorrectorObject::CreateThreads()
{
    calcThreads = std::make_unique<twCorrectionWorkerPool>(threadCount);
    calcThreadCnt = threadCount + 1;
}

void twObjectiveCorrectorObject::KillThreads()
{
    calcThreads.reset();
    calcThreadCnt = 0;
}

void twObjectiveCorrectorObject::showProgress(const QString &Info)
{
    MyInfo->SetInfo(Info);
    MyInfo->Connect();
    ProgressCallback(true);
}

void twObjectiveCorrectorObject::initOutputSize(double w, double h)
{
    if (!OutputWrapper) {
        OutputWrapper = std::make_unique<twBitmapRAMWrapper>();
        OutputWrapper->format = twBitmapRAMWrapper::TPixelFormat::pf24bit;
    }
    m_output = QImage(RoundToInt(1.5 * w), RoundToInt(1.5 * h), QImage::Format_BGR888);
    if (m_output.isNull())
        throw std::bad_alloc();
    OutputWrapper->init(m_output); // rows top down
    OutputSizeInitialized = true;
}

void twObjectiveCorrectorObject::CalculateByLenscorrection_newVersion(const MLenscorrectionInfo &rec, int x,
    int y, twBitmapRAMWrapper &OutputWrapper, const twBitmapRAMWrapper &InputWrapper)
{
    const double a = x - rec.BM.x, b = y - rec.BM.y;
    const double f = 1 - rec.k * (a * a + b * b);
    const int maxx = rec.Inputmaxx - 1, maxy = rec.Inputmaxy - 1;
    // The swapped points are pixels only when the centre's two coordinates
    // lie alike on or between pixels.
    const double shift = rec.BM.x - rec.BM.y;
    const bool swaps = std::fabs(shift - std::nearbyint(shift)) < 1e-9;
    const double offsets[8][2]
        = {{a, b}, {-a, b}, {a, -b}, {-a, -b}, {b, a}, {-b, a}, {b, -a}, {-b, -a}};
    for (int i = 0; i < (swaps ? 8 : 4); ++i) {
        const double ox = offsets[i][0], oy = offsets[i][1];
        const double sxf = rec.BM.x + ox * f, syf = rec.BM.y + oy * f;
        if (!(std::fabs(sxf) < 100000) || !(std::fabs(syf) < 100000))
            continue;
        const int sx = int(std::nearbyint(sxf)), sy = int(std::nearbyint(syf));
        if (sx < 0 || sx > maxx || sy < 0 || sy > maxy)
            continue;
        const int tx = int(std::nearbyint(rec.BM.x + ox)) - rec.startx;
        const int ty = int(std::nearbyint(rec.BM.y + oy)) - rec.starty;
        OutputWrapper.copyRGBPixel(tx, ty, InputWrapper, sx, sy);
    }
}

void twObjectiveCorrectorObject::calculateStepArea(const MCorrectionCell &cell, std::atomic<double> &processed) const
{
    const MLenscorrectionInfo &rec = m_project;
    const int stepX = std::max(PixelperStepX, 1), stepY = std::max(PixelperStepY, 1);
    const double span = double(std::max(cell.stopx - cell.startx, 1));
    // Half the quadrant's width: a point whose axes swapped lie within it is
    // written from there.
    const double halfWidth = rec.BM.x - rec.startx;
    const double shift = rec.BM.x - rec.BM.y;
    const bool swaps = std::fabs(shift - std::nearbyint(shift)) < 1e-9;
    for (int x = cell.startx; x < cell.stopx; x += stepX) {
        if (MyInfo->bCanceled)
            cancelFlag() = true;
        if (cancelFlag())
            return;
        processed = double(x - cell.startx) / span;
        const double a = std::fabs(x - rec.BM.x);
        for (int y = cell.starty; y < cell.stopy; y += stepY) {
            const double b = std::fabs(y - rec.BM.y);
            if (swaps && b > a && b <= halfWidth && stepX == 1 && stepY == 1)
                continue; // one eighth: the swapped point writes this one
            CalculateByLenscorrection_newVersion(rec, x, y, *OutputWrapper, *InputWrapper);
        }
    }
    processed = 1.0;
}

bool twObjectiveCorrectorObject::CalcStep(const MLenscorrectionInfo &vxEntzerrungsInformation)
{
    if (!calcThreads || !InputWrapper)
        return false;
    m_project = vxEntzerrungsInformation;
    MLenscorrectionInfo &rec = m_project;
    if (rec.showRestOfTime)
        MyInfo->Connect();
    SplitTransparentColor(rec);
    const int regionW = rec.stopx - rec.startx, regionH = rec.stopy - rec.starty;
    rec.stopx = rec.startx + RoundToInt(regionW / 2.0) + 1;
    rec.stopy = rec.starty + RoundToInt(regionH / 2.0) + 1;
    cancelFlag() = false;
    if (!OutputSizeInitialized)
        initOutputSize(rec.DimensionX, rec.DimensionY);
    OutputWrapper->OffsetX = OutputWrapper->OffsetY = 0;
    OutputWrapper->fillTransparent(rec.TransparentColor);
    // The corrected picture in the middle of the larger one.
    OutputWrapper->OffsetX = RoundToInt((m_output.width() - rec.DimensionX) / 2);
    OutputWrapper->OffsetY = RoundToInt((m_output.height() - rec.DimensionY) / 2);
    const auto cells = quadrantCells(rec);
    const bool ok = calcThreads->run(
        cells, [this](const MCorrectionCell &c, std::size_t, std::atomic<double> &p) { calculateStepArea(c, p); },
        [this](double mean) {
            m_progress = mean;
            ProgressCallback(false);
        });
    if (rec.showRestOfTime)
        MyInfo->Disconnect();
    if (!ok || cancelFlag())
        return false;
    oImageEnVect->setPicture(m_output);
    return true;
}
