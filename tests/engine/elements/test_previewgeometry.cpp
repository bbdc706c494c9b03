#include "engine/elements/ConstructionObject.h"

#include "engine/files/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using PointArray = twConstructionObject::PointArray;
constexpr double kPi = std::numbers::pi;

void expectPoint(const MPunkt &p, double x, double y, const char *what = "")
{
    EXPECT_NEAR(p.x, x, 1e-7) << what;
    EXPECT_NEAR(p.y, y, 1e-7) << what;
}

class PreviewGeometryTest : public ::testing::Test
{
protected:
    void SetUp() override { CreateSettings(); }
    void TearDown() override { FreeSettings(); }
    twSettings &settings() { return *GetSettings(); }

    twConstructionObject constr;
    MPointFlags noCtrl;
};

TEST_F(PreviewGeometryTest, LinesAndSplinesSquareTheLastPointInOrthogonalMode)
{
    struct Case
    {
        const char *name;
        bool ortho;
        PointArray input;
        MPunkt last;
    };
    const Case cases[] = {
        {"off", false, {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(20, 5)}, MPunktXY(20, 5)},
        {"wider than high: the horizontal", true, {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(20, 5)},
            MPunktXY(20, 0)},
        {"higher than wide: the vertical", true, {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(13, 20)},
            MPunktXY(10, 20)},
        {"a tie: the horizontal", true, {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(15, 5)}, MPunktXY(15, 0)},
        {"two points: left to the dispatcher", true, {MPunktXY(0, 0), MPunktXY(7, 9)}, MPunktXY(7, 9)},
    };
    for (const Case &c : cases) {
        settings().OrthogonalOn = c.ortho;
        PointArray out(c.input.size());
        EXPECT_TRUE(twConstructionObject::LinePreview(c.input, out, noCtrl));
        expectPoint(out.back(), c.last.x, c.last.y, c.name);
        PointArray neck(c.input.size());
        twConstructionObject::NeckPreview(c.input, neck, noCtrl);
        expectPoint(neck.back(), c.last.x, c.last.y, c.name);
    }
    // The spline squares its last input point before interpolating: the
    // curve ends on the squared point.
    settings().OrthogonalOn = true;
    settings().LDisplaySettings.SplineAdens = 4;
    PointArray spline;
    constr.SplinePreview({MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(20, 5)}, spline, noCtrl);
    expectPoint(spline.back(), 20, 0, "spline end");
}

TEST_F(PreviewGeometryTest, ParallelLineThroughTheThirdPoint)
{
    PointArray out(2);
    twConstructionObject::ParallelLinePreview(
        {MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(0, 10)}, out, noCtrl);
    expectPoint(out[0], -5, 5);
    expectPoint(out[1], 5, 15);
    // Two points are copied; more than three write nothing.
    PointArray two(2);
    twConstructionObject::ParallelLinePreview({MPunktXY(1, 2), MPunktXY(3, 4)}, two, noCtrl);
    expectPoint(two[1], 3, 4);
    PointArray four(2);
    twConstructionObject::ParallelLinePreview(
        {MPunktXY(1, 2), MPunktXY(3, 4), MPunktXY(5, 6), MPunktXY(7, 8)}, four, noCtrl);
    expectPoint(four[0], 0, 0);
}

TEST_F(PreviewGeometryTest, CircleHas37PointsAtTenDegreeSteps)
{
    PointArray out(37);
    ASSERT_TRUE(twConstructionObject::TwoPointsToCircle({MPunktXY(100, 50), MPunktXY(100, 70)}, out, noCtrl));
    for (int i = 0; i < 37; ++i) {
        const double a = i * 10.0 * kPi / 180;
        expectPoint(out[std::size_t(i)], 100 + 20 * std::cos(a), 50 + 20 * std::sin(a));
    }
    expectPoint(out[36], out[0].x, out[0].y, "closes on point 0");
    PointArray untouched(37);
    EXPECT_FALSE(twConstructionObject::TwoPointsToCircle(
        {MPunktXY(3, 4), MPunktXY(3.000001, 4.000001)}, untouched, noCtrl))
        << "equal to five decimals";
    expectPoint(untouched[5], 0, 0);
}

// Three points on the unit circle about (0, 0) x 50: from angle a to b
// counterclockwise through the middle.
PointArray arcPoints(double fromDeg, double sweepDeg)
{
    auto at = [](double deg) {
        const double a = deg * kPi / 180;
        return MPunktXY(50 * std::cos(a), 50 * std::sin(a));
    };
    return {at(fromDeg + sweepDeg), at(fromDeg), at(fromDeg + sweepDeg / 2)};
}

