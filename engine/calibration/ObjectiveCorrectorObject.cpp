#include "engine/calibration/ObjectiveCorrectorObject.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/LensModel.h"
#include "common/files/TempFilenameHandler.h"
#include "engine/calibration/CorrectionWorkers.h"
#include "engine/calibration/PixelRounding.h"
#include "engine/view/ImageEnVect.h"
#include "platform/imageview/PictureKit.h"

#include <algorithm>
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

namespace {

// The pixel at (x, y) of a 24-bit picture, or black beyond it, as the
// wrapper's reads answer.
inline const std::uint8_t *pixelOrBlack(const std::uint8_t *bits, qsizetype stride, int width, int height,
    int x, int y)
{
    static const std::uint8_t black[3] = {0, 0, 0};
    if (x < 0 || y < 0 || x >= width || y >= height)
        return black;
    return bits + qsizetype(y) * stride + 3 * qsizetype(x);
}

inline void putPixel(std::uint8_t *dst, const std::uint8_t *src)
{
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

// Which output columns (or rows) the quadrant and its mirror write: the
// quadrant's own [start, quadStop) and the mirror of each of them that lies
// beyond it, counted from start and cut to the output's extent.
std::vector<bool> mirroredExtent(int start, int quadStop, int mirror, int extent)
{
    std::vector<bool> covered(std::size_t(std::max(extent, 0)), false);
    auto mark = [&](int v) {
        if (v - start >= 0 && v - start < extent)
            covered[std::size_t(v - start)] = true;
    };
    for (int v = start; v < quadStop; ++v) {
        mark(v);
        if (mirror - v >= quadStop)
            mark(mirror - v);
    }
    return covered;
}

} // namespace

void twObjectiveCorrectorObject::findUncovered(const MLenscorrectionInfo &rec)
{
    const int width = m_output.width(), height = m_output.height();
    const std::vector<bool> columns = mirroredExtent(rec.startx, m_quadStopX, m_mirrorX, width);
    const std::vector<bool> rows = mirroredExtent(rec.starty, m_quadStopY, m_mirrorY, height);
    m_openColumns.clear();
    for (int x = 0; x < width; ++x)
        if (!columns[std::size_t(x)])
            m_openColumns.push_back(x);
    m_openRows.assign(rows.size(), 0);
    for (std::size_t y = 0; y < rows.size(); ++y)
        m_openRows[y] = rows[y] ? 0 : 1;
}

void twObjectiveCorrectorObject::fillUncovered(const MLenscorrectionInfo &rec, int y0, int y1, bool all) const
{
    const int width = m_output.width();
    const std::uint8_t fill[3] = {rec.transparentColorBlue, rec.transparentColorGreen, rec.transparentColorRed};
    const qsizetype stride = m_output.bytesPerLine();
    for (int y = std::max(y0, 0); y < std::min(y1, m_output.height()); ++y) {
        std::uint8_t *row = m_outputBits + qsizetype(y) * stride;
        if (all || m_openRows[std::size_t(y)]) {
            for (int x = 0; x < width; ++x)
                putPixel(row + 3 * qsizetype(x), fill);
            continue;
        }
        for (const int x : m_openColumns)
            putPixel(row + 3 * qsizetype(x), fill);
    }
}

int twObjectiveCorrectorObject::calculateArea(
    const MCorrectionCell &cell, std::atomic<double> &processed, bool transparentOnly) const
{
    const MLenscorrectionInfo &rec = m_project;
    const int maxx = rec.Inputmaxx - 1, maxy = rec.Inputmaxy - 1;
    const double span = double(std::max(cell.stopy - cell.starty, 1));
    const std::uint8_t fill[3] = {rec.transparentColorBlue, rec.transparentColorGreen, rec.transparentColorRed};
    const std::uint8_t *in = m_input.constBits();
    const qsizetype inStride = m_input.bytesPerLine();
    const int inW = m_input.width(), inH = m_input.height();
    const int outW = m_output.width(), outH = m_output.height();
    const qsizetype outStride = m_output.bytesPerLine();
    // Row by row, each with its mirror row: every target of the quadrant is
    // written once, the transparent colour where its source is unusable, so
    // the output needs no fill beforehand. No two pixels of a quadrant write
    // the same target, so the order does not change the picture.
    for (int y = cell.starty; y < cell.stopy; ++y) {
        if (MyInfo->bCanceled && !transparentOnly)
            cancelFlag() = true;
        if (cancelFlag() && !transparentOnly)
            return y;
        processed = double(y - cell.starty) / span;
        const int oy = y - rec.starty;
        const int my = m_mirrorY - y; // the mirror row in input coordinates
        const int omy = my - rec.starty;
        std::uint8_t *row = oy >= 0 && oy < outH ? m_outputBits + qsizetype(oy) * outStride : nullptr;
        std::uint8_t *mirrorRow
            = my >= m_quadStopY && omy >= 0 && omy < outH ? m_outputBits + qsizetype(omy) * outStride : nullptr;
        if (!row && !mirrorRow)
            continue;
        const double py = y - rec.BM.y, py2 = py * py;
        for (int x = cell.startx; x < cell.stopx; ++x) {
            const int ox = x - rec.startx;
            const int mx = m_mirrorX - x;
            const int omx = mx - rec.startx;
            // A mirror that lies in the quadrant is computed there itself.
            std::uint8_t *const dst = row && ox >= 0 && ox < outW ? row + 3 * qsizetype(ox) : nullptr;
            const bool mirrorColumn = mx >= m_quadStopX && omx >= 0 && omx < outW;
            std::uint8_t *const dstM = row && mirrorColumn ? row + 3 * qsizetype(omx) : nullptr;
            std::uint8_t *const dstR = mirrorRow && ox >= 0 && ox < outW ? mirrorRow + 3 * qsizetype(ox) : nullptr;
            std::uint8_t *const dstRM = mirrorRow && mirrorColumn ? mirrorRow + 3 * qsizetype(omx) : nullptr;
            // The radial model, inline: S = C + (P - C)(1 - k r²).
            const double px = x - rec.BM.x;
            const double f = 1 - rec.k * (px * px + py2);
            const double fx = rec.BM.x + px * f, fy = rec.BM.y + py * f;
            int sx = 0, sy = 0;
            bool usable = !transparentOnly && std::fabs(fx) < 100000 && std::fabs(fy) < 100000;
            if (usable) {
                sx = RoundPixelHalfEven(fx);
                sy = RoundPixelHalfEven(fy);
                usable = sx >= 0 && sx <= maxx && sy >= 0 && sy <= maxy;
            }
            if (!usable) {
                for (std::uint8_t *d : {dst, dstM, dstR, dstRM})
                    if (d)
                        putPixel(d, fill);
                continue;
            }
            const int msx = m_mirrorX - sx, msy = m_mirrorY - sy;
            if (dst)
                putPixel(dst, pixelOrBlack(in, inStride, inW, inH, sx, sy));
            if (dstR)
                putPixel(dstR, pixelOrBlack(in, inStride, inW, inH, sx, msy));
            if (dstM)
                putPixel(dstM, pixelOrBlack(in, inStride, inW, inH, msx, sy));
            if (dstRM)
                putPixel(dstRM, pixelOrBlack(in, inStride, inW, inH, msx, msy));
        }
    }
    processed = 1.0;
    return cell.stopy;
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
    m_outputBits = m_output.bits(); // before the workers share it
    findUncovered(rec);

    const auto cells = quadrantCells(rec);
    if (cells.empty()) // no worker writes anything
        fillUncovered(rec, 0, m_output.height(), true);
    calcThreadCnt = threadCount + 1;
    // Each worker also fills its share of the rows where no cell writes:
    // those pixels are nobody else's, so no worker waits for another.
    const int band = (m_output.height() + int(cells.size()) - 1) / std::max(int(cells.size()), 1);
    std::vector<int> reached(cells.size(), 0); // the first row a worker left out
    const bool ok = twCorrectionWorkers::run(
        cells,
        [this, &rec, band, &reached](const MCorrectionCell &c, std::size_t i, std::atomic<double> &p) {
            fillUncovered(rec, int(i) * band, int(i + 1) * band);
            reached[i] = calculateArea(c, p);
        },
        [this](double mean) {
            m_progress = mean;
            ProgressCallback(false);
        });
    calcThreadCnt = 0;
    if (!ok) {
        cancelFlag() = true;
        return false;
    }
    // Rows a cancel left out show the transparent colour, as every pixel
    // that no source reaches.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (reached[i] < cells[i].stopy) {
            MCorrectionCell rest = cells[i];
            rest.starty = reached[i];
            std::atomic<double> unused {0};
            calculateArea(rest, unused, true);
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
