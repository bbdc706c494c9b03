// The photo report's page view: a repaint of a 100-page document at page
// height beside drawing that one page's pictures and objects straight into
// a picture, and a layer bracket's refill of the layer thumbnails beside the
// first fill.

#include "engine/view/ImageEnVect.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/LayerView.h"
#include "photodoc/view/MainformStitcher.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using CommonStructs::IEVect_vx10Command;

namespace {

constexpr int kPages = 100;
constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;
constexpr int kPageStep = kPageHeight + 100;
constexpr int kShownPage = 50;
constexpr int kTextsPerPage = 15;
constexpr int kLinesPerPage = 10;
const QSize kViewSize(1000, 800);

QImage photo(int seed)
{
    QImage image(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x + seed * 40) & 0xFF, (y + seed * 20) & 0xFF, (x + y) & 0xFF);
    }
    return image;
}

struct TextItem
{
    QRectF box;
    QString text;
};

struct Scene
{
    std::unique_ptr<photodoc::TMainformStitcher> host;
    std::vector<QImage> pictures; // the page band first, then six photos
    std::vector<QRect> boxes; // of one page, relative to its top
    std::vector<TextItem> texts; // of one page, relative to its top
    std::vector<QLineF> lines;
    double zoom = 100;
};

Scene &pageScene()
{
    static Scene scene = [] {
        Scene s;
        s.host = std::make_unique<photodoc::TMainformStitcher>();
        TImageEnVect &surface = *s.host->Paintbox;
        surface.resize(kViewSize);
        photodoc::GetFrontendClass()->FormActivate();
        photodoc::GetActionClass()->startProgram();

        QImage band(800, 600, QImage::Format_RGB32);
        band.fill(Qt::white);
        s.pictures.push_back(band);
        s.boxes.emplace_back(0, 0, kPageWidth, kPageHeight);
        for (int i = 0; i < 6; ++i) {
            s.pictures.push_back(photo(i));
            s.boxes.emplace_back(100 + (i % 2) * 1000, 300 + (i / 2) * 850, 900, 675);
            s.texts.push_back({QRectF(100 + (i % 2) * 1000, 990 + (i / 2) * 850, 900, 80),
                QStringLiteral("Bild %1: Ansicht der Fassade").arg(i + 1)});
        }
        for (int i = s.texts.size(); i < kTextsPerPage; ++i)
            s.texts.push_back(
                {QRectF(100, 2650 + (i - 6) * 30, 1900, 28), QStringLiteral("Fußzeile %1").arg(i)});
        for (int i = 0; i < kLinesPerPage; ++i)
            s.lines.emplace_back(100, 250 + i * 260, 2000, 250 + i * 260);

        photodoc::GetActionClass()->startLayerOperation(-1);
        for (int page = 0; page < kPages; ++page) {
            const int top = page * kPageStep;
            for (std::size_t l = 0; l < s.pictures.size(); ++l) {
                if (page > 0 || l > 0)
                    surface.LayersAdd();
                imageview::PictureLayer &layer = *surface.currentLayer();
                layer.image = s.pictures[l];
                layer.PosX = s.boxes[l].x();
                layer.PosY = top + s.boxes[l].y();
                layer.ResizedWidth = s.boxes[l].width();
                layer.ResizedHeight = s.boxes[l].height();
                layer.LLayerNr = surface.LayersCurrent();
            }
            for (const TextItem &t : s.texts) {
                const int h = surface.AddNewObject();
                surface.SetObjKind(h, imageview::TIEVObjectKind::iekTEXT);
                surface.SetObjRect(h, t.box.left(), top + t.box.top(), t.box.right(), top + t.box.bottom());
                surface.SetObjText(h, t.text);
                surface.SetObjFontName(h, QStringLiteral("DejaVu Sans"));
                surface.SetObjFontHeight(h, 60);
                surface.SetObjConstructionCommand(h, IEVect_vx10Command::vx10_Text);
                surface.SetObjVisible(h, true);
                surface.SetObjDrawOrder(h, 100);
            }
            for (const QLineF &line : s.lines) {
                const int h = surface.AddNewObject();
                surface.SetObjKind(h, imageview::TIEVObjectKind::iekLINE);
                surface.SetObjRect(h, line.x1(), top + line.y1(), line.x2(), top + line.y2());
                surface.SetObjPenWidth(h, 1);
                surface.SetObjConstructionCommand(h, IEVect_vx10Command::vx10_Linie);
                surface.SetObjVisible(h, true);
                surface.SetObjDrawOrder(h, 100);
            }
        }
        photodoc::GetActionClass()->stopLayerOperation(-1);
        s.zoom = kViewSize.height() * 100.0 / kPageHeight;
        surface.setZoom(s.zoom);
        surface.setViewXY(0, kShownPage * kPageStep);
        return s;
    }();
    return scene;
}

