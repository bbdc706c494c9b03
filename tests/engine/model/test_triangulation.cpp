#include "engine/model/MathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <cmath>
#include <numbers>

namespace {

using M = twMathObject;
using Points = M::MPunktArray;
using Triangles = M::MDoublePunktArray;

// A tilted plane through `origin` spanned by two directions: the fixture for
// areas in space.
struct Plane
{
    MPunkt origin;
    MPunkt e1;
    MPunkt e2;

    MPunkt at(double s, double t) const
    {
        return MPunktXYZ(origin.x + s * e1.x + t * e2.x, origin.y + s * e1.y + t * e2.y,
                         origin.z + s * e1.z + t * e2.z);
    }
    Points polygon(std::initializer_list<std::pair<double, double>> st) const
    {
        Points points;
        for (auto [s, t] : st)
            points.push_back(at(s, t));
        return points;
    }
    MPunkt normal() const { return MPunktCross(e1, e2); }
    // Area in space of one unit of (s, t).
    double areaScale() const
    {
        const MPunkt n = normal();
        return std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    }
    double distance(const MPunkt &p) const
    {
        const MPunkt n = normal();
        return ((p.x - origin.x) * n.x + (p.y - origin.y) * n.y + (p.z - origin.z) * n.z) / areaScale();
    }
};

const Plane kTilted{MPunktXYZ(12.3456, -7.891, 3.2109), MPunktXYZ(1, 0.5, 0.25), MPunktXYZ(-0.2, 1, 0.7)};

MPunkt triangleNormal(const Points &t)
{
    return MPunktCross(MPunktSubtract(t[1], t[0]), MPunktSubtract(t[2], t[0]));
}

double area(const Triangles &triangles)
{
    double sum = 0;
    for (const Points &t : triangles) {
        const MPunkt n = triangleNormal(t);
        sum += std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) / 2;
    }
    return sum;
}

double dot(const MPunkt &a, const MPunkt &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

M::MFlaeche flaeche(const Points &corners)
{
    M::MFlaeche f;
    f.Ecken = corners;
    f.AnzahlEcken = static_cast<int>(corners.size());
    return f;
}

M::MFlaecheExt withHoles(const Points &outer, std::initializer_list<Points> holes)
{
    M::MFlaecheExt area;
    area.Ecken = outer;
    for (const Points &h : holes)
        area.AreaHoles.push_back(flaeche(h));
    return area;
}

double shoelace(const Points &p)
{
    double sum = 0;
    for (size_t i = 0; i < p.size(); ++i)
        sum += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::fabs(sum) / 2;
}

bool isRoundedTo3(double v)
{
    return std::fabs(v * 1000 - std::nearbyint(v * 1000)) < 1e-6;
}

MPunkt rounded3(MPunkt p)
{
    MPunktRoundTo(p, 3);
    return p;
}

} // namespace

TEST(Triangulation, TriangleComesBackRoundedToThreeDecimals)
{
    const Points corners{MPunktXYZ(1.23456, 2.34567, 0.5), MPunktXYZ(10.98765, 1.11119, 1.5),
                         MPunktXYZ(4.44444, 9.87654, -2.25)};
    Triangles triangles;
    M::TriangulateArea(flaeche(corners), triangles);
    ASSERT_EQ(triangles.size(), 1u);
    for (const MPunkt &c : corners) {
        const MPunkt expected = rounded3(c);
        EXPECT_TRUE(std::any_of(triangles[0].begin(), triangles[0].end(), [&](const MPunkt &p) {
            return p.x == expected.x && p.y == expected.y && p.z == expected.z;
        })) << c.x << "," << c.y << "," << c.z;
    }
    EXPECT_GT(dot(triangleNormal(triangles[0]), M::GetNormal(corners)), 0);
}

