#include "engine/elements/CircleObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "../view/helpers/DrawFixture.h"
#include "engine/calibration/StretchParams.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/model/ElementRegistry.h"
#include "helpers/Golden.h"

#include <gtest/gtest.h>

#include <cmath>

using CommonStructs::MElementTyp;
using CommonStructs::MStatus;

namespace {

constexpr double kPi = 3.14159265358979323846;

class Circle : public twCircleObject
{
public:
    using twCircleObject::Elems;
    using twCircleObject::KIndex;
    using twCircleObject::LPoints;
    using twCircleObject::twCircleObject;

    int count(MElementTyp typ) const
    {
        return int(
            std::count_if(Elems.begin(), Elems.end(), [typ](const MXElement &e) { return e.Typ == typ; }));
    }
};

void expectPoint(const MPunkt &p, double x, double y, const char *what = "")
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

class CircleTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Circle circle {&draw};

    void build() { circle.UpdateLast({MPunktXY(0, 0), MPunktXY(3, 4)}); }
};

TEST_F(CircleTest, CentreAndRimPointGiveTheDiameterAndItsMeasures)
{
    circle.Setname(QStringLiteral("K1"));
    build();
    ASSERT_EQ(circle.PointCount(), 2);
    expectPoint(circle.LPoints[0].Punkt, -3, -4, "P0");
    expectPoint(circle.LPoints[1].Punkt, 3, 4, "P1");
    expectPoint(circle.Mittelpunkt(), 0, 0, "centre");
    EXPECT_DOUBLE_EQ(circle.GetDiaMeter(), 10);
    EXPECT_NEAR(circle.GetBaseArea(), 25 * kPi, 1e-12);
    EXPECT_NEAR(circle.GetBaseCircumference(), 10 * kPi, 1e-12);
    EXPECT_TRUE(circle.IsAreaElement());
    EXPECT_EQ(circle.getRaumelementeTyp(), CommonStructs::MRaumElemente::reKreis);

    // Two half-circle arcs, P0 to P1 and back, and the name text on P0.
    ASSERT_EQ(circle.Elems.size(), 3u);
    EXPECT_EQ(circle.Elems[0].Typ, MElementTyp::elemBogen);
    EXPECT_EQ(circle.Elems[0].index, (std::vector<std::int32_t> {0, 1}));
    EXPECT_EQ(circle.Elems[1].index, (std::vector<std::int32_t> {1, 0}));
    EXPECT_EQ(circle.Elems[2].Typ, MElementTyp::elemText);
    EXPECT_EQ(circle.LPoints[0].Text, QStringLiteral(" K1"));

    // Built again, it starts its edge list anew.
    build();
    EXPECT_EQ(circle.Elems.size(), 3u);

    MPunkt minP, maxP;
    circle.GetConstraints(minP, maxP);
    expectPoint(minP, -5, -5, "box min");
    expectPoint(maxP, 5, 5, "box max");

    CommonStructs::MRaumElemente ret = CommonStructs::MRaumElemente::reNone;
    const QString info = circle.ElementInfo(ret, 0, 0, 0, 0);
    EXPECT_EQ(ret, CommonStructs::MRaumElemente::reKreis);
    EXPECT_TRUE(info.startsWith(QStringLiteral("Typ: Kreis\nUmfang: "))) << info.toStdString();
    EXPECT_TRUE(
        info.contains(QStringLiteral("Radius: 5.0 cm\nDurchmesser: 10.0 cm\nMittelpunkt: 0.0;0.0 cm")))
        << info.toStdString();
    EXPECT_TRUE(circle.getStatusInfoString(MPunktNull).contains(QStringLiteral("D/F: 10.0 cm")));
    QList<CommonStructs::MAusgabeobjekt> list;
    circle.Utilize(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Laenge, 10);
    EXPECT_EQ(list[0].Breite, 10);
    EXPECT_NEAR(list[0].Flaeche, 25 * kPi, 1e-12);
    EXPECT_EQ(circle.getBreite2ExcelCaption(), QStringLiteral("Durchmesser"));
}

