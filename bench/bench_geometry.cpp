// Point in polygon and triangulation of an area with holes, each beside the
// same work done by the libraries directly.

#include "engine/model/MathObject.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>

#include <polyclipping/clipper.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <list>
#include <numbers>
#include <random>

namespace {

constexpr double kPi = std::numbers::pi;
using Points = twMathObject::MPunktArray;

// A wavy ring: concave, with many edges crossing every horizontal line.
Points wavyOutline(int corners, double radius, double wave, const MPunkt &centre)
{
    Points points;
    points.reserve(corners);
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * kPi * i / corners;
        const double r = radius + wave * std::sin(13 * angle);
        points.push_back(MPunktXY(centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)));
    }
    return points;
}

ClipperLib::Path toPath(const Points &points)
{
    ClipperLib::Path path;
    for (const MPunkt &p : points)
        path.emplace_back(std::llround(p.x * 1000), std::llround(p.y * 1000));
    return path;
}

// ---- point in polygon: 10,000 corners, 1,000,000 points -------------------

struct PointData
{
    Points polygon = wavyOutline(10000, 1000, 100, MPunktNull);
    Points queries;
    ClipperLib::Path path;
    std::vector<ClipperLib::IntPoint> intQueries;

    PointData()
    {
        std::mt19937 random(42);
        std::uniform_real_distribution<double> coordinate(-1150, 1150);
        queries.reserve(1000000);
        for (int i = 0; i < 1000000; ++i)
            queries.push_back(MPunktXY(coordinate(random), coordinate(random)));
        path = toPath(polygon);
        for (const MPunkt &q : queries)
            intQueries.emplace_back(std::llround(q.x * 1000), std::llround(q.y * 1000));
    }
};

const PointData &pointData()
{
    static const PointData data;
    return data;
}

void BM_PointInPolygon_Geometry(benchmark::State &state)
{
    const PointData &data = pointData();
    for (auto _ : state) {
        long inside = 0;
        for (const MPunkt &q : data.queries)
            inside += twMathObject::CheckIfInPolygone(data.polygon, q) ? 1 : 0;
        benchmark::DoNotOptimize(inside);
        state.counters["inside"] = static_cast<double>(inside);
    }
    state.SetItemsProcessed(state.iterations() * data.queries.size());
}

void BM_PointInPolygon_Clipper(benchmark::State &state)
{
    const PointData &data = pointData();
    for (auto _ : state) {
        long inside = 0;
        for (const ClipperLib::IntPoint &q : data.intQueries)
            inside += ClipperLib::PointInPolygon(q, data.path) != 0 ? 1 : 0;
        benchmark::DoNotOptimize(inside);
        state.counters["inside"] = static_cast<double>(inside);
    }
    state.SetItemsProcessed(state.iterations() * data.queries.size());
}

// ---- triangulation: 2,000 corners with 50 holes of 20 corners ---------------

struct AreaData
{
    Points outer = wavyOutline(2000, 1000, 50, MPunktNull);
    std::vector<Points> holes;

    AreaData()
    {
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 10; ++column) {
                const MPunkt centre = MPunktXY(-675 + 150 * column, -300 + 150 * row);
                Points hole;
                for (int i = 0; i < 20; ++i) {
                    const double angle = 2 * kPi * i / 20;
                    hole.push_back(MPunktXY(centre.x + 40 * std::cos(angle), centre.y + 40 * std::sin(angle)));
                }
                holes.push_back(hole);
            }
    }
    twMathObject::MFlaecheExt area() const
    {
        twMathObject::MFlaecheExt a;
        a.Ecken = outer;
        for (const Points &h : holes) {
            twMathObject::MFlaeche f;
            f.Ecken = h;
            f.AnzahlEcken = static_cast<int>(h.size());
            a.AreaHoles.push_back(f);
        }
        return a;
    }
};

const AreaData &areaData()
{
    static const AreaData data;
    return data;
}

