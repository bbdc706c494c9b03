#include "engine/model/MathObject.h"

#include <polyclipping/clipper.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double kPi = std::numbers::pi;
using M = twMathObject;
using Points = M::PointArray;

void expectPoint(const MPunkt &actual, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

const Points kSquare{MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10)};

Points reversed(Points p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

} // namespace

TEST(MathObjectPointInPolygon, BorderCountsAsInside)
{
    struct Case {
        const char *what;
        MPunkt p;
        bool inside;
    } cases[] = {
        {"middle", MPunktXY(5, 5), true},
        {"right of it", MPunktXY(15, 5), false},
        {"on an edge", MPunktXY(10, 5), true},
        {"on a corner", MPunktXY(0, 10), true},
        {"within 1e-4 of a corner", MPunktXY(10.00007, 10.00007), true},
        {"within 1e-4 of an edge", MPunktXY(5, -0.00009), true},
        {"just outside an edge", MPunktXY(5, -0.0002), false},
        {"level with the corners, left", MPunktXY(-3, 10), false},
        {"level with the corners, right", MPunktXY(13, 0), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(M::CheckIfInPolygone(kSquare, c.p), c.inside) << c.what;
        EXPECT_EQ(M::CheckIfInPolygone(reversed(kSquare), c.p), c.inside) << c.what << " (clockwise)";
    }
    EXPECT_FALSE(M::CheckIfInPolygone(Points{}, MPunktNull));
}

TEST(MathObjectPointInPolygon, RaysThroughCorners)
{
    // The ray of every point below runs through corners of the outline.
    const Points diamond{MPunktXY(0, 5), MPunktXY(5, 0), MPunktXY(10, 5), MPunktXY(5, 10)};
    // A notch from above: its floor lies on the ray of y = 5.
    const Points notched{MPunktXY(0, 0),  MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(6, 10),
                         MPunktXY(6, 5),  MPunktXY(2, 5),  MPunktXY(2, 10),  MPunktXY(0, 10)};
    // A step: the outline crosses the ray along a horizontal edge.
    const Points step{MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 5),
                      MPunktXY(5, 5), MPunktXY(5, 10), MPunktXY(0, 10)};
    struct Case {
        const char *what;
        const Points &polygon;
        MPunkt p;
        bool inside;
    } cases[] = {
        {"diamond, through the left corner", diamond, MPunktXY(5, 5), true},
        {"diamond, through both side corners", diamond, MPunktXY(12, 5), false},
        {"diamond, left of everything", diamond, MPunktXY(-1, 5), false},
        {"notch floor, right arm", notched, MPunktXY(8, 5), true},
        {"notch, inside the notch", notched, MPunktXY(4, 7), false},
        {"notch, right arm above the floor", notched, MPunktXY(8, 7), true},
        {"notch floor, right of it", notched, MPunktXY(12, 5), false},
        {"step, right of it", step, MPunktXY(12, 5), false},
        {"step, left part", step, MPunktXY(3, 5), true},
        {"step, upper right empty", step, MPunktXY(8, 7), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(M::CheckIfInPolygone(c.polygon, c.p), c.inside) << c.what;
        EXPECT_EQ(M::CheckIfInPolygone(reversed(c.polygon), c.p), c.inside) << c.what << " (clockwise)";
    }
}

TEST(MathObjectPointInPolygon, NearlyHorizontalEdgesStillCross)
{
    // The bottom edge rises 1 over 10000: flatter than the parallel angle of
    // the line crossing, but it still divides the plane.
    const Points wedge{MPunktXY(0, 0), MPunktXY(10000, 1), MPunktXY(10000, 10), MPunktXY(0, 10)};
    EXPECT_TRUE(M::CheckIfInPolygone(wedge, MPunktXY(5000, 0.6)));
    EXPECT_FALSE(M::CheckIfInPolygone(wedge, MPunktXY(5000, 0.4)));
}

TEST(MathObjectPointInPolygon, AgreesWithClipperOnRaysThroughCorners)
{
    // A jagged star on whole numbers: many corners share a y, and runs of
    // them form horizontal edges. Points on whole y and half x have their
    // rays run through those corners; on whole numbers both tests are exact.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitter(-3, 3);
    Points star;
    ClipperLib::Path path;
    for (int i = 0; i < 240; ++i) {
        const double angle = 2 * kPi * i / 240;
        const double r = (i % 3 == 0 ? 60 : 100) + jitter(random);
        MPunkt p = MPunktXY(std::round(r * std::cos(angle)), std::round(r * std::sin(angle)));
        if (i % 7 == 1 && !star.empty())
            p.y = star.back().y; // a horizontal edge
        star.push_back(p);
        path.emplace_back(static_cast<ClipperLib::cInt>(p.x), static_cast<ClipperLib::cInt>(p.y));
    }
    // Clipper on doubled coordinates keeps the half steps whole.
    ClipperLib::Path doubled;
    for (const auto &c : path)
        doubled.emplace_back(2 * c.X, 2 * c.Y);
    std::uniform_int_distribution<int> coordinate(-110, 110);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const MPunkt q = MPunktXY(coordinate(random) + 0.5, coordinate(random));
        const int clipper = ClipperLib::PointInPolygon(
            ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(2 * q.x), static_cast<ClipperLib::cInt>(2 * q.y)), doubled);
        ASSERT_EQ(M::CheckIfInPolygone(star, q), clipper != 0) << q.x << "," << q.y;
        ++checked;
    }
    EXPECT_EQ(checked, 20000);
}

