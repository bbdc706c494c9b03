#include "engine/calibration/FourPointOneLengthPictureInterprationClass.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

using FourPoints = twFourPointOneLengthPictureInterprationClass;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// A rectangle l x b photographed by a pinhole camera looking along +z, its
// principal point in the picture centre. Corners in ring order, side 1-2 of
// length l, in coordinates centred on the principal point.
struct View
{
    std::array<MPunkt, 4> corners;
    double l = 0, b = 0;
    double tilt = 0; // angle in degrees between the plane's normal and the optical axis
};

View pinholeView(double tiltX, double tiltY, double l, double b, double distance, double focal, MPunkt shift,
    bool mirrored)
{
    const double cx = std::cos(tiltX * kDeg), sx = std::sin(tiltX * kDeg);
    const double cy = std::cos(tiltY * kDeg), sy = std::sin(tiltY * kDeg);
    // Columns of Rx(tiltX) * Ry(tiltY): the rectangle's two directions and its normal.
    const MPunkt e1 = MPunktXYZ(cy, sx * sy, -cx * sy);
    const MPunkt e2 = MPunktXYZ(0, cx, sx);
    const MPunkt normal = MPunktXYZ(sy, -sx * cy, cx * cy);
    const MPunkt centre = MPunktXYZ(shift.x, shift.y, distance);
    const MPunkt c0 = MPunktSubtract(centre, MPunktAdd(MPunktScale(e1, l / 2), MPunktScale(e2, b / 2)));
    const std::array<MPunkt, 4> space {c0, MPunktAdd(c0, MPunktScale(e1, l)),
        MPunktAdd(c0, MPunktAdd(MPunktScale(e1, l), MPunktScale(e2, b))), MPunktAdd(c0, MPunktScale(e2, b))};
    View v;
    for (std::size_t i = 0; i < 4; ++i) {
        const double u = focal * space[i].x / space[i].z;
        v.corners[i] = MPunktXY(mirrored ? -u : u, focal * space[i].y / space[i].z);
    }
    v.l = l;
    v.b = b;
    v.tilt = std::acos(std::fabs(normal.z)) / kDeg;
    return v;
}

double widthOf(const std::array<MPunkt, 4> &q, double l)
{
    return FourPoints::Width(q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y, l);
}

double addictionOf(const std::array<MPunkt, 4> &q, double l, double b)
{
    return FourPoints::Addiction(q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y, l, b);
}

} // namespace

// Random views, tilted both ways about both axes: about half of them give a
// computed normal that points away from the camera, which must not turn the
// angle to the plane into the angle to the normal.
TEST(FourPointOneLength, PinholeViewsGiveTheUnknownSideAndTheInclination)
{
    std::mt19937 rng(20261231);
    std::uniform_real_distribution<double> unit(0, 1);
    const int pictureWidth = 4000, pictureHeight = 3000;
    for (int i = 0; i < 400; ++i) {
        const double tiltX = (5 + 55 * unit(rng)) * (unit(rng) < 0.5 ? -1 : 1);
        const double tiltY = (5 + 55 * unit(rng)) * (unit(rng) < 0.5 ? -1 : 1);
        const double l = 50 + 450 * unit(rng), b = 50 + 450 * unit(rng);
        const double distance = 1500 + 1000 * unit(rng), focal = 1500 + 2500 * unit(rng);
        const MPunkt shift = MPunktXY(200 * (unit(rng) - 0.5), 200 * (unit(rng) - 0.5));
        const View v = pinholeView(tiltX, tiltY, l, b, distance, focal, shift, i % 3 == 0);
        SCOPED_TRACE(testing::Message() << "view " << i << " tilts " << tiltX << ", " << tiltY);

        EXPECT_NEAR(widthOf(v.corners, v.l), v.b, 1e-6);
        EXPECT_NEAR(addictionOf(v.corners, v.l, v.b), 90 - v.tilt, 1e-6);

        // Starting one corner later the known side is b and the answer l.
        const auto &c = v.corners;
        EXPECT_NEAR(widthOf({c[1], c[2], c[3], c[0]}, v.b), v.l, 1e-6);

        // The same in picture pixels, the principal point being the centre.
        std::array<MPunkt, 4> px;
        for (std::size_t k = 0; k < 4; ++k)
            px[k] = MPunktAdd(c[k], MPunktXY(pictureWidth / 2.0, pictureHeight / 2.0));
        EXPECT_NEAR(
            FourPoints::Width(px[0], px[1], v.l, px[2], px[3], pictureWidth, pictureHeight), v.b, 1e-6);
    }
}