TEST(Triangulation, SquareAndConcaveOutlines)
{
    struct Case {
        const char *what;
        Points corners;
        size_t triangles;
        double area;
    } cases[] = {
        {"square", {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10)}, 2, 100},
        {"square, clockwise", {MPunktXY(0, 0), MPunktXY(0, 10), MPunktXY(10, 10), MPunktXY(10, 0)}, 2, 100},
        {"vertical wall", {MPunktXYZ(0, 5, 0), MPunktXYZ(4, 5, 0), MPunktXYZ(4, 5, 3), MPunktXYZ(0, 5, 3)}, 2, 12},
        {"tilted L", kTilted.polygon({{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 10}, {0, 10}}), 4, 51 * kTilted.areaScale()},
    };
    for (const auto &c : cases) {
        Triangles triangles;
        M::TriangulateArea(flaeche(c.corners), triangles);
        EXPECT_EQ(triangles.size(), c.triangles) << c.what;
        EXPECT_NEAR(area(triangles), c.area, 0.05) << c.what;
        for (const Points &t : triangles) {
            EXPECT_GT(dot(triangleNormal(t), M::GetNormal(c.corners)), 0) << c.what << ": facing like the area";
            for (const MPunkt &p : t)
                EXPECT_TRUE(isRoundedTo3(p.x) && isRoundedTo3(p.y) && isRoundedTo3(p.z)) << c.what;
        }
    }
}

TEST(Triangulation, CoreWithHolesInATiltedPlane)
{
    const Points outer = kTilted.polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const Points hole1 = kTilted.polygon({{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    const Points hole2 = kTilted.polygon({{6, 6}, {8, 6}, {7, 8}});
    TDoubles x, y, z;
    for (const Points *polygon : {&outer, &hole1, &hole2})
        for (const MPunkt &p : *polygon) {
            x.push_back(p.x);
            y.push_back(p.y);
            z.push_back(p.z);
        }
    MPunkt normal = kTilted.normal();
    M::ScaleVector(normal, 1);
    const int count = M::TriangulateArea(x, y, z, {4, 4, 3}, normal);
    ASSERT_GT(count, 0);
    ASSERT_EQ(x.size(), 3u * count);
    Triangles triangles;
    for (int i = 0; i < count; ++i)
        triangles.push_back({MPunktXYZ(x[3 * i], y[3 * i], z[3 * i]), MPunktXYZ(x[3 * i + 1], y[3 * i + 1], z[3 * i + 1]),
                             MPunktXYZ(x[3 * i + 2], y[3 * i + 2], z[3 * i + 2])});
    EXPECT_NEAR(area(triangles), (100 - 4 - 2) * kTilted.areaScale(), 0.05);
    for (const Points &t : triangles) {
        for (const MPunkt &p : t) {
            EXPECT_NEAR(kTilted.distance(p), 0, 1e-3);
            EXPECT_TRUE(isRoundedTo3(p.x) && isRoundedTo3(p.y) && isRoundedTo3(p.z));
        }
    }
    // Every corner of the input comes back rounded.
    for (const MPunkt &c : hole2) {
        const MPunkt expected = rounded3(c);
        EXPECT_TRUE(std::any_of(triangles.begin(), triangles.end(), [&](const Points &t) {
            return std::any_of(t.begin(), t.end(), [&](const MPunkt &p) {
                return p.x == expected.x && p.y == expected.y && p.z == expected.z;
            });
        }));
    }
}

TEST(Triangulation, CoreNeedsANormal)
{
    // A zero normal has no plane: no triangles (a plane mode on it would
    // give every corner the turned z of the first). A true normal keeps the
    // space mode and every corner.
    const Points square{MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10)};
    auto run = [&](const MPunkt &normal, int &count) {
        TDoubles x, y, z;
        for (const MPunkt &p : square) {
            x.push_back(p.x);
            y.push_back(p.y);
            z.push_back(p.z);
        }
        count = M::TriangulateArea(x, y, z, {4}, normal);
        size_t flat = 0;
        for (size_t i = 0; i < z.size(); ++i)
            flat += z[i] == 0.0 ? 1 : 0;
        return flat;
    };
    int count = 0;
    EXPECT_EQ(run(MPunktXYZ(0, 0, 1), count), 6u);
    EXPECT_EQ(count, 2);
    run(MPunktNull, count);
    EXPECT_EQ(count, 0);
}

TEST(Triangulation, OutlinesWithoutANetAreaHaveNoPlane)
{
    // A symmetric bow tie crosses itself: its normal is zero, or rounding
    // noise in a tilted plane. Either way it gives no triangles.
    const Plane far{MPunktXYZ(1234.567, -987.654, 321.987), MPunktXYZ(0.8, 0.36, 0.48), MPunktXYZ(-0.6, 0.48, 0.64)};
    struct Case {
        const char *what;
        Points outline;
    } cases[] = {
        {"bow tie", {MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(10, 0), MPunktXY(0, 10)}},
        {"bow tie, tilted", kTilted.polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}})},
        {"bow tie, far from the origin", far.polygon({{0, 0}, {7.3, 7.3}, {7.3, 0}, {0, 7.3}})},
        {"figure eight", kTilted.polygon({{0, 0}, {4, 0}, {4, 4}, {4, 8}, {8, 8}, {8, 4}, {4, 4}, {0, 4}})},
        {"wall bow tie", {MPunktXYZ(0, 5, 0), MPunktXYZ(4, 5, 3), MPunktXYZ(4, 5, 0), MPunktXYZ(0, 5, 3)}},
    };
    for (const auto &c : cases) {
        TDoubles x, y, z;
        M::TriangulateArea(flaeche(c.outline), x, y, z);
        EXPECT_TRUE(x.empty() && y.empty() && z.empty()) << c.what;
        Triangles triangles{{MPunktNull}};
        M::TriangulateArea(flaeche(c.outline), triangles);
        EXPECT_TRUE(triangles.empty()) << c.what;
        M::TriangulateAreaWithHoles3D_V2(withHoles(c.outline, {}), triangles);
        EXPECT_TRUE(triangles.empty()) << c.what << ", V2";
        M::TriangulateAreaWithHoles3D_V3(withHoles(c.outline, {}), triangles);
        EXPECT_TRUE(triangles.empty()) << c.what << ", V3";
    }
    // A bow tie with unequal lobes has a plane and is triangulated.
    const Points uneven = kTilted.polygon({{0, 0}, {10, 6}, {10, 0}, {0, 10}});
    Triangles triangles;
    M::TriangulateArea(flaeche(uneven), triangles);
    EXPECT_FALSE(triangles.empty());
}