TEST(MathObjectPointInPolygon, Variants)
{
    M::MFlaeche area;
    area.Ecken = kSquare;
    area.AnzahlEcken = 4;
    EXPECT_TRUE(M::CheckIfInPolygone(area, MPunktXY(1, 1)));
    EXPECT_TRUE(M::CheckIfInPolygone(kSquare, Points{MPunktXY(1, 1), MPunktXY(10, 10)}));
    EXPECT_FALSE(M::CheckIfInPolygone(kSquare, Points{MPunktXY(1, 1), MPunktXY(11, 10)}));
    EXPECT_TRUE(M::CheckIfInPolygone(kSquare, Points{}));
    EXPECT_TRUE(M::CheckIfInRect(MPunktXY(0, 0), MPunktXY(4, 4), MPunktXY(0, 8), MPunktXY(-4, 4), MPunktXY(0, 7)));
    EXPECT_FALSE(M::CheckIfInRect(MPunktXY(0, 0), MPunktXY(4, 4), MPunktXY(0, 8), MPunktXY(-4, 4), MPunktXY(3, 7)));
    EXPECT_TRUE(M::CheckIfInParallelRect(MPunktXY(0, 0), MPunktXY(2, 2), MPunktXY(2, 0)));
    EXPECT_FALSE(M::CheckIfInParallelRect(MPunktXY(0, 0), MPunktXY(2, 2), MPunktXY(2.1, 0)));

    // A rectangle turned by 45°.
    const MPunkt r1 = MPunktXY(0, 0);
    const MPunkt r2 = MPunktXY(4, 4);
    const MPunkt r3 = MPunktXY(2, 6);
    const MPunkt r4 = MPunktXY(-2, 2);
    EXPECT_TRUE(M::CheckInRect(r1, r2, r3, r4, MPunktXY(1, 3), 0.1));
    EXPECT_TRUE(M::CheckInRect(r1, r2, r3, r4, MPunktXY(3.9, 4), 0.1));
    EXPECT_FALSE(M::CheckInRect(r1, r2, r3, r4, MPunktXY(4, 0), 0.1));
    EXPECT_TRUE(M::CheckInRect(r1, r2, r3, r4, MPunktXY(1, 3.5), 1.0)); // near the centre
}

