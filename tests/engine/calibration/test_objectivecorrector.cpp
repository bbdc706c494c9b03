#include "engine/calibration/ObjectiveCorrectorObject.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/LensModel.h"
#include "engine/calibration/PictureOperationInterface.h"
#include "engine/view/ImageEnVect.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kTransparent = 0x00FF00FFu; // magenta

// A picture whose every pixel differs from its neighbours.
QImage noise(int w, int h)
{
    QImage img(w, h, QImage::Format_BGR888);
    std::uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1103515245u + 12345u;
            img.setPixelColor(x, y, QColor(int(s >> 24), int((s >> 16) & 255), int((s >> 8) & 255)));
        }
    return img;
}

constexpr int kGridStep = 25;

bool onStraightGrid(const MPunkt &p)
{
    auto near = [](double v) {
        const double m = std::fmod(std::fabs(v), double(kGridStep));
        return m <= 1.0 || m >= kGridStep - 1.0;
    };
    return near(p.x) || near(p.y);
}

// The picture a lens with k makes of a straight grid: input pixel s shows
// the grid at the point that the model takes to s.
QImage bentGrid(int w, int h, double k)
{
    QImage img(w, h, QImage::Format_BGR888);
    img.fill(Qt::white);
    const MPunkt c = MPunktXY((w - 1) / 2.0, (h - 1) / 2.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool ok = false;
            const MPunkt p = LensUndistortPoint(MPunktXY(x, y), c, k, 100000, 0.0001, ok);
            if (onStraightGrid(p))
                img.setPixelColor(x, y, Qt::black);
        }
    return img;
}

struct LensRun
{
    TImageEnVect surface;
    twvxPictureOperationInterface ops;
    QImage before;

    explicit LensRun(const QImage &picture)
    {
        surface.setPicture(picture);
        before = surface.picture().convertToFormat(QImage::Format_BGR888);
    }

    // Constraints for k and the correction into file; answers Execute.
    // cancelled: the run is asked to stop before it starts.
    bool correct(double k, int threads, const QString &file = QString(), std::uint8_t level = 0,
        bool cancelled = false)
    {
        twObjectiveCorrectorObject corrector(&surface, ops.LensCorrectionInfo);
        corrector.threadCount = threads;
        corrector.info().bCanceled = cancelled;
        corrector.Initialize();
        ops.CalculateNewConstraints(k, corrector.InputwrapperWidth(), corrector.InputwrapperHeight());
        MLenscorrectionInfo info = ops.LensCorrectionInfo;
        info.DestFilename = file;
        info.Method = MEntzerrungsMethod::method_lenscorrection;
        info.TransparentColor = kTransparent;
        info.AntiAliazeLevel = level;
        const bool ok = corrector.Execute(info);
        if (!file.isEmpty())
            deinitResult = corrector.DeInitialize();
        return ok;
    }
    bool deinitResult = false;
};

} // namespace

TEST(ObjectiveCorrector, ZeroKLeavesEveryPixelAsItWas)
{
    for (const QSize size : {QSize(10, 7), QSize(11, 8), QSize(64, 33)}) {
        SCOPED_TRACE(size.width());
        LensRun run(noise(size.width(), size.height()));
        ASSERT_TRUE(run.correct(0.0, 16));
        EXPECT_EQ(run.surface.picture().convertToFormat(QImage::Format_BGR888), run.before);
    }
}

