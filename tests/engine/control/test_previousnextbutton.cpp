// The previous/next button's margin setter: values in their order, and a
// negative one stops with a range error keeping those set before it.

#include "engine/control/PreviousNextButton.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(PreviousNextButton, MarginsAreSetInOrderUntilANegativeValue)
{
    vx09PreviousNextButton button;
    EXPECT_EQ(button.type(), vx09PreviousNextButtontype::nextButton);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins(6, 6, 6, 6));
    button.setBackgroundImageMargins(4, 6, 3, 3);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins(4, 3, 6, 3));
    EXPECT_THROW(button.setBackgroundImageMargins(1, 2, -1, 9), std::out_of_range);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins(1, 3, 2, 3));
    EXPECT_THROW(button.setBackgroundImageMargins(-5, 0, 0, 0), std::out_of_range);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins(1, 3, 2, 3));
    button.setBackgroundImageMargins(0, 0, 0, 0);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins());
}