TEST(MathObjectPolygons, OrientationAndNormal)
{
    const Points lShape{MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 3), MPunktXY(3, 3),
                        MPunktXY(3, 10), MPunktXY(0, 10)};
    EXPECT_FALSE(M::isPolygoneClockWise(kSquare));
    EXPECT_TRUE(M::isPolygoneClockWise(reversed(kSquare)));
    EXPECT_FALSE(M::isPolygoneClockWise(lShape));
    EXPECT_TRUE(M::isPolygoneClockWise(reversed(lShape)));

    const MPunkt up = M::GetNormal(kSquare);
    EXPECT_EQ(up.x, 0.0);
    EXPECT_EQ(up.y, 0.0);
    EXPECT_GT(up.z, 0.0);
    EXPECT_LT(M::GetNormal(reversed(kSquare)).z, 0.0);
    EXPECT_GT(M::GetNormal(lShape).z, 0.0);
    const MPunkt none = M::GetNormal(Points{MPunktXY(0, 0), MPunktXY(1, 1)});
    EXPECT_EQ(none.x + none.y + none.z, 0.0);
    // A wall in the x-z plane, counter-clockwise seen from -y.
    const Points wall{MPunktXYZ(0, 0, 0), MPunktXYZ(4, 0, 0), MPunktXYZ(4, 0, 3), MPunktXYZ(0, 0, 3)};
    const MPunkt n = M::GetNormal(wall);
    EXPECT_LT(n.y, 0.0);
    EXPECT_EQ(n.z, 0.0);
}

TEST(MathObjectPolygons, EdgeNormalsPointInwardsWhateverTheOrientation)
{
    const MPunkt up = MPunktXYZ(0, 0, 1);
    for (const Points &polygon : {kSquare, reversed(kSquare)}) {
        const M::MPunktArray inner = M::GetInnerPolygonLineNormals(polygon, up);
        const M::MPunktArray outer = M::GetOuterPolygonLineNormals(polygon, up);
        ASSERT_EQ(inner.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const MPunkt &a = polygon[i];
            const MPunkt &b = polygon[(i + 1) % 4];
            const MPunkt mid = MPunktXY((a.x + b.x) / 2 + inner[i].x, (a.y + b.y) / 2 + inner[i].y);
            EXPECT_TRUE(M::CheckIfInPolygone(polygon, mid));
            EXPECT_NEAR(std::hypot(inner[i].x, inner[i].y), 1.0, 1e-12);
            EXPECT_DOUBLE_EQ(outer[i].x, -inner[i].x);
            EXPECT_DOUBLE_EQ(outer[i].y, -inner[i].y);
        }
    }
}

TEST(MathObjectPolygons, WallAreaTest)
{
    M::MFlaeche wall;
    wall.Ecken = {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 2), MPunktXY(0, 2)};
    wall.AnzahlEcken = 4;
    EXPECT_TRUE(M::CheckIfInPolygone_Vers_for_Wall(wall, MPunktXY(5, 1)));
    EXPECT_FALSE(M::CheckIfInPolygone_Vers_for_Wall(wall, MPunktXY(5, 3)));
    EXPECT_FALSE(M::CheckIfInPolygone_Vers_for_Wall(wall, MPunktXY(12, 1)));
    wall.Ecken = reversed(wall.Ecken);
    EXPECT_TRUE(M::CheckIfInPolygone_Vers_for_Wall(wall, MPunktXY(5, 1)));
}

TEST(MathObjectPolygons, DistanceToAreas)
{
    M::MFlaeche area;
    area.Ecken = kSquare;
    area.AnzahlEcken = 4;
    EXPECT_EQ(M::GetDistance(area, MPunktXY(3, 3)), 0.0);
    EXPECT_DOUBLE_EQ(M::GetDistance(area, MPunktXY(15, 5)), 5.0);
    EXPECT_DOUBLE_EQ(M::GetDistance(area, MPunktXY(5, -2)), 2.0);
    EXPECT_DOUBLE_EQ(M::GetDistance(area, MPunktXY(-1, 5)), 1.0);  // the closing edge
    EXPECT_EQ(M::GetDistance(area, MPunktXY(15, 15)), M::kFar);    // feet beyond every edge
    EXPECT_DOUBLE_EQ(M::GetDistance(kSquare, MPunktXY(5, 13)), 3.0);
    // Only the corners in use make edges: the triangle 0-1-2 has no top edge.
    area.AnzahlEcken = 3;
    EXPECT_DOUBLE_EQ(M::GetDistance(area, MPunktXY(5, 13)), 8 / std::sqrt(2.0));
}

