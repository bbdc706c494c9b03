#include "engine/view/DrawObject.h"

#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/CollectedPointList.h"
#include "engine/view/ProjectManagement.h"
#include "helpers/DrawFixture.h"

#include <gtest/gtest.h>

using namespace CommonStructs;
using imageview::TIEVObjectKind;

namespace {

using F = MFangTyp;
using Polylines = std::vector<std::vector<MPunkt>>;

class RubberBandTest : public ::testing::Test, public DrawFixture
{
protected:
    twXORListe &xor_() { return facade.fangObjekt().LScrXORListe; }
    twXORListe &persistent() { return facade.fangObjekt().LScrXORListe_persistent; }
    const KvoVectObject *objOf(const MDrawItem &e) { return surface.GetKvoObj(e.Handle); }

    void cursor(double x, double y, bool mitFang = true, const twCollectedPointList *CL = nullptr,
        vxAktion action = vxAktion::actConstruct1, bool transformationFollows = true)
    {
        facade.CursorMoved(MPunktXY(x, y), mitFang, CL, action, transformationFollows);
    }
    // The preview the construction object would give: fixed world polylines.
    void preview(MRaumElemente kind, Polylines lines)
    {
        facade.ConstructionElem = kind;
        facade.CalcPreviewFunction
            = [lines](const twCollectedPointList *, Polylines &paint, const MPunkt &, vxAktion) {
                  paint = lines;
                  return true;
              };
    }
    std::vector<const MDrawItem *> entries(MElementTyp kind)
    {
        std::vector<const MDrawItem *> out;
        for (int i = 0; i < xor_().Count(); ++i)
            if (const MDrawItem *e = xor_().get(i); e && e->Kind == kind)
                out.push_back(e);
        return out;
    }
    int addEnd(double x1, double y1, double x2, double y2)
    {
        MLinie l = line(W(x1, y1), W(x2, y2));
        l.Steuerung.Fang = {F::catEnd};
        return facade.Add(&element, l);
    }

    twCollectedPointList points;
};

std::vector<MPunkt> rect(double x1, double y1, double x2, double y2)
{
    return {DrawFixture::W(x1, y1), DrawFixture::W(x2, y1), DrawFixture::W(x2, y2), DrawFixture::W(x1, y2)};
}

} // namespace

