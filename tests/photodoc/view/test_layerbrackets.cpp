// The layer brackets of the page view's action object: the positions and the
// extent they leave, the repaint switch around them and the current layer.

#include "helpers/PageSurfaceFixture.h"

using photodoc::ActionClass;
using photodoc::GetActionClass;

namespace {

class LayerBrackets : public PageSurfaceTest
{
protected:
    std::vector<QPoint> positions()
    {
        std::vector<QPoint> result;
        for (int i = 0; i < surface().LayersCount(); ++i)
            result.emplace_back(surface().layer(i).PosX, surface().layer(i).PosY);
        return result;
    }
    QSize extent() { return QSize(surface().maxLayerWidth(), surface().maxLayerHeight()); }
};

} // namespace

TEST_F(LayerBrackets, NormaliseTwoLayersWithoutAndWithAMargin)
{
    placeLayer(picture(100, 50, Qt::red), 40, 30);
    placeLayer(picture(100, 50, Qt::blue), -20, 10);
    ActionClass &action = *GetActionClass();

    action.startLayerOperation(-1);
    EXPECT_EQ(positions(), (std::vector<QPoint> {{0, 0}, {-60, -20}}));
    EXPECT_EQ(action.dx, 40);
    EXPECT_EQ(action.dy, 30);
    action.stopLayerOperation(-1);
    EXPECT_EQ(positions(), (std::vector<QPoint> {{60, 20}, {0, 0}}));
    EXPECT_EQ(extent(), QSize(160, 70));

    action.startLayerOperation(10);
    EXPECT_EQ(positions(), (std::vector<QPoint> {{50, 10}, {-10, -10}}));
    action.stopLayerOperation(10);
    EXPECT_EQ(positions(), (std::vector<QPoint> {{70, 30}, {10, 10}}));
    EXPECT_EQ(extent(), QSize(180, 90));
}

TEST_F(LayerBrackets, ResizedLayersCountWithTheirShownSize)
{
    placeLayer(picture(10, 10, Qt::red), 0, 0);
    const int big = placeLayer(picture(10, 10, Qt::blue), 5, 5);
    surface().layer(big).ResizedWidth = 200;
    surface().layer(big).ResizedHeight = 100;
    GetActionClass()->startLayerOperation(-1);
    GetActionClass()->stopLayerOperation(-1);
    EXPECT_EQ(extent(), QSize(205, 105));
}

TEST_F(LayerBrackets, WithoutLayersNothingMovesAndTheExtentStays)
{
    surface().LayersClear();
    surface().setMaxLayerWidth(321);
    surface().setMaxLayerHeight(123);
    GetActionClass()->startLayerOperation(10);
    GetActionClass()->stopLayerOperation(10);
    EXPECT_EQ(extent(), QSize(321, 123));
    EXPECT_TRUE(surface().updateEnabled());
}

TEST_F(LayerBrackets, RepaintIsOffInsideAndRestoredAfter)
{
    placeLayer(picture(20, 20, Qt::red), 3, 4);
    ActionClass &action = *GetActionClass();
    action.startLayerOperation(-1);
    EXPECT_FALSE(surface().updateEnabled());
    EXPECT_EQ(surface().updateOwner(), ActionClass::kBracketLock);
    // Another caller cannot switch it on in the middle of a bracket.
    surface().set_updateenabled(true, 42);
    EXPECT_FALSE(surface().updateEnabled());
    action.stopLayerOperation(-1);
    EXPECT_TRUE(surface().updateEnabled());
}

TEST_F(LayerBrackets, AnotherOwnersSwitchStaysOff)
{
    placeLayer(picture(20, 20, Qt::red), 3, 4);
    surface().set_updateenabled(false, 42);
    GetActionClass()->startLayerOperation(-1);
    GetActionClass()->stopLayerOperation(-1);
    EXPECT_FALSE(surface().updateEnabled());
    EXPECT_EQ(surface().updateOwner(), 42);
}

TEST_F(LayerBrackets, AStopBeforeAnyStartSwitchesRepaintingOn)
{
    placeLayer(picture(20, 20, Qt::red), 0, 0);
    surface().set_updateenabled(false);
    GetActionClass()->stopLayerOperation(-1);
    EXPECT_TRUE(surface().updateEnabled());
}

TEST_F(LayerBrackets, TheCurrentLayerStaysCurrent)
{
    placeLayer(picture(20, 20, Qt::red), 0, 0);
    placeLayer(picture(20, 20, Qt::green), 30, 0);
    placeLayer(picture(20, 20, Qt::blue), 60, 0);
    surface().SetLayersCurrent(1);
    GetActionClass()->startLayerOperation(-1);
    EXPECT_EQ(surface().LayersCurrent(), 1);
    GetActionClass()->stopLayerOperation(5);
    EXPECT_EQ(surface().LayersCurrent(), 1);
}

TEST_F(LayerBrackets, StopRefreshesTheThumbnailsAndHighlightsTheCurrentLayer)
{
    placeLayer(picture(20, 20, Qt::red), 0, 0);
    placeLayer(picture(20, 20, Qt::green), 30, 0);
    GetActionClass()->startLayerOperation(-1);
    GetActionClass()->stopLayerOperation(-1);
    EXPECT_EQ(host->LayerView->ImageCount(), 2);
    EXPECT_EQ(host->LayerView->currentRow(), 1);
    EXPECT_EQ(surface().layer(1).Operation, imageview::TIERenderOperation::ielNegation);
    EXPECT_TRUE(host->HighlightREsetTimer->isActive());

    frontend().SkipRefreshLayerViewer = true;
    placeLayer(picture(20, 20, Qt::blue), 60, 0);
    GetActionClass()->startLayerOperation(-1);
    GetActionClass()->stopLayerOperation(-1);
    EXPECT_EQ(host->LayerView->ImageCount(), 2);
}
