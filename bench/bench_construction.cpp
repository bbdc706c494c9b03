// A polygon construction with 1,000 collected points: each cursor move is
// the whole cursor handling (the preview kind, snapping over 20,000 lines,
// the preview, the rubber-band rebuild and a repaint of the view), beside
// one QPainter::drawPolyline of the same 1,001 points onto a copy of the
// same view.

#include "common/enginehelpers/DrawingParams.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QPainter>
#include <QPolygonF>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace CommonStructs;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kPoints = 1000;
constexpr int kMoves = 600;

class PolygonStandIn : public twAttributObjekt
{
public:
    MElementKindTag KindTag() const override { return MElementKindTag::ekPolygoneObject; }
};

MPunkt world(double px, double py)
{
    return MPunktXY(px, kHeight - 1 - py);
}

// The engine on a 1200 x 800 view of a 6000 x 4000 picture, 20,000 lines
// to snap to, and a polygon of 1,000 points under construction in view.
struct Construction
{
    Construction()
    {
        CreateSettings();
        GetSettings()->LFangvxEinstellungen.ZoomFangweite = 10;
        CreateProjectManagement();
        getProjectManagement()->setZoomObject(
            std::make_unique<twZoomObject>(MPunktXY(kWidth, kHeight), MPunktXY(2000, 1500)));
        getProjectManagement()->initialize();
        QImage picture(kWidth, kHeight, QImage::Format_RGB32);
        picture.fill(Qt::white);
        surface.resize(1200, 800);
        surface.setPicture(picture);
        surface.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
        facade.registerPaintbox(&surface);
        vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;
        vxZeichenObjekt_InteractionClass::setInstance(&facade);

        std::mt19937 rng(5);
        std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), len(-80, 80);
        facade.setUpdateEnabled(false, 1);
        for (int i = 0; i < 20000; ++i) {
            MLinie l;
            InitLinie(l);
            const double ax = x(rng), ay = y(rng);
            l.p1 = world(ax, ay);
            l.p2 = world(ax + len(rng), ay + len(rng));
            l.Steuerung.Fang = {MFangTyp::catEnd, MFangTyp::catMiddle, MFangTyp::catContour};
            facade.Add(&element, l);
        }
        facade.setUpdateEnabled(true, 1);

        twCollectedPointList &CL = *getProjectManagement()->CollectedPointList();
        for (int i = 0; i < kPoints; ++i) {
            const double a = 2 * M_PI * i / kPoints;
            CL.addClickPoint(world(600 + 350 * std::cos(a), 400 + 350 * std::sin(5 * a) * 0.9));
        }
        for (int i = 0; i < kMoves; ++i)
            cursors.push_back(MPunktXY(100 + i * 1.5, 100 + (i % 60) * 10));
        for (const MPunkt &p : CL.getClickPoints()) {
            MPunkt v = p;
            getProjectManagement()->ZoomObj()->global2zoom(v);
            polyline << QPointF(v.x, v.y);
        }
        polyline << QPointF(cursors[0].x, cursors[0].y);
        view = surface.renderView();
    }
    ~Construction()
    {
        vxZeichenObjekt_InteractionClass::setInstance(nullptr);
        FreeProjectManagement();
        FreeSettings();
    }

    TImageEnVect surface;
    vxZeichenObjekt_InteractionClass facade {vxZeichenObjekt_InteractionClass::EmptyTag {}};
    twAttributObjekt element;
    PolygonStandIn polygon;
    std::vector<MPunkt> cursors;
    QPolygonF polyline;
    QImage view;
};

Construction &construction()
{
    static Construction c;
    return c;
}

void BM_ConstructionCursorMove(benchmark::State &state)
{
    Construction &c = construction();
    twCollectedPointList *CL = getProjectManagement()->CollectedPointList();
    twConstructionObject &constr = *getProjectManagement()->Constr();
    std::size_t next = 0;
    std::int64_t rubberBands = 0;
    for (auto _ : state) {
        const MPunkt &p = c.cursors[next++ % c.cursors.size()];
        constr.setPreviewElem(vxAktion::actConstructn, false, &c.polygon, CL->Count());
        c.facade.CursorMoved(p, true, CL, vxAktion::actConstructn, false);
        const QImage shown = c.surface.renderView();
        benchmark::DoNotOptimize(shown.constBits());
        rubberBands = c.facade.fangObjekt().LScrXORListe.Count();
    }
    state.counters["rubber_bands"] = double(rubberBands);
}
BENCHMARK(BM_ConstructionCursorMove)->Unit(benchmark::kMillisecond)->Iterations(kMoves);

void BM_DrawPolylineOnViewCopy(benchmark::State &state)
{
    Construction &c = construction();
    for (auto _ : state) {
        QImage copy = c.view;
        QPainter painter(&copy);
        painter.drawPolyline(c.polyline);
        painter.end();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_DrawPolylineOnViewCopy)->Unit(benchmark::kMillisecond)->Iterations(kMoves);

} // namespace
