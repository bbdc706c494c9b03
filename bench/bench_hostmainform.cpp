// The engine's own window opening a project: a 4000 x 3000 photo with 500
// elements (lines and closed polygons), from the open command to the first
// repaint of the surface, beside QImageReader decoding the same photo plus
// pugixml parsing the same project file.

#include "engine/control/forms/AppMainform.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/XMLObject.h"
#include "engine/model/AttributObjekt.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kElements = 500;

using CommonStructs::MRaumElemente;

// A running engine in its own window, with the project saved once.
class Host
{
public:
    Host()
    {
        qputenv("QD_PROGRAM_DIR", dir.filePath(QStringLiteral("bin")).toLocal8Bit());
        qputenv("QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("alle")).toLocal8Bit());
        qputenv("QD_DOCUMENTS_DIR", dir.filePath(QStringLiteral("docs")).toLocal8Bit());
        photo = work.filePath(QStringLiteral("wall.jpg"));
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] = qRgb((x / 7) % 256, (y / 5) % 256, ((x + y) / 11) % 256);
        }
        image.save(photo, "JPG", 90);

        EngineStart(nullptr);
        window = std::make_unique<TAppMainform>();
        window->resize(1400, 1000);
        window->show();
        window->FormActivate();
        QApplication::processEvents();
        getLoadSaveClass()->BildLadenX(photo);
        build();
        project = work.filePath(QStringLiteral("wall.xml"));
        getLoadSaveClass()->SaveProjectAs(project);
    }
    ~Host()
    {
        EngineStop(nullptr);
        window.reset();
    }

    static void build()
    {
        twProjectManagementClass *p = getProjectManagement();
        for (int k = 0; k < kElements; ++k) {
            const double x = (k % 25) * 150.5 + 20.25;
            const double y = (k / 25) * 140.75 + 12.5;
            const bool line = k % 2 == 0;
            p->Add(line ? MRaumElemente::reLinie : MRaumElemente::reNeck, MFlEigenschaften {},
                line ? 40 + k % 9 : 30 + k % 9, -1, QString(), CommonStructs::MElementKategorie::KatFlaechen,
                0,
                line ? CommonStructs::IEVect_vx10Command::vx10_Linie
                     : CommonStructs::IEVect_vx10Command::vx10_Polygon);
            twAttributObjekt *element = p->LastAddedElement();
            if (line)
                p->UpdateLast({MPunktXY(x, y), MPunktXY(x + 120.5, y + 60.25)}, element);
            else
                p->UpdateLast({MPunktXY(x, y), MPunktXY(x + 110, y), MPunktXY(x + 110, y + 100.5),
                                  MPunktXY(x, y + 100.5), MPunktXY(x, y)},
                    element);
        }
    }

    static Host &instance()
    {
        static Host host;
        return host;
    }

    QTemporaryDir dir;
    QTemporaryDir work;
    QString photo;
    QString project;
    std::unique_ptr<TAppMainform> window;
};

void BM_HostOpensPhotoProject(benchmark::State &state)
{
    Host &host = Host::instance();
    twvxLoadSaveClass *files = getLoadSaveClass();
    for (auto _ : state) {
        state.PauseTiming();
        // As after a fresh start: the start picture shown, nothing cached.
        files->CreateEmptyProject();
        getProjectManagement()->DrawObj()->SetLastDisplayedImage(QString());
        state.ResumeTiming();
        if (!files->LoadProject(host.project, false, false))
            state.SkipWithError("the project did not load");
        EngineSurface()->repaint();
    }
    state.counters["elements"] = getProjectManagement()->NumberOfElementsinRoom();
    state.counters["width"] = EngineSurface()->picture().width();
    state.counters["drawn"] = EngineSurface()->ObjectsCount();
}
BENCHMARK(BM_HostOpensPhotoProject)->Unit(benchmark::kMillisecond);

// The anchor: the photo decoded and the project file parsed.
void BM_DecodeAndParse(benchmark::State &state)
{
    Host &host = Host::instance();
    const std::string file = host.project.toStdString();
    for (auto _ : state) {
        QImageReader reader(host.photo);
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(file.c_str()));
    }
}
BENCHMARK(BM_DecodeAndParse)->Unit(benchmark::kMillisecond);

} // namespace