TEST(Triangulation, HolesOffThePlaneAreTakenOntoIt)
{
    // Holes lifted off the outline's plane are cut where they lie seen along
    // the normal: no triangle leaves the plane.
    const Points outer = kTilted.polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    MPunkt unit = kTilted.normal();
    const double scale = kTilted.areaScale();
    unit = MPunktXYZ(unit.x / scale, unit.y / scale, unit.z / scale);
    auto lifted = [&](Points hole, double by) {
        for (MPunkt &p : hole)
            p = MPunktXYZ(p.x + by * unit.x, p.y + by * unit.y, p.z + by * unit.z);
        return hole;
    };
    const Points hole1 = lifted(kTilted.polygon({{2, 2}, {4, 2}, {4, 4}, {2, 4}}), 5);
    const Points hole2 = lifted(kTilted.polygon({{6, 6}, {8, 6}, {8, 8}, {6, 8}}), -3);
    const Points hole3 = lifted(kTilted.polygon({{6, 1}, {8, 1}, {7, 3}}), 0.5);
    const Plane floor{MPunktXYZ(0, 0, 0), MPunktXYZ(1, 0, 0), MPunktXYZ(0, 1, 0)};
    auto raised = [](Points hole, double z) {
        for (MPunkt &p : hole)
            p.z = z;
        return hole;
    };
    struct Case {
        const char *what;
        const Plane &plane;
        M::MFlaecheExt area;
        double area2D;
    } cases[] = {
        {"floor, two holes above", floor,
         withHoles(floor.polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
                   {raised(floor.polygon({{2, 2}, {4, 2}, {4, 4}, {2, 4}}), 5),
                    raised(floor.polygon({{6, 6}, {8, 6}, {8, 8}, {6, 8}}), 5)}),
         92},
        {"tilted, one hole", kTilted, withHoles(outer, {hole1}), 96},
        {"tilted, holes on both sides", kTilted, withHoles(outer, {hole1, hole2, hole3}), 100 - 4 - 4 - 2},
    };
    for (const auto &c : cases) {
        for (bool v3 : {false, true}) {
            Triangles triangles;
            if (v3)
                M::TriangulateAreaWithHoles3D_V3(c.area, triangles);
            else
                M::TriangulateAreaWithHoles3D_V2(c.area, triangles);
            // V3 cuts triangle by triangle on the 1/1000 grid.
            EXPECT_NEAR(area(triangles), c.area2D * c.plane.areaScale(), v3 ? 0.05 : 1e-3)
                << c.what << (v3 ? ", V3" : ", V2");
            for (const Points &t : triangles)
                for (const MPunkt &p : t)
                    EXPECT_NEAR(c.plane.distance(p), 0, 1e-9) << c.what << (v3 ? ", V3" : ", V2");
        }
    }
}