TEST_F(RubberBandTest, EntriesFollowTheirAnchorCodes)
{
    MLinie l;
    InitLinie(l);
    l.p1 = MPunktXYZ(10, 10, -1);
    l.p2 = MPunktXYZ(30, 40, -2);
    facade.AddXOR(l, true);
    MLinie fixed;
    InitLinie(fixed);
    fixed.p1 = MPunktXYZ(5, 6, 0);
    fixed.p2 = MPunktXYZ(7, 8, 1);
    facade.AddXOR(fixed, true);
    ASSERT_EQ(xor_().get(0)->ScreenIndex, 1) << "marked until its first redraw";

    cursor(200, 150);
    const MLinie *a = xor_().get(0)->as<MLinie>();
    EXPECT_EQ(a->p1.x, 210) << "-1 moves by the cursor vector";
    EXPECT_EQ(a->p1.y, 160);
    EXPECT_EQ(a->p2.x, 200) << "-2 goes to the cursor vector";
    EXPECT_EQ(a->p2.z, -2) << "z stays";
    const MLinie *b = xor_().get(1)->as<MLinie>();
    EXPECT_EQ(b->p1.x, 5) << "any other code stays";
    EXPECT_EQ(b->p2.x, 200) << "1 goes to the cursor position";
    EXPECT_EQ(xor_().get(0)->ScreenIndex, 0);
    const KvoVectObject *o = objOf(*xor_().get(0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->kvoParams.DrawOrder, 1023);
    EXPECT_EQ(o->kvoParams.ConstructionCommand, IEVect_vx10Command::vx10_XORLinie);
    EXPECT_EQ(o->Koords.PolyPoints[1], QPointF(200, 150));

    // Near a line end: code 1 follows the catch point.
    addEnd(300, 300, 400, 300);
    cursor(303, 304);
    EXPECT_EQ(xor_().get(1)->as<MLinie>()->p2.x, 300);
}

TEST_F(RubberBandTest, ARepeatedSnapKeepsTheRubberBandOnTheSnapPoint)
{
    addEnd(300, 300, 400, 300);
    MLinie l;
    InitLinie(l);
    l.p1 = MPunktXYZ(10, 10, 0);
    l.p2 = MPunktXYZ(0, 0, -2);
    facade.AddXOR(l, true);
    cursor(303, 304, true);
    ASSERT_EQ(facade.CatchObject()->CatchTyp, F::catEnd);
    EXPECT_EQ(xor_().get(0)->as<MLinie>()->p2.x, 300);
    cursor(302, 302, false); // the same snap, not forced
    const MLinie *band = xor_().get(0)->as<MLinie>();
    EXPECT_EQ(band->p2.x, 300) << "not the origin";
    EXPECT_EQ(band->p2.y, 300);
    EXPECT_EQ(draw().cursorVector().x, 300);
    EXPECT_EQ(entries(MElementTyp::elemCatchInformation).size(), 1u) << "the symbol stays";
}

TEST_F(RubberBandTest, PreviewsAreDottedOrSolidInTheMappingPenWhileCalibrating)
{
    preview(MRaumElemente::reNeck, {rect(100, 100, 200, 150)});
    cursor(500, 500, true, &points, vxAktion::actConstruct1, false);
    std::vector<const MDrawItem *> lines = entries(MElementTyp::elemLinie);
    ASSERT_EQ(lines.size(), 4u) << "three sides from the loop and the closing one";
    for (const MDrawItem *e : lines) {
        EXPECT_EQ(e->as<MLinie>()->Params.Stil, Qt::DotLine);
        EXPECT_EQ(e->as<MLinie>()->Params.Kartierungsnummer, -1);
        EXPECT_EQ(objOf(*e)->ObjStyle.PenStyle, TPenStyle::psDot);
    }
    EXPECT_EQ(lines[3]->as<MLinie>()->p1.x, 100) << "closing: from the last point to the first";
    EXPECT_EQ(lines[3]->as<MLinie>()->p1.y, 150);

    // A calibration step draws the collected points in mapping 1's pen.
    struct ProjectGuard
    {
        ProjectGuard() { CreateProjectManagement(); }
        ~ProjectGuard() { FreeProjectManagement(); }
    } project;
    getProjectManagement()->setZoomObject(
        std::make_unique<twZoomObject>(MPunktXY(1000, 800), MPunktXY(2000, 1500)));
    ASSERT_TRUE(getProjectManagement()->initialize());
    MKartierungEintrag m1 = getKartierungsverwaltung()->GetKartierung(1);
    m1.CommonData.RandStaerke = 300; // wider than a pen can be
    m1.CommonData.Randfarbe = 0x0000FF;
    getKartierungsverwaltung()->SetKartierung(1, m1);
    struct Case
    {
        vxCalibrationAction step;
        bool mapped;
        std::size_t lines;
    };
    const Case cases[] = {{vxCalibrationAction::calActAddLine1, true, 4},
        {vxCalibrationAction::calActSetPoint2, false, 4}, {vxCalibrationAction::calActMoveGrid, false, 0}};
    for (const Case &c : cases) {
        facade.CleanUpXOR();
        facade.calibrationAction = [c] { return c.step; };
        cursor(500, 500, true, &points, vxAktion::actConstruct1, false);
        lines = entries(MElementTyp::elemLinie);
        ASSERT_EQ(lines.size(), c.lines) << int(c.step);
        if (c.lines == 0)
            continue;
        const MLinie *first = lines[0]->as<MLinie>();
        EXPECT_EQ(first->Params.Stil, c.mapped ? Qt::SolidLine : Qt::DotLine) << int(c.step);
        EXPECT_EQ(first->Params.Kartierungsnummer, c.mapped ? 1 : -1);
        if (c.mapped) {
            EXPECT_EQ(first->Params.Breite, 255) << "a border above 255 draws 255 wide";
            EXPECT_EQ(objOf(*lines[0])->ObjStyle.PenColor, 0x0000FFu);
            EXPECT_EQ(lines[3]->as<MLinie>()->Params.Stil, Qt::DotLine) << "the closing line stays dotted";
        }
    }
}

TEST_F(RubberBandTest, PreviewShapesByConstructionKind)
{
    struct Case
    {
        const char *name;
        MRaumElemente kind;
        vxAktion action;
        std::vector<MPunkt> points;
        std::size_t lines;
        std::size_t arcs;
    };
    const Case cases[] = {
        {"dimension skips its first segment", MRaumElemente::reLinienBemassung, vxAktion::actConstruct1,
            rect(100, 100, 200, 200), 3, 0},
        {"parallel contour stays open", MRaumElemente::reParalleleKontur, vxAktion::actConstruct1,
            rect(100, 100, 200, 200), 3, 0},
        {"arc rectangle adds its base", MRaumElemente::reBogenRechteck, vxAktion::actConstruct1,
            rect(100, 100, 200, 200), 5, 0},
        {"circular arc gives an arc entry", MRaumElemente::reKreisBogen, vxAktion::actConstruct1,
            rect(100, 100, 200, 200), 0, 1},
        {"moving shows no preview", MRaumElemente::reNeck, vxAktion::actMove, rect(100, 100, 200, 200), 0, 0},
        {"no kind, nothing", MRaumElemente::reNone, vxAktion::actConstruct1, rect(100, 100, 200, 200), 0, 0},
    };
    for (const Case &c : cases) {
        preview(c.kind, {c.points});
        cursor(600, 600, true, &points, c.action, false);
        EXPECT_EQ(entries(MElementTyp::elemLinie).size(), c.lines) << c.name;
        EXPECT_EQ(entries(MElementTyp::elemBogen).size(), c.arcs) << c.name;
        facade.CleanUpXOR();
    }

    // Two points of another kind make a help line over the whole picture.
    preview(MRaumElemente::reRechteck, {{W(100, 400), W(200, 400)}});
    cursor(600, 600, true, &points, vxAktion::actConstruct1, false);
    const std::vector<const MDrawItem *> lines = entries(MElementTyp::elemLinie);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->as<MLinie>()->Params.Typ, MRaumElemente::reHLinie);
    const KvoVectObject *o = objOf(*lines[0]);
    EXPECT_EQ(o->Koords.PolyPoints[0].x(), -20);
    EXPECT_EQ(o->Koords.PolyPoints[1].x(), 1020);

    // Without collected points only a point preview is computed, not drawn.
    int asked = 0;
    facade.ConstructionElem = MRaumElemente::rePunkt;
    facade.CalcPreviewFunction = [&](const twCollectedPointList *, Polylines &, const MPunkt &, vxAktion) {
        ++asked;
        return true;
    };
    cursor(600, 600, true, nullptr, vxAktion::actConstruct1, false);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(entries(MElementTyp::elemLinie).empty());
}

