// The draw object: adding and changing a large drawing through the facade
// beside a QGraphicsScene without index doing the same, and snapping plus
// picking over a dense drawing beside one pass of plain QPointF / QLineF
// distances over the same items.

#include "common/enginehelpers/DrawingParams.h"
#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineF>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

using namespace CommonStructs;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kPolygons = 5000;
constexpr int kCorners = 20;

struct Polygon
{
    std::vector<MPunkt> corners; // world
};

std::vector<Polygon> makePolygons()
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> cx(100, kWidth - 100), cy(100, kHeight - 100), r(10, 60);
    std::vector<Polygon> polygons(kPolygons);
    for (Polygon &p : polygons) {
        const double x = cx(rng), y = cy(rng), radius = r(rng);
        for (int i = 0; i < kCorners; ++i) {
            const double a = 2 * std::numbers::pi * i / kCorners;
            p.corners.push_back(MPunktXY(x + radius * std::cos(a), y + radius * std::sin(a)));
        }
    }
    return polygons;
}

const std::vector<Polygon> &polygons()
{
    static const std::vector<Polygon> p = makePolygons();
    return p;
}

// A facade drawing on a surface of its own over a picture of kWidth x kHeight.
struct Drawing
{
    Drawing()
    {
        CreateSettings();
        QImage picture(kWidth, kHeight, QImage::Format_RGB32);
        picture.fill(Qt::white);
        surface.resize(1200, 800);
        surface.setPicture(picture);
        surface.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
        facade.registerPaintbox(&surface);
        facade.fangObjekt().setZoomObject(
            std::make_unique<twZoomObject>(MPunktXY(kWidth, kHeight), MPunktXY(2000, 1500)));
        vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;
    }
    ~Drawing() { FreeSettings(); }

    TImageEnVect surface;
    vxZeichenObjekt_InteractionClass facade {vxZeichenObjekt_InteractionClass::EmptyTag {}};
    twAttributObjekt element;
};

struct PolygonIds
{
    int area;
    int text;
    std::vector<int> edges, circles;
};

MFlaeche areaOf(const Polygon &p, double scale)
{
    MFlaeche a;
    for (const MPunkt &c : p.corners)
        a.Ecken.push_back(MPunktScale(c, scale));
    a.AnzahlEcken = int(a.Ecken.size());
    a.FlParams.Stil = Qt::SolidPattern;
    a.FlParams.Abzug.Typ = MSurfaceTypeTyp::FlNormal;
    return a;
}

MLinie edgeOf(const Polygon &p, int i, double scale)
{
    MLinie l;
    InitLinie(l);
    l.p1 = MPunktScale(p.corners[std::size_t(i)], scale);
    l.p2 = MPunktScale(p.corners[std::size_t((i + 1) % kCorners)], scale);
    return l;
}

MZeichenpunkt circleOf(const Polygon &p, int i, double scale)
{
    MZeichenpunkt z;
    z.P = MPunktScale(p.corners[std::size_t(i)], scale);
    return z;
}

MText labelOf(const Polygon &p, double scale)
{
    MText t;
    t.P = MPunktScale(p.corners[0], scale);
    t.Width = 60;
    t.Height = 14;
    t.Schrift.name = QStringLiteral("Arial");
    t.Schrift.Groesse = 12;
    t.Text = {QStringLiteral("Raum"), QStringLiteral("12.5 m²")};
    return t;
}