TEST(Triangulation, FailuresGiveEmptyResults)
{
    TDoubles x, y, z;
    M::TriangulateArea(flaeche({MPunktXY(0, 0), MPunktXY(5, 5), MPunktXY(10, 10)}), x, y, z); // on one line
    EXPECT_TRUE(x.empty() && y.empty() && z.empty());
    Triangles triangles{{MPunktNull}};
    M::TriangulateArea(flaeche({MPunktXY(0, 0), MPunktXY(1, 1)}), triangles);
    EXPECT_TRUE(triangles.empty());

    // The core turns the arrays back and rounds them also when it fails.
    TDoubles cx{1.23456, 2.5}, cy{0.0004, 7}, cz{3, 3};
    EXPECT_EQ(M::TriangulateArea(cx, cy, cz, {5}, MPunktXYZ(0, 0, 1)), 0); // more corners than given
    EXPECT_NEAR(cx[0], 1.235, 1e-12);
    EXPECT_NEAR(cy[0], 0.0, 1e-12);

    M::TriangulateAreaWithHoles3D_V2(withHoles({MPunktXY(0, 0), MPunktXY(1, 0)}, {}), triangles);
    EXPECT_TRUE(triangles.empty());
    M::TriangulateAreaWithHoles3D_V3(M::MFlaecheExt{}, triangles);
    EXPECT_TRUE(triangles.empty());
}

