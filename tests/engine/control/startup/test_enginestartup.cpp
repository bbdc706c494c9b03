#include "engine/control/startup/EngineStartup.h"

#include "common/enginehelpers/EngineHooks.h"

#include "engine/calibration/PictureHandlingClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/forms/AppMainform.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/startup/ExceptionClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/actions/MenuHandlerClass.h"
#include "engine/control/actions/TimerOperationenKlasse.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/elements/HasTextObject.h"
#include "engine/elements/TextObjektInputForm.h"
#include "engine/files/ExcelClass.h"
#include "engine/files/IDMigrator.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/ProjectMigrationClass.h"
#include "engine/files/Settings.h"
#include "engine/files/TempFilenameHandler.h"
#include "engine/files/XMLObject.h"
#include "engine/model/GroupMigrator.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/files/UpdateNotice.h"
#include "helpers/RunningEngine.h"
#include "support/RecordingRunner.h"
#include "support/TestShots.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Every accessor of an object that start-up creates, by name.
QStringList liveObjects()
{
    QStringList live;
    const auto add = [&live](const char *name, const void *object) {
        if (object)
            live << QString::fromLatin1(name);
    };
    add("temp files", vxTempFilenameHandlerU::GetFirstEngineTempHandler());
    add("stopwatch", getTimerOperationen());
    add("classifier", getElementClassifying());
    add("group migrator", getGroupMigrator());
    add("load/save", getLoadSaveClass());
    add("spreadsheet", getExcelClass());
    add("actions", getActionClass());
    add("zoom operations", getZoomOperation());
    add("front end", getFrontEnd());
    add("migration", getProjectMigartionClass());
    add("ID migrator", getIDMigrator());
    add("project file access", getIOInterface());
    add("picture handling", getPictureHandling());
    add("menu handler", getMenuHandler());
    add("exception hook", vxEngineStartU::GetExceptionHook());
    add("logical control", getLogicalControl());
    add("GUI state", getLogicalFrontend());
    add("controller", getControlObject());
    add("project", getProjectManagement());
    add("settings", GetSettings());
    add("host main form", TAppMainform::instance());
    add("main form", TGUIControlForm::instance());
    add("text form", getTextObjektInputForm());
    add("tool form", TGUIControlFormOutSourced::instance());
    add("template dialog", getVorlageForm());
    add("surface", EngineSurface());
    return live;
}

// Every accessor above answers while the engine runs.
constexpr qsizetype kLiveWhileRunning = 26;

using EngineStartupTest = RunningEngineTest;

