#include "engine/model/ElementStructure.h"

#include "engine/files/LoadSaveClass.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/GroupMigrator.h"
#include "engine/model/UndoRedoObject.h"
#include "helpers/ContainerKinds.h"
#include "helpers/ProjectFixture.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

using namespace CommonStructs;
using namespace containertest;
using C = IEVect_vx10Command;

namespace {

class ContainerTest : public ::testing::Test
{
protected:
    ScopedProject project;
    RegisteredKinds kinds;
};

} // namespace

TEST_F(ContainerTest, InitBuildsTheLevelsDownToTheArea)
{
    twStructure project(QStringLiteral("project"), nullptr);
    project.init();
    ASSERT_EQ(project.Count(), 1);
    auto *floor = dynamic_cast<twStructure *>(project.GetItem(0));
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->Description(), QStringLiteral("floor"));
    EXPECT_EQ(floor->theOwner(), &project);
    auto *area = dynamic_cast<twStructure *>(floor->GetItem(0));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->Description(), QStringLiteral("area"));
    EXPECT_EQ(area->Count(), 0);
    EXPECT_TRUE(project.visible);
    EXPECT_TRUE(project.UndoRedoObject());
    EXPECT_EQ(project.GetItem(-1), nullptr);
    EXPECT_EQ(project.GetItem(1), nullptr);
}

TEST_F(ContainerTest, CountByKind)
{
    twStructure room(QStringLiteral("room"), nullptr);
    add<Point>(room);
    add<Point>(room)->HelpLinePoint = true;
    add<Line>(room);
    add<HelpLine>(room);
    add<Polygon>(room);
    add<Quadrangle>(room);
    auto sub = std::make_unique<twStructure>(QStringLiteral("items"), nullptr);
    add<Point>(*sub);
    add<Polygon>(*sub);
    room.Add(std::move(sub));

    const struct
    {
        MRaumElemente kind;
        int expected;
    } cases[] = {
        {MRaumElemente::rePunkt, 2}, // the help-line point never
        {MRaumElemente::reLinie, 1}, {MRaumElemente::reHLinie, 1}, {MRaumElemente::reNeck, 2},
        {MRaumElemente::reViereck, 1}, {MRaumElemente::reRechteck, 1}, {MRaumElemente::reDreieck, 0},
        {MRaumElemente::reAll, 6}, // points, line, polygons, quadrangle; not the help line
    };
    for (const auto &c : cases)
        EXPECT_EQ(room.Count(c.kind), c.expected) << int(c.kind);
}

TEST_F(ContainerTest, ItemCountLeavesOutControlAndCalibrationCommands)
{
    twStructure room(QStringLiteral("room"), nullptr);
    const struct
    {
        C command;
        bool counted;
    } cases[] = {
        {C::vx10_Programmsteuerung, false},
        {C::vx10_Programmsteuerung_Hilfslinienschnittpunkt, false},
        {C::vx10_Kalibrierung_Helpline, false},
        {C::vx10_Kalibrierung_X, false},
        {C::vx10_Kalibrierung_Y, false},
        {C::vx10_Kalibrierung_XCalculated, true},
        {C::vx10_Kalibrierung_YCalculated, true},
        {C::vx10_Kalibrierung_ScaleLine, false},
        {C::vx10_Kalibrierung, false},
        {C::vx10_Polygon, true},
        {C::vx10_Linie, true},
    };
    int expected = 0;
    for (const auto &c : cases) {
        add<Line>(room)->setConstructionCommand(c.command);
        expected += c.counted ? 1 : 0;
        EXPECT_EQ(room.ItemCount(), expected) << int(c.command);
    }
}

TEST_F(ContainerTest, DeletingAHelpLineTakesItsCrossingPointsAlong)
{
    CreateLoadSaveClass();
    twStructure room(QStringLiteral("room"), nullptr);
    // A crossing point ahead of its line in the list, so that deleting it
    // moves the line.
    Point *early = add<Point>(room, QStringLiteral("early"));
    HelpLine *a = add<HelpLine>(room, QStringLiteral("a"));
    HelpLine *b = add<HelpLine>(room, QStringLiteral("b"));
    Point *ab = add<Point>(room, QStringLiteral("ab"));
    Polygon *other = add<Polygon>(room, QStringLiteral("other"));
    a->crossings = {early, ab};
    b->crossings = {ab};

    room.Delete(room.IndexOf(a));
    ASSERT_EQ(room.Count(), 2);
    EXPECT_EQ(room.GetItem(0), b);
    EXPECT_EQ(room.GetItem(1), other);
    EXPECT_TRUE(b->crossings.isEmpty());

    // Indices outside the list and items not in it are ignored.
    room.Delete(5);
    room.Delete(-1);
    Polygon stranger;
    room.Delete(&stranger);
    EXPECT_EQ(room.Count(), 2);
    FreeLoadSaveClass();
}

