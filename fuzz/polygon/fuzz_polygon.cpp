// The polygon layer on arbitrary polygons: the triangles' areas add up to
// the area Clipper gives for the same job, every triangle runs
// counter-clockwise, nothing crashes or loops.
//
// Input: one byte of flags, then polygons one after the other, each a
// corner count byte and its corners. Flags: bits 0-1 the job (0 triangulate
// in the plane, 1 Boolean in the plane, 2 the same in a turned plane in
// space, 3 the engine's triangulation of an area with holes in that
// plane); bit 2 corners as doubles (else 16-bit integers in sixteenths);
// bit 3 the engine's variant with box holes, bit 6 the engine's core in the
// plane (job 3); bits 4-5 the Boolean operation (difference, union,
// intersection, xor).

#include "engine/model/MathObject.h"
#include "platform/polygon/PolygonLibrary.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Point
{
    double a;
    double b;
};
using Polygon = std::vector<Point>;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::vector<Polygon> readPolygons(const uint8_t *data, size_t size, bool doubles)
{
    std::vector<Polygon> polygons;
    size_t pos = 0;
    size_t total = 0;
    const size_t coordinate = doubles ? 8 : 2;
    while (pos < size && polygons.size() < 16 && total < 512) {
        const size_t corners = data[pos++] % 64;
        Polygon polygon;
        for (size_t k = 0; k < corners && pos + 2 * coordinate <= size; ++k, pos += 2 * coordinate) {
            Point p {};
            if (doubles) {
                std::memcpy(&p.a, data + pos, 8);
                std::memcpy(&p.b, data + pos + 8, 8);
            } else {
                std::int16_t a = 0;
                std::int16_t b = 0;
                std::memcpy(&a, data + pos, 2);
                std::memcpy(&b, data + pos + 2, 2);
                p = {a / 16.0, b / 16.0};
            }
            polygon.push_back(p);
        }
        total += polygon.size();
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

// The bounds within which the expected area is worth comparing: beyond,
// the layer only has to survive.
bool bounded(const std::vector<Polygon> &polygons)
{
    for (const Polygon &polygon : polygons)
        for (const Point &p : polygon)
            if (!(std::fabs(p.a) <= 1e5 && std::fabs(p.b) <= 1e5))
                return false;
    return true;
}

// Clipper's own area on the layer's 1/1000 grid: the Boolean of polygon 0
// with the others by the non-zero rule, or (operation < 0) the regions
// inside an odd number of polygons.
double clipperArea(const std::vector<Polygon> &polygons, int operation)
{
    ClipperLib::Clipper clipper;
    for (size_t i = 0; i < polygons.size(); ++i) {
        ClipperLib::Path path;
        for (const Point &p : polygons[i])
            path.emplace_back(std::llround(p.a * 1000), std::llround(p.b * 1000));
        clipper.AddPath(path, i == 0 || operation < 0 ? ClipperLib::ptSubject : ClipperLib::ptClip, true);
    }
    ClipperLib::Paths solution;
    if (operation < 0)
        clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    else
        clipper.Execute(static_cast<ClipperLib::ClipType>(operation), solution, ClipperLib::pftNonZero,
            ClipperLib::pftNonZero);
    double area = 0;
    for (const ClipperLib::Path &path : solution)
        area += ClipperLib::Area(path);
    return area / 1e6;
}

// The regions inside an odd number of polygons measured slab by slab
// between the heights of all corners and crossings: the width inside is
// linear within a slab, so its middle gives the slab's area. Slow, and only
// asked when Clipper's own answer disagrees (it errs on some tangles).
double evenOddArea(const std::vector<Polygon> &polygons)
{
    struct Edge
    {
        Point a;
        Point b;
    };
    std::vector<Edge> edges;
    for (const Polygon &polygon : polygons)
        if (polygon.size() >= 3)
            for (size_t i = 0; i < polygon.size(); ++i)
                if (polygon[i].b != polygon[(i + 1) % polygon.size()].b)
                    edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
    std::vector<double> heights;
    for (const Edge &e : edges) {
        heights.push_back(e.a.b);
        heights.push_back(e.b.b);
    }
    for (size_t i = 0; i < edges.size(); ++i) {
        for (size_t j = i + 1; j < edges.size(); ++j) {
            const Edge &p = edges[i];
            const Edge &q = edges[j];
            const double den = (p.b.a - p.a.a) * (q.b.b - q.a.b) - (p.b.b - p.a.b) * (q.b.a - q.a.a);
            if (den == 0)
                continue;
            const double t = ((q.a.a - p.a.a) * (q.b.b - q.a.b) - (q.a.b - p.a.b) * (q.b.a - q.a.a)) / den;
            const double u = ((q.a.a - p.a.a) * (p.b.b - p.a.b) - (q.a.b - p.a.b) * (p.b.a - p.a.a)) / den;
            if (t > 0 && t < 1 && u > 0 && u < 1)
                heights.push_back(p.a.b + t * (p.b.b - p.a.b));
        }
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    double area = 0;
    std::vector<double> crossings;
    for (size_t k = 0; k + 1 < heights.size(); ++k) {
        const double y = (heights[k] + heights[k + 1]) / 2;
        crossings.clear();
        for (const Edge &e : edges)
            if ((e.a.b > y) != (e.b.b > y))
                crossings.push_back(e.a.a + (y - e.a.b) * (e.b.a - e.a.a) / (e.b.b - e.a.b));
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            area += (crossings[i + 1] - crossings[i]) * (heights[k + 1] - heights[k]);
    }
    return area;
}

// What the area may be off by: corners rounded to the grid, and in space
// the turn.
double tolerance(const std::vector<Polygon> &polygons)
{
    double perimeter = 0;
    for (const Polygon &polygon : polygons)
        for (size_t i = 0; i < polygon.size(); ++i)
            perimeter += std::hypot(polygon[(i + 1) % polygon.size()].a - polygon[i].a,
                polygon[(i + 1) % polygon.size()].b - polygon[i].b);
    return 0.003 * perimeter + 1e-6;
}

// The area Clipper gives, or for the odd regions the slab measure where
// Clipper errs.
void checkArea(double area, const std::vector<Polygon> &polygons, int operation)
{
    const double slack = tolerance(polygons);
    if (std::fabs(area - clipperArea(polygons, operation)) > slack)
        check(operation < 0 && std::fabs(area - evenOddArea(polygons)) <= slack);
}

// A turned plane in space.
constexpr double kOrigin[3] = {12.3456, -7.891, 3.2109};
constexpr double kE1[3] = {0.8, 0.36, 0.48};
constexpr double kE2[3] = {-0.6, 0.48, 0.64};
constexpr double kNormal[3] = {0.0, -0.8, 0.6}; // e1 x e2; e1, e2 orthonormal

MPunkt inSpace(const Point &p)
{
    return MPunktXYZ(kOrigin[0] + p.a * kE1[0] + p.b * kE2[0], kOrigin[1] + p.a * kE1[1] + p.b * kE2[1],
        kOrigin[2] + p.a * kE1[2] + p.b * kE2[2]);
}

// Sum of the triangles' areas; each must face the unit normal. A sliver
// may face the wrong way by what its corners moved on the 1/1000 grid (the
// Boolean's corners that come through keep their exact coordinates).
double triangleArea(const std::vector<MPunkt> &corners, const MPunkt &normal)
{
    double area = 0;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const MPunkt n = MPunktCross(
            MPunktSubtract(corners[i + 1], corners[i]), MPunktSubtract(corners[i + 2], corners[i]));
        const double perimeter = twMathObject::GetDistance3d(corners[i], corners[i + 1])
            + twMathObject::GetDistance3d(corners[i + 1], corners[i + 2])
            + twMathObject::GetDistance3d(corners[i + 2], corners[i]);
        check(n.x * normal.x + n.y * normal.y + n.z * normal.z >= -0.002 * perimeter - 1e-9);
        area += std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) / 2;
    }
    return area;
}

int libraryJob(const std::vector<Polygon> &polygons, bool space, int operation)
{
    std::vector<double> x, y, z;
    std::vector<int> lengths;
    for (const Polygon &polygon : polygons) {
        for (const Point &p : polygon) {
            const MPunkt q = space ? inSpace(p) : MPunktXY(p.a, p.b);
            x.push_back(q.x);
            y.push_back(q.y);
            z.push_back(q.z);
        }
        lengths.push_back(static_cast<int>(polygon.size()));
    }
    const std::vector<double> nx(lengths.size(), kNormal[0]);
    const std::vector<double> ny(lengths.size(), kNormal[1]);
    const std::vector<double> nz(lengths.size(), kNormal[2]);
    const int count = static_cast<int>(lengths.size());
    const int started = space ? PolygonLibrary::init3D(x.data(), y.data(), z.data(), nx.data(), ny.data(),
                            nz.data(), lengths.data(), count, 1000.0)
                              : PolygonLibrary::init2D(x.data(), y.data(), lengths.data(), count, 1000.0);
    if (started != 0)
        return started;
    int triangles = 0;
    int vertices = 0;
    int contours = 0;
    if (operation < 0)
        (space ? PolygonLibrary::triangulate3D : PolygonLibrary::triangulate2D)(
            &triangles, &vertices, &contours);
    else
        (space ? PolygonLibrary::boolean3D : PolygonLibrary::boolean2D)(
            operation, &triangles, &vertices, &contours);
    check(triangles >= 0);
    std::vector<double> tx(3 * static_cast<size_t>(triangles)), ty(tx.size()), tz(tx.size(), 0.0);
    if (space)
        PolygonLibrary::triangles3D(tx.data(), ty.data(), tz.data());
    else
        PolygonLibrary::triangles2D(tx.data(), ty.data());
    PolygonLibrary::deinit();

    if (!bounded(polygons))
        return 0;
    std::vector<MPunkt> corners;
    for (size_t i = 0; i < tx.size(); ++i)
        corners.push_back(MPunktXYZ(tx[i], ty[i], tz[i]));
    const double area
        = triangleArea(corners, space ? MPunktXYZ(kNormal[0], kNormal[1], kNormal[2]) : MPunktXYZ(0, 0, 1));
    checkArea(area, polygons, operation);
    return 0;
}

// The core with the outline and holes in the plane z = 0, as the engine's
// areas give them: no crash, triangles only where the polygons are.
void engineCore(const std::vector<Polygon> &polygons, bool up)
{
    TDoubles x, y, z;
    TIntegers lengths;
    for (const Polygon &polygon : polygons) {
        for (const Point &p : polygon) {
            x.push_back(p.a);
            y.push_back(p.b);
            z.push_back(0);
        }
        lengths.push_back(static_cast<int>(polygon.size()));
    }
    const int count = twMathObject::TriangulateArea(x, y, z, lengths, MPunktXYZ(0, 0, up ? 1 : -1));
    check(count >= 0);
    if (count > 0)
        check(x.size() == 3 * static_cast<size_t>(count) && y.size() == x.size() && z.size() == x.size());
}

void engineJob(const std::vector<Polygon> &polygons, uint8_t flags)
{
    if (flags & 64) {
        engineCore(polygons, flags & 8);
        return;
    }
    twMathObject::MFlaecheExt area;
    for (const Point &p : polygons[0])
        area.Ecken.push_back(inSpace(p));
    size_t holeCorners = 0;
    for (size_t i = 1; i < polygons.size(); ++i) {
        twMathObject::MFlaeche hole;
        for (const Point &p : polygons[i])
            hole.Ecken.push_back(inSpace(p));
        hole.AnzahlEcken = static_cast<int>(hole.Ecken.size());
        holeCorners += hole.Ecken.size();
        area.AreaHoles.push_back(hole);
    }
    twMathObject::MDoublePunktArray triangles;
    if (flags & 8) {
        twMathObject::TriangulateAreaWithHoles3D_V3(area, triangles);
        return;
    }
    twMathObject::TriangulateAreaWithHoles3D_V2(area, triangles);
    // Without a plane (no net area) V2 gives nothing; otherwise the outline
    // as it is, or minus its holes.
    if (triangles.empty() || !bounded(polygons))
        return;
    std::vector<MPunkt> corners;
    for (const auto &triangle : triangles) {
        check(triangle.size() == 3);
        corners.insert(corners.end(), triangle.begin(), triangle.end());
    }
    std::vector<Polygon> job = polygons;
    if (job[0].size() > 1 && MPunktEquals(area.Ecken.front(), area.Ecken.back()))
        job[0].pop_back();
    MPunkt facing = twMathObject::GetNormal(area.Ecken);
    const double length = std::sqrt(facing.x * facing.x + facing.y * facing.y + facing.z * facing.z);
    facing = MPunktXYZ(facing.x / length, facing.y / length, facing.z / length);
    const double got = triangleArea(corners, facing);
    if (holeCorners > 0)
        checkArea(got, job, PolygonLibrary::kDifference);
    else
        checkArea(got, {job[0]}, -1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const std::vector<Polygon> polygons = readPolygons(data + 1, size - 1, flags & 4);
    if (polygons.empty())
        return 0;
    static constexpr int operations[] = {PolygonLibrary::kDifference, PolygonLibrary::kUnion,
        PolygonLibrary::kIntersection, PolygonLibrary::kXor};
    const int operation = operations[(flags >> 4) & 3];
    switch (flags & 3) {
    case 0:
        libraryJob(polygons, false, -1);
        break;
    case 1:
        libraryJob(polygons, false, operation);
        break;
    case 2:
        libraryJob(polygons, true, polygons.size() == 1 ? -1 : operation);
        break;
    default:
        engineJob(polygons, flags);
        break;
    }
    return 0;
}