TEST(FourPointOneLength, DegenerateViews)
{
    // Head-on: an axis-parallel rectangle is exactly 90 without computing.
    const std::array<MPunkt, 4> straight {
        MPunktXY(-300, -200), MPunktXY(250, -200), MPunktXY(250, 180), MPunktXY(-300, 180)};
    EXPECT_EQ(addictionOf(straight, 5, 4), 90);
    double add = 7;
    EXPECT_FALSE(FourPoints::TestAddiction(-300, -200, 250, -200, 250, 180, -300, 180, add));
    EXPECT_EQ(add, 0);
    EXPECT_TRUE(FourPoints::TestAddiction(-300, -200, 250, -199, 250, 180, -300, 180, add));

    // A corner on a centre line of the picture divides by zero: width 0,
    // inclination -1 radian.
    const std::array<MPunkt, 4> onAxis[] = {
        {MPunktXY(-300, -200), MPunktXY(0, -190), MPunktXY(260, 180), MPunktXY(-310, 170)},
        {MPunktXY(-300, -200), MPunktXY(250, 0), MPunktXY(260, 180), MPunktXY(-310, 170)},
    };
    for (const auto &q : onAxis) {
        EXPECT_EQ(widthOf(q, 100), 0);
        EXPECT_DOUBLE_EQ(addictionOf(q, 100, 80), -57.29577951308232);
    }
    const MPunkt a = MPunktXY(2000, 1490), b = MPunktXY(2500, 1500); // b on the centre's row
    EXPECT_EQ(FourPoints::Width(a, b, 100, MPunktXY(2520, 1800), MPunktXY(1990, 1810), 5000, 3000), 0);
    EXPECT_TRUE(std::isfinite(widthOf({MPunktNull, MPunktNull, MPunktNull, MPunktNull}, 1)));
}

TEST(FourPointOneLength, NormalAndAreaAngle)
{
    MPunkt n;
    FourPoints::Normal({MPunktXY(0, 0), MPunktXY(2, 0), MPunktXY(2, 2), MPunktXY(0, 2)}, 3, n);
    EXPECT_NEAR(n.z, 1, 1e-15);
    FourPoints::Normal({MPunktXY(0, 0), MPunktXY(0, 2), MPunktXY(2, 2), MPunktXY(0, 2)}, 2, n);
    EXPECT_NEAR(n.z, -1, 1e-15); // only the first three points: clockwise
    FourPoints::Normal({MPunktXYZ(0, 0, 0), MPunktXYZ(0, 1, 1), MPunktXYZ(0, 2, 2)}, 2, n);
    EXPECT_EQ(n.x, 0); // a degenerate polygon has no normal
    EXPECT_EQ(n.y, 0);
    EXPECT_EQ(n.z, 0);

    EXPECT_EQ(FourPoints::AreaAngle(MPunktNull, MPunktXYZ(0, 0, 1)), 0);
    EXPECT_EQ(FourPoints::AreaAngle(MPunktXYZ(0, 0, 1), MPunktNull), 0);
    EXPECT_NEAR(FourPoints::AreaAngle(MPunktXYZ(0, 0, 3), MPunktXYZ(0, 2, 0)), std::numbers::pi / 2, 1e-15);
    EXPECT_NEAR(FourPoints::AreaAngle(MPunktXYZ(1, 1, 0), MPunktXYZ(-2, -2, 0)), std::numbers::pi, 1e-9);
    EXPECT_NEAR(FourPoints::AreaAngle(MPunktXYZ(1, 1, 1), MPunktXYZ(1, 1, 1)), 0, 1e-9);
}

// The class follows the mean change of the width when each corner in turn
// moves one unit along each of its sides, outwards and inwards.
TEST(FourPointOneLength, SensitivityFollowsTheSixteenNeighbours)
{
    for (const double distance : {800.0, 4000.0}) {
        const View v = pinholeView(35, -20, 300, 200, distance, 2500, MPunktXY(40, -30), false);
        const auto &q = v.corners;
        const double w0 = widthOf(q, v.l);
        double sum = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            for (const std::size_t neighbour : {(k + 1) % 4, (k + 3) % 4}) {
                const MPunkt along = MPunktSubtract(q[k], q[neighbour]);
                const double len = std::hypot(along.x, along.y);
                for (const double s : {1.0, -1.0}) {
                    auto moved = q;
                    moved[k] = MPunktAdd(q[k], MPunktScale(along, s / len));
                    sum += std::fabs(widthOf(moved, v.l) - w0);
                }
            }
        }
        const double rel = sum / 16 / w0;
        ASSERT_GT(rel, 0);
        SCOPED_TRACE(testing::Message() << "distance " << distance << " rel " << rel);
        const struct
        {
            double poff;
            int result;
        } cases[] = {{rel * 1.01, 0}, {rel * 0.99, 1}, {rel * 0.51, 1}, {rel * 0.49, 2}, {rel * 1e-3, 2}};
        for (const auto &c : cases) {
            EXPECT_EQ(FourPoints::getLengthCondition(
                          q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y, v.l, c.poff),
                c.result)
                << c.poff;
        }
    }
    // A width that cannot be computed is as sensitive as it gets.
    EXPECT_EQ(FourPoints::getLengthCondition(-300, -200, 0, -190, 260, 180, -310, 170, 100, 0.5), 2);
}
