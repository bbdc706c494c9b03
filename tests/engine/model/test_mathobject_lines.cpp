#include "engine/model/MathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kPi = std::numbers::pi;
using M = twMathObject;

M::MLinie line(double x1, double y1, double x2, double y2)
{
    M::MLinie l;
    l.p1 = MPunktXY(x1, y1);
    l.p2 = MPunktXY(x2, y2);
    return l;
}

void expectPoint(const MPunkt &actual, double x, double y, double z = 0.0, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
    EXPECT_NEAR(actual.z, z, tolerance);
}

} // namespace

TEST(MathObjectAngles, TwoPointAngleCoversAllQuadrants)
{
    struct Case {
        double x, y;
        double angle;
    } cases[] = {
        {0, 0, 0},               // identical points
        {1, 0, 0},
        {1, 1, kPi / 4},
        {0, 1, kPi / 2},
        {-1, 1, 3 * kPi / 4},
        {-1, 0, kPi},
        {-1, -1, 5 * kPi / 4},
        {0, -1, 3 * kPi / 2},
        {1, -1, 7 * kPi / 4},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(M::TwoPointAngle(MPunktNull, MPunktXY(c.x, c.y)), c.angle, 1e-12) << c.x << "," << c.y;
        // The same from another origin.
        EXPECT_NEAR(M::TwoPointAngle(MPunktXY(5, -3), MPunktXY(5 + c.x, -3 + c.y)), c.angle, 1e-12);
    }
    // A difference too small to divide by is no direction.
    EXPECT_EQ(M::TwoPointAngle(MPunktNull, MPunktXY(1e-320, 1)), 0.0);
}

TEST(MathObjectAngles, SignedAngleHasNoQuadrantCorrection)
{
    EXPECT_NEAR(M::TwoPointAngleSigned(MPunktNull, MPunktXY(-1, -1)), kPi / 4, 1e-12);
    EXPECT_NEAR(M::TwoPointAngleSigned(MPunktNull, MPunktXY(1, -1)), -kPi / 4, 1e-12);
    EXPECT_NEAR(M::TwoPointAngleSigned(MPunktNull, MPunktXY(0, -2)), 3 * kPi / 2, 1e-12);
    EXPECT_EQ(M::TwoPointAngleSigned(MPunktXY(2, 2), MPunktXY(2, 2)), 0.0);
}

