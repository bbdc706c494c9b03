#include "engine/view/DrawObject.h"

#include "engine/model/GraphicalBitmapElement.h"
#include "engine/view/ProjectManagement.h"
#include "helpers/DrawFixture.h"
#include "support/ScriptedPrompt.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace CommonStructs;
using imageview::TIEVObjectKind;
using imageview::TIEVStyleFlag;

namespace {

MBogen arc(double radius, bool help)
{
    MBogen b;
    InitBogen(b);
    b.Konstant = false;
    b.Hilfsbogen = help;
    b.radius = radius;
    b.p1 = MPunktXY(500 - 100, 400 - 100);
    b.p2 = MPunktXY(500 + 100, 400 + 100);
    b.p3 = MPunktXY(600, 400);
    b.P4 = MPunktXY(500, 500);
    return b;
}

} // namespace

TEST(InteractionFacade, RegistrationAndActivePaintBox)
{
    TImageEnVect a, b;
    vxZeichenObjekt_InteractionClass facade {vxZeichenObjekt_InteractionClass::EmptyTag {}};
    vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;
    EXPECT_EQ(facade.PaintBoxCount(), -1);
    EXPECT_EQ(facade.PaintBox(), nullptr);
    EXPECT_EQ(facade.Add(nullptr, MLinie {}), -1) << "no draw object: nothing drawn";
    facade.setUpdateEnabled(false, 1); // does nothing

    facade.registerPaintbox(&a);
    EXPECT_EQ(facade.PaintBoxCount(), 0);
    EXPECT_EQ(facade.PaintBox(), &a);
    EXPECT_EQ(facade.GetActiveDrawObject()->LNr, 0);
    EXPECT_THROW(facade.PaintBox(1), std::out_of_range);
    QTimer timer;
    EXPECT_EQ(facade.PaintBox(&timer), &a) << "a sender that is no surface";
    EXPECT_EQ(facade.PaintBox(static_cast<QObject *>(&b)), &b);

    vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 2;
    EXPECT_EQ(facade.PaintBox(), nullptr) << "2 with one paint box selects none";
    facade.registerPaintbox(&b);
    EXPECT_EQ(facade.PaintBox(), &b);
    EXPECT_EQ(facade.GetActiveDrawObject()->LNr, 1);
    vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;

    twDrawObject *first = facade.GetActiveDrawObject();
    EXPECT_TRUE(facade.unregistervxZeichenObjekt(first));
    EXPECT_FALSE(facade.unregistervxZeichenObjekt(first));
    EXPECT_EQ(facade.PaintBoxCount(), 0);
    EXPECT_EQ(facade.PaintBox(0), &b) << "the other moved to slot 0";
    EXPECT_TRUE(facade.unregistervxZeichenObjekt(facade.GetActiveDrawObject()));
    EXPECT_EQ(facade.PaintBoxCount(), -1);
}

TEST(InteractionFacade, UpdateLockIsAnOwnerTag)
{
    struct Step
    {
        bool value;
        int lock;
        bool enabledAfter;
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"another tag cannot lift", {{false, 848, false}, {true, 835, false}}},
        {"the same tag lifts", {{false, 848, false}, {true, 848, true}}},
        {"tag 0 always acts", {{false, 848, false}, {true, 0, true}}},
        {"disabling again with another tag changes nothing",
            {{false, 848, false}, {false, 835, false}, {true, 835, false}, {true, 848, true}}},
        {"a free lock takes any tag",
            {{false, 1, false}, {true, 1, true}, {false, 2, false}, {true, 2, true}}},
    };
    for (const Case &c : cases) {
        DrawFixture f;
        const int before = f.surface.repaintCount();
        for (const Step &s : c.steps) {
            f.facade.setUpdateEnabled(s.value, s.lock);
            EXPECT_EQ(f.facade.getUpdateEnabled(), s.enabledAfter) << c.name;
        }
        EXPECT_EQ(f.surface.repaintCount(), before) << c.name << ": lifting never repaints";
    }
}

