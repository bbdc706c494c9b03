#include "engine/view/CatchObject.h"

#include "helpers/DrawFixture.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace CommonStructs;

namespace {

using F = MFangTyp;

// Snapping over items drawn through the facade: the screen lists are what
// the draw object made of them, in picture pixels.
class CatchTest : public ::testing::Test, public DrawFixture
{
protected:
    MLinie lineAt(double x1, double y1, double x2, double y2, MFangTypen fang)
    {
        MLinie l = line(W(x1, y1), W(x2, y2));
        l.Steuerung.Fang = fang;
        return l;
    }
    int addLine(double x1, double y1, double x2, double y2, MFangTypen fang = {F::catEnd, F::catMiddle},
        MPrioritaet prio = MPrioritaet::prioStandard, twAttributObjekt *owner = nullptr)
    {
        MLinie l = lineAt(x1, y1, x2, y2, fang);
        l.Steuerung.Prioritaet = prio;
        return facade.Add(owner ? owner : &element, l);
    }
    int addPoint(double x, double y)
    {
        MZeichenpunkt p;
        p.P = W(x, y);
        p.Steuerung.Fang = {F::catEnd};
        return facade.Add(&element, p);
    }
    // The cursor at picture pixel (x, y): the answer, the point as it comes
    // back, and the catch kind.
    struct Move
    {
        bool result;
        MPunkt p;
        MFangTyp kind;
    };
    Move move(double x, double y, bool force = true, bool doCatch = true)
    {
        MPunkt p = MPunktXY(x, y);
        const bool r = catcher().CursorMoved(p, force, doCatch);
        return {r, p, catcher().CatchTyp};
    }
    const MDrawItem *caughtItem() { return catcher().lastPickedItem(); }
};

} // namespace

TEST_F(CatchTest, EachSearchFamilyGivesItsKindWorldPointAndItem)
{
    const int point = addPoint(50, 50);
    const int ends = addLine(100, 100, 200, 100);
    const int contour = addLine(100, 300, 300, 300, {F::catContour});
    MBogen b;
    InitBogen(b);
    b.Konstant = false;
    b.p1 = W(400, 400);
    b.p2 = W(500, 500);
    b.p3 = W(500, 450);
    b.P4 = W(450, 400);
    b.Steuerung.Fang = {F::catEnd};
    const int arc = facade.Add(&element, b);
    MBemassung d;
    d.p1 = W(600, 100);
    d.p2 = W(600, 150);
    d.p3 = W(800, 150);
    d.P4 = W(800, 100);
    d.Steuerung.Fang = {F::catEnd};
    const int dim = facade.Add(&element, d);
    MText t;
    t.P = W(100, 600);
    t.Box = {W(90, 590), W(150, 590), W(150, 610), W(90, 610)};
    t.Steuerung.Fang = {F::catEnd};
    const int text = facade.Add(&element, t);

    struct Case
    {
        const char *name;
        double x, y;
        MFangTyp kind;
        int id;
        MPunkt world;
    };
    const Case cases[] = {
        {"screen point", 53, 54, F::catEnd, point, W(50, 50)},
        {"line end", 197, 103, F::catEnd, ends, W(200, 100)},
        {"line middle", 151, 98, F::catMiddle, ends, W(150, 100)},
        {"contour foot", 180, 304, F::catContour, contour, W(180, 300)},
        {"arc end", 498, 452, F::catEnd, arc, W(500, 450)},
        {"dimension corner", 797, 148, F::catEnd, dim, W(800, 150)},
        {"dimension segment", 700, 154, F::catContour, dim, W(700, 150)},
        {"text anchor", 125, 615, F::catContour, text, W(100, 600)},
    };
    for (const Case &c : cases) {
        const Move m = move(c.x, c.y);
        EXPECT_TRUE(m.result) << c.name;
        EXPECT_EQ(m.kind, c.kind) << c.name;
        EXPECT_NEAR(m.p.x, c.world.x, 1e-6) << c.name;
        EXPECT_NEAR(m.p.y, c.world.y, 1e-6) << c.name;
        ASSERT_NE(caughtItem(), nullptr) << c.name;
        EXPECT_EQ(caughtItem()->ID, c.id) << c.name;
        EXPECT_EQ(catcher().LastObject, &element) << c.name;
        EXPECT_EQ(catcher().LastWorldCatchPoint().z, 0) << c.name;
    }
    // Nothing near: no kind, the cursor stays, the world catch point is the
    // cursor in the world.
    const Move none = move(950, 750);
    EXPECT_TRUE(none.result);
    EXPECT_EQ(none.kind, F::catNone);
    EXPECT_EQ(none.p.x, 950);
    EXPECT_NEAR(catcher().LastWorldCatchPoint().y, 799 - 750, 1e-9);
    EXPECT_EQ(caughtItem(), nullptr);
    EXPECT_EQ(catcher().FangEndpunkt.p1.x, 800) << "the record keeps its last snap point";
}

