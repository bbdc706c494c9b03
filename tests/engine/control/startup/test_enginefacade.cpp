#include "engine/control/startup/EngineFacade.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/forms/AppMainform.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/elements/TextObjektInputForm.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "helpers/RunningEngine.h"
#include "support/TestShots.h"

#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

// Adds an element of kind to the current picture and answers it.
twAttributObjekt *addElement(MRaumElemente kind)
{
    twProjectManagementClass *project = getProjectManagement();
    EXPECT_TRUE(project->Add(kind, MFlEigenschaften {}, 1, -1, QString(),
        CommonStructs::MElementKategorie::KatKonstruktion, 0,
        CommonStructs::IEVect_vx10Command::vx10_Polygon));
    return dynamic_cast<twAttributObjekt *>(project->LastAddedElement());
}

// A host window as the picture preview builds one: its own surface, a tool
// button it releases when the engine returns to selecting, and what it read
// at each report of the engine.
class HostWindow : public QWidget
{
public:
    HostWindow()
    {
        auto *layout = new QVBoxLayout(this);
        lineTool = new QToolButton(this);
        lineTool->setText(QStringLiteral("Linie"));
        lineTool->setCheckable(true);
        layout->addWidget(lineTool);
        surface = new TImageEnVect(this);
        layout->addWidget(surface, 1);
        resize(400, 320);
    }

    // Step 1 of the calling order: every hook before the engine starts.
    void setHooks()
    {
        MEngineHostHooks &hooks = engineHostHooks();
        hooks = {};
        const auto record = [this](const char *name) { return [this, name] { reports << name; }; };
        hooks.OnFontArial = record("Arial");
        hooks.OnFontVerdana = record("Verdana");
        hooks.OnFontTimesNewRoman = record("Times New Roman");
        hooks.OnTextSizeKlein = record("klein");
        hooks.OnTextSizeMittel = record("mittel");
        hooks.OnTextSizeGross = record("groß");
        hooks.OnElementSelected = [this] {
            reports << QStringLiteral("selected");
            selectedClass = previewFacade()->EngineGetActiveElementClassName();
            selectedBorderWidth = previewFacade()->EngineGetBorderWidth();
        };
        hooks.OnAllElementsDeselected = [this] { reports << QStringLiteral("deselected"); };
        hooks.OnActionChanged = [this] {
            reports << QStringLiteral("action");
            if (previewFacade()->EngineGetAction() == int(vxAktion::actSelect))
                lineTool->setChecked(false);
        };
    }

    QToolButton *lineTool = nullptr;
    TImageEnVect *surface = nullptr;
    QStringList reports;
    QString selectedClass;
    int selectedBorderWidth = -1;
};

class EngineHostTest : public RunningEngineTest
{
protected:
    void SetUp() override
    {
        RunningEngineTest::SetUp();
        installEngineFacade();
    }
    void TearDown() override
    {
        EngineStop(window.surface);
        setPreviewFacade(nullptr);
        engineHostHooks() = {};
        RunningEngineTest::TearDown();
    }
    MPreviewFacade &facade() { return *previewFacade(); }
    HostWindow window;
};

