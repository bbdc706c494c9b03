// The per-layer operation history: clearing, adding a positioning record,
// re-running it on the layer, the undo and redo answers and the full
// history.

#include "helpers/PageSurfaceFixture.h"

using photodoc::MOperation;
using photodoc::MPictureOperation;
using photodoc::twCBImageOperations;

namespace {

MPictureOperation positioning(int x, int y, int w, int h)
{
    MPictureOperation op;
    op.Operation = MOperation::opSetPosXYDimXY;
    op.Posx = x;
    op.Posy = y;
    op.Width = w;
    op.Height = h;
    return op;
}

class History : public PageSurfaceTest
{
};

} // namespace

TEST_F(History, ClearThenAddPlacesTheLayerAtTheRecord)
{
    const int l = placeLayer(picture(80, 60, Qt::red), 11, 12);
    twCBImageOperations history(l);
    EXPECT_TRUE(history.isEmpty());
    history.Add(positioning(5, 6, 7, 8), surface());
    history.clear(surface());
    EXPECT_TRUE(history.isEmpty());

    int added = 0, notEmpty = 0;
    history.ImageOperationAdded = [&](twCBImageOperations *sender) {
        EXPECT_EQ(sender, &history);
        ++added;
    };
    history.ImageOperationsNotEmpty = [&](twCBImageOperations *) { ++notEmpty; };
    EXPECT_TRUE(history.Add(positioning(300, -40, 160, 120), surface()));
    const imageview::PictureLayer &layer = surface().layer(l);
    EXPECT_EQ(layer.displayRect(), QRect(300, -40, 160, 120));
    EXPECT_EQ(history.OperationenCnt, 1);
    EXPECT_FALSE(history.isEmpty());
    EXPECT_EQ(added, 1);
    EXPECT_EQ(notEmpty, 1);
    EXPECT_EQ(QColor(layer.image.pixel(0, 0)), QColor(Qt::red)) << "the picture is the base state again";
}

TEST_F(History, UndoIsOfferedForAnyPositionButTheOrigin)
{
    const int l = placeLayer(picture(10, 10, Qt::red), 0, 0);
    struct Case
    {
        int x, y;
        bool undo;
    };
    for (const Case &c : {Case {0, 0, false}, Case {1, 0, true}, Case {0, -3, true}}) {
        twCBImageOperations history(l);
        history.clear(surface());
        history.Add(positioning(c.x, c.y, 10, 10), surface());
        EXPECT_EQ(history.MausUndoEnabled(), c.undo) << c.x << "," << c.y;
        EXPECT_FALSE(history.MausRedoEnabled());
    }
    twCBImageOperations two(l);
    two.Add(positioning(0, 0, 10, 10), surface());
    two.Add(positioning(0, 0, 10, 10), surface());
    EXPECT_TRUE(two.MausUndoEnabled());
}

TEST_F(History, ApplyReverseReadsSlotZeroEvenWhenEmpty)
{
    const int l = placeLayer(picture(10, 10, Qt::red), 0, 0);
    surface().layer(l).PosX = 50;
    surface().layer(l).ResizedWidth = 99;
    twCBImageOperations history(l);
    history.applyreverse(surface());
    EXPECT_EQ(surface().layer(l).PosX, 0);
    EXPECT_EQ(surface().layer(l).ResizedWidth, 0);
}

TEST_F(History, AFullHistoryRefusesAFurtherRecord)
{
    const int l = placeLayer(picture(10, 10, Qt::red), 0, 0);
    twCBImageOperations history(l);
    for (int i = 0; i < twCBImageOperations::kSlots; ++i)
        ASSERT_TRUE(history.Add(positioning(i, 0, 10, 10), surface()));
    EXPECT_FALSE(history.Add(positioning(5000, 0, 10, 10), surface()));
    EXPECT_EQ(history.OperationenCnt, twCBImageOperations::kSlots);
    EXPECT_EQ(surface().layer(l).PosX, twCBImageOperations::kSlots - 1);
}