TEST(DrawObject, AddMakesSurfaceObjectsWithTheirAttributes)
{
    DrawFixture f;
    f.element.setConstructionCommand(IEVect_vx10Command::vx10_Linie);

    MLinie l = f.line(DrawFixture::W(10, 20), DrawFixture::W(110, 20));
    l.Params.Breite = 3;
    l.Params.Farbe = 0x0000FF;
    l.Params.Stil = Qt::DashLine;
    l.Params.Kartierungsnummer = 17;
    l.Params.checkBounds = false;
    l.boundingline = true;
    l.Steuerung.Prioritaet = MPrioritaet::prioStandard_Door_Window;
    const int line = f.facade.Add(&f.element, l);

    MBemassung dim;
    dim.p1 = DrawFixture::W(100, 100);
    dim.p2 = DrawFixture::W(100, 150);
    dim.p3 = DrawFixture::W(300, 150);
    dim.P4 = DrawFixture::W(300, 100);
    dim.Params.checkBounds = true;
    const int dimension = f.facade.Add(&f.element, dim);

    MZeichenpunkt pt;
    pt.P = DrawFixture::W(50, 60);
    pt.Params.Typ = MRaumElemente::rePunkt;
    pt.Params.Stil = Qt::NoPen;
    pt.FlParams.Stil = Qt::SolidPattern;
    pt.Params.Abzug.Typ = MSurfaceTypeTyp::FlAbzug_global;
    pt.Steuerung.Prioritaet = MPrioritaet::prioRaster;
    const int point = f.facade.Add(&f.element, pt);

    MFlaeche area;
    area.Ecken = {DrawFixture::W(0, 0), DrawFixture::W(100, 0), DrawFixture::W(100, 50)};
    area.AnzahlEcken = 3;
    area.FlParams.Fuellfarbe = 0x00FF00;
    area.FlParams.Stil = Qt::CrossPattern;
    area.FlParams.Kartierungsnummer = 5;
    area.FlParams.Abzug.Typ = MSurfaceTypeTyp::FlAbzug_eineranderenFarbe;
    area.FlParams.Abzug.Ref = 7;
    area.Steuerung.Prioritaet = MPrioritaet::prioBodenplatte;
    const int surface = f.facade.Add(&f.element, area);

    struct Expect
    {
        const char *name;
        int id;
        TIEVObjectKind kind;
        int drawOrder;
        int mapping;
        int points;
    };
    const Expect expected[] = {
        {"line", line, TIEVObjectKind::iekPOLYLINE, 101, 17, 2},
        {"dimension", dimension, TIEVObjectKind::iekPOLYLINE, 100, 0, 16},
        {"point", point, TIEVObjectKind::iekCIRCLE, 11, 0, 0},
        {"area", surface, TIEVObjectKind::iekPOLYLINE, 99, 5, 4},
    };
    for (const Expect &e : expected) {
        const KvoVectObject *o = f.obj(e.id);
        ASSERT_NE(o, nullptr) << e.name;
        EXPECT_EQ(o->Kind, e.kind) << e.name;
        EXPECT_EQ(o->kvoParams.DrawOrder, e.drawOrder) << e.name;
        EXPECT_EQ(o->kvoParams.GroupNr, e.mapping) << e.name;
        EXPECT_EQ(o->polyCount(), e.points) << e.name;
        EXPECT_EQ(o->kvoParams.ConstructionCommand, IEVect_vx10Command::vx10_Linie)
            << e.name << ": the element's";
        EXPECT_TRUE(o->kvoParams.Visible) << e.name;
        EXPECT_FALSE(o->kvoParams.IsActive) << e.name;
    }

    const KvoVectObject *lo = f.obj(line);
    EXPECT_EQ(lo->ObjStyle.PenWidth, 3);
    EXPECT_EQ(lo->ObjStyle.PenColor, 0x0000FFu);
    EXPECT_EQ(lo->ObjStyle.PenStyle, TPenStyle::psDash);
    EXPECT_TRUE(lo->ObjStyle.Style.contains(TIEVStyleFlag::ievnoCheckBounds));
    EXPECT_TRUE(lo->ObjStyle.Style.contains(TIEVStyleFlag::ievBoundingline));
    EXPECT_EQ(lo->Koords.PolyPoints[0], QPointF(10, 20)) << "picture pixels";
    EXPECT_EQ(lo->Koords.PolyPoints[1], QPointF(110, 20));

    const KvoVectObject *po = f.obj(point);
    EXPECT_EQ(po->ObjStyle.PenStyle, TPenStyle::psClear);
    EXPECT_EQ(po->Koords.x1, 44);
    EXPECT_EQ(po->Koords.y1, 54);
    EXPECT_EQ(po->Koords.x2 - po->Koords.x1 + 1, 13) << "2s + 1 wide";
    EXPECT_EQ(po->ObjStyle.BrushStyle, imageview::TBrushStyle::bsClear) << "a deduction point is not filled";
    EXPECT_EQ(po->kvoParams.xAbzug.Typ, MSurfaceTypeTyp::FlAbzug_global);

    const KvoVectObject *ao = f.obj(surface);
    EXPECT_EQ(ao->ObjStyle.BrushStyle, imageview::TBrushStyle::bsCross);
    EXPECT_EQ(ao->ObjStyle.PenStyle, TPenStyle::psClear);
    EXPECT_EQ(ao->kvoParams.xAbzug.Typ, MSurfaceTypeTyp::FlAbzug_eineranderenFarbe);
    EXPECT_EQ(ao->kvoParams.xAbzug.Ref, 7);
    EXPECT_EQ(ao->Koords.PolyPoints.back(), ao->Koords.PolyPoints.front()) << "closed by its first corner";

    // Screen copies: zoom points, owner entry and the stretch GUID.
    const MDrawItem *li = f.draw().item(line);
    const MLinie *scr = f.facade.fangObjekt().LScrLinienListe.get(li->ScreenIndex);
    EXPECT_EQ(scr->p1.x, 10);
    EXPECT_EQ(scr->p1.y, 20);
    EXPECT_EQ(scr->MidPoint.x, 60);
    EXPECT_EQ(scr->Steuerung.Owner, li);
    EXPECT_EQ(f.facade.record<MLinie>(line)->p1.y, 779) << "the world copy stays";
    EXPECT_EQ(li->Element, &f.element);
    const MFlaeche *sa = f.facade.fangObjekt().LScrFlaechenliste.get(f.draw().item(surface)->ScreenIndex);
    EXPECT_DOUBLE_EQ(sa->Groesse, 2500);
    const MBemassung *sd
        = f.facade.fangObjekt().LScrBemassungsListe.get(f.draw().item(dimension)->ScreenIndex);
    EXPECT_EQ(sd->p3.y, 150);
    EXPECT_EQ(f.facade.Count(), 4);
}