void BM_DrawObjectAddAndChange(benchmark::State &state)
{
    std::int64_t repaints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<Drawing>();
        std::vector<PolygonIds> ids(polygons().size());
        state.ResumeTiming();
        const int before = d->surface.repaintCount();
        vxZeichenObjekt_InteractionClass &f = d->facade;
        f.setUpdateEnabled(false, 4711);
        for (std::size_t k = 0; k < polygons().size(); ++k) {
            const Polygon &p = polygons()[k];
            ids[k].area = f.Add(&d->element, areaOf(p, 1));
            for (int i = 0; i < kCorners; ++i)
                ids[k].edges.push_back(f.Add(&d->element, edgeOf(p, i, 1)));
            ids[k].text = f.Add(&d->element, labelOf(p, 1));
            for (int i = 0; i < kCorners; ++i)
                ids[k].circles.push_back(f.Add(&d->element, circleOf(p, i, 1)));
        }
        f.setUpdateEnabled(true, 4711);
        f.ForceUpdate();
        // As after a zoom: every item from its world record again.
        f.setUpdateEnabled(false, 4712);
        for (std::size_t k = 0; k < polygons().size(); ++k) {
            const Polygon &p = polygons()[k];
            f.Change(&d->element, ids[k].area, areaOf(p, 0.9), true);
            for (int i = 0; i < kCorners; ++i)
                f.Change(&d->element, ids[k].edges[std::size_t(i)], edgeOf(p, i, 0.9), true,
                    MLinienStatus::mlsAktiv);
            f.Change(&d->element, ids[k].text, labelOf(p, 0.9), true);
            for (int i = 0; i < kCorners; ++i)
                f.Change(&d->element, ids[k].circles[std::size_t(i)], circleOf(p, i, 0.9), true);
        }
        f.setUpdateEnabled(true, 4712);
        f.ForceUpdate();
        repaints = d->surface.repaintCount() - before;
        benchmark::DoNotOptimize(f.Count());
        state.PauseTiming();
        state.counters["items"] = f.Count();
        d.reset();
        state.ResumeTiming();
    }
    state.counters["repaints"] = double(repaints);
}
BENCHMARK(BM_DrawObjectAddAndChange)->Unit(benchmark::kMillisecond)->Iterations(3);

