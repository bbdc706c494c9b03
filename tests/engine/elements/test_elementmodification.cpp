// Cutting outlines where marked elements cross them, and turning elements
// into polygons and splines, on a project with the real element kinds.

#include "engine/control/helpers/ControlFixture.h"
#include "engine/elements/ArcObject.h"
#include "engine/elements/ArcRectangleObject.h"
#include "engine/elements/CircleObject.h"
#include "engine/elements/ElementModificationUnit.h"
#include "engine/elements/PointObject.h"
#include "engine/elements/SplineObject.h"
#include "engine/elements/TextObject.h"
#include "engine/model/MathObject.h"
#include "engine/model/helpers/ElementXml.h"

#include <cmath>
#include <numbers>

namespace {

using namespace controltest;
using CommonStructs::MElementTyp;
using CommonStructs::MPunktArray;
using Unit = twvxElementModificationUnit;

// The visible line entries as point pairs.
std::vector<std::pair<int, int>> lineEntries(const twGraphicalElement *e)
{
    std::vector<std::pair<int, int>> out;
    for (const MXElement &entry : e->ElementInformation())
        if (entry.Typ == MElementTyp::elemLinie && entry.index.size() >= 2)
            out.emplace_back(entry.index[0], entry.index[1]);
    return out;
}

void expectPoints(const MPunktArray &actual, const MPunktArray &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

// The cut as written: each pass inserts the first crossing and starts again.
MPunktArray literalPasses(MPunktArray outline, const MPunktArray &cutter)
{
    for (bool inserted = true; inserted;) {
        inserted = false;
        const std::size_t n = outline.size(), m = cutter.size();
        for (std::size_t i = 0; i < n && !inserted; ++i)
            for (std::size_t j = 0; j < m && !inserted; ++j) {
                MPunkt x;
                if (Unit::crossesBetweenEnds(
                        outline[i], outline[(i + 1) % n], cutter[j], cutter[(j + 1) % m], x)) {
                    outline.insert(outline.begin() + std::ptrdiff_t(i) + 1, x);
                    inserted = true;
                }
            }
    }
    return outline;
}

MPunktArray ring(int corners, double radius, double wave, int waves, double turn = 0)
{
    MPunktArray out;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * std::numbers::pi * i / corners;
        const double r = radius + wave * std::sin(waves * a);
        out.push_back(MPunktXY(300 + r * std::cos(a), 240 + r * std::sin(a)));
    }
    return out;
}

// A zigzag around the same centre whose every side crosses a circle of the
// radius once.
MPunktArray zigzag(int corners, double radius, double spread)
{
    MPunktArray out;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * std::numbers::pi * (i + 0.37) / corners;
        const double r = radius + (i % 2 ? spread : -spread);
        out.push_back(MPunktXY(300 + r * std::cos(a), 240 + r * std::sin(a)));
    }
    return out;
}

// The ring closed again on its first point, as a closed polygon is clicked.
MPunktArray closedRing(MPunktArray points)
{
    points.push_back(points.front());
    return points;
}

class ElementModification : public ControlFixture
{
protected:
    // A closed polygon through the points.
    twPolygoneObject *polygon(const MPunktArray &points) { return make<Polygon>(closedRing(points)); }
    twPolygoneObject *cutter(const MPunktArray &points)
    {
        twPolygoneObject *c = polygon(points);
        c->addTemporaryInformation(Unit::cutsElemsKey());
        return c;
    }
    // A hole referring to the element.
    Hole *holeIn(const twBase *element)
    {
        Hole *h = make<Hole>(square(2, 2, 1));
        h->SetreferencedElemGUID(element->GUID());
        return h;
    }
};

// ---- cutting ---------------------------------------------------------------------------