TEST_F(RubberBandTest, HelpLinesCrossThePicture)
{
    struct Case
    {
        const char *name;
        bool checkBounds;
        Qt::PenStyle pen;
        double x1, x2;
    };
    const Case cases[] = {
        {"bounded", true, Qt::SolidLine, -20, 1020},
        {"dashed", false, Qt::DashLine, -20, 1020},
        {"solid without bounds: ten times", false, Qt::SolidLine, 1020 + 10 * (-1040), -20 + 10 * 1040},
    };
    for (const Case &c : cases) {
        MLinie l;
        InitLinie(l);
        l.p1 = MPunktXY(400, 400);
        l.p2 = MPunktXY(600, 400);
        l.Params.Typ = MRaumElemente::reHLinie;
        l.Params.checkBounds = c.checkBounds;
        l.Params.Stil = c.pen;
        EXPECT_FALSE(facade.TestIfHelpLine(l)) << c.name;
        EXPECT_DOUBLE_EQ(l.p1.x, c.x1) << c.name;
        EXPECT_DOUBLE_EQ(l.p2.x, c.x2) << c.name;
        EXPECT_DOUBLE_EQ(l.p1.y, 400) << c.name;
    }
    MLinie diagonal;
    InitLinie(diagonal);
    diagonal.p1 = MPunktXY(0, 0);
    diagonal.p2 = MPunktXY(10, 8);
    diagonal.Params.Typ = MRaumElemente::reHLinie;
    facade.TestIfHelpLine(diagonal);
    EXPECT_NEAR(diagonal.p1.x, -20, 1e-9) << "through the corner";
    EXPECT_NEAR(diagonal.p2.x, 1020, 1e-9);
    EXPECT_NEAR(diagonal.p2.y, 816, 1e-9);

    MLinie plain;
    InitLinie(plain);
    plain.p2 = MPunktXY(5, 5);
    facade.TestIfHelpLine(plain);
    EXPECT_EQ(plain.p2.x, 5) << "not a help line: unchanged";
}