TEST_F(EngineStartupTest, StartCreatesInOrderAndStopFreesInTheSameOrder)
{
    const QLocale before;
    EngineStart(&host);
    EXPECT_EQ(liveObjects().size(), kLiveWhileRunning) << liveObjects().join(", ").toStdString();
    EXPECT_EQ(TAppMainform::instance()->windowTitle(), QStringLiteral("Quiro 2013"));
    EXPECT_EQ(GetSettings()->LDisplaySettings.ProgramName, QStringLiteral("Quiro 2013"));
    EXPECT_EQ(getProjectManagement()->PaintBox(), &host);
    EXPECT_EQ(host.LSelectionColor, 0xFF00FF);
    EXPECT_EQ(host.LSelectionBrushStyle, imageview::TBrushStyle::bsDiagCross);
    EXPECT_EQ(host.LSelectionPenWidth, 2);
    EXPECT_FALSE(host.DrawObjectText_Quiro_Style);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("alle/Tarnwick-software/Quiro/2013"))).isDir());
    EXPECT_TRUE(GetEngineStartValues().templateDatabaseFolder.endsWith(
        QStringLiteral("/Tarnwick-software/Ovista/Programmdaten/")));
    EngineStop(&host);
    EXPECT_TRUE(GetEngineStartValues().templateDatabaseFolder.isEmpty());

    EXPECT_TRUE(liveObjects().isEmpty()) << liveObjects().join(", ").toStdString();
    EXPECT_FALSE(isEngineRunning());
    EXPECT_EQ(QLocale().decimalPoint(), before.decimalPoint());

    QStringList created, freed;
    for (const QString &entry : EngineLifecycleLog())
        (entry.startsWith(QStringLiteral("create ")) ? created : freed) << entry.section(QLatin1Char(' '), 1);
    const QStringList singletons {QStringLiteral("temporary files"), QStringLiteral("stopwatch"),
        QStringLiteral("construction help"), QStringLiteral("element classifier"),
        QStringLiteral("group migrator"), QStringLiteral("load/save commands"),
        QStringLiteral("spreadsheet link"), QStringLiteral("action class"), QStringLiteral("zoom operations"),
        QStringLiteral("front end"), QStringLiteral("project migration"), QStringLiteral("ID migrator"),
        QStringLiteral("file utilities"), QStringLiteral("project file access"),
        QStringLiteral("picture handling"), QStringLiteral("menu handler"), QStringLiteral("element kinds")};
    const QStringList forms {QStringLiteral("host main form"), QStringLiteral("main form"),
        QStringLiteral("text form"), QStringLiteral("value entry"), QStringLiteral("tool form"),
        QStringLiteral("calibration value XY"), QStringLiteral("template dialog"),
        QStringLiteral("settings form"), QStringLiteral("distance entry"),
        QStringLiteral("calibration value")};
    EXPECT_EQ(created.mid(0, singletons.size()), singletons);
    const QStringList createdAfter = QStringList {QStringLiteral("exception hook")} + forms
        + QStringList {QStringLiteral("logical control"), QStringLiteral("GUI state switching"),
            QStringLiteral("controller"), QStringLiteral("project"), QStringLiteral("settings"),
            QStringLiteral("drawing interaction")};
    EXPECT_EQ(created.mid(singletons.size()), createdAfter);
    const QStringList freedInOrder
        = QStringList {QStringLiteral("drawing updates"), QStringLiteral("controller"),
              QStringLiteral("settings"), QStringLiteral("project"), QStringLiteral("drawing interaction"),
              QStringLiteral("logical control"), QStringLiteral("GUI state switching"),
              QStringLiteral("exception hook")}
        + singletons + QStringList {QStringLiteral("detach surface")} + forms
        + QStringList {QStringLiteral("language")};
    EXPECT_EQ(freed, freedInOrder);
}

TEST_F(EngineStartupTest, StartAsksForTheUpdateNoticeBeforeTheSettingsAreRead)
{
    const EnvGuard registry {"QD_REGISTRY_FILE", dir.filePath("registry.ini")};
    {
        QSettings key(dir.filePath("registry.ini"), QSettings::IniFormat);
        key.setValue(QStringLiteral("SOFTWARE/Tarnwick-software/Quiro/2013/UpdateInfoUrl"),
            QStringLiteral("https://notice.example/ovsaupdateinfo.txt"));
    }
    RecordingRunnerGuard runner;
    const QDate firstOfMonth(2014, 3, 1);
    MUpdate::setToday([&] { return firstOfMonth; });
    QStringList requests;
    bool settingsExisted = true;
    MUpdate::setFetch([&](const QString &url, QByteArray &body) {
        requests << url;
        settingsExisted = GetSettings() != nullptr;
        body = "weblink\nhttps://news.example/\n";
        return true;
    });

    EngineStart(&host);
    MUpdate::setToday({});
    MUpdate::setFetch({});

    EXPECT_TRUE(isEngineRunning());
    EXPECT_EQ(requests, QStringList {QStringLiteral("https://notice.example/ovsaupdateinfo.txt")});
    EXPECT_FALSE(settingsExisted) << "asked before the settings are read";
    ASSERT_EQ(runner->calls.size(), 1);
    EXPECT_EQ(runner->calls[0].program, QStringLiteral("https://news.example/"));
    EXPECT_TRUE(QFile::exists(MUpdate::dayMarker(firstOfMonth)));
}

TEST_F(EngineStartupTest, OwnSurfaceWhenTheHostGivesNone)
{
    EngineStart(nullptr);
    ASSERT_NE(TGUIControlForm::instance(), nullptr);
    EXPECT_EQ(EngineSurface(), TGUIControlForm::instance()->pb);
    EngineStop(nullptr);
    EXPECT_TRUE(liveObjects().isEmpty());
}

