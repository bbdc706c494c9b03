// Action switching, the operation stack and the point counts.

#include "helpers/ControlFixture.h"

#include "engine/calibration/CalibrationInputForm.h"

#include <map>

using namespace controltest;

namespace {

class ControlActions : public ControlFixture
{
};

TEST_F(ControlActions, EveryActionSetsItsPointCountFromSelect)
{
    // The actions with a count; every other action leaves it as it was.
    const std::map<vxAktion, int> counted = {{vxAktion::actConstruct1, 1}, {vxAktion::actConstruct2, 2},
        {vxAktion::actConstruct3, 3}, {vxAktion::actConstruct4, 4}, {vxAktion::actConstructn, 2147483647},
        {vxAktion::actSelect, 0}, {vxAktion::actRotate, 3}, {vxAktion::actScale, 3}, {vxAktion::actMove, 2},
        {vxAktion::actMoveAndPaste, 2}, {vxAktion::actMirror, 2}, {vxAktion::actZoom, 2},
        {vxAktion::actRotateScreen, 2}, {vxAktion::actConstruct0, 0}, {vxAktion::actMoveCardTo, 1},
        {vxAktion::actPlaceHelpLineBy3Points, 3}, {vxAktion::actConstructFensterfasche, 2147483647}};
    for (int i = 0; i < 74; ++i) {
        const auto a = vxAktion(i);
        ASSERT_EQ(control->Aktion(), vxAktion::actSelect);
        vars().LNumberOfConstructionPoints = -7;
        action->changes.clear();
        control->SetAction(a);
        EXPECT_EQ(control->Aktion(), a) << i;
        const auto it = counted.find(a);
        EXPECT_EQ(vars().LNumberOfConstructionPoints, it == counted.end() ? -7 : it->second) << i;
        EXPECT_EQ(control->previousOperationCnt(), 0) << "nothing stacks on actSelect: " << i;
        ASSERT_EQ(action->changes.size(), 1);
        EXPECT_EQ(action->changes[0], std::make_pair(vxAktion::actSelect, a));
        control->SetAction(vxAktion::actSelect);
        EXPECT_TRUE(control->OperationStackEnabled()) << i;
    }
}

TEST_F(ControlActions, StackingKeepsTheConstructionAndPopsBack)
{
    Polygon *p = start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    click(50, 10);
    ASSERT_EQ(points().Count(), 2);
    control->SetAction(vxAktion::actZoom);
    EXPECT_EQ(control->Aktion(), vxAktion::actZoom);
    EXPECT_EQ(control->previousOperationCnt(), 1);
    EXPECT_FALSE(control->OperationStackEnabled());
    EXPECT_EQ(points().Count(), 2) << "a stacked change resets nothing";
    EXPECT_TRUE(exists(p));
    EXPECT_TRUE(control->OperationFinished());
    EXPECT_EQ(control->Aktion(), vxAktion::actConstructn);
    EXPECT_TRUE(control->OperationStackEnabled());
    EXPECT_FALSE(control->OperationFinished()) << "nothing left on the stack";
    EXPECT_EQ(control->Aktion(), vxAktion::actConstructn);
}

TEST_F(ControlActions, ChangesThatDoNotStackResetAndDeleteTheUnfinishedElement)
{
    struct Case
    {
        const char *name;
        vxAktion from;
        vxAktion to;
    };
    const Case cases[] = {
        {"same action again", vxAktion::actConstructn, vxAktion::actConstructn},
        {"back to select", vxAktion::actConstructn, vxAktion::actSelect},
        {"stacking switched off", vxAktion::actConstruct4, vxAktion::actMove},
    };
    for (const Case &c : cases) {
        control->SetAction(c.from);
        if (c.to == vxAktion::actMove)
            control->SetOperationStackEnabled(false);
        Polygon *p = start<Polygon>();
        click(10, 10);
        click(60, 10);
        ASSERT_EQ(points().Count(), 2) << c.name;
        const int before = elementCount();
        control->SetAction(c.to);
        EXPECT_EQ(control->Aktion(), c.to) << c.name;
        EXPECT_EQ(control->previousOperationCnt(), 0) << c.name;
        EXPECT_EQ(points().Count(), 0) << c.name;
        EXPECT_EQ(elementCount(), before - 1) << c.name;
        EXPECT_FALSE(exists(p)) << c.name;
        control->SetAction(vxAktion::actSelect);
    }
}

TEST_F(ControlActions, SelectRectangleNeverStacks)
{
    for (vxAktion from : {vxAktion::actSelectRectangle, vxAktion::actSelectRectangle2}) {
        control->SetAction(from);
        ASSERT_TRUE(control->OperationStackEnabled());
        control->SetAction(vxAktion::actMove);
        EXPECT_EQ(control->Aktion(), vxAktion::actMove);
        EXPECT_EQ(control->previousOperationCnt(), 0);
        control->SetAction(vxAktion::actSelect);
    }
}

TEST_F(ControlActions, SimpleSwitchChangesOnlyTheAction)
{
    start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    click(40, 30);
    vars().LNumberOfConstructionPoints = 99;
    action->changes.clear();
    control->simpleActionSwitch(vxAktion::actPlaceFormbyRectangle2);
    EXPECT_EQ(control->Aktion(), vxAktion::actPlaceFormbyRectangle2);
    EXPECT_EQ(points().Count(), 2);
    EXPECT_EQ(vars().LNumberOfConstructionPoints, 99);
    EXPECT_EQ(control->previousOperationCnt(), 0);
    EXPECT_TRUE(control->OperationStackEnabled()) << "the stacking switch is restored";
    ASSERT_EQ(action->changes.size(), 1);
    EXPECT_EQ(
        action->changes[0], std::make_pair(vxAktion::actConstructn, vxAktion::actPlaceFormbyRectangle2));
}

TEST_F(ControlActions, TwoPushesWithoutAPopLoseTheFirstSavedAction)
{
    control->SetAction(vxAktion::actConstruct2);
    control->SetAction(vxAktion::actZoom);
    control->SetAllInactive(false); // re-enables stacking
    ASSERT_TRUE(control->OperationStackEnabled());
    control->SetAction(vxAktion::actMove);
    EXPECT_EQ(control->previousOperationCnt(), 2);
    EXPECT_TRUE(control->OperationFinished());
    EXPECT_EQ(control->Aktion(), vxAktion::actZoom);
    EXPECT_TRUE(control->OperationFinished());
    EXPECT_EQ(control->Aktion(), vxAktion::actZoom);
    EXPECT_FALSE(control->OperationFinished());
}

TEST_F(ControlActions, ANewProjectStartsInSelectWithNothingCollected)
{
    control->SetAction(vxAktion::actConstructn);
    start<Polygon>();
    click(5, 5);
    FreeProjectManagement();
    project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(640, 480)));
    ASSERT_TRUE(project->initialize());
    project->setDrawObj(&facade);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(points().Count(), 0);
    EXPECT_EQ(control->ActiveCount(), 0);
    EXPECT_EQ(control->previousOperationCnt(), 0);
    EXPECT_TRUE(control->MouseEnabled()) << "the cursor is followed from the start";
}