TEST_F(ElementModification, CuttingTheSquareInsertsBothCrossingsAndDropsTheSidesInside)
{
    const MPunktArray outline = square(0, 0, 10);
    const MPunktArray cutting = {MPunktXY(5, -5), MPunktXY(15, -5), MPunktXY(15, 5), MPunktXY(5, 5)};

    // Pass one finds (5, 0) on side 0, pass two (10, 5) on side 1, pass three nothing.
    const std::vector<MCutInsertion> found = Unit::cutInsertions(outline, cutting);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].side, 0);
    EXPECT_EQ(found[1].side, 1);
    expectPoints({found[0].point, found[1].point}, {MPunktXY(5, 0), MPunktXY(10, 5)});

    twPolygoneObject *cut = polygon(outline);
    twPolygoneObject *by = cutter(cutting);
    Unit::cutElements(by, [](twAttributObjekt *) { return true; });

    expectPoints(pointsOf(cut),
        {MPunktXY(0, 0), MPunktXY(5, 0), MPunktXY(10, 0), MPunktXY(10, 5), MPunktXY(10, 10),
            MPunktXY(0, 10)});
    // (5,0)-(10,0) and (10,0)-(10,5) lie inside the cutting square.
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {3, 4}, {4, 5}, {5, 0}};
    EXPECT_EQ(lineEntries(cut), expected);
    // The cutting square itself keeps its outline: it touches nothing that cuts it.
    EXPECT_EQ(by->PointCount(), 4);
    EXPECT_EQ(lineEntries(by).size(), 4u);

    // Both hold their uncut state for saving.
    for (twPolygoneObject *e : {cut, by}) {
        EXPECT_TRUE(e->isTemporaryInformation(Unit::mirrorKey()));
        ASSERT_NE(e->mirrorCopy(), nullptr);
        EXPECT_TRUE(e->mirrorCopy()->isTemporaryInformation(Unit::mirrorKey()));
    }
    expectPoints(pointsOf(dynamic_cast<twGraphicalElement *>(cut->mirrorCopy())), outline);

    // A second cut keeps the first mirror copy: the uncut state stays the stored one.
    const twBase *mirror = cut->mirrorCopy();
    Unit::cutElement(cut, by);
    EXPECT_EQ(cut->mirrorCopy(), mirror);
    EXPECT_EQ(cut->PointCount(), 6);

    // Saved, the cut polygon is its uncut square, closed with its four sides.
    twPolygoneObject loaded;
    ASSERT_TRUE(
        LoadElement(loaded, SavedElement(*cut, QStringLiteral("element")), QStringLiteral("element")));
    expectPoints(pointsOf(&loaded), outline);
    EXPECT_TRUE(loaded.Closed());
    EXPECT_EQ(lineEntries(&loaded).size(), 4u);
}

TEST_F(ElementModification, InsertedPointsAreThoseOfTheLiteralPasses)
{
    struct Case
    {
        const char *name;
        MPunktArray outline, cutting;
    };
    const std::vector<Case> cases = {
        {"example", square(0, 0, 10), {MPunktXY(5, -5), MPunktXY(15, -5), MPunktXY(15, 5), MPunktXY(5, 5)}},
        // A long side crossed many times, found in an order that splits it
        // from the middle outwards.
        {"long side", {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 50), MPunktXY(0, 50)},
            {MPunktXY(50, -10), MPunktXY(90, 10), MPunktXY(10, 10), MPunktXY(70, -10), MPunktXY(30, -10),
                MPunktXY(60, 20), MPunktXY(20, 20)}},
        // The cutter goes through corners of the outline: no point there.
        {"through corners", square(0, 0, 10),
            {MPunktXY(-5, 5), MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(5, 15)}},
        // Crossings on the closing side (point 3 back to point 0).
        {"closing side", square(0, 0, 10),
            {MPunktXY(-5, 2), MPunktXY(5, 2), MPunktXY(5, 4), MPunktXY(-5, 4)}},
        {"wavy ring and zigzag", ring(120, 100, 6, 7), zigzag(30, 100, 15)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MPunktArray literal = literalPasses(c.outline, c.cutting);
        twPolygoneObject *cut = polygon(c.outline);
        twPolygoneObject *by = polygon(c.cutting);
        Unit::cutElement(cut, by);
        expectPoints(pointsOf(cut), literal);
        EXPECT_EQ(Unit::cutInsertions(c.outline, c.cutting).size(), literal.size() - c.outline.size());
    }
    // Each side of the zigzag crosses the ring once.
    EXPECT_EQ(Unit::cutInsertions(ring(120, 100, 6, 7), zigzag(30, 100, 15)).size(), 30u);
}

