// The zoom commands on a 640 x 480 surface showing a 640 x 480 picture.

#include "helpers/ControlFixture.h"

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/view/ImageEnVect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

using namespace controltest;

namespace {

struct ZoomFrontEnd : FrontEndLog
{
    void Caption(bool) override { ++captions; }
    void MouseMove(QObject *, Qt::KeyboardModifiers, int X, int Y, Qt::MouseButtons) override
    {
        moves.append(QPoint(X, Y));
    }
    int captions = 0;
    QList<QPoint> moves;
};

class ZoomOperations : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        fe = static_cast<ZoomFrontEnd *>(InstallFrontEnd(std::make_unique<ZoomFrontEnd>()));
        frontEnd = fe;
        showPicture();
        zoom = CreateZoomOperation();
    }
    void TearDown() override
    {
        FreeZoomOperation();
        ControlFixture::TearDown();
    }
    // Processes events for ms milliseconds.
    static void wait(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    void press(int x, int y)
    {
        vars().LLastMousePosition = QPoint(x, y);
        EXPECT_TRUE(zoom->ZoomToAreaClick());
    }

    // The surface the fixture's drawing interaction draws on.
    TImageEnVect &box = *facade.PaintBox();
    ZoomFrontEnd *fe = nullptr;
    twZoomOperationClass *zoom = nullptr;
};

TEST_F(ZoomOperations, PlusMinusAndHundredKeepToTheLimits)
{
    struct Case
    {
        const char *name;
        double from;
        void (twZoomOperationClass::*op)();
        double expected;
    };
    const Case cases[] = {
        {"minus", 90, &twZoomOperationClass::ZoomMinus, 60},
        {"minus stops at the lower limit", 30, &twZoomOperationClass::ZoomMinus, 25},
        {"plus", 100, &twZoomOperationClass::ZoomPlus, 150},
        {"plus stops at the upper limit", 700, &twZoomOperationClass::ZoomPlus, 800},
        {"100 %", 250, &twZoomOperationClass::Zoom100, 100},
    };
    for (const Case &c : cases) {
        box.setZoom(c.from);
        (zoom->*c.op)();
        EXPECT_DOUBLE_EQ(box.Zoom(), c.expected) << c.name;
    }
    // At exactly 100 nothing moves.
    box.setZoom(100);
    box.setViewXY(40, 30);
    zoom->Zoom100();
    EXPECT_DOUBLE_EQ(box.ViewX(), 40);
    EXPECT_DOUBLE_EQ(box.ViewY(), 30);
}

TEST_F(ZoomOperations, TwoDelayedFitsGiveOneFitAfterTheSecond)
{
    box.resize(320, 240);
    box.setZoom(300);
    zoom->ZoomGrenzen_after_ms(60);
    wait(30);
    zoom->ZoomGrenzen_after_ms(60);
    wait(45);
    EXPECT_DOUBLE_EQ(box.Zoom(), 300) << "the first request was replaced";
    EXPECT_TRUE(zoom->fitPending());
    wait(60);
    EXPECT_DOUBLE_EQ(box.Zoom(), box.FitZoom());
    EXPECT_FALSE(zoom->fitPending());
    box.setZoom(300);
    wait(80);
    EXPECT_DOUBLE_EQ(box.Zoom(), 300) << "it fires once";
}

TEST_F(ZoomOperations, TheZoomWindowTakesTwoPressesAndTheConstructionGoesOn)
{
    start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    zoom->ZoomArea();
    EXPECT_EQ(control->Aktion(), vxAktion::actSelectRectangle);
    press(100, 100);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelectRectangle2);
    EXPECT_EQ(fe->status.last(), QStringLiteral("2. Fensterpunkt wählen"));
    fe->moves.clear();
    vars().LLastMoveShift = Qt::ShiftModifier;
    press(260, 220);
    // 160 x 120 picture pixels fill the 640 x 480 surface.
    EXPECT_DOUBLE_EQ(box.Zoom(), 400);
    EXPECT_NEAR(box.ViewX(), 100, 1);
    EXPECT_NEAR(box.ViewY(), 100, 1);
    EXPECT_EQ(control->Aktion(), vxAktion::actConstructn) << "the interrupted construction goes on";
    EXPECT_EQ(points().Count(), 1);
    EXPECT_FALSE(zoom->ZoomToAreaClick()) << "outside the window actions a click is not the zoom's";
    // After the zoom: the centre point's diameter is renewed and the last
    // move replayed.
    EXPECT_DOUBLE_EQ(box.CenterPunktDurchmesser, 1) << "5 screen pixels are a picture pixel at 400 %";
    EXPECT_EQ(fe->moves, QList<QPoint> {QPoint(260, 220)});
    EXPECT_GE(fe->captions, 1);
}

