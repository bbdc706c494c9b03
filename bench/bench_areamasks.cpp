// Colour-mode masks of 500 area elements (8 to 64 corners, two holes each)
// on a calibrated 6000 × 4000 picture: the stencil cut from world points,
// beside one QPainterPath per element (outline minus holes, winding) filled
// into a 1-bit image of its bounding box.
//
// Texture mode: 50 elements with a library texture covering 60 % of the
// same picture: laid out for the element's box, fitted in perspective and
// cut to the outline, beside OpenCV's cubic resize, warpPerspective and
// fillPoly on the same boxes.

#include "engine/calibration/DeformObject.h"
#include "engine/files/Texture.h"
#include "engine/view/ZoomObject.h"

#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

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

// ---- texture mode ---------------------------------------------------------------

constexpr int kTextured = 50;

// The calibrated plane spans nearly the whole picture, seen in perspective.
std::unique_ptr<twZoomObject> texturedView()
{
    auto zoom = std::make_unique<twZoomObject>(MPunktXY(kWidth, kHeight), MPunktXY(2000, 1500));
    zoom->setPictureSizeProvider(std::make_unique<twFixedPictureSize>(MPunktXY(kWidth, kHeight)));
    zoom->ApplyStretch(MPunktXY(0, 0), MPunktXY(6000, 300), MPunktXY(6000, 3700), MPunktXY(0, 4000), 1000,
        500, QString(), MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
    return zoom;
}

// 10 × 5 octagons on the 1000 × 500 plane, each filling most of its cell.
std::vector<twDeformObject::PointArray> texturedOutlines(double side)
{
    std::vector<twDeformObject::PointArray> list;
    for (int k = 0; k < kTextured; ++k) {
        const double cx = 50 + 100 * (k % 10), cy = 50 + 100 * (k / 10), h = 50 * side, c = h * 0.15;
        list.push_back({MPunktXY(cx - h + c, cy - h), MPunktXY(cx + h - c, cy - h),
            MPunktXY(cx + h, cy - h + c), MPunktXY(cx + h, cy + h - c), MPunktXY(cx + h - c, cy + h),
            MPunktXY(cx - h + c, cy + h), MPunktXY(cx - h, cy + h - c), MPunktXY(cx - h, cy - h + c)});
    }
    return list;
}

struct TexturedScene
{
    std::unique_ptr<twZoomObject> zoom = texturedView();
    std::vector<twDeformObject::PointArray> outlines = texturedOutlines(0.81);
    QImage texture;
    QTemporaryDir dir;
    std::unique_ptr<vmTextureClass> library;

    TexturedScene()
    {
        texture = QImage(512, 512, QImage::Format_RGB888);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                texture.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
        const QString file = dir.filePath(QStringLiteral("bricks.png"));
        texture.save(file);
        library = std::make_unique<vmTextureClass>(1, QStringLiteral("bricks"), file);
        library->bStretched = true;
        library->GetBitmap();
    }
    QPolygonF picturePolygon(const twDeformObject::PointArray &outline) const
    {
        return toPicture(*zoom, outline);
    }
    // The share of the picture the outlines cover.
    double coverage() const
    {
        double area = 0;
        for (const auto &o : outlines)
            area += std::abs(signedArea(picturePolygon(o))) / 2;
        return area / (kWidth * kHeight);
    }
};

void worldBox(const twDeformObject::PointArray &points, MPunkt &lo, MPunkt &hi)
{
    lo = hi = points.front();
    for (const MPunkt &p : points) {
        lo = MPunktXY(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = MPunktXY(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
}

// What the render control does for a library-textured element on a
// calibrated picture.
void BM_TextureMode_LibraryTextures(benchmark::State &state)
{
    TexturedScene scene;
    twZoomObject &zoom = *scene.zoom;
    auto convert = [&](MPunkt &p) { return zoom.global2zoom(p); };
    for (auto _ : state) {
        for (const auto &outline : scene.outlines) {
            const QRectF box = scene.picturePolygon(outline).boundingRect();
            MPunkt worldLo;
            MPunkt worldHi;
            worldBox(outline, worldLo, worldHi);
            QImage bitmap = scene.library->GetBitmap();
            scene.library->Resample(bitmap, MPunktXY(box.left(), box.top()),
                MPunktXY(box.right(), box.bottom()), worldLo, worldHi);
            bitmap
                = twDeformObject::deformSimple(bitmap.convertToFormat(QImage::Format_RGB888), outline, zoom);
            twDeformObject::cutToStencil(bitmap, outline, Qt::magenta, {}, convert);
            benchmark::DoNotOptimize(bitmap.constBits());
        }
    }
    state.counters["coverage"] = scene.coverage();
}

// The anchor: the texture resized to the box (cubic), warped onto the
// element's picture quadrangle and the outside filled.
void BM_TextureMode_OpenCV(benchmark::State &state)
{
    TexturedScene scene;
    // One thread, as the engine renders.
    cv::setNumThreads(1);
    const cv::Mat texture(scene.texture.height(), scene.texture.width(), CV_8UC3,
        const_cast<uchar *>(scene.texture.constBits()), size_t(scene.texture.bytesPerLine()));
    for (auto _ : state) {
        for (const auto &outline : scene.outlines) {
            const QPolygonF poly = scene.picturePolygon(outline);
            const QRectF box = poly.boundingRect();
            const cv::Size size(int(std::lround(box.width())), int(std::lround(box.height())));
            cv::Mat laid;
            cv::resize(texture, laid, size, 0, 0, cv::INTER_CUBIC);
            // The box's world corners onto their picture points.
            MPunkt lo;
            MPunkt hi;
            worldBox(outline, lo, hi);
            std::vector<cv::Point2f> from;
            std::vector<cv::Point2f> to;
            for (const MPunkt &w : {MPunktXY(lo.x, hi.y), MPunktXY(hi.x, hi.y), MPunktXY(hi.x, lo.y), lo}) {
                from.emplace_back(float((w.x - lo.x) / (hi.x - lo.x) * size.width),
                    float((hi.y - w.y) / (hi.y - lo.y) * size.height));
                MPunkt p = w;
                scene.zoom->global2zoom(p);
                to.emplace_back(float(p.x - box.left()), float(p.y - box.top()));
            }
            cv::Mat fitted;
            cv::warpPerspective(laid, fitted, cv::getPerspectiveTransform(from, to), size, cv::INTER_NEAREST,
                cv::BORDER_CONSTANT, cv::Scalar(192, 192, 192));
            std::vector<std::vector<cv::Point>> contours(2);
            contours[0] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
            for (const QPointF &p : poly)
                contours[1].emplace_back(
                    int(std::lround(p.x() - box.left())), int(std::lround(p.y() - box.top())));
            cv::fillPoly(fitted, contours, cv::Scalar(255, 0, 255));
            benchmark::DoNotOptimize(fitted.data);
        }
    }
    state.counters["coverage"] = scene.coverage();
}

} // namespace

BENCHMARK(BM_AreaMasks_StencilCut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaMasks_QPainterPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextureMode_LibraryTextures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextureMode_OpenCV)->Unit(benchmark::kMillisecond);