// Run on its own, the engine's host main form takes over the main form's
// panel and menu at its first activation; stop still frees everything.
TEST_F(EngineStartupTest, StandaloneHostMainFormActivatedAndStopped)
{
    EngineStart(nullptr);
    TAppMainform *host = TAppMainform::instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Quiro 2013"));
    host->FormActivate();
    EXPECT_EQ(host->centralWidget(), TGUIControlForm::instance()->MainPanel);
    // The activation's caption: the application name, no file yet.
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Quiro"));
    // Its zoom actions reach the engine's surface.
    TImageEnVect *surface = EngineSurface();
    const double fitted = surface->Zoom();
    host->action(QStringLiteral("aZoomPlus"))->trigger();
    EXPECT_GT(surface->Zoom(), fitted);
    host->action(QStringLiteral("aZoomGrenzen"))->trigger();
    EXPECT_DOUBLE_EQ(surface->Zoom(), fitted);
    SaveTestShot(*host, QStringLiteral("engine_standalone_mainform"));
    EngineStop(nullptr);
    EXPECT_TRUE(liveObjects().isEmpty()) << liveObjects().join(", ").toStdString();
}

// A start that fails at any step leaves nothing behind, and a stop whose
// step fails still frees and detaches everything else.
TEST_F(EngineStartupTest, FailingStepsLeaveNothingBehind)
{
    const QStringList failing {QStringLiteral("create front end"), QStringLiteral("language"),
        QStringLiteral("forms"), QStringLiteral("project"), QStringLiteral("attach surface"),
        QStringLiteral("mouse enter"), QStringLiteral("free settings"), QStringLiteral("free controller"),
        QStringLiteral("free action class"), QStringLiteral("free menu handler"),
        QStringLiteral("free host main form"), QStringLiteral("free text form"),
        QStringLiteral("create picture handling"), QStringLiteral("exception hook")};
    for (const QString &bad : failing) {
        SCOPED_TRACE(bad.toStdString());
        EngineStepProbe() = [bad](const QString &name) {
            if (name == bad)
                throw std::runtime_error("step failed");
        };
        if (bad.startsWith(QStringLiteral("free "))) {
            EngineStart(&host);
            EngineStop(&host);
        } else {
            EXPECT_THROW(EngineStart(&host), std::runtime_error);
        }
        EXPECT_FALSE(isEngineRunning());
        const QStringList live = liveObjects();
        // A failing free step may keep its own object; nothing else stays.
        EXPECT_LE(live.size(), bad.startsWith(QStringLiteral("free ")) ? 1 : 0)
            << live.join(", ").toStdString();
        EngineStepProbe() = nullptr;
        // The next run starts from a clean slate.
        EngineStart(&host);
        EngineStop(&host);
        EXPECT_TRUE(liveObjects().isEmpty()) << liveObjects().join(", ").toStdString();
    }
}

TEST_F(EngineStartupTest, RepeatedStartAndStopRunsClean)
{
    for (int i = 0; i < 100; ++i) {
        EngineStart(&host);
        ASSERT_EQ(liveObjects().size(), kLiveWhileRunning);
        EngineStop(&host);
        ASSERT_TRUE(liveObjects().isEmpty());
    }
}

TEST(EngineFacadeValues, ColourTablesAndAlpha)
{
    const std::pair<int, CommonStructs::TColor> palette[] {
        {1, 0x0000FF}, {2, 0xFF0000}, {3, 0x008000}, {4, 0x00FFFF}, {5, 0xFFFFFF}, {6, 0x808080}};
    for (const auto &[index, colour] : palette) {
        EXPECT_EQ(MappingColorIndexToColor(index), colour);
        EXPECT_EQ(MappingColorToColorIndex(colour), index);
    }
    EXPECT_EQ(MappingColorIndexToColor(0), 0);
    EXPECT_EQ(MappingColorIndexToColor(7), 0);
    EXPECT_EQ(MappingColorToColorIndex(0x000080), 0);

    const std::pair<double, int> alpha[] {
        {300.7, 255}, {-4, 0}, {127.5, 128}, {127.4, 127}, {0, 0}, {255, 255}, {std::nan(""), 0}};
    for (const auto &[in, out] : alpha)
        EXPECT_EQ(EngineAlphaValue(in), out) << in;
}

class EngineFacadeTest : public EngineStartupTest
{
protected:
    void SetUp() override
    {
        EngineStartupTest::SetUp();
        picture = writePicture(QStringLiteral("photo.jpg"));
        sketch = work.filePath(QStringLiteral("photo.xml"));
        installEngineFacade();
        ASSERT_TRUE(previewFacade()->EngineInitialize(&host));
    }
    void TearDown() override
    {
        previewFacade()->EngineDeinitialize();
        setPreviewFacade(nullptr);
        EngineStartupTest::TearDown();
    }
    MEngineFacade &facade() { return static_cast<MEngineFacade &>(*previewFacade()); }
    QString picture;
    QString sketch;
};