TEST_F(ZoomOperations, TheWindowFromSelectReturnsToSelectAndCancelEndsIt)
{
    zoom->ZoomArea();
    press(0, 0);
    press(320, 240);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_DOUBLE_EQ(box.Zoom(), 200);
    box.setZoom(50);
    zoom->ZoomedIn();
    EXPECT_DOUBLE_EQ(box.CenterPunktDurchmesser, 10);

    zoom->ZoomArea();
    zoom->cancelZoomSelection();
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
}

// The catch width is kept in screen pixels: after a zoom the radius in
// picture pixels reaches as far on the screen as before.
TEST_F(ZoomOperations, TheCatchRadiusFollowsTheZoom)
{
    MFangvxEinstellungen &f = CurrentFangvxEinstellungen();
    f.WeltFangweite = 6;
    const struct
    {
        double zoom;
        int radius;
    } cases[] = {{50, 12}, {200, 3}, {25, 24}};
    for (const auto &c : cases) {
        box.setZoom(c.zoom);
        c.zoom > 100 ? zoom->ZoomedIn() : zoom->ZoomedOut();
        EXPECT_EQ(f.ZoomFangweite, c.radius) << "at " << c.zoom << " %";
        EXPECT_EQ(f.WeltFangweite, 6) << "at " << c.zoom << " %";
    }
}

TEST_F(ZoomOperations, ZoomToACalibrationCornerFramesItWithYFlipped)
{
    // The grid's corners in upward picture pixels.
    Quadrangle *grid
        = make<Quadrangle>({MPunktXY(100, 100), MPunktXY(500, 100), MPunktXY(500, 400), MPunktXY(100, 400)});
    grid->addTemporaryInformation(QString::fromLatin1(kCalibrationGridMarker));
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActMoveGrid;
    const MPunkt corners[] = {MPunktXY(100, 100), MPunktXY(500, 100), MPunktXY(500, 400), MPunktXY(100, 400)};
    for (int nr = 1; nr <= 4; ++nr) {
        box.setZoom(100);
        box.setViewXY(0, 0);
        zoom->ZoomToCalPoint(nr, 10);
        // A window of 2 x 64 by 2 x 48 picture pixels round the corner fills
        // the 640 x 480 surface at 500 %.
        EXPECT_DOUBLE_EQ(box.Zoom(), 500) << nr;
        const MPunkt c = corners[nr - 1];
        EXPECT_NEAR(box.ViewX(), c.x - 64, 1) << nr;
        EXPECT_NEAR(box.ViewY(), 480 - c.y - 48, 1) << nr;
        EXPECT_EQ(control->Aktion(), vxAktion::actSelect) << nr;
    }

    struct Case
    {
        const char *name;
        int nr;
        vxCalibrationAction step;
    };
    const Case refused[] = {
        {"corner 5", 5, vxCalibrationAction::calActMoveGrid},
        {"corner 0", 0, vxCalibrationAction::calActMoveGrid},
        {"not moving the grid", 1, vxCalibrationAction::calActAddGrid},
    };
    for (const Case &c : refused) {
        project->Calibration()->lCalibrationAction = c.step;
        box.setZoom(100);
        zoom->ZoomToCalPoint(c.nr, 10);
        EXPECT_DOUBLE_EQ(box.Zoom(), 100) << c.name;
    }
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActNone;
}

} // namespace
