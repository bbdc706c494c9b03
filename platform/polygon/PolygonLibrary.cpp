#include "platform/polygon/PolygonLibrary.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_plus_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// A corner: its coordinates in the job's plane and as given.
struct Vertex
{
    double u = 0.0;
    double v = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct VertexInfo
{
    int index = -1;
};

struct FaceInfo
{
    int nesting = -1;
};

template <typename Kernel>
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, Kernel>;
template <typename Kernel>
using FaceBase = CGAL::Constrained_triangulation_face_base_2<
    Kernel, CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>>;
// Exact predicates let crossing constraints (a self-crossing outline) in;
// the "plus" layer knows how many contour edges run along each edge.
template <typename Kernel>
using Triangulation = CGAL::Constrained_triangulation_plus_2<CGAL::Constrained_Delaunay_triangulation_2<
    Kernel, CGAL::Triangulation_data_structure_2<VertexBase<Kernel>, FaceBase<Kernel>>,
    CGAL::Exact_predicates_tag>>;
// Contours that may cross need their crossings constructed exactly: a
// crossing rounded off its edges can leave a region on the wrong side.
// A Boolean's result never crosses itself and needs no constructions.
using CrossingCdt = Triangulation<CGAL::Exact_predicates_exact_constructions_kernel>;
using PlainCdt = Triangulation<CGAL::Exact_predicates_inexact_constructions_kernel>;

struct Job
{
    bool started = false;
    bool space = false;
    double scale = 1000.0;
    std::vector<Vertex> vertices;
    std::vector<std::pair<int, int>> polygons; // first vertex, corner count
    std::array<double, 3> U{};
    std::array<double, 3> V{};
    std::array<double, 3> N{};
    double offset = 0.0; // plane offset along N
    std::vector<std::array<Vertex, 3>> triangles;
};

thread_local Job job;

// A Newell normal below this times the squared size of its outline is no
// direction but rounding noise.
constexpr double kFlatness = 1e-9;

// A corner handed to the triangulation: its coordinates there and the index
// of the job vertex it stands for.
struct Corner
{
    double cu;
    double cv;
    int index;
};
using Contour = std::vector<Corner>;

double dot(const std::array<double, 3> &a, double x, double y, double z)
{
    return a[0] * x + a[1] * y + a[2] * z;
}

Vertex fromPlane(double u, double v)
{
    Vertex result;
    result.u = u;
    result.v = v;
    if (job.space) {
        result.x = u * job.U[0] + v * job.V[0] + job.offset * job.N[0];
        result.y = u * job.U[1] + v * job.V[1] + job.offset * job.N[1];
        result.z = u * job.U[2] + v * job.V[2] + job.offset * job.N[2];
    } else {
        result.x = u;
        result.y = v;
    }
    return result;
}

void resetCounts(int *triangleCount, int *vertexCount, int *contourCount)
{
    if (triangleCount)
        *triangleCount = 0;
    if (vertexCount)
        *vertexCount = 0;
    if (contourCount)
        *contourCount = 0;
}

bool storePolygons(const int *lengths, int polygonCount, double scale)
{
    if (!lengths || polygonCount <= 0 || !(scale > 0.0) || !std::isfinite(scale))
        return false;
    int first = 0;
    for (int i = 0; i < polygonCount; ++i) {
        if (lengths[i] < 0)
            return false;
        job.polygons.emplace_back(first, lengths[i]);
        first += lengths[i];
    }
    job.scale = scale;
    job.vertices.resize(first);
    return true;
}

// Regions are numbered by how many contour edges separate them from the
// outside; odd numbers are inside. Edges that several contours share (an
// outline and a hole running along the same stretch) count once for each.
template <typename Cdt>
void markDomains(Cdt &cdt)
{
    for (auto face : cdt.all_face_handles())
        face->info().nesting = -1;
    using Edge = typename Cdt::Edge;
    using Face_handle = typename Cdt::Face_handle;
    std::vector<Edge> border;
    std::vector<Face_handle> queue;
    auto flood = [&](Face_handle start, int level) {
        if (start->info().nesting != -1)
            return;
        queue.clear();
        queue.push_back(start);
        start->info().nesting = level;
        while (!queue.empty()) {
            const Face_handle face = queue.back();
            queue.pop_back();
            for (int i = 0; i < 3; ++i) {
                const Face_handle next = face->neighbor(i);
                if (next->info().nesting != -1)
                    continue;
                if (cdt.is_constrained(Edge(face, i))) {
                    border.emplace_back(face, i);
                } else {
                    next->info().nesting = level;
                    queue.push_back(next);
                }
            }
        }
    };
    flood(cdt.infinite_face(), 0);
    for (size_t i = 0; i < border.size(); ++i) {
        const Edge edge = border[i];
        const Face_handle next = edge.first->neighbor(edge.second);
        if (next->info().nesting != -1)
            continue;
        const int crossed = static_cast<int>(cdt.number_of_enclosing_constraints(
            edge.first->vertex(Cdt::ccw(edge.second)), edge.first->vertex(Cdt::cw(edge.second))));
        flood(next, edge.first->info().nesting + crossed);
    }
}

// Triangulates the contours into job.triangles; toPlane turns the
// triangulation's coordinates into plane coordinates. Returns the number of
// vertices of the triangulation.
template <typename Cdt>
int triangulateContours(const std::vector<Contour> &contours, double toPlane)
{
    using Vertex_handle = typename Cdt::Vertex_handle;
    using Point = typename Cdt::Point;
    Cdt cdt;
    std::vector<Vertex_handle> handles;
    for (const Contour &contour : contours) {
        if (contour.size() < 3)
            continue;
        // Inserting a constraint may destroy faces: a hint lives only while
        // the vertices of one contour go in.
        typename Cdt::Face_handle hint;
        handles.clear();
        for (const Corner &corner : contour) {
            const Vertex_handle handle = cdt.insert(Point(corner.cu, corner.cv), hint);
            if (handle->info().index < 0)
                handle->info().index = corner.index;
            hint = handle->face();
            handles.push_back(handle);
        }
        for (size_t i = 0; i < handles.size(); ++i) {
            const Vertex_handle a = handles[i];
            const Vertex_handle b = handles[(i + 1) % handles.size()];
            if (a != b)
                cdt.insert_constraint(a, b);
        }
    }
    const int vertices = static_cast<int>(cdt.number_of_vertices());
    if (cdt.dimension() < 2)
        return vertices;

    markDomains(cdt);
    for (const auto face : cdt.finite_face_handles()) {
        if (face->info().nesting % 2 != 1)
            continue;
        std::array<Vertex, 3> triangle;
        for (int k = 0; k < 3; ++k) {
            const Vertex_handle v = face->vertex(k);
            const int index = v->info().index;
            triangle[k] = index >= 0 ? job.vertices[index]
                                     : fromPlane(CGAL::to_double(v->point().x()) * toPlane,
                                                 CGAL::to_double(v->point().y()) * toPlane);
        }
        job.triangles.push_back(triangle);
    }
    return vertices;
}

template <typename Cdt>
void triangulateCounted(const std::vector<Contour> &contours, double toPlane, int *triangleCount,
                        int *vertexCount, int *contourCount)
{
    const int vertices = triangulateContours<Cdt>(contours, toPlane);
    if (vertexCount)
        *vertexCount = vertices;
    if (contourCount)
        *contourCount = static_cast<int>(contours.size());
    if (triangleCount)
        *triangleCount = static_cast<int>(job.triangles.size());
}

void triangulateJob(int *triangleCount, int *vertexCount, int *contourCount)
{
    resetCounts(triangleCount, vertexCount, contourCount);
    if (!job.started)
        return;
    try {
        job.triangles.clear();
        std::vector<Contour> contours;
        for (const auto &[first, count] : job.polygons) {
            Contour contour;
            contour.reserve(count);
            for (int i = first; i < first + count; ++i)
                contour.push_back({job.vertices[i].u, job.vertices[i].v, i});
            contours.push_back(std::move(contour));
        }
        triangulateCounted<CrossingCdt>(contours, 1.0, triangleCount, vertexCount, contourCount);
    } catch (...) {
        job.triangles.clear();
        resetCounts(triangleCount, vertexCount, contourCount);
    }
}

struct IntPointHash
{
    size_t operator()(const ClipperLib::IntPoint &p) const
    {
        const auto x = static_cast<std::uint64_t>(p.X);
        const auto y = static_cast<std::uint64_t>(p.Y);
        return static_cast<size_t>((x * 0x9E3779B97F4A7C15ULL) ^ (y + 0x632BE59BD9B4E019ULL + (x << 6)));
    }
};

ClipperLib::IntPoint toInt(const Vertex &v)
{
    return ClipperLib::IntPoint(std::llround(v.u * job.scale), std::llround(v.v * job.scale));
}

// Corners of the Boolean's input by their integer point, so that corners
// that come through unchanged keep their exact coordinates.
using CornerIndex = std::unordered_map<ClipperLib::IntPoint, int, IntPointHash>;

// Polygon 0 as the subject, the others as clips; false when a corner is too
// large for the integer coordinates.
bool addPaths(ClipperLib::Clipper &clipper, CornerIndex &original)
{
    constexpr double limit = 4.0e18;
    for (size_t p = 0; p < job.polygons.size(); ++p) {
        const auto [first, count] = job.polygons[p];
        if (count < 3)
            continue;
        ClipperLib::Path path;
        path.reserve(count);
        for (int i = first; i < first + count; ++i) {
            const Vertex &v = job.vertices[i];
            if (!(std::fabs(v.u * job.scale) < limit && std::fabs(v.v * job.scale) < limit))
                return false;
            path.push_back(toInt(v));
            original.emplace(path.back(), i);
        }
        clipper.AddPath(path, p == 0 ? ClipperLib::ptSubject : ClipperLib::ptClip, true);
    }
    return true;
}

// The solution's contours in integer coordinates; new corners (crossings)
// become job vertices made from the integer result.
std::vector<Contour> solutionContours(const ClipperLib::Paths &solution, const CornerIndex &original)
{
    std::vector<Contour> contours;
    contours.reserve(solution.size());
    for (const ClipperLib::Path &path : solution) {
        Contour contour;
        contour.reserve(path.size());
        for (const ClipperLib::IntPoint &p : path) {
            int index = -1;
            if (const auto found = original.find(p); found != original.end()) {
                index = found->second;
            } else {
                job.vertices.push_back(fromPlane(p.X / job.scale, p.Y / job.scale));
                index = static_cast<int>(job.vertices.size()) - 1;
            }
            contour.push_back({static_cast<double>(p.X), static_cast<double>(p.Y), index});
        }
        contours.push_back(std::move(contour));
    }
    return contours;
}

void booleanJob(int operation, int *triangleCount, int *vertexCount, int *contourCount)
{
    resetCounts(triangleCount, vertexCount, contourCount);
    if (!job.started || operation < PolygonLibrary::kIntersection || operation > PolygonLibrary::kXor)
        return;
    try {
        job.triangles.clear();
        ClipperLib::Clipper clipper;
        CornerIndex original;
        original.reserve(job.vertices.size());
        ClipperLib::Paths solution;
        if (!addPaths(clipper, original)
            || !clipper.Execute(static_cast<ClipperLib::ClipType>(operation), solution, ClipperLib::pftNonZero,
                                ClipperLib::pftNonZero))
            return;
        triangulateCounted<PlainCdt>(solutionContours(solution, original), 1.0 / job.scale, triangleCount, vertexCount,
                           contourCount);
    } catch (...) {
        job.triangles.clear();
        resetCounts(triangleCount, vertexCount, contourCount);
    }
}

// The unit normal of polygon 0's outline (Newell), turned to the side the
// given normal points to; the given one stands in when the outline has none
// (callers pass normals that are not of unit length or not exactly
// perpendicular). An outline normal that is tiny against the outline's size
// is rounding noise (a symmetric bow tie has no net area) and counts as
// none. False when neither has a direction.
bool outlineNormal(const std::array<double, 3> &given, std::array<double, 3> &n)
{
    const auto [first, count] = job.polygons[0];
    n = {0.0, 0.0, 0.0};
    if (count == 0)
        return false;
    // Relative to the first corner, so that the noise does not grow with
    // the distance from the origin.
    const Vertex &o = job.vertices[first];
    std::array<double, 3> low{0.0, 0.0, 0.0};
    std::array<double, 3> high{0.0, 0.0, 0.0};
    for (int i = 0; i < count; ++i) {
        const Vertex &a = job.vertices[first + i];
        const Vertex &b = job.vertices[first + (i + 1) % count];
        const double ax = a.x - o.x, ay = a.y - o.y, az = a.z - o.z;
        const double bx = b.x - o.x, by = b.y - o.y, bz = b.z - o.z;
        n[0] += (ay - by) * (az + bz);
        n[1] += (az - bz) * (ax + bx);
        n[2] += (ax - bx) * (ay + by);
        low = {std::min(low[0], ax), std::min(low[1], ay), std::min(low[2], az)};
        high = {std::max(high[0], ax), std::max(high[1], ay), std::max(high[2], az)};
    }
    const double size = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    double length = std::sqrt(dot(n, n[0], n[1], n[2]));
    if (length > kFlatness * size * size && std::isfinite(length)) {
        if (dot(n, given[0], given[1], given[2]) < 0)
            n = {-n[0], -n[1], -n[2]};
    } else {
        n = given;
        length = std::sqrt(dot(n, n[0], n[1], n[2]));
        if (!(length > 0.0) || !std::isfinite(length))
            return false;
    }
    for (double &c : n)
        c /= length;
    return true;
}

std::array<double, 3> cross(const std::array<double, 3> &a, const std::array<double, 3> &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The job's plane: axes U, V with U x V = N, so that counter-clockwise in
// the plane is counter-clockwise about the normal; its offset along N is
// the mean of polygon 0's corners. Every vertex gets its plane coordinates.
void setPlane(const std::array<double, 3> &n)
{
    job.N = n;
    const std::array<double, 3> helper = std::fabs(n[0]) < 0.9 ? std::array<double, 3>{1, 0, 0}
                                                               : std::array<double, 3>{0, 1, 0};
    std::array<double, 3> u = cross(helper, n);
    const double uLength = std::sqrt(dot(u, u[0], u[1], u[2]));
    for (double &c : u)
        c /= uLength;
    job.U = u;
    job.V = cross(n, u);

    const auto [first, count] = job.polygons[0];
    double offset = 0.0;
    for (int i = 0; i < count; ++i)
        offset += dot(job.N, job.vertices[first + i].x, job.vertices[first + i].y, job.vertices[first + i].z);
    job.offset = count > 0 ? offset / count : 0.0;
    for (size_t i = 0; i < job.vertices.size(); ++i) {
        Vertex &v = job.vertices[i];
        v.u = dot(job.U, v.x, v.y, v.z);
        v.v = dot(job.V, v.x, v.y, v.z);
        // The other polygons' corners are taken onto the outline's plane, so
        // that no triangle leaves it.
        if (static_cast<int>(i) >= first + count)
            v = fromPlane(v.u, v.v);
    }
}

} // namespace

namespace PolygonLibrary {

int init2D(const double *x, const double *y, const int *lengths, int polygonCount, double scale)
{
    deinit();
    if (!x || !y || !storePolygons(lengths, polygonCount, scale)) {
        deinit();
        return 1;
    }
    for (size_t i = 0; i < job.vertices.size(); ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            deinit();
            return 1;
        }
        job.vertices[i] = Vertex{x[i], y[i], x[i], y[i], 0.0};
    }
    job.started = true;
    return 0;
}

int init3D(const double *x, const double *y, const double *z, const double *nx, const double *ny,
           const double *nz, const int *lengths, int polygonCount, double scale)
{
    deinit();
    if (!x || !y || !z || !nx || !ny || !nz || !storePolygons(lengths, polygonCount, scale)) {
        deinit();
        return 1;
    }
    for (size_t i = 0; i < job.vertices.size(); ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]) || !std::isfinite(z[i])) {
            deinit();
            return 1;
        }
        job.vertices[i].x = x[i];
        job.vertices[i].y = y[i];
        job.vertices[i].z = z[i];
    }
    std::array<double, 3> n{};
    if (!outlineNormal({nx[0], ny[0], nz[0]}, n)) {
        deinit();
        return 2;
    }
    job.space = true;
    setPlane(n);
    job.started = true;
    return 0;
}

