#include "engine/model/CollectedPointList.h"

#include "engine/control/frontend/FrontEndClass.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CountingFrontEnd : public twFrontEndClass
{
public:
    void CollectedPointListChanged(int Count) override { reported.push_back(Count); }
    std::vector<int> reported;
};

} // namespace

TEST(CollectedPoints, EveryChangeReportsTheCount)
{
    auto *frontEnd = static_cast<CountingFrontEnd *>(InstallFrontEnd(std::make_unique<CountingFrontEnd>()));
    {
        twCollectedPointList points;
        points.addClickPoint(MPunktXY(1, 2));
        points.addClickPoint(MPunktXY(3, 4));
        points.addClickPoint(MPunktXY(5, 6));
        EXPECT_EQ(frontEnd->reported, (std::vector<int> {1, 2, 3}));
        EXPECT_EQ(points.getPoint(1).x, 3);
        EXPECT_EQ(points.getPoint(3).x, 0);
        EXPECT_EQ(points.getPoint(-1).y, 0);
        EXPECT_EQ(points.getClickPoints().size(), 3u);

        frontEnd->reported.clear();
        points.clear();
        EXPECT_EQ(frontEnd->reported, (std::vector<int> {2, 1, 0, 0}));
        EXPECT_EQ(points.Count(), 0);

        points.addClickPoint(MPunktXY(7, 8));
        points.addClickPoint(MPunktXY(9, 10));
        frontEnd->reported.clear();
        points.deleteClickPoint(0);
        EXPECT_EQ(points.getPoint(0).x, 9);
        EXPECT_EQ(frontEnd->reported, (std::vector<int> {1}));
        EXPECT_THROW(points.deleteClickPoint(1), std::out_of_range);
        frontEnd->reported.clear();
    }
    // The list empties itself when it goes.
    EXPECT_EQ(frontEnd->reported, (std::vector<int> {0, 0}));
    FreeFrontEnd();
    twCollectedPointList withoutFrontEnd;
    withoutFrontEnd.addClickPoint(MPunktNull);
}

TEST(CollectedPoints, ZoomConversionsChangeTheStoredPoint)
{
    twCollectedPointList points;
    points.addClickPoint(MPunktXY(1, 2));
    points.addClickPoint(MPunktXY(3, 4));
    // Unlinked: nothing changes.
    points.zoom2global(0);
    EXPECT_EQ(points.getPoint(0).x, 1);

    points.setLinks({[](MPunkt &p) {
                         p.x *= 10;
                         return true;
                     },
        [](MPunkt &p) {
            p.y /= 2;
            return true;
        }});
    points.zoom2global(1);
    points.global2zoom(0);
    points.zoom2global(2);
    points.global2zoom(-1);
    EXPECT_EQ(points.getPoint(0).x, 1);
    EXPECT_EQ(points.getPoint(0).y, 1);
    EXPECT_EQ(points.getPoint(1).x, 30);
    EXPECT_EQ(points.getPoint(1).y, 4);
}