TEST_F(ElementModification, ACrossingAtRoundingDistanceFromAnEndIsThatEnd)
{
    struct Case
    {
        const char *name;
        MPunkt a, b, c, d;
        bool crosses;
    };
    const double justBelow = 5 - 1e-11; // truncates below the grid line through 5
    const std::vector<Case> cases = {
        {"between ends", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(5, -5), MPunktXY(5, 5), true},
        {"at an end", MPunktXY(0, 0), MPunktXY(5, 0), MPunktXY(5, -5), MPunktXY(5, 5), false},
        {"at the other side's end", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(5, 0), MPunktXY(5, 5), false},
        {"beyond an end across the grid", MPunktXY(0, 0), MPunktXY(justBelow, 0), MPunktXY(5, -5),
            MPunktXY(5, 5), false},
        {"within the unit of an end", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10 - 4e-6, -5),
            MPunktXY(10 - 4e-6, 5), false},
        {"parallel", MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(0, 1), MPunktXY(10, 1), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MPunkt x;
        EXPECT_EQ(Unit::crossesBetweenEnds(c.a, c.b, c.c, c.d, x), c.crosses);
    }
    // The plain test takes the crossing beyond the end as a new point, which
    // the cut would insert next to point b.
    MPunkt x;
    EXPECT_TRUE(twMathObject::StreckenSchnittpunkt_and_not_Endpoint(
        MPunktXY(0, 0), MPunktXY(justBelow, 0), MPunktXY(5, -5), MPunktXY(5, 5), x));
    const MPunktArray outline
        = {MPunktXY(0, 0), MPunktXY(justBelow, 0), MPunktXY(justBelow, 10), MPunktXY(0, 10)};
    const MPunktArray cutting = {MPunktXY(5, -5), MPunktXY(15, -5), MPunktXY(15, 5), MPunktXY(5, 5)};
    EXPECT_TRUE(Unit::cutInsertions(outline, cutting).empty());
}

TEST_F(ElementModification, OnlyElementsOfThreePointsThatTouchAndAreAcceptedAreCut)
{
    const MPunktArray cutting = {MPunktXY(5, -5), MPunktXY(15, -5), MPunktXY(15, 5), MPunktXY(5, 5)};
    twPolygoneObject *line = make<Polygon>({MPunktXY(0, 0), MPunktXY(10, 0)});
    twPolygoneObject *refused = polygon(square(0, 0, 10));
    twPolygoneObject *far = polygon(square(100, 100, 10));
    twPolygoneObject *accepted = polygon(square(0, 0, 10));
    twPolygoneObject *by = cutter(cutting);

    Unit::cutElements(by, [&](twAttributObjekt *e) { return e != refused; });
    EXPECT_EQ(line->PointCount(), 2);
    EXPECT_EQ(refused->PointCount(), 4);
    EXPECT_EQ(far->PointCount(), 4);
    EXPECT_EQ(accepted->PointCount(), 6);
    for (twPolygoneObject *e : {line, refused, far})
        EXPECT_EQ(e->mirrorCopy(), nullptr);

    // A cutting element that is cut loses only its sides inside the other
    // one; its own sides lie on its border and stay.
    twPolygoneObject *second = cutter({MPunktXY(12, 2), MPunktXY(20, 2), MPunktXY(20, 8), MPunktXY(12, 8)});
    Unit::cutElements(by, [&](twAttributObjekt *e) { return e == second; });
    expectPoints(pointsOf(second),
        {MPunktXY(12, 2), MPunktXY(15, 2), MPunktXY(20, 2), MPunktXY(20, 8), MPunktXY(12, 8),
            MPunktXY(12, 5)});
    const std::vector<std::pair<int, int>> kept = {{1, 2}, {2, 3}, {3, 4}, {4, 5}};
    EXPECT_EQ(lineEntries(second), kept);

    // A cutter of two points cuts nothing and makes no mirror copy.
    twPolygoneObject *shortCutter = make<Polygon>({MPunktXY(-1, 5), MPunktXY(20, 5)});
    shortCutter->addTemporaryInformation(Unit::cutsElemsKey());
    Unit::cutElements(shortCutter);
    EXPECT_EQ(shortCutter->mirrorCopy(), nullptr);
    EXPECT_EQ(refused->PointCount(), 4);
    // Nor is an element of two points cut by a direct call.
    Unit::cutElement(line, by);
    EXPECT_EQ(line->PointCount(), 2);
    EXPECT_EQ(line->mirrorCopy(), nullptr);
}

