#include "engine/elements/QuadCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kTol = 1e-9;

double dist(const MPunkt &a, const MPunkt &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A roughly square element, counter-clockwise.
const std::array<MPunkt, 4> kStart
    = {MPunktXY(0, 0), MPunktXY(4.1, 0.1), MPunktXY(3.9, 4.2), MPunktXY(-0.1, 3.9)};

void expectSquareOfSide4(const std::array<MPunkt, 4> &p)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(dist(p[i], p[(i + 1) % 4]), 4, kTol) << "side " << i;
    EXPECT_NEAR(dist(p[0], p[2]), 4 * std::sqrt(2.0), kTol);
    EXPECT_NEAR(dist(p[1], p[3]), 4 * std::sqrt(2.0), kTol);
    // counter-clockwise as the start
    const double cross = (p[1].x - p[0].x) * (p[3].y - p[0].y) - (p[1].y - p[0].y) * (p[3].x - p[0].x);
    EXPECT_GT(cross, 0);
}

// Corner `kept` stays where it was and `toward` keeps its direction from it.
void expectKeptCornerAndDirection(const std::array<MPunkt, 4> &p, int kept, int toward)
{
    EXPECT_DOUBLE_EQ(p[kept].x, kStart[kept].x);
    EXPECT_DOUBLE_EQ(p[kept].y, kStart[kept].y);
    const double before = std::atan2(kStart[toward].y - kStart[kept].y, kStart[toward].x - kStart[kept].x);
    EXPECT_NEAR(std::atan2(p[toward].y - p[kept].y, p[toward].x - p[kept].x), before, kTol);
}

} // namespace

TEST(QuadSolver, FourSidesAndARightAngleGiveTheSquare)
{
    twQuadCalculator q;
    q.Viereck.Linien = {4, 4, 4, 4, -1, -1};
    q.Viereck.Winkel = {std::numbers::pi / 2, -1, -1, -1};
    q.Viereck.Punkte = kStart;
    ASSERT_TRUE(q.Calculate());
    const auto &p = q.Viereck.Punkte;
    expectSquareOfSide4(p);
    // T1 first: P3 stays, P1 keeps its direction from P3.
    expectKeptCornerAndDirection(p, 3, 1);
    // The values are not completed.
    EXPECT_EQ(q.Viereck.Linien[4], -1);
    EXPECT_EQ(q.Viereck.Winkel[1], -1);
}

TEST(QuadSolver, ThirdTriangleIsJoinedAsTheSecond)
{
    // Only T3 (L1, L2, W2) and T4 (L2, L3, L4) are solvable: T3 is found
    // first, T4 keeps P0 and the direction from P0 to P2.
    twQuadCalculator q;
    q.Viereck.Linien = {-1, 4, 4, 4, 4 * std::sqrt(2.0), -1};
    q.Viereck.Winkel = {-1, -1, std::numbers::pi / 2, -1};
    q.Viereck.Punkte = kStart;
    ASSERT_TRUE(q.Calculate());
    const auto &p = q.Viereck.Punkte;
    expectSquareOfSide4(p);
    expectKeptCornerAndDirection(p, 0, 2);
}

TEST(QuadSolver, RectangleFromTwoSidesADiagonalAndTwoAngles)
{
    // T2 (L0, L1, W1) is solved first; its diagonal L4 reaches T4.
    twQuadCalculator q;
    q.Viereck.Linien = {6, 3, 6, 3, -1, -1};
    q.Viereck.Winkel = {-1, std::numbers::pi / 2, -1, -1};
    q.Viereck.Punkte = {MPunktXY(0, 0), MPunktXY(5.8, 0.2), MPunktXY(6.1, 3.2), MPunktXY(0.1, 2.9)};
    ASSERT_TRUE(q.Calculate());
    const auto &p = q.Viereck.Punkte;
    EXPECT_NEAR(dist(p[0], p[1]), 6, kTol);
    EXPECT_NEAR(dist(p[1], p[2]), 3, kTol);
    EXPECT_NEAR(dist(p[2], p[3]), 6, kTol);
    EXPECT_NEAR(dist(p[3], p[0]), 3, kTol);
    EXPECT_NEAR(dist(p[0], p[2]), std::sqrt(45.0), kTol);
    EXPECT_NEAR(dist(p[1], p[3]), std::sqrt(45.0), kTol);
}

TEST(QuadSolver, NoSolvableTriangleLeavesTheRecordUnchanged)
{
    struct Case
    {
        const char *what;
        std::array<double, 6> L;
        std::array<double, 4> W;
    } cases[] = {
        {"four angles and a side", {4, -1, -1, -1, -1, -1}, {1.5, 1.6, 1.5, 1.6}},
        {"nothing known", {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1}},
        {"no second triangle", {4, -1, -1, 4, -1, -1}, {std::numbers::pi / 2, -1, -1, -1}},
        {"first triangle impossible", {1, 1, 1, 3, 5, -1}, {-1, -1, -1, -1}},
    };
    for (const auto &k : cases) {
        twQuadCalculator q;
        q.Viereck.Linien = k.L;
        q.Viereck.Winkel = k.W;
        q.Viereck.Punkte = kStart;
        EXPECT_FALSE(q.Calculate()) << k.what;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(q.Viereck.Punkte[i].x, kStart[i].x) << k.what;
            EXPECT_EQ(q.Viereck.Punkte[i].y, kStart[i].y) << k.what;
        }
        EXPECT_EQ(q.Viereck.Linien, k.L);
        EXPECT_EQ(q.Viereck.Winkel, k.W);
    }
}