// A large drawing deleted item by item, as its elements go: one delete
// after the other (0), or all of them held back and carried out together,
// as a project is freed (1). The drawing is made again between rounds, from
// the records the deletes left.
void BM_DrawObjectDeleteDrawing(benchmark::State &state)
{
    const bool released = state.range(0) != 0;
    Drawing d;
    vxZeichenObjekt_InteractionClass &f = d.facade;
    std::vector<int> ids;
    for (auto _ : state) {
        state.PauseTiming();
        ids.clear();
        f.setUpdateEnabled(false, 4713);
        for (const Polygon &p : polygons()) {
            ids.push_back(f.Add(&d.element, areaOf(p, 1)));
            for (int i = 0; i < kCorners; ++i)
                ids.push_back(f.Add(&d.element, edgeOf(p, i, 1)));
        }
        f.setUpdateEnabled(true, 4713);
        state.ResumeTiming();
        {
            std::optional<vxZeichenObjekt_InteractionClass::ReleaseBatch> release;
            if (released)
                release.emplace(&f);
            for (int id : ids)
                f.Delete(id);
        }
        benchmark::DoNotOptimize(f.Count());
    }
    state.counters["items"] = double(ids.size());
}
BENCHMARK(BM_DrawObjectDeleteDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GraphicsSceneAddAndChange(benchmark::State &state)
{
    auto toScene
        = [](const MPunkt &p, double scale) { return QPointF(p.x * scale, kHeight - 1 - p.y * scale); };
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<QGraphicsScene>(0, 0, kWidth, kHeight);
        scene->setItemIndexMethod(QGraphicsScene::NoIndex);
        struct Items
        {
            QGraphicsPolygonItem *area;
            QGraphicsSimpleTextItem *text;
            std::vector<QGraphicsLineItem *> edges;
            std::vector<QGraphicsEllipseItem *> circles;
        };
        std::vector<Items> items(polygons().size());
        state.ResumeTiming();
        for (std::size_t k = 0; k < polygons().size(); ++k) {
            const Polygon &p = polygons()[k];
            QPolygonF poly;
            for (const MPunkt &c : p.corners)
                poly << toScene(c, 1);
            items[k].area = scene->addPolygon(poly, QPen(Qt::NoPen), QBrush(Qt::white));
            for (int i = 0; i < kCorners; ++i)
                items[k].edges.push_back(
                    scene->addLine(QLineF(toScene(p.corners[std::size_t(i)], 1),
                                       toScene(p.corners[std::size_t((i + 1) % kCorners)], 1)),
                        QPen(Qt::black, 1)));
            items[k].text = scene->addSimpleText(QStringLiteral("Raum\n12.5 m²"));
            items[k].text->setPos(toScene(p.corners[0], 1));
            for (int i = 0; i < kCorners; ++i) {
                const QPointF c = toScene(p.corners[std::size_t(i)], 1);
                items[k].circles.push_back(scene->addEllipse(c.x() - 6, c.y() - 6, 13, 13));
            }
        }
        for (std::size_t k = 0; k < polygons().size(); ++k) {
            const Polygon &p = polygons()[k];
            QPolygonF poly;
            for (const MPunkt &c : p.corners)
                poly << toScene(c, 0.9);
            items[k].area->setPolygon(poly);
            for (int i = 0; i < kCorners; ++i)
                items[k].edges[std::size_t(i)]->setLine(QLineF(toScene(p.corners[std::size_t(i)], 0.9),
                    toScene(p.corners[std::size_t((i + 1) % kCorners)], 0.9)));
            items[k].text->setPos(toScene(p.corners[0], 0.9));
            for (int i = 0; i < kCorners; ++i) {
                const QPointF c = toScene(p.corners[std::size_t(i)], 0.9);
                items[k].circles[std::size_t(i)]->setRect(c.x() - 6, c.y() - 6, 13, 13);
            }
        }
        benchmark::DoNotOptimize(scene->items().size());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GraphicsSceneAddAndChange)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- snapping ------------------------------------------------------------------------------

struct Dense
{
    std::vector<QLineF> lines;
    std::vector<QPointF> points;
    std::vector<std::vector<QPointF>> arcs; // their polylines
    std::vector<QPointF> texts;
    std::vector<std::array<QPointF, 4>> dims;
    std::vector<MPunkt> cursors;
};

const Dense &dense()
{
    static const Dense d = [] {
        Dense d;
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), len(-80, 80);
        for (int i = 0; i < 20000; ++i) {
            const QPointF a(x(rng), y(rng));
            d.lines.emplace_back(a, a + QPointF(len(rng), len(rng)));
        }
        for (int i = 0; i < 20000; ++i)
            d.points.emplace_back(x(rng), y(rng));
        for (int i = 0; i < 2000; ++i) {
            const QPointF c(x(rng), y(rng));
            std::vector<QPointF> poly;
            for (int k = 0; k <= 36; ++k)
                poly.push_back(c
                    + 30 * QPointF(std::cos(k * std::numbers::pi / 36), std::sin(k * std::numbers::pi / 36)));
            d.arcs.push_back(poly);
        }
        for (int i = 0; i < 500; ++i)
            d.texts.emplace_back(x(rng), y(rng));
        for (int i = 0; i < 300; ++i) {
            const QPointF a(x(rng), y(rng));
            d.dims.push_back({a, a + QPointF(0, 30), a + QPointF(120, 30), a + QPointF(120, 0)});
        }
        for (int i = 0; i < 1000; ++i)
            d.cursors.push_back(MPunktXY(x(rng), y(rng)));
        return d;
    }();
    return d;
}

MPunkt world(const QPointF &p)
{
    return MPunktXY(p.x(), kHeight - 1 - p.y());
}