TEST_F(EngineFacadeTest, GettersWithNothingSelected)
{
    EXPECT_EQ(facade().EngineActiveElementCount(), 0);
    EXPECT_EQ(facade().EngineGetBorderColor(), 0);
    EXPECT_EQ(facade().EngineGetFillColor(), 0);
    EXPECT_EQ(facade().EngineGetBorderLineStyle(), 0);
    EXPECT_EQ(facade().EngineGetBorderWidth(), 0);
    EXPECT_TRUE(facade().EngineGetBorderOn());
    EXPECT_EQ(facade().EngineGetAlpha(), 0.0);
    EXPECT_EQ(facade().EngineGetFontSize(), 0);
}

TEST_F(EngineFacadeTest, SettersChangeEverySelectedElementAndDefaultsGoToThePanels)
{
    using CommonStructs::MRaumElemente;
    twProjectManagementClass *project = getProjectManagement();
    const auto add = [project](MRaumElemente kind) {
        EXPECT_TRUE(project->Add(kind, MFlEigenschaften {}, 1, -1, QString(),
            CommonStructs::MElementKategorie::KatKonstruktion, 0,
            CommonStructs::IEVect_vx10Command::vx10_Polygon));
        twBase *element = project->LastAddedElement();
        project->ActiveList()->Add(element);
        return dynamic_cast<twAttributObjekt *>(element);
    };
    twAttributObjekt *line = add(MRaumElemente::reLinie);
    twAttributObjekt *text = add(MRaumElemente::reText);
    ASSERT_TRUE(line && text);
    ASSERT_EQ(facade().EngineActiveElementCount(), 2);

    facade().EngineSetBorderOn(false);
    facade().EngineSetBorderColor(0x0000FF);
    facade().EngineSetFillColor(0x808080);
    facade().EngineSetBorderLineStyle(2);
    facade().EngineSetBorderWidth(7);
    facade().EngineSetFontSize(14);
    facade().EngineSetAlpha(99.6);
    for (twAttributObjekt *element : {line, text}) {
        const MKartierungEintrag m = element->getKartierung();
        EXPECT_FALSE(m.CommonData.RandAn);
        EXPECT_EQ(m.CommonData.Randfarbe, 0x0000FF);
        EXPECT_EQ(m.GDIDisplay.Fuellfarbe, 0x808080);
        EXPECT_EQ(int(m.CommonData.RandLinienStil), 2);
        EXPECT_EQ(m.CommonData.RandStaerke, 7);
        EXPECT_EQ(m.CommonData.FontSize, 14);
        EXPECT_EQ(m.TransparentDisplay.Alpha, 100);
        EXPECT_EQ(m.CommonData.DisplayMode, MKartierungEintragDisplayMode::transparentView);
        EXPECT_TRUE(element->AppearanceChanged());
    }
    // The getters read the first selected element.
    EXPECT_FALSE(facade().EngineGetBorderOn());
    EXPECT_EQ(facade().EngineGetBorderWidth(), 7);
    EXPECT_EQ(facade().EngineGetAlpha(), 100.0);
    facade().EngineSetAlpha(0);
    EXPECT_EQ(line->getKartierung().CommonData.DisplayMode, MKartierungEintragDisplayMode::GDIView);

    // Only the text takes a text.
    facade().EngineSetText(QStringLiteral("Giebel"));
    EXPECT_EQ(dynamic_cast<twhasTextObject *>(text)->Text(), QStringLiteral("Giebel"));
    EXPECT_TRUE(facade().EngineGetText().isEmpty());
    project->ActiveList()->Remove(line);
    EXPECT_EQ(facade().EngineGetText(), QStringLiteral("Giebel"));

    TGUIControlForm *form = TGUIControlForm::instance();
    facade().EngineSetDefaultBorderOn(false);
    facade().EngineSetDefaultFontName(QStringLiteral("Verdana"));
    facade().EngineSetDefaultFontSize(12, 1);
    facade().EngineSetDefaultLineStyle(3);
    facade().EngineSetDefaultBorderWidth(4);
    facade().EngineSetDefaultAlpha(300.7);
    EXPECT_EQ(form->mitRahmenPanel->text(), QStringLiteral("0"));
    EXPECT_EQ(form->TextFontP->text(), QStringLiteral("Verdana"));
    EXPECT_EQ(form->TextFontSizeP->text(), QStringLiteral("12"));
    EXPECT_EQ(form->Linienstilpanel->text(), QStringLiteral("3"));
    EXPECT_EQ(form->LinienstaerkePanel->text(), QStringLiteral("4"));
    EXPECT_EQ(form->TransparentDisplayAlpha->text(), QStringLiteral("255"));
    facade().EngineSetDefaultAlpha(-4);
    EXPECT_EQ(form->TransparentDisplayAlpha->text(), QStringLiteral("0"));
}

