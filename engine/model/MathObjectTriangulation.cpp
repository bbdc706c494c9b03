// Triangulation of plane polygons in space (an outer contour with holes)
// through the polygon library.

#include "engine/model/MathObject.h"

#include "platform/polygon/PolygonLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The core turns the corners by this about x and then y before the library
// sees them, and back afterwards: a plane lying along an axis plane of the
// model does not reach the library as one.
constexpr double kTurn = 0.3;
constexpr double kScale = 1000.0;

using MPunktArray = twMathObject::MPunktArray;
using MDoublePunktArray = twMathObject::MDoublePunktArray;
using MFlaeche = twMathObject::MFlaeche;
using MFlaecheExt = twMathObject::MFlaecheExt;

enum class Mode { PlaneXY, PlaneXZ, PlaneYZ, Space };

// The three parallel coordinate arrays of the triangulation core.
struct CoordinateArrays
{
    TDoubles &x;
    TDoubles &y;
    TDoubles &z;

    void resize(size_t size)
    {
        x.resize(size);
        y.resize(size);
        z.resize(size);
    }
    template <typename Turn>
    void turn(Turn turnPoint)
    {
        for (size_t i = 0; i < x.size(); ++i) {
            MPunkt p = MPunktXYZ(x[i], y[i], z[i]);
            turnPoint(p);
            x[i] = p.x;
            y[i] = p.y;
            z[i] = p.z;
        }
    }
    // The two arrays a plane job works on, and the one that stays constant.
    std::array<TDoubles *, 3> ordered(Mode mode)
    {
        switch (mode) {
        case Mode::PlaneXZ:
            return {&x, &z, &y};
        case Mode::PlaneYZ:
            return {&y, &z, &x};
        default:
            return {&x, &y, &z};
        }
    }
};

// Exact comparisons: only a normal that the turn made axis-parallel.
Mode modeOf(const MPunkt &normal)
{
    if (normal.x == 0 && normal.y == 0)
        return Mode::PlaneXY;
    if (normal.x == 0 && normal.z == 0)
        return Mode::PlaneXZ;
    if (normal.y == 0 && normal.z == 0)
        return Mode::PlaneYZ;
    return Mode::Space;
}

int startJob(CoordinateArrays &arrays, Mode mode, const TIntegers &lengths, const MPunkt &normal)
{
    const int polygons = static_cast<int>(lengths.size());
    if (mode == Mode::Space) {
        const TDoubles nx(polygons, normal.x);
        const TDoubles ny(polygons, normal.y);
        const TDoubles nz(polygons, normal.z);
        return PolygonLibrary::init3D(arrays.x.data(), arrays.y.data(), arrays.z.data(), nx.data(),
                                      ny.data(), nz.data(), lengths.data(), polygons, kScale);
    }
    const auto plane = arrays.ordered(mode);
    return PolygonLibrary::init2D(plane[0]->data(), plane[1]->data(), lengths.data(), polygons, kScale);
}

// One polygon is triangulated as it is; further ones are holes cut out of it.
int triangleCount(Mode mode, size_t polygons)
{
    int triangles = 0;
    int vertices = 0;
    int contours = 0;
    const bool plane = mode != Mode::Space;
    if (polygons == 1 && plane)
        PolygonLibrary::triangulate2D(&triangles, &vertices, &contours);
    else if (polygons == 1)
        PolygonLibrary::triangulate3D(&triangles, &vertices, &contours);
    else if (plane)
        PolygonLibrary::boolean2D(PolygonLibrary::kDifference, &triangles, &vertices, &contours);
    else
        PolygonLibrary::boolean3D(PolygonLibrary::kDifference, &triangles, &vertices, &contours);
    return triangles;
}

