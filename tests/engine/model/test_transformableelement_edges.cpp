#include "engine/model/TransformableElement.h"

#include "helpers/ElementKinds.h"

#include <gtest/gtest.h>

#include <cmath>

using CommonStructs::MElementTyp;
using CommonStructs::MLinie;
using CommonStructs::MStatus;

namespace {

using Kind = TestKind<twTransformableElement>;

using IndexLists = std::vector<std::vector<int>>;

class EdgeEditTest : public ::testing::Test
{
protected:
    // The square 0..100 with its four sides and, when asked, its area.
    void square(bool area)
    {
        element.setPoints({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100), MPunktXY(0, 100)});
        element.Elems.clear();
        element.setEdgeCount(area ? 5 : 4);
        element.SetLineEdges(true);
        if (area)
            element.SetAreaEdge(4, 0, 3);
    }
    IndexLists indexLists() const
    {
        IndexLists lists;
        for (const MXElement &entry : element.Elements())
            lists.emplace_back(entry.index.begin(), entry.index.end());
        return lists;
    }
    std::vector<double> xs() const
    {
        std::vector<double> x;
        for (const auto &p : element.LPoints)
            x.push_back(p.Punkt.x);
        return x;
    }

    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Kind element {&draw};
};

} // namespace

TEST_F(EdgeEditTest, InsertingAPointSplitsItsSideAndTheArea)
{
    struct Case
    {
        const char *name;
        int i1, i2;
        bool inserted;
        IndexLists expected;
    };
    const Case cases[] = {
        {"inner side", 1, 2, true, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {0, 1, 2, 3, 4}}},
        {"reversed", 2, 1, true, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {0, 1, 2, 3, 4}}},
        {"closing side", 3, 0, true, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {0, 1, 2, 3, 4}}},
        {"no neighbours", 0, 2, false, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 1, 2, 3}}},
        {"outside the points", 3, 4, false, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 1, 2, 3}}},
    };
    for (const Case &c : cases) {
        square(true);
        EXPECT_EQ(element.insertPoint(c.i1, c.i2, MPunktXY(-1, -1)), c.inserted) << c.name;
        EXPECT_EQ(indexLists(), c.expected) << c.name;
        EXPECT_EQ(element.PointCount(), c.inserted ? 5 : 4) << c.name;
    }
}

TEST_F(EdgeEditTest, PointsJoinOnTheSideTheyLieOn)
{
    square(false);
    EXPECT_FALSE(element.addPoint(MPunktXY(100, 0))) << "an end point";
    EXPECT_FALSE(element.addPoint(MPunktXY(50, 50))) << "on no side";
    ASSERT_TRUE(element.addPoint(MPunktXY(100, 40)));
    EXPECT_EQ(element.LPoints[2].Punkt.y, 40);
    EXPECT_EQ(element.PointCount(), 5);

    // The selected side, the side by index and the side a point lies on.
    square(false);
    element.insertPoint(MPunktXY(7, 7));
    EXPECT_EQ(element.PointCount(), 4) << "no side selected";
    element.Elems[2].State = MStatus::MSTactive;
    element.insertPoint(MPunktXY(50, 100));
    EXPECT_EQ(xs(), (std::vector<double> {0, 100, 100, 50, 0}));
    element.insertPoint(0);
    EXPECT_EQ(xs(), (std::vector<double> {0, 50, 100, 100, 50, 0}));
    EXPECT_TRUE(element.insertPoint_onLine(MPunktXY(0, 30)));
    EXPECT_EQ(element.LPoints.back().Punkt.y, 30);
    EXPECT_FALSE(element.insertPoint_onLine(MPunktXY(30, 30)));
}

