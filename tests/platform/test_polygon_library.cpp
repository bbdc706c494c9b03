#include "platform/polygon/PolygonLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

struct Point2
{
    double a, b;
};
using Triangle2 = std::array<Point2, 3>;

// Ends the job whatever the test does.
struct JobGuard
{
    ~JobGuard() { PolygonLibrary::deinit(); }
};

struct Polygons2
{
    std::vector<double> a;
    std::vector<double> b;
    std::vector<int> lengths;

    Polygons2 &add(std::initializer_list<Point2> corners)
    {
        for (const Point2 &p : corners) {
            a.push_back(p.a);
            b.push_back(p.b);
        }
        lengths.push_back(static_cast<int>(corners.size()));
        return *this;
    }
    int init() const
    {
        return PolygonLibrary::init2D(a.data(), b.data(), lengths.data(), static_cast<int>(lengths.size()), 1000.0);
    }
};

std::vector<Triangle2> fetch2D(int count)
{
    std::vector<double> a(3 * count);
    std::vector<double> b(3 * count);
    PolygonLibrary::triangles2D(a.data(), b.data());
    std::vector<Triangle2> triangles(count);
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k)
            triangles[i][k] = {a[3 * i + k], b[3 * i + k]};
    return triangles;
}

double signedArea(const Triangle2 &t)
{
    return ((t[1].a - t[0].a) * (t[2].b - t[0].b) - (t[2].a - t[0].a) * (t[1].b - t[0].b)) / 2;
}

double totalArea(const std::vector<Triangle2> &triangles)
{
    double sum = 0;
    for (const Triangle2 &t : triangles)
        sum += signedArea(t);
    return sum;
}

bool hasCorner(const std::vector<Triangle2> &triangles, Point2 p)
{
    for (const Triangle2 &t : triangles)
        for (const Point2 &c : t)
            if (c.a == p.a && c.b == p.b)
                return true;
    return false;
}

int triangulate()
{
    int count = -1;
    int vertices = -1;
    int contours = -1;
    PolygonLibrary::triangulate2D(&count, &vertices, &contours);
    return count;
}

int difference()
{
    int count = -1;
    int vertices = -1;
    int contours = -1;
    PolygonLibrary::boolean2D(PolygonLibrary::kDifference, &count, &vertices, &contours);
    return count;
}

} // namespace

TEST(PolygonLibrary, RejectsBadJobs)
{
    JobGuard guard;
    const double x[] = {0, 1, 0};
    const double y[] = {0, 0, 1};
    const int three[] = {3};
    const int negative[] = {-3};
    EXPECT_NE(PolygonLibrary::init2D(x, y, three, 0, 1000.0), 0);
    EXPECT_NE(PolygonLibrary::init2D(x, y, negative, 1, 1000.0), 0);
    EXPECT_NE(PolygonLibrary::init2D(x, y, three, 1, 0.0), 0);
    EXPECT_NE(PolygonLibrary::init2D(nullptr, y, three, 1, 1000.0), 0);
    const double bad[] = {0, NAN, 0};
    EXPECT_NE(PolygonLibrary::init2D(bad, y, three, 1, 1000.0), 0);
    // Without a job nothing is triangulated.
    EXPECT_EQ(triangulate(), 0);
    EXPECT_EQ(difference(), 0);
}

