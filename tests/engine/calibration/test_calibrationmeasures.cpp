// What is measured follows the calibration: a wall of 400 x 300 cm seen
// through a camera is calibrated on the running engine by its four corners
// with two values, with one value, or by a scale line; a line along its
// bottom edge and a polygon around it measure the wall; calibrated again
// to 200 x 150 the same elements measure that, on the same pixels.

#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/HelpLineObject.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ZoomObject.h"

#include "engine/control/helpers/CalibrationWalk.h"
#include "support/TestShots.h"

#include <gtest/gtest.h>

using A = vxCalibrationAction;
using CommonStructs::IEVect_vx10Command;

namespace {

// The wall's corners (top left, top right, bottom right, bottom left,
// downward pixels) as a camera with its principal point in the middle of
// the 1000 x 750 picture sees them: turned 30 degrees about the upright,
// tilted 15 degrees, 6 m away, focal length 900 pixels.
constexpr QSize kPhotoSize {1000, 750};
const std::array<QPointF, 4> kWall {
    QPointF(239.86, 179.32), QPointF(796.79, 95.4), QPointF(824.86, 619.37), QPointF(311.33, 552.75)};

class CalibrationMeasures : public CalibrationWalkTest
{
protected:
    void SetUp() override
    {
        CalibrationWalkTest::SetUp();
        QImage photo(kPhotoSize, QImage::Format_RGB32);
        photo.fill(QColor(120, 130, 140));
        QPainter p(&photo);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({kWall[0], kWall[1], kWall[2], kWall[3]}));
        p.end();
        const QString file = work.filePath(QStringLiteral("camera.jpg"));
        ASSERT_TRUE(photo.save(file, "JPG", 95));
        ASSERT_TRUE(getLoadSaveClass()->BildLadenX(file));
        settle();
        // No snapping to grid handles near the clicks.
        if (twCatchObject *c = project()->DrawObj()->CatchObject())
            c->Fangenabled = false;
    }