TEST_F(PreviewGeometryTest, ArcStepsByItsSweep)
{
    struct Case
    {
        double sweep;
        int n;
    };
    for (const Case c : {Case {100, 12}, Case {355, 36}, Case {60, 12}, Case {181, 19}}) {
        PointArray out(37);
        ASSERT_TRUE(constr.ArcObjectPreview(arcPoints(20, c.sweep), out, noCtrl)) << c.sweep;
        EXPECT_EQ(constr.ConstrInform.AnzahlSegmente, c.n) << c.sweep;
        for (int i = 0; i < 37; ++i) {
            const double deg = 20 + c.sweep * std::min(i, c.n - 1) / (c.n - 1);
            expectPoint(out[std::size_t(i)], 50 * std::cos(deg * kPi / 180), 50 * std::sin(deg * kPi / 180));
        }
    }
    // Two points are the chord.
    PointArray chord(2);
    EXPECT_TRUE(constr.ArcObjectPreview({MPunktXY(1, 1), MPunktXY(5, 1)}, chord, noCtrl));
    expectPoint(chord[1], 5, 1);
}

TEST_F(PreviewGeometryTest, DegenerateArcsAnswerFalseAndWriteNothing)
{
    const PointArray cases[] = {
        {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(5, 0.0005)}, // within 0.001 of the chord
        {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(20, 0)}, // collinear
        {MPunktXY(0, 0), MPunktXY(0, 0), MPunktXY(5, 5)}, // first two equal
        {MPunktXY(0, 0), MPunktXY(5, 5), MPunktXY(5, 5)},
    };
    for (const PointArray &input : cases) {
        PointArray out(37);
        EXPECT_FALSE(constr.ArcObjectPreview(input, out, noCtrl));
        expectPoint(out[3], 0, 0);
    }
}

TEST_F(PreviewGeometryTest, HalfArcOverTheDiameterOnTheCursorSide)
{
    const PointArray half = twConstructionObject::ThreePoints2HalfArcPoints(
        {MPunktXY(0, 0), MPunktXY(20, 0), MPunktXY(3, -40)});
    ASSERT_EQ(half.size(), 3u);
    expectPoint(half[2], 10, -10);
    PointArray out(37);
    ASSERT_TRUE(
        constr.HalfArcObjectPreview({MPunktXY(0, 0), MPunktXY(20, 0), MPunktXY(3, -40)}, out, noCtrl));
    EXPECT_GE(constr.ConstrInform.AnzahlSegmente, 18);
    for (const MPunkt &p : out) {
        EXPECT_NEAR(std::hypot(p.x - 10, p.y), 10, 1e-7);
        EXPECT_LE(p.y, 1e-7) << "below the diameter";
    }
}

TEST_F(PreviewGeometryTest, SplineSegmentsAndClosure)
{
    settings().LDisplaySettings.SplineAdens = 8;
    const PointArray open = {MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(20, 0), MPunktXY(30, 10)};
    PointArray out;
    ASSERT_TRUE(constr.SplinePreview(open, out, noCtrl));
    ASSERT_EQ(out.size(), 27u) << "3 segments of 9 points";
    EXPECT_EQ(constr.ConstrInform.lastSplineCount, 27);
    for (int s = 0; s < 3; ++s) {
        expectPoint(out[std::size_t(9 * s)], open[std::size_t(s)].x, open[std::size_t(s)].y, "segment start");
        expectPoint(out[std::size_t(9 * s + 8)], open[std::size_t(s) + 1].x, open[std::size_t(s) + 1].y,
            "segment end");
    }
    // Open: the first segment's outer control point is P0 itself, so the
    // tangent at P0 is half of P1 - P0: the first step is that tangent times
    // h10(1/8) plus the Hermite blend of the end points.
    const double t = 1.0 / 8, h01 = -2 * t * t * t + 3 * t * t, h10 = t * t * t - 2 * t * t + t,
                 h11 = t * t * t - t * t;
    expectPoint(out[1], h01 * 10 + h10 * 5 + h11 * 10, h01 * 10 + h10 * 5 + h11 * 0);

    // Closed (first = last): no kink at the first point; with a fine
    // density the steps into and out of it point the same way.
    settings().LDisplaySettings.SplineAdens = 1000;
    const PointArray closed
        = {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10), MPunktXY(0, 0)};
    constr.SplinePreview(closed, out, noCtrl);
    ASSERT_EQ(out.size(), 4004u);
    auto direction = [](const MPunkt &a, const MPunkt &b) {
        const MPunkt v = MPunktSubtract(b, a);
        return MPunktScale(v, 1 / MPunktLength(v));
    };
    const MPunkt in = direction(out[4002], out[4003]);
    const MPunkt outDir = direction(out[0], out[1]);
    EXPECT_NEAR(in.x, outDir.x, 1e-2);
    EXPECT_NEAR(in.y, outDir.y, 1e-2);
    // An open curve through the same points has its kink there.
    PointArray open2;
    constr.SplinePreview(
        {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10), MPunktXY(0, 0.5)}, open2,
        noCtrl);
    EXPECT_GT(std::fabs(direction(open2[4002], open2[4003]).x - direction(open2[0], open2[1]).x), 0.1);

    // Fewer than three points are copied.
    PointArray two(2);
    constr.SplinePreview({MPunktXY(1, 1), MPunktXY(2, 3)}, two, noCtrl);
    expectPoint(two[1], 2, 3);
}