TEST(DrawObject, DrawOrderFollowsThePriority)
{
    const std::pair<MPrioritaet, int> table[]
        = {{MPrioritaet::prioBodenplatte, 99}, {MPrioritaet::prioStandard, 100},
            {MPrioritaet::prioStandard_Door_Window, 101}, {MPrioritaet::prioDeckenplatte, 102},
            {MPrioritaet::prioStandard_Module, 103}, {MPrioritaet::prioStandard_Text, 104},
            {MPrioritaet::prioStandard_Helpline, 105}, {MPrioritaet::prioDisabled, 10},
            {MPrioritaet::prioRaster, 11}, {MPrioritaet::prioDXF, 12}, {MPrioritaet::prioAktiv, 1022},
            {MPrioritaet::prioSnapSymbol, 1023}, {MPrioritaet::prioXORItem, 1024}};
    for (const auto &[prio, order] : table)
        EXPECT_EQ(DrawOrderOfPriority(prio, -5), order) << int(prio);
    EXPECT_EQ(DrawOrderOfPriority(MPrioritaet(99), -5), -5) << "any other value keeps the order";
}

TEST(DrawObject, ChangeUpdatesObjectWorldAndScreenCopy)
{
    DrawFixture f;
    MLinie l = f.line(DrawFixture::W(10, 10), DrawFixture::W(20, 10));
    const int id = f.facade.Add(&f.element, l);
    const int handle = f.draw().getPaintBoxID(id);

    l.p2 = DrawFixture::W(40, 30);
    l.Params.Farbe = 0x123456;
    l.Steuerung.Prioritaet = MPrioritaet::prioAktiv;
    f.facade.Change(&f.element, id, l, false, MLinienStatus::mlsInaktiv);
    const KvoVectObject *o = f.obj(id);
    EXPECT_EQ(f.draw().getPaintBoxID(id), handle) << "changed in place";
    EXPECT_EQ(o->ObjStyle.PenColor, 0x123456u);
    EXPECT_TRUE(o->kvoParams.IsActive) << "active exactly when prioAktiv";
    EXPECT_EQ(o->kvoParams.DrawOrder, 1022);
    EXPECT_EQ(o->Koords.PolyPoints[1], QPointF(20, 10)) << "without changePoints the polyline stays";
    const MDrawItem *item = f.draw().item(id);
    EXPECT_EQ(f.facade.fangObjekt().LScrLinienListe.get(item->ScreenIndex)->p2.x, 40)
        << "the screen copy follows";

    f.facade.Change(&f.element, id, l, true, MLinienStatus::mlsAktiv);
    EXPECT_EQ(o->Koords.PolyPoints[1], QPointF(40, 30));
    EXPECT_EQ(f.facade.record<MLinie>(id)->MidPoint.x, 25) << "the middle is recomputed";
    EXPECT_EQ(item->Changes, 2);

    f.facade.Change(&f.element, id, 4, false);
    EXPECT_EQ(f.facade.record<MLinie>(id)->Steuerung.Layer, 4);
    EXPECT_EQ(f.facade.fangObjekt().LScrLinienListe.get(item->ScreenIndex)->Steuerung.Layer, 4);

    // Another kind, or an unknown ID, changes nothing.
    f.facade.Change(&f.element, id, MBogen {}, true);
    f.facade.Change(&f.element, 99, l, true, MLinienStatus::mlsAktiv);
    EXPECT_NE(f.facade.record<MLinie>(id), nullptr);
}

TEST(DrawObject, IDsAreReusedAndDeleteTakesEverything)
{
    DrawFixture f;
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(f.facade.Add(&f.element, f.line(DrawFixture::W(i, 0), DrawFixture::W(i, 50))));
    EXPECT_EQ(ids, (std::vector<int> {0, 1, 2, 3, 4}));
    const int objects = f.surface.ObjectsCount();
    const int screenIndex = f.draw().item(3)->ScreenIndex;
    f.facade.Delete(3);
    EXPECT_EQ(f.surface.ObjectsCount(), objects - 1);
    EXPECT_EQ(f.facade.fangObjekt().LScrLinienListe.get(screenIndex), nullptr);
    EXPECT_EQ(f.draw().getPaintBoxID(3), -1);
    f.facade.Delete(3);
    f.facade.Delete(-1);
    f.facade.Delete(1000);
    EXPECT_EQ(f.facade.Add(&f.element, MText {}), 3) << "the freed ID comes back";
    EXPECT_EQ(f.facade.Add(&f.element, MFlaeche {}), -1) << "an area without corners";
    EXPECT_EQ(f.facade.Count(), 5);
}

