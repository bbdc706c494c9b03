// Offscreen renders of the surface fills: surfaces minus their holes of every
// kind, shared holes of the mappings 111 to 113, open and closed polygons,
// the clip to the picture, the selection overlay and export to a picture.

#include "helpers/SurfaceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MSurfaceTypeTyp;

namespace {

const QColor kWhite(Qt::white);
const QColor kRed(Qt::red);
const QColor kBlue(Qt::blue);
const QColor kGreen(Qt::green);

struct Probe
{
    int x, y;
    QColor expected;
};

struct FillCase
{
    const char *name;
    std::vector<SurfacePolygon> polygons;
    std::vector<Probe> probes;
};

std::vector<FillCase> fillCases()
{
    using T = MSurfaceTypeTyp;
    const SurfacePolygon left {Rect(10, 10, 90, 90), 5, T::FlNormal, 0, kRed};
    const SurfacePolygon right {Rect(100, 10, 190, 90), 6, T::FlNormal, 0, kBlue};
    // A hole spanning the border between the two surfaces.
    const auto across = Rect(70, 30, 120, 50);
    return {
        {"same_mapping_hole", {left, {Rect(30, 30, 50, 50), 5, T::FlAbzug_derselbenFarbe, 0, kGreen}},
            {{40, 40, kWhite}, {20, 20, kRed}, {60, 60, kRed}}},
        {"hole_of_other_mapping", {left, right, {across, 5, T::FlAbzug_eineranderenFarbe, 6, kGreen}},
            {{80, 40, kRed}, {110, 40, kWhite}, {150, 70, kBlue}}},
        {"hole_in_own_mapping_only_cuts_own",
            {left, right, {across, 5, T::FlAbzug_derselbenFarbe, 0, kGreen}},
            {{80, 40, kWhite}, {110, 40, kBlue}}},
        {"global_hole", {left, right, {across, 40, T::FlAbzug_global, 0, kGreen}},
            {{80, 40, kWhite}, {110, 40, kWhite}, {20, 20, kRed}, {150, 70, kBlue}}},
        {"surface_that_is_also_a_hole",
            {right, {Rect(20, 20, 120, 60), 5, T::FlNormal_plus_FlAbzug_eineranderenFarbe, 6, kRed}},
            // Mapping 6 is filled after 5: where the hole cut it, mapping 5 shows.
            {{50, 40, kRed}, {110, 40, kRed}, {110, 80, kBlue}}},
        {"shared_hole_of_112_cuts_111_and_113",
            {{Rect(10, 10, 60, 90), 111, T::FlNormal, 0, kRed},
                {Rect(70, 10, 120, 90), 112, T::FlNormal, 0, kBlue},
                {Rect(130, 10, 190, 90), 113, T::FlNormal, 0, kGreen},
                {Rect(0, 40, 200, 60), 112, T::FlAbzug_derselbenFarbe, 0, kWhite}},
            {{30, 50, kWhite}, {90, 50, kWhite}, {160, 50, kWhite}, {30, 20, kRed}, {160, 80, kGreen}}},
        {"open_polygon_is_neither_filled_nor_cut",
            {left, {{{30, 30}, {50, 30}, {50, 50}, {30, 50}}, 5, T::FlAbzug_derselbenFarbe, 0, kGreen},
                {{{100, 10}, {190, 10}, {190, 90}, {100, 90}}, 6, T::FlNormal, 0, kBlue}},
            {{40, 40, kRed}, {150, 50, kWhite}}},
        // Closed means the last point is the first as stored, not nearly.
        {"almost_closed_polygon_is_open",
            {{{{100, 10}, {190, 10}, {190, 90}, {100, 90}, {100, 10 + 1e-12}}, 6, T::FlNormal, 0, kBlue}},
            {{150, 50, kWhite}}},
        {"open_polygon_closed_by_style",
            {{{{100, 10}, {190, 10}, {190, 90}, {100, 90}}, 6, T::FlNormal, 0, kBlue, true},
                {{{120, 30}, {140, 30}, {140, 50}, {120, 50}}, 6, T::FlAbzug_derselbenFarbe, 0, kGreen,
                    true}},
            {{150, 70, kBlue}, {130, 40, kWhite}}},
        {"invisible_command_neither_fills_nor_cuts",
            {left,
                {Rect(30, 30, 50, 50), 5, T::FlAbzug_derselbenFarbe, 0, kGreen, false,
                    IEVect_vx10Command::vx10_Linie_Bildausrichtung},
                {Rect(100, 10, 190, 90), 6, T::FlNormal, 0, kBlue, false,
                    IEVect_vx10Command::vx10_Falzausgleich}},
            {{40, 40, kRed}, {150, 50, kWhite}}},
        {"winding_rule_fills_the_overlap",
            {{{{20, 20}, {120, 20}, {120, 80}, {60, 80}, {60, 40}, {100, 40}, {100, 120}, {20, 120},
                  {20, 20}},
                5, T::FlNormal, 0, kRed}},
            {{80, 60, kRed}, {40, 100, kRed}, {140, 100, kWhite}}},
    };
}

} // namespace

