// Solar modules placed by rectangle on roofs, and the first point of a free
// module area.

#include "engine/view/ItemGroup.h"
#include "helpers/ControlFixture.h"

using namespace controltest;
using CommonStructs::IEVect_vx10Command;

namespace {

struct GroupLog : ActionLog
{
    void Groupcreated(twBase *e, vxAktion a) override { groups.append({e, a}); }
    void ElementCreated(twAttributObjekt *e, bool) override { created.append(e); }
    QList<std::pair<twBase *, vxAktion>> groups;
    QList<twBase *> created;
};

class ControlSolar : public ControlFixture
{
protected:
    void SetUp() override
    {
        twItemGroup::registerKind();
        ControlFixture::SetUp();
        log = static_cast<GroupLog *>(InstallActionClass(std::make_unique<GroupLog>()));
        action = log;
    }
    void TearDown() override
    {
        ControlFixture::TearDown();
        twItemGroup::unregisterKind();
    }
    Floor *roof(double x, double y, double size)
    {
        return make<Floor>(square(x, y, size), IEVect_vx10Command::vx10_SoDachPolygon);
    }
    // A 100 x 160 module with gaps 2 and 3.
    static MPlaceFormInformation module(const MPunkt &p1, const MPunkt &p2)
    {
        MPlaceFormInformation pfi;
        pfi.dx = 100;
        pfi.dy = 160;
        pfi.x = 2;
        pfi.y = 3;
        pfi.p1 = p1;
        pfi.p2 = p2;
        return pfi;
    }
    QList<twGraphicalElement *> modules() const
    {
        QList<twGraphicalElement *> list;
        const twStructure *room = project->CurrentWorkspace();
        for (int i = 0; i < room->Count(); ++i)
            if (room->GetItem(i)->getRaumelementeTyp() == MRaumElemente::reRechteck)
                list.append(dynamic_cast<twGraphicalElement *>(room->GetItem(i)));
        return list;
    }
    static MPunkt corner(const twGraphicalElement *e, int i)
    {
        MXPunkt p;
        e->GetPoint(i, p);
        return p.Punkt;
    }
    GroupLog *log = nullptr;
};

TEST_F(ControlSolar, ARectangleOfTwoAndAHalfByOnePointTwoPitchesHoldsThreeByTwo)
{
    roof(0, 0, 2000);
    const MPunkt p1 = MPunktXY(100, 100);
    control->PlaceModuleFormByRectangle(module(p1, MPunktXY(100 + 2.5 * 102, 100 + 1.2 * 163)));
    const QList<twGraphicalElement *> placed = modules();
    ASSERT_EQ(placed.size(), 6);
    EXPECT_TRUE(MPunktEquals(corner(placed[0], 0), p1));
    EXPECT_TRUE(MPunktEquals(corner(placed[5], 2), MPunktXY(100 + 2 * 102 + 100, 100 + 163 + 160)))
        << "the last row and column reach beyond the rectangle";
    EXPECT_TRUE(placed[5]->isTemporaryInformation(QStringLiteral("nx=3")));
    EXPECT_TRUE(placed[5]->isTemporaryInformation(QStringLiteral("y=1")));
    ASSERT_EQ(log->groups.size(), 1);
    EXPECT_EQ(log->created.size(), 6);
    EXPECT_EQ(project->getGroupCount(dynamic_cast<twAttributObjekt *>(placed[0])), 6) << "one group";
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_TRUE(project->ProjectVars.ProjectUndoRedoVars.globalUndoRedoAllowed);
    ASSERT_TRUE(project->Undo());
    EXPECT_TRUE(modules().isEmpty()) << "one undo step takes all";
}

TEST_F(ControlSolar, DrawnLeftwardsTheFirstColumnEndsAtTheFirstCorner)
{
    roof(0, 0, 2000);
    control->PlaceModuleFormByRectangle(module(MPunktXY(1000, 100), MPunktXY(1000 - 2.5 * 102, 300)));
    const QList<twGraphicalElement *> placed = modules();
    ASSERT_EQ(placed.size(), 6);
    EXPECT_TRUE(MPunktEquals(corner(placed[0], 0), MPunktXY(900, 100)));
    EXPECT_TRUE(MPunktEquals(corner(placed[0], 1), MPunktXY(1000, 100)));
    EXPECT_TRUE(MPunktEquals(corner(placed[4], 0), MPunktXY(900 - 2 * 102, 100)));
}

TEST_F(ControlSolar, OnlyModulesOnARoofArePlacedAndNoneGivesOneMessage)
{
    roof(0, 0, 300);
    control->PlaceModuleFormByRectangle(module(MPunktXY(100, 100), MPunktXY(355, 295)));
    EXPECT_EQ(modules().size(), 1) << "half off the roof only the module on it";
    EXPECT_TRUE(scripted->messages().isEmpty());
    const int before = elementCount();
    for (const MPunkt &p2 : {MPunktXY(1500, 1300), MPunktXY(500, 500)}) {
        scripted->asked.clear();
        control->PlaceModuleFormByRectangle(module(MPunktXY(1000, 1000), p2));
        EXPECT_EQ(elementCount(), before) << "nothing added off the roofs";
        EXPECT_EQ(
            scripted->messages(), QStringList {"Solarmodule können nur auf Dachflächen gezeichnet werden."});
    }
    EXPECT_EQ(log->groups.size(), 1) << "no group reported for a placement of none";
}

TEST_F(ControlSolar, AZeroModuleSizeOrPitchPlacesAndRecordsNothing)
{
    roof(0, 0, 2000);
    const bool hadUndo = project->HasUndo();
    for (auto change : {+[](MPlaceFormInformation &p) { p.dx = 0; },
             +[](MPlaceFormInformation &p) { p.dy = -5; }, +[](MPlaceFormInformation &p) { p.x = -100; }}) {
        MPlaceFormInformation pfi = module(MPunktXY(100, 100), MPunktXY(400, 400));
        change(pfi);
        control->PlaceModuleFormByRectangle(pfi);
    }
    EXPECT_TRUE(modules().isEmpty());
    EXPECT_EQ(project->HasUndo(), hadUndo);
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(ControlSolar, ASingleModuleLiesByItsPlaceDirection)
{
    roof(0, 0, 2000);
    struct Case
    {
        MPlaceDirection direction;
        MPunkt opposite; // corner 2
    };
    const Case cases[] = {{MPlaceDirection::leftdown, MPunktXY(600, 660)},
        {MPlaceDirection::rightup, MPunktXY(400, 340)}, {MPlaceDirection::middle, MPunktXY(550, 580)}};
    for (const Case &c : cases) {
        MPlaceFormInformation pfi = module(MPunktXY(500, 500), MPunktXY(500, 500));
        pfi.nx = pfi.ny = 1;
        pfi.placeDirection = c.direction;
        control->PlaceModuleForm(pfi);
        ASSERT_EQ(pfi.createdModulesCount, 1);
        EXPECT_TRUE(MPunktEquals(corner(modules().last(), 2), c.opposite)) << int(c.direction);
    }
    EXPECT_TRUE(MPunktEquals(corner(modules().last(), 0), MPunktXY(450, 420))) << "centred on the click";
}

TEST_F(ControlSolar, AFreeAreasFirstPointTakesTheLargestRoofHoldingIt)
{
    roof(0, 0, 200);
    Floor *large = roof(0, 0, 600);
    make<Floor>(square(0, 0, 900)); // a larger surface that is no roof
    Polygon *area = start<Polygon>(IEVect_vx10Command::vx10_SoModuleFree);
    control->SetAction(vxAktion::actConstructn);
    click(100, 100);
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(control->RefferencedElem(), large);
    EXPECT_TRUE(control->flashRunning());
    click(700, 100);
    EXPECT_EQ(scripted->messages(),
        QStringList {"Das Solarmodul muss innerhalb der Dachflächen gezeichnet werden."});
    EXPECT_EQ(points().Count(), 1);
    control->SetAction(vxAktion::actSelect);
    EXPECT_FALSE(exists(area));

    scripted->asked.clear();
    Polygon *outside = start<Polygon>(IEVect_vx10Command::vx10_SoModuleFree);
    control->SetAction(vxAktion::actConstructn);
    click(800, 800);
    EXPECT_EQ(
        scripted->messages(), QStringList {"Solarmodule können nur auf Dachflächen gezeichnet werden."});
    EXPECT_FALSE(exists(outside));
}

TEST_F(ControlSolar, ASelectedRoofHoldingTheFirstPointIsTheReference)
{
    Floor *small = roof(0, 0, 200);
    roof(0, 0, 600);
    click(100, 100);
    ASSERT_TRUE(selection().isActive(small));
    start<Polygon>(IEVect_vx10Command::vx10_SoModuleFree);
    control->SetAction(vxAktion::actConstructn);
    click(100, 100);
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(control->RefferencedElem(), small);
}

} // namespace

namespace {

TEST_F(ControlSolar, GroupSelectionTakesEveryMemberOfTheGroup)
{
    roof(0, 0, 2000);
    control->PlaceModuleFormByRectangle(module(MPunktXY(100, 100), MPunktXY(300, 150)));
    const QList<twGraphicalElement *> placed = modules();
    ASSERT_EQ(placed.size(), 2);
    drawArea(placed[0]);
    frontEnd->groups = true;
    click(150, 150);
    EXPECT_EQ(selection().Count(), 2) << "both modules of the group";
    EXPECT_TRUE(selection().isActive(placed[1]));
    EXPECT_EQ(log->groupSelections, 2) << "before and after";
    frontEnd->groups = false;
    click(150, 150);
    EXPECT_EQ(selection().Count(), 1);
}

} // namespace