// Deletes held back while a drawing is released: each item goes for every
// reader at once, its ID comes back only after the release, and in the end
// the surface, the screen copies and the IDs handed out next are those that
// deleting one by one leaves. What the release does not delete stays.
TEST(DrawObject, AReleasedDrawingEndsAsDeletingEachItem)
{
    struct Outcome
    {
        std::vector<int> order, screenLines, idsAfter;
        int objects = 0, count = 0;
        bool operator==(const Outcome &) const = default;
    };
    const auto run = [](bool batched) {
        DrawFixture f;
        MFlaeche area;
        area.Ecken = {DrawFixture::W(5, 5), DrawFixture::W(50, 5), DrawFixture::W(50, 50)};
        area.AnzahlEcken = 3;
        MZeichenpunkt marker;
        marker.P = DrawFixture::W(7, 7);
        std::vector<int> ids;
        for (int i = 0; i < 30; ++i)
            ids.push_back(i % 3 == 0 ? f.facade.Add(&f.element, area)
                    : i % 3 == 1    ? f.facade.Add(&f.element, marker)
                                    : f.facade.Add(&f.element, f.line(DrawFixture::W(i, 0), DrawFixture::W(i, 50))));
        {
            std::optional<vxZeichenObjekt_InteractionClass::ReleaseBatch> release;
            if (batched)
                release.emplace(&f.facade);
            for (std::size_t k = 0; k < ids.size(); ++k) {
                if (k % 5 == 4)
                    continue; // kept, as a marker that lives on
                f.facade.Delete(ids[k]);
                EXPECT_EQ(f.facade.item(ids[k]), nullptr);
                f.facade.Delete(ids[k]);
            }
            EXPECT_EQ(f.facade.Count(), 6);
        }
        Outcome out;
        out.objects = f.surface.ObjectsCount();
        out.count = f.facade.Count();
        for (int i = 0; i < f.surface.ObjectsCount(); ++i)
            out.order.push_back(f.surface.GetObjFromIndex(i));
        for (std::size_t k = 4; k < ids.size(); k += 5) {
            const MDrawItem *kept = f.draw().item(ids[k]);
            EXPECT_NE(kept, nullptr);
            EXPECT_NE(f.obj(ids[k]), nullptr) << "a kept item keeps its surface object";
            out.screenLines.push_back(kept ? kept->ScreenIndex : -2);
        }
        for (int i = 0; i < 8; ++i)
            out.idsAfter.push_back(f.facade.Add(&f.element, marker));
        return out;
    };
    const Outcome batched = run(true);
    const Outcome single = run(false);
    EXPECT_EQ(batched.objects, 6);
    EXPECT_EQ(batched.order, single.order);
    EXPECT_EQ(batched.screenLines, single.screenLines);
    EXPECT_EQ(batched.count, single.count);
    EXPECT_EQ(batched.idsAfter, single.idsAfter) << "freed IDs come back in the same order";

    // A drawing made while a release runs takes a new ID, not one released.
    DrawFixture f;
    const MLinie l = f.line(DrawFixture::W(1, 1), DrawFixture::W(9, 9));
    const int first = f.facade.Add(&f.element, l);
    f.facade.Add(&f.element, l);
    {
        const vxZeichenObjekt_InteractionClass::ReleaseBatch release(&f.facade);
        f.facade.Delete(first);
        EXPECT_EQ(f.facade.Add(&f.element, l), 2);
        EXPECT_NE(f.obj(2), nullptr);
    }
    EXPECT_EQ(f.facade.Add(&f.element, l), first);
    EXPECT_EQ(f.surface.ObjectsCount(), 3);
}

// Deleted items leave their records for the next ones drawn: what comes
// next shows nothing of what was there, however often a drawing goes and
// comes back.
TEST(DrawObject, ItemsDrawnAfterDeletesStartFresh)
{
    DrawFixture f;
    auto square = [](double x, double size) {
        MFlaeche a;
        a.Ecken = {DrawFixture::W(x, 10), DrawFixture::W(x + size, 10), DrawFixture::W(x + size, 10 + size),
            DrawFixture::W(x, 10 + size)};
        a.AnzahlEcken = 4;
        a.FlParams.Stil = Qt::SolidPattern;
        return a;
    };
    MLinie l = f.line(DrawFixture::W(10, 10), DrawFixture::W(20, 10));
    for (int round = 0; round < 3; ++round) {
        const int line = f.facade.Add(&f.element, l);
        const int big = f.facade.Add(&f.element, square(100, 200));
        l.Steuerung.Prioritaet = MPrioritaet::prioAktiv;
        f.facade.Change(&f.element, line, l, true, MLinienStatus::mlsInaktiv);
        f.facade.Delete(line);
        f.facade.Delete(big);

        // An area where the line was, a line where the area was.
        MFlaeche small = square(30, 20);
        const int area = f.facade.Add(&f.element, small);
        MLinie other = f.line(DrawFixture::W(50, 60), DrawFixture::W(70, 80));
        const int again = f.facade.Add(&f.element, other);
        const MDrawItem *a = f.draw().item(area);
        const MDrawItem *b = f.draw().item(again);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->Kind, MElementTyp::elemFlaeche);
        EXPECT_EQ(a->Changes, 0);
        EXPECT_EQ(b->Status, MLinienStatus::mlsAktiv);
        EXPECT_FALSE(b->AppearanceChanged);
        const MFlaeche *screen = f.facade.fangObjekt().LScrFlaechenliste.get(a->ScreenIndex);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->Ecken.size(), 4u);
        EXPECT_EQ(screen->AnzahlEcken, 4);
        EXPECT_DOUBLE_EQ(screen->Groesse, 400);
        EXPECT_EQ(screen->Steuerung.Owner, a);
        EXPECT_EQ(f.obj(area)->polyCount(), 5);
        const MLinie *lineScreen = f.facade.fangObjekt().LScrLinienListe.get(b->ScreenIndex);
        ASSERT_NE(lineScreen, nullptr);
        EXPECT_EQ(lineScreen->p1.x, 50);
        EXPECT_EQ(lineScreen->Steuerung.Prioritaet, other.Steuerung.Prioritaet);
        EXPECT_FALSE(f.obj(again)->kvoParams.IsActive);
        f.facade.Delete(area);
        f.facade.Delete(again);
        l.Steuerung.Prioritaet = MPrioritaet::prioStandard;
    }
    EXPECT_EQ(f.facade.Count(), 0);
    EXPECT_EQ(f.surface.ObjectsCount(), 0);
}