TEST_F(CircleTest, InsideUpToTheRimAndNewLengthKeepsP0)
{
    build();
    EXPECT_TRUE(circle.isInside(MPunktXY(5, 0)));
    EXPECT_TRUE(circle.isInside(MPunktXY(0, -5)));
    EXPECT_FALSE(circle.isInside(MPunktXY(5.0001, 0)));
    EXPECT_FALSE(circle.isInside(MPunktXY(4, 4)));

    circle.NewLength(20);
    expectPoint(circle.LPoints[0].Punkt, -3, -4, "P0 stays");
    expectPoint(circle.LPoints[1].Punkt, 9, 12, "P1");
    EXPECT_DOUBLE_EQ(circle.GetDiaMeter(), 20);
}

TEST_F(CircleTest, RingOf37PointsIsClosedOnP0)
{
    build();
    const twCircleObject::PointArray ring = circle.getPoints();
    ASSERT_EQ(ring.size(), 37u);
    EXPECT_EQ(ring.front().x, -3);
    EXPECT_EQ(ring.front().y, -4);
    EXPECT_EQ(ring.back().x, -3);
    EXPECT_EQ(ring.back().y, -4);
    MPunkt second = MPunktXY(-3, -4);
    twMathObject::Rotate(second, MPunktNull, 2 * kPi / 37);
    expectPoint(ring[1], second.x, second.y, "second");
    // 35 steps of 2 pi / 37 leave the last step short of a full turn.
    MPunkt last = MPunktXY(-3, -4);
    twMathObject::Rotate(last, MPunktNull, 35 * 2 * kPi / 37);
    expectPoint(ring[35], last.x, last.y, "36th");
    for (const MPunkt &p : ring)
        EXPECT_NEAR(std::hypot(p.x, p.y), 5, 1e-9);
}