TEST(ObjectiveCorrector, BentGridComesOutStraightAndTheInverseFindsItsCrossings)
{
    const int w = 201, h = 151;
    const double k = 3e-6;
    LensRun run(bentGrid(w, h, k));
    ASSERT_TRUE(run.correct(k, 16));
    const MLenscorrectionInfo &info = run.ops.LensCorrectionInfo;
    const QImage out = run.surface.picture().convertToFormat(QImage::Format_BGR888);
    ASSERT_EQ(out.width(), RoundToInt(info.DimensionX) + 1);

    // Every straight grid line: along its length, the dark pixels across it
    // centre on it within a pixel.
    int checked = 0;
    for (int L = 0; L < w; L += kGridStep) {
        const int col = L - info.startx;
        for (int y = 10; y < h - 10; y += 3) {
            const int oy = y - info.starty;
            double sum = 0, n = 0;
            for (int dx = -3; dx <= 3; ++dx)
                if (out.pixelColor(col + dx, oy) == QColor(Qt::black)) {
                    sum += dx;
                    ++n;
                }
            if (y % kGridStep <= 1 || y % kGridStep >= kGridStep - 1)
                continue; // a crossing row is dark across
            ASSERT_GT(n, 0) << "line x=" << L << " row " << y;
            EXPECT_LE(std::fabs(sum / n), 1.0) << "line x=" << L << " row " << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);

    // The crossings as the bent picture shows them go back onto the
    // corrected ones.
    const MPunkt c = MPunktXY((w - 1) / 2.0, (h - 1) / 2.0);
    for (int L = 0; L < w; L += kGridStep)
        for (int M = 0; M < h; M += kGridStep) {
            const MPunkt bent = LensDistortPoint(MPunktXY(L, M), c, k);
            const MPunkt back
                = twObjectiveCorrectorObject::calculate_invers_Bending_with_last_params(info, bent);
            EXPECT_NEAR(back.x, L - info.dx, 1.0);
            EXPECT_NEAR(back.y, M - info.dy, 1.0);
        }
}

TEST(ObjectiveCorrector, OneAndSixteenWorkersGiveTheSameBytes)
{
    const QImage picture = noise(97, 64);
    LensRun single(picture);
    ASSERT_TRUE(single.correct(4e-5, 1));
    const QImage reference = single.surface.picture();
    for (int i = 0; i < 20; ++i) {
        LensRun many(picture);
        ASSERT_TRUE(many.correct(4e-5, 16));
        ASSERT_EQ(many.surface.picture(), reference) << "run " << i;
    }
    LensRun negative(picture);
    LensRun negativeSingle(picture);
    ASSERT_TRUE(negative.correct(-3e-5, 16));
    ASSERT_TRUE(negativeSingle.correct(-3e-5, 1));
    EXPECT_EQ(negative.surface.picture(), negativeSingle.surface.picture());
}

// The workers read the surface's own picture, shared with whoever else
// holds it: what they write goes only into the new picture.
TEST(ObjectiveCorrector, TheSharedOriginalKeepsItsPixels)
{
    const QImage picture = noise(97, 64).convertToFormat(QImage::Format_BGR888);
    const QImage untouched = picture.copy();
    LensRun run(picture);
    ASSERT_TRUE(run.correct(4e-5, 16));
    EXPECT_EQ(picture, untouched);
    EXPECT_NE(run.surface.picture(), untouched);
}

TEST(ObjectiveCorrector, SavesByTheLowerCaseExtensionAndReportsFailure)
{
    QTemporaryDir dir;
    struct Case
    {
        QString name;
        QByteArray format; // empty: the save fails
        std::uint8_t level;
    };
    const Case cases[] = {
        {QStringLiteral("room.JPG"), "jpeg", 0}, {QStringLiteral("room.png"), "png", 2},
        {QStringLiteral("room.tif"), "tiff", 0}, {QStringLiteral("missing/room.png"), {}, 0},
        {QStringLiteral("room.unknown"), {}, 0},
        {QStringLiteral("smooth.png"), {}, 4}, // no such smoothing level
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        LensRun run(noise(40, 30));
        const QString file = dir.filePath(c.name);
        ASSERT_TRUE(run.correct(1e-5, 16, file, c.level));
        EXPECT_EQ(run.deinitResult, !c.format.isEmpty());
        if (c.format.isEmpty())
            continue;
        QImageReader reader(file);
        EXPECT_EQ(reader.format(), c.format);
        if (c.format == "jpeg") {
            // Quality 100: close to the shown picture.
            const QImage back = reader.read().convertToFormat(QImage::Format_BGR888);
            const QImage shown = run.surface.picture().convertToFormat(QImage::Format_BGR888);
            ASSERT_EQ(back.size(), shown.size());
            EXPECT_LE(std::abs(back.pixelColor(20, 15).red() - shown.pixelColor(20, 15).red()), 40);
        }
    }
}

TEST(ObjectiveCorrector, ACancelRequestFailsTheRunAndShowsTheVectorsAgain)
{
    QTemporaryDir dir;
    TImageEnVect surface;
    surface.setPicture(noise(60, 40));
    twvxPictureOperationInterface ops;
    twObjectiveCorrectorObject corrector(&surface, ops.LensCorrectionInfo);
    corrector.Initialize();
    ops.CalculateNewConstraints(1e-5, 60, 40);
    MLenscorrectionInfo info = ops.LensCorrectionInfo;
    info.DestFilename = dir.filePath(QStringLiteral("out.png"));
    corrector.info().bCanceled = true;
    corrector.Execute(info);
    EXPECT_FALSE(corrector.DeInitialize());
    EXPECT_FALSE(QFile::exists(info.DestFilename));
    EXPECT_FALSE(surface.allObjectsHidden());
}

// A run cancelled before its first row shows no stale memory: every pixel
// left out is the transparent colour.
TEST(ObjectiveCorrector, ACancelledRunShowsTheTransparentColourWhereItStopped)
{
    LensRun run(noise(61, 40));
    QTemporaryDir dir;
    run.correct(1e-5, 16, dir.filePath(QStringLiteral("out.png")), 0, true);
    EXPECT_FALSE(run.deinitResult);
    const QImage shown = run.surface.picture();
    ASSERT_EQ(shown.width(), RoundToInt(run.ops.LensCorrectionInfo.DimensionX) + 1);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixelColor(x, y), QColor(Qt::magenta)) << x << "," << y;
}

