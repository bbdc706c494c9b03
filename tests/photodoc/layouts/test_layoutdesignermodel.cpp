// The designer's editing rules without its window: the ratio table and the
// removal of pictures with their caption lines.

#include "photodoc/layouts/LayoutDesignerModel.h"

#include <gtest/gtest.h>

using namespace photodoc;

TEST(LayoutDesignerModel, RatioRowsFollowTheChoiceAndTheOrientation)
{
    struct Case
    {
        bool fourThree, landscape, fromHeight;
        int width, height, expected;
    };
    // 4:3 landscape from width 302 gives 226.5: the half goes to the even 226.
    const Case cases[] = {{true, false, true, 0, 400, 300}, {true, false, false, 303, 0, 404},
        {true, true, true, 0, 300, 400}, {true, true, false, 302, 0, 226}, {false, false, true, 0, 45, 30},
        {false, false, false, 201, 0, 302}, {false, true, true, 0, 201, 302},
        {false, true, false, 302, 0, 201}};
    MLayoutDesignerModel model;
    for (const Case &c : cases) {
        TKQPageElementImage image;
        image.Width = c.width;
        image.Height = c.height;
        model.applyImageRatio(image, c.fromHeight, {c.fourThree, c.landscape});
        EXPECT_EQ(c.fromHeight ? image.Width : image.Height, c.expected)
            << c.fourThree << c.landscape << c.fromHeight;
    }
}

TEST(LayoutDesignerModel, APictureGoesWithItsCaptionLinesAndCommitLeavesLinesOut)
{
    MLayoutDesignerModel model;
    TKQPageElement *heading = model.newElement(TKQPageElementType::Heading);
    auto *image = static_cast<TKQPageElementImage *>(model.newElement(TKQPageElementType::Image));
    ASSERT_TRUE(model.addCaption(*image));
    EXPECT_EQ(image->Caption.last()->Y, 402 + 13 + 1);
    TKQPageElementLine *line = model.addLine(0, 3);
    EXPECT_EQ(std::tuple(line->X, line->Y, line->Height), std::tuple(35, 60, 3));
    EXPECT_EQ(model.lPageElements.size(), 6);

    TKQLayout layout;
    model.commit(layout, true, true);
    EXPECT_EQ(layout.Elements.size(), 5);
    EXPECT_EQ(layout.HeaderLine, line);
    EXPECT_TRUE(layout.HeaderFooterChanged && layout.PageLayoutChanged);

    model.removeElement(image);
    EXPECT_EQ(model.lPageElements, (QList<TKQPageElement *> {heading, line}));
    model.removeLine(0);
    EXPECT_EQ(model.lHeaderLine, nullptr);
    EXPECT_EQ(model.lPageElements, QList<TKQPageElement *> {heading});
    TKQLayout none;
    model.commit(none, false, false);
    EXPECT_FALSE(none.HeaderFooterChanged || none.PageLayoutChanged);
    EXPECT_TRUE(none.Elements.isEmpty());
}