TEST(MathObjectAngles, SweepAndUnsignedAngles)
{
    const MPunkt o = MPunktXY(1, 1);
    const MPunkt east = MPunktXY(3, 1);
    const MPunkt north = MPunktXY(1, 4);
    const MPunkt west = MPunktXY(-2, 1);

    // Counter-clockwise sweep in [0, 2π): the same ray twice is 0, never 2π.
    EXPECT_EQ(M::GetAngle(o, east, MPunktXY(7, 1)), 0.0);
    EXPECT_NEAR(M::GetAngle(o, east, north), kPi / 2, 1e-12);
    EXPECT_NEAR(M::GetAngle(o, north, east), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(M::GetAngle(o, east, west), kPi, 1e-12);

    // Unsigned angles in [0, π] by the dot product.
    EXPECT_NEAR(M::GetWinkel(o, east, north), kPi / 2, 1e-12);
    EXPECT_NEAR(M::GetWinkel(o, north, east), kPi / 2, 1e-12);
    EXPECT_NEAR(M::GetWinkel(o, east, west), kPi, 1e-12);
    EXPECT_EQ(M::GetWinkel(o, o, east), 0.0); // 0/0 gives 0, not NaN
    EXPECT_NEAR(M::GetHalfAngle(o, north, west), kPi / 2, 1e-12);
    EXPECT_EQ(M::GetHalfAngle(o, o, east), 0.0);
    EXPECT_EQ(M::GetHalfAngle(o, east, o), 0.0);
    EXPECT_NEAR(M::GetAngle(1.0f, -1.0f), 7 * kPi / 4, 1e-7);
}

TEST(MathObjectAngles, AngleBetweenLines)
{
    const M::MLinie horizontal = line(1, 0, -1, 0);
    struct Case {
        M::MLinie other;
        double angle;
    } cases[] = {
        {line(0, 1, 0, -1), kPi / 2},
        {line(-1, 1, 1, -1), 3 * kPi / 4},
        {line(1, -1, -1, 1), kPi / 4},      // the sweep of 7π/4 folds back
        {line(0, 3, 5, 3), 0.0},            // parallel
    };
    for (const auto &c : cases)
        EXPECT_NEAR(M::AngleBetween(horizontal, c.other), c.angle, 1e-12);
    EXPECT_NEAR(M::AngleBetweenSigned(line(1, 0, -1, 0), line(1, 1, -1, -1)), kPi / 4, 1e-12);
    EXPECT_EQ(M::AngleBetweenSigned(horizontal, line(0, 3, 5, 3)), 0.0);
}

TEST(MathObjectVectors, ScaleInvertAndPerpendicular)
{
    struct Case {
        MPunkt v;
        double length;
        MPunkt expected;
    } cases[] = {
        {MPunktXYZ(0, 0, 5), 10, MPunktXYZ(0, 0, 5)},   // no plane direction: unchanged
        {MPunktXYZ(3, 4, 5), 10, MPunktXYZ(6, 8, 5)},   // z untouched
        {MPunktXYZ(3, 4, 0), -5, MPunktXYZ(-3, -4, 0)}, // negative length turns round
    };
    for (auto c : cases) {
        M::ScaleVector(c.v, c.length);
        expectPoint(c.v, c.expected.x, c.expected.y, c.expected.z);
    }
    MPunkt v = MPunktXYZ(1, -2, 3);
    M::InvertVector(v);
    expectPoint(v, -1, 2, -3);
    expectPoint(M::SenkrechtVektor(MPunktXYZ(2, 1, 7)), -1, 2, 7);
    expectPoint(M::getAngleVector(kPi / 2), 0, 1, 0);
    MPunkt p = MPunktXYZ(2, 2, 2);
    M::Scale(p, MPunktXYZ(1, 1, 1), 3);
    expectPoint(p, 4, 4, 4);
    EXPECT_TRUE(M::ZERO(9.9e-7));
    EXPECT_FALSE(M::ZERO(1e-6));
    EXPECT_FALSE(M::ZERO(-1e-6));
    EXPECT_FALSE(M::GetDirection(MPunktNull, line(0, 0, 1, 1)));
}

TEST(MathObjectVectors, IntegerDistanceChecksOverflow)
{
    EXPECT_DOUBLE_EQ(M::GetBetrag(QPoint(0, 0), QPoint(3, 4)), 5.0);
    EXPECT_THROW(M::GetBetrag(QPoint(-2, 0), QPoint(INT_MAX, 0)), std::overflow_error);
    EXPECT_DOUBLE_EQ(M::GetDistance3d(MPunktXYZ(1, 2, 3), MPunktXYZ(3, 5, 9)), 7.0);
    EXPECT_DOUBLE_EQ(M::GetDistance(MPunktXYZ(0, 0, 0), MPunktXYZ(3, 4, 100)), 5.0);
}

TEST(MathObjectRotations, RotateTurnsCounterClockwiseAboutTheBase)
{
    MPunkt p = MPunktXYZ(12, 2, 7);
    M::Rotate(p, MPunktXY(2, 2), kPi / 2);
    expectPoint(p, 2, 12, 7);
    MPunkt base = MPunktXY(2, 2);
    M::Rotate(base, MPunktXY(2, 2), 1.0);
    expectPoint(base, 2, 2);

    M::MLinie l = line(1, 0, 2, 0);
    l.MidPoint = MPunktXY(9, 9);
    M::Rotate(l, MPunktNull, kPi);
    expectPoint(l.p1, -1, 0);
    expectPoint(l.p2, -2, 0);
    expectPoint(l.MidPoint, 9, 9); // not moved

    M::MBogen arc;
    arc.p3 = MPunktXY(1, 0);
    arc.MP = MPunktXY(5, 5);
    arc.PRef = {MPunktXY(0, 1)};
    M::Rotate(arc, MPunktNull, kPi / 2);
    expectPoint(arc.p3, 0, 1);
    expectPoint(arc.PRef[0], -1, 0);
    expectPoint(arc.MP, 5, 5);
}

TEST(MathObjectRotations, AxisRotationsAreRightHanded)
{
    MPunkt y = MPunktXYZ(0, 1, 0);
    M::RotateX(y, kPi / 2);
    expectPoint(y, 0, 0, 1);
    MPunkt z = MPunktXYZ(0, 0, 1);
    M::RotateY(z, kPi / 2);
    expectPoint(z, 1, 0, 0);
    MPunkt x = MPunktXYZ(1, 0, 0);
    M::RotateZ(x, kPi / 2);
    expectPoint(x, 0, 1, 0);
}

TEST(MathObjectRotations, MirrorAcrossALine)
{
    MPunkt p = MPunktXYZ(1, 1, 4);
    M::Mirror(p, MPunktXY(0, 0), MPunktXY(10, 0));
    expectPoint(p, 1, -1, 4);
    MPunkt q = MPunktXY(2, 0);
    M::Mirror(q, MPunktXY(0, 0), MPunktXY(5, 5));
    expectPoint(q, 0, 2);
    MPunkt r = MPunktXY(3, 4);
    M::Mirror(r, MPunktXY(1, 1), MPunktXY(1, 1)); // no mirror line: unchanged
    expectPoint(r, 3, 4);
}

TEST(MathObjectCrossings, LinesWithinTheParallelAngleDoNotCross)
{
    const MPunkt a1 = MPunktXY(0, 0);
    const MPunkt a2 = MPunktXY(100, 0);
    auto tilted = [](double angle) { return MPunktXY(100 * std::cos(angle), 5 + 100 * std::sin(angle)); };
    MPunkt s;

    EXPECT_FALSE(M::GeradenSchnittpunkt(a1, a2, MPunktXY(0, 5), tilted(0.0004), s));
    // The centre of the four points' box stands in for the crossing.
    expectPoint(s, 50, (0 + tilted(0.0004).y) / 2);
    const MPunkt fallback = MPunktXYZ(7, 8, 9);
    EXPECT_FALSE(M::GeradenSchnittpunkt(a1, a2, MPunktXY(0, 5), tilted(0.0004), s, &fallback));
    expectPoint(s, 7, 8);

    ASSERT_TRUE(M::GeradenSchnittpunkt(a1, a2, MPunktXY(0, 5), tilted(0.0006), s));
    EXPECT_NEAR(s.x, -5 / std::tan(0.0006), 1e-6);
    EXPECT_NEAR(s.y, 0, 1e-9);
}

TEST(MathObjectCrossings, LineCrossingCases)
{
    struct Case {
        MPunkt a1, a2, b1, b2;
        bool crosses;
        double x, y;
    } cases[] = {
        {MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(0, 10), MPunktXY(10, 0), true, 5, 5},
        {MPunktXY(2, 0), MPunktXY(2, 10), MPunktXY(0, 0), MPunktXY(10, 10), true, 2, 2},  // first vertical
        {MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(3, -5), MPunktXY(3, 5), true, 3, 3},  // second vertical
        {MPunktXYZ(0, 0, 4), MPunktXYZ(4, 0, 4), MPunktXYZ(1, -1, 9), MPunktXYZ(1, 1, 9), true, 1, 0},
        // Nearly vertical within 0.001 counts as vertical.
        {MPunktXY(5, 0), MPunktXY(5.0005, 10), MPunktXY(0, 1), MPunktXY(10, 1), true, 5, 1},
    };
    for (const auto &c : cases) {
        MPunkt s = MPunktXYZ(1, 1, 1);
        EXPECT_EQ(M::GeradenSchnittpunkt(c.a1, c.a2, c.b1, c.b2, s), c.crosses);
        expectPoint(s, c.x, c.y, 0.0); // plane result, z always 0
    }
}

TEST(MathObjectCrossings, SegmentEndpointsDoNotCount)
{
    struct Case {
        const char *what;
        MPunkt a1, a2, b1, b2;
        bool crosses;
    } cases[] = {
        {"inner crossing", MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(0, 10), MPunktXY(10, 0), true},
        {"corner touch", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 0), MPunktXY(10, 10), false},
        {"T junction", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(5, 0), MPunktXY(5, 5), false},
        {"short of it", MPunktXY(0, 0), MPunktXY(4, 4), MPunktXY(0, 10), MPunktXY(10, 0), false},
        {"parallel", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(0, 1), MPunktXY(10, 1), false},
    };
    for (const auto &c : cases) {
        MPunkt s;
        EXPECT_EQ(M::StreckenSchnittpunkt(c.a1, c.a2, c.b1, c.b2, s), c.crosses) << c.what;
        EXPECT_EQ(M::StreckenSchnittpunkt_and_not_Endpoint(c.a1, c.a2, c.b1, c.b2, s), c.crosses) << c.what;
    }
    // The endpoint test works in the plane: a z on the segment does not hide its end.
    MPunkt s;
    EXPECT_FALSE(M::StreckenSchnittpunkt_and_not_Endpoint(MPunktXYZ(0, 0, 3), MPunktXYZ(10, 0, 3),
                                                          MPunktXY(10, -5), MPunktXY(10, 5), s));
}