TEST_F(RubberBandTest, TheSelectionRectangleIsAWorldRectanglesImage)
{
    twZoomObject &zoom = *facade.fangObjekt().zoom();
    zoom.ApplyStretch(MPunktXY(100, 100), MPunktXY(900, 150), MPunktXY(800, 700), MPunktXY(200, 650), 500,
        400, QStringLiteral("Wand"), MCalibrationMethod::CalibrationMethodByRectangle,
        MCalibrationByValue::calBy2Values);
    ASSERT_TRUE(zoom.IsStretchApplied());
    facade.Select(300, 200, 600, 500);
    MPunkt a = MPunktXY(300, 200), b = MPunktXY(600, 500);
    zoom.zoom2global(a);
    zoom.zoom2global(b);
    MPunkt corners[4] = {a, MPunktXY(b.x, a.y), b, MPunktXY(a.x, b.y)};
    for (MPunkt &p : corners)
        zoom.global2zoom(p);
    for (int k = 0; k < 4; ++k) {
        const KvoVectObject *o = surface.GetKvoObj(draw().LSelectionRectangleIndex[std::size_t(k)]);
        ASSERT_NE(o, nullptr);
        EXPECT_NEAR(o->Koords.PolyPoints[0].x(), corners[k].x, 1e-6);
        EXPECT_NEAR(o->Koords.PolyPoints[0].y(), corners[k].y, 1e-6);
        EXPECT_EQ(o->kvoParams.GroupNr, -1);
    }
    EXPECT_GT(std::abs(corners[1].y - 200), 1) << "not the screen rectangle";
    EXPECT_TRUE(draw().getUpdateEnabled());

    const int before = surface.ObjectsCount();
    facade.Deselect();
    EXPECT_EQ(surface.ObjectsCount(), before - 4);
    EXPECT_EQ(draw().LSelectionRectangleIndex[0], -1);
    facade.Deselect(); // none shown: only deselects
    EXPECT_EQ(surface.ObjectsCount(), before - 4);
}

TEST_F(RubberBandTest, PrecisionCircleListsAndHiding)
{
    MBogen circle;
    InitBogen(circle);
    circle.p1 = MPunktXY(290, 290);
    circle.p2 = MPunktXY(310, 310);
    facade.createPrecisionCircle(circle);
    facade.createPrecisionCircle(circle);
    EXPECT_EQ(persistent().Count(), 2) << "the first circle stays";
    facade.removePrecisionCircle();
    EXPECT_EQ(persistent().Count(), 1);
    EXPECT_EQ(draw().LPrecisionCircleIndex, -1);

    cursor(700, 700);
    const MDrawItem *drawnCircle = persistent().get(0);
    ASSERT_NE(drawnCircle->Handle, -1) << "shown without a snap symbol";
    EXPECT_EQ(objOf(*drawnCircle)->Kind, TIEVObjectKind::iekCIRCLE);
    EXPECT_EQ(objOf(*drawnCircle)->Koords.x2 - objOf(*drawnCircle)->Koords.x1, 20);

    addEnd(300, 300, 400, 300);
    cursor(303, 303);
    ASSERT_EQ(facade.CatchObject()->CatchTyp, F::catEnd);
    EXPECT_EQ(persistent().get(0)->Handle, -1) << "hidden while a symbol shows";
    cursor(700, 700);
    EXPECT_NE(persistent().get(0)->Handle, -1);

    // CleanUpXOR leaves the persistent list; DelLastXOR spares the index of
    // the precision circle.
    MLinie l;
    InitLinie(l);
    facade.AddXOR(l, true);
    facade.AddXOR(l, true);
    facade.CleanUpXOR();
    EXPECT_EQ(xor_().Count(), 0);
    EXPECT_EQ(persistent().Count(), 1);
    l.p1.x = 1;
    facade.AddXOR(l, true);
    l.p1.x = 2;
    facade.AddXOR(l, true);
    facade.createPrecisionCircle(circle); // index 1 in the persistent list
    ASSERT_EQ(draw().LPrecisionCircleIndex, 1);
    facade.DelLastXOR(MElementTyp::elemLinie);
    ASSERT_EQ(xor_().Count(), 1);
    EXPECT_EQ(xor_().get(0)->as<MLinie>()->p1.x, 2) << "entry 1 has the circle's index and stays";
    draw().DelXOR(5, xor_());
    draw().DelXOR_persistent(9);
    EXPECT_EQ(xor_().Count(), 1);
    EXPECT_EQ(persistent().Count(), 2);
}

TEST_F(RubberBandTest, PolygonAndChangedLines)
{
    const int h = draw().ZeichneXORPolygon({MPunktXY(10, 10), MPunktXY(50, 10), MPunktXY(30, 40)});
    ASSERT_NE(h, -1);
    EXPECT_TRUE(draw().aXORPolygonpainted);
    EXPECT_EQ(surface.GetKvoObj(h)->polyCount(), 4);
    facade.CleanUpXOR();
    EXPECT_EQ(surface.GetKvoObj(h), nullptr);
    EXPECT_FALSE(draw().aXORPolygonpainted);

    MLinie l;
    InitLinie(l);
    l.p2 = MPunktXY(5, 5);
    const int id = facade.AddXOR(l, true);
    cursor(700, 700);
    l.p2 = MPunktXY(50, 60);
    draw().ChangeXOR(id, l);
    EXPECT_EQ(objOf(*xor_().get(id))->Koords.PolyPoints[1], QPointF(50, 60));
}