TEST_F(ContainerTest, DeletingAPointLeavesNoHelpLineHoldingIt)
{
    twStructure room(QStringLiteral("room"), nullptr);
    HelpLine *a = add<HelpLine>(room);
    Point *p = add<Point>(room);
    a->crossings = {p};
    room.Delete(p);
    EXPECT_TRUE(a->crossings.isEmpty());
    EXPECT_EQ(room.Count(), 1);
}

TEST_F(ContainerTest, ClearDeletesEverythingAndMarksTheProjectChanged)
{
    twStructure room(QStringLiteral("room"), nullptr);
    HelpLine *a = add<HelpLine>(room);
    HelpLine *b = add<HelpLine>(room);
    Point *p = add<Point>(room);
    a->crossings = {p};
    b->crossings = {p};
    add<Polygon>(room);
    EXPECT_FALSE(project->DynamicSettings()->ProjectChanged());
    room.Clear();
    EXPECT_EQ(room.Count(), 0);
    EXPECT_TRUE(project->DynamicSettings()->ProjectChanged());
}

TEST_F(ContainerTest, ListOperations)
{
    twStructure room(QStringLiteral("room"), nullptr);
    Point *p0 = add<Point>(room);
    Point *p1 = add<Point>(room);
    Point *p2 = add<Point>(room);
    EXPECT_EQ(p1->Owner(), &room);

    room.MoveIndex(0, 2);
    EXPECT_EQ(room.GetItem(0), p1);
    EXPECT_EQ(room.GetItem(2), p0);
    room.MoveIndex(2, 0);
    EXPECT_EQ(room.GetItem(0), p0);
    room.MoveIndex(0, 3); // outside: nothing
    EXPECT_EQ(room.GetItem(0), p0);

    std::unique_ptr<twAttributObjekt> taken = room.DeletePtr(1);
    EXPECT_EQ(taken.get(), p1);
    EXPECT_EQ(room.Count(), 2);
    EXPECT_EQ(room.DeletePtr(7), nullptr);

    auto replacement = std::make_unique<Polygon>();
    Polygon *poly = replacement.get();
    room.Replace(1, std::move(replacement));
    EXPECT_EQ(room.GetItem(1), poly);
    EXPECT_EQ(room.IndexOf(p2), -1);
    room.Replace(4, std::make_unique<Polygon>());
    EXPECT_EQ(room.Count(), 2);
}

TEST_F(ContainerTest, LookUpsSearchTheSubtree)
{
    twStructure area(QStringLiteral("area"), nullptr);
    auto roomOwned = std::make_unique<twStructure>(QStringLiteral("room"), nullptr);
    twStructure *room = roomOwned.get();
    area.Add(std::move(roomOwned));
    Point *p = add<Point>(*room, QStringLiteral("P1"));
    p->setID(17);
    Polygon *q = add<Polygon>(*room, QStringLiteral("Q"));
    q->setPointCount(4);
    add<Quadrangle>(area, QStringLiteral("R"));

    EXPECT_EQ(area.GetItemByGUID(p->GUID()), p);
    EXPECT_EQ(area.GetItemByGUID(area.GUID()), &area);
    EXPECT_EQ(area.GetItemByGUID(QUuid::createUuid()), nullptr);
    EXPECT_EQ(area.GetItemByID(17), p);
    EXPECT_EQ(area.SearchItem(q->GUID()), q);
    EXPECT_EQ(area.SearchItem(room->GUID()), nullptr); // containers are no room elements
    EXPECT_EQ(area.GetItemByName(QStringLiteral("Q")), q);
    EXPECT_EQ(area.GetItemByName(QStringLiteral("nobody")), nullptr);
    EXPECT_EQ(area.GetItemIdxByGUID(room->GUID()), 0);
    EXPECT_EQ(area.GetItemIdxByGUID(p->GUID()), -1); // direct items only

    QStringList names;
    area.Get4PointObjects(names);
    EXPECT_EQ(names, (QStringList {QStringLiteral("Q"), QStringLiteral("R")}));

    twStructure::ItemList plain;
    area.getPlainItemList(plain);
    EXPECT_EQ(plain.size(), 3);
}