    twZoomObject *zoom() const { return project()->ZoomObj(); }
    void gridByCorners()
    {
        press("MessebeneByGridSB");
        settle();
        for (const QPointF &corner : kWall)
            clickAt(corner);
        settle();
        ASSERT_EQ(step(), A::calActMoveGrid);
    }
    void line(const QPointF &a, const QPointF &b)
    {
        clickAt(a);
        clickAt(b);
        settle();
    }
    // Where a world point is shown (downward pixels).
    QPointF shown(MPunkt p) const
    {
        zoom()->global2zoom(p);
        return {p.x, p.y};
    }
    static double pixels(const QPointF &a, const QPointF &b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

    // The bottom edge and the wall, measured; then checked again after
    // each change of the calibration.
    struct Measured
    {
        twGraphicalElement *edge = nullptr;
        twGraphicalElement *wall = nullptr;
    };
    Measured measureWall()
    {
        Measured m;
        m.edge = draw("LinieSB", {kWall[3], kWall[2]}, false);
        m.wall = draw("PolygonFlSB", {kWall[0], kWall[1], kWall[2], kWall[3]}, true);
        return m;
    }
    void expectWall(const Measured &m, double width, double height)
    {
        ASSERT_TRUE(m.edge && m.wall);
        EXPECT_NEAR(m.edge->GetLength(), width, width * 0.005) << "cm";
        EXPECT_NEAR(m.wall->GetBaseArea() / 10000.0, width * height / 10000.0, width * height * 0.005 / 10000.0)
            << "m²";
        // Still drawn where the user clicked.
        const CommonStructs::MPunktArray edge = m.edge->getPoints();
        ASSERT_EQ(edge.size(), 2U);
        EXPECT_LT(pixels(shown(edge[0]), kWall[3]), 1.5);
        EXPECT_LT(pixels(shown(edge[1]), kWall[2]), 1.5);
    }
    // The calibration's help lines run along the wall's sides on the
    // picture, whatever the stretch.
    void expectHelpLinesOnTheWall()
    {
        const twStructure::ItemList lines = project()->CurrentWorkspace()->getAllElementsWithConstructionCommand(
            IEVect_vx10Command::vx10_Kalibrierung_Helpline);
        ASSERT_EQ(lines.size(), 4);
        for (twAttributObjekt *item : lines) {
            auto *helpLine = dynamic_cast<twGraphicalElement *>(item);
            ASSERT_TRUE(helpLine);
            const QPointF start = shown(helpLine->getPoints().at(0));
            double nearest = 1e9;
            for (const QPointF &corner : kWall)
                nearest = std::min(nearest, pixels(start, corner));
            EXPECT_LT(nearest, 1.5) << "a help line starts away from every corner";
        }
    }
};

TEST_F(CalibrationMeasures, TwoValuesMeasureTheWallAndARecalibrationMeasuresTheSameElementsAnew)
{
    gridByCorners();
    press("CalibrationBy2ValuesSB");
    settle();
    ASSERT_EQ(step(), A::calActAddLine1);
    answers = {QStringLiteral("400"), QStringLiteral("300")};
    line(kWall[0], kWall[1]);
    line(kWall[0], kWall[3]);
    ASSERT_EQ(step(), A::calActNone);
    ASSERT_TRUE(zoom()->IsStretchApplied());
    expectHelpLinesOnTheWall();

    const Measured m = measureWall();
    expectWall(m, 400, 300);
    SaveTestShot(*surface(), QStringLiteral("calibrationmeasures_400x300"));

    // The calibration's rectangle applied again with other values: the
    // elements go back to their pixels and come out in the new measure.
    TCalibrationInputForm &values = calibration()->CalibrationInputForm();
    values.dWidth = 200;
    values.dHeight = 150;
    ASSERT_TRUE(calibration()->StretchBmp(false, true));
    EXPECT_DOUBLE_EQ(zoom()->currentStretchParams().OBreite, 200);
    expectWall(m, 200, 150);
    expectHelpLinesOnTheWall();
    SaveTestShot(*surface(), QStringLiteral("calibrationmeasures_200x150"));

    // Taken back from the stretch, every element is on its pixels again.
    project()->UncalcStretch();
    zoom()->SetStretchDisabled();
    const CommonStructs::MPunktArray edge = m.edge->getPoints();
    EXPECT_LT(pixels(shown(edge[0]), kWall[3]), 1.5);
    EXPECT_NEAR(m.edge->GetLength(), pixels(kWall[3], kWall[2]), 1.5) << "pixels again";
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
}

// What was drawn on the picture before calibrating is kept by the
// calibration and measured in it.
TEST_F(CalibrationMeasures, ElementsDrawnBeforeTheCalibrationAreMeasuredInIt)
{
    const Measured drawn = measureWall();
    ASSERT_TRUE(drawn.edge && drawn.wall);
    EXPECT_NEAR(drawn.edge->GetLength(), pixels(kWall[3], kWall[2]), 1.5) << "pixels";
    const QUuid edge = drawn.edge->GUID(), wall = drawn.wall->GUID();
    gridByCorners();
    press("CalibrationBy2ValuesSB");
    settle();
    answers = {QStringLiteral("400"), QStringLiteral("300")};
    line(kWall[0], kWall[1]);
    line(kWall[0], kWall[3]);
    ASSERT_EQ(step(), A::calActNone);
    const Measured m {dynamic_cast<twGraphicalElement *>(project()->GetItemByGUID(edge)),
        dynamic_cast<twGraphicalElement *>(project()->GetItemByGUID(wall))};
    expectWall(m, 400, 300);
    expectHelpLinesOnTheWall();
}

// Four corners and the one length of the top edge: the height follows from
// the camera's view.
TEST_F(CalibrationMeasures, FourPointsAndOneLengthMeasureTheWall)
{
    gridByCorners();
    press("CalibrationBy1ValueSB");
    settle();
    ASSERT_EQ(step(), A::calActAddOnlyOneLine);
    answers = {QStringLiteral("400")};
    line(kWall[0], kWall[1]);
    ASSERT_EQ(step(), A::calActNone);
    ASSERT_TRUE(zoom()->IsStretchApplied());
    expectWall(measureWall(), 400, 300);
}

// The scale line (0,0)-(300,400) in upward pixels, answered with 1000 cm:
// 2 cm per pixel along it, across and up.
TEST_F(CalibrationMeasures, AScaleLineMeasuresItsLengthInEveryDirection)
{
    MSpeedButton *b = button("CalibrationByScaleSB");
    ASSERT_TRUE(b);
    b->setEnabled(true);
    press("CalibrationByScaleSB");
    settle();
    ASSERT_EQ(step(), A::calActAddScaleLine);
    const double bottom = kPhotoSize.height() - 1;
    const QPointF q0(100, bottom - 100), q1(400, bottom - 500);
    answers = {QStringLiteral("1000")};
    line(q0, q1);
    ASSERT_EQ(step(), A::calActNone);
    ASSERT_TRUE(zoom()->IsStretchApplied());

    const auto cm = [this](const QPointF &a, const QPointF &b) {
        MPunkt p = MPunktXY(a.x(), a.y()), q = MPunktXY(b.x(), b.y());
        zoom()->zoom2global(p);
        zoom()->zoom2global(q);
        return std::hypot(p.x - q.x, p.y - q.y);
    };
    EXPECT_NEAR(cm(q0, q1), 1000, 1);
    EXPECT_NEAR(cm(q0, QPointF(400, q0.y())), 600, 1) << "across";
    EXPECT_NEAR(cm(q0, QPointF(q0.x(), q1.y())), 800, 1) << "up";
    EXPECT_NEAR(cm(QPointF(600, 600), QPointF(700, 600)), 200, 0.5) << "anywhere on the picture";
    twGraphicalElement *measured = draw("LinieSB", {QPointF(500, 100), QPointF(500, 350)}, false);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->GetLength(), 500, 2.5);
    SaveTestShot(*surface(), QStringLiteral("calibrationmeasures_scale"));
}

} // namespace
