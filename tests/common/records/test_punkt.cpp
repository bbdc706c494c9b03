#include "common/records/Punkt.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

struct EqualityCase
{
    MPunkt a, b;
    bool equal;
};

} // namespace

TEST(Punkt, EqualityTruncatesAtFiveDecimals)
{
    const EqualityCase cases[] = {
        {MPunktXY(1.000001, 0), MPunktXY(1.000009, 0), true}, // same after truncation
        {MPunktXY(1.000015, 0), MPunktXY(1.000025, 0), false},
        {MPunktXY(0.000004, 0), MPunktXY(-0.000004, 0), true}, // both truncate to 0
        {MPunktXY(0.999995, 0), MPunktXY(1.0, 0), false}, // 5e-6 apart, a step between
        {MPunktXY(0.0000099, 0), MPunktXY(0.0000101, 0), false},
        {MPunktXYZ(1, 2, 3), MPunktXYZ(1, 2, 3.0001), false}, // z counts
        {MPunktXYZ(0, 0.123456, 0), MPunktXYZ(0, 0.123459, 0), true},
        {MPunktXYZ(2.5, 0, 0), MPunktXYZ(2.500015, 0, 0), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MPunktEquals(c.a, c.b), c.equal) << c.a.x << " " << c.a.y << " " << c.a.z;
        EXPECT_EQ(MPunktEquals(c.b, c.a), c.equal);
        // A set of keys finds exactly the points that compare equal.
        EXPECT_EQ(MPunktEqualsKey(c.a) == MPunktEqualsKey(c.b), c.equal);
    }
}

TEST(Punkt, EqualityWithDigits)
{
    EXPECT_TRUE(MPunktEqualsDigits(MPunktXY(1.04, 2), MPunktXY(1.01, 2), 1));
    EXPECT_FALSE(MPunktEqualsDigits(MPunktXY(1.04, 2), MPunktXY(1.01, 2), 2));
    // Zero and fewer digits compare the integer parts.
    EXPECT_TRUE(MPunktEqualsDigits(MPunktXY(3.9, -1.2), MPunktXY(3.1, -1.9), 0));
    EXPECT_TRUE(MPunktEqualsDigits(MPunktXY(3.9, 0), MPunktXY(3.1, 0), -4));
    EXPECT_FALSE(MPunktEqualsDigits(MPunktXY(3.9, 0), MPunktXY(4.0, 0), 0));
    EXPECT_NO_THROW(MPunktEqualsDigits(MPunktNull, MPunktNull, 9));
    // The factor is a 32-bit integer.
    EXPECT_THROW(MPunktEqualsDigits(MPunktNull, MPunktNull, 10), std::overflow_error);
}

TEST(Punkt, SameValueRoundsHalfToEven)
{
    EXPECT_TRUE(SameValue5(1.000004, 1.0));
    EXPECT_FALSE(SameValue5(1.000006, 1.0));
    EXPECT_TRUE(SameValue5(0.0000099, 0.0000101)); // both round to 1
    EXPECT_TRUE(SameValueScaled(2.5, 1.5, 1.0)); // 2 and 2
    EXPECT_FALSE(SameValueScaled(3.5, 2.5, 1.0)); // 4 and 2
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

TEST(Punkt, ScaleAndDivide)
{
    const MPunkt p = MPunktXYZ(1, -2, 4);
    const MPunkt s = MPunktScale(p, -0.5);
    EXPECT_DOUBLE_EQ(s.x, -0.5);
    EXPECT_DOUBLE_EQ(s.y, 1.0);
    EXPECT_DOUBLE_EQ(s.z, -2.0);
    const MPunkt d = MPunktDivide(p, 4);
    EXPECT_DOUBLE_EQ(d.x, 0.25);
    EXPECT_DOUBLE_EQ(d.z, 1.0);
    const MPunkt same = MPunktDivide(p, 0);
    EXPECT_DOUBLE_EQ(same.x, 1.0);
    EXPECT_DOUBLE_EQ(same.y, -2.0);
    EXPECT_DOUBLE_EQ(same.z, 4.0);
}

TEST(Punkt, VectorHelpers)
{
    const MPunkt c = MPunktCross(MPunktXYZ(1, 0, 0), MPunktXYZ(0, 1, 0));
    EXPECT_DOUBLE_EQ(c.z, 1.0);
    MPunkt v = MPunktXYZ(3, 4, 12);
    EXPECT_DOUBLE_EQ(MPunktLength(v), 5.0);
    MPunktSetLength(v, 10);
    EXPECT_DOUBLE_EQ(v.x, 6.0);
    EXPECT_DOUBLE_EQ(v.y, 8.0);
    EXPECT_DOUBLE_EQ(v.z, 12.0);
    MPunkt zero = MPunktXYZ(0, 0, 5);
    MPunktSetLength(zero, 3);
    EXPECT_DOUBLE_EQ(zero.x, 0.0);
    EXPECT_DOUBLE_EQ(zero.y, 0.0);
    EXPECT_DOUBLE_EQ(zero.z, 5.0);
}

TEST(Punkt, RoundToTakesHalvesAwayFromZero)
{
    MPunkt r = MPunktXYZ(1.23456, -2.5, 0.125);
    MPunktRoundTo(r, 2);
    EXPECT_DOUBLE_EQ(r.x, 1.23);
    EXPECT_DOUBLE_EQ(r.y, -2.5);
    EXPECT_DOUBLE_EQ(r.z, 0.13);
    MPunkt h = MPunktXYZ(2.5, -2.5, 1250);
    MPunktRoundTo(h, 0);
    EXPECT_DOUBLE_EQ(h.x, 3.0);
    EXPECT_DOUBLE_EQ(h.y, -3.0);
    MPunktRoundTo(h, -2);
    EXPECT_DOUBLE_EQ(h.z, 1300.0);
    MPunkt kept = MPunktXYZ(1.555, 2, 3);
    EXPECT_THROW(MPunktRoundTo(kept, 38), std::range_error);
    EXPECT_THROW(MPunktRoundTo(kept, -38), std::range_error);
    EXPECT_DOUBLE_EQ(kept.x, 1.555);
}

TEST(Punkt, CheckedIncrementsKeepTheValueOnError)
{
    int i = std::numeric_limits<int>::max();
    EXPECT_THROW(IncInt(i), std::overflow_error);
    EXPECT_EQ(i, std::numeric_limits<int>::max());
    int j = std::numeric_limits<int>::min();
    EXPECT_THROW(DecInt(j, 1), std::overflow_error);
    EXPECT_EQ(j, std::numeric_limits<int>::min());
    IncInt(i, -7);
    EXPECT_EQ(i, 2147483640);

    std::uint8_t b = 250;
    EXPECT_THROW(IncByte(b, 10), std::range_error);
    EXPECT_EQ(b, 250);
    EXPECT_THROW(IncByte(b, -251), std::range_error);
    EXPECT_EQ(b, 250);
    EXPECT_THROW(IncByte(b, std::numeric_limits<int>::max()), std::overflow_error);
    IncByte(b, 5);
    EXPECT_EQ(b, 255);
    IncByte(b, -255);
    EXPECT_EQ(b, 0);

    double v = 1.5;
    IncDouble(v, 2.25);
    DecDouble(v, 0.75);
    EXPECT_DOUBLE_EQ(v, 3.0);
}