void BM_PageViewRepaint(benchmark::State &state)
{
    Scene &scene = pageScene();
    TImageEnVect &surface = *scene.host->Paintbox;
    for (auto _ : state) {
        const QImage view = surface.renderView();
        benchmark::DoNotOptimize(view.constBits());
    }
    state.counters["layers"] = surface.LayersCount();
    state.counters["objects"] = surface.ObjectsCount();
}
BENCHMARK(BM_PageViewRepaint)->Unit(benchmark::kMillisecond);

void BM_OnePageStraightIntoAPicture(benchmark::State &state)
{
    Scene &scene = pageScene();
    const double z = scene.zoom / 100.0;
    const double top = kShownPage * kPageStep;
    const QTransform toScreen(z, 0, 0, z, 0, -top * z);
    for (auto _ : state) {
        QImage view(kViewSize, QImage::Format_ARGB32_Premultiplied);
        view.fill(QColor(192, 192, 192));
        QPainter painter(&view);
        painter.setTransform(toScreen);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (std::size_t l = 0; l < scene.pictures.size(); ++l)
            painter.drawImage(QRectF(scene.boxes[l].translated(0, int(top))), scene.pictures[l]);
        painter.resetTransform();
        for (const TextItem &t : scene.texts) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(int(60 * z));
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(
                toScreen.mapRect(t.box.translated(0, top)), Qt::AlignLeft | Qt::AlignTop, t.text);
        }
        painter.setPen(QPen(Qt::black, 1));
        for (const QLineF &line : scene.lines)
            painter.drawLine(toScreen.map(line.translated(0, top)));
        painter.end();
        benchmark::DoNotOptimize(view.constBits());
    }
}
BENCHMARK(BM_OnePageStraightIntoAPicture)->Unit(benchmark::kMillisecond);

void BM_LayerThumbnailsFirstFill(benchmark::State &state)
{
    Scene &scene = pageScene();
    photodoc::TLayerView &view = *scene.host->LayerView;
    for (auto _ : state) {
        state.PauseTiming();
        view.setInitialTopText(true, QColor(128, 128, 128)); // empties the cache
        state.ResumeTiming();
        photodoc::GetFrontendClass()->RefreshLayerViewer();
    }
    state.counters["thumbnails"] = view.ImageCount();
}
BENCHMARK(BM_LayerThumbnailsFirstFill)->Unit(benchmark::kMillisecond);

void BM_LayerBracketRefill(benchmark::State &state)
{
    Scene &scene = pageScene();
    photodoc::GetFrontendClass()->RefreshLayerViewer();
    for (auto _ : state) {
        photodoc::GetActionClass()->startLayerOperation(-1);
        photodoc::GetActionClass()->stopLayerOperation(-1);
    }
    state.counters["thumbnails"] = scene.host->LayerView->ImageCount();
}
BENCHMARK(BM_LayerBracketRefill)->Unit(benchmark::kMillisecond);

} // namespace
