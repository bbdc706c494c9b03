// The facade's picture with its drawing burnt in, from a 6000 x 4000 JPEG
// with 2,000 areas: same size, an 800 x 600 copy and a thumbnail, beside OpenCV's cubic
// resize plus QPainter drawing the same paths plus QImageWriter at the same
// quality.
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/model/AttributObjekt.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"

#include "support/BenchEnd.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

using namespace CommonStructs;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kAreas = 2000;
constexpr int kCorners = 12;
constexpr int kQuality = 90;

std::vector<std::vector<QPointF>> makeAreas()
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> cx(100, kWidth - 100), cy(100, kHeight - 100), r(10, 60);
    std::vector<std::vector<QPointF>> areas(kAreas);
    for (auto &area : areas) {
        const double x = cx(rng), y = cy(rng), radius = r(rng);
        for (int i = 0; i < kCorners; ++i) {
            const double a = 2 * std::numbers::pi * i / kCorners;
            area.emplace_back(x + radius * std::cos(a), y + radius * std::sin(a));
        }
    }
    return areas;
}

// A running engine over the picture with the areas drawn.
struct Engine
{
    Engine()
    {
        qputenv("QD_PROGRAM_DIR", dir.filePath(QStringLiteral("bin")).toLocal8Bit());
        qputenv("QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("alle")).toLocal8Bit());
        qputenv("QD_DOCUMENTS_DIR", dir.filePath(QStringLiteral("docs")).toLocal8Bit());
        picture = work.filePath(QStringLiteral("big.jpg"));
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(QColor(120, 140, 160));
        image.save(picture, "JPG", kQuality);
        host.resize(1200, 800);
        host.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
        facade.EngineInitialize(&host);
        facade.EngineLoadPicture(picture);
        vxZeichenObjekt_InteractionClass *drawing = vxZeichenObjekt_InteractionClass::instance();
        drawing->setUpdateEnabled(false, 4711);
        for (const auto &corners : areas) {
            MFlaeche a;
            for (const QPointF &c : corners)
                a.Ecken.push_back(MPunktXY(c.x(), c.y()));
            a.AnzahlEcken = int(a.Ecken.size());
            a.FlParams.Stil = Qt::SolidPattern;
            a.FlParams.Abzug.Typ = MSurfaceTypeTyp::FlNormal;
            drawing->Add(&element, a);
        }
        drawing->setUpdateEnabled(true, 4711);
    }
    ~Engine() { facade.EngineDeinitialize(); }

    QTemporaryDir dir, work;
    QString picture;
    TImageEnVect host;
    MEngineFacade facade;
    twAttributObjekt element;
    const std::vector<std::vector<QPointF>> areas = makeAreas();
};

// Made on first use and released while the application still lives: its
// windows cannot outlive the application object.
Engine &engine()
{
    static std::unique_ptr<Engine> made;
    if (!made) {
        made = std::make_unique<Engine>();
        RunAtBenchEnd([] { made.reset(); });
    }
    return *made;
}

// The share of pixels away from the background: the areas were drawn.
double drawnShare(const QString &file)
{
    const QImage image(file);
    qint64 drawn = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QColor c = image.pixelColor(x, y);
            drawn += std::abs(c.red() - 120) + std::abs(c.green() - 140) + std::abs(c.blue() - 160) > 60;
        }
    return double(drawn) / (double(image.width() / 4) * (image.height() / 4));
}

void facadeSave(benchmark::State &state, int width, int height)
{
    Engine &e = engine();
    const QString out = e.work.filePath(QStringLiteral("out.jpg"));
    for (auto _ : state)
        benchmark::DoNotOptimize(e.facade.EngineSaveVectoredPictureFast(out, width, height, kQuality, true));
    state.counters["drawn"] = drawnShare(out);
}

// Reads the same picture, draws the same paths and writes it.
void anchorSave(benchmark::State &state, int width, int height)
{
    Engine &e = engine();
    const QImage source = QImage(e.picture).convertToFormat(QImage::Format_RGB32);
    const QString out = e.work.filePath(QStringLiteral("anchor.jpg"));
    for (auto _ : state) {
        QImage target;
        double scale = 1;
        if (width > 0) {
            cv::Mat in(source.height(), source.width(), CV_8UC4, const_cast<uchar *>(source.constBits()),
                std::size_t(source.bytesPerLine()));
            target = QImage(width, height, QImage::Format_RGB32);
            cv::Mat outMat(height, width, CV_8UC4, target.bits(), std::size_t(target.bytesPerLine()));
            cv::resize(in, outMat, outMat.size(), 0, 0, cv::INTER_CUBIC);
            scale = double(width) / kWidth;
        } else {
            target = source.copy();
        }
        QPainter painter(&target);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::red);
        painter.scale(scale, scale);
        for (const auto &corners : e.areas)
            painter.drawPolygon(corners.data(), int(corners.size()));
        painter.end();
        QImageWriter writer(out, "jpg");
        writer.setQuality(kQuality);
        benchmark::DoNotOptimize(writer.write(target));
    }
    state.counters["drawn"] = drawnShare(out);
}

BENCHMARK_CAPTURE(facadeSave, SameSize, 0, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(anchorSave, SameSize, 0, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(facadeSave, Copy800x600, 800, 600)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(anchorSave, Copy800x600, 800, 600)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(facadeSave, Thumbnail, 150, 100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(anchorSave, Thumbnail, 150, 100)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