TEST_F(CatchTest, TiesGoToTheLaterCandidateAndGridLosesByATenth)
{
    // Within a family a later candidate at the same distance replaces the
    // earlier one; the first family that catches ends the search.
    const int first = addLine(95, 100, 95, 200);
    const int second = addLine(105, 100, 105, 200);
    move(100, 100);
    EXPECT_EQ(caughtItem()->ID, second);
    const int point = addPoint(107, 100);
    move(100, 100);
    EXPECT_EQ(caughtItem()->ID, point) << "points are searched first; lines are not searched then";
    for (int id : {first, second, point})
        facade.Delete(id);

    struct Case
    {
        const char *name;
        double gridEnd, plainEnd;
        bool gridFirst;
        MFangTyp kind;
    };
    // Cursor at (300, 300); the grid line ends gridEnd to the right, the
    // plain one plainEnd above.
    const Case cases[] = {
        {"grid alone", 3, 50, true, F::catGrid},
        {"plain slightly farther after grid", 3, 3.05, true, F::catEnd},
        {"plain clearly farther after grid", 3, 3.2, true, F::catGrid},
        {"grid after plain at the same distance", 3, 3, false, F::catGrid},
    };
    for (const Case &c : cases) {
        std::vector<int> ids;
        auto addGrid = [&] {
            ids.push_back(
                addLine(300 + c.gridEnd, 300, 300 + c.gridEnd, 500, {F::catEnd}, MPrioritaet::prioRaster));
        };
        auto addPlain = [&] { ids.push_back(addLine(300, 300 - c.plainEnd, 300, 0, {F::catEnd})); };
        if (c.gridFirst) {
            addGrid();
            addPlain();
        } else {
            addPlain();
            addGrid();
        }
        EXPECT_EQ(move(300, 300).kind, c.kind) << c.name;
        for (int id : ids)
            facade.Delete(id);
    }
}

TEST_F(CatchTest, PerpendicularFromTheLastClickPoint)
{
    const int id = addLine(100, 100, 300, 100, {F::catEnd});
    catcher().LotFang = true;
    catcher().LastClickPoint = W(180, 40);
    const Move m = move(182, 104);
    EXPECT_EQ(m.kind, F::catPerpendicular);
    EXPECT_NEAR(m.p.x, 180, 1e-9);
    EXPECT_NEAR(m.p.y, W(0, 100).y, 1e-9);
    EXPECT_EQ(caughtItem()->ID, id);
    EXPECT_EQ(catcher().FangLot.p1.x, 180) << "picture pixels";

    catcher().LotFang = false;
    EXPECT_EQ(move(182, 104).kind, F::catNone);
}

TEST_F(CatchTest, ContourPrefersTheShorterLine)
{
    addLine(0, 200, 900, 200, {F::catContour});
    const int shorter = addLine(150, 195, 250, 205, {F::catContour});
    const Move m = move(200, 203);
    EXPECT_EQ(m.kind, F::catContour);
    EXPECT_EQ(caughtItem()->ID, shorter);
}

// Help lines are caught at the foot from the cursor; a cursor that lies on
// one stays there, whatever other help line runs near.
TEST_F(CatchTest, ACursorOnAHelpLineIsNotPulledToTheNextOne)
{
    auto addHelpLine = [&](double y) {
        MLinie l = lineAt(100, y, 300, y, {F::catEnd});
        l.Params.Typ = MRaumElemente::reHLinie;
        return facade.Add(&element, l);
    };
    const int beside = addHelpLine(106);
    addHelpLine(100);
    Move m = move(200, 100);
    EXPECT_EQ(m.kind, F::catNone);
    EXPECT_NEAR(m.p.y, 100, 1e-9) << "the cursor stays";

    m = move(200, 104);
    EXPECT_EQ(m.kind, F::catContour);
    EXPECT_NEAR(m.p.y, W(0, 106).y, 1e-9) << "the nearer of the two";
    EXPECT_EQ(caughtItem()->ID, beside);
}