TEST_F(ContainerTest, QueriesOverTheDirectItems)
{
    twStructure room(QStringLiteral("room"), nullptr);
    Point *p = add<Point>(room);
    p->setKartierungNr(3);
    p->addTemporaryInformation(QStringLiteral("a"));
    p->addTemporaryInformation(QStringLiteral("b"));
    Polygon *q = add<Polygon>(room);
    q->setKartierungNr(3);
    q->setConstructionCommand(C::vx10_SoModuleGroup);
    q->addTemporaryInformation(QStringLiteral("a"));
    MStatusInfo hidden;
    hidden.Status = MStatus::MSTinvisible;
    q->SetState(hidden);
    const QUuid target = QUuid::createUuid();
    q->SetreferencedElemGUID(target);
    ItemGroup *g = add<ItemGroup>(room);

    EXPECT_EQ(room.getallElemsWithKart(3, false).size(), 2);
    EXPECT_EQ(room.getallElemsWithKart(3, true), twStructure::ItemList {p});
    EXPECT_TRUE(room.getallElemsWithKart(9, false).isEmpty());
    EXPECT_EQ(room.getAllElementsWithConstructionCommand(C::vx10_SoModuleGroup), twStructure::ItemList {q});
    EXPECT_EQ(room.getallElemsWithTemporaryInformation(QStringLiteral("a")).size(), 2);
    EXPECT_EQ(room.getallElemsWithTemporaryInformations({QStringLiteral("a"), QStringLiteral("b")}),
        twStructure::ItemList {p});
    EXPECT_EQ(room.getallElemsWithTemporaryInformations({}).size(), 3);
    EXPECT_EQ(room.getallElemsWithReferenceTo(target), twStructure::ItemList {q});
    EXPECT_EQ(room.getallElemsfromType(MRaumElementeSet {MRaumElemente::reAll}).size(), 2); // no group
    EXPECT_EQ(room.getallElemsfromType<Polygon>(), QList<Polygon *> {q});
    EXPECT_EQ(room.getallElemsfromType<twAttributObjekt>().size(), 3);
    (void)g;
}

TEST_F(ContainerTest, ForwardingAndSums)
{
    twStructure room(QStringLiteral("room"), nullptr);
    Point *p = add<Point>(room);
    p->area = 2;
    p->lo = MPunktXYZ(0, 5, -1);
    p->hi = MPunktXYZ(3, 6, 0);
    Polygon *q = add<Polygon>(room);
    q->area = 5;
    q->lo = MPunktXYZ(-2, 7, 0);
    q->hi = MPunktXYZ(1, 9, 4);

    MPunkt lo, hi;
    twStructure empty(QStringLiteral("room"), nullptr);
    empty.GetConstraints(lo, hi);
    EXPECT_TRUE(MPunktEquals(lo, MPunktNull) && MPunktEquals(hi, MPunktNull));
    room.GetConstraints(lo, hi);
    EXPECT_TRUE(MPunktEquals(lo, MPunktXYZ(-2, 5, -1)));
    EXPECT_TRUE(MPunktEquals(hi, MPunktXYZ(3, 9, 4)));

    EXPECT_DOUBLE_EQ(room.GetBaseArea(), 7);
    MStatusInfo hidden;
    hidden.Status = MStatus::MSTinvisible;
    q->SetState(hidden);
    EXPECT_DOUBLE_EQ(room.GetBaseArea(), 2);
    EXPECT_DOUBLE_EQ(room.GetVolume(), 0);

    room.Move(MPunktXY(1, 1), true, MPunktNull, 0);
    EXPECT_EQ(p->moves, 1);
    EXPECT_EQ(q->moves, 1);
}

TEST_F(ContainerTest, AssignKeepsMatchingElementsAndCopiesMissingOnes)
{
    twStructure source(QStringLiteral("room"), nullptr);
    Point *shared = add<Point>(source, QStringLiteral("shared"));
    add<Polygon>(source, QStringLiteral("new"));
    add<Point>(source, QStringLiteral("crossing"))->HelpLinePoint = true;
    source.Props = {QStringLiteral("k=v")};
    source.SPGUID = QUuid::createUuid();

    twStructure target(QStringLiteral("room"), nullptr);
    auto kept = std::make_unique<Point>();
    kept->SetGUID(shared->GUID());
    Point *keptRaw = kept.get();
    target.Add(std::move(kept));
    add<Polygon>(target, QStringLiteral("stale"));

    target.Assign(&source);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.GetItem(0), keptRaw); // stays in place
    EXPECT_EQ(keptRaw->getName(), QStringLiteral("shared"));
    EXPECT_EQ(target.GetItem(1)->getName(), QStringLiteral("new"));
    EXPECT_EQ(target.GetItem(1)->Owner(), &target);
    EXPECT_EQ(target.Props, source.Props);
    EXPECT_EQ(target.SPGUID, source.SPGUID);
    EXPECT_EQ(target.UndoRedoObject(), source.UndoRedoObject());

    std::unique_ptr<twBase> copy = source.Duplicate();
    auto *copied = dynamic_cast<twStructure *>(copy.get());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->Count(), 2);
    EXPECT_EQ(copied->Description(), QStringLiteral("room"));
    copy.reset();
    EXPECT_TRUE(source.UndoRedoObject()); // still held by the source
}

