// Drawing surface: a repaint of many filled surfaces with holes beside one
// winding-filled path per mapping, a typical sketch, and the bitmap
// antialiasing beside a plain 3x3 box filter of the alpha plane.

#include "engine/view/ImageEnVect.h"
#include "platform/imageview/BitmapAntialiasing.h"

#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MSurfaceTypeTyp;

namespace {

constexpr int kPictureWidth = 6000;
constexpr int kPictureHeight = 4000;

struct Scene
{
    std::unique_ptr<TImageEnVect> surface;
    std::vector<QPainterPath> paths; // one per mapping, picture coordinates
    std::vector<QColor> colours;
};

std::vector<QPointF> randomPolygon(std::mt19937 &rng, double maxRadius)
{
    std::uniform_real_distribution<double> cx(0, kPictureWidth), cy(0, kPictureHeight);
    std::uniform_real_distribution<double> radius(maxRadius / 6, maxRadius);
    std::uniform_int_distribution<int> corners(8, 64);
    const QPointF centre(cx(rng), cy(rng));
    const double r = radius(rng);
    const int n = corners(rng);
    std::vector<QPointF> points;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * (i % n) / n;
        const double rr = r * (0.7 + 0.3 * std::cos(3 * a));
        points.push_back(centre + QPointF(rr * std::cos(a), rr * std::sin(a)));
    }
    return points;
}

void addPolygon(
    TImageEnVect &s, const std::vector<QPointF> &points, int mapping, MSurfaceType role, QColor colour)
{
    const int h = s.AddNewObject();
    s.SetObjKind(h, imageview::TIEVObjectKind::iekPOLYLINE);
    s.SetObjPolylinePoints(h, points);
    s.SetObjPenStyle(h, imageview::TPenStyle::psClear);
    s.SetObjBrushColor(h, imageview::tcolorOf(colour));
    s.SetObjBrushStyle(h, imageview::TBrushStyle::bsSolid);
    s.SetObjGroupNr(h, mapping);
    s.SetObjxAbzug(h, role);
    s.SetObjVisible(h, true);
    s.SetObjConstructionCommand(h, IEVect_vx10Command::vx10_Polygon);
    s.SetObjDrawOrder(h, 100);
}

std::unique_ptr<Scene> makeScene(int surfaces, int holes, int mappings, double maxRadius)
{
    auto scene = std::make_unique<Scene>();
    scene->surface = std::make_unique<TImageEnVect>();
    TImageEnVect &s = *scene->surface;
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    s.setPicture(picture);
    s.resize(1920, 1080);
    s.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
    s.set_updateenabled(false);
    std::mt19937 rng(20);
    scene->paths.resize(std::size_t(mappings));
    for (int m = 0; m < mappings; ++m)
        scene->colours.push_back(QColor::fromHsv(m * 359 / mappings, 200, 220));
    for (int i = 0; i < surfaces; ++i) {
        const int m = i % mappings;
        const auto points = randomPolygon(rng, maxRadius);
        addPolygon(s, points, m, {MSurfaceTypeTyp::FlNormal, 0}, scene->colours[std::size_t(m)]);
        scene->paths[std::size_t(m)].addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    }
    for (int i = 0; i < holes; ++i) {
        const int m = (i * 7) % mappings;
        auto points = randomPolygon(rng, maxRadius / 2);
        // Alternate the kinds of hole; the path gets the hole reversed.
        const MSurfaceType role = i % 10 == 0 ? MSurfaceType {MSurfaceTypeTyp::FlAbzug_global, 0}
            : i % 3 == 0 ? MSurfaceType {MSurfaceTypeTyp::FlAbzug_eineranderenFarbe, (m + 1) % mappings}
                         : MSurfaceType {MSurfaceTypeTyp::FlAbzug_derselbenFarbe, 0};
        addPolygon(s, points, m, role, Qt::black);
        std::reverse(points.begin(), points.end());
        scene
            ->paths[std::size_t(
                role.Ref && role.Typ == MSurfaceTypeTyp::FlAbzug_eineranderenFarbe ? role.Ref : m)]
            .addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    }
    for (QPainterPath &p : scene->paths)
        p.setFillRule(Qt::WindingFill);
    s.set_updateenabled(true);
    return scene;
}

Scene &bigScene()
{
    static std::unique_ptr<Scene> scene = makeScene(20000, 3000, 200, 90);
    return *scene;
}

Scene &sketchScene()
{
    static std::unique_ptr<Scene> scene = makeScene(450, 50, 20, 300);
    return *scene;
}

void setView(TImageEnVect &s, double zoom)
{
    s.setZoom(zoom);
    // 200 %: a view in the middle of the picture.
    if (zoom > 100)
        s.setViewXY(kPictureWidth / 2.0 - 480, kPictureHeight / 2.0 - 270);
    else
        s.setViewXY(0, 0);
}

void BM_SurfaceRepaint(benchmark::State &state)
{
    Scene &scene = bigScene();
    setView(*scene.surface, double(state.range(0)));
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::white);
        QPainter painter(&target);
        scene.surface->paintObjects(painter, false, imageview::DrawDest {}, &target);
    }
}
BENCHMARK(BM_SurfaceRepaint)->Arg(25)->Arg(200)->Arg(3200)->Arg(12800)->Unit(benchmark::kMillisecond);