// The perpendicular snap starts at the last clicked point; after a switch
// to selecting or to a new construction there is no such point yet. A
// switch that stacks keeps the construction, and its perpendicular.
TEST_F(ControlActions, ASwitchEndsThePerpendicularOfWhatWentBefore)
{
    twCatchObject *c = facade.CatchObject();
    const struct
    {
        vxAktion from, to;
        bool stacked;
    } cases[] = {{vxAktion::actConstructn, vxAktion::actConstruct2, false},
        {vxAktion::actCalibrate, vxAktion::actConstruct2, false},
        {vxAktion::actCalibrate, vxAktion::actSelect, false},
        {vxAktion::actConstructn, vxAktion::actZoom, true}};
    for (const auto &t : cases) {
        control->SetAction(t.from);
        if (t.from == vxAktion::actConstructn)
            start<Polygon>();
        click(10, 10);
        click(60, 10);
        ASSERT_TRUE(c->LotFang) << int(t.from);
        control->SetOperationStackEnabled(t.stacked);
        control->SetAction(t.to);
        EXPECT_EQ(c->LotFang, t.stacked) << int(t.from) << " to " << int(t.to);
        control->SetOperationStackEnabled(true);
        control->SetAction(vxAktion::actSelect);
    }
    control->SetAction(vxAktion::actConstruct2);
    start<Line>();
    click(20, 20);
    EXPECT_TRUE(c->LotFang) << "on again with the new construction's first point";
}

TEST_F(ControlActions, QueriesFollowActionAndCollectedPoints)
{
    control->SetAction(vxAktion::actMove);
    EXPECT_FALSE(control->MRPActionInProgress());
    click(5, 5);
    EXPECT_TRUE(control->MRPActionInProgress());
    EXPECT_TRUE(control->TransformationFollows());
    control->SetAction(vxAktion::actSelect);
    EXPECT_FALSE(control->MRPActionInProgress());
    EXPECT_EQ(points().Count(), 0);

    start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    EXPECT_FALSE(control->OneOrMorePointsConstructed());
    EXPECT_TRUE(control->PolygonOrSplineConstructionInProgress());
    click(5, 5);
    EXPECT_TRUE(control->OneOrMorePointsConstructed());
    MPunkt last;
    ASSERT_TRUE(control->get_LastClickPoint(last));
    EXPECT_EQ(last.x, 5);
    control->simpleActionSwitch(vxAktion::actSetMarker2);
    EXPECT_TRUE(control->BrandObjectConstructionInProgress());
}

} // namespace

namespace {

TEST_F(ControlActions, CalibrationRectangleIsRecognisedByMethod)
{
    Quadrangle *named = make<Quadrangle>(square(0, 0, 10));
    named->Setname(QStringLiteral("Kalibrierungsrechteck"));
    Quadrangle *other = make<Quadrangle>(square(50, 0, 10));
    auto *cal = project->Calibration();
    EXPECT_FALSE(control->CalibrationRectActivated()) << "nothing selected";
    cal->lCalibrationMethod = MCalibrationMethod::CalibrationMethodByRectangle;
    control->SetActive(static_cast<twBase *>(other));
    EXPECT_FALSE(control->CalibrationRectActivated());
    control->SetActive(static_cast<twBase *>(named));
    EXPECT_TRUE(control->CalibrationRectActivated());
    cal->lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;
    EXPECT_FALSE(control->CalibrationRectActivated()) << "by grid only calibration objects count";
}

TEST_F(ControlActions, ACalibrationStartsWithTheInputFormReset)
{
    TCalibrationInputForm &form = project->Calibration()->CalibrationInputForm();
    struct Case
    {
        vxAktion action;
        bool reset;
    } cases[] = {{vxAktion::actMove, false}, {vxAktion::actCalibrate, true}};
    for (const Case &c : cases) {
        form.dWidth = 250;
        form.dHeight = 120;
        form.cmType = MCalibrationMeasureType::cmWidth;
        control->SetAction(c.action);
        EXPECT_EQ(form.dWidth == 0 && form.dHeight == 0, c.reset) << int(c.action);
        EXPECT_EQ(form.cmType == MCalibrationMeasureType::cmNone, c.reset) << int(c.action);
        control->SetAction(vxAktion::actSelect);
    }
}

} // namespace