TEST_F(CircleTest, SelectionRectangleInBothModesWithTheStretchOffset)
{
    build();
    struct Case
    {
        const char *name;
        MPunkt a, b;
        bool complete;
        bool expected;
    };
    const Case cases[] = {
        {"around the circle, complete", MPunktXY(-6, -6), MPunktXY(6, 6), true, true},
        {"bounds count as inside", MPunktXY(5, 5), MPunktXY(-5, -5), true, true},
        {"one sample outside", MPunktXY(-4.9, -6), MPunktXY(6, 6), true, false},
        {"across the rim, touching", MPunktXY(4, -1), MPunktXY(8, 1), false, true},
        {"wholly inside touches nothing", MPunktXY(-1, -1), MPunktXY(1, 1), false, false},
        {"a thin strip crossing the rim between samples", MPunktXY(-10, 0.01), MPunktXY(10, 0.02), false,
            true},
        {"far away", MPunktXY(20, 20), MPunktXY(30, 30), false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(circle.laysinside(c.a, c.b, c.complete), c.expected) << c.name;

    // Each sample is shifted by the stretch view's offset before the test.
    twZoomObject *zoom = engine.project.ZoomObj();
    MStretchParams sp = zoom->StretchParams();
    sp.Offset = MPunktXY(100, 0);
    zoom->setStretchParams(sp);
    EXPECT_FALSE(circle.laysinside(MPunktXY(-6, -6), MPunktXY(6, 6), true));
    EXPECT_TRUE(circle.laysinside(MPunktXY(-106, -6), MPunktXY(-94, 6), true));
}

TEST_F(CircleTest, SelectedCircleShows72HandlesOnlyTheDiameterEndsActive)
{
    engine.action.cornerPoints = true;
    build();
    CommonStructs::MStatusInfo selected;
    selected.Status = MStatus::MSTactive;
    circle.SetState(selected);
    circle.UpdateDrawObject(false);
    ASSERT_EQ(circle.KIndex.size(), 72u);
    for (int handle : circle.KIndex)
        EXPECT_NE(handle, -1);

    // Handle k lies on P0 turned k times 5 degrees about the centre.
    const CommonStructs::MZeichenpunkt h18 = circle.GetCirclePoint(18, false);
    expectPoint(h18.P, 4, -3, "handle 18");
    struct Case
    {
        int index;
        bool active;
        int mapping;
        CommonStructs::TColor colour;
        Qt::BrushStyle brush;
    };
    const Case cases[] = {
        {0, false, 9, 0x00FFFF, Qt::SolidPattern},
        {36, false, 9, 0x00FFFF, Qt::SolidPattern},
        {1, false, 9, 0x00FFFF, Qt::NoBrush},
        {0, true, 17, 0x008000, engine.mapping(17).GDIDisplay.Fuellmuster},
    };
    for (const Case &c : cases) {
        const CommonStructs::MZeichenpunkt zp = circle.GetCirclePoint(c.index, c.active);
        EXPECT_EQ(zp.Params.Kartierungsnummer, c.mapping) << c.index;
        EXPECT_EQ(zp.Params.Farbe, c.colour) << c.index;
        EXPECT_EQ(zp.FlParams.Stil, c.brush) << c.index;
        EXPECT_FALSE(zp.Params.checkBounds);
        EXPECT_TRUE(zp.Steuerung.Fang.contains(CommonStructs::MFangTyp::catEnd));
    }

    // Disabled or invisible, the handles go.
    for (MStatus hidden : {MStatus::MSTdisabled, MStatus::MSTinvisible, MStatus::MSTnone}) {
        circle.SetState(selected);
        circle.UpdateDrawObject(false);
        CommonStructs::MStatusInfo state;
        state.Status = hidden;
        circle.SetState(state);
        circle.UpdateDrawObject(false);
        for (int handle : circle.KIndex)
            EXPECT_EQ(handle, -1) << int(hidden);
    }
}

TEST_F(CircleTest, ABitmapAddsOneAreaEntryOverTheDiameterEnds)
{
    build();
    auto bitmap
        = [] { return std::make_unique<imageview::TIEBitmap>(4, 4, imageview::TIEPixelFormat::ie24RGB); };
    circle.setBitmapE(bitmap(), TPixelFormat::pf24bit, 0, false, 255, false, false);
    circle.setBitmapE(bitmap(), TPixelFormat::pf24bit, 0, false, 255, false, false);
    ASSERT_EQ(circle.count(MElementTyp::elemFlaeche), 1);
    const MXElement &area = circle.Elems.back();
    EXPECT_EQ(area.Typ, MElementTyp::elemFlaeche);
    EXPECT_EQ(area.index, (std::vector<std::int32_t> {0, 1, 0}));
    // Without a bitmap the entry stays.
    circle.setBitmapE(nullptr, TPixelFormat::pf24bit, 0, false, 255, false, false);
    EXPECT_EQ(circle.count(MElementTyp::elemFlaeche), 1);
}

TEST_F(CircleTest, StoresItsDiameterEndsAndLoadsWithArcsAndName)
{
    circle.SetGUID(QUuid(QStringLiteral("{0A6A9D36-0F65-4E8C-9D4C-1D2C1B0E7F11}")));
    circle.Setname(QStringLiteral("K1"));
    build();
    const QString saved = SavedElement(circle, QStringLiteral("element"));
    EXPECT_EQ(saved.trimmed(), golden("circle.xml")) << saved.toStdString();

    RegisterMeasuredKinds();
    std::unique_ptr<twBase> made = twElementRegistry::instance().create("circle", &draw);
    auto *loaded = dynamic_cast<twCircleObject *>(made.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(twElementRegistry::instance().createAttributed(CommonStructs::MRaumElemente::reKreis, &draw),
        nullptr);
    ASSERT_TRUE(LoadElement(*loaded, saved, QStringLiteral("element")));
    const MXElementArray &edges = loaded->Elements();
    ASSERT_EQ(loaded->PointCount(), 2);
    EXPECT_DOUBLE_EQ(loaded->GetDiaMeter(), 10);
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[0].Typ, MElementTyp::elemBogen);
    EXPECT_EQ(edges[0].index, (std::vector<std::int32_t> {0, 1}));
    EXPECT_EQ(edges[1].index, (std::vector<std::int32_t> {1, 0}));
    EXPECT_EQ(edges[2].Typ, MElementTyp::elemText);
    EXPECT_EQ(SavedElement(*loaded, QStringLiteral("element")).trimmed(), saved.trimmed());
}

} // namespace

#include "engine/elements/ParallelShapeObject.h"
#include "engine/elements/SplineObject.h"
#include "helpers/Refilled.h"

namespace {

TEST(MeasuredShapesShot, BandRingSplineAndASelectedCircle)
{
    DrawFixture f;
    ElementEngine engine;
    // The project's view matches the surface's picture.
    engine.project.setZoomObject(std::make_unique<twZoomObject>(MPunktXY(1000, 800), MPunktXY(2000, 1500)));
    engine.action.cornerPoints = true;
    auto W = [](double x, double y) { return DrawFixture::W(x, y); };

    Tinted<twParallelShapeObject> band(&f.facade);
    band.UpdateLast({W(80, 120), W(250, 120), W(420, 180), W(420, 220), W(250, 160), W(80, 160)});
    band.UpdateDrawObject(true);

    Tinted<twParallelShapeObject> ring(&f.facade);
    ring.UpdateLast({W(560, 60), W(900, 60), W(900, 360), W(560, 360), W(560, 60), W(600, 100), W(600, 320),
        W(860, 320), W(860, 100), W(600, 100)});
    ring.UpdateDrawObject(true);

    Tinted<twSplineObject> spline(&f.facade);
    spline.UpdateLast({W(100, 450), W(300, 330), W(420, 520), W(250, 700), W(120, 620), W(100, 450)});
    spline.UpdateDrawObject(true);
    ASSERT_TRUE(spline.Closed());

    Circle circle(&f.facade);
    circle.UpdateLast({W(720, 580), W(720 + 90, 580 - 120)});
    CommonStructs::MStatusInfo click;
    click.ElementTyp = MElementTyp::elemBogen;
    click.Status = MStatus::MSTactive;
    click.FPunkt = circle.LPoints[1].Punkt;
    circle.SetState(click);
    ASSERT_EQ(circle.LPoints[1].State, MStatus::MSTactive);
    circle.UpdateDrawObject(true);
    ASSERT_EQ(circle.KIndex.size(), 72u);
    // Only the selected diameter end is drawn as an active handle.
    for (int k = 0; k < 72; ++k) {
        ASSERT_NE(circle.KIndex[std::size_t(k)], -1) << k;
        const KvoVectObject *handle = f.obj(circle.KIndex[std::size_t(k)]);
        ASSERT_NE(handle, nullptr) << k;
        EXPECT_EQ(handle->kvoParams.GroupNr, k == 36 ? 17 : 9) << k;
    }

    const QImage shot = f.surface.renderView();
    // The darkest pixel within one pixel of (x, y).
    auto dark = [&](int x, int y) {
        int lightest = 255;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                lightest = std::min(lightest, shot.pixelColor(x + dx, y + dy).lightness());
        return lightest;
    };
    EXPECT_LT(dark(570, 580), 100) << "circle rim";
    EXPECT_LT(shot.pixelColor(250, 120).lightness(), 100) << "band edge";
    EXPECT_LT(shot.pixelColor(420, 200).lightness(), 100) << "band closing edge";
    EXPECT_LT(shot.pixelColor(730, 60).lightness(), 100) << "outer ring";
    EXPECT_LT(shot.pixelColor(730, 320).lightness(), 100) << "inner ring";
    EXPECT_EQ(shot.pixelColor(730, 200), QColor(Qt::white)) << "the ring's hole";
    EXPECT_TRUE(SaveTestShot(f.surface, QStringLiteral("measured_shapes")));
}

} // namespace