TEST(Triangulation, WithHolesV2)
{
    const Points outer = kTilted.polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const Points closed = kTilted.polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    const Points hole = kTilted.polygon({{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    const Points reaching = kTilted.polygon({{8, 4}, {12, 4}, {12, 6}, {8, 6}});
    M::MFlaecheExt unused = withHoles(outer, {hole});
    unused.AreaHoles[0].AnzahlEcken = 0;

    struct Case {
        const char *what;
        M::MFlaecheExt area;
        double area2D; // in units of (s, t)
    } cases[] = {
        {"one hole", withHoles(outer, {hole}), 96},
        {"closing corner repeated", withHoles(closed, {hole}), 96},
        {"hole reaching out of the outline", withHoles(outer, {hole, reaching}), 96 - 4},
        {"holes without corners in use", unused, 100},
        {"no holes", withHoles(outer, {}), 100},
    };
    for (const auto &c : cases) {
        Triangles triangles;
        M::TriangulateAreaWithHoles3D_V2(c.area, triangles);
        EXPECT_NEAR(area(triangles), c.area2D * kTilted.areaScale(), 1e-3) << c.what;
        for (const Points &t : triangles) {
            EXPECT_GT(dot(triangleNormal(t), kTilted.normal()), 0) << c.what;
            for (const MPunkt &p : t)
                EXPECT_NEAR(kTilted.distance(p), 0, 1e-9) << c.what;
        }
    }
    Triangles plain;
    M::TriangulateAreaWithHoles3D_V2(unused, plain);
    EXPECT_EQ(plain.size(), 2u);
}

TEST(Triangulation, WithHolesV3)
{
    // A horizontal floor: its first hole, a many-cornered round one, is cut
    // as its box plus the ring between box and hole.
    const Plane floor{MPunktXYZ(0, 0, 250), MPunktXYZ(1, 0, 0), MPunktXYZ(0, 1, 0)};
    const Points outer = floor.polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    Points round;
    for (int k = 0; k < 12; ++k)
        round.push_back(floor.at(5 + 2 * std::cos(k * std::numbers::pi / 6), 5 + 2 * std::sin(k * std::numbers::pi / 6)));
    const double roundArea = 12 * 0.5 * 4 * std::sin(std::numbers::pi / 6);
    Points nearEdge; // its box would reach out of the outline
    for (int k = 0; k < 12; ++k)
        nearEdge.push_back(floor.at(19 + 1.5 * std::cos(k * std::numbers::pi / 6), 10 + 1.5 * std::sin(k * std::numbers::pi / 6)));
    const Points square = floor.polygon({{12, 12}, {16, 12}, {16, 16}, {12, 16}});
    const Points triangle = floor.polygon({{2, 14}, {6, 14}, {4, 18}});
    const Points wallOuter = kTilted.polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The same round hole and square in an upright wall along x.
    const Plane wall{MPunktXYZ(0, 5, 0), MPunktXYZ(1, 0, 0), MPunktXYZ(0, 0, 1)};
    Points roundInWall;
    for (const MPunkt &p : round)
        roundInWall.push_back(wall.at(p.x, p.y));

    struct Case {
        const char *what;
        M::MFlaecheExt area;
        double expected;
    } cases[] = {
        {"no holes", withHoles(outer, {}), 400},
        {"one hole", withHoles(outer, {square}), 400 - 16},
        {"round first hole and more", withHoles(outer, {round, square, triangle}), 400 - roundArea - 16 - 8},
        {"first hole near the edge", withHoles(outer, {nearEdge, square}), -1},
        {"upright wall, round first hole",
         withHoles(wall.polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}}),
                   {roundInWall, wall.polygon({{12, 12}, {16, 12}, {16, 16}, {12, 16}})}),
         400 - roundArea - 16},
        {"tilted, several holes",
         withHoles(wallOuter, {kTilted.polygon({{1, 1}, {3, 1}, {3, 3}, {1, 3}}),
                               kTilted.polygon({{5, 5}, {7, 5}, {7, 7}, {5, 7}}),
                               kTilted.polygon({{2, 6}, {3, 6}, {3, 8}})}),
         (100 - 4 - 4 - 1) * kTilted.areaScale()},
    };
    for (const auto &c : cases) {
        Triangles triangles;
        M::TriangulateAreaWithHoles3D_V3(c.area, triangles);
        ASSERT_FALSE(triangles.empty()) << c.what;
        if (c.expected > 0) {
            EXPECT_NEAR(area(triangles), c.expected, 0.05) << c.what;
        } else {
            // Only the part of the hole inside the outline (x <= 20) is cut.
            const Points &h = c.area.AreaHoles[0].Ecken;
            Points clipped;
            for (size_t i = 0; i < h.size(); ++i) {
                const MPunkt &a = h[i];
                const MPunkt &b = h[(i + 1) % h.size()];
                if (a.x <= 20)
                    clipped.push_back(a);
                if ((a.x <= 20) != (b.x <= 20))
                    clipped.push_back(MPunktXY(20, a.y + (20 - a.x) * (b.y - a.y) / (b.x - a.x)));
            }
            EXPECT_NEAR(area(triangles), 400 - shoelace(clipped) - 16, 0.05) << c.what;
        }
        const MPunkt normal = M::GetNormal(c.area.Ecken);
        for (const Points &t : triangles)
            EXPECT_GT(dot(triangleNormal(t), normal), 0) << c.what << ": facing like the area";
    }

    // A clockwise outline: the triangles face like it.
    Points clockwise = outer;
    std::reverse(clockwise.begin(), clockwise.end());
    for (const Points &first : {square, round}) {
        Triangles triangles;
        M::TriangulateAreaWithHoles3D_V3(withHoles(clockwise, {first, triangle}), triangles);
        EXPECT_NEAR(area(triangles), 400 - shoelace(first) - 8, 0.05);
        for (const Points &t : triangles)
            EXPECT_LT(triangleNormal(t).z, 0); // the ring around a round hole too
    }
}