TEST_F(CatchTest, VirtualExtensionIsStretchedThreeTimes)
{
    catcher().doCatchvirtualStraights = [] { return true; };
    const int id = addLine(100, 100, 200, 100, {F::catVirtualExtension});
    const Move m = move(300, 104);
    EXPECT_EQ(m.kind, F::catVirtualExtension);
    EXPECT_NEAR(m.p.x, 300, 1e-9);
    EXPECT_NEAR(m.p.y, W(0, 100).y, 1e-9);
    EXPECT_EQ(caughtItem()->ID, id);
    MPunkt a, b;
    EXPECT_TRUE(catcher().getLastCatchedLinePoints(a, b));
    EXPECT_EQ(a.x, 100);
    EXPECT_NEAR(catcher().FangVirtualExtension.p1.x, -100, 1e-9);
    EXPECT_NEAR(catcher().FangVirtualExtension.p2.x, 400, 1e-9);
    EXPECT_NEAR(catcher().FangVirtualExtension.p1.y, 100, 1e-9) << "in picture pixels";

    catcher().doCatchvirtualStraights = [] { return false; };
    EXPECT_EQ(move(300, 104).kind, F::catNone);
}

TEST_F(CatchTest, KeptAndRepeatedSnaps)
{
    addLine(100, 100, 200, 100, {F::catEnd});
    const Move first = move(103, 102);
    ASSERT_EQ(first.kind, F::catEnd);

    // Within the catch width without searching: the snap stays.
    const Move kept = move(106, 104, false, false);
    EXPECT_TRUE(kept.result);
    EXPECT_TRUE(catcher().islastCatchPointused());
    EXPECT_EQ(kept.p.x, 106) << "the point is left as it came";
    const Move away = move(150, 150, false, false);
    EXPECT_FALSE(catcher().islastCatchPointused());
    EXPECT_EQ(away.kind, F::catNone);

    // The same snap again without Force answers false and gives the
    // previous world point back; its kind stays.
    move(103, 102);
    const Move again = move(101, 101, false);
    EXPECT_FALSE(again.result);
    EXPECT_NEAR(again.p.x, 100, 1e-9);
    EXPECT_NEAR(again.p.y, W(0, 100).y, 1e-9);
    EXPECT_EQ(again.kind, F::catEnd);
    EXPECT_TRUE(move(101, 101, true).result) << "Force snaps anew";
}

TEST_F(CatchTest, CatchableClassesSwitchesAndExclusions)
{
    addLine(100, 100, 200, 100, {F::catEnd});
    struct Case
    {
        const char *name;
        std::optional<QStringList> classes;
        MFangTyp kind;
    };
    const Case cases[] = {
        {"no list: every class", std::nullopt, F::catEnd},
        {"empty list: none", QStringList {}, F::catNone},
        {"listed exactly", QStringList {QStringLiteral("twAttributObjekt")}, F::catEnd},
        {"case matters", QStringList {QStringLiteral("twattributobjekt")}, F::catNone},
    };
    for (const Case &c : cases) {
        catchSettings().fangbareObjekte = c.classes;
        EXPECT_EQ(move(101, 101).kind, c.kind) << c.name;
    }
    catchSettings().fangbareObjekte.reset();

    catcher().DontCatch = &element;
    EXPECT_EQ(move(101, 101).kind, F::catNone) << "the element being drawn";
    catcher().DontCatch = nullptr;

    catchSettings().NoCatchPoints = true;
    const Move off = move(101, 101);
    EXPECT_TRUE(off.result);
    EXPECT_EQ(off.kind, F::catNone);
    EXPECT_EQ(off.p.x, 101);
    catchSettings().NoCatchPoints = false;

    catcher().Fangenabled = false;
    EXPECT_FALSE(move(101, 101).result);
}

TEST_F(CatchTest, CatchWidthFollowsTheZoom)
{
    struct Case
    {
        int world;
        double zoom;
        int width;
    };
    const Case cases[] = {{0, 100, 0}, {10, 100, 10}, {10, 400, 2}, {10, 5000, 1}, {10, 50, 20}};
    for (const Case &c : cases) {
        catchSettings().WeltFangweite = c.world;
        surface.setZoom(c.zoom);
        EXPECT_EQ(catcher().getCatchwidth(), c.width) << c.world << " at " << c.zoom;
    }
}

