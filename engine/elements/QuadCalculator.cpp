#include "engine/elements/QuadCalculator.h"

#include "engine/model/MathObject.h"

#include <optional>
#include <utility>

namespace {

constexpr double kUnknown = -1.0;

bool isKnown(double v)
{
    return v != kUnknown;
}

// Corner triangle k (T1..T4 as 0..3) is cut off at quadrangle point k by the
// diagonal that does not pass through it. Its corners c0, c1, c2 are these
// quadrangle points (c2 is point k), its sides (opposite c0, c1, c2) these
// quadrangle sides.
constexpr int kCornerPoints[4][3] = {{3, 1, 0}, {2, 0, 1}, {1, 3, 2}, {0, 2, 3}};
constexpr int kSides[4][3] = {{0, 3, 5}, {0, 1, 4}, {2, 1, 5}, {2, 3, 4}};

// Each quadrangle corner's angle is split by the diagonal through it into
// two triangle angles: (triangle, corner of the triangle) of part 1 and 2.
struct Part
{
    int triangle;
    int corner;
};
constexpr Part kParts[4][2] = {
    {{1, 1}, {3, 0}},
    {{0, 1}, {2, 0}},
    {{1, 0}, {3, 1}},
    {{2, 1}, {0, 0}},
};

// Shared sides carried from one triangle to another, in this order.
struct Carry
{
    int from;
    int to;
    int side;
};
constexpr Carry kCarries[] = {
    {0, 1, 0},
    {0, 3, 3},
    {0, 2, 5},
    {1, 0, 0},
    {1, 2, 1},
    {1, 3, 4},
    {2, 3, 2},
    {2, 1, 1},
    {2, 0, 5},
    {3, 2, 2},
    {3, 0, 3},
    {3, 1, 4},
};

int sideIndex(int triangle, int side)
{
    for (int i = 0; i < 3; ++i) {
        if (kSides[triangle][i] == side)
            return i;
    }
    return -1;
}

int cornerIndex(int triangle, int point)
{
    for (int i = 0; i < 3; ++i) {
        if (kCornerPoints[triangle][i] == point)
            return i;
    }
    return -1;
}

// Solves a corner triangle that has exactly three known values; the
// triangle stays as it is otherwise.
bool solve(MDreieck &t)
{
    int known = 0;
    for (int i = 0; i < 3; ++i)
        known += int(isKnown(t.Linien[i])) + int(isKnown(t.Winkel[i]));
    if (known != 3)
        return false;
    twCalculatorClass calculator;
    calculator.Daten.Linien = t.Linien;
    calculator.Daten.Winkel = t.Winkel;
    calculator.Calculate();
    if (calculator.Fehler)
        return false;
    t.Linien = calculator.Daten.Linien;
    t.Winkel = calculator.Daten.Winkel;
    return true;
}

std::optional<int> firstSolved(std::array<MDreieck, 4> &triangles, int except)
{
    for (int k = 0; k < 4; ++k) {
        if (k != except && solve(triangles[k]))
            return k;
    }
    return std::nullopt;
}

// Pivot and ray points of joining a second triangle to a first one.
struct Join
{
    int pivot;
    int ray;
};

Join joinOf(int first, int second)
{
    constexpr Join table[4][4] = {
        {{}, {0, 1}, {3, 1}, {0, 3}},
        {{0, 1}, {}, {1, 2}, {0, 2}},
        {{}, {}, {}, {}},
        {{3, 0}, {0, 2}, {3, 2}, {}},
    };
    return table[first][second];
}

} // namespace

twQuadCalculator::twQuadCalculator()
{
    Viereck.Linien.fill(kUnknown);
    Viereck.Winkel.fill(kUnknown);
}

bool twQuadCalculator::Calculate()
{
    std::array<MDreieck, 4> t;
    // whole angle, part 1, part 2 of each quadrangle corner
    std::array<std::array<double, 3>, 4> angles;
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 3; ++i) {
            t[k].Linien[i] = Viereck.Linien[kSides[k][i]];
            t[k].Punkte[i] = Viereck.Punkte[kCornerPoints[k][i]];
        }
        t[k].Winkel = {kUnknown, kUnknown, Viereck.Winkel[k]};
        angles[k] = {Viereck.Winkel[k], kUnknown, kUnknown};
    }

    const auto first = firstSolved(t, -1);
    if (!first)
        return false;
    const int f = *first;

    for (int point = 0; point < 4; ++point) {
        for (int p = 0; p < 2; ++p) {
            if (kParts[point][p].triangle == f)
                angles[point][p + 1] = t[f].Winkel[kParts[point][p].corner];
        }
    }
    for (auto &corner : angles) {
        const int unknown = int(!isKnown(corner[0])) + int(!isKnown(corner[1])) + int(!isKnown(corner[2]));
        if (unknown != 1)
            continue;
        if (!isKnown(corner[0]))
            corner[0] = corner[1] + corner[2];
        else if (!isKnown(corner[1]))
            corner[1] = corner[0] - corner[2];
        else
            corner[2] = corner[0] - corner[1];
    }
    for (const Carry &c : kCarries) {
        const double source = t[c.from].Linien[sideIndex(c.from, c.side)];
        double &target = t[c.to].Linien[sideIndex(c.to, c.side)];
        if (isKnown(source) && !isKnown(target))
            target = source;
    }
    for (int point = 0; point < 4; ++point) {
        t[point].Winkel[2] = angles[point][0];
        for (int p = 0; p < 2; ++p)
            t[kParts[point][p].triangle].Winkel[kParts[point][p].corner] = angles[point][p + 1];
    }

    const auto second = firstSolved(t, f);
    if (!second)
        return false;

    int fi = f, si = *second;
    if (fi == 2)
        std::swap(fi, si);
    MDreieck &F = t[fi];
    MDreieck &S = t[si];
    twCalculatorClass::RecalcPoints(F);
    twCalculatorClass::RecalcPoints(S);

    const Join join = joinOf(fi, si);
    const MPunkt pivot = F.Punkte[cornerIndex(fi, join.pivot)];
    const MPunkt shift = twMathObject::GetVector(S.Punkte[cornerIndex(si, join.pivot)], pivot);
    for (MPunkt &corner : S.Punkte) {
        corner.x += shift.x;
        corner.y += shift.y;
    }
    const double turn = twMathObject::GetAngle(
        pivot, S.Punkte[cornerIndex(si, join.ray)], F.Punkte[cornerIndex(fi, join.ray)]);
    for (MPunkt &corner : S.Punkte)
        twMathObject::Rotate(corner, pivot, turn);

    for (int i = 0; i < 3; ++i)
        Viereck.Punkte[kCornerPoints[fi][i]] = F.Punkte[i];
    for (int point = 0; point < 4; ++point) {
        if (cornerIndex(fi, point) < 0)
            Viereck.Punkte[point] = S.Punkte[cornerIndex(si, point)];
    }
    return true;
}