TEST(MathObjectLines, ParallelTests)
{
    EXPECT_TRUE(M::isParallel(MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(5, 5), MPunktXY(-20, 5)));
    EXPECT_TRUE(M::isParallel(MPunktXYZ(0, 0, 0), MPunktXYZ(1, 1, 0), MPunktXYZ(0, 1, 0), MPunktXYZ(3, 4, 9)));
    EXPECT_FALSE(M::isParallel(MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(0, 0), MPunktXY(10, 0.001)));
    EXPECT_TRUE(M::Parallel(line(0, 0, 10, 0), line(0, 5, -10, 5.005)));
    EXPECT_FALSE(M::Parallel(line(0, 0, 10, 0), line(0, 5, 10, 5.02)));
}

TEST(MathObjectLines, PointOnSegment)
{
    const M::MLinie l = line(0, 0, 10, 0);
    struct Case {
        MPunkt p;
        bool on;
        bool onAndNotEnd;
    } cases[] = {
        {MPunktXY(5, 0), true, true},
        {MPunktXY(0, 0), true, false},
        {MPunktXY(10.00001, 0), true, false},  // equal to the end at 4 decimals
        {MPunktXY(10.0004, 0), true, true},    // within the slack, no longer the end
        {MPunktXY(10.01, 0), false, false},
        {MPunktXY(5, 0.01), true, true},       // the slack bounds the detour, not the offset
        {MPunktXY(5, 0.1), false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(M::PointOnLine(l, c.p), c.on) << c.p.x << "," << c.p.y;
        EXPECT_EQ(M::PointOnLine_and_not_Endpoint(l, c.p), c.onAndNotEnd) << c.p.x << "," << c.p.y;
    }
}

TEST(MathObjectLines, FeetAndDistances)
{
    const M::MLinie l = line(0, 0, 10, 0);
    MPunkt foot;
    EXPECT_TRUE(M::GetOrthoPoint(l, MPunktXY(4, 3), foot));
    expectPoint(foot, 4, 0);
    EXPECT_TRUE(M::GetOrthoPoint(l, MPunktXY(10, 3), foot)); // end included
    EXPECT_FALSE(M::GetOrthoPoint(l, MPunktXY(12, 3), foot));
    expectPoint(foot, 12, 0);
    EXPECT_FALSE(M::GetOrthoPoint(line(3, 3, 3, 3), MPunktXY(4, 4), foot));
    expectPoint(foot, 0, 0);
    M::CalcOrthoPoint(line(0, 0, 10, 10), MPunktXY(0, 10), foot);
    expectPoint(foot, 5, 5);

    EXPECT_DOUBLE_EQ(M::GetDistance(l, MPunktXY(25, -3)), 3.0);      // infinite line
    EXPECT_DOUBLE_EQ(M::GetPointToLineDistance(l, MPunktXY(4, -3)), 3.0);  // right: positive
    EXPECT_DOUBLE_EQ(M::GetPointToLineDistance(l, MPunktXY(4, 3)), -3.0);  // left: negative
    EXPECT_DOUBLE_EQ(M::GetDistance(MPunktXY(4, 3), l), 3.0);
    EXPECT_EQ(M::GetDistance(MPunktXY(12, 0), l), M::kFar);  // beyond the end is far, not 2
    MPunkt ortho;
    EXPECT_EQ(M::GetDistance(MPunktXY(-1, 1), l, ortho), M::kFar);
    expectPoint(ortho, -1, 0);
    EXPECT_DOUBLE_EQ(M::GetDistance(line(2, 2, 2, 2), MPunktXY(5, 6)), 5.0); // a point, not NaN

    M::MLinie axis;
    axis.p1 = MPunktXYZ(0, 0, 0);
    axis.p2 = MPunktXYZ(0, 0, 5);
    EXPECT_DOUBLE_EQ(M::GetDistance3d(axis, MPunktXYZ(3, 4, 100)), 5.0);
}

TEST(MathObjectLines, NormalTowardsTheReferencePoint)
{
    expectPoint(M::GetNormalFromLine(MPunktNull, MPunktXY(10, 0), MPunktXY(3, 5)), 0, 1, 0);
    expectPoint(M::GetNormalFromLine(MPunktNull, MPunktXY(10, 0), MPunktXY(3, -5)), 0, -1, 0);
    expectPoint(M::GetNormalFromLine(MPunktXY(1, 1), MPunktXY(1, 5), MPunktXY(-7, 0)), -1, 0, 0);
    expectPoint(M::GetNormalFromLine(MPunktNull, MPunktXY(10, 0), MPunktXY(3, 0)), 0, 0, 0);
}

TEST(MathObjectLines, LinearCombinationAndPlaneCrossing)
{
    double f1 = -1;
    double f2 = -1;
    const MPunkt origin = MPunktXY(1, 1);
    const MPunkt v1 = MPunktXY(1, 0.5);
    const MPunkt v2 = MPunktXY(-1, 2);
    const MPunkt dest = MPunktXY(1 + 2 * v1.x + 3 * v2.x, 1 + 2 * v1.y + 3 * v2.y);
    ASSERT_TRUE(M::GetLinearVectorCombination(origin, dest, v1, v2, f1, f2));
    EXPECT_NEAR(f1, 2, 1e-12);
    EXPECT_NEAR(f2, 3, 1e-12);
    EXPECT_FALSE(M::GetLinearVectorCombination(origin, dest, v1, MPunktXY(2, 1), f1, f2));
    EXPECT_EQ(f1, 0.0);
    EXPECT_EQ(f2, 0.0);

    MPunkt s;
    ASSERT_TRUE(M::VektorEbenenSchnitt(MPunktXYZ(1, 2, -1), MPunktXYZ(1, 2, 1), MPunktXYZ(0, 0, 0.5),
                                       MPunktXYZ(1, 0, 0.5), MPunktXYZ(0, 1, 0.5), s));
    expectPoint(s, 1, 2, 0.5);
    EXPECT_FALSE(M::VektorEbenenSchnitt(MPunktXYZ(0, 0, 1), MPunktXYZ(1, 0, 1), MPunktXYZ(0, 0, 0),
                                        MPunktXYZ(1, 0, 0), MPunktXYZ(0, 1, 0), s));
}

TEST(MathObjectCircles, Quadratic)
{
    struct Case {
        double p, q;
        bool result, b1, b2;
        double x1, x2;
    } cases[] = {
        {-2, 1, true, true, false, 1, 0},  // one root
        {0, -4, true, true, true, -2, 2},
        {-5, 6, true, true, true, 2, 3},
        {0, 1, false, false, false, 0, 0},
    };
    for (const auto &c : cases) {
        double x1 = 0;
        double x2 = 0;
        bool b1 = true;
        bool b2 = true;
        EXPECT_EQ(M::pqformel(c.p, c.q, x1, x2, b1, b2), c.result);
        EXPECT_EQ(b1, c.b1);
        EXPECT_EQ(b2, c.b2);
        if (c.b1) {
            EXPECT_DOUBLE_EQ(x1, c.x1);
        }
        if (c.b2) {
            EXPECT_DOUBLE_EQ(x2, c.x2);
        }
    }
}

TEST(MathObjectCircles, CircleWithLinesAndSegments)
{
    const MPunkt centre = MPunktXY(1, 1);
    MPunkt a;
    MPunkt b;
    bool ab = false;
    bool bb = false;

    ASSERT_TRUE(M::KreisGeradeSchnitt(centre, 5, 0.0, 1.0, a, b, ab, bb)); // y = 1
    EXPECT_TRUE(ab && bb);
    expectPoint(a, -4, 1);
    expectPoint(b, 6, 1);
    // A vertical line through two points is solved for y.
    ASSERT_TRUE(M::KreisGeradeSchnitt(centre, 5, MPunktXY(4, 0), MPunktXY(4, 3), a, b, ab, bb));
    expectPoint(a, 4, -3);
    expectPoint(b, 4, 5);

    struct Case {
        M::MLinie segment;
        bool b1, b2;
        MPunkt p1, p2;
    } cases[] = {
        {line(4, -10, 4, 10), true, true, MPunktXY(4, -3), MPunktXY(4, 5)},
        {line(4, 1, 4, 10), false, true, {}, MPunktXY(4, 5)},       // upper half only
        {line(-10, 1, 10, 1), true, true, MPunktXY(-4, 1), MPunktXY(6, 1)},
        {line(0, 1, 2, 1), false, false, {}, {}},                  // inside the circle
    };
    for (const auto &c : cases) {
        ab = bb = true;
        EXPECT_TRUE(M::KreisStreckenSchnitt(centre, 5, c.segment, a, b, ab, bb));
        EXPECT_EQ(ab, c.b1);
        EXPECT_EQ(bb, c.b2);
        if (c.b1) {
            expectPoint(a, c.p1.x, c.p1.y);
        }
        if (c.b2) {
            expectPoint(b, c.p2.x, c.p2.y);
        }
    }
    EXPECT_FALSE(M::KreisStreckenSchnitt(centre, 5, line(20, -10, 20, 10), a, b, ab, bb));
}

TEST(MathObjectCircles, TwoCircles)
{
    struct Case {
        MPunkt m1;
        double r1;
        MPunkt m2;
        double r2;
    } cases[] = {
        {MPunktXY(0, 0), 5, MPunktXY(8, 0), 5},
        {MPunktXY(0, 0), 5, MPunktXY(0, 6), 5},
        {MPunktXY(1, 2), 5, MPunktXY(7, 5), 4},    // neither axis-parallel
        {MPunktXY(-3, 4), 3, MPunktXY(2, -1), 6},  // other diagonal
        // Small circles: their candidates lie closer together than 0.1.
        {MPunktXY(0, 0), 0.05, MPunktXY(0.05, 0.05), 0.05},
        {MPunktXY(3, 1), 0.01, MPunktXY(3.012, 1.004), 0.008},
        {MPunktXY(0, 0), 2, MPunktXY(std::sqrt(2.0), std::sqrt(2.0)), 0.05},
        {MPunktXY(0, 0), 1, MPunktXY(1, 1), 1},
    };
    for (const auto &c : cases) {
        MPunkt a;
        MPunkt b;
        bool ab = false;
        bool bb = false;
        ASSERT_TRUE(M::KreisKreisSchnitt(c.m1, c.r1, c.m2, c.r2, a, b, ab, bb));
        EXPECT_TRUE(ab && bb);
        for (const MPunkt &p : {a, b}) {
            EXPECT_NEAR(M::GetDistance(p, c.m1), c.r1, 1e-9);
            EXPECT_NEAR(M::GetDistance(p, c.m2), c.r2, 1e-9);
        }
        EXPECT_GT(M::GetDistance(a, b), 0.1 * std::min(c.r1, c.r2));
    }
    MPunkt a;
    MPunkt b;
    bool ab = true;
    bool bb = true;
    ASSERT_TRUE(M::KreisKreisSchnitt(MPunktXY(0, 0), 5, MPunktXY(10, 0), 5, a, b, ab, bb)); // touching
    expectPoint(a, 5, 0);
    EXPECT_FALSE(bb);
    EXPECT_FALSE(M::KreisKreisSchnitt(MPunktXY(0, 0), 1, MPunktXY(10, 0), 1, a, b, ab, bb));
    EXPECT_FALSE(ab || bb);
    EXPECT_FALSE(M::KreisKreisSchnitt(MPunktXY(0, 0), 1, MPunktXY(0, 0), 2, a, b, ab, bb)); // concentric
}

TEST(MathObjectFailures, ArithmeticErrorsGiveZeroOrFalse)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    const MPunkt points[] = {MPunktXY(nan, 1), MPunktXY(1, nan), MPunktXY(1, inf), MPunktXY(1e-300, 1e300)};
    for (const MPunkt &odd : points) {
        EXPECT_EQ(M::TwoPointAngle(MPunktNull, odd), 0.0) << odd.x << "," << odd.y;
        EXPECT_EQ(M::TwoPointAngleSigned(MPunktNull, odd), 0.0) << odd.x << "," << odd.y;
        EXPECT_EQ(M::GetAngle(MPunktNull, MPunktXY(1, 0), odd), 0.0) << odd.x << "," << odd.y;
        EXPECT_FALSE(std::isnan(M::GetWinkel(MPunktNull, MPunktXY(1, 0), odd))) << odd.x << "," << odd.y;
        EXPECT_FALSE(std::isnan(M::GetHalfAngle(MPunktNull, MPunktXY(1, 0), odd))) << odd.x << "," << odd.y;
    }
    for (const MPunkt &odd : {MPunktXY(nan, 1), MPunktXY(inf, 1), MPunktXY(1, -inf)}) {
        MPunkt s = MPunktXY(9, 9);
        EXPECT_FALSE(M::GeradenSchnittpunkt(MPunktNull, odd, MPunktXY(0, 1), MPunktXY(1, 0), s));
        expectPoint(s, 0, 0);
        EXPECT_FALSE(M::StreckenSchnittpunkt(MPunktNull, odd, MPunktXY(0, 1), MPunktXY(1, 0), s));
        EXPECT_EQ(M::AngleBetween(line(0, 0, odd.x, odd.y), line(0, 1, 1, 0)), 0.0);
        MPunkt a;
        MPunkt b;
        bool ab = true;
        bool bb = true;
        EXPECT_FALSE(M::KreisKreisSchnitt(MPunktNull, 5, odd, 5, a, b, ab, bb));
        EXPECT_FALSE(ab || bb);
    }
    double x1 = 0;
    double x2 = 0;
    bool b1 = true;
    bool b2 = true;
    EXPECT_FALSE(M::pqformel(nan, 1, x1, x2, b1, b2));
    EXPECT_FALSE(b1 || b2);
    EXPECT_FALSE(M::pqformel(inf, 1, x1, x2, b1, b2));
}