TEST_F(CatchTest, PickingCombinesTheFamilies)
{
    twAttributObjekt other;
    const int line = addLine(100, 100, 300, 100, {F::catEnd});
    MBogen b;
    InitBogen(b);
    b.Konstant = false;
    b.p1 = W(150, 110);
    b.p2 = W(250, 210);
    b.p3 = W(200, 110);
    b.P4 = W(200, 110);
    const int arc = facade.Add(&other, b);
    MFlaeche a;
    a.Ecken = {W(500, 500), W(700, 500), W(700, 700), W(500, 700)};
    a.AnzahlEcken = 4;
    a.Steuerung.Fang = {F::catEnd};
    const int area = facade.Add(&element, a);
    MFlaeche inner = a;
    inner.Ecken = {W(550, 550), W(650, 550), W(650, 650), W(550, 650)};
    const int small = facade.Add(&element, inner);
    MLinie h = lineAt(0, 400, 10, 400, {F::catEnd});
    h.Params.Typ = MRaumElemente::reHLinie;
    const int help = facade.Add(&element, h);

    auto pick = [&](double x, double y, bool force = true) {
        catcher().CursorPos = MPunktXY(x, y);
        const MDrawItem *i = catcher().doCatchObject(force);
        return i ? i->ID : -1;
    };
    EXPECT_EQ(pick(150, 103), line);
    EXPECT_EQ(pick(200, 113), arc) << "near the arc's outline";
    EXPECT_EQ(pick(200, 104), line) << "an arc farther than the line is not taken";
    EXPECT_EQ(pick(600, 600), small) << "of equally near areas the smaller";
    EXPECT_EQ(pick(510, 510), area);
    EXPECT_EQ(pick(800, 400), help) << "the help line reaches across the picture";
    EXPECT_EQ(pick(800, 200), -1);

    b.Steuerung.Prioritaet = MPrioritaet::prioAktiv;
    facade.Change(&other, arc, b, true);
    EXPECT_EQ(pick(200, 104), arc) << "an active arc is taken although farther";

    // With a catch kind and without forcing, nothing under the cursor gives
    // the item caught last.
    move(101, 101);
    ASSERT_EQ(catcher().CatchTyp, F::catEnd);
    EXPECT_EQ(pick(800, 200, false), line);
    EXPECT_EQ(pick(800, 200, true), -1);
}

TEST_F(CatchTest, AWorldPointIsCarriedIntoTheCurrentStretchView)
{
    twZoomObject &zoom = *facade.fangObjekt().zoom();
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    auto view = [&](const QUuid &guid, double skew) {
        zoom.ApplyStretch(MPunktXY(100, 100), MPunktXY(900, 100 + skew), MPunktXY(850, 700),
            MPunktXY(150, 650), 500, 400, QStringLiteral("Wand"),
            MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
        MStretchParams sp = zoom.StretchParams();
        sp.GUID = guid;
        zoom.setStretchParams(sp);
    };
    view(a, 0);
    zoom.AddStretchview();
    view(b, 120);
    zoom.AssignStretchview(0);
    MZeichenpunkt p;
    p.P = MPunktXY(200, 150); // world of view a
    p.Steuerung.Fang = {F::catEnd};
    const int id = facade.Add(&element, p);
    const MZeichenpunkt *screen = facade.fangObjekt().LScrPunktListe.get(draw().item(id)->ScreenIndex);
    EXPECT_EQ(screen->Steuerung.StretchID, a);
    const MPunkt pixel = screen->P;

    zoom.AssignStretchview(1);
    MPunkt expected = pixel;
    zoom.zoom2global(expected);
    const Move m = move(pixel.x + 2, pixel.y + 1);
    ASSERT_EQ(m.kind, F::catEnd);
    EXPECT_NEAR(m.p.x, expected.x, 1e-6) << "the same picture point in view b's world";
    EXPECT_NEAR(m.p.y, expected.y, 1e-6);
    EXPECT_GT(std::abs(expected.x - 200) + std::abs(expected.y - 150), 1) << "the views differ";
    EXPECT_EQ(zoom.currentStretchParams().GUID, b) << "view b stays current";
}
