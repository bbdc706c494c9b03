#include "engine/view/ZoomObject.h"

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/files/Settings.h"
#include "engine/model/CollectedPointList.h"

#include <gtest/gtest.h>

#include <memory>

using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

namespace {

class OrthogonalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings()->OrthogonalOn = true;
        zoom = std::make_unique<twZoomObject>(MPunktXY(800, 600), MPunktXY(2000, 1500));
        calibration.lCalibrationMethod = MCalibrationMethod::CalibrationMethodByRectangle;
        MZoomObjectLinks links;
        links.calibration = &calibration;
        links.constructionElem = [this] { return kind; };
        zoom->setLinks(links);
        zoom->OrthoRefPoint = MPunktXY(10, 10);
        zoom->OrthoRefPointUsable = true;
        points.addClickPoint(MPunktXY(10, 10));
    }
    void TearDown() override { FreeSettings(); }

    MPunkt picture(MPunkt p)
    {
        zoom->global2zoom(p);
        return p;
    }

    std::unique_ptr<twZoomObject> zoom;
    twvxCalibrationClass calibration;
    twCollectedPointList points;
    MRaumElemente kind = MRaumElemente::reLinie;
};

void expectAt(const MPunkt &p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

} // namespace

TEST_F(OrthogonalTest, SquaresAgainstTheReferenceAndAnswersInPictureCoordinates)
{
    struct Case
    {
        MPunkt cursor;
        double x, y;
    };
    const Case cases[] = {
        {MPunktXY(13, 20), 10, 20}, // the vertical is nearer
        {MPunktXY(30, 12), 30, 10}, // the horizontal is nearer
        {MPunktXY(15, 15), 15, 10}, // a tie takes the horizontal
    };
    for (const Case &c : cases) {
        MPunkt p = c.cursor;
        const MPunkt answer = zoom->DoOrtho(p, &points, vxAktion::actAdd);
        expectAt(p, c.x, c.y);
        expectAt(answer, c.x, 599 - c.y);
        expectAt(zoom->LastNonOrthoPoint, c.cursor.x, c.cursor.y);
    }
}

TEST_F(OrthogonalTest, PathsThatLeaveThePointStillAnswerInPictureCoordinates)
{
    auto unchanged = [this](vxAktion action, const twCollectedPointList *list) {
        MPunkt p = MPunktXY(13, 20);
        const MPunkt answer = zoom->DoOrtho(p, list, action);
        expectAt(p, 13, 20);
        expectAt(answer, 13, 579);
    };
    GetSettings()->OrthogonalOn = false;
    unchanged(vxAktion::actAdd, &points);
    GetSettings()->OrthogonalOn = true;
    unchanged(vxAktion::actSelect, &points);
    unchanged(vxAktion::actCalibrate, &points);
    unchanged(vxAktion::actAdd, nullptr);
    zoom->OrthoRefPointUsable = false;
    unchanged(vxAktion::actAdd, &points);
    zoom->OrthoRefPointUsable = true;
    zoom->doNextElemOrtho = false;
    unchanged(vxAktion::actAdd, &points);
}

TEST_F(OrthogonalTest, RotationSquaresAgainstTheFirstOfTwoCollectedPoints)
{
    points.addClickPoint(MPunktXY(100, 100));
    zoom->OrthoRefPoint = MPunktXY(500, 500);
    MPunkt p = MPunktXY(12, 40);
    zoom->DoOrtho(p, &points, vxAktion::actRotate);
    expectAt(p, 10, 40);
    p = MPunktXY(12, 40);
    zoom->DoOrtho(p, &points, vxAktion::actMove);
    expectAt(p, 12, 500);
}

TEST_F(OrthogonalTest, SomeConstructionsStayFreeOnAGridCalibration)
{
    calibration.lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;
    points.addClickPoint(MPunktXY(50, 50));
    struct Case
    {
        MRaumElemente kind;
        bool free;
    };
    const Case cases[] = {
        {MRaumElemente::reWand, true},
        {MRaumElemente::reFenster, true},
        {MRaumElemente::reLinienBemassung, true},
        {MRaumElemente::reBogen, true},
        {MRaumElemente::reLinie, false},
        {MRaumElemente::reNeck, false},
    };
    for (const Case &c : cases) {
        kind = c.kind;
        MPunkt p = MPunktXY(13, 20);
        zoom->DoOrtho(p, &points, vxAktion::actAdd);
        if (c.free)
            expectAt(p, 13, 20);
        else
            expectAt(p, 10, 20);
    }
    // By scale, the scale line step squares against the reference.
    calibration.lCalibrationMethod = MCalibrationMethod::CalibrationMethodByScale;
    calibration.lCalibrationAction = vxCalibrationAction::calActAddScaleLine;
    kind = MRaumElemente::reWand;
    MPunkt p = MPunktXY(13, 20);
    zoom->DoOrtho(p, &points, vxAktion::actAdd);
    expectAt(p, 10, 20);
}

TEST_F(OrthogonalTest, PlainFormFollowsTheSwitch)
{
    MPunkt p = MPunktXY(13, 20);
    expectAt(twZoomObject::Ortho_berechnen(p, MPunktXY(10, 10)), 10, 20);
    GetSettings()->OrthogonalOn = false;
    p = MPunktXY(13, 20);
    expectAt(twZoomObject::Ortho_berechnen(p, MPunktXY(10, 10)), 13, 20);
}