TEST(PolygonLibrary, TriangulatesConvexAndConcaveOutlines)
{
    JobGuard guard;
    struct Case {
        const char *what;
        Polygons2 polygons;
        int triangles;
        double area;
    } cases[] = {
        {"triangle", Polygons2().add({{0, 0}, {4, 0}, {0, 3}}), 1, 6},
        {"square, clockwise", Polygons2().add({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), 2, 100},
        {"L shape", Polygons2().add({{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 10}, {0, 10}}), 4, 51},
        {"square with a hole", Polygons2().add({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).add({{4, 4}, {6, 4}, {6, 6}, {4, 6}}), 8, 96},
        {"bow tie: the crossing becomes a corner", Polygons2().add({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), 2, 50},
        {"too few corners are ignored", Polygons2().add({{0, 0}, {4, 0}, {0, 3}}).add({{1, 1}, {2, 2}}), 1, 6},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(c.polygons.init(), 0) << c.what;
        const int count = triangulate();
        EXPECT_EQ(count, c.triangles) << c.what;
        const std::vector<Triangle2> triangles = fetch2D(count);
        EXPECT_NEAR(totalArea(triangles), c.area, 1e-9) << c.what;
        for (const Triangle2 &t : triangles)
            EXPECT_GT(signedArea(t), 0) << c.what << ": counter-clockwise";
        PolygonLibrary::deinit();
    }
}

TEST(PolygonLibrary, DifferenceKeepsExactCornersAndMakesNewOnes)
{
    JobGuard guard;
    // Corners off the 1/1000 grid come back exactly; the hole reaches out of
    // the outline, so its crossings with the outline are new corners.
    const Point2 odd{0.0001234, 0.0004321};
    Polygons2 polygons;
    polygons.add({odd, {10, 0}, {10, 10}, {0, 10}}).add({{8, 2}, {12, 2}, {12, 4}, {8, 4}});
    ASSERT_EQ(polygons.init(), 0);
    const int count = difference();
    ASSERT_GT(count, 0);
    const std::vector<Triangle2> triangles = fetch2D(count);
    EXPECT_NEAR(totalArea(triangles), 100 - 4, 1e-2);
    EXPECT_TRUE(hasCorner(triangles, odd));
    EXPECT_TRUE(hasCorner(triangles, {10, 2}));
    EXPECT_TRUE(hasCorner(triangles, {10, 4}));
    for (const Triangle2 &t : triangles)
        EXPECT_GT(signedArea(t), 0);
}

TEST(PolygonLibrary, DifferenceCases)
{
    JobGuard guard;
    struct Case {
        const char *what;
        Polygons2 polygons;
        double area;
    } cases[] = {
        {"overlapping holes", Polygons2().add({{0, 0}, {10, 0}, {10, 10}, {0, 10}})
                                  .add({{2, 2}, {6, 2}, {6, 6}, {2, 6}})
                                  .add({{4, 4}, {8, 4}, {8, 8}, {4, 8}}), 100 - 28},
        {"hole outside", Polygons2().add({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).add({{20, 20}, {30, 20}, {30, 30}}), 100},
        {"hole covering all", Polygons2().add({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).add({{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}), 0},
        {"clockwise hole", Polygons2().add({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).add({{2, 2}, {2, 4}, {4, 4}, {4, 2}}), 96},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(c.polygons.init(), 0) << c.what;
        const int count = difference();
        EXPECT_NEAR(totalArea(fetch2D(count)), c.area, 1e-9) << c.what;
        PolygonLibrary::deinit();
    }
    // The other operations by their codes: the union of the two squares.
    Polygons2 two;
    two.add({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).add({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    ASSERT_EQ(two.init(), 0);
    int count = 0;
    int vertices = 0;
    int contours = 0;
    PolygonLibrary::boolean2D(PolygonLibrary::kUnion, &count, &vertices, &contours);
    EXPECT_NEAR(totalArea(fetch2D(count)), 175, 1e-9);
    PolygonLibrary::boolean2D(PolygonLibrary::kIntersection, &count, &vertices, &contours);
    EXPECT_NEAR(totalArea(fetch2D(count)), 25, 1e-9);
    PolygonLibrary::boolean2D(99, &count, &vertices, &contours);
    EXPECT_EQ(count, 0);
}

TEST(PolygonLibrary, SpaceJobsWorkInThePlaneOfTheFirstPolygon)
{
    JobGuard guard;
    // A square with a hole in the plane x + 2y + 2z = 6 (normal (1, 2, 2) / 3).
    const double n[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3};
    // Two directions in the plane.
    const double e1[3] = {2, -1, 0};
    const double e2[3] = {2, 0, -1};
    const double origin[3] = {6, 0, 0};
    std::vector<double> x, y, z;
    auto put = [&](double s, double t) {
        x.push_back(origin[0] + s * e1[0] + t * e2[0]);
        y.push_back(origin[1] + s * e1[1] + t * e2[1]);
        z.push_back(origin[2] + s * e1[2] + t * e2[2]);
    };
    for (auto [s, t] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}})
        put(s, t);
    for (auto [s, t] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {2.0, 2.0}, {1.0, 2.0}})
        put(s, t);
    const int lengths[] = {4, 4};
    const double nx[] = {n[0], n[0]};
    const double ny[] = {n[1], n[1]};
    const double nz[] = {n[2], n[2]};
    ASSERT_EQ(PolygonLibrary::init3D(x.data(), y.data(), z.data(), nx, ny, nz, lengths, 2, 1000.0), 0);
    int count = 0;
    int vertices = 0;
    int contours = 0;
    PolygonLibrary::boolean3D(PolygonLibrary::kDifference, &count, &vertices, &contours);
    ASSERT_GT(count, 0);
    std::vector<double> tx(3 * count), ty(3 * count), tz(3 * count);
    PolygonLibrary::triangles3D(tx.data(), ty.data(), tz.data());

    // |e1 x e2| is the area scale of the (s, t) parameters: 3.
    double area = 0;
    for (int i = 0; i < count; ++i) {
        const double ax = tx[3 * i + 1] - tx[3 * i], ay = ty[3 * i + 1] - ty[3 * i], az = tz[3 * i + 1] - tz[3 * i];
        const double bx = tx[3 * i + 2] - tx[3 * i], by = ty[3 * i + 2] - ty[3 * i], bz = tz[3 * i + 2] - tz[3 * i];
        const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
        EXPECT_GT(cx * n[0] + cy * n[1] + cz * n[2], 0) << "counter-clockwise about the normal";
        area += std::sqrt(cx * cx + cy * cy + cz * cz) / 2;
    }
    EXPECT_NEAR(area, 3 * (16 - 1), 1e-9);
    for (int i = 0; i < 3 * count; ++i)
        EXPECT_NEAR(tx[i] + 2 * ty[i] + 2 * tz[i], 6, 1e-9);
}

TEST(PolygonLibrary, SpaceJobFindsTheNormalOfTheOutline)
{
    JobGuard guard;
    const double x[] = {0, 4, 4, 0};
    const double y[] = {0, 0, 0, 0};
    const double z[] = {0, 0, 3, 3};
    const double zero[] = {0};
    const int four[] = {4};
    ASSERT_EQ(PolygonLibrary::init3D(x, y, z, zero, zero, zero, four, 1, 1000.0), 0);
    int count = 0;
    int vertices = 0;
    int contours = 0;
    PolygonLibrary::triangulate3D(&count, &vertices, &contours);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(vertices, 4);
    EXPECT_EQ(contours, 1);

    // All corners on one line: no plane.
    const double line[] = {0, 1, 2, 3};
    EXPECT_NE(PolygonLibrary::init3D(line, line, y, zero, zero, zero, four, 1, 1000.0), 0);
}
