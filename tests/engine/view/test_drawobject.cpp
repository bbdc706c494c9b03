#include "engine/view/DrawObject.h"

#include <gtest/gtest.h>

using CommonStructs::MBogen;
using CommonStructs::MLinie;
using CommonStructs::MText;

TEST(DrawObjectTest, ItemsAreAddedChangedOrderedAndDeleted)
{
    vxZeichenObjekt_InteractionClass draw;
    const int owner = 0;
    MLinie line;
    line.p2 = MPunktXY(10, 0);
    const int a = draw.Add(&owner, line);
    const int b = draw.Add(&owner, MBogen {});
    const int c = draw.Add(&owner, MText {});
    EXPECT_NE(a, b);
    EXPECT_EQ(draw.drawingOrder(), (std::vector<int> {a, b, c}));
    ASSERT_NE(draw.record<MLinie>(a), nullptr);
    EXPECT_EQ(draw.record<MBogen>(a), nullptr) << "another kind";

    line.p2 = MPunktXY(20, 0);
    draw.Change(&owner, a, MLinienStatus::mlsInaktiv, true, line);
    EXPECT_EQ(draw.record<MLinie>(a)->p2.x, 20);
    EXPECT_EQ(draw.item(a)->Status, MLinienStatus::mlsInaktiv);
    EXPECT_EQ(draw.item(a)->Changes, 1);
    EXPECT_TRUE(draw.item(a)->AppearanceChanged);
    draw.Change(&owner, 99, false, line);
    EXPECT_EQ(draw.Count(), 3) << "an unknown identifier is ignored";

    draw.MoveToFront(a);
    EXPECT_EQ(draw.drawingOrder(), (std::vector<int> {b, c, a}));
    draw.MoveToBack(c);
    EXPECT_EQ(draw.drawingOrder(), (std::vector<int> {c, b, a}));
    draw.MoveToBack(-1);

    draw.Delete(-1);
    draw.Delete(b);
    draw.Delete(b);
    EXPECT_EQ(draw.Count(), 2);
    EXPECT_EQ(draw.drawingOrder(), (std::vector<int> {c, a}));
    EXPECT_EQ(draw.item(b), nullptr);
    // Identifiers are not given out twice.
    EXPECT_GT(draw.Add(&owner, line), c);
}