// ---- conversion --------------------------------------------------------------------------

TEST_F(ElementModification, ClosedPolygonToSplineAndBackKeepsItsHoles)
{
    EXPECT_EQ(Unit::convertPolytoSplineorSplinetoPoly(), nullptr); // nothing selected

    twPolygoneObject *source = polygon(square(0, 0, 10));
    source->Setname(QStringLiteral("Wand"));
    source->setKartierungNr(3);
    source->SetWichtung(CommonStructs::MWichtung::wichtP100);
    source->setConstructionCommand(CommonStructs::IEVect_vx10Command::vx10_HFFensterPolygon);
    source->SetElementCategory(CommonStructs::MElementKategorie::KatFlaechen);
    CommonStructs::MParams params;
    params.Breite = 7;
    source->setDrawParams(params);
    Hole *hole = holeIn(source);
    control->SetActive(source);

    auto *spline = dynamic_cast<twSplineObject *>(Unit::convertPolytoSplineorSplinetoPoly());
    ASSERT_NE(spline, nullptr);
    EXPECT_FALSE(exists(source));
    ASSERT_TRUE(exists(hole)) << "the hole went with the deleted polygon";
    EXPECT_EQ(hole->GetreferencedElemGUID(), spline->GUID());
    ASSERT_EQ(spline->supportPoints().size(), 5u);
    EXPECT_TRUE(MPunktEquals(spline->supportPoints().front().Punkt, spline->supportPoints().back().Punkt));
    EXPECT_TRUE(spline->Closed());
    EXPECT_EQ(spline->getName(), QString());
    EXPECT_EQ(spline->getKartierungNr(), 3);
    EXPECT_EQ(spline->GetWichtung(), CommonStructs::MWichtung::wichtP100);
    EXPECT_EQ(spline->getConstructionCommand(), CommonStructs::IEVect_vx10Command::vx10_HFFensterPolygon);
    EXPECT_EQ(spline->ElementCategory(), CommonStructs::MElementKategorie::KatFlaechen);
    EXPECT_EQ(spline->DrawParams().Breite, 7);
    EXPECT_EQ(selection().getFirstElement(), spline);

    auto *back = dynamic_cast<twPolygoneObject *>(Unit::convertPolytoSplineorSplinetoPoly());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Closed());
    expectPoints(pointsOf(back), square(0, 0, 10));
    ASSERT_TRUE(exists(hole));
    EXPECT_EQ(hole->GetreferencedElemGUID(), back->GUID());
    EXPECT_EQ(elementCount(), 2);

    // Another kind selected gives nothing and changes nothing.
    control->SetAllInactive();
    control->SetActive(hole);
    EXPECT_EQ(Unit::convertPolytoSplineorSplinetoPoly(), nullptr);
    EXPECT_EQ(elementCount(), 2);
}

