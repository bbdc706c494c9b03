// The road of the mouse from the drawing surface through the front end to
// the controller: presses, double clicks, the right button, the snapping
// timer, orthogonal mode and the capture width.

#include "helpers/ControlFixture.h"

#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/frontend/FrontEndMouseRoute.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/elements/ConstructionHelp.h"
#include "engine/view/ImageEnVect.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

using namespace controltest;

namespace {

struct RecordingControl : twControlObjectX
{
    void SetPoint(const MPunkt &Point, bool &UpdateMeasuredValues) override
    {
        points.append(Point);
        twControlObjectX::SetPoint(Point, UpdateMeasuredValues);
    }
    QList<MPunkt> points;
};

struct InputFrontEnd : FrontEndLog
{
    void MouseMove(
        QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y, Qt::MouseButtons Buttons) override
    {
        moves.append(QPoint(X, Y));
        twFrontEndClass::MouseMove(Sender, Shift, X, Y, Buttons);
    }
    void showPopUpMenu(int x, int y, QObject *) override
    {
        popups.append(QPoint(x, y));
        menu = preparePopUpMenu(x, y);
    }
    void FangExecute() override
    {
        ++passes;
        twFrontEndClass::FangExecute();
    }
    QList<QPoint> moves, popups;
    QMenu *menu = nullptr;
    int passes = 0;
};

// An element that notes what it is asked on a press and on a snapping
// pass, and answers that it changed its display.
struct Answering : Box<MRaumElemente::reStuetze>
{
    using Box::Box;
    bool clicked(const MMouseState &state) override
    {
        clicks.append(MPunktXY(state.x, state.y));
        return true;
    }
    bool catched(const MMouseState &state) override
    {
        catches.append(MPunktXY(state.x, state.y));
        return true;
    }
    QList<MPunkt> clicks, catches;
};

class FrontEndInput : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        recorder
            = static_cast<RecordingControl *>(InstallControlObject(std::make_unique<RecordingControl>()));
        control = recorder;
        control->initialize();
        fe = static_cast<InputFrontEnd *>(InstallFrontEnd(std::make_unique<InputFrontEnd>()));
        frontEnd = fe;
        fe->Arbeitsbereichinitialisiert = true;
        showPicture();
        CreateZoomOperation();
        GetSettings()->OrthogonalOn = false;
    }
    void TearDown() override
    {
        route.reset();
        FreeZoomOperation();
        FreevxConstructionHelp(); // made by the tests that type a point
        ControlFixture::TearDown();
    }
    void send(QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers mods = {})
    {
        Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(at), box.mapToGlobal(QPointF(at)), button, held, mods);
        QCoreApplication::sendEvent(&box, &e);
    }
    // What the surface delivers for a click and for a double click.
    void clickAt(QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, b, at);
        send(QEvent::MouseButtonRelease, b, at);
    }
    void doubleClickAt(QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        clickAt(at, b);
        send(QEvent::MouseButtonDblClick, b, at);
        send(QEvent::MouseButtonRelease, b, at);
    }
    static void wait(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    MPunkt world(double x, double y) const
    {
        MPunkt p = MPunktXY(x, y);
        project->ZoomObj()->zoom2global(p);
        return p;
    }

    TImageEnVect &box = *facade.PaintBox();
    std::unique_ptr<MFrontEndMouseRoute> route = std::make_unique<MFrontEndMouseRoute>(&box);
    RecordingControl *recorder = nullptr;
    InputFrontEnd *fe = nullptr;
};

TEST_F(FrontEndInput, APressReachesTheControllerWithThePicturePointHalfAPixelDown)
{
    facade.CatchObject()->Fangenabled = false;
    clickAt(QPoint(10, 20));
    ASSERT_EQ(recorder->points.size(), 1);
    EXPECT_TRUE(MPunktEquals(recorder->points[0], world(10, 20.5)))
        << recorder->points[0].x << ", " << recorder->points[0].y;
    EXPECT_FALSE(fe->lastMouseState.Buttons.testFlag(Qt::LeftButton)) << "released";
    EXPECT_EQ(fe->lastMouseState.x, 10);
    EXPECT_EQ(fe->lastMouseState.y, 20);
}

