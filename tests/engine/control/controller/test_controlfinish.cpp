// Finishing constructions, transformations of the selection with their
// one-step undo, and the local undo of single clicks.

#include "helpers/ControlFixture.h"

#include "engine/elements/ArcObject.h"
#include "engine/elements/SplineObject.h"

#include <cmath>

using namespace controltest;

namespace {

// Records the order of the finishing events and what each saw.
struct OrderLog : ActionLog
{
    twProjectManagementClass *project = nullptr;
    QStringList events;
    void ElementCreated(twAttributObjekt *element, bool) override
    {
        const auto *g = dynamic_cast<twGraphicalElement *>(element);
        events << QStringLiteral("created with %1 points").arg(g ? g->PointCount() : -1);
    }
    void PastElementConstruction(twBase *element) override
    {
        ActionLog::PastElementConstruction(element);
        events << QStringLiteral("past, undo %1, changed %2")
                      .arg(project->HasUndo())
                      .arg(project->DynamicSettings()->ProjectChanged());
    }
};

// Leaves the selection alone on the clicks of a transformation, so that
// the transformed elements are the ones the test selected.
struct KeepSelection : ActionLog
{
    void SelectElementByPoint(const MPunkt &) override { }
};

class ControlFinish : public ControlFixture
{
protected:
    void keepSelection()
    {
        action = static_cast<ActionLog *>(InstallActionClass(std::make_unique<KeepSelection>()));
    }
    // Selects the elements and runs the transformation through its clicks.
    void transform(vxAktion a, const QList<twBase *> &elements, const QList<MPunkt> &clicks)
    {
        control->SetAllInactive(false);
        for (twBase *e : elements)
            control->SetActive(e);
        control->SetAction(a);
        for (const MPunkt &p : clicks)
            control->SetPoint(p);
    }
};

TEST_F(ControlFinish, FinishingHandsTheElementOverInOrder)
{
    auto *log = static_cast<OrderLog *>(InstallActionClass(std::make_unique<OrderLog>()));
    log->project = project;
    action = log;
    project->DynamicSettings()->SetProjectChanged(false);
    Line *line = start<Line>();
    control->SetAction(vxAktion::actConstruct2);
    click(10, 10);
    click(100, 40);
    EXPECT_EQ(log->events,
        QStringList({QStringLiteral("created with 2 points"), QStringLiteral("past, undo 1, changed 0")}))
        << "the project is marked changed after the action class hears of the end";
    EXPECT_TRUE(project->DynamicSettings()->ProjectChanged());
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_TRUE(vars().LFinishingConstruction);
    EXPECT_TRUE(vars().LElementConstructed);
    ASSERT_TRUE(project->Undo());
    EXPECT_FALSE(exists(line)) << "the element was recorded as added";
}

TEST_F(ControlFinish, RefusedFinishesKeepTheConstructionOpen)
{
    struct Case
    {
        const char *name;
        MRaumElemente kind;
        vxAktion action;
        QList<MPunkt> clicks;
        QString message;
    };
    const Case cases[] = {
        {"polygon of two points", MRaumElemente::reNeck, vxAktion::actConstructn,
            {MPunktXY(10, 10), MPunktXY(50, 10)},
            QStringLiteral("Ein Polygon muss aus mehr als zwei Punkten bestehen!")},
        {"spline of two points", MRaumElemente::reSpline, vxAktion::actConstructn,
            {MPunktXY(10, 10), MPunktXY(50, 10)},
            QStringLiteral("Eine Spline-Kurve muss aus mehr als zwei Punkten bestehen!")},
    };
    for (const Case &c : cases) {
        twAttributObjekt *e = c.kind == MRaumElemente::reNeck
            ? static_cast<twAttributObjekt *>(start<Polygon>())
            : start<twSplineObject>();
        ASSERT_TRUE(e) << c.name;
        control->SetAction(c.action);
        for (const MPunkt &p : c.clicks)
            click(p.x, p.y);
        scripted->asked.clear();
        action->finished = 0;
        control->FinishConstruction(true);
        EXPECT_EQ(scripted->messages(), QStringList {c.message}) << c.name;
        EXPECT_EQ(action->finished, 0) << c.name;
        EXPECT_EQ(control->Aktion(), c.action) << c.name;
        EXPECT_EQ(points().Count(), c.clicks.size()) << c.name;
        control->SetAction(vxAktion::actSelect);
    }
}

TEST_F(ControlFinish, AnIrregularArcIsRefused)
{
    start<twArcObject>();
    control->SetAction(vxAktion::actConstruct3);
    project->Constr()->ConstructionElem = MRaumElemente::reBogen;
    action->finished = 0;
    // Three points on one line form no arc.
    click(10, 10);
    click(50, 10);
    project->Constr()->ConstructionElem = MRaumElemente::reBogen;
    click(90, 10);
    EXPECT_EQ(action->finished, 0);
    EXPECT_EQ(control->Aktion(), vxAktion::actConstruct3);
    EXPECT_EQ(points().Count(), 3);
}

TEST_F(ControlFinish, EnterOnAnOpenPolylineRepeatsItsFirstPoint)
{
    Polygon *p = start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    click(100, 10);
    click(100, 80);
    control->FinishConstruction(true);
    // The repeated first point closes the polygon.
    EXPECT_EQ(pointsOf(p).size(), 3);
    EXPECT_TRUE(p->Closed());
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
}

TEST_F(ControlFinish, MovingASurfaceWithItsHoleMovesBothAndOneUndoTakesBoth)
{
    Floor *floor = make<Floor>(square(0, 0, 200));
    Hole *hole = make<Hole>(square(50, 50, 20));
    CommonStructs::MFlaechenstil cut = hole->abzug();
    cut.Typ = CommonStructs::MSurfaceTypeTyp::FlAbzug_derselbenFarbe;
    hole->Setabzug(cut);
    hole->SetreferencedElemGUID(floor->GUID());
    while (project->HasUndo())
        project->Undo();
    keepSelection();

    transform(vxAktion::actMove, {floor}, {MPunktXY(0, 0), MPunktXY(30, 40)});
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_TRUE(MPunktEquals(pointsOf(floor).front(), MPunktXY(30, 40)));
    EXPECT_TRUE(MPunktEquals(pointsOf(hole).front(), MPunktXY(80, 90))) << "the hole follows its surface";
    ASSERT_TRUE(control->Undo());
    EXPECT_TRUE(MPunktEquals(pointsOf(floor).front(), MPunktXY(0, 0)));
    EXPECT_TRUE(MPunktEquals(pointsOf(hole).front(), MPunktXY(50, 50)));
    EXPECT_FALSE(project->HasUndo()) << "one step took both back";
    ASSERT_TRUE(control->Redo());
    EXPECT_TRUE(MPunktEquals(pointsOf(hole).front(), MPunktXY(80, 90))) << "one redo repeats both";

    // Moved on its own, the hole may not leave its surface.
    transform(vxAktion::actMove, {hole}, {MPunktXY(0, 0), MPunktXY(300, 0)});
    EXPECT_TRUE(MPunktEquals(pointsOf(hole).front(), MPunktXY(80, 90)));
    transform(vxAktion::actMove, {hole}, {MPunktXY(0, 0), MPunktXY(10, 0)});
    EXPECT_TRUE(MPunktEquals(pointsOf(hole).front(), MPunktXY(90, 90))) << "a move that keeps it inside";
}

TEST_F(ControlFinish, RotateScaleAndMirrorTheSelection)
{
    struct Case
    {
        const char *name;
        vxAktion action;
        QList<MPunkt> clicks;
        MPunkt firstCorner; // of square(10, 0, 10) after the operation
        MPunkt thirdCorner;
    };
    const Case cases[] = {
        // A quarter turn about the origin.
        {"rotate", vxAktion::actRotate, {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(0, 10)}, MPunktXY(0, 10),
            MPunktXY(-10, 20)},
        {"scale by two", vxAktion::actScale, {MPunktXY(0, 0), MPunktXY(5, 0), MPunktXY(10, 0)},
            MPunktXY(20, 0), MPunktXY(40, 20)},
        {"scale with p1 on p0 scales by one", vxAktion::actScale,
            {MPunktXY(0, 0), MPunktXY(0, 0), MPunktXY(30, 0)}, MPunktXY(10, 0), MPunktXY(20, 10)},
        {"mirror on the y axis", vxAktion::actMirror, {MPunktXY(0, 0), MPunktXY(0, 10)}, MPunktXY(-10, 0),
            MPunktXY(-20, 10)},
    };
    keepSelection();
    for (const Case &c : cases) {
        Floor *f = make<Floor>(square(10, 0, 10));
        transform(c.action, {f}, c.clicks);
        EXPECT_EQ(control->Aktion(), vxAktion::actSelect) << c.name;
        const CommonStructs::MPunktArray got = pointsOf(f);
        ASSERT_EQ(got.size(), 4u) << c.name;
        EXPECT_NEAR(got[0].x, c.firstCorner.x, 1e-9) << c.name;
        EXPECT_NEAR(got[0].y, c.firstCorner.y, 1e-9) << c.name;
        EXPECT_NEAR(got[2].x, c.thirdCorner.x, 1e-9) << c.name;
        EXPECT_NEAR(got[2].y, c.thirdCorner.y, 1e-9) << c.name;
        EXPECT_EQ(points().Count(), 0) << c.name;
    }
}

TEST_F(ControlFinish, MoveAndPasteAddsAShiftedCopyInOneUndoStep)
{
    // A real kind: its points go through the clipboard text.
    Polygon *floor = make<Polygon>(square(10, 10, 50));
    while (project->HasUndo())
        project->Undo();
    keepSelection();
    const int before = elementCount();
    transform(vxAktion::actMoveAndPaste, {floor}, {MPunktXY(0, 0), MPunktXY(100, 20)});
    ASSERT_EQ(elementCount(), before + 1);
    auto *copy = dynamic_cast<twGraphicalElement *>(project->CurrentWorkspace()->GetItem(elementCount() - 1));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, floor);
    ASSERT_EQ(copy->PointCount(), 4);
    EXPECT_TRUE(MPunktEquals(pointsOf(copy).front(), MPunktXY(110, 30)));
    EXPECT_TRUE(MPunktEquals(pointsOf(floor).front(), MPunktXY(10, 10))) << "the original stays";
    EXPECT_NE(copy->GUID(), floor->GUID());
    ASSERT_EQ(selection().Count(), 1);
    EXPECT_EQ(selection().getElement(0), copy) << "the copy is selected";
    ASSERT_TRUE(control->Undo());
    EXPECT_EQ(elementCount(), before);
    EXPECT_FALSE(project->HasUndo());
}

TEST_F(ControlFinish, LocalUndoTakesBackSingleClicks)
{
    Polygon *p = start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    click(100, 10);
    ASSERT_TRUE(control->Undo());
    EXPECT_EQ(control->Aktion(), vxAktion::actConstructn) << "the construction goes on";
    ASSERT_EQ(points().Count(), 1);
    EXPECT_TRUE(MPunktEquals(points().getPoint(0), MPunktXY(10, 10)));
    EXPECT_EQ(vars().LLocalRedoPointList->Count(), 1);
    ASSERT_TRUE(control->Redo());
    ASSERT_EQ(points().Count(), 2);
    EXPECT_TRUE(MPunktEquals(points().getPoint(1), MPunktXY(100, 10)));
    EXPECT_EQ(vars().LLocalRedoPointList->Count(), 0);
    click(100, 80);
    click(10, 10);
    EXPECT_EQ(pointsOf(p).size(), 3) << "the polygon finished with the redone point";

    // Undo right after the first point abandons the construction.
    Polygon *abandoned = start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    ASSERT_TRUE(control->Undo());
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(selection().Count(), 0);
    EXPECT_EQ(vars().LLocalRedoPointList->Count(), 0);
    EXPECT_FALSE(exists(abandoned));
}

} // namespace