// A change with new points gives the screen copy and the surface object that
// drawing the changed record afresh gives, help lines stretched over the
// picture included.
TEST(DrawObject, ChangedPointsMatchAFreshDrawing)
{
    DrawFixture f;
    MLinie help = f.line(DrawFixture::W(100, 100), DrawFixture::W(120, 110));
    help.Params.Typ = MRaumElemente::reHLinie;
    MLinie plain = f.line(DrawFixture::W(10, 10), DrawFixture::W(20, 10));
    MFlaeche area;
    area.Ecken = {DrawFixture::W(10, 10), DrawFixture::W(50, 10), DrawFixture::W(50, 30)};
    area.AnzahlEcken = 3;
    const int helpId = f.facade.Add(&f.element, plain);
    const int plainId = f.facade.Add(&f.element, plain);
    MFlaeche first = area;
    first.Ecken[2] = DrawFixture::W(90, 90);
    const int areaId = f.facade.Add(&f.element, first);

    help.p2 = DrawFixture::W(130, 150);
    plain.p2 = DrawFixture::W(60, 70);
    f.facade.Change(&f.element, helpId, help, true, MLinienStatus::mlsAktiv);
    f.facade.Change(&f.element, plainId, plain, true, MLinienStatus::mlsAktiv);
    f.facade.Change(&f.element, areaId, area, true);

    DrawFixture &fresh = f;
    const int helpFresh = fresh.facade.Add(&fresh.element, help);
    const int plainFresh = fresh.facade.Add(&fresh.element, plain);
    const int areaFresh = fresh.facade.Add(&fresh.element, area);
    const auto screenLine = [](DrawFixture &d, int id) {
        return *d.facade.fangObjekt().LScrLinienListe.get(d.draw().item(id)->ScreenIndex);
    };
    for (const auto &[changed, drawn] : {std::pair {helpId, helpFresh}, std::pair {plainId, plainFresh}}) {
        const MLinie a = screenLine(f, changed), b = screenLine(fresh, drawn);
        EXPECT_TRUE(MPunktEquals(a.p1, b.p1) && MPunktEquals(a.p2, b.p2) && MPunktEquals(a.MidPoint, b.MidPoint))
            << "line " << changed;
        EXPECT_EQ(f.obj(changed)->Koords.PolyPoints, fresh.obj(drawn)->Koords.PolyPoints) << "line " << changed;
    }
    const MFlaeche &a = *f.facade.fangObjekt().LScrFlaechenliste.get(f.draw().item(areaId)->ScreenIndex);
    const MFlaeche &b
        = *fresh.facade.fangObjekt().LScrFlaechenliste.get(fresh.draw().item(areaFresh)->ScreenIndex);
    ASSERT_EQ(a.Ecken.size(), b.Ecken.size());
    for (std::size_t k = 0; k < a.Ecken.size(); ++k)
        EXPECT_TRUE(MPunktEquals(a.Ecken[k], b.Ecken[k])) << k;
    EXPECT_DOUBLE_EQ(a.Groesse, b.Groesse);
    EXPECT_DOUBLE_EQ(a.Groesse, 400);
    EXPECT_EQ(f.obj(areaId)->Koords.PolyPoints, fresh.obj(areaFresh)->Koords.PolyPoints);
}

TEST(DrawObject, ArcSegmentsAndHelpArcRadiusRule)
{
    struct Case
    {
        double radius;
        bool help;
        int segments;
    };
    // Round halves to even: 10000 / 20000 = 0.5 -> 0, 50000 / 20000 = 2.5 -> 2.
    const Case cases[] = {{10000, true, 540}, {30000, true, 1080}, {40000, true, 1080}, {50000, true, 1080},
        {70000, true, 2160}, {100, false, 36}, {1e6, false, 36}};
    for (const Case &c : cases) {
        DrawFixture f;
        const int id = f.facade.Add(&f.element, arc(c.radius, c.help));
        const MBogen *scr = f.facade.fangObjekt().LScrBogenliste.get(f.draw().item(id)->ScreenIndex);
        EXPECT_EQ(int(scr->PRef.size()), c.segments + 1) << c.radius;
        const KvoVectObject *o = f.obj(id);
        EXPECT_EQ(o->polyCount(), c.segments + 2) << "closed or finished by one more point";
        EXPECT_EQ(o->ObjStyle.Style.contains(TIEVStyleFlag::ievClosePoly), !c.help);
    }
    DrawFixture f;
    const int id = f.facade.Add(&f.element, arc(100, false));
    // From P4 (500, 500) in the positive sense round (500, 400) to p3 (600, 400):
    // three quarters, through (400, 400).
    const MBogen *scr = f.facade.fangObjekt().LScrBogenliste.get(f.draw().item(id)->ScreenIndex);
    EXPECT_NEAR(scr->PRef.front().y, 799 - 500, 1e-9);
    EXPECT_NEAR(scr->PRef[12].x, 400, 1e-9);
    EXPECT_NEAR(scr->PRef[12].y, 399, 1e-9);
    EXPECT_NEAR(scr->PRef.back().x, 600, 1e-9);
    EXPECT_GT(f.facade.record<MBogen>(id)->Flaeche, 0);

    MBogen point = arc(100, false);
    point.Konstant = true;
    const int pid = f.facade.Add(&f.element, point);
    EXPECT_EQ(f.obj(pid)->Kind, TIEVObjectKind::iekCIRCLE) << "a constant arc is drawn as a point";
}

