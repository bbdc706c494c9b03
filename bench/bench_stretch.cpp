// A million points from picture to world and back through a calibrated
// view, beside the same perspective transform done by QTransform.

#include "engine/view/ZoomObject.h"

#include <QPolygonF>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kPoints = 1'000'000;
constexpr double kWidth = 4000, kHeight = 3000;
const MPunkt kCorners[4]
    = {MPunktXY(400, 300), MPunktXY(3500, 500), MPunktXY(3100, 2700), MPunktXY(700, 2500)};
constexpr double kBreite = 600, kHoehe = 450;

std::vector<MPunkt> picturePoints()
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight);
    std::vector<MPunkt> points(kPoints);
    for (MPunkt &p : points)
        p = MPunktXY(x(rng), y(rng));
    return points;
}

std::unique_ptr<twZoomObject> calibratedView()
{
    auto zoom = std::make_unique<twZoomObject>(MPunktXY(kWidth, kHeight), MPunktXY(2000, 1500));
    zoom->setPictureSizeProvider(std::make_unique<twFixedPictureSize>(MPunktXY(kWidth, kHeight)));
    zoom->ApplyStretch(kCorners[0], kCorners[1], kCorners[2], kCorners[3], kBreite, kHoehe, QString(),
        MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
    return zoom;
}

void BM_PictureWorldPicture_ZoomObject(benchmark::State &state)
{
    const std::vector<MPunkt> points = picturePoints();
    auto zoom = calibratedView();
    for (auto _ : state) {
        double sum = 0;
        for (MPunkt p : points) {
            zoom->zoom2global(p);
            zoom->global2zoom(p);
            sum += p.x + p.y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_PictureWorldPicture_QTransform(benchmark::State &state)
{
    const std::vector<MPunkt> points = picturePoints();
    // World rectangle to the corners in downward picture pixels.
    QPolygonF world, picture;
    world << QPointF(0, 0) << QPointF(kBreite, 0) << QPointF(kBreite, kHoehe) << QPointF(0, kHoehe);
    for (const MPunkt &c : kCorners)
        picture << QPointF(c.x, kHeight - 1 - c.y);
    QTransform toPicture;
    QTransform::quadToQuad(world, picture, toPicture);
    const QTransform toWorld = toPicture.inverted();
    for (auto _ : state) {
        double sum = 0;
        for (const MPunkt &p : points) {
            const QPointF q = toPicture.map(toWorld.map(QPointF(p.x, p.y)));
            sum += q.x() + q.y();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

} // namespace

BENCHMARK(BM_PictureWorldPicture_ZoomObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureWorldPicture_QTransform)->Unit(benchmark::kMillisecond);