void triangulate2D(int *triangleCount, int *vertexCount, int *contourCount)
{
    triangulateJob(triangleCount, vertexCount, contourCount);
}

void triangulate3D(int *triangleCount, int *vertexCount, int *contourCount)
{
    triangulateJob(triangleCount, vertexCount, contourCount);
}

void boolean2D(int operation, int *triangleCount, int *vertexCount, int *contourCount)
{
    booleanJob(operation, triangleCount, vertexCount, contourCount);
}

void boolean3D(int operation, int *triangleCount, int *vertexCount, int *contourCount)
{
    booleanJob(operation, triangleCount, vertexCount, contourCount);
}

void triangles2D(double *a, double *b)
{
    if (!a || !b)
        return;
    size_t i = 0;
    for (const auto &triangle : job.triangles) {
        for (const Vertex &v : triangle) {
            a[i] = v.x;
            b[i] = v.y;
            ++i;
        }
    }
}

void triangles3D(double *x, double *y, double *z)
{
    if (!x || !y || !z)
        return;
    size_t i = 0;
    for (const auto &triangle : job.triangles) {
        for (const Vertex &v : triangle) {
            x[i] = v.x;
            y[i] = v.y;
            z[i] = v.z;
            ++i;
        }
    }
}

void deinit()
{
    job = Job{};
}

} // namespace PolygonLibrary