TEST_F(FrontEndInput, TheSecondPressOfADoubleClickDoesNothing)
{
    facade.CatchObject()->Fangenabled = false;
    send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(30, 30));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(30, 30));
    ASSERT_EQ(recorder->points.size(), 1);
    fe->MouseDblClick(&box);
    EXPECT_TRUE(fe->lastMouseState.dblclick);
    EXPECT_TRUE(fe->ignoreNextLeftMouseDown);
    fe->MouseDown(&box, Qt::LeftButton, {}, 30, 30, true);
    EXPECT_FALSE(fe->lastMouseState.Buttons.testFlag(Qt::LeftButton));
    EXPECT_EQ(recorder->points.size(), 1) << "the controller is not called";
    EXPECT_FALSE(fe->lastMouseState.dblclick);
    EXPECT_FALSE(fe->ignoreNextLeftMouseDown);

    // The same through the surface's own events.
    doubleClickAt(QPoint(40, 40));
    EXPECT_EQ(recorder->points.size(), 2) << "only the first press of the double click";
    EXPECT_FALSE(fe->lastMouseState.dblclick);
}

TEST_F(FrontEndInput, AMiddleDoubleClickFits)
{
    box.setZoom(300);
    doubleClickAt(QPoint(50, 50), Qt::MiddleButton);
    EXPECT_DOUBLE_EQ(box.Zoom(), box.FitZoom());
    EXPECT_TRUE(recorder->points.isEmpty());
}

TEST_F(FrontEndInput, TheRightPressTogglesOrthoDuringAConstructionAndOpensThePopupInSelect)
{
    facade.CatchObject()->Fangenabled = false;
    start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    clickAt(QPoint(100, 100));
    send(QEvent::MouseMove, Qt::NoButton, QPoint(150, 120));
    fe->moves.clear();
    clickAt(QPoint(150, 120), Qt::RightButton);
    EXPECT_TRUE(fe->GetOrthogonalMode());
    EXPECT_EQ(fe->moves, QList<QPoint> {QPoint(150, 120)}) << "the rubber band follows at once";
    EXPECT_TRUE(fe->popups.isEmpty());
    clickAt(QPoint(150, 120), Qt::RightButton);
    EXPECT_FALSE(fe->GetOrthogonalMode());

    control->SetAction(vxAktion::actSelect);
    clickAt(QPoint(320, 240), Qt::RightButton);
    ASSERT_EQ(fe->popups, QList<QPoint> {QPoint(320, 240)});
    EXPECT_FALSE(fe->menu) << "the menu is the tool form's";
    const TGUIControlFormOutSourced tools;
    fe->popups.clear();
    clickAt(QPoint(320, 240), Qt::RightButton);
    ASSERT_EQ(fe->menu, tools.PUM);
    const QAction *point = fe->menu->findChild<QAction *>(QStringLiteral("PointPUM"));
    ASSERT_TRUE(point);
    const QLocale locale;
    const MPunkt w = world(320, 240);
    EXPECT_EQ(point->text(),
        QStringLiteral("x= %1; y= %2 [Pixel]")
            .arg(locale.toString(w.x, 'f', 2), locale.toString(w.y, 'f', 2)));
    const QAction *props = fe->menu->findChild<QAction *>(QStringLiteral("PropertiesPM"));
    ASSERT_TRUE(props);
    EXPECT_FALSE(props->isEnabled()) << "nothing selected";
}

