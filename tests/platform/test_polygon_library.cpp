#include "platform/polygon/PolygonLibrary.h"

#include <polyclipping/clipper.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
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

// The triangles of a space job, three corners each in x, y, z.
struct Corners3
{
    std::vector<double> x, y, z;
};

Corners3 fetch3D(int count)
{
    Corners3 corners{std::vector<double>(3 * count), std::vector<double>(3 * count), std::vector<double>(3 * count)};
    PolygonLibrary::triangles3D(corners.x.data(), corners.y.data(), corners.z.data());
    return corners;
}

// Their area in space; each must run counter-clockwise about the normal n.
double spaceArea(const Corners3 &c, const double *n)
{
    double area = 0;
    for (size_t i = 0; i + 2 < c.x.size(); i += 3) {
        const double ax = c.x[i + 1] - c.x[i], ay = c.y[i + 1] - c.y[i], az = c.z[i + 1] - c.z[i];
        const double bx = c.x[i + 2] - c.x[i], by = c.y[i + 2] - c.y[i], bz = c.z[i + 2] - c.z[i];
        const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
        EXPECT_GT(cx * n[0] + cy * n[1] + cz * n[2], 0) << "counter-clockwise about the normal";
        area += std::sqrt(cx * cx + cy * cy + cz * cz) / 2;
    }
    return area;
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
    const Corners3 corners = fetch3D(count);
    // |e1 x e2| is the area scale of the (s, t) parameters: 3.
    EXPECT_NEAR(spaceArea(corners, n), 3 * (16 - 1), 1e-9);
    for (int i = 0; i < 3 * count; ++i)
        EXPECT_NEAR(corners.x[i] + 2 * corners.y[i] + 2 * corners.z[i], 6, 1e-9);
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

namespace {

// A fixture file: a comment line, the operation ("triangulate" or
// "difference"), then the polygons as "x y" lines, each after a blank line.
struct Fixture
{
    std::string operation;
    Polygons2 polygons;
};

Fixture readFixture(const std::string &name)
{
    std::ifstream in(std::string(QD_TEST_DATA_DIR) + "/platform/" + name);
    Fixture fixture;
    std::string line;
    std::getline(in, line); // comment
    std::getline(in, fixture.operation);
    std::vector<std::vector<Point2>> polygons;
    while (std::getline(in, line)) {
        if (line.empty()) {
            polygons.emplace_back();
            continue;
        }
        std::istringstream values(line);
        Point2 p{};
        values >> p.a >> p.b;
        polygons.back().push_back(p);
    }
    for (const auto &polygon : polygons) {
        for (const Point2 &p : polygon) {
            fixture.polygons.a.push_back(p.a);
            fixture.polygons.b.push_back(p.b);
        }
        fixture.polygons.lengths.push_back(static_cast<int>(polygon.size()));
    }
    return fixture;
}

// The area Clipper itself gives on the same 1/1000 grid: the difference
// with the non-zero rule, or the regions inside an odd number of polygons.
double clipperArea(const Polygons2 &polygons, bool difference)
{
    ClipperLib::Clipper clipper;
    size_t k = 0;
    for (size_t p = 0; p < polygons.lengths.size(); ++p) {
        ClipperLib::Path path;
        for (int i = 0; i < polygons.lengths[p]; ++i, ++k)
            path.emplace_back(std::llround(polygons.a[k] * 1000), std::llround(polygons.b[k] * 1000));
        clipper.AddPath(path, p == 0 || !difference ? ClipperLib::ptSubject : ClipperLib::ptClip, true);
    }
    ClipperLib::Paths solution;
    if (difference)
        clipper.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    else
        clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    double area = 0;
    for (const ClipperLib::Path &path : solution)
        area += ClipperLib::Area(path);
    return area / 1e6;
}

} // namespace

TEST(PolygonLibrary, SeveralContoursInOneTriangulation)
{
    // Inserting a contour's edges may destroy the triangle the previous
    // contour's last corner was found in: the first three once crashed or
    // looped. Contours that cross each other many times once left regions
    // on the wrong side of crossings rounded off their edges.
    JobGuard guard;
    for (const char *name : {"three_holes.txt", "crossing_outline.txt", "five_holes.txt", "crossing_contours.txt"}) {
        const Fixture fixture = readFixture(name);
        ASSERT_GT(fixture.polygons.lengths.size(), 2u) << name;
        ASSERT_EQ(fixture.polygons.init(), 0) << name;
        const bool subtract = fixture.operation == "difference";
        const int count = subtract ? difference() : triangulate();
        ASSERT_GT(count, 0) << name;
        const std::vector<Triangle2> triangles = fetch2D(count);
        const double expected = clipperArea(fixture.polygons, subtract);
        EXPECT_NEAR(totalArea(triangles), expected, 0.05 + 1e-6 * expected) << name;
        for (const Triangle2 &t : triangles)
            EXPECT_GT(signedArea(t), 0) << name;
        PolygonLibrary::deinit();
    }
}

TEST(PolygonLibrary, BooleansInATurnedPlaneAgreeWithThePlane)
{
    // Polygons that share part of their boundary: in a turned plane the
    // shared stretches no longer lie exactly on one another, and the result
    // may run along an edge twice. XOR stays union minus intersection.
    JobGuard guard;
    const double e1[3] = {1, 0.5, 0.25};
    const double e2[3] = {-0.2, 1, 0.7};
    const double origin[3] = {12.3456, -7.891, 3.2109};
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    const double scale = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    auto area = [&](int operation, const Polygons2 &polygons, bool space) {
        int count = 0;
        int vertices = 0;
        int contours = 0;
        const size_t corners = polygons.a.size();
        std::vector<double> x(corners), y(corners), z(corners);
        for (size_t i = 0; i < corners; ++i) {
            x[i] = origin[0] + polygons.a[i] * e1[0] + polygons.b[i] * e2[0];
            y[i] = origin[1] + polygons.a[i] * e1[1] + polygons.b[i] * e2[1];
            z[i] = origin[2] + polygons.a[i] * e1[2] + polygons.b[i] * e2[2];
        }
        const double nx[] = {n[0], n[0]};
        const double ny[] = {n[1], n[1]};
        const double nz[] = {n[2], n[2]};
        if (space) {
            EXPECT_EQ(PolygonLibrary::init3D(x.data(), y.data(), z.data(), nx, ny, nz, polygons.lengths.data(), 2, 1000.0), 0);
            PolygonLibrary::boolean3D(operation, &count, &vertices, &contours);
        } else {
            EXPECT_EQ(polygons.init(), 0);
            PolygonLibrary::boolean2D(operation, &count, &vertices, &contours);
            return totalArea(fetch2D(count));
        }
        const double sum = spaceArea(fetch3D(count), n);
        PolygonLibrary::deinit();
        return sum / scale;
    };
    struct Case {
        const char *what;
        Polygons2 polygons;
    } cases[] = {
        {"overlap along the top", Polygons2().add({{0, 0}, {2, 0}, {2, 3}, {0, 3}}).add({{1, 2}, {3, 2}, {3, 3}, {1, 3}})},
        {"side by side", Polygons2().add({{0, 0}, {4, 0}, {4, 4}, {0, 4}}).add({{4, 1}, {7, 1}, {7, 3}, {4, 3}})},
        {"slanted neighbour", Polygons2().add({{0, 0}, {5, 0}, {5, 6}, {0, 6}}).add({{5, 2}, {9, 2.5}, {9, 6}, {5, 6}})},
        {"reaching in", Polygons2().add({{0, 0}, {6, 0}, {6, 5}, {0, 5}}).add({{4, 1}, {9, 1}, {9, 5}, {4, 5}})},
    };
    for (const auto &c : cases) {
        const double plainXor = area(PolygonLibrary::kXor, c.polygons, false);
        const double xorArea = area(PolygonLibrary::kXor, c.polygons, true);
        const double unionArea = area(PolygonLibrary::kUnion, c.polygons, true);
        const double intersection = area(PolygonLibrary::kIntersection, c.polygons, true);
        EXPECT_NEAR(xorArea, unionArea - intersection, 0.01) << c.what;
        EXPECT_NEAR(xorArea, plainXor, 0.01) << c.what;
        EXPECT_NEAR(area(PolygonLibrary::kDifference, c.polygons, true),
                    area(PolygonLibrary::kDifference, c.polygons, false), 0.01) << c.what;
    }
}