TEST(DrawObject, TextsJoinTheirLinesAndGoBehindOrInFront)
{
    DrawFixture f;
    MText t;
    t.P = DrawFixture::W(100, 100);
    t.Width = 80;
    t.Height = 20;
    t.Schrift.name = QStringLiteral("Arial");
    t.Schrift.Groesse = 12.4;
    t.Text = {QStringLiteral("Raum"), QString()};
    const int one = f.facade.Add(&f.element, t);
    EXPECT_EQ(f.obj(one)->ObjStyle.Text, QStringLiteral("Raum"));
    EXPECT_EQ(f.obj(one)->ObjStyle.FontHeight, 12);
    EXPECT_EQ(f.obj(one)->Koords.x1, 100);
    EXPECT_EQ(f.obj(one)->ObjStyle.FontStyles, 0);
    EXPECT_EQ(f.obj(one)->ObjStyle.Transparency, 255) << "a text record is opaque unless it says otherwise";
    // Weight, slant, underline and transparency reach the object.
    t.Schrift.Stil = {MFontStyle::Bold, MFontStyle::Underline};
    t.Transparenz = 128;
    const int styled = f.facade.Add(&f.element, t);
    EXPECT_EQ(f.obj(styled)->ObjStyle.FontStyles, 1 | 4);
    EXPECT_EQ(f.obj(styled)->ObjStyle.Transparency, 128);
    t.Schrift.Stil = {MFontStyle::Italic, MFontStyle::StrikeOut};
    t.Transparenz = 255;
    EXPECT_EQ(f.obj(f.facade.Add(&f.element, t))->ObjStyle.FontStyles, 2 | 8);
    t.Schrift.Stil = {};
    t.Text = {QStringLiteral("Raum"), QStringLiteral("12 m²")};
    t.Steuerung.Prioritaet = MPrioritaet::prioRaster;
    const int two = f.facade.Add(&f.element, t);
    EXPECT_EQ(f.obj(two)->ObjStyle.Text, QStringLiteral("Raum\n\r12 m²"))
        << "line feed, then carriage return";
    EXPECT_EQ(f.surface.GetObjFromIndex(0), f.draw().getPaintBoxID(two)) << "a grid text goes behind all";
    t.Steuerung.Prioritaet = MPrioritaet::prioAktiv;
    const int three = f.facade.Add(&f.element, t);
    f.facade.Add(&f.element, f.line(DrawFixture::W(0, 0), DrawFixture::W(1, 1)));
    EXPECT_EQ(f.facade.drawingOrder().back(), f.facade.drawingOrder().back());
    EXPECT_NE(f.surface.GetObjFromIndex(f.surface.ObjectsCount() - 2), -1);
    EXPECT_EQ(f.surface.GetObjFromIndex(f.surface.ObjectsCount() - 2), f.draw().getPaintBoxID(three))
        << "an active text was put in front of all before the line came";
}

TEST(DrawObject, MoveToFrontAndBack)
{
    DrawFixture f;
    const int a = f.facade.Add(&f.element, f.line(DrawFixture::W(0, 0), DrawFixture::W(9, 0)));
    const int b = f.facade.Add(&f.element, f.line(DrawFixture::W(0, 1), DrawFixture::W(9, 1)));
    const int c = f.facade.Add(&f.element, f.line(DrawFixture::W(0, 2), DrawFixture::W(9, 2)));
    f.facade.MoveToFront(a);
    EXPECT_EQ(f.facade.drawingOrder(), (std::vector<int> {b, c, a}));
    f.facade.MoveToBack(a, c);
    EXPECT_EQ(f.facade.drawingOrder(), (std::vector<int> {b, a, c})) << "behind item c";
    f.facade.MoveToFront(b, a);
    EXPECT_EQ(f.facade.drawingOrder(), (std::vector<int> {a, b, c}));
    f.facade.MoveToBack(42);
    EXPECT_EQ(f.facade.drawingOrder(), (std::vector<int> {a, b, c}));
}

TEST(DrawObject, AreaScreenGeometryReturnsEveryCorner)
{
    DrawFixture f;
    MFlaeche area;
    for (int i = 0; i < 5000; ++i)
        area.Ecken.push_back(
            MPunktXY(500 + 300 * std::cos(i * 0.001256), 400 + 300 * std::sin(i * 0.001256)));
    area.AnzahlEcken = 5000;
    const std::vector<MPunkt> ring = f.draw().getView(area);
    ASSERT_EQ(ring.size(), 5001u) << "all corners and the first again";
    EXPECT_EQ(ring.back().x, ring.front().x);
    EXPECT_NEAR(area.Ecken[0].y, 799 - 400, 1e-9) << "converted in place";
    EXPECT_GT(area.Groesse, 0);
}

TEST(DrawObject, BitmapLoadsOnceSetsZoomLimitsAndCatchWidth)
{
    ScriptedPromptGuard prompt;
    QTemporaryDir dir;
    struct Case
    {
        int w, h, catchWidth;
    };
    // "Up to W x H": the longer side at most W, the shorter at most H.
    const Case cases[]
        = {{1024, 768, 2}, {768, 1024, 2}, {1100, 700, 6}, {3000, 2000, 6}, {2000, 3000, 6}, {3001, 100, 10}};
    for (const Case &c : cases) {
        DrawFixture f;
        const QString path = dir.filePath(QStringLiteral("p%1x%2.png").arg(c.w).arg(c.h));
        QImage picture(c.w, c.h, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(path));
        MBitmap b;
        b.Pfad = path;
        const int id = f.facade.Add(&f.element, b);
        EXPECT_EQ(f.draw().getPaintBoxID(id), -1) << "the picture has no object";
        EXPECT_EQ(f.surface.pictureWidth(), c.w);
        EXPECT_EQ(f.draw().LLastDisplayedImage, path);
        EXPECT_EQ(f.catchSettings().WeltFangweite, c.catchWidth) << c.w << "x" << c.h;
        const double fit = f.surface.FitZoom();
        EXPECT_EQ(f.surface.zoomMinp, int(std::lround(fit * 0.25)));
        EXPECT_EQ(f.surface.zoomMaxp,
            int(std::lround(
                std::max(fit * 40 * c.w / f.surface.width(), fit * 40 * c.h / f.surface.height()))));

        // The same path again does not reload.
        QImage other(10, 10, QImage::Format_RGB32);
        f.surface.setPicture(other);
        f.facade.Add(&f.element, b);
        EXPECT_EQ(f.surface.pictureWidth(), 10);
    }
    DrawFixture f;
    f.catchSettings().WeltFangweite = 0;
    MBitmap broken;
    broken.Pfad = dir.filePath(QStringLiteral("none.png"));
    f.facade.Add(&f.element, broken);
    ASSERT_EQ(prompt->asked.size(), 1u);
    EXPECT_EQ(
        prompt->asked[0].text, QStringLiteral("Das Format dieses Bildes wird nicht unterstützt."));
    EXPECT_EQ(f.catchSettings().WeltFangweite, 0) << "no preset when catching is off";
    EXPECT_TRUE(f.draw().LLastDisplayedImage.isEmpty());
}