void BM_TriangulateWithHoles_Geometry(benchmark::State &state)
{
    const twMathObject::MFlaecheExt area = areaData().area();
    for (auto _ : state) {
        twMathObject::MDoublePunktArray triangles;
        twMathObject::TriangulateAreaWithHoles3D_V2(area, triangles);
        benchmark::DoNotOptimize(triangles.data());
        state.counters["triangles"] = static_cast<double>(triangles.size());
    }
}

// The core with its turns and rounding, from parallel coordinate arrays.
void BM_TriangulateWithHoles_GeometryCore(benchmark::State &state)
{
    const AreaData &data = areaData();
    TDoubles x0, y0, z0;
    TIntegers lengths{static_cast<int>(data.outer.size())};
    auto put = [&](const Points &points) {
        for (const MPunkt &p : points) {
            x0.push_back(p.x);
            y0.push_back(p.y);
            z0.push_back(p.z);
        }
    };
    put(data.outer);
    for (const Points &h : data.holes) {
        put(h);
        lengths.push_back(static_cast<int>(h.size()));
    }
    for (auto _ : state) {
        TDoubles x = x0, y = y0, z = z0;
        const int count = twMathObject::TriangulateArea(x, y, z, lengths, MPunktXYZ(0, 0, 1));
        benchmark::DoNotOptimize(x.data());
        state.counters["triangles"] = count;
    }
}

struct FaceInfo
{
    int nesting = -1;
};
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<
    Kernel, CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>>;
using Tds = CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_2<Kernel>, FaceBase>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;

// The nesting levels as CGAL's own polygon-triangulation example marks them.
void markDomains(Cdt &cdt, Cdt::Face_handle start, int index, std::list<Cdt::Edge> &border)
{
    if (start->info().nesting != -1)
        return;
    std::list<Cdt::Face_handle> queue;
    queue.push_back(start);
    while (!queue.empty()) {
        Cdt::Face_handle fh = queue.front();
        queue.pop_front();
        if (fh->info().nesting == -1) {
            fh->info().nesting = index;
            for (int i = 0; i < 3; i++) {
                Cdt::Edge e(fh, i);
                Cdt::Face_handle n = fh->neighbor(i);
                if (n->info().nesting == -1) {
                    if (cdt.is_constrained(e))
                        border.push_back(e);
                    else
                        queue.push_back(n);
                }
            }
        }
    }
}

void markDomains(Cdt &cdt)
{
    for (Cdt::Face_handle f : cdt.all_face_handles())
        f->info().nesting = -1;
    std::list<Cdt::Edge> border;
    markDomains(cdt, cdt.infinite_face(), 0, border);
    while (!border.empty()) {
        Cdt::Edge e = border.front();
        border.pop_front();
        Cdt::Face_handle n = e.first->neighbor(e.second);
        if (n->info().nesting == -1)
            markDomains(cdt, n, e.first->info().nesting + 1, border);
    }
}

void BM_TriangulateWithHoles_ClipperAndCgal(benchmark::State &state)
{
    const AreaData &data = areaData();
    for (auto _ : state) {
        ClipperLib::Clipper clipper;
        clipper.AddPath(toPath(data.outer), ClipperLib::ptSubject, true);
        for (const Points &h : data.holes)
            clipper.AddPath(toPath(h), ClipperLib::ptClip, true);
        ClipperLib::Paths solution;
        clipper.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

        Cdt cdt;
        for (const ClipperLib::Path &path : solution) {
            std::vector<Kernel::Point_2> points;
            for (const ClipperLib::IntPoint &p : path)
                points.emplace_back(p.X / 1000.0, p.Y / 1000.0);
            cdt.insert_constraint(points.begin(), points.end(), true);
        }
        markDomains(cdt);
        long triangles = 0;
        for (Cdt::Face_handle f : cdt.finite_face_handles())
            triangles += f->info().nesting % 2 == 1 ? 1 : 0;
        benchmark::DoNotOptimize(triangles);
        state.counters["triangles"] = static_cast<double>(triangles);
    }
}

} // namespace

BENCHMARK(BM_PointInPolygon_Geometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointInPolygon_Clipper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriangulateWithHoles_Geometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriangulateWithHoles_GeometryCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriangulateWithHoles_ClipperAndCgal)->Unit(benchmark::kMillisecond);