TEST_F(ContainerTest, CalibrationOfTheRoomsView)
{
    twZoomObject *zoom = project->ZoomObj();
    twStructure area(QStringLiteral("area"), nullptr);
    for (int i = 0; i < 2; ++i)
        area.Add(std::make_unique<twStructure>(QStringLiteral("room"), nullptr));
    auto *room0 = dynamic_cast<twStructure *>(area.GetItem(0));
    auto *room1 = dynamic_cast<twStructure *>(area.GetItem(1));
    add<Point>(*room1);

    MStretchParams sp = zoom->StretchParams();
    sp.TransformMatrix[0][0] = 1;
    zoom->setStretchParams(sp);
    EXPECT_TRUE(room0->isCalibrated());
    EXPECT_FALSE(room1->isCalibrated()); // no view at its index

    EXPECT_FALSE(room1->resetCalibration());
    EXPECT_EQ(room1->Count(), 0);
    EXPECT_TRUE(room0->resetCalibration());
    EXPECT_FALSE(room0->isCalibrated());
}

TEST_F(ContainerTest, ExportsSharedPointsAndGroupMigrationReachTheItems)
{
    twStructure room(QStringLiteral("room"), nullptr);
    Point *p = add<Point>(room);
    Polygon *hidden = add<Polygon>(room);
    auto sub = std::make_unique<twStructure>(QStringLiteral("items"), nullptr);
    Line *inner = add<Line>(*sub);
    room.Add(std::move(sub));
    MStatusInfo invisible;
    invisible.Status = MStatus::MSTinvisible;
    hidden->SetState(invisible);

    // The CAD export leaves invisible items out; the abstract goes to all.
    room.ExportData(nullptr, false, MExportType::etDXF);
    room.ExportAbstract(nullptr, MExportType::etDXF);
    EXPECT_EQ(p->exports, 1);
    EXPECT_EQ(hidden->exports, 0);
    EXPECT_EQ(inner->exports, 1);
    EXPECT_EQ(p->abstracts + hidden->abstracts + inner->abstracts, 3);

    // Items already in the list are not asked again.
    QList<twBase *> shared {hidden};
    room.CollectSharedPoints(MPunktXY(1, 2), shared);
    EXPECT_EQ(shared, (QList<twBase *> {hidden, p, inner}));
    EXPECT_EQ(p->sharedAsked, 1);
    EXPECT_EQ(hidden->sharedAsked, 0);

    // The value entry reaches the base, which keeps nothing.
    MMesswert typed;
    typed.Typ = MMesswertTyp::mmtWertestring;
    typed.Wertestring = QStringLiteral("3,5");
    room.SetValue(typed);
    EXPECT_EQ(room.GetValue().Typ, MMesswertTyp::mmtNone);

    // Group migration: the container registers its items, sub-containers
    // theirs.
    p->setObsoleteGroupID(3);
    hidden->setObsoleteGroupID(4);
    inner->setObsoleteGroupID(3);
    GroupMigrator migrator;
    room.registerAtGroupMigrator(migrator);
    ASSERT_EQ(migrator.groups().size(), 2u);
    EXPECT_EQ(migrator.groups()[0].ID, 3);
    ASSERT_EQ(migrator.groups()[0].members.size(), 2u);
    EXPECT_EQ(migrator.groups()[0].members[1].Elem, inner);
    EXPECT_EQ(migrator.groups()[1].ID, 4);
}

TEST_F(ContainerTest, TextureIsUsedWhenOneItemUsesIt)
{
    twStructure area(QStringLiteral("area"), nullptr);
    auto room = std::make_unique<twStructure>(QStringLiteral("room"), nullptr);
    twStructure *roomRaw = room.get();
    area.Add(std::move(room));
    add<Point>(*roomRaw)->setTextureIDREF(2);
    add<Polygon>(*roomRaw)->setTextureIDREF(5);
    // The container's own reference does not count.
    roomRaw->setTextureIDREF(7);

    const struct
    {
        int texture;
        bool used;
    } cases[] = {{5, true}, {2, true}, {7, false}, {9, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(roomRaw->isTextureUsed(c.texture), c.used) << c.texture;
        EXPECT_EQ(area.isTextureUsed(c.texture), c.used) << "through the area, " << c.texture;
    }
    twStructure empty(QStringLiteral("room"), nullptr);
    EXPECT_FALSE(empty.isTextureUsed(-1));
}

TEST_F(ContainerTest, DeleteInListNotObjectGivesTheEntryUp)
{
    twStructure room(QStringLiteral("room"), nullptr);
    add<Point>(room);
    Polygon *q = add<Polygon>(room);
    std::unique_ptr<twAttributObjekt> taken = room.delete_in_List_not_Object(1);
    EXPECT_EQ(taken.get(), q);
    EXPECT_EQ(room.Count(), 1);
    EXPECT_EQ(room.IndexOf(q), -1);
}