TEST_F(OrthogonalTest, CalibrationLinesFollowTheVanishingPoints)
{
    calibration.lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;
    auto &info = calibration.PreCalibrationInformation;
    info.lensFP1 = MPunktXY(400, 5000); // the verticals meet far above
    info.lensFP2 = MPunktXY(6000, 300); // the horizontals far to the right
    info.FP1Valid = info.FP2Valid = true;
    points.clear();
    points.addClickPoint(MPunktXY(100, 100));

    // Line 2 runs towards the first vanishing point: the result lies on the
    // line from the last point to lensFP1.
    calibration.lCalibrationAction = vxCalibrationAction::calActAddLine2;
    MPunkt p = MPunktXYZ(130, 400, 3);
    zoom->DoOrtho(p, &points, vxAktion::actAdd);
    const MPunkt d = MPunktSubtract(info.lensFP1, MPunktXY(100, 100));
    EXPECT_NEAR((p.x - 100) * d.y - (p.y - 100) * d.x, 0, 1e-6);
    EXPECT_EQ(p.z, 0);

    calibration.lCalibrationAction = vxCalibrationAction::calActAddLine1;
    p = MPunktXY(400, 130);
    zoom->DoOrtho(p, &points, vxAktion::actAdd);
    const MPunkt e = MPunktSubtract(info.lensFP2, MPunktXY(100, 100));
    EXPECT_NEAR((p.x - 100) * e.y - (p.y - 100) * e.x, 0, 1e-6);

    // One line of either direction: the direction that carries the point
    // farther from the first point wins.
    calibration.lCalibrationAction = vxCalibrationAction::calActAddOnlyOneLine;
    p = MPunktXY(120, 500);
    zoom->DoOrtho(p, &points, vxAktion::actAdd);
    EXPECT_NEAR((p.x - 100) * d.y - (p.y - 100) * d.x, 0, 1e-6);

    // Without collected points nothing is constrained.
    points.clear();
    p = MPunktXY(120, 500);
    zoom->DoOrtho(p, &points, vxAktion::actAdd);
    expectAt(p, 120, 500);
}

TEST_F(OrthogonalTest, VanishingPointBehindTheCursorIsTakenItself)
{
    calibration.lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;
    calibration.lCalibrationAction = vxCalibrationAction::calActAddLine2;
    auto &info = calibration.PreCalibrationInformation;
    info.lensFP1 = MPunktXY(200, 300);
    info.lensFP2 = MPunktXY(5000, 100);
    info.FP1Valid = info.FP2Valid = true;
    points.clear();
    points.addClickPoint(MPunktXY(100, 100));
    MPunkt p = MPunktXY(350, 1000);
    zoom->DoOrtho(p, &points, vxAktion::actAdd);
    expectAt(p, 200, 300);
}

TEST_F(OrthogonalTest, OneUsableVanishingPointOrNoneUsesTheCalibrationEdges)
{
    calibration.lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;
    calibration.lCalibrationAction = vxCalibrationAction::calActAddLine2;
    calibration.CalibrationPoints = {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100), MPunktXY(0, 100)};
    auto &info = calibration.PreCalibrationInformation;
    points.clear();
    points.addClickPoint(MPunktXY(50, 50));

    // Only the first is valid: along the x edge onto the line towards it.
    info.lensFP1 = MPunktXY(50, 1000);
    info.lensFP2 = MPunktXY(1e200, 0);
    info.FP1Valid = true;
    info.FP2Valid = false;
    MPunkt p = MPunktXY(80, 300);
    zoom->DoOrtho(p, &points, vxAktion::actAdd);
    expectAt(p, 50, 300);

    // At infinity: onto the y edge through the last point, perpendicularly.
    info.lensFP1 = MPunktXY(0, 1e200);
    info.FP1Valid = false;
    p = MPunktXY(80, 300);
    zoom->DoOrtho(p, &points, vxAktion::actAdd);
    expectAt(p, 50, 300);
}

TEST_F(OrthogonalTest, CalibrationLineDirections)
{
    auto &info = calibration.PreCalibrationInformation;
    info.lensFP1 = MPunktXY(400, 5000);
    info.lensFP2 = MPunktXY(6000, 300);
    // Equal y makes an x line whatever the vanishing points say.
    EXPECT_TRUE(zoom->isCAlibration_X_Line(MPunktXY(0, 7), MPunktXY(50, 7.000001)));
    EXPECT_TRUE(zoom->isCAlibration_Y_Line(MPunktXY(3, 0), MPunktXY(3, 90)));
    EXPECT_FALSE(zoom->isCAlibration_X_Line(MPunktXY(0, 0), MPunktXY(100, 5)));
    info.FP1Valid = info.FP2Valid = true;
    EXPECT_TRUE(zoom->isCAlibration_X_Line(MPunktXY(0, 0), MPunktXY(100, 5)));
    EXPECT_FALSE(zoom->isCAlibration_Y_Line(MPunktXY(0, 0), MPunktXY(100, 5)));
    EXPECT_TRUE(zoom->isCAlibration_Y_Line(MPunktXY(0, 0), MPunktXY(5, 100)));

    EXPECT_TRUE(zoom->FluchtPunktX_valid());
    info.lensFP2 = MPunktXY(1e100, 0);
    EXPECT_FALSE(zoom->FluchtPunktX_valid());
    EXPECT_TRUE(zoom->FluchtPunktY_valid());
}
