#include "engine/elements/CalculatorClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-9;

double deg(double d)
{
    return d * kPi / 180.0;
}

// A triangle with sides 5, 6, 7: every angle acute, so the SSA cases give it
// back too.
struct Reference
{
    std::array<double, 3> L {5, 6, 7};
    std::array<double, 3> W {};
    Reference()
    {
        for (int i = 0; i < 3; ++i) {
            const double a = L[i], b = L[(i + 1) % 3], c = L[(i + 2) % 3];
            W[i] = std::acos((b * b + c * c - a * a) / (2 * b * c));
        }
    }
};

struct Known
{
    bool side;
    int index;
};

void expectDaten(const twCalculatorClass &c, const std::array<double, 3> &L, const std::array<double, 3> &W)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(c.Daten.Linien[i], L[i], kTol) << "L" << i;
        EXPECT_NEAR(c.Daten.Winkel[i], W[i], kTol) << "W" << i;
    }
}

} // namespace

TEST(TriangleSolver, EveryCaseGivesTheTriangleBack)
{
    // The inputs of the nineteen cases, in the solver's order.
    const std::array<Known, 3> cases[] = {
        {{{true, 0}, {true, 1}, {true, 2}}},
        {{{true, 0}, {false, 1}, {true, 2}}},
        {{{true, 0}, {false, 2}, {true, 1}}},
        {{{true, 1}, {false, 0}, {true, 2}}},
        {{{true, 2}, {true, 0}, {false, 0}}},
        {{{true, 1}, {true, 0}, {false, 0}}},
        {{{true, 0}, {true, 1}, {false, 1}}},
        {{{true, 2}, {true, 1}, {false, 1}}},
        {{{true, 0}, {true, 2}, {false, 2}}},
        {{{true, 1}, {true, 2}, {false, 2}}},
        {{{false, 0}, {true, 2}, {false, 1}}},
        {{{false, 0}, {true, 2}, {false, 2}}},
        {{{false, 1}, {true, 2}, {false, 2}}},
        {{{false, 1}, {true, 0}, {false, 2}}},
        {{{false, 1}, {true, 0}, {false, 0}}},
        {{{false, 2}, {true, 0}, {false, 0}}},
        {{{false, 2}, {true, 1}, {false, 0}}},
        {{{false, 2}, {true, 1}, {false, 1}}},
        {{{false, 0}, {true, 1}, {false, 1}}},
    };
    const Reference ref;
    int number = 1;
    for (const auto &inputs : cases) {
        twCalculatorClass c;
        for (const Known &k : inputs)
            (k.side ? c.Daten.Linien : c.Daten.Winkel)[k.index] = (k.side ? ref.L : ref.W)[k.index];
        c.Calculate();
        EXPECT_FALSE(c.Fehler) << "case " << number;
        expectDaten(c, ref.L, ref.W);
        ++number;
    }
}

TEST(TriangleSolver, RightTriangleFromThreeSides)
{
    twCalculatorClass c;
    c.Daten.Linien = {3, 4, 5};
    c.Calculate();
    ASSERT_FALSE(c.Fehler);
    EXPECT_NEAR(c.Daten.Winkel[0], std::atan2(3.0, 4.0), kTol);
    EXPECT_NEAR(c.Daten.Winkel[1], std::atan2(4.0, 3.0), kTol);
    EXPECT_NEAR(c.Daten.Winkel[2], kPi / 2, kTol);
}

TEST(TriangleSolver, SsaTakesTheAcuteSolution)
{
    twCalculatorClass c;
    c.Daten.Linien = {5, -1, 6}; // a = L0 opposite W0, b = L2
    c.Daten.Winkel = {deg(30), -1, -1};
    c.Calculate();
    ASSERT_FALSE(c.Fehler);
    EXPECT_NEAR(c.Daten.Winkel[2], std::asin(0.6), kTol);
    EXPECT_NEAR(c.Daten.Winkel[1], kPi - deg(30) - std::asin(0.6), kTol);
}

