#include "common/records/Punkt.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Punkt, EqualityTruncatesAtFiveDecimals)
{
    struct Case {
        double a, b;
        bool equal;
    } cases[] = {
        {1.000001, 1.000009, true},   // same after truncation
        {1.000015, 1.000025, false},
        {-0.000009, 0.000009, true},  // both truncate to 0
        {0.123456, 0.123459, true},
        {2.5, 2.500015, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MPunktEquals(MPunktXY(c.a, 0), MPunktXY(c.b, 0)), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(MPunktEquals(MPunktXYZ(0, 0, c.a), MPunktXYZ(0, 0, c.b)), c.equal);
    }
}

TEST(Punkt, EqualityWithDigits)
{
    EXPECT_TRUE(MPunktEqualsDigits(MPunktXY(1.04, 2), MPunktXY(1.01, 2), 1));
    EXPECT_FALSE(MPunktEqualsDigits(MPunktXY(1.04, 2), MPunktXY(1.01, 2), 2));
    EXPECT_THROW(MPunktEqualsDigits(MPunktNull, MPunktNull, 19), std::overflow_error);
}

TEST(Punkt, SameValue5RoundsHalfToEven)
{
    EXPECT_TRUE(SameValue5(1.000004, 1.0));
    EXPECT_FALSE(SameValue5(1.000006, 1.0));
}

TEST(Punkt, AddAndSubtractInAllThreeCoordinates)
{
    const MPunkt a = MPunktXYZ(1.5, -2, 3), b = MPunktXYZ(0.5, 4, -7);
    for (const MPunkt &sum : {MPunktAdd(a, b), MPunktAddByValue(a, b)}) {
        EXPECT_DOUBLE_EQ(sum.x, 2.0);
        EXPECT_DOUBLE_EQ(sum.y, 2.0);
        EXPECT_DOUBLE_EQ(sum.z, -4.0);
    }
    for (const MPunkt &diff : {MPunktSubtract(a, b), MPunktSubtractByValue(a, b)}) {
        EXPECT_DOUBLE_EQ(diff.x, 1.0);
        EXPECT_DOUBLE_EQ(diff.y, -6.0);
        EXPECT_DOUBLE_EQ(diff.z, 10.0);
    }
}

TEST(Punkt, VectorHelpers)
{
    const MPunkt c = MPunktCross(MPunktXYZ(1, 0, 0), MPunktXYZ(0, 1, 0));
    EXPECT_DOUBLE_EQ(c.z, 1.0);
    MPunkt v = MPunktXYZ(3, 4, 7);
    EXPECT_DOUBLE_EQ(MPunktLength(v), 5.0);
    MPunktSetLength(v, 10);
    EXPECT_DOUBLE_EQ(v.x, 6.0);
    EXPECT_DOUBLE_EQ(v.y, 8.0);
    EXPECT_DOUBLE_EQ(v.z, 7.0);
    MPunkt zero = MPunktXYZ(0, 0, 2);
    MPunktSetLength(zero, 5);
    EXPECT_DOUBLE_EQ(zero.x, 0.0);
    MPunkt r = MPunktXYZ(1.23456, -2.5, 0.125);
    MPunktRoundTo(r, 2);
    EXPECT_DOUBLE_EQ(r.x, 1.23);
    EXPECT_DOUBLE_EQ(r.y, -2.5);
    EXPECT_DOUBLE_EQ(r.z, 0.12);
    EXPECT_THROW(MPunktRoundTo(r, 38), std::range_error);
}

TEST(Punkt, IntegerOverflowRaisesAndKeepsValue)
{
    int i = 2147483647;
    EXPECT_THROW(IncInt(i), std::overflow_error);
    EXPECT_EQ(i, 2147483647);
    int j = -2147483647 - 1;
    EXPECT_THROW(DecInt(j, 1), std::overflow_error);
    IncInt(i, -7);
    EXPECT_EQ(i, 2147483640);
}