TEST_F(EngineFacadeTest, PhotoWithoutSketchLoadsThePictureAndSavesBoth)
{
    EXPECT_TRUE(facade().EngineLoadPictureOrProject(picture, sketch));
    EXPECT_EQ(getProjectManagement()->PaintBox()->picture().size(), QSize(96, 64));
    facade().EngineSaveRememberedProject();
    EXPECT_TRUE(QFile::exists(sketch));
    for (const auto &asked : prompt->asked)
        ADD_FAILURE() << asked.text.toStdString();
    EXPECT_TRUE(MEngineFacade::rememberedProject().isEmpty());

    const QString copy = work.filePath(QStringLiteral("copy.jpg"));
    EXPECT_TRUE(facade().EngineSaveVectoredPictureFast(copy, 0, 0, 90, true));
    EXPECT_EQ(QImageReader(copy).size(), QSize(96, 64));
    EXPECT_FALSE(facade().EngineSaveVectoredPictureFast(copy, 0, 0, 90, false));
    EXPECT_TRUE(facade().EngineSaveVectoredPictureFast(copy, 48, 32, 90, true));
    EXPECT_EQ(QImageReader(copy).size(), QSize(48, 32));

    facade().EngineDeinitialize();
    EXPECT_EQ(host.picture().size(), QSize(96, 64));
    EXPECT_TRUE(liveObjects().isEmpty());
    ASSERT_TRUE(facade().EngineInitialize(&host));
}

TEST_F(EngineFacadeTest, UnreadableSketchIsNeverOverwritten)
{
    const QByteArray garbage("<not a sketch");
    {
        QFile file(sketch);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    EXPECT_TRUE(facade().EngineLoadPictureOrProject(picture, sketch));
    EXPECT_EQ(getProjectManagement()->PaintBox()->picture().size(), QSize(96, 64));
    facade().EngineSaveRememberedProject();
    QFile file(sketch);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

} // namespace

// The clean database beside the program makes the database edition, which
// the project file and the menus ask for.
TEST_F(EngineStartupTest, TheDatabaseEditionIsDecidedAtStart)
{
    for (bool clean : {false, true}) {
        SCOPED_TRACE(clean);
        if (clean) {
            ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
            QFile database(dir.filePath(QStringLiteral("bin/PMclean.mdb")));
            ASSERT_TRUE(database.open(QIODevice::WriteOnly));
        }
        EngineStart(&host);
        EXPECT_EQ(twXMLObject::isMDBVersion, clean);
        EngineStop(&host);
    }
    twXMLObject::isMDBVersion = false;
}

// The values the common routines read while the engine runs: the product's
// project extensions, the database extension of the database settings, the
// current project file and the settings' language; all gone after the stop.
TEST_F(EngineStartupTest, StartValuesFollowTheRunningEngineAndGoWithTheStop)
{
    EngineStart(&host);
    EXPECT_EQ(GetEngineStartValues().furtherProjectExtensions, QStringList {QStringLiteral("xml")});
    EXPECT_EQ(GetEngineStartValues().databaseExtension, QStringLiteral("mdb"));
    EXPECT_TRUE(EngineCurrentFileName().isEmpty());
    const QString file = work.filePath(QStringLiteral("wand.xml"));
    getProjectManagement()->ProjectVars.ProjectControlVars.LFilename = file;
    EXPECT_EQ(EngineCurrentFileName(), file);
    GetSettings()->LDisplaySettings.Language = QStringLiteral("ENG");
    EXPECT_EQ(EngineLanguageCode(), QStringLiteral("ENG"));
    EngineStop(&host);
    EXPECT_TRUE(EngineCurrentFileName().isEmpty());
    EXPECT_TRUE(EngineLanguageCode().isEmpty());
    EXPECT_TRUE(GetEngineStartValues().databaseExtension.isEmpty());
    EXPECT_TRUE(GetEngineStartValues().registryKey.isEmpty());
}