TEST(MathObjectArcs, ArcToPolyQuarterCircle)
{
    const MPunkt p1 = MPunktXY(10, 0);
    const Points points = M::ArcToPoly(MPunktNull, p1, MPunktXY(0, 10), 4);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_TRUE(MPunktEquals(points.front(), p1));
    EXPECT_TRUE(MPunktEquals(points.back(), p1));
    for (int k = 1; k <= 4; ++k)
        expectPoint(points[k], 10 * std::cos(k * kPi / 8), 10 * std::sin(k * kPi / 8));
    // Counter-clockwise from P1 to P2, the long way round when P2 is behind.
    const Points around = M::ArcToPoly(MPunktNull, MPunktXY(0, 10), p1, 3);
    expectPoint(around[1], -10, 0);
    expectPoint(around[3], 10, 0);
    EXPECT_EQ(M::ArcToPoly(MPunktNull, p1, MPunktXY(0, 10), 0).size(), 2u);
}

TEST(MathObjectArcs, ArcBounds)
{
    struct Case {
        MPunkt start, end;
        bool circle;
        MPunkt min, max;
    } cases[] = {
        {MPunktXY(10, 0), MPunktXY(0, 10), false, MPunktXY(0, 0), MPunktXY(10, 10)},
        {MPunktXY(10, 0), MPunktXY(-10, 0), false, MPunktXY(-10, 0), MPunktXY(10, 10)},
        {MPunktXY(0, 10), MPunktXY(10, 0), false, MPunktXY(-10, -10), MPunktXY(10, 10)},
        {MPunktXY(6, 8), MPunktXY(-6, 8), false, MPunktXY(-6, 8), MPunktXY(6, 10)},
        {MPunktXY(10, 0), MPunktXY(10, 0), true, MPunktXY(-10, -10), MPunktXY(10, 10)},
    };
    for (const auto &c : cases) {
        M::MBogen arc;
        arc.p3 = c.start;
        arc.P4 = c.end;
        arc.isCircle = c.circle;
        MPunkt min;
        MPunkt max;
        M::calcArcConstraints(arc, min, max);
        expectPoint(min, c.min.x, c.min.y);
        expectPoint(max, c.max.x, c.max.y);
    }
}

TEST(MathObjectArcs, DistanceToArcs)
{
    M::MBogen quarter;
    quarter.MP = MPunktNull;
    quarter.p3 = MPunktXY(10, 0);
    quarter.P4 = MPunktXY(0, 10);
    // Inside the shape of arc and chord; only the border has a distance.
    EXPECT_EQ(M::GetDistance(MPunktXY(6, 6), quarter, false), 0.0);
    EXPECT_NEAR(M::GetDistance(MPunktXY(6, 6), quarter, true), std::sqrt(2.0), 1e-9);
    // The quarter is 34 chords; opposite the middle of one the distance is to
    // that chord. Beside a corner of the chords every foot misses its chord,
    // and only the far closing chord is left.
    const double step = kPi / 2 / 34;
    const double mid = 15.5 * step;
    EXPECT_NEAR(M::GetDistance(MPunktXY(12 * std::cos(mid), 12 * std::sin(mid)), quarter, true),
                12 - 10 * std::cos(step / 2), 1e-9);
    const MPunkt besideCorner = MPunktXY(20 * std::cos(15 * step), 20 * std::sin(15 * step));
    EXPECT_NEAR(M::GetDistance(besideCorner, quarter, true), 20 * std::cos(kPi / 4 - 15 * step) - 10 / std::sqrt(2.0), 1e-9);

    M::MBogen circle;
    circle.isCircle = true;
    circle.MP = MPunktXY(1, 1);
    circle.p3 = MPunktXY(6, 1);
    circle.P4 = circle.p3;
    circle.radius = 5;
    EXPECT_EQ(M::GetDistance(MPunktXY(1, 2), circle, false), 0.0);
    EXPECT_NEAR(M::GetDistance(MPunktXY(1, 2), circle, true), 4.0, 0.05);
    const double half = kPi / 35; // the middle of the first of 35 chords
    EXPECT_NEAR(M::GetDistance(MPunktXY(1 + 8 * std::cos(half), 1 + 8 * std::sin(half)), circle, false),
                8 - 5 * std::cos(half), 1e-9);
}

