#include "engine/model/TransformableElement.h"

#include "engine/model/UndoRedoObject.h"
#include "engine/view/ProjectManagement.h"
#include "helpers/ElementKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using CommonStructs::MElementTyp;
using CommonStructs::MStatus;
using CommonStructs::MXPunkt;
using CommonStructs::vxAktion;

namespace {

using Kind = TestKind<twTransformableElement>;

struct Transformation
{
    const char *name;
    std::function<void(twTransformableElement &, bool All)> apply;
};

const Transformation kSix[] = {
    {"move", [](twTransformableElement &e, bool all) { e.Move(MPunktXY(10, 5), all, MPunktNull, 0); }},
    {"rotate", [](twTransformableElement &e, bool all) { e.Rotate(MPunktXY(0, 0), M_PI / 2, all); }},
    {"scale", [](twTransformableElement &e, bool all) { e.Scale(MPunktXY(0, 0), 2, all); }},
    {"mirror", [](twTransformableElement &e, bool all) { e.Mirror(MPunktXY(0, 0), MPunktXY(0, 1), all); }},
    {"flipx", [](twTransformableElement &e, bool all) { e.flipx(500, all); }},
    {"flipy", [](twTransformableElement &e, bool all) { e.flipy(300, all); }},
};

class TransformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = &engine.project;
        project->ProjectUndoRedoVars.History.LInitialized = true;
        project->setCurrentUndoRedo(&undo);
        element.setPoints({MPunktXY(100, 0), MPunktXY(200, 0), MPunktXY(200, 100)});
        element.setEdgeCount(3);
        element.SetLineEdges(true);
    }
    twHistoryObject &history() { return project->ProjectUndoRedoVars.History; }
    std::vector<MPunkt> positions() const { return const_cast<Kind &>(element).getBasePoints(); }

    twProjectManagementClass *project = nullptr;
    twUndoRedoObject undo;
    vxZeichenObjekt_InteractionClass draw;
    ElementEngine engine;
    Kind element {&draw};
};

bool same(const std::vector<MPunkt> &a, const std::vector<MPunkt> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].x - b[i].x) > 1e-9 || std::abs(a[i].y - b[i].y) > 1e-9)
            return false;
    return true;
}

} // namespace

TEST_F(TransformTest, AFixedElementKeepsItsPointsUnderAllSix)
{
    element.setFixed(true);
    element.LPoints[1].State = MStatus::MSTactive;
    const auto before = positions();
    for (const Transformation &t : kSix) {
        for (bool all : {true, false}) {
            element.SetAppearanceChanged(false);
            t.apply(element, all);
            EXPECT_TRUE(same(positions(), before)) << t.name << " all " << all;
            EXPECT_TRUE(element.AppearanceChanged()) << t.name;
        }
    }
}

TEST_F(TransformTest, AllMovesEveryPoint)
{
    struct Case
    {
        int transformation;
        MPunkt firstAfter;
    };
    const Case cases[] = {
        {0, MPunktXY(110, 5)},
        {1, MPunktXY(0, 100)},
        {2, MPunktXY(200, 0)},
        {3, MPunktXY(-100, 0)},
        {4, MPunktXY(400, 0)},
        {5, MPunktXY(100, 300)},
    };
    for (const Case &c : cases) {
        element.setPoints({MPunktXY(100, 0), MPunktXY(200, 0), MPunktXY(200, 100)});
        kSix[c.transformation].apply(element, true);
        EXPECT_NEAR(element.LPoints[0].Punkt.x, c.firstAfter.x, 1e-9) << kSix[c.transformation].name;
        EXPECT_NEAR(element.LPoints[0].Punkt.y, c.firstAfter.y, 1e-9) << kSix[c.transformation].name;
    }
}

TEST_F(TransformTest, PartialTransformationsNeedTheSwitchAndASelectedPoint)
{
    engine.action.cornerPoints = true;
    for (const Transformation &t : kSix) {
        element.setPoints({MPunktXY(100, 0), MPunktXY(200, 0), MPunktXY(200, 100)});
        element.LPoints[1].State = MStatus::MSTactive;
        PartialTransformAllowed = false;
        t.apply(element, false);
        EXPECT_TRUE(same(positions(), {MPunktXY(100, 0), MPunktXY(200, 0), MPunktXY(200, 100)})) << t.name;

        PartialTransformAllowed = true;
        t.apply(element, false);
        const auto after = positions();
        EXPECT_TRUE(same({after[0], after[2]}, {MPunktXY(100, 0), MPunktXY(200, 100)})) << t.name;
        EXPECT_FALSE(same({after[1]}, {MPunktXY(200, 0)})) << t.name;
    }
}

