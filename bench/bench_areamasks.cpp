// Colour-mode masks of 500 area elements (8 to 64 corners, two holes each)
// on a calibrated 6000 × 4000 picture: the stencil cut from world points,
// beside one QPainterPath per element (outline minus holes, winding) filled
// into a 1-bit image of its bounding box.

#include "engine/calibration/DeformObject.h"
#include "engine/view/ZoomObject.h"

#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double kWidth = 6000, kHeight = 4000;
constexpr int kElements = 500;

struct Element
{
    twDeformObject::PointArray outline;
    std::vector<twDeformObject::PointArray> holes;
};

std::unique_ptr<twZoomObject> calibratedView()
{
    auto zoom = std::make_unique<twZoomObject>(MPunktXY(kWidth, kHeight), MPunktXY(2000, 1500));
    zoom->setPictureSizeProvider(std::make_unique<twFixedPictureSize>(MPunktXY(kWidth, kHeight)));
    zoom->ApplyStretch(MPunktXY(600, 400), MPunktXY(5300, 700), MPunktXY(4800, 3600), MPunktXY(900, 3300),
        900, 600, QString(), MCalibrationMethod::CalibrationMethodByRectangle,
        MCalibrationByValue::calBy2Values);
    return zoom;
}

twDeformObject::PointArray ring(double cx, double cy, double r, int n)
{
    twDeformObject::PointArray p;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        p.push_back(MPunktXY(cx + r * std::cos(a), cy + r * (0.7 + 0.3 * (i % 2)) * std::sin(a)));
    }
    return p;
}

// World coordinates inside the calibrated rectangle (0..900 × 0..600).
std::vector<Element> elements()
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> x(100, 800), y(100, 500), r(30, 90);
    std::uniform_int_distribution<int> corners(8, 64);
    std::vector<Element> list(kElements);
    for (Element &e : list) {
        const double cx = x(rng), cy = y(rng), rr = r(rng);
        e.outline = ring(cx, cy, rr, corners(rng));
        e.holes = {ring(cx - rr / 3, cy, rr / 5, 8), ring(cx + rr / 3, cy, rr / 5, 12)};
    }
    return list;
}

QPolygonF toPicture(twZoomObject &zoom, twDeformObject::PointArray points)
{
    QPolygonF poly;
    for (MPunkt &p : points) {
        zoom.global2zoom(p);
        poly << QPointF(p.x, p.y);
    }
    return poly;
}

double signedArea(const QPolygonF &p)
{
    double a = 0;
    for (qsizetype i = 0, n = p.size(); i < n; ++i)
        a += p[i].x() * p[(i + 1) % n].y() - p[(i + 1) % n].x() * p[i].y();
    return a;
}

void BM_AreaMasks_StencilCut(benchmark::State &state)
{
    auto zoom = calibratedView();
    const std::vector<Element> list = elements();
    auto convert = [&](MPunkt &p) { return zoom->global2zoom(p); };
    for (auto _ : state) {
        for (const Element &e : list) {
            const QRectF box = toPicture(*zoom, e.outline).boundingRect();
            QImage mask(int(std::lround(box.width())), int(std::lround(box.height())), QImage::Format_Mono);
            mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
            mask.fill(1);
            twDeformObject::cutToStencil(mask, e.outline, Qt::black, e.holes, convert);
            benchmark::DoNotOptimize(mask.constBits());
        }
    }
}

void BM_AreaMasks_QPainterPath(benchmark::State &state)
{
    auto zoom = calibratedView();
    const std::vector<Element> list = elements();
    for (auto _ : state) {
        for (const Element &e : list) {
            const QPolygonF outline = toPicture(*zoom, e.outline);
            const QRectF box = outline.boundingRect();
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            path.addPolygon(outline);
            // Holes run against the outline, so that winding leaves them out.
            const bool clockwise = signedArea(outline) > 0;
            for (const auto &h : e.holes) {
                QPolygonF hole = toPicture(*zoom, h);
                if ((signedArea(hole) > 0) == clockwise)
                    std::reverse(hole.begin(), hole.end());
                path.addPolygon(hole);
            }
            QImage mask(int(std::lround(box.width())), int(std::lround(box.height())), QImage::Format_Mono);
            mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
            mask.fill(0);
            QPainter painter(&mask);
            painter.translate(-box.topLeft());
            painter.fillPath(path, Qt::white);
            painter.end();
            benchmark::DoNotOptimize(mask.constBits());
        }
    }
}

} // namespace

BENCHMARK(BM_AreaMasks_StencilCut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaMasks_QPainterPath)->Unit(benchmark::kMillisecond);