TEST(ObjectiveCorrector, ReportsItsProgressWhenAskedTo)
{
    QList<double> shown;
    TEntzerrInfoF::Display previous
        = TEntzerrInfoF::setDisplay([&](double percent, const QString &) { shown.append(percent); });
    TImageEnVect surface;
    surface.setPicture(noise(200, 150));
    twvxPictureOperationInterface ops;
    twObjectiveCorrectorObject corrector(&surface, ops.LensCorrectionInfo);
    corrector.Initialize();
    ops.CalculateNewConstraints(1e-5, 200, 150);
    MLenscorrectionInfo info = ops.LensCorrectionInfo;
    info.showRestOfTime = true;
    ASSERT_TRUE(corrector.Execute(info));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_DOUBLE_EQ(shown.back(), 1.0);
    shown.clear();
    info.showRestOfTime = false;
    twObjectiveCorrectorObject quiet(&surface, ops.LensCorrectionInfo);
    quiet.Initialize();
    ASSERT_TRUE(quiet.Execute(info));
    EXPECT_TRUE(shown.isEmpty());
    TEntzerrInfoF::setDisplay(std::move(previous));
}

// The stepwise mode keeps its workers between passes and shows, in the
// middle of a picture half as large again, what a plain run computes.
TEST(ObjectiveCorrector, StepwisePassesShowThePlainRunsPictureInTheMiddle)
{
    const double k = 4e-5;
    const QImage picture = noise(61, 41);
    LensRun plain(picture);
    ASSERT_TRUE(plain.correct(k, 16));
    const QImage expected = plain.surface.picture().convertToFormat(QImage::Format_BGR888);
    // The constraints as the run got them (the run keeps its quadrant).
    twvxPictureOperationInterface ops;
    ASSERT_TRUE(ops.CalculateNewConstraints(k, picture.width(), picture.height()));
    const MLenscorrectionInfo info = ops.LensCorrectionInfo;

    TImageEnVect surface;
    surface.setPicture(picture);
    MLenscorrectionInfo record;
    twObjectiveCorrectorObject corrector(&surface, record);
    corrector.Initialize();
    MLenscorrectionInfo step = info;
    step.TransparentColor = kTransparent;
    EXPECT_FALSE(corrector.CalcStep(step)) << "no workers yet";
    corrector.CreateThreads();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(corrector.CalcStep(step));
        const QImage shown = surface.picture().convertToFormat(QImage::Format_BGR888);
        EXPECT_EQ(shown.width(), RoundToInt(1.5 * info.DimensionX));
        EXPECT_EQ(shown.height(), RoundToInt(1.5 * info.DimensionY));
        const int ox = int(corrector.OutputOffsetX()), oy = int(corrector.OutputOffsetY());
        EXPECT_EQ(ox, RoundToInt((shown.width() - info.DimensionX) / 2));
        EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 255)) << "the border is transparent";
        int differing = 0;
        for (int y = 0; y < RoundToInt(info.DimensionY); ++y)
            for (int x = 0; x < RoundToInt(info.DimensionX); ++x)
                differing += shown.pixelColor(ox + x, oy + y) != expected.pixelColor(x, y);
        EXPECT_EQ(differing, 0);
    }
    corrector.KillThreads();
    EXPECT_FALSE(corrector.CalcStep(step));
}

namespace {

// The correction as it was computed point by point before: the whole
// output transparent, then every pixel of the quadrant through the lens
// model and the wrapper, written four times by the mirror.
QImage pointByPoint(const QImage &input, MLenscorrectionInfo rec)
{
    SplitTransparentColor(rec);
    QImage in = input.convertToFormat(QImage::Format_BGR888);
    twBitmapRAMWrapper from;
    from.initForReading(in);
    QImage out(RoundToInt(rec.DimensionX) + 1, RoundToInt(rec.DimensionY) + 1, QImage::Format_BGR888);
    twBitmapRAMWrapper to;
    to.init(out);
    to.fillTransparent(rec.TransparentColor);
    const int mirrorX = RoundToInt(2 * rec.BM.x), mirrorY = RoundToInt(2 * rec.BM.y);
    const int stopX = rec.startx + RoundToInt((rec.stopx - rec.startx) / 2.0) + 1;
    const int stopY = rec.starty + RoundToInt((rec.stopy - rec.starty) / 2.0) + 1;
    for (int y = rec.starty; y < stopY; ++y)
        for (int x = rec.startx; x < stopX; ++x) {
            const MPunkt s = LensDistortPoint(MPunktXY(x, y), rec.BM, rec.k);
            if (!(std::fabs(s.x) < 100000) || !(std::fabs(s.y) < 100000))
                continue;
            const int sx = int(std::nearbyint(s.x)), sy = int(std::nearbyint(s.y));
            if (sx < 0 || sx > rec.Inputmaxx - 1 || sy < 0 || sy > rec.Inputmaxy - 1)
                continue;
            const bool mirrorRow = mirrorY - y >= stopY, mirrorColumn = mirrorX - x >= stopX;
            const int ox = x - rec.startx, oy = y - rec.starty;
            const int omx = mirrorX - x - rec.startx, omy = mirrorY - y - rec.starty;
            to.copyRGBPixel(ox, oy, from, sx, sy);
            if (mirrorRow)
                to.copyRGBPixel(ox, omy, from, sx, mirrorY - sy);
            if (mirrorColumn)
                to.copyRGBPixel(omx, oy, from, mirrorX - sx, sy);
            if (mirrorRow && mirrorColumn)
                to.copyRGBPixel(omx, omy, from, mirrorX - sx, mirrorY - sy);
        }
    return out;
}

} // namespace

// Each case changes the computed constraints the way a caller may: another
// centre (mirrors that read beyond the picture, output columns and rows no
// quadrant pixel reaches), a region cut short.
TEST(ObjectiveCorrector, EveryPixelAsThePointByPointPath)
{
    struct Case
    {
        const char *name;
        int w, h;
        double k;
        double runK;           // the run's own, when not 0
        double shiftX, shiftY; // of the centre
        int cutX, cutY;        // off the region's far end
    };
    const Case cases[] = {
        {"barrel, odd size", 97, 65, 4e-5, 0, 0, 0, 0, 0},
        {"barrel, even size", 96, 64, 4e-5, 0, 0, 0, 0, 0},
        {"pincushion, sources beyond the picture", 97, 64, -6e-5, 0, 0, 0, 0, 0},
        {"strong, factor below zero at the corners", 60, 41, 4e-5, 1.2e-3, 0, 0, 0, 0},
        {"huge, sources beyond the integers", 40, 30, 4e-5, -1e9, 0, 0, 0, 0},
        {"centre off by whole pixels", 81, 57, 3e-5, 0, 7, -5, 0, 0},
        {"centre off by halves", 80, 56, -2e-5, 0, -3.5, 2.5, 0, 0},
        {"centre between pixel and half", 64, 48, 2e-5, 0, 0.3, -0.2, 0, 0},
        {"region cut short", 90, 70, 3e-5, 0, 0, 0, 30, 20},
        {"no correction", 33, 21, 0.0, 0, 0, 0, 0, 0},
    };
    long long seenTransparent = 0, seenBeyond = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = noise(c.w, c.h);
        for (const int threads : {1, 16}) {
            LensRun run(picture);
            twObjectiveCorrectorObject corrector(&run.surface, run.ops.LensCorrectionInfo);
            corrector.threadCount = threads;
            corrector.Initialize();
            ASSERT_TRUE(run.ops.CalculateNewConstraints(c.k, c.w, c.h));
            MLenscorrectionInfo info = run.ops.LensCorrectionInfo;
            info.Method = MEntzerrungsMethod::method_lenscorrection;
            info.TransparentColor = kTransparent;
            if (c.runK != 0)
                info.k = c.runK;
            info.BM.x += c.shiftX;
            info.BM.y += c.shiftY;
            info.stopx -= c.cutX;
            info.stopy -= c.cutY;
            const QImage expected = pointByPoint(picture, info);
            ASSERT_TRUE(corrector.Execute(info));
            const QImage out = run.surface.picture();
            ASSERT_EQ(out.size(), expected.size());
            ASSERT_EQ(out.format(), QImage::Format_BGR888);
            int transparent = 0, black = 0;
            for (int y = 0; y < out.height(); ++y)
                for (int x = 0; x < out.width(); ++x) {
                    ASSERT_EQ(out.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << "," << y;
                    transparent += out.pixelColor(x, y) == QColor(Qt::magenta) ? 1 : 0;
                    black += out.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
                }
            // The centre stays where it is.
            const int cx = RoundToInt(info.BM.x) - info.startx, cy = RoundToInt(info.BM.y) - info.starty;
            if (c.k == 0)
                EXPECT_EQ(transparent, out.width() * out.height() - c.w * c.h) << threads;
            else if (c.k > 0 && c.runK >= 0 && c.shiftX == 0 && c.shiftY == 0 && c.cutX == 0)
                EXPECT_EQ(out.pixel(cx, cy), picture.pixel(RoundToInt(info.BM.x), RoundToInt(info.BM.y)));
            seenTransparent += transparent;
            seenBeyond += black;
        }
    }
    // Both kinds of pixel without a source were met: no source in the
    // picture (transparent), a mirror reading beyond it (black).
    EXPECT_GT(seenTransparent, 0);
    EXPECT_GT(seenBeyond, 0);
}