TEST(DrawObject, DXFLinesGoOnALayerAndThePictureStays)
{
    DrawFixture f;
    const QImage before = f.surface.picture();
    MLinie l = f.line(DrawFixture::W(10, 10), DrawFixture::W(90, 10));
    l.Steuerung.Prioritaet = MPrioritaet::prioDXF;
    l.Params.Farbe = 0x0000FF;
    const int id = f.facade.Add(&f.element, l);
    EXPECT_EQ(f.draw().getPaintBoxID(id), -1);
    EXPECT_EQ(f.surface.picture(), before);
    ASSERT_EQ(f.surface.LayersCount(), 2);
    EXPECT_EQ(QColor(f.surface.layer(1).image.pixel(50, 10)), QColor(Qt::red));
    EXPECT_EQ(f.surface.renderView().pixelColor(50, 10), QColor(Qt::red)) << "painted with the picture";
}

TEST(RoomElementAdapter, AnswersForTheLastElementOrSafeDefaults)
{
    vxZeichenObjektvxRaumelementObjektClass adapter;
    EXPECT_EQ(adapter.name(), QString());
    EXPECT_FALSE(adapter.PenStyleClear());
    EXPECT_EQ(adapter.ConstructionCommand(), IEVect_vx10Command::vx10_unbekannt);
    EXPECT_EQ(adapter.getBitmapEx(), nullptr);
    EXPECT_EQ(adapter.FFPgetColorR() + adapter.FFPgetColorG() + adapter.FFPgetColorB(), 0);
    EXPECT_FALSE(adapter.FFPAlphaChannel());

    twAttributObjekt element;
    element.Setname(QStringLiteral("Wand 1"));
    element.setPenStyleClear(true);
    element.setConstructionCommand(IEVect_vx10Command::vx10_Kreis);
    adapter.lastObject = &element;
    EXPECT_EQ(adapter.name(), QStringLiteral("Wand 1"));
    EXPECT_TRUE(adapter.PenStyleClear());
    EXPECT_EQ(adapter.ConstructionCommand(), IEVect_vx10Command::vx10_Kreis);

    // The draw object names the element of each call.
    DrawFixture f;
    f.facade.Add(&f.element, f.line(MPunktNull, MPunktXY(1, 1)));
    EXPECT_EQ(f.draw().roomElementAdapter().lastObject, &f.element);
}

TEST(DrawObject, DimensionLinesHaveAnArrowAtEachEnd)
{
    DrawFixture f;
    MBemassung d;
    d.p1 = MPunktXY(100, 100);
    d.p2 = MPunktXY(100, 150);
    d.p3 = MPunktXY(300, 150);
    d.P4 = MPunktXY(300, 100);
    const std::vector<MPunkt> v = f.draw().getView(d, false);
    ASSERT_EQ(v.size(), 16u);
    // 25 pixels along p1 -> P4; wings at 0.8 of it and 0.2 to either side.
    EXPECT_EQ(v[3].x, 300);
    EXPECT_DOUBLE_EQ(v[4].x, 280);
    EXPECT_DOUBLE_EQ(std::abs(v[4].y - 100), 5);
    EXPECT_DOUBLE_EQ(v[6].y, 200 - v[4].y);
    EXPECT_DOUBLE_EQ(v[11].x, 120) << "the arrow at p1 points the other way";
    const std::vector<MPunkt> zoomed = f.draw().getView(d, true);
    EXPECT_EQ(zoomed[0].y, 699) << "converted when asked";
}

TEST(InteractionFacade, SurfaceSettingsAndFieldsOfTheActiveDrawObject)
{
    DrawFixture f;
    f.facade.setZoom(250);
    EXPECT_EQ(f.facade.getZoom(), 250);
    f.facade.setViewX(30);
    f.facade.setViewY(40);
    EXPECT_EQ(f.facade.getViewX(), 30);
    EXPECT_EQ(f.facade.getViewY(), 40);
    f.facade.setOrthoMode(true);
    EXPECT_TRUE(f.surface.LOrthoMode);
    f.facade.SetzeichnenAktiv(true);
    EXPECT_TRUE(f.facade.GetzeichnenAktiv());
    f.facade.SetLastDisplayedImage(QStringLiteral("a.jpg"));
    EXPECT_EQ(f.draw().LLastDisplayedImage, QStringLiteral("a.jpg"));
    EXPECT_EQ(f.facade.GetPrecisionCircleIndex(), -1);
    f.facade.PaintboxFit();
    EXPECT_DOUBLE_EQ(f.facade.getZoom(), 100);

    f.facade.setPaintBoxBackground(0x123456);
    EXPECT_EQ(f.surface.Background, 0x123456u);
    EXPECT_TRUE(f.facade.paintBoxDoublebuffered());
    f.facade.setPaintBoxDoublebuffered(false);
    EXPECT_FALSE(f.facade.paintBoxDoublebuffered());

    // A hidden surface gets no resize event: its scroll bars stay as they
    // were until they are updated.
    f.surface.setScrollBarsVisible(true, false);
    auto *bar = f.surface.findChild<QScrollBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 0) << "the whole picture is shown";
    f.surface.resize(500, 800);
    EXPECT_EQ(bar->maximum(), 0);
    f.facade.UpdateScrollBars();
    EXPECT_EQ(bar->maximum(), 500);

    vxZeichenObjekt_InteractionClass empty {vxZeichenObjekt_InteractionClass::EmptyTag {}};
    empty.setZoom(300);
    EXPECT_EQ(empty.getZoom(), 0) << "nothing without a paint box";
    EXPECT_EQ(empty.GetPrecisionCircleIndex(), -1);
}