TEST_F(FrontEndInput, PressesAreDroppedOutsideTheGate)
{
    facade.CatchObject()->Fangenabled = false;
    struct Case
    {
        const char *name;
        vxCalibrationAction step;
        bool reaches;
    };
    const Case cases[] = {
        {"no calibration", vxCalibrationAction::calActNone, true},
        {"adding a line", vxCalibrationAction::calActAddLine1, true},
        {"placing the grid", vxCalibrationAction::calActAddGrid, false},
        {"status step", vxCalibrationAction::calActStatus1, false},
    };
    for (const Case &c : cases) {
        project->Calibration()->lCalibrationAction = c.step;
        recorder->points.clear();
        clickAt(QPoint(60, 60));
        EXPECT_EQ(recorder->points.size(), c.reaches ? 1 : 0) << c.name;
    }
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActNone;

    // A typed point that the zoom object could not convert.
    twvxConstructionHelp *help = CreatevxConstructionHelp();
    ASSERT_TRUE(help);
    help->useNextvxConstructionHelpPoint = true;
    project->ZoomObj()->LastError = MFehler::errBadPoint;
    recorder->points.clear();
    fe->MouseDown(&box, Qt::LeftButton, {}, 60, 60);
    EXPECT_TRUE(recorder->points.isEmpty()) << "LastError 1";
    project->ZoomObj()->LastError = MFehler::errNone;
    help->useNextvxConstructionHelpPoint = true;
    fe->MouseDown(&box, Qt::LeftButton, {}, 60, 60);
    EXPECT_EQ(recorder->points.size(), 1) << "without the error the typed point is taken";
    recorder->points.clear();

    control->setAktion(vxAktion::actDropPicture);
    clickAt(QPoint(70, 80));
    EXPECT_TRUE(recorder->points.isEmpty());
    EXPECT_EQ(fe->lastMouseState.x, 70) << "only the mouse state changes";
}

TEST_F(FrontEndInput, TheSnappingPassRunsOnceWhenTheMouseRests)
{
    send(QEvent::MouseMove, Qt::NoButton, QPoint(10, 10));
    wait(30);
    send(QEvent::MouseMove, Qt::NoButton, QPoint(12, 10));
    wait(35);
    EXPECT_EQ(fe->passes, 0) << "the second move restarted the timer";
    wait(60);
    EXPECT_EQ(fe->passes, 1);
    wait(80);
    EXPECT_EQ(fe->passes, 1) << "once per pause";

    // A move while the pass runs only stops the timer.
    project->ProjectFrontendVars.FangTimerisWorking = true;
    send(QEvent::MouseMove, Qt::NoButton, QPoint(20, 10));
    EXPECT_FALSE(fe->FangTimer()->isActive());
    project->ProjectFrontendVars.FangTimerisWorking = false;
    EXPECT_EQ(vars().LLastMousePosition, QPoint(20, 10));
}

TEST_F(FrontEndInput, CaptureWidthCommands)
{
    twSettings *s = GetSettings();
    s->lglobalProgramSettings.CaptureRange = 9;
    struct Case
    {
        const char *name;
        std::function<void()> op;
        int welt, zoom;
        bool noCatchPoints;
    };
    const Case cases[] = {
        {"small", [&] { fe->FangKlein(); }, 2, 2, false},
        {"given width", [&] { fe->FangX(7); }, 7, 7, false},
        {"set value", [&] { fe->FangX(-1); }, 9, 9, false},
        {"off", [&] { fe->FangAus(); }, 2, 2, true},
        {"another panel keeps the width and catches points", [&] { fe->StatusBarPanelClick(nullptr, 1); }, 2,
            2, false},
    };
    s->LFangvxEinstellungen.fangbareObjekte = std::nullopt;
    for (const Case &c : cases) {
        c.op();
        EXPECT_EQ(s->LFangvxEinstellungen.WeltFangweite, c.welt) << c.name;
        EXPECT_EQ(s->LFangvxEinstellungen.ZoomFangweite, c.zoom) << c.name;
        EXPECT_EQ(s->LFangvxEinstellungen.NoCatchPoints, c.noCatchPoints) << c.name;
        EXPECT_FALSE(s->LFangvxEinstellungen.fangbareObjekte.has_value())
            << c.name << ": passed on unchanged";
    }

    s->LFangvxEinstellungen.WeltFangweite = 0;
    s->LFangvxEinstellungen.ZoomFangweite = 4;
    QList<int> cycle;
    for (int i = 0; i < 5; ++i) {
        fe->StatusBarPanelClick(nullptr, 3);
        cycle.append(s->LFangvxEinstellungen.WeltFangweite);
        EXPECT_EQ(s->LFangvxEinstellungen.ZoomFangweite, 4);
    }
    EXPECT_EQ(cycle, QList<int>({2, 6, 20, 0, 2}));
}