TEST_F(PreviewGeometryTest, CalcSplineWrapsItsCounter)
{
    settings().LDisplaySettings.SplineAdens = 4;
    PointArray buffer(7);
    int counter = 5;
    twConstructionObject::CalcSpline(
        MPunktXY(0, 0), MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 0), buffer, counter);
    EXPECT_EQ(counter, 3) << "5, 6, then 0, 1, 2";
    expectPoint(buffer[5], 0, 0);
    expectPoint(buffer[2], 10, 0);
    settings().LDisplaySettings.SplineAdens = -1;
    counter = 0;
    PointArray none(3);
    twConstructionObject::CalcSpline(
        MPunktXY(0, 0), MPunktXY(1, 1), MPunktXY(2, 2), MPunktXY(3, 3), none, counter);
    EXPECT_EQ(counter, 0) << "a negative density writes nothing";
}

TEST_F(PreviewGeometryTest, RectanglesByTwoAndThreePoints)
{
    PointArray two(4);
    EXPECT_TRUE(constr.TwoPointsToRectangle({MPunktXY(10, 20), MPunktXY(40, 60)}, two, noCtrl));
    const MPunkt twoExpected[] = {MPunktXY(10, 20), MPunktXY(40, 20), MPunktXY(40, 60), MPunktXY(10, 60)};
    for (int i = 0; i < 4; ++i)
        expectPoint(two[std::size_t(i)], twoExpected[i].x, twoExpected[i].y, "axis parallel");

    // The first side is fixed; the third point only sets height and side.
    struct Case
    {
        MPunkt c;
        MPunkt R, Q;
    };
    const Case cases[] = {{MPunktXY(3, 7), MPunktXY(10, 7), MPunktXY(0, 7)},
        {MPunktXY(3, -4), MPunktXY(10, -4), MPunktXY(0, -4)}};
    for (const Case &c : cases) {
        PointArray three(4);
        EXPECT_TRUE(twConstructionObject::ThreePointsToRectangle(
            {MPunktXY(0, 0), MPunktXY(10, 0), c.c}, three, noCtrl));
        expectPoint(three[1], 10, 0);
        expectPoint(three[2], c.R.x, c.R.y);
        expectPoint(three[3], c.Q.x, c.Q.y);
    }
    PointArray square(4);
    twConstructionObject::OnePointsAndLengthToQuadrangle(MPunktXY(5, 5), square, noCtrl, 3);
    expectPoint(square[1], 8, 5);
    expectPoint(square[2], 8, 8);
    expectPoint(square[3], 5, 8);

    twConstructionObject::Polylines paint;
    EXPECT_FALSE(twConstructionObject::OnePointToRectangle(MPunktXY(1, 2), 3, -4, paint));
    ASSERT_EQ(paint.size(), 1u);
    expectPoint(paint[0][2], 4, -2);
}

TEST_F(PreviewGeometryTest, DimensionOffsetSnapsToTenCentimetres)
{
    struct Case
    {
        double distance;
        bool ctrl;
        double drawn;
    };
    const Case cases[] = {{27, false, 30}, {7, false, 10}, {27, true, 27}, {30, false, 30},
        {30.05, false, 30}, {0.05, false, 10}};
    for (const Case &c : cases) {
        MPointFlags ctrl;
        ctrl.set(1, c.ctrl);
        PointArray out(4);
        ASSERT_TRUE(twConstructionObject::ThreePointsToLineDimensioning(
            {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(40, -c.distance)}, out, ctrl));
        expectPoint(out[2], 100, -c.drawn);
        expectPoint(out[3], 0, -c.drawn);
    }
    PointArray measured(2);
    twConstructionObject::ThreePointsToLineDimensioning({MPunktXY(0, 0), MPunktXY(5, 5)}, measured, noCtrl);
    expectPoint(measured[1], 5, 5);
    PointArray degenerate(4);
    twConstructionObject::ThreePointsToLineDimensioning(
        {MPunktXY(1, 1), MPunktXY(1, 1), MPunktXY(4, 4)}, degenerate, noCtrl);
    expectPoint(degenerate[2], 4, 4);
    expectPoint(degenerate[3], 4, 4);
}

} // namespace