TEST_F(TransformTest, MoveWithoutCornerPointSelectionMovesEverything)
{
    element.LPoints[1].State = MStatus::MSTactive;
    element.Move(MPunktXY(1, 1), false, MPunktNull, 0);
    EXPECT_TRUE(same(positions(), {MPunktXY(101, 1), MPunktXY(201, 1), MPunktXY(201, 101)}));

    // A lone MovePoint moves nothing without a corner-point selection.
    element.MovePoint(0, MPunktXY(5, 5), MPunktNull, 0, false);
    EXPECT_EQ(element.LPoints[0].Punkt.x, 101);
    engine.action.cornerPoints = true;
    element.MovePoint(0, MPunktXY(5, 5), MPunktNull, 0, false);
    EXPECT_EQ(element.LPoints[0].Punkt.x, 106);
}

TEST_F(TransformTest, RotateWithoutSelectionStillRecordsAndRedraws)
{
    engine.action.cornerPoints = true;
    const auto before = positions();
    const int redraws = element.redraws;
    element.Rotate(MPunktXY(0, 0), 1.0, false);
    EXPECT_TRUE(same(positions(), before));
    EXPECT_EQ(element.redraws, redraws + 1);
    ASSERT_EQ(history().Count(), 1);
    EXPECT_EQ(history().Item(0)->Operation, vxAktion::actRotate);
    EXPECT_EQ(draw.Count(), 3) << "the redraw drew the edges";
}

TEST_F(TransformTest, HistoryCarriesThePointsBeforeTheStep)
{
    element.LPoints[2].Text = QStringLiteral("Ecke");
    element.Rotate(MPunktXY(0, 0), 0.5, true);
    ASSERT_EQ(history().Count(), 1);
    const MHistoryPaket &package = *history().Item(0);
    for (const auto *list : {&package.Parameter, &package.InversParameter}) {
        // Base, angle, All, then the count and the three points.
        ASSERT_EQ(list->size(), 3u + 1u + 3u);
        EXPECT_EQ(std::get<double>((*list)[3]), 3.0);
        const MXPunkt &last = std::get<MXPunkt>((*list)[6]);
        EXPECT_EQ(last.Punkt.x, 200);
        EXPECT_EQ(last.Punkt.y, 100);
        EXPECT_EQ(last.Text, QStringLiteral("Ecke"));
    }

    // Each of the six that records gets its own points; a scale by 0 records
    // nothing and leaves the earlier package alone.
    element.Scale(MPunktXY(0, 0), 0, true);
    EXPECT_EQ(history().Count(), 1);
    EXPECT_EQ(package.Parameter.size(), 7u);
    for (const Transformation &t : kSix)
        t.apply(element, true);
    EXPECT_EQ(history().Count(), 7);
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(std::get<double>(history().Item(i)->Parameter.end()[-4]), 3.0) << i;

    // Replaying (undo) and an element that does not report record nothing.
    element.setReportToHistory(false);
    element.Move(MPunktXY(1, 0), true, MPunktNull, 0);
    EXPECT_EQ(history().Count(), 7);
}

TEST_F(TransformTest, UndoingAMoveGivesThePointsBack)
{
    const auto before = positions();
    project->ProjectProjectVars.LWorkspace.reset();
    element.Move(MPunktXY(30, -20), true, MPunktNull, 0);
    ASSERT_EQ(history().Count(), 1);
    element.DoOperation(*history().Item(0), true);
    EXPECT_TRUE(same(positions(), before));
    EXPECT_EQ(history().Count(), 1);
}

TEST_F(TransformTest, DeletingPointsAndEdges)
{
    element.setPoints({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100), MPunktXY(0, 100)});
    element.Elems.clear();
    element.setEdgeCount(5);
    element.SetLineEdges(true);
    element.SetAreaEdge(4, 0, 3);
    element.drawAllEdges();
    ASSERT_EQ(draw.Count(), 5);

    // Not on the element: nothing goes.
    element.deletePoint(MPunktXY(50, 50));
    element.deletePoint(-1);
    EXPECT_EQ(element.PointCount(), 4);

    element.deletePoint(MPunktXY(100.000001, 100));
    ASSERT_EQ(element.PointCount(), 3);
    // The two lines on point 2 went with their items; the area keeps three
    // corners, renumbered.
    EXPECT_EQ(draw.Count(), 3);
    ASSERT_EQ(element.Elements().size(), 3u);
    EXPECT_EQ(std::vector<int>(element.Elements()[1].index.begin(), element.Elements()[1].index.end()),
        (std::vector<int> {2, 0}));
    EXPECT_EQ(std::vector<int>(element.Elements()[2].index.begin(), element.Elements()[2].index.end()),
        (std::vector<int> {0, 1, 2}));

    EXPECT_TRUE(element.isEdge(0, 1));
    element.hideEdge(1, 0);
    EXPECT_EQ(element.Elements()[0].State, MStatus::MSTinvisible);
    element.setElemVisible(0, true);
    EXPECT_EQ(element.Elements()[0].State, MStatus::MSTnone);

    element.deleteArea(true);
    EXPECT_EQ(element.Elements().size(), 3u);
    element.deleteAreas();
    EXPECT_EQ(element.Elements().size(), 2u);
    element.deleteEdge(0);
    element.deleteEdge(7);
    EXPECT_EQ(element.Elements().size(), 1u);
    EXPECT_EQ(draw.Count(), 1);
}
