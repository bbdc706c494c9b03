// The engine's project file: saving and loading a project of 20 calibrated
// pictures with 500 elements each (lines and closed polygons, the 125
// mappings in the project settings), beside pugixml alone: building and
// saving a DOM of the same document, and parsing it with one walk that
// reads every attribute.

#include "common/xml/VxXmlArchive.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/files/TempFilenameHandler.h"
#include "engine/files/XMLObject.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>

namespace {

constexpr int kPictures = 20;
constexpr int kElementsPerPicture = 500;

using CommonStructs::MRaumElemente;

// The engine objects a project needs, with the project built once.
class Engine
{
public:
    Engine()
    {
        RegisterMeasuredKinds();
        CreateSettings();
        CreateControlObject()->MainWindowInitialized = true;
        CreateLoadSaveClass();
        vxTempFilenameHandlerU::CreateEngineTempHandlers();
        project = CreateProjectManagement();
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(4000, 3000), MPunktXY(2000, 1500)));
        project->initialize();
        project->setDrawObj(&facade);
        build();
        // The shell's own work: no backup copy beside the file.
        twXMLObject::isMDBVersion = true;
        file = dir.filePath(QStringLiteral("project.xml"));
        twXMLObject().SaveProject(file);
        // Saving starts from the project as loaded, as in the suite, and not
        // from the built one, whichever benchmark runs first.
        twXMLObject loaded;
        loaded.Filename = file;
        loaded.LoadProject();
    }

    void build()
    {
        twZoomObject *zoom = project->ZoomObj();
        vx09Kartierungsverwaltung *mappings = project->Kartierungsverwaltung();
        for (int nr = 0; nr < int(mappings->Mapping.size()); ++nr)
            mappings->Mapping[std::size_t(nr)].CommonData.Nr = nr;
        while (zoom->StretchParamsCount() < kPictures)
            zoom->AddEmptyStretchParams();
        while (project->RoomCount() < kPictures)
            project->AddRoom();
        for (int i = 0; i < kPictures; ++i) {
            zoom->AssignStretchview(i);
            zoom->ApplyStretch(MPunktXY(100, 100), MPunktXY(3900, 100), MPunktXY(3900, 2900),
                MPunktXY(100, 2900), 1000 + i, 800, QStringLiteral("Kalibrierung %1").arg(i + 1),
                MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
            MStretchParams sp = zoom->StretchParamsByIndex(i);
            sp.GUID = QUuid::createUuid();
            sp.bVisible = sp.bActive = true;
            zoom->setStretchParam(i, sp);
        }
        project->setSPGUIDsToRooms();
        for (int i = 0; i < kPictures; ++i) {
            project->ActualRoom(i);
            zoom->AssignStretchview(i);
            for (int k = 0; k < kElementsPerPicture; ++k) {
                const double x = (k % 25) * 35.5 + 1.25;
                const double y = (k / 25) * 38.75 + 2.5;
                const bool line = k % 2 == 0;
                project->Add(line ? MRaumElemente::reLinie : MRaumElemente::reNeck, MFlEigenschaften {},
                    line ? 40 + k % 9 : 30 + k % 9, -1, QString(),
                    CommonStructs::MElementKategorie::KatFlaechen, 0,
                    line ? CommonStructs::IEVect_vx10Command::vx10_Linie
                         : CommonStructs::IEVect_vx10Command::vx10_Polygon);
                twAttributObjekt *element = project->LastAddedElement();
                if (line)
                    project->UpdateLast({MPunktXY(x, y), MPunktXY(x + 30.5, y + 12.25)}, element);
                else
                    project->UpdateLast({MPunktXY(x, y), MPunktXY(x + 30, y), MPunktXY(x + 30, y + 30.5),
                                            MPunktXY(x, y + 30.5), MPunktXY(x, y)},
                        element);
            }
        }
        project->ActualRoom(0);
        zoom->AssignStretchview(0);
    }

    static Engine &instance()
    {
        static Engine engine;
        return engine;
    }

    vxZeichenObjekt_InteractionClass facade;
    twProjectManagementClass *project = nullptr;
    QTemporaryDir dir;
    QString file;
};

void BM_ProjectSave(benchmark::State &state)
{
    Engine &engine = Engine::instance();
    const QString target = engine.dir.filePath(QStringLiteral("saved.xml"));
    for (auto _ : state)
        benchmark::DoNotOptimize(twXMLObject().SaveProject(target));
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond);

// The same document built node by node and saved by pugixml.
void BM_PugiBuildAndSave(benchmark::State &state)
{
    Engine &engine = Engine::instance();
    pugi::xml_document source;
    source.load_file(engine.file.toLocal8Bit().constData());
    const std::string target = engine.dir.filePath(QStringLiteral("pugi.xml")).toStdString();
    const auto copy = [](const auto &self, pugi::xml_node from, pugi::xml_node to) -> void {
        for (pugi::xml_node child : from.children()) {
            pugi::xml_node made = to.append_child(child.name());
            for (pugi::xml_attribute a : child.attributes())
                made.append_attribute(a.name()).set_value(a.value());
            self(self, child, made);
        }
    };
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        copy(copy, source, doc);
        benchmark::DoNotOptimize(doc.save_file(target.c_str(), "", pugi::format_raw, pugi::encoding_utf8));
    }
}
BENCHMARK(BM_PugiBuildAndSave)->Unit(benchmark::kMillisecond);

void BM_ProjectLoad(benchmark::State &state)
{
    Engine &engine = Engine::instance();
    for (auto _ : state) {
        twXMLObject file;
        file.Filename = engine.file;
        if (!file.LoadProject())
            state.SkipWithError("the project did not load");
    }
    state.counters["rooms"] = engine.project->RoomCount();
    state.counters["elements_room0"] = engine.project->GetRoom(0)->Count();
}
BENCHMARK(BM_ProjectLoad)->Unit(benchmark::kMillisecond);

// Parse and one walk reading every attribute.
void BM_PugiParseAndWalk(benchmark::State &state)
{
    Engine &engine = Engine::instance();
    const std::string file = engine.file.toStdString();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(file.c_str());
        std::size_t sum = 0;
        const auto walk = [&sum](const auto &self, pugi::xml_node node) -> void {
            for (pugi::xml_node child : node.children()) {
                for (pugi::xml_attribute a : child.attributes())
                    sum += std::char_traits<char>::length(a.value());
                self(self, child);
            }
        };
        walk(walk, doc);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PugiParseAndWalk)->Unit(benchmark::kMillisecond);

} // namespace

namespace {
// The share of reading and parsing the file into the archive.
void BM_ArchiveParseOnly(benchmark::State &state)
{
    Engine &engine = Engine::instance();
    for (auto _ : state) {
        vxstXMLarchive::MXmlArchive xml;
        benchmark::DoNotOptimize(xml.Set_xml(xml.ReadStrFromFile(engine.file)));
    }
}
BENCHMARK(BM_ArchiveParseOnly)->Unit(benchmark::kMillisecond);
} // namespace

namespace {
// The same file read and parsed as the project load reads it.
void BM_ArchiveLoadFileOnly(benchmark::State &state)
{
    Engine &engine = Engine::instance();
    for (auto _ : state) {
        vxstXMLarchive::MXmlArchive xml;
        benchmark::DoNotOptimize(xml.LoadFile0(engine.file, false));
    }
}
BENCHMARK(BM_ArchiveLoadFileOnly)->Unit(benchmark::kMillisecond);
} // namespace