// The same repaint with the view moved by a pixel each time: nothing kept
// from the repaint before fits, every polygon and region is made anew.
void BM_SurfaceRepaintMovingView(benchmark::State &state)
{
    Scene &scene = bigScene();
    TImageEnVect &s = *scene.surface;
    const double zoom = double(state.range(0));
    setView(s, zoom);
    const double x = s.ViewX(), y = s.ViewY();
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        s.setViewXY(x + (++step % 2) * 100 / zoom, y);
        target.fill(Qt::white);
        QPainter painter(&target);
        s.paintObjects(painter, false, imageview::DrawDest {}, &target);
    }
    setView(s, zoom);
}
BENCHMARK(BM_SurfaceRepaintMovingView)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_PathPerMappingFill(benchmark::State &state)
{
    Scene &scene = bigScene();
    setView(*scene.surface, double(state.range(0)));
    const QTransform transform = scene.surface->bitmapToScreen();
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::white);
        QPainter painter(&target);
        painter.setTransform(transform);
        for (std::size_t m = 0; m < scene.paths.size(); ++m)
            painter.fillPath(scene.paths[m], scene.colours[m]);
    }
}
BENCHMARK(BM_PathPerMappingFill)->Arg(25)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_SketchRepaint(benchmark::State &state)
{
    Scene &scene = sketchScene();
    setView(*scene.surface, 32);
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::white);
        QPainter painter(&target);
        scene.surface->paintObjects(painter, false, imageview::DrawDest {}, &target);
    }
}
BENCHMARK(BM_SketchRepaint)->Unit(benchmark::kMillisecond);

// A room-sized surface with a window-sized global hole, both far larger than
// the view when zoomed in: the repaint costs what the view shows.
Scene &bigHoleScene()
{
    static std::unique_ptr<Scene> scene = [] {
        auto made = std::make_unique<Scene>();
        made->surface = std::make_unique<TImageEnVect>();
        TImageEnVect &s = *made->surface;
        QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        picture.fill(Qt::white);
        s.setPicture(picture);
        s.resize(1920, 1080);
        s.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
        s.set_updateenabled(false);
        const auto rect = [](double x1, double y1, double x2, double y2) {
            return std::vector<QPointF> {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
        };
        addPolygon(s, rect(100, 100, 5900, 3900), 5, {MSurfaceTypeTyp::FlNormal, 0}, Qt::red);
        addPolygon(s, rect(1000, 1000, 4000, 3000), 5, {MSurfaceTypeTyp::FlAbzug_global, 0}, Qt::black);
        s.set_updateenabled(true);
        return made;
    }();
    return *scene;
}

void BM_BigHoleRepaint(benchmark::State &state)
{
    Scene &scene = bigHoleScene();
    const double zoom = double(state.range(0));
    scene.surface->setZoom(zoom);
    // The view on the hole's left side.
    scene.surface->setViewXY(1000 - 960 * 100 / zoom, 2000 - 540 * 100 / zoom);
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::white);
        QPainter painter(&target);
        scene.surface->paintObjects(painter, false, imageview::DrawDest {}, &target);
    }
}
BENCHMARK(BM_BigHoleRepaint)->Arg(25)->Arg(100)->Arg(3200)->Arg(12800)->Unit(benchmark::kMillisecond);

imageview::TIEBitmap &bigBitmap()
{
    static imageview::TIEBitmap bitmap = [] {
        imageview::TIEBitmap b(8000, 6000, imageview::TIEPixelFormat::ie24RGB);
        QPainter p(&b.picture());
        p.fillRect(0, 0, 8000, 6000, QColor(255, 0, 255));
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> x(0, 7900), y(0, 5900), size(20, 400);
        for (int i = 0; i < 400; ++i)
            p.fillRect(x(rng), y(rng), size(rng), size(rng), Qt::darkGreen);
        p.end();
        b.AlphaChannel();
        return b;
    }();
    return bitmap;
}

void BM_Antialiaze24Bit(benchmark::State &state)
{
    imageview::TIEBitmap &b = bigBitmap();
    for (auto _ : state)
        imageview::antialiazeRgb24(b, 255, 0, 255);
}
BENCHMARK(BM_Antialiaze24Bit)->Unit(benchmark::kMillisecond);

void BM_BoxFilterAlpha(benchmark::State &state)
{
    imageview::TIEBitmap &b = bigBitmap();
    const QImage &alpha = b.AlphaChannel();
    QImage out(alpha.size(), QImage::Format_Alpha8);
    const int w = alpha.width(), h = alpha.height();
    for (auto _ : state) {
        for (int y = 0; y < h; ++y) {
            const uchar *up = alpha.constScanLine(std::max(0, y - 1));
            const uchar *mid = alpha.constScanLine(y);
            const uchar *down = alpha.constScanLine(std::min(h - 1, y + 1));
            uchar *o = out.scanLine(y);
            for (int x = 0; x < w; ++x) {
                const int l = std::max(0, x - 1), r = std::min(w - 1, x + 1);
                o[x] = uchar(
                    (up[l] + up[x] + up[r] + mid[l] + mid[x] + mid[r] + down[l] + down[x] + down[r]) / 9);
            }
        }
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_BoxFilterAlpha)->Unit(benchmark::kMillisecond);

} // namespace