TEST(MathObjectAreas, SegmentAndPointedArch)
{
    EXPECT_NEAR(M::GetBogenFlaeche(2, 1), kPi / 2, 1e-12);  // half circle of radius 1
    EXPECT_EQ(M::GetBogenFlaeche(2, 0), 0.0);
    // A segment by the textbook formula, for a flat and a tall one.
    auto segment = [](double chord, double height) {
        const double r = (chord * chord / 4 + height * height) / (2 * height);
        auto minor = [r](double h) { return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h); };
        return height <= r ? minor(height) : kPi * r * r - minor(2 * r - height);
    };
    EXPECT_NEAR(M::GetBogenFlaeche(4, 0.5), segment(4, 0.5), 1e-12);
    EXPECT_NEAR(M::GetBogenFlaeche(2, 1.5), segment(2, 1.5), 1e-12); // taller than a half circle

    // The equilateral pointed arch: arcs of radius equal to the span.
    EXPECT_NEAR(M::GetSpitzbogenFlaeche(2, std::sqrt(3.0)), 4 * kPi / 3 - std::sqrt(3.0), 1e-12);
    // A zero span divides by zero: no area rather than NaN.
    EXPECT_EQ(M::GetSpitzbogenFlaeche(0, 1), 0.0);
    EXPECT_EQ(M::GetBogenFlaeche(std::nan(""), 1), 0.0);
}

TEST(MathObjectContours, ParallelContours)
{
    struct Case {
        const char *what;
        Points input;
        double offset;
        Points expected;
    } cases[] = {
        {"open, left", {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10)}, 1,
         {MPunktXY(0, 1), MPunktXY(9, 1), MPunktXY(9, 10)}},
        {"open, right", {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10)}, -1,
         {MPunktXY(0, -1), MPunktXY(11, -1), MPunktXY(11, 10)}},
        {"closed square, inwards",
         {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10), MPunktXY(0, 0)}, 1,
         {MPunktXY(1, 1), MPunktXY(9, 1), MPunktXY(9, 9), MPunktXY(1, 9), MPunktXY(1, 1)}},
        {"straight run keeps the box centre", {MPunktXY(0, 0), MPunktXY(5, 0), MPunktXY(10, 0)}, 2,
         {MPunktXY(0, 2), MPunktXY(5, 2), MPunktXY(10, 2)}},
        {"zero offset", {MPunktXY(0, 0), MPunktXY(1, 0)}, 0, {}},
        {"no points", {}, 1, {}},
        // A repeated corner is an edge of no length: it is skipped, and both
        // corners join the edges on either side.
        {"open, repeated corner", {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 0), MPunktXY(10, 10)}, 1,
         {MPunktXY(0, 1), MPunktXY(9, 1), MPunktXY(9, 1), MPunktXY(9, 10)}},
        {"open, repeated start", {MPunktXY(0, 0), MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10)}, 1,
         {MPunktXY(0, 1), MPunktXY(0, 1), MPunktXY(9, 1), MPunktXY(9, 10)}},
        {"open, repeated end", {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(10, 10)}, 1,
         {MPunktXY(0, 1), MPunktXY(9, 1), MPunktXY(9, 10), MPunktXY(9, 10)}},
        {"closed, repeated corners",
         {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10), MPunktXY(0, 10),
          MPunktXY(0, 0)},
         1,
         {MPunktXY(1, 1), MPunktXY(9, 1), MPunktXY(9, 1), MPunktXY(9, 9), MPunktXY(1, 9), MPunktXY(1, 9),
          MPunktXY(1, 1)}},
        {"closed, repeated first corner",
         {MPunktXY(0, 0), MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10), MPunktXY(0, 0)}, 1,
         {MPunktXY(1, 1), MPunktXY(1, 1), MPunktXY(9, 1), MPunktXY(9, 9), MPunktXY(1, 9), MPunktXY(1, 1)}},
        {"one point, repeated", {MPunktXY(3, 3), MPunktXY(3, 3), MPunktXY(3, 3)}, 1, {}},
    };
    for (const auto &c : cases) {
        const Points result = M::GetParallelContour2D(c.input, c.offset, true);
        ASSERT_EQ(result.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < result.size(); ++i)
            expectPoint(result[i], c.expected[i].x, c.expected[i].y);
    }
}

