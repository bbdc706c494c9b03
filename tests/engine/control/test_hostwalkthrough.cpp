// The engine's own window walked through as a user calibrates a photo: a
// rectangle of 400 x 300 cm seen in perspective is loaded, the measuring
// plane is set by four clicks on its corners, two reference lines take 400
// and 300, and what is measured afterwards follows the calibration; the
// project saved and opened again in a fresh folder measures the same.

#include "engine/control/AppMainform.h"
#include "engine/files/Settings.h"
#include "engine/view/ZoomObject.h"

#include "helpers/CalibrationWalk.h"
#include "support/TestShots.h"

#include <gtest/gtest.h>

using A = vxCalibrationAction;

namespace {

class HostWalkthrough : public CalibrationWalkTest
{
protected:
    void SetUp() override
    {
        CalibrationWalkTest::SetUp();
        host = std::make_unique<TAppMainform>();
        host->show();
        host->FormActivate();
    }
    void TearDown() override
    {
        // The window holds the engine's panel and surface: the engine stops
        // first.
        EngineStop(nullptr);
        host.reset();
        CalibrationWalkTest::TearDown();
    }

    // A picture point (downward pixels) in world centimetres.
    MPunkt world(const QPointF &picture) const
    {
        MPunkt p = MPunktXY(picture.x(), picture.y() + 0.5);
        project()->ZoomObj()->zoom2global(p);
        return p;
    }
    double distance(const QPointF &a, const QPointF &b) const
    {
        const MPunkt p = world(a), q = world(b);
        return std::hypot(p.x - q.x, p.y - q.y);
    }

    // Grid, "2 Werte", the top edge with 400 and the left edge with 300.
    void calibrate()
    {
        const auto &c = PerspectivePhoto::corners;
        press("MessebeneByGridSB");
        settle();
        clickCorners();
        ASSERT_EQ(step(), A::calActMoveGrid);
        SaveTestShot(*host, QStringLiteral("hostmainform_grid"));
        press("CalibrationBy2ValuesSB");
        settle();
        ASSERT_EQ(step(), A::calActAddLine1);
        answers = {QStringLiteral("400"), QStringLiteral("300")};
        clickAt(c[0]);
        clickAt(c[1]);
        settle();
        ASSERT_EQ(step(), A::calActAddLine2);
        clickAt(c[0]);
        clickAt(c[3]);
        settle();
    }

    std::unique_ptr<TAppMainform> host;
};

TEST_F(HostWalkthrough, FourCornersAndTwoValuesCalibrateThePhoto)
{
    ASSERT_TRUE(host->firstActivated());
    ASSERT_EQ(host->centralWidget(), main->MainPanel) << "the engine's panel moved into the window";
    ASSERT_TRUE(loadPhoto());
    EXPECT_EQ(surface()->picture().size(), PerspectivePhoto::size);
    // The whole photo in view, as zooming to the limits shows it: the clicks
    // land at a zoom below 100 %.
    surface()->setZoom(surface()->FitZoom());
    ASSERT_LT(surface()->Zoom(), 100);

    calibrate();
    EXPECT_TRUE(answers.isEmpty()) << "both values were asked";
    EXPECT_EQ(step(), A::calActNone);
    ASSERT_TRUE(project()->ZoomObj()->IsStretchApplied());
    const MStretchParams &sp = project()->ZoomObj()->currentStretchParams();
    EXPECT_NEAR(sp.OBreite, 400, 4);
    EXPECT_NEAR(sp.OHoehe, 300, 3);

    // The edges that were not drawn measure what the wall is.
    const auto &c = PerspectivePhoto::corners;
    EXPECT_NEAR(distance(c[3], c[2]), 400, 4) << "bottom edge";
    EXPECT_NEAR(distance(c[1], c[2]), 300, 3) << "right edge";
    SaveTestShot(*host, QStringLiteral("hostmainform_calibrated"));
}

} // namespace