TEST(TriangleSolver, MoreThanThreeKnownValuesTakeTheEarliestCase)
{
    twCalculatorClass c;
    c.Daten.Linien = {3, 4, 5};
    c.Daten.Winkel = {1.0, -1, -1}; // overwritten by the three-sides case
    c.Calculate();
    ASSERT_FALSE(c.Fehler);
    EXPECT_NEAR(c.Daten.Winkel[0], std::atan2(3.0, 4.0), kTol);
}

TEST(TriangleSolver, UnsolvableInputsFailAndStayUnchanged)
{
    struct Case
    {
        const char *what;
        std::array<double, 3> L, W;
    } cases[] = {
        {"triangle inequality", {1, 1, 3}, {-1, -1, -1}},
        {"three angles only", {-1, -1, -1}, {deg(60), deg(60), deg(60)}},
        {"two values", {3, -1, 4}, {-1, -1, -1}},
        {"angle of 180 degrees", {1, -1, 1}, {-1, kPi, -1}},
        {"angle of 0 degrees", {1, -1, 1}, {-1, 0.0, -1}},
        {"angle rounding to 180", {1, -1, 1}, {-1, deg(179.9996), -1}},
        {"SSA ratio above 1", {1, -1, 10}, {0.5, -1, -1}},
        {"angles summing past pi", {-1, -1, 2}, {deg(100), deg(100), -1}},
    };
    for (const auto &k : cases) {
        twCalculatorClass c;
        c.Daten.Linien = k.L;
        c.Daten.Winkel = k.W;
        c.Calculate();
        EXPECT_TRUE(c.Fehler) << k.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.Daten.Linien[i], k.L[i]) << k.what;
            EXPECT_EQ(c.Daten.Winkel[i], k.W[i]) << k.what;
        }
    }
}

TEST(TriangleSolver, RecalcPointsKeepsCornerZeroAndTheNearerTurningSense)
{
    const double r3 = std::sqrt(3.0);
    struct Case
    {
        MPunkt p2;
        MPunkt expected2;
    } cases[] = {
        {MPunktXYZ(1, 3, 7), MPunktXYZ(2, 1 + r3, 7)}, // turning positively
        {MPunktXYZ(1, -1, 7), MPunktXYZ(2, 1 - r3, 7)}, // mirrored sense
    };
    for (const auto &k : cases) {
        MDreieck d;
        d.Punkte = {MPunktXYZ(1, 1, 2), MPunktXYZ(5, 1, 3), k.p2};
        d.Winkel = {deg(60), -1, -1};
        d.Linien = {-1, 2, 3};
        twCalculatorClass::RecalcPoints(d);
        EXPECT_DOUBLE_EQ(d.Punkte[0].x, 1);
        EXPECT_DOUBLE_EQ(d.Punkte[0].y, 1);
        EXPECT_NEAR(d.Punkte[1].x, 4, kTol);
        EXPECT_NEAR(d.Punkte[1].y, 1, kTol);
        EXPECT_EQ(d.Punkte[1].z, 3);
        EXPECT_NEAR(d.Punkte[2].x, k.expected2.x, kTol);
        EXPECT_NEAR(d.Punkte[2].y, k.expected2.y, kTol);
        EXPECT_EQ(d.Punkte[2].z, 7);
    }
}

TEST(TriangleSolver, RecalcPointsLeavesACornerOnCornerZero)
{
    MDreieck d;
    d.Punkte = {MPunktXY(2, 2), MPunktXY(2, 2), MPunktXY(4, 2)};
    d.Winkel = {deg(90), -1, -1};
    d.Linien = {-1, 3, 5};
    twCalculatorClass::RecalcPoints(d);
    EXPECT_DOUBLE_EQ(d.Punkte[1].x, 2);
    EXPECT_DOUBLE_EQ(d.Punkte[1].y, 2);
    EXPECT_NEAR(std::hypot(d.Punkte[2].x - 2, d.Punkte[2].y - 2), 3, kTol);
}