TEST(MathObjectContours, SelfCrossingContourIsRejectedOnlyWhenChecked)
{
    // A trapezoid offset inwards by more than it is high folds over.
    const Points trapezoid{MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(8, 2), MPunktXY(2, 2), MPunktXY(0, 0)};
    EXPECT_TRUE(M::GetParallelContour2D(trapezoid, 3, true).empty());
    EXPECT_EQ(M::GetParallelContour2D(trapezoid, 3, false).size(), 5u);
    EXPECT_EQ(M::GetParallelContour2D(trapezoid, 0.5, true).size(), 5u);
}

TEST(MathObjectShapes, QuadranglesAndRectangles)
{
    struct Case {
        const char *what;
        MPunkt p1, p2, p3, p4;
        bool regular, rectangle;
    } cases[] = {
        {"square", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10), true, true},
        {"square, clockwise", MPunktXY(0, 0), MPunktXY(0, 10), MPunktXY(10, 10), MPunktXY(10, 0), true, true},
        {"bow tie", MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(10, 0), MPunktXY(0, 10), false, false},
        {"dart", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(3, 3), MPunktXY(0, 10), false, false},
        {"parallelogram", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(12, 5), MPunktXY(2, 5), true, false},
        {"turned rectangle", MPunktXY(0, 0), MPunktXY(4, 4), MPunktXY(2, 6), MPunktXY(-2, 2), true, true},
        {"straight corner", MPunktXY(0, 0), MPunktXY(5, 0), MPunktXY(10, 0), MPunktXY(5, 5), true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(M::CheckIfRegularQuadrangle(c.p1, c.p2, c.p3, c.p4), c.regular) << c.what;
        EXPECT_EQ(M::CheckIfRectangle(c.p1, c.p2, c.p3, c.p4), c.rectangle) << c.what;
    }
}