TEST(DrawObject, EachAddAndChangeRepaintsOnce)
{
    DrawFixture f;
    MLinie l = f.line(DrawFixture::W(10, 10), DrawFixture::W(20, 10));
    int before = f.surface.repaintCount();
    const int id = f.facade.Add(&f.element, l);
    EXPECT_EQ(f.surface.repaintCount() - before, 1);
    before = f.surface.repaintCount();
    f.facade.Change(&f.element, id, l, true, MLinienStatus::mlsAktiv);
    EXPECT_EQ(f.surface.repaintCount() - before, 1);

    // Under a caller's lock nothing repaints until it forces an update.
    f.facade.setUpdateEnabled(false, 77);
    before = f.surface.repaintCount();
    for (int i = 0; i < 10; ++i)
        f.facade.Change(&f.element, f.facade.Add(&f.element, l), l, true, MLinienStatus::mlsAktiv);
    EXPECT_EQ(f.surface.repaintCount(), before);
    f.facade.setUpdateEnabled(true, 77);
    f.facade.ForceUpdate();
    EXPECT_EQ(f.surface.repaintCount() - before, 1);
}

TEST(InteractionFacade, InitRegistersTheSurfaceAndMakesTheZoomObject)
{
    TImageEnVect surface;
    surface.resize(300, 200);
    surface.setPicture(QImage(640, 480, QImage::Format_RGB32));
    vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;
    {
        vxZeichenObjekt_InteractionClass facade {vxZeichenObjekt_InteractionClass::EmptyTag {}};
        facade.init(&surface);
        EXPECT_EQ(vxZeichenObjekt_InteractionClass::instance(), &facade);
        EXPECT_EQ(facade.PaintBox(), &surface);
        ASSERT_NE(facade.fangObjekt().zoom(), nullptr) << "kept by the snapping facade without a project";
        EXPECT_EQ(facade.getBildMax(0).x, 640) << "the shown picture";
        EXPECT_EQ(facade.fangObjekt().zoom()->WeltMax().x, 2000);
    }
    EXPECT_EQ(vxZeichenObjekt_InteractionClass::instance(), nullptr) << "cleared with the facade";

    CreateProjectManagement();
    {
        vxZeichenObjekt_InteractionClass facade {vxZeichenObjekt_InteractionClass::EmptyTag {}};
        facade.init(&surface);
        EXPECT_NE(getProjectManagement()->ZoomObj(), nullptr) << "handed to the project object";
        EXPECT_EQ(facade.fangObjekt().zoom(), getProjectManagement()->ZoomObj());
    }
    FreeProjectManagement();
}

TEST(DrawObject, TexturedAreasTakeTheElementsBitmap)
{
    struct Case
    {
        imageview::TIEPixelFormat format;
        MAlphaBitmapOperation operation;
    };
    const Case cases[] = {{imageview::TIEPixelFormat::ie24RGB, MAlphaBitmapOperation::ColorAddition},
        {imageview::TIEPixelFormat::ie1g, MAlphaBitmapOperation::ColorReplace}};
    for (const Case &c : cases) {
        DrawFixture f;
        twGraphicalBitmapElement textured;
        textured.setBitmapE(std::make_unique<imageview::TIEBitmap>(8, 8, c.format), TPixelFormat::pf24bit, 0,
            false, 255, false, false);
        MFlaeche a;
        a.Ecken = {MPunktXY(0, 0), MPunktXY(50, 0), MPunktXY(50, 50)};
        a.AnzahlEcken = 3;
        a.FlParams.Stil = Qt::SolidPattern;
        const int id = f.facade.Add(&textured, a);
        const KvoVectObject *o = f.obj(id);
        ASSERT_NE(o->control.BitmapIdx, -1);
        EXPECT_EQ(o->ObjStyle.BrushStyle, imageview::TBrushStyle::bsClear);
        EXPECT_EQ(o->ObjStyle.BrushStyle2, imageview::TBrushStyle::bsClear);
        EXPECT_EQ(o->kvoParams.FFPAlphaBitmapOperation, c.operation);
        const int bitmaps = f.surface.objectBitmapCount();
        f.facade.Change(&textured, id, a, true);
        EXPECT_EQ(f.surface.objectBitmapCount(), bitmaps) << "a change keeps the slot";
        const int plain = f.facade.Add(&f.element, a);
        EXPECT_EQ(f.obj(plain)->control.BitmapIdx, -1);
        EXPECT_EQ(f.obj(plain)->ObjStyle.BrushStyle, imageview::TBrushStyle::bsSolid);
    }
}