TEST_F(EngineHostTest, TheHostsCallingOrderFromHooksToDeinitialize)
{
    const QLocale before;
    const QString picture = writePicture(QStringLiteral("haus.jpg"));
    const QString sketch = work.filePath(QStringLiteral("haus.xml"));

    window.setHooks();
    ASSERT_TRUE(facade().EngineInitialize(window.surface));
    EXPECT_EQ(TAppMainform::instance()->windowTitle(), QStringLiteral("Quiro 2013"));
    EXPECT_TRUE(facade().EngineLoadPictureOrProject(picture, sketch));
    EXPECT_EQ(window.surface->picture().size(), QSize(96, 64));
    facade().EngineSetMoveDistance(5);
    EXPECT_EQ(getFrontEnd()->MoveDistance, 5);

    // Picking a tool: ortho off, snapping 6, the line tool.
    window.lineTool->setChecked(true);
    facade().EngineSetOrthogonalMode(false);
    facade().EngineSnapOn(6);
    facade().EngineSelectLineCommand();
    EXPECT_TRUE(TGUIControlFormOutSourced::instance()->speedButton(QStringLiteral("LinieSB"))->Down());
    EXPECT_EQ(GetSettings()->LFangvxEinstellungen.WeltFangweite, 6);

    // A construction under way keeps the host's tool; back to selecting,
    // the host releases it.
    window.reports.clear();
    getControlObject()->SetAction(vxAktion::actConstruct2);
    EXPECT_EQ(window.reports, QStringList {QStringLiteral("action")});
    EXPECT_EQ(facade().EngineGetAction(), int(vxAktion::actConstruct2));
    EXPECT_TRUE(window.lineTool->isChecked());
    getControlObject()->SetAction(vxAktion::actSelect);
    EXPECT_FALSE(window.lineTool->isChecked());
    // Leaving the drawing page.
    getControlObject()->SetAction(vxAktion::actConstruct2);
    facade().EngineESC();
    EXPECT_EQ(facade().EngineGetAction(), int(vxAktion::actSelect));

    // A selection: the host reads the element in its hook.
    twAttributObjekt *text = addElement(MRaumElemente::reText);
    ASSERT_NE(text, nullptr);
    MKartierungEintrag mapping = text->getKartierung();
    mapping.CommonData.RandStaerke = 3;
    text->setKartierung(mapping);
    window.reports.clear();
    getControlObject()->SetActive(text);
    EXPECT_EQ(window.reports, QStringList {QStringLiteral("selected")});
    EXPECT_EQ(window.selectedClass, QStringLiteral("twText"));
    EXPECT_EQ(window.selectedBorderWidth, 3);
    EXPECT_EQ(facade().EngineGetActiveElementClassName(), QStringLiteral("twText"));
    getControlObject()->SetAllInactive(false);
    EXPECT_EQ(window.reports.last(), QStringLiteral("deselected"));
    EXPECT_EQ(facade().EngineActiveElementCount(), 0);

    // Closing: the sketch under the remembered name, the mid-size copy.
    facade().EngineSaveRememberedProject();
    EXPECT_TRUE(QFile::exists(sketch));
    const QString copy = work.filePath(QStringLiteral("haus_mid.jpg"));
    EXPECT_TRUE(facade().EngineSaveVectoredPictureFast(copy, 0, 0, 85, true));
    EXPECT_EQ(QImageReader(copy).size(), QSize(96, 64));
    const QString thumbnail = work.filePath(QStringLiteral("haus_thumb.jpg"));
    EXPECT_TRUE(facade().EngineSaveVectoredPicture(thumbnail, 48, 32, 85, false));
    EXPECT_EQ(QImageReader(thumbnail).size(), QSize(48, 32));
    EXPECT_FALSE(facade().EngineSaveVectoredPicture(thumbnail, 48, 32, 85, false));
    SaveTestShot(window, QStringLiteral("enginehost_running"));

    facade().EngineDeinitialize();
    EXPECT_FALSE(isEngineRunning());
    EXPECT_EQ(window.surface->picture().size(), QSize(96, 64));
    EXPECT_EQ(QLocale().decimalPoint(), before.decimalPoint());
    // The surface no longer reaches the engine.
    window.reports.clear();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), window.surface->mapToGlobal(QPointF(20, 20)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.surface, &press);
    EXPECT_TRUE(window.reports.isEmpty());
    SaveTestShot(window, QStringLiteral("enginehost_after_stop"));
}