TEST(MathObjectShapes, RegularArc)
{
    struct Case {
        const char *what;
        MPunkt p3;
        bool regular;
    } cases[] = {
        {"bulge", MPunktXY(5, 3), true},
        {"on the chord", MPunktXY(5, 0), false},
        {"on the chord, off centre", MPunktXY(2, 0), false},
        {"far beyond an end", MPunktXY(-5, 0), false},
        {"almost straight behind an end", MPunktXY(-5, 0.5), false},
        {"beside an end", MPunktXY(-1, 3), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(M::CheckIfRegularArc(MPunktXY(0, 0), MPunktXY(10, 0), c.p3), c.regular) << c.what;
}

TEST(MathObjectShapes, SortPoints)
{
    struct Case {
        const char *what;
        std::array<MPunkt, 4> in, out;
    } cases[] = {
        {"lowest first of two",
         {MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10), MPunktXY(0, 0)},
         {MPunktXY(10, 0), MPunktXY(0, 0), MPunktXY(0, 10), MPunktXY(10, 10)}},
        {"lowest third",
         {MPunktXY(0, 10), MPunktXY(-5, 5), MPunktXY(0, 0), MPunktXY(5, 5)},
         {MPunktXY(0, 0), MPunktXY(-5, 5), MPunktXY(0, 10), MPunktXY(5, 5)}},
        {"equal x: the later neighbour becomes second",
         {MPunktXY(0, 0), MPunktXY(0, 10), MPunktXY(5, 20), MPunktXY(0, 5)},
         {MPunktXY(0, 0), MPunktXY(0, 5), MPunktXY(5, 20), MPunktXY(0, 10)}},
    };
    for (const auto &c : cases) {
        std::array<MPunkt, 4> p = c.in;
        M::SortPoints(p[0], p[1], p[2], p[3]);
        for (int i = 0; i < 4; ++i)
            expectPoint(p[i], c.out[i].x, c.out[i].y);
    }
}

TEST(MathObjectShapes, SortRectEndsWithTheFourthRightOfTheFirst)
{
    const std::array<std::array<MPunkt, 4>, 4> inputs{{
        {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10)},
        {MPunktXY(10, 0), MPunktXY(0, 0), MPunktXY(0, 10), MPunktXY(10, 10)},
        {MPunktXY(0, 10), MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10)},
        {MPunktXY(5, 5), MPunktXY(5, 5), MPunktXY(5, 5), MPunktXY(5, 5)},
    }};
    for (const auto &input : inputs) {
        std::array<MPunkt, 4> p = input;
        M::SortRect(p[0], p[1], p[2], p[3]);
        EXPECT_GE(p[3].x, p[0].x);
        // Still the same four corners.
        for (const MPunkt &corner : input)
            EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](const MPunkt &q) { return M::equal(q, corner); }));
    }
    // A corner that compares with nothing would turn the corners forever.
    const MPunkt nowhere = MPunktXY(std::nan(""), std::nan(""));
    std::array<MPunkt, 4> odd{nowhere, nowhere, nowhere, nowhere};
    M::SortRect(odd[0], odd[1], odd[2], odd[3]);

    std::array<MPunkt, 4> p = inputs[1];
    M::SortRect(p[0], p[1], p[2], p[3]);
    expectPoint(p[0], 0, 0);
    expectPoint(p[1], 0, 10);
    expectPoint(p[2], 10, 10);
    expectPoint(p[3], 10, 0);
}

TEST(MathObjectShapes, RectangleFromThreePoints)
{
    std::array<MPunkt, 4> corners;
    M::ThreePointsTo4PointRectangle(MPunktXY(0, 0), MPunktXY(10, 0), corners, 4, MPunktXY(5, 3));
    expectPoint(corners[0], 0, 4);
    expectPoint(corners[1], 10, 4);
    expectPoint(corners[2], 10, 0);
    expectPoint(corners[3], 0, 0);
    M::ThreePointsTo4PointRectangle(MPunktXY(0, 0), MPunktXY(10, 0), corners, 4, MPunktXY(5, -1));
    expectPoint(corners[0], 0, -4);
}

TEST(MathObjectShapes, NearestAndFarthestPairs)
{
    const M::MPunktArray points{MPunktXY(0, 0), MPunktXY(1, 0), MPunktXY(5, 0), MPunktXY(5, 1)};
    int a = 0;
    int b = 0;
    M::farestPoints(points, a, b, false, false, false);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 3);
    M::farestPoints(points, a, b, false, true, false); // by x alone: a tie, the first pair wins
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    M::nearestPoints(points, a, b, false, false, false); // tie of (0,1) and (2,3)
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    M::nearestPoints(M::MPunktArray{MPunktNull}, a, b, false, false, false);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
}

TEST(MathObjectShapes, SharedEdges)
{
    const Points neighbour{MPunktXY(10, 0), MPunktXY(20, 0), MPunktXY(20, 10), MPunktXY(10, 10)};
    const Points apart{MPunktXY(11, 0), MPunktXY(20, 0), MPunktXY(20, 10), MPunktXY(11, 10)};
    const Points degenerate{MPunktXY(10, 5), MPunktXY(10, 5)};
    EXPECT_TRUE(M::EdgeElement2onEdgeElement1(kSquare, neighbour));
    EXPECT_FALSE(M::EdgeElement2onEdgeElement1(kSquare, apart));
    EXPECT_FALSE(M::EdgeElement2onEdgeElement1(kSquare, degenerate));
}
