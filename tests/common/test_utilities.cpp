#include "common/Utilities.h"

#include <gtest/gtest.h>

TEST(Utilities, StrToFloatLenient)
{
    struct Case {
        const char *text;
        double value;
    } cases[] = {
        {"", 0.0},
        {"12,5 cm", 12.5},
        {"12.5abc", 12.5},
        {"0,5", 0.5},
        {"12.", 12.0},
        {"abc", 0.0},
        {"-3.25", -3.25},
        {"+7", 7.0},
        {"1.4E-14", 1.4},
        {"--5", 0.0},
        {"1.2.3", 1.2},
        {".5", 0.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(StrToFloatLenient(QString::fromUtf8(c.text)), c.value) << c.text;
}