TEST_F(EdgeEditTest, EdgesAreRemovedHiddenAddedAndRebuilt)
{
    square(true);
    element.drawAllEdges();
    ASSERT_EQ(draw.Count(), 5);
    EXPECT_EQ(element.getEdge(1).p1.x, 100);
    EXPECT_EQ(element.getEdge(1).p2.y, 100);
    EXPECT_EQ(element.getEdge(4).p2.x, 0) << "the area is no line";
    EXPECT_EQ(element.getEdge(9).p2.x, 0);

    element.deleteEdge(0, 3);
    EXPECT_EQ(element.Elements().size(), 4u);
    EXPECT_EQ(draw.Count(), 4);
    MLinie side;
    CommonStructs::MakeLinie(MPunktXY(100, 100), MPunktXY(100, 0), side);
    element.deleteEdge(side);
    EXPECT_EQ(element.Elements()[1].State, MStatus::MSTinvisible);
    element.addEdges(0, 1);
    EXPECT_EQ(element.Elements().size(), 4u) << "0-1 is an edge already";
    element.addEdges(0, 2);
    EXPECT_EQ(indexLists().back(), (std::vector<int> {0, 2}));

    element.deleteAllEdges();
    EXPECT_EQ(indexLists(), (IndexLists {{0, 1, 2, 3}, {0, 2}}));
    // Rebuilt open, as the figure is no longer closed (the diagonal goes
    // with the other lines); the area again last.
    element.updateEdges();
    element.updateArea();
    EXPECT_EQ(indexLists(), (IndexLists {{0, 1}, {1, 2}, {2, 3}, {0, 1, 2, 3}}));
    EXPECT_EQ(draw.Count(), 0) << "removed entries took their items";
}

TEST_F(EdgeEditTest, PointsOnTheirNeighboursLineAreCleanedUp)
{
    element.setPoints({MPunktXY(0, 0), MPunktXY(50, 0), MPunktXY(100, 0), MPunktXY(100, 100), MPunktXY(50, 100),
        MPunktXY(0, 100)});
    element.setEdgeCount(7);
    element.SetLineEdges(true);
    element.SetAreaEdge(6, 0, 5);
    element.drawAllEdges();
    element.cleanUpUselessPoints();
    EXPECT_EQ(xs(), (std::vector<double> {0, 100, 100, 0}));
    EXPECT_EQ(indexLists(), (IndexLists {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 1, 2, 3}}));
    EXPECT_EQ(draw.Count(), 5) << "the redraw drew the rebuilt entries only";

    // An open line keeps its ends.
    element.setPoints({MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(20, 0), MPunktXY(30, 0)});
    element.Elems.clear();
    element.setEdgeCount(3);
    element.SetLineEdges(false);
    element.cleanUpUselessPoints();
    EXPECT_EQ(xs(), (std::vector<double> {0, 20, 30}));
}

TEST_F(EdgeEditTest, AngleOfTheFirstSideAndOutlineState)
{
    square(false);
    element.setAngleP0P1(M_PI / 2);
    EXPECT_NEAR(element.LPoints[1].Punkt.x, 0, 1e-9);
    EXPECT_NEAR(element.LPoints[1].Punkt.y, 100, 1e-9);
    EXPECT_NEAR(element.getAngleP0P1(), M_PI / 2, 1e-9);

    MXElementArray copy = element.Elements();
    copy[0].State = MStatus::MSTinvisible;
    element.checkOutLinevisibility(copy, 0);
    EXPECT_EQ(copy[0].State, MStatus::MSTnone);
}

TEST_F(EdgeEditTest, CutsMeetTheSidesOnce)
{
    square(false);
    struct Case
    {
        const char *name;
        MPunkt a, b;
        std::vector<double> xs;
    };
    const Case cases[] = {
        {"across", MPunktXY(-10, 50), MPunktXY(110, 50), {100, 0}},
        {"into it", MPunktXY(50, 50), MPunktXY(50, 150), {50}},
        {"through two corners", MPunktXY(-10, -10), MPunktXY(110, 110), {0, 100}},
        {"beside it", MPunktXY(200, 0), MPunktXY(200, 100), {}},
    };
    for (const Case &c : cases) {
        twBase::PointArray points;
        EXPECT_EQ(element.cutElement(c.a, c.b, points), int(c.xs.size())) << c.name;
        std::vector<double> x;
        for (const MPunkt &p : points)
            x.push_back(std::round(p.x * 1000) / 1000);
        EXPECT_EQ(x, c.xs) << c.name;
    }
}