TEST_F(ElementModification, KindsBecomePolygonsThroughTheirPointsWithNameAndReferences)
{
    struct Case
    {
        const char *name;
        std::function<twRoomelement *()> make;
        bool closed;
        // The points the polygon gets, read before the conversion.
        std::function<MPunktArray(twRoomelement *)> expected;
    };
    const auto approximation = [](twRoomelement *e) {
        MPunktArray p = e->getPoints();
        if (p.size() > 2 && MPunktEquals(p.front(), p.back()))
            p.pop_back();
        return p;
    };
    const std::vector<Case> cases = {
        {"circle",
            [&] {
                return make<twCircleObject>({MPunktXY(100, 100), MPunktXY(130, 140)});
            },
            true, approximation},
        {"rectangle", [&] { return make<Rectangle>(square(10, 10, 40)); }, true,
            [](twRoomelement *) { return square(10, 10, 40); }},
        // The arc's outline closes over its chord: the polygon is the segment.
        {"arc",
            [&] {
                return make<twArcObject>({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(50, 30)});
            },
            true, approximation},
        {"arc rectangle",
            [&] {
                return make<twArcRectangleObject>({MPunktXY(0, 0), MPunktXY(100, 200), MPunktXY(50, 250)});
            },
            true, approximation},
        {"open spline",
            [&] {
                return make<twSplineObject>({MPunktXY(0, 0), MPunktXY(50, 40), MPunktXY(100, 0)});
            },
            false,
            [](twRoomelement *) {
                return MPunktArray {MPunktXY(0, 0), MPunktXY(50, 40), MPunktXY(100, 0)};
            }},
        {"closed spline",
            [&] {
                return make<twSplineObject>(
                    {MPunktXY(0, 0), MPunktXY(50, 40), MPunktXY(100, 0), MPunktXY(0, 0)});
            },
            true,
            [](twRoomelement *) {
                return MPunktArray {MPunktXY(0, 0), MPunktXY(50, 40), MPunktXY(100, 0)};
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        twRoomelement *source = c.make();
        ASSERT_NE(source, nullptr);
        source->Setname(QStringLiteral("Fenster"));
        source->setKartierungNr(4);
        source->setKartierung2Nr(6);
        source->SetWichtung(CommonStructs::MWichtung::wichtP50);
        source->setConstructionCommand(CommonStructs::IEVect_vx10Command::vx10_HFWandPolygon);
        Hole *hole = holeIn(source);
        const MPunktArray expected = c.expected(source);
        const int before = elementCount();

        auto *result = dynamic_cast<twPolygoneObject *>(Unit::ConvertItem2Polygon(source));
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(exists(source));
        EXPECT_EQ(elementCount(), before);
        EXPECT_EQ(result->Closed(), c.closed);
        expectPoints(pointsOf(result), expected);
        EXPECT_EQ(result->getName(), QStringLiteral("Konvertierung von  Fenster"));
        EXPECT_EQ(result->getKartierungNr(), 4);
        EXPECT_EQ(result->getKartierung2Nr(), 6);
        EXPECT_EQ(result->GetWichtung(), CommonStructs::MWichtung::wichtP50);
        EXPECT_EQ(result->getConstructionCommand(), CommonStructs::IEVect_vx10Command::vx10_HFWandPolygon);
        ASSERT_TRUE(exists(hole));
        EXPECT_EQ(hole->GetreferencedElemGUID(), result->GUID());
        EXPECT_EQ(selection().getFirstElement(), result);
        control->SetAllInactive();
    }

    // The polygon from a closed spline turns back into the same spline.
    twSplineObject *closed
        = make<twSplineObject>({MPunktXY(0, 0), MPunktXY(50, 40), MPunktXY(100, 0), MPunktXY(0, 0)});
    auto *spline
        = dynamic_cast<twSplineObject *>(Unit::ConvertPolygon2Spline(Unit::ConvertSpline2Polygon(closed)));
    ASSERT_NE(spline, nullptr);
    ASSERT_EQ(spline->supportPoints().size(), 4u);
    EXPECT_TRUE(spline->Closed());
}

TEST_F(ElementModification, OtherKindsAreNotConverted)
{
    twRoomelement *text = start<twText>(CommonStructs::IEVect_vx10Command::vx10_Text);
    twRoomelement *line = make<Line>({MPunktXY(0, 0), MPunktXY(10, 0)});
    twRoomelement *point = make<twPointObject>({MPunktXY(5, 5)});
    twRoomelement *polygonItem = polygon(square(0, 0, 10));
    const int before = elementCount();
    for (twRoomelement *e : {text, line, point, polygonItem}) {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(Unit::ConvertItem2Polygon(e), nullptr);
        EXPECT_TRUE(exists(e));
    }
    EXPECT_EQ(Unit::ConvertItem2Polygon(nullptr), nullptr);
    EXPECT_EQ(Unit::ConvertSpline2Polygon(polygonItem), nullptr);
    EXPECT_EQ(elementCount(), before);
}

} // namespace