// The library job of the core on the turned corners; the arrays receive the
// triangle corners. A plane job fills the constant coordinate from the first
// corner.
int coreJob(CoordinateArrays &arrays, const TIntegers &lengths, const MPunkt &normal)
{
    const Mode mode = modeOf(normal);
    const MPunkt p0 = MPunktXYZ(arrays.x[0], arrays.y[0], arrays.z[0]);
    if (startJob(arrays, mode, lengths, normal) != 0)
        return 0;
    const int count = triangleCount(mode, lengths.size());
    if (count <= 0)
        return 0;
    const size_t size = 3 * static_cast<size_t>(count);
    arrays.x.assign(size, p0.x);
    arrays.y.assign(size, p0.y);
    arrays.z.assign(size, p0.z);
    if (mode == Mode::Space) {
        PolygonLibrary::triangles3D(arrays.x.data(), arrays.y.data(), arrays.z.data());
    } else {
        const auto plane = arrays.ordered(mode);
        PolygonLibrary::triangles2D(plane[0]->data(), plane[1]->data());
    }
    return count;
}

// A normal that is tiny against the size of its outline is rounding noise:
// a self-crossing outline of no net area (a bow tie) has no plane.
bool hasDirection(const MPunkt &normal, const MPunktArray &outline)
{
    if (outline.empty())
        return false;
    MPunkt low = outline.front();
    MPunkt high = outline.front();
    for (const MPunkt &p : outline) {
        low = MPunktXYZ(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = MPunktXYZ(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    const double size = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    return std::isfinite(length) && length > 1e-9 * size * size;
}

bool isZero(const MPunkt &v)
{
    return v.x == 0 && v.y == 0 && v.z == 0;
}

int holeCornerCount(const MFlaeche &hole)
{
    return std::clamp(hole.AnzahlEcken, 0, static_cast<int>(hole.Ecken.size()));
}

MPunktArray holeCorners(const MFlaeche &hole)
{
    return MPunktArray(hole.Ecken.begin(), hole.Ecken.begin() + holeCornerCount(hole));
}

MDoublePunktArray toTriangles(const TDoubles &x, const TDoubles &y, const TDoubles &z, size_t count)
{
    MDoublePunktArray triangles;
    triangles.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        MPunktArray triangle(3);
        for (size_t k = 0; k < 3; ++k)
            triangle[k] = MPunktXYZ(x[3 * i + k], y[3 * i + k], z[3 * i + k]);
        triangles.push_back(std::move(triangle));
    }
    return triangles;
}

// One library job in space: polygons one after the other with one normal
// each; triangles (three corners each) come back, empty on failure.
MDoublePunktArray spaceJob(const std::vector<MPunktArray> &polygons, const MPunkt &normal, bool subtract)
{
    TDoubles x;
    TDoubles y;
    TDoubles z;
    TIntegers lengths;
    for (const MPunktArray &polygon : polygons) {
        for (const MPunkt &p : polygon) {
            x.push_back(p.x);
            y.push_back(p.y);
            z.push_back(p.z);
        }
        lengths.push_back(static_cast<int>(polygon.size()));
    }
    if (x.empty())
        return {};
    const TDoubles nx(lengths.size(), normal.x);
    const TDoubles ny(lengths.size(), normal.y);
    const TDoubles nz(lengths.size(), normal.z);
    MDoublePunktArray result;
    if (PolygonLibrary::init3D(x.data(), y.data(), z.data(), nx.data(), ny.data(), nz.data(),
                               lengths.data(), static_cast<int>(lengths.size()), kScale)
        != 0)
        return result;
    int count = 0;
    int vertices = 0;
    int contours = 0;
    if (subtract)
        PolygonLibrary::boolean3D(PolygonLibrary::kDifference, &count, &vertices, &contours);
    else
        PolygonLibrary::triangulate3D(&count, &vertices, &contours);
    if (count > 0) {
        x.assign(3 * count, 0.0);
        y.assign(3 * count, 0.0);
        z.assign(3 * count, 0.0);
        PolygonLibrary::triangles3D(x.data(), y.data(), z.data());
        result = toTriangles(x, y, z, count);
    }
    PolygonLibrary::deinit();
    return result;
}

bool boxesOverlap(const MPunktArray &a, const MPunktArray &b)
{
    constexpr double margin = 0.01;
    auto bounds = [](const MPunktArray &points, MPunkt &min, MPunkt &max) {
        min = max = points.front();
        for (const MPunkt &p : points) {
            min = MPunktXYZ(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
            max = MPunktXYZ(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
        }
    };
    MPunkt aMin, aMax, bMin, bMax;
    bounds(a, aMin, aMax);
    bounds(b, bMin, bMax);
    return aMin.x <= bMax.x + margin && bMin.x <= aMax.x + margin && aMin.y <= bMax.y + margin
        && bMin.y <= aMax.y + margin && aMin.z <= bMax.z + margin && bMin.z <= aMax.z + margin;
}

// The point in the outline, both seen along the dropped axis (0 x, 1 y, 2 z).
bool insideAlong(const MPunktArray &outline, const MPunkt &p, int droppedAxis)
{
    auto project = [droppedAxis](const MPunkt &q) {
        switch (droppedAxis) {
        case 0:
            return MPunktXY(q.y, q.z);
        case 1:
            return MPunktXY(q.x, q.z);
        default:
            return MPunktXY(q.x, q.y);
        }
    };
    MPunktArray projected;
    projected.reserve(outline.size());
    for (const MPunkt &q : outline)
        projected.push_back(project(q));
    return twMathObject::CheckIfInPolygone(projected, project(p));
}

// The axis-parallel box around a hole in a horizontal plane.
MPunktArray horizontalBox(const MPunktArray &hole)
{
    MPunkt min = hole.front();
    MPunkt max = hole.front();
    for (const MPunkt &p : hole) {
        min = MPunktXY(std::min(min.x, p.x), std::min(min.y, p.y));
        max = MPunktXY(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    const double z = hole.front().z;
    return {MPunktXYZ(min.x, min.y, z), MPunktXYZ(max.x, min.y, z), MPunktXYZ(max.x, max.y, z),
            MPunktXYZ(min.x, max.y, z)};
}

// The box around a hole in a vertical plane along x (alongX) or y: from the
// two corners farthest apart in that direction, up from the lowest z to the
// highest.
MPunktArray verticalBox(const MPunktArray &hole, bool alongX)
{
    int i1 = -1;
    int i2 = -1;
    twMathObject::farestPoints(hole, i1, i2, !alongX, alongX, false);
    if (i1 < 0)
        return {};
    double zMin = hole.front().z;
    double zMax = hole.front().z;
    for (const MPunkt &p : hole) {
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
    const MPunkt &a = hole[i1];
    const MPunkt &b = hole[i2];
    return {MPunktXYZ(a.x, a.y, zMin), MPunktXYZ(b.x, b.y, zMin), MPunktXYZ(b.x, b.y, zMax),
            MPunktXYZ(a.x, a.y, zMax)};
}

// A hole of many corners in a horizontal or vertical plane stands in for
// its enclosing rectangle; false when it is no such box, or when the
// rectangle would reach out of the outer contour (the ring between the two
// would then add area outside). A tilted plane has no such box: the
// rectangle up from the lowest z would leave the plane.
bool boxForHole(const MPunktArray &outer, const MPunktArray &hole, MPunktArray &rectangle)
{
    if (hole.size() <= 4)
        return false;
    const MPunkt normal = twMathObject::GetNormal(hole);
    MPunkt planeNormal = normal;
    twMathObject::ScaleVector(planeNormal, 1);
    const bool smallX = std::fabs(planeNormal.x) < 0.001;
    const bool smallY = std::fabs(planeNormal.y) < 0.001;
    const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    int droppedAxis = 2;
    if (smallX && smallY) {
        rectangle = horizontalBox(hole);
    } else if (smallX != smallY && length > 0 && std::fabs(normal.z / length) < 0.001) {
        // A normal along y: the plane runs along x, and y says nothing.
        rectangle = verticalBox(hole, smallX);
        droppedAxis = smallX ? 1 : 0;
    } else {
        return false;
    }
    return !rectangle.empty() && std::all_of(rectangle.begin(), rectangle.end(), [&](const MPunkt &p) {
        return insideAlong(outer, p, droppedAxis);
    });
}

twMathObject::MFlaecheExt outlineWithHole(const MPunktArray &outline, const MPunktArray &hole)
{
    MFlaecheExt area;
    area.Ecken = outline;
    MFlaeche h;
    h.Ecken = hole;
    h.AnzahlEcken = static_cast<int>(hole.size());
    area.AreaHoles.push_back(h);
    return area;
}

// The outline without the first hole; a hole that stands in for its box is
// cut as the box, and the ring between box and hole is added.
MDoublePunktArray withoutFirstHole(const MFlaecheExt &area)
{
    const MPunktArray hole = holeCorners(area.AreaHoles.front());
    MPunktArray rectangle;
    const bool boxed = boxForHole(area.Ecken, hole, rectangle);
    // The ring takes its facing from the rectangle: it runs like the outline.
    const MPunkt outlineNormal = twMathObject::GetNormal(area.Ecken);
    const MPunkt boxNormal = twMathObject::GetNormal(rectangle);
    if (outlineNormal.x * boxNormal.x + outlineNormal.y * boxNormal.y + outlineNormal.z * boxNormal.z < 0)
        std::reverse(rectangle.begin(), rectangle.end());
    MDoublePunktArray result;
    twMathObject::TriangulateAreaWithHoles3D_V2(outlineWithHole(area.Ecken, boxed ? rectangle : hole), result);
    if (boxed) {
        MDoublePunktArray ring;
        twMathObject::TriangulateAreaWithHoles3D_V2(outlineWithHole(rectangle, hole), ring);
        result.insert(result.end(), ring.begin(), ring.end());
    }
    return result;
}

// The hole cut out of every triangle it reaches.
MDoublePunktArray cutOut(const MDoublePunktArray &triangles, const MPunktArray &hole, const MPunkt &normal)
{
    MDoublePunktArray cut;
    for (const MPunktArray &triangle : triangles) {
        if (!boxesOverlap(triangle, hole)) {
            cut.push_back(triangle);
            continue;
        }
        const MDoublePunktArray pieces = spaceJob({triangle, hole}, normal, true);
        cut.insert(cut.end(), pieces.begin(), pieces.end());
    }
    return cut;
}

// The holes' corners taken onto the outline's plane (through the mean of its
// corners), where the polygon library would cut them: the tests on boxes
// before the cuts then see them where they are cut.
MFlaecheExt holesOnThePlane(const MFlaecheExt &area)
{
    MPunkt n = twMathObject::GetNormal(area.Ecken);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (!(length > 0) || !std::isfinite(length))
        return area;
    n = MPunktXYZ(n.x / length, n.y / length, n.z / length);
    double offset = 0;
    for (const MPunkt &p : area.Ecken)
        offset += p.x * n.x + p.y * n.y + p.z * n.z;
    offset /= static_cast<double>(area.Ecken.size());
    MFlaecheExt result = area;
    for (MFlaeche &hole : result.AreaHoles) {
        for (MPunkt &p : hole.Ecken) {
            const double by = offset - (p.x * n.x + p.y * n.y + p.z * n.z);
            p = MPunktXYZ(p.x + by * n.x, p.y + by * n.y, p.z + by * n.z);
        }
    }
    return result;
}

// A triangle faces away from the area when at least two normal components
// have opposite signs; when those are the more, all triangles turn round.
void faceLike(MDoublePunktArray &triangles, const MPunkt &areaNormal)
{
    size_t reversed = 0;
    for (const MPunktArray &triangle : triangles) {
        const MPunkt n = twMathObject::GetNormal(triangle);
        const double pairs[3][2] = {{areaNormal.x, n.x}, {areaNormal.y, n.y}, {areaNormal.z, n.z}};
        int opposite = 0;
        for (const auto &pair : pairs)
            if (pair[0] != 0 && pair[1] != 0 && (pair[0] < 0) != (pair[1] < 0))
                ++opposite;
        if (opposite >= 2)
            ++reversed;
    }
    if (reversed > triangles.size() - reversed)
        for (MPunktArray &triangle : triangles)
            std::swap(triangle[1], triangle[2]);
}

} // namespace

int twMathObject::TriangulateArea(TDoubles &xcoords, TDoubles &ycoords, TDoubles &zcoords,
                                  const TIntegers &lengths, MPunkt normal)
{
    const size_t total = std::min({xcoords.size(), ycoords.size(), zcoords.size()});
    CoordinateArrays arrays{xcoords, ycoords, zcoords};
    arrays.resize(total);
    arrays.turn([](MPunkt &p) {
        RotateX(p, kTurn);
        RotateY(p, kTurn);
    });
    RotateX(normal, kTurn);
    RotateY(normal, kTurn);
    ScaleVector(normal, 1);

    long long corners = 0;
    for (int length : lengths)
        corners += std::max(length, 0);
    int count = 0;
    // A zero normal has no plane to work in.
    if (!isZero(normal) && !lengths.empty() && total > 0 && corners <= static_cast<long long>(total)) {
        try {
            count = coreJob(arrays, lengths, normal);
        } catch (...) {
            count = 0;
        }
        PolygonLibrary::deinit();
    }

    // Back into the model's coordinates, also after a failure.
    arrays.turn([](MPunkt &p) {
        RotateY(p, -kTurn);
        RotateX(p, -kTurn);
        MPunktRoundTo(p, 3);
    });
    return count;
}

void twMathObject::TriangulateArea(const MFlaeche &Area, TDoubles &xcoords, TDoubles &ycoords,
                                   TDoubles &zcoords)
{
    xcoords.clear();
    ycoords.clear();
    zcoords.clear();
    for (const MPunkt &p : Area.Ecken) {
        xcoords.push_back(p.x);
        ycoords.push_back(p.y);
        zcoords.push_back(p.z);
    }
    MPunkt normal = GetNormal(Area);
    if (!hasDirection(normal, Area.Ecken))
        normal = MPunktNull;
    ScaleVector(normal, 1);
    const TIntegers lengths{static_cast<int>(Area.Ecken.size())};
    if (TriangulateArea(xcoords, ycoords, zcoords, lengths, normal) == 0) {
        xcoords.clear();
        ycoords.clear();
        zcoords.clear();
    }
}

void twMathObject::TriangulateArea(const MFlaeche &Area, MDoublePunktArray &pts)
{
    TDoubles x;
    TDoubles y;
    TDoubles z;
    TriangulateArea(Area, x, y, z);
    pts = toTriangles(x, y, z, std::min({x.size(), y.size(), z.size()}) / 3);
}

void twMathObject::TriangulateAreaWithHoles3D_V2(const MFlaecheExt &Area, MDoublePunktArray &result)
{
    result.clear();
    if (Area.Ecken.size() < 3)
        return;
    MPunktArray outer = Area.Ecken;
    if (MPunktEquals(outer.front(), outer.back()))
        outer.pop_back();
    MPunkt normal = GetNormal(Area);
    if (!hasDirection(normal, outer))
        return;
    ScaleVector(normal, 1);

    std::vector<MPunktArray> polygons{outer};
    size_t holeCornerTotal = 0;
    for (const MFlaeche &hole : Area.AreaHoles)
        holeCornerTotal += holeCornerCount(hole);
    if (holeCornerTotal > 0)
        for (const MFlaeche &hole : Area.AreaHoles)
            polygons.push_back(holeCorners(hole));
    try {
        result = spaceJob(polygons, normal, holeCornerTotal > 0);
    } catch (...) {
        PolygonLibrary::deinit();
    }
}

void twMathObject::TriangulateAreaWithHoles3D_V3(const MFlaecheExt &Area, MDoublePunktArray &result)
{
    result.clear();
    if (Area.Ecken.empty())
        return;
    if (Area.AreaHoles.empty()) {
        MFlaeche outer;
        outer.Ecken = Area.Ecken;
        outer.AnzahlEcken = static_cast<int>(Area.Ecken.size());
        TriangulateArea(outer, result);
        return;
    }
    if (Area.AreaHoles.size() == 1) {
        TriangulateAreaWithHoles3D_V2(Area, result);
        return;
    }
    try {
        const MFlaecheExt flat = holesOnThePlane(Area);
        result = withoutFirstHole(flat);
        MPunkt normal = GetNormal(Area);
        ScaleVector(normal, 1);
        for (size_t h = 1; h < flat.AreaHoles.size(); ++h) {
            const MPunktArray hole = holeCorners(flat.AreaHoles[h]);
            if (hole.size() > 2)
                result = cutOut(result, hole, normal);
        }
    } catch (...) {
        PolygonLibrary::deinit();
    }
    faceLike(result, GetNormal(Area));
}
