// Opening a 4000 x 3000 photograph with a sketch of 500 elements in the
// preview window (the engine's load of picture and sketch to the first
// repaint of the surface), beside QImageReader decoding the same file plus
// pugixml parsing the same sketch.
#include "app/acquisition/PreviewPictureF.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/model/AttributObjekt.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"

#include "support/BenchEnd.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <pugixml.hpp>

#include <random>

using namespace CommonStructs;

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kElements = 500;

// The photograph, the sketch written by the engine, and the window.
struct Preview
{
    Preview()
    {
        qputenv("QD_PROGRAM_DIR", dir.filePath(QStringLiteral("bin")).toLocal8Bit());
        qputenv("QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("alle")).toLocal8Bit());
        qputenv("QD_DOCUMENTS_DIR", dir.filePath(QStringLiteral("docs")).toLocal8Bit());
        picture = work.filePath(QStringLiteral("photo.jpg"));
        sketch = work.filePath(QStringLiteral("velunorPrj_photo.xml"));
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, kWidth, kHeight);
        gradient.setColorAt(0, QColor(40, 60, 120));
        gradient.setColorAt(1, QColor(230, 210, 90));
        painter.fillRect(image.rect(), gradient);
        std::mt19937 rng(5);
        std::uniform_int_distribution<int> x(0, kWidth - 200), y(0, kHeight - 200), c(0, 255);
        for (int i = 0; i < 400; ++i)
            painter.fillRect(x(rng), y(rng), 180, 120, QColor(c(rng), c(rng), c(rng)));
        painter.end();
        image.save(picture, "JPG", 90);

        installEngineFacade();
        window.resize(1200, 800);
        window.show();
        window.initialize();
        // The sketch: 250 lines and 250 squares, saved by the engine.
        window.LoadPictureProject(picture, sketch);
        twProjectManagementClass *project = getProjectManagement();
        std::uniform_real_distribution<double> px(100, kWidth - 300), py(100, kHeight - 300);
        for (int i = 0; i < kElements; ++i) {
            const bool line = i % 2 == 0;
            const double x0 = px(rng), y0 = py(rng);
            project->Add(line ? MRaumElemente::reLinie : MRaumElemente::reNeck, MFlEigenschaften {}, 1, -1,
                QString(), MElementKategorie::KatKonstruktion, 0, IEVect_vx10Command::vx10_Polygon);
            twAttributObjekt *element = project->LastAddedElement();
            const MPunktArray points = line ? MPunktArray {MPunktXY(x0, y0), MPunktXY(x0 + 200, y0 + 40)}
                                            : MPunktArray {MPunktXY(x0, y0), MPunktXY(x0 + 150, y0),
                                                MPunktXY(x0 + 150, y0 + 150), MPunktXY(x0, y0 + 150)};
            project->UpdateLast(points, element);
        }
        previewFacade()->EngineSaveRememberedProject();
    }
    ~Preview()
    {
        window.deinitialize();
        setPreviewFacade(nullptr);
    }

    QTemporaryDir dir, work;
    QString picture, sketch;
    TPreviewPictureF window;
};

// Made on first use and released while the application still lives: its
// windows cannot outlive the application object.
Preview &preview()
{
    static std::unique_ptr<Preview> made;
    if (!made) {
        made = std::make_unique<Preview>();
        RunAtBenchEnd([] { made.reset(); });
    }
    return *made;
}

void previewOpen(benchmark::State &state)
{
    Preview &p = preview();
    for (auto _ : state) {
        p.window.LoadPictureProject(p.picture, p.sketch);
        p.window.paintbox()->repaint();
    }
    state.counters["elements"] = previewFacade()->EngineElementCountInRoom();
    state.counters["width"] = p.window.paintbox()->pictureWidth();
}

void anchorDecodeAndParse(benchmark::State &state)
{
    Preview &p = preview();
    std::size_t elements = 0;
    for (auto _ : state) {
        QImageReader reader(p.picture);
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_file(QFile::encodeName(p.sketch).constData()));
        elements = document.select_nodes("//item/line | //item/polygon").size();
    }
    state.counters["elements"] = double(elements);
}

BENCHMARK(previewOpen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(anchorDecodeAndParse)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