TEST_F(EngineHostTest, TheTextDialogsButtonsFireTheirHooksWhileTheyAreSet)
{
    window.setHooks();
    ASSERT_TRUE(facade().EngineInitialize(window.surface));
    window.reports.clear();
    TvxTextObjektInputForm *text = getTextObjektInputForm();
    ASSERT_NE(text, nullptr);
    const char *buttons[] = {"ArialRB", "VerdanaRB", "TimesNewRomanRB", "KleinRB", "MittelRB", "GrossRB"};
    for (const char *name : buttons) {
        auto *button = text->findChild<QRadioButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    EXPECT_EQ(window.reports,
        (QStringList {QStringLiteral("Arial"), QStringLiteral("Verdana"), QStringLiteral("Times New Roman"),
            QStringLiteral("klein"), QStringLiteral("mittel"), QStringLiteral("groß")}));

    // An unset hook is skipped; the hooks outlive a stop.
    engineHostHooks().OnFontVerdana = nullptr;
    window.reports.clear();
    text->findChild<QRadioButton *>(QStringLiteral("VerdanaRB"))->click();
    EXPECT_TRUE(window.reports.isEmpty());
    facade().EngineDeinitialize();
    ASSERT_TRUE(facade().EngineInitialize(window.surface));
    window.reports.clear();
    getTextObjektInputForm()->findChild<QRadioButton *>(QStringLiteral("GrossRB"))->click();
    EXPECT_EQ(window.reports, QStringList {QStringLiteral("groß")});
}

// A front end that records what the facade hands it.
class RecordingFrontEnd : public twFrontEndClass
{
public:
    void Hotkey(int &Key, Qt::KeyboardModifiers Shift) override
    {
        keys << std::make_tuple(Key, MoveDistance, Shift);
    }
    void RemoveClick() override { ++removed; }
    void SetOrthogonalMode(bool b) override { ortho << b; }

    QList<std::tuple<int, int, Qt::KeyboardModifiers>> keys;
    QList<bool> ortho;
    int removed = 0;
};

TEST_F(EngineHostTest, InputRoutinesReachTheFrontEnd)
{
    ASSERT_TRUE(facade().EngineInitialize(window.surface));
    auto *front = static_cast<RecordingFrontEnd *>(InstallFrontEnd(std::make_unique<RecordingFrontEnd>()));

    facade().EngineMoveUp(3);
    facade().EngineMoveDown(4);
    facade().EngineMoveLeft(5);
    facade().EngineMoveRight(6);
    const QList<std::tuple<int, int, Qt::KeyboardModifiers>> keys {{Qt::Key_Up, 3, Qt::NoModifier},
        {Qt::Key_Down, 4, Qt::NoModifier}, {Qt::Key_Left, 5, Qt::NoModifier},
        {Qt::Key_Right, 6, Qt::NoModifier}};
    EXPECT_EQ(front->keys, keys);

    facade().EngineDeleteActiveElements();
    EXPECT_EQ(front->removed, 1);

    // Reset ortho: Escape first (back to selecting), then ortho off.
    getControlObject()->setAktion(vxAktion::actConstruct2);
    facade().EngineSetOrthogonalMode(true);
    facade().EngineResetOrtho();
    // Escape may switch it off on its way; it ends off.
    ASSERT_GE(front->ortho.size(), 2);
    EXPECT_TRUE(front->ortho.first());
    EXPECT_FALSE(front->ortho.last());
    EXPECT_EQ(facade().EngineGetAction(), int(vxAktion::actSelect));

    facade().EngineSnapOn(20);
    EXPECT_EQ(GetSettings()->LFangvxEinstellungen.WeltFangweite, 20);
    EXPECT_FALSE(GetSettings()->LFangvxEinstellungen.NoCatchPoints);
    facade().EngineSnapOff();
    EXPECT_EQ(GetSettings()->LFangvxEinstellungen.WeltFangweite, 2);
    EXPECT_TRUE(GetSettings()->LFangvxEinstellungen.NoCatchPoints);
}

TEST_F(EngineHostTest, ToolAndRenderRoutinesPressTheirButtons)
{
    ASSERT_TRUE(facade().EngineInitialize(window.surface));
    struct Tool
    {
        void (MPreviewFacade::*routine)();
        const char *button;
        bool clicked;
    };
    const Tool tools[] {
        {&MPreviewFacade::EngineSelectLineCommand, "LinieSB", false},
        {&MPreviewFacade::EngineSelectPolygonCommand, "PolygonFlSB", false},
        {&MPreviewFacade::EngineSelectArcCommand, "BogenFlSB", false},
        {&MPreviewFacade::EngineSelectCircleCommand, "KreisFlSB", false},
        {&MPreviewFacade::EngineSelectRectangle2PCommand, "RechteckBy2PointsFlSB", false},
        {&MPreviewFacade::EngineSelectDimensionLineCommand, "MaszlinieSB", false},
        {&MPreviewFacade::EngineSelectTextCommand, "TextSB", true},
    };
    for (const Tool &tool : tools) {
        SCOPED_TRACE(tool.button);
        MSpeedButton *button
            = TGUIControlFormOutSourced::instance()->speedButton(QString::fromLatin1(tool.button));
        ASSERT_NE(button, nullptr);
        button->setDown(false);
        int clicks = 0;
        const QMetaObject::Connection counting
            = QObject::connect(button, &MSpeedButton::clicked, [&clicks] { ++clicks; });
        (facade().*tool.routine)();
        QObject::disconnect(counting);
        EXPECT_EQ(clicks, tool.clicked ? 1 : 0);
        // The text tool's handler asks for the text first; unanswered here,
        // it puts its button up again.
        EXPECT_EQ(button->Down(), !tool.clicked);
    }

    TGUIControlForm *form = TGUIControlForm::instance();
    struct Mode
    {
        void (MPreviewFacade::*routine)();
        const char *button;
    };
    for (const Mode &mode : {Mode {&MPreviewFacade::EngineRenderModeLine, "RenderModeLineSB"},
             Mode {&MPreviewFacade::EngineRenderModeColor, "RenderModeTextureSB"}}) {
        SCOPED_TRACE(mode.button);
        MSpeedButton *button = form->speedButton(QString::fromLatin1(mode.button));
        ASSERT_NE(button, nullptr);
        int clicks = 0;
        const QMetaObject::Connection counting
            = QObject::connect(button, &MSpeedButton::clicked, [&clicks] { ++clicks; });
        (facade().*mode.routine)();
        QObject::disconnect(counting);
        EXPECT_TRUE(button->Down());
        EXPECT_EQ(clicks, 1);
    }
    facade().EngineRenderModePresentation();
    EXPECT_EQ(GetSettings()->LDisplaySettings.DisplayMode, 2);
}

TEST_F(EngineHostTest, ZoomRoutinesChangeTheSurfacesZoom)
{
    ASSERT_TRUE(facade().EngineInitialize(window.surface));
    ASSERT_TRUE(facade().EngineLoadPictureOrProject(
        writePicture(QStringLiteral("z.jpg"), QSize(800, 600)), work.filePath(QStringLiteral("z.xml"))));
    facade().EngineZoomFit();
    const double fit = window.surface->Zoom();
    facade().EngineZoomIn();
    EXPECT_GT(window.surface->Zoom(), fit);
    facade().EngineZoomOut();
    facade().EngineZoomOut();
    EXPECT_LT(window.surface->Zoom(), fit);
    facade().EngineZoomFit();
    EXPECT_DOUBLE_EQ(window.surface->Zoom(), fit);
}

// Opening a sketch reads its picture once for the load and the calibration
// after it; a picture changed on disk since shows at the next opening.
TEST_F(EngineHostTest, ASketchOpenedAgainShowsItsPictureAsTheFileIsNow)
{
    ASSERT_TRUE(facade().EngineInitialize(window.surface));
    const QString picture = writePicture(QStringLiteral("again.jpg"));
    const QString sketch = work.filePath(QStringLiteral("again.xml"));
    ASSERT_TRUE(facade().EngineLoadPictureOrProject(picture, sketch));
    facade().EngineSaveRememberedProject();
    ASSERT_TRUE(QFileInfo::exists(sketch));

    ASSERT_TRUE(facade().EngineLoadPictureOrProject(picture, sketch));
    EXPECT_EQ(window.surface->picture().size(), QSize(96, 64));

    QImage changed(120, 80, QImage::Format_RGB32);
    changed.fill(Qt::yellow);
    ASSERT_TRUE(changed.save(picture, "JPG"));
    ASSERT_TRUE(facade().EngineLoadPictureOrProject(picture, sketch));
    ASSERT_EQ(window.surface->picture().size(), QSize(120, 80));
    const QColor middle = window.surface->picture().pixelColor(60, 40);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.blue(), 60);
}

// The preview tells texts and lines by these names.
TEST_F(EngineHostTest, TheSelectedElementsClassByTheEnginesNames)
{
    ASSERT_TRUE(facade().EngineInitialize(window.surface));
    EXPECT_TRUE(facade().EngineGetActiveElementClassName().isEmpty());
    const std::pair<MRaumElemente, const char *> kinds[] {{MRaumElemente::reText, "twText"},
        {MRaumElemente::reLinie, "twConstructionLineObject"}, {MRaumElemente::reHLinie, "twHelpLineObject"},
        {MRaumElemente::reLinienBemassung, "twLineDimensioning"},
        {MRaumElemente::reMarkierungsObjekt, "twBrandObject"}, {MRaumElemente::reNeck, "twPolygoneObject"},
        {MRaumElemente::reRechteck, "twRectangleObject"}, {MRaumElemente::reViereck, "twQuadrangleObject"},
        {MRaumElemente::reHalbkreis, "twHalfArcObject"}, {MRaumElemente::reBogen, "twArcObject"},
        {MRaumElemente::reDreieck, "twTriangleObject"}, {MRaumElemente::reKreis, "twCircleObject"},
        {MRaumElemente::rePunkt, "twPointObject"}};
    twActiveList *active = getProjectManagement()->ActiveList();
    for (const auto &[kind, name] : kinds) {
        SCOPED_TRACE(name);
        twAttributObjekt *element = addElement(kind);
        ASSERT_NE(element, nullptr);
        active->Add(element);
        EXPECT_EQ(facade().EngineGetActiveElementClassName(), QString::fromLatin1(name));
        active->Remove(element);
    }
    EXPECT_TRUE(EngineElementClassName(nullptr).isEmpty());
}

} // namespace