TEST(SurfaceFills, EachFillCaseGivesTheExpectedPixels)
{
    for (const FillCase &c : fillCases()) {
        SCOPED_TRACE(c.name);
        SurfaceFixture f;
        for (const SurfacePolygon &p : c.polygons)
            f.add(p);
        const QImage shot = f.render((std::string("surface_fill_") + c.name).c_str());
        for (const Probe &p : c.probes)
            EXPECT_EQ(Pixel(shot, p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
    }
}

TEST(SurfaceFills, HolesCutAtEveryZoomAndScroll)
{
    SurfaceFixture f;
    f.add({Rect(10, 10, 90, 90), 5, MSurfaceTypeTyp::FlNormal, 0, kRed});
    f.add({Rect(30, 30, 50, 50), 5, MSurfaceTypeTyp::FlAbzug_derselbenFarbe, 0, kGreen});
    f.surface.setZoom(200);
    f.surface.setViewXY(10, 10);
    const QImage shot = f.render("surface_fill_zoom200");
    EXPECT_EQ(Pixel(shot, 60, 60), kWhite); // bitmap (40, 40)
    EXPECT_EQ(Pixel(shot, 10, 10), kRed); // bitmap (15, 15)
}

TEST(SurfaceFills, PolygonsOfManyThousandPointsAreFilledWhole)
{
    SurfaceFixture f(300, 300);
    std::vector<QPointF> circle;
    const int n = 10000;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * (i % n) / n;
        circle.emplace_back(150 + 120 * std::cos(a), 150 + 120 * std::sin(a));
    }
    f.add({circle, 5, MSurfaceTypeTyp::FlNormal, 0, kRed});
    const QImage shot = f.render("surface_fill_10000_points");
    // The last quarter of the outline lies beyond the first 4096 points.
    for (const Probe &p :
        std::vector<Probe> {{150, 150, kRed}, {160, 40, kRed}, {260, 140, kRed}, {5, 5, kWhite}})
        EXPECT_EQ(Pixel(shot, p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST(SurfaceFills, ShowFillingOffStillDrawsBitmapsAndTexts)
{
    SurfaceFixture f;
    f.add({Rect(10, 10, 90, 90), 5, MSurfaceTypeTyp::FlNormal, 0, kRed});
    imageview::TIEBitmap green(20, 20, imageview::TIEPixelFormat::ie24RGB);
    green.picture().fill(kGreen);
    const int b = f.surface.AddNewObject();
    f.surface.SetObjKind(b, imageview::TIEVObjectKind::iekBITMAP);
    f.surface.SetObjRect(b, 120, 20, 139, 39);
    f.surface.SetObjBitmapIdx(b, f.surface.addObjectBitmap(green));
    f.surface.SetObjVisible(b, true);
    f.surface.SetObjConstructionCommand(b, IEVect_vx10Command::vx10_Polygon);
    f.surface.SetObjDrawOrder(b, 100);
    f.surface.showFilling = false;
    const QImage shot = f.render("surface_fill_off");
    EXPECT_EQ(Pixel(shot, 50, 50), kWhite);
    EXPECT_EQ(Pixel(shot, 130, 30), kGreen);
}

TEST(SurfaceFills, ClipToBitmapStopsAtThePictureEdge)
{
    for (bool clip : {false, true}) {
        SurfaceFixture f(100, 100);
        f.surface.resize(200, 150);
        f.surface.ClipPolygonsToBitmap = clip;
        f.add({Rect(50, 50, 150, 140), 5, MSurfaceTypeTyp::FlNormal, 0, kRed});
        const QImage shot = f.render(clip ? "surface_fill_clipped" : "surface_fill_unclipped");
        EXPECT_EQ(Pixel(shot, 80, 80), kRed);
        EXPECT_EQ(Pixel(shot, 120, 80) == kRed, !clip);
        EXPECT_EQ(Pixel(shot, 80, 120) == kRed, !clip);
    }
}

TEST(SurfaceFills, SelectionOverlayOnlyWhenAnObjectOfTheMappingIsActive)
{
    SurfaceFixture f;
    f.surface.LSelectionColor = imageview::tcolorOf(kBlue);
    f.surface.LSelectionBrushStyle = imageview::TBrushStyle::bsSolid;
    const int a = f.add({Rect(10, 10, 90, 90), 5, MSurfaceTypeTyp::FlNormal, 0, kRed});
    f.add({Rect(100, 10, 190, 90), 6, MSurfaceTypeTyp::FlNormal, 0, kRed});
    QImage shot = f.render();
    EXPECT_EQ(Pixel(shot, 50, 50), kRed);
    f.surface.SetObjIsActive(a, true);
    shot = f.render("surface_fill_active_overlay");
    EXPECT_EQ(Pixel(shot, 50, 50), kBlue);
    EXPECT_EQ(Pixel(shot, 150, 50), kRed);
}

TEST(SurfaceFills, DrawVectsToScalesIntoThePrintRectangle)
{
    SurfaceFixture f;
    f.add({Rect(10, 10, 90, 90), 5, MSurfaceTypeTyp::FlNormal, 0, kRed});
    f.add({Rect(30, 30, 50, 50), 5, MSurfaceTypeTyp::FlAbzug_derselbenFarbe, 0, kGreen});
    // A basic line of pen width 1 under the pen factor 3.
    const int line = f.surface.AddNewObject();
    f.surface.SetObjKind(line, imageview::TIEVObjectKind::iekLINE);
    f.surface.SetObjRect(line, 100, 120, 180, 120);
    f.surface.SetObjPenWidth(line, 1);
    f.surface.SetObjPenColor(line, imageview::tcolorOf(kBlue));
    f.surface.SetObjVisible(line, true);
    f.surface.SetObjConstructionCommand(line, IEVect_vx10Command::vx10_Linie);

    QImage target(400, 300, QImage::Format_RGB32);
    target.fill(Qt::white);
    f.surface.DrawVectsTo(target, QRect(0, 0, 400, 300), 3.0, true, 1.0, false, false);
    QDir().mkpath(QStringLiteral(QD_TEST_SHOTS_DIR));
    target.save(QStringLiteral(QD_TEST_SHOTS_DIR "/surface_drawvectsto.png"));

    EXPECT_EQ(Pixel(target, 40, 40), kRed); // bitmap (20, 20)
    EXPECT_EQ(Pixel(target, 80, 80), kWhite); // bitmap (40, 40), the hole
    EXPECT_EQ(Pixel(target, 170, 170), kRed); // bitmap (85, 85)
    EXPECT_EQ(Pixel(target, 190, 190), kWhite);
    int thickness = 0;
    for (int y = 220; y < 260; ++y)
        thickness += Pixel(target, 280, y) == kBlue;
    EXPECT_EQ(thickness, imageview::DrawDestPenWidth(1, 3.0));
}

TEST(SurfaceFills, PenWidthRuleOnAnotherTarget)
{
    struct Row
    {
        int width;
        double factor;
        int expected;
    };
    for (const Row &r : std::vector<Row> {
             {1, 3.0, 7}, {0, 1.5, 3}, {4, 2.0, 11}, {1, 0.5, 1}, {5, 0.5, 3}, {0, 1.0, 1}, {3, 1.0, 3}}) {
        EXPECT_EQ(imageview::DrawDestPenWidth(r.width, r.factor), r.expected) << r.width << " x " << r.factor;
    }
}

TEST(SurfaceFills, TextsComeAfterFillsAndTexturedSurfacesShowTheirBitmapInside)
{
    SurfaceFixture f;
    f.add({Rect(10, 10, 90, 90), 5, MSurfaceTypeTyp::FlNormal, 0, kRed});
    const int text = f.surface.AddNewObject();
    f.surface.SetObjKind(text, imageview::TIEVObjectKind::iekTEXT);
    f.surface.SetObjRect(text, 20, 40, 80, 70);
    f.surface.SetObjText(text, QStringLiteral("WWW"));
    f.surface.SetObjFontHeight(text, 24);
    f.surface.SetObjPenColor(text, imageview::tcolorOf(kBlue));
    f.surface.SetObjVisible(text, true);
    f.surface.SetObjConstructionCommand(text, IEVect_vx10Command::vx10_Text);
    f.surface.SetObjDrawOrder(text, 100);

    // A triangle textured with a green bitmap.
    imageview::TIEBitmap green(10, 10, imageview::TIEPixelFormat::ie24RGB);
    green.picture().fill(kGreen);
    const int tri
        = f.add({{{110, 10}, {190, 10}, {110, 90}, {110, 10}}, 6, MSurfaceTypeTyp::FlNormal, 0, kRed});
    f.surface.SetObjBrushStyle(tri, imageview::TBrushStyle::bsClear);
    f.surface.SetObjBitmapIdx(tri, f.surface.addObjectBitmap(green));

    const QImage shot = f.render("surface_text_and_texture");
    int blue = 0;
    for (int y = 40; y < 70; ++y)
        for (int x = 20; x < 80; ++x)
            blue += Pixel(shot, x, y) == kBlue;
    EXPECT_GT(blue, 20);
    EXPECT_EQ(Pixel(shot, 125, 25), kGreen);
    EXPECT_EQ(Pixel(shot, 180, 80), kWhite);
}

// Zoomed in a million times, a hole's screen box is 2e7 pixels square; only
// what the view shows of it is built.
TEST(SurfaceFills, HolesFarLargerThanTheViewCutWhatTheViewShows)
{
    SurfaceFixture f;
    f.add({Rect(10, 10, 90, 90), 5, MSurfaceTypeTyp::FlNormal, 0, kRed});
    f.add({Rect(30, 30, 50, 50), 40, MSurfaceTypeTyp::FlAbzug_global, 0, kGreen});
    f.add({Rect(60, 30, 80, 50), 5, MSurfaceTypeTyp::FlAbzug_derselbenFarbe, 0, kGreen});
    f.surface.setZoom(1e8);
    const struct
    {
        double viewX, viewY;
        std::vector<Probe> probes;
    } views[] = {
        {40, 40, {{10, 10, kWhite}, {190, 140, kWhite}}}, // inside the global hole
        // The hole's right side at screen x 100, the surface beyond it.
        {50 - 100e-6, 40, {{90, 70, kWhite}, {110, 70, kRed}}},
        // The corner of the own-mapping hole at screen (100, 75).
        {60 - 100e-6, 30 - 75e-6, {{90, 70, kRed}, {110, 70, kRed}, {90, 80, kRed}, {110, 80, kWhite}}},
    };
    for (const auto &v : views) {
        f.surface.setViewXY(v.viewX, v.viewY);
        QImage shot;
        ASSERT_NO_THROW(shot = f.render());
        for (const Probe &p : v.probes)
            EXPECT_EQ(Pixel(shot, p.x, p.y), p.expected) << v.viewX << ": " << p.x << "," << p.y;
    }
}

namespace {

// Small polygons over the picture in both orientations, some crossing
// themselves, many overlapping, plus global holes; each surface goes into
// the mapping that mappingOf gives it.
std::vector<SurfacePolygon> crowd(int (*mappingOf)(int))
{
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> cx(0, 400), cy(0, 300), r(3, 25), turn(0, 2 * M_PI);
    std::uniform_int_distribution<int> corners(3, 12);
    std::vector<SurfacePolygon> result;
    for (int i = 0; i < 300; ++i) {
        const double x = cx(rng), y = cy(rng), radius = r(rng), start = turn(rng);
        const int n = corners(rng);
        std::vector<QPointF> points;
        // Every fifth one a star that winds twice round its centre.
        const int step = i % 5 == 0 && n % 2 == 1 && n >= 5 ? 2 : 1;
        for (int k = 0; k <= n; ++k) {
            const double a = start + 2 * M_PI * step * (k % n) / n;
            points.emplace_back(x + radius * std::cos(a), y + radius * std::sin(a) * 0.7);
        }
        if (i % 2 == 1)
            std::reverse(points.begin(), points.end());
        const bool hole = i % 15 == 0;
        result.push_back({points, hole ? 40 : mappingOf(i),
            hole ? MSurfaceTypeTyp::FlAbzug_global : MSurfaceTypeTyp::FlNormal, 0, kRed});
    }
    return result;
}

QImage renderCrowd(int (*mappingOf)(int), double zoom)
{
    SurfaceFixture f(400, 300);
    for (const SurfacePolygon &p : crowd(mappingOf))
        f.add(p);
    f.surface.setZoom(zoom);
    f.surface.setViewXY(zoom > 100 ? 100 : 0, zoom > 100 ? 80 : 0);
    return f.render();
}

} // namespace

// Surfaces of one mapping and brush are filled together; alone in their
// own mappings, the same polygons must set exactly the same pixels.
TEST(SurfaceFills, SurfacesFilledTogetherSetThePixelsEachSetsAlone)
{
    for (const double zoom : {100.0, 37.0, 250.0}) {
        SCOPED_TRACE(zoom);
        const QImage together = renderCrowd([](int) { return 5; }, zoom);
        const QImage alone = renderCrowd([](int i) { return 100 + i; }, zoom);
        EXPECT_EQ(together, alone);
        const qsizetype red = std::count(reinterpret_cast<const QRgb *>(together.constBits()),
            reinterpret_cast<const QRgb *>(together.constBits()) + together.sizeInBytes() / 4,
            kRed.rgba());
        EXPECT_GT(red, together.width() * together.height() / 20);
    }
}

// A repaint reuses what it made of the holes for the last one: a hole that
// moved, or a surface that changed, shows at once.
TEST(SurfaceFills, ARepaintFollowsAMovedHoleAndAChangedSurface)
{
    SurfaceFixture f;
    const int surface = f.add({Rect(10, 10, 90, 90), 5, MSurfaceTypeTyp::FlNormal, 0, kRed});
    const int hole = f.add({Rect(20, 20, 40, 40), 40, MSurfaceTypeTyp::FlAbzug_global, 0, kGreen});
    const QImage first = f.render();
    EXPECT_EQ(f.render(), first);
    EXPECT_EQ(Pixel(first, 30, 30), kWhite);
    f.surface.SetObjPolylinePoints(hole, Rect(50, 50, 70, 70));
    const QImage moved = f.render();
    EXPECT_EQ(Pixel(moved, 30, 30), kRed);
    EXPECT_EQ(Pixel(moved, 60, 60), kWhite);
    f.surface.SetObjPolylinePoints(surface, Rect(10, 10, 60, 90));
    const QImage narrowed = f.render();
    EXPECT_EQ(Pixel(narrowed, 55, 55), kWhite);
    EXPECT_EQ(Pixel(narrowed, 80, 30), kWhite);
    EXPECT_EQ(Pixel(narrowed, 30, 30), kRed);
}

// Each step edits the scene of the one before and repaints: what the last
// repaint kept of polygons, regions and what holes left of a surface must
// never show once the surface, a hole, the view or a colour has changed.
TEST(SurfaceFills, EveryEditShowsAtTheNextRepaint)
{
    using T = MSurfaceTypeTyp;
    SurfaceFixture f;
    const int surface = f.add({Rect(10, 10, 90, 90), 5, T::FlNormal, 0, kRed});
    const int own = f.add({Rect(20, 20, 40, 40), 5, T::FlAbzug_derselbenFarbe, 0, kGreen});
    const int global = f.add({Rect(60, 60, 80, 80), 40, T::FlAbzug_global, 0, kGreen});
    f.add({Rect(100, 10, 190, 90), 6, T::FlNormal, 0, kBlue});
    int added = -1;
    const struct
    {
        const char *name;
        std::function<void()> edit;
        std::vector<Probe> probes;
    } steps[] = {
        {"first", [] {}, {{30, 30, kWhite}, {70, 70, kWhite}, {50, 50, kRed}}},
        {"again", [] {}, {{30, 30, kWhite}, {70, 70, kWhite}, {50, 50, kRed}}},
        {"own_hole_moved", [&] { f.surface.SetObjPolylinePoints(own, Rect(20, 60, 40, 80)); },
            {{30, 30, kRed}, {30, 70, kWhite}, {70, 70, kWhite}}},
        {"global_hole_grown", [&] { f.surface.SetObjPolylinePoints(global, Rect(50, 20, 80, 80)); },
            {{55, 30, kWhite}, {30, 30, kRed}, {30, 70, kWhite}}},
        {"surface_colour", [&] { f.surface.SetObjBrushColor(surface, imageview::tcolorOf(kBlue)); },
            {{30, 30, kBlue}, {55, 30, kWhite}}},
        {"own_hole_removed", [&] { f.surface.RemoveObject(own); }, {{30, 70, kBlue}, {55, 30, kWhite}}},
        {"hole_added",
            [&] {
                added = f.add({Rect(120, 20, 140, 40), 6, T::FlAbzug_derselbenFarbe, 0, kGreen});
            },
            {{130, 30, kWhite}, {160, 70, kBlue}}},
        {"hole_made_a_surface",
            [&] {
                f.surface.SetObjxAbzug(added, MSurfaceType {T::FlNormal, 0});
                f.surface.SetObjBrushColor(added, imageview::tcolorOf(kGreen));
            },
            {{130, 30, kGreen}}},
        {"zoomed", [&] { f.surface.setZoom(200); }, {{60, 60, kBlue}, {110, 60, kWhite}, {150, 50, kWhite}}},
        {"scrolled", [&] { f.surface.setViewXY(40, 10); },
            {{30, 60, kWhite}, {10, 60, kBlue}, {140, 60, kBlue}}},
        {"back",
            [&] {
                f.surface.setZoom(100);
                f.surface.setViewXY(0, 0);
            },
            {{30, 30, kBlue}, {55, 30, kWhite}, {130, 30, kGreen}}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.edit();
        const QImage shot = f.render();
        for (const Probe &p : step.probes)
            EXPECT_EQ(Pixel(shot, p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}