TEST_F(FrontEndInput, OrthogonalModeForcedByTheCalibrationStaysOn)
{
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActAddLine1;
    fe->SetOrthogonalMode(false);
    EXPECT_TRUE(fe->GetOrthogonalMode());
    // Also when the settings switch it off.
    GetSettings()->SetOrthogonalOn(false);
    EXPECT_TRUE(fe->GetOrthogonalMode());
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActNone;
    fe->SetOrthogonalMode(false);
    EXPECT_FALSE(fe->GetOrthogonalMode());
}

} // namespace

TEST_F(FrontEndInput, ThePressAndTheSnappingPassAskTheCaughtElement)
{
    registerBox<Answering>();
    facade.CatchObject()->Fangenabled = false;
    Answering *caught = make<Answering>(square(100, 100, 50));
    ASSERT_TRUE(caught);
    facade.CatchObject()->LastObject = caught;
    project->ZoomObj()->Show = true;
    clickAt(QPoint(30, 40));
    ASSERT_EQ(caught->clicks.size(), 1);
    EXPECT_TRUE(MPunktEquals(caught->clicks[0], world(30, 40.5))) << "in world coordinates";
    EXPECT_FALSE(project->ZoomObj()->Show) << "every press clears it";

    // The snapping pass asks the element it caught at its catch point: one
    // of its corners, drawn as a point to catch.
    facade.CatchObject()->Fangenabled = true;
    CommonStructs::MZeichenpunkt drawnCorner;
    drawnCorner.P = MPunktXY(100, 100);
    drawnCorner.Steuerung.Fang = {CommonStructs::MFangTyp::catEnd};
    facade.Add(caught, drawnCorner);
    const MPunkt corner = view(100, 100);
    vars().LLastMousePosition = QPoint(int(std::lround(corner.x)), int(std::lround(corner.y)));
    fe->FangExecute();
    ASSERT_EQ(fe->LastCatchedObject, caught);
    ASSERT_EQ(caught->catches.size(), 1);
    EXPECT_TRUE(MPunktEquals(caught->catches[0], facade.CatchObject()->LastWorldCatchPoint()));
    unregisterBox<Answering>();
}

TEST_F(FrontEndInput, AClickOnTheOverviewZoomsToItsWindowKeptInside)
{
    twVelunorProjectFrontendVars &v = project->ProjectFrontendVars;
    // A 64 x 48 overview of the 640 x 480 picture, its window 16 x 12.
    v.AusschnittOverviewXMin = v.AusschnittOverviewYMin = 0;
    v.AusschnittOverviewXMax = 64;
    v.AusschnittOverviewYMax = 48;
    v.AusschnittOverviewX1 = 0;
    v.AusschnittOverviewX2 = 16;
    v.AusschnittOverviewY1 = 0;
    v.AusschnittOverviewY2 = 12;
    struct Case
    {
        const char *name;
        QPoint click;
        double viewX, viewY;
    } cases[] = {
        {"centred", QPoint(32, 24), 240, 180},
        {"at the top left corner", QPoint(2, 1), 0, 0},
        {"at the bottom right corner", QPoint(63, 47), 480, 360},
    };
    for (const Case &c : cases) {
        box.setZoom(100);
        box.setViewXY(0, 0);
        fe->OverviewImageMouseUp(c.click.x(), c.click.y());
        // The window of 160 x 120 picture pixels fills the 640 x 480 surface.
        EXPECT_NEAR(box.Zoom(), 400, 1e-6) << c.name;
        EXPECT_NEAR(box.ViewX(), c.viewX, 1.0) << c.name;
        EXPECT_NEAR(box.ViewY(), c.viewY, 1.0) << c.name;
    }
    // An empty overview leaves the view alone.
    v.AusschnittOverviewXMax = 0;
    box.setZoom(100);
    fe->OverviewImageMouseUp(10, 10);
    EXPECT_NEAR(box.Zoom(), 100, 1e-6);
}