TEST(Triangulation, CoreTakesThePlaneModeOnlyForAnAxisParallelTurnedNormal)
{
    // A normal that the turns of 0.3 rad about x and then y make exactly
    // parallel to z: y = sin, z = cos cancel in the first turn, and x is
    // searched so that the second turn cancels too.
    const double c = std::cos(0.3);
    const double s = std::sin(0.3);
    MPunkt normal = MPunktXYZ(-(s * s + c * c) * s / c, s, c);
    auto turnedX = [](MPunkt n) {
        M::RotateX(n, 0.3);
        M::RotateY(n, 0.3);
        return n;
    };
    for (int step = 0; step < 1000 && turnedX(normal).x != 0.0; ++step)
        normal.x = std::nextafter(normal.x, turnedX(normal).x > 0 ? -1.0 : 1.0);
    ASSERT_EQ(turnedX(normal).x, 0.0);
    ASSERT_EQ(turnedX(normal).y, 0.0);

    // A square across that plane with its third corner lifted off it: the
    // plane mode puts every corner on the plane of the first, the space mode
    // keeps the corners as they are.
    MPunkt unit = normal;
    const double length = std::sqrt(dot(unit, unit));
    unit = MPunktXYZ(unit.x / length, unit.y / length, unit.z / length);
    MPunkt e1 = MPunktCross(unit, MPunktXYZ(1, 0, 0));
    const double e1Length = std::sqrt(dot(e1, e1));
    e1 = MPunktXYZ(e1.x / e1Length, e1.y / e1Length, e1.z / e1Length);
    const Plane plane{MPunktXYZ(3, -2, 7), e1, MPunktCross(unit, e1)};
    const Points square = plane.polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    MPunkt lifted = square[2];
    lifted = MPunktXYZ(lifted.x + 0.5 * unit.x, lifted.y + 0.5 * unit.y, lifted.z + 0.5 * unit.z);

    struct Case {
        const char *what;
        MPunkt normal;
        MPunkt third; // where the lifted corner comes back
    } cases[] = {
        {"plane mode", normal, square[2]},
        {"space mode", MPunktXYZ(normal.x + 1e-9, normal.y, normal.z), lifted},
    };
    for (const auto &c : cases) {
        TDoubles x, y, z;
        for (const MPunkt &p : {square[0], square[1], lifted, square[3]}) {
            x.push_back(p.x);
            y.push_back(p.y);
            z.push_back(p.z);
        }
        ASSERT_EQ(M::TriangulateArea(x, y, z, {4}, c.normal), 2) << c.what;
        bool found = false;
        for (size_t i = 0; i < x.size(); ++i)
            found = found || M::GetDistance3d(MPunktXYZ(x[i], y[i], z[i]), c.third) < 2e-3;
        EXPECT_TRUE(found) << c.what;
    }
}

namespace {

// Polygons from a fixture: a comment line, then "x y" lines, each polygon
// after a blank line.
std::vector<Points> polygonsFromFile(const std::string &name)
{
    std::ifstream in(std::string(QD_TEST_DATA_DIR) + "/engine/model/" + name);
    std::vector<Points> polygons;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty())
            polygons.emplace_back();
        else if (double x = 0, y = 0; std::istringstream(line) >> x >> y)
            polygons.back().push_back(MPunktXY(x, y));
    }
    return polygons;
}

} // namespace

TEST(Triangulation, CoreWithManyHoles)
{
    // A rectangle with five holes through the core, which turns them into
    // space: every contour goes into one triangulation after the other (the
    // fixture once crashed there).
    std::vector<Points> stars{{MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100), MPunktXY(0, 100)}};
    for (int h = 0; h < 5; ++h) {
        Points star;
        const int corners = 7 + 3 * h;
        for (int k = 0; k < corners; ++k) {
            const double angle = 2 * std::numbers::pi * k / corners;
            const double radius = k % 2 == 0 ? 8.0 : 3.5 + 0.37 * h;
            star.push_back(MPunktXY(12 + 18 * h + radius * std::cos(angle), 30 + 7 * h + radius * std::sin(angle)));
        }
        stars.push_back(star);
    }
    for (const std::vector<Points> &polygons : {stars, polygonsFromFile("five_holes_core.txt")}) {
        ASSERT_EQ(polygons.size(), 6u);
        double holeArea = 0;
        for (size_t h = 1; h < polygons.size(); ++h)
            holeArea += shoelace(polygons[h]);
        for (const MPunkt &normal : {MPunktXYZ(0, 0, 1), MPunktXYZ(0, 0, -1)}) {
            TDoubles x, y, z;
            TIntegers lengths;
            for (const Points &polygon : polygons) {
                for (const MPunkt &p : polygon) {
                    x.push_back(p.x);
                    y.push_back(p.y);
                    z.push_back(0);
                }
                lengths.push_back(static_cast<int>(polygon.size()));
            }
            const int count = M::TriangulateArea(x, y, z, lengths, normal);
            ASSERT_GT(count, 0);
            Triangles triangles;
            for (int i = 0; i < count; ++i)
                triangles.push_back({MPunktXYZ(x[3 * i], y[3 * i], z[3 * i]),
                                     MPunktXYZ(x[3 * i + 1], y[3 * i + 1], z[3 * i + 1]),
                                     MPunktXYZ(x[3 * i + 2], y[3 * i + 2], z[3 * i + 2])});
            EXPECT_NEAR(area(triangles), 10000 - holeArea, 0.05);
        }
    }
}