void BM_DrawObjectCursorMovedAndPick(benchmark::State &state)
{
    Drawing d;
    GetSettings()->LFangvxEinstellungen.ZoomFangweite = 10;
    vxZeichenObjekt_InteractionClass &f = d.facade;
    f.setUpdateEnabled(false, 1);
    const MFangTypen fang {MFangTyp::catEnd, MFangTyp::catMiddle, MFangTyp::catContour};
    for (const QLineF &l : dense().lines) {
        MLinie r;
        InitLinie(r);
        r.p1 = world(l.p1());
        r.p2 = world(l.p2());
        r.Steuerung.Fang = fang;
        f.Add(&d.element, r);
    }
    for (const QPointF &p : dense().points) {
        MZeichenpunkt z;
        z.P = world(p);
        z.Steuerung.Fang = fang;
        f.Add(&d.element, z);
    }
    for (const auto &poly : dense().arcs) {
        MBogen b;
        InitBogen(b);
        b.Konstant = false;
        const QPointF c = (poly.front() + poly.back()) / 2;
        b.p1 = world(c - QPointF(30, -30));
        b.p2 = world(c + QPointF(30, -30));
        b.P4 = world(poly.front());
        b.p3 = world(poly.back());
        b.Steuerung.Fang = fang;
        f.Add(&d.element, b);
    }
    for (const QPointF &p : dense().texts) {
        MText t;
        t.P = world(p);
        t.Box = {world(p), world(p + QPointF(60, 0)), world(p + QPointF(60, 14)), world(p + QPointF(0, 14))};
        t.Width = 60;
        t.Height = 14;
        t.Text = {QStringLiteral("Text"), QString()};
        t.Steuerung.Fang = fang;
        f.Add(&d.element, t);
    }
    for (const auto &q : dense().dims) {
        MBemassung b;
        b.p1 = world(q[0]);
        b.p2 = world(q[1]);
        b.p3 = world(q[2]);
        b.P4 = world(q[3]);
        b.Steuerung.Fang = fang;
        f.Add(&d.element, b);
    }
    f.setUpdateEnabled(true, 1);
    twCatchObject &c = *f.CatchObject();
    std::size_t next = 0;
    int caught = 0;
    for (auto _ : state) {
        const MPunkt &p = dense().cursors[next++ % dense().cursors.size()];
        f.CursorMoved(p, true, nullptr, vxAktion::actSelect, false);
        benchmark::DoNotOptimize(c.doCatchObject(true));
        caught += c.CatchTyp != MFangTyp::catNone;
    }
    state.counters["caught"] = caught;
}
BENCHMARK(BM_DrawObjectCursorMovedAndPick)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void BM_PlainDistancesOnePass(benchmark::State &state)
{
    const Dense &d = dense();
    std::size_t next = 0;
    for (auto _ : state) {
        const MPunkt &m = d.cursors[next++ % d.cursors.size()];
        const QPointF c(m.x, m.y);
        double best = 1e300;
        auto seg = [&](const QLineF &l) {
            const QLineF n = QLineF(c, c + QPointF(l.dy(), -l.dx()));
            QPointF foot;
            if (l.intersects(n, &foot) == QLineF::NoIntersection)
                foot = l.p1();
            const double t = QPointF::dotProduct(foot - l.p1(), l.p2() - l.p1());
            if (t < 0 || t > QPointF::dotProduct(l.p2() - l.p1(), l.p2() - l.p1()))
                return std::min(QLineF(c, l.p1()).length(), QLineF(c, l.p2()).length());
            return QLineF(c, foot).length();
        };
        for (const QLineF &l : d.lines)
            best = std::min(best, seg(l));
        for (const QPointF &p : d.points)
            best = std::min(best, QLineF(c, p).length());
        for (const auto &poly : d.arcs)
            for (const QPointF &p : poly)
                best = std::min(best, QLineF(c, p).length());
        for (const QPointF &p : d.texts)
            best = std::min(best, QLineF(c, p + QPointF(30, 7)).length());
        for (const auto &q : d.dims)
            for (int k = 0; k < 3; ++k)
                best = std::min(best, seg(QLineF(q[std::size_t(k)], q[std::size_t(k) + 1])));
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_PlainDistancesOnePass)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace
