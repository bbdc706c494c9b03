// Lens correction and perspective rectification of a generated 24-megapixel
// picture on sixteen workers, beside OpenCV's cv::remap and
// cv::warpPerspective with nearest-neighbour sampling on the same picture
// and the same maps (OpenCV gets the maps precomputed).

#include "engine/calibration/EqualizationObject.h"
#include "engine/calibration/ObjectiveCorrectorObject.h"
#include "engine/calibration/PictureOperationInterface.h"
#include "engine/files/Settings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"
#include "platform/imageview/PictureKit.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr double kK = 2e-9;

const QImage &picture()
{
    static const QImage img = [] {
        QImage p(kWidth, kHeight, QImage::Format_BGR888);
        std::mt19937 rng(3);
        for (int y = 0; y < kHeight; ++y) {
            uchar *row = p.scanLine(y);
            for (int x = 0; x < 3 * kWidth; ++x)
                row[x] = uchar(rng());
        }
        return p;
    }();
    return img;
}

cv::Mat asMat(const QImage &img)
{
    return cv::Mat(img.height(), img.width(), CV_8UC3, const_cast<uchar *>(img.constBits()),
        std::size_t(img.bytesPerLine()));
}

// The perspective of the rectification: world (cm) to upward picture pixels.
std::array<std::array<double, 3>, 3> kMatrix()
{
    std::array<std::array<double, 3>, 3> m {};
    m[0][0] = 1.0;
    m[0][1] = 0.08;
    m[0][2] = 30;
    m[1][0] = 0.02;
    m[1][1] = 0.95;
    m[1][2] = 20;
    m[2][0] = 0.00002;
    m[2][1] = 0.00003;
    return m;
}

// One run of the lens correction on the picture with the project's record.
void lensCorrectionRun(TImageEnVect &surface, twvxPictureOperationInterface &ops)
{
    surface.setPicture(picture());
    twObjectiveCorrectorObject corrector(&surface, ops.LensCorrectionInfo);
    corrector.Initialize();
    MLenscorrectionInfo info = ops.LensCorrectionInfo;
    info.Method = MEntzerrungsMethod::method_lenscorrection;
    corrector.Execute(info);
    benchmark::DoNotOptimize(surface.picture().constBits());
}

void BM_LensCorrection(benchmark::State &state)
{
    picture(); // made before the timing
    TImageEnVect surface;
    twvxPictureOperationInterface ops;
    ops.CalculateNewConstraints(kK, kWidth, kHeight);
    for (auto _ : state)
        lensCorrectionRun(surface, ops);
}

// As above, with the constraints the application computes before every
// run: a run leaves its quadrant's bounds in the project's record, so above
// every run after the first corrects a smaller region.
void BM_LensCorrectionFreshConstraints(benchmark::State &state)
{
    picture();
    TImageEnVect surface;
    twvxPictureOperationInterface ops;
    ops.CalculateNewConstraints(kK, kWidth, kHeight);
    const MLenscorrectionInfo fresh = ops.LensCorrectionInfo;
    for (auto _ : state) {
        ops.LensCorrectionInfo = fresh;
        lensCorrectionRun(surface, ops);
    }
}

// copyInput: the run's own copy of the picture first, as the corrector made
// one before it read the picture in place; without it the anchor does only
// the work the corrector still does.
void openCvRemap(benchmark::State &state, bool copyInput)
{
    cv::setNumThreads(16);
    twvxPictureOperationInterface ops;
    ops.CalculateNewConstraints(kK, kWidth, kHeight);
    const MLenscorrectionInfo &r = ops.LensCorrectionInfo;
    const int w = int(std::lround(r.DimensionX)) + 1, h = int(std::lround(r.DimensionY)) + 1;
    cv::Mat mapX(h, w, CV_32FC1), mapY(h, w, CV_32FC1);
    for (int oy = 0; oy < h; ++oy)
        for (int ox = 0; ox < w; ++ox) {
            const double x = ox + r.startx, y = oy + r.starty;
            const double f = 1 - kK * ((x - r.BM.x) * (x - r.BM.x) + (y - r.BM.y) * (y - r.BM.y));
            mapX.at<float>(oy, ox) = float(r.BM.x + (x - r.BM.x) * f);
            mapY.at<float>(oy, ox) = float(r.BM.y + (y - r.BM.y) * f);
        }
    const cv::Mat in = asMat(picture());
    for (auto _ : state) {
        const cv::Mat input = copyInput ? in.clone() : in;
        cv::Mat out;
        cv::remap(input, out, mapX, mapY, cv::INTER_NEAREST, cv::BORDER_CONSTANT, cv::Scalar(255, 0, 255));
        benchmark::DoNotOptimize(out.data);
    }
}

struct RectificationSetup
{
    TImageEnVect surface;
    std::unique_ptr<twZoomObject> zoom;
    QTemporaryDir dir;

    RectificationSetup()
    {
        if (!GetSettings())
            CreateSettings();
        zoom = std::make_unique<twZoomObject>(MPunktXY(kWidth, kHeight), MPunktXY(10000, 10000));
        zoom->setPictureSizeProvider(std::make_unique<twFixedPictureSize>(MPunktXY(kWidth, kHeight)));
        MStretchParams sp = zoom->StretchParams();
        sp.TransformMatrix = kMatrix();
        zoom->setStretchParams(sp);
    }
};

void BM_Rectification(benchmark::State &state)
{
    picture();
    RectificationSetup s;
    MvxEntzerrungsInfo project;
    for (auto _ : state) {
        s.surface.setPicture(picture());
        twEqualizationObject eq(&s.surface, s.zoom.get(), project);
        MvxEntzerrungsInfo info;
        info.DestFilename = s.dir.filePath(QStringLiteral("rectified.bmp"));
        info.TransparentColor = 0x00FF00FFu;
        info.EntzerrrungsKonfiguration.useSize = true;
        info.EntzerrrungsKonfiguration.useResolution = false;
        info.EntzerrrungsKonfiguration.DimensionX = kWidth;
        info.EntzerrrungsKonfiguration.DimensionY = kHeight;
        if (!eq.Execute(info))
            state.SkipWithError("rectification failed");
    }
}

// copyInput as for the remap.
void openCvWarpPerspective(benchmark::State &state, bool copyInput)
{
    cv::setNumThreads(16);
    // The same raster: ask the rectification for its bounds and resolution.
    RectificationSetup s;
    s.surface.setPicture(picture());
    MvxEntzerrungsInfo project;
    twEqualizationObject eq(&s.surface, s.zoom.get(), project);
    MvxEntzerrungsInfo info;
    info.EntzerrrungsKonfiguration.useSize = true;
    info.EntzerrrungsKonfiguration.useResolution = false;
    info.EntzerrrungsKonfiguration.DimensionX = kWidth;
    info.EntzerrrungsKonfiguration.DimensionY = kHeight;
    eq.InitWithoutExcute(info);
    const MEntzerrrungsKonfiguration &k = project.EntzerrrungsKonfiguration;
    // Output (x, row) -> world -> upward picture -> picture row.
    const auto m = kMatrix();
    const cv::Matx33d outToWorld(k.ResolutionX, 0, project.minP.x, 0, -k.ResolutionY,
        project.minP.y + k.ResolutionY * (kHeight - 1), 0, 0, 1);
    const cv::Matx33d worldToUp(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], 1);
    const cv::Matx33d upToPicture(1, 0, 0, 0, -1, kHeight - 1, 0, 0, 1);
    const cv::Matx33d outToPicture = upToPicture * worldToUp * outToWorld;
    const cv::Mat in = asMat(picture());
    for (auto _ : state) {
        const cv::Mat input = copyInput ? in.clone() : in;
        cv::Mat out;
        cv::warpPerspective(input, out, cv::Mat(outToPicture), cv::Size(kWidth, kHeight),
            cv::INTER_NEAREST | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT, cv::Scalar(255, 0, 255));
        // The same file as the rectification writes.
        const QImage result(out.data, out.cols, out.rows, int(out.step), QImage::Format_BGR888);
        imageview::SavePictureByExtension(result, s.dir.filePath(QStringLiteral("warped.bmp")), 100);
        benchmark::DoNotOptimize(out.data);
    }
}

void BM_OpenCvRemap(benchmark::State &state) { openCvRemap(state, true); }
void BM_OpenCvRemapInPlace(benchmark::State &state) { openCvRemap(state, false); }
void BM_OpenCvWarpPerspective(benchmark::State &state) { openCvWarpPerspective(state, true); }
void BM_OpenCvWarpPerspectiveInPlace(benchmark::State &state) { openCvWarpPerspective(state, false); }

} // namespace

BENCHMARK(BM_LensCorrection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_LensCorrectionFreshConstraints)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenCvRemap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenCvRemapInPlace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Rectification)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenCvWarpPerspective)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenCvWarpPerspectiveInPlace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
