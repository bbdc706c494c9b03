#include "engine/elements/PolygoneObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "helpers/Golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementTyp;

namespace {

class Polygon : public twPolygoneObject
{
public:
    using twPolygoneObject::Elems;
    using twPolygoneObject::LPoints;
    using twPolygoneObject::twPolygoneObject;

    int count(MElementTyp typ) const
    {
        return int(
            std::count_if(Elems.begin(), Elems.end(), [typ](const MXElement &e) { return e.Typ == typ; }));
    }
};

const MPunkt A = MPunktXY(0, 0);
const MPunkt B = MPunktXY(100, 0);
const MPunkt C = MPunktXY(100, 100);

class PolygonTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Polygon polygon {&draw};
};

TEST_F(PolygonTest, ClickingBackOnTheFirstPointCloses)
{
    polygon.UpdateLast({A, B, C, A});
    EXPECT_TRUE(polygon.Lclosed);
    EXPECT_TRUE(polygon.Closed());
    ASSERT_EQ(polygon.PointCount(), 3);
    ASSERT_EQ(polygon.Elems.size(), 5u);
    EXPECT_EQ(polygon.count(MElementTyp::elemLinie), 3);
    EXPECT_EQ(polygon.count(MElementTyp::elemFlaeche), 1);
    EXPECT_EQ(polygon.Elems.back().Typ, MElementTyp::elemText);
    EXPECT_EQ(polygon.GetBaseArea(), 5000);
    EXPECT_NEAR(polygon.GetBaseCircumference(), 200 + 100 * std::sqrt(2.0), 1e-9);
    EXPECT_TRUE(polygon.IsAreaElement());
}

TEST_F(PolygonTest, ABAKeepsTheFlagButIsNoClosedFigure)
{
    polygon.UpdateLast({A, B, A});
    EXPECT_TRUE(polygon.Lclosed);
    EXPECT_FALSE(polygon.Closed());
    EXPECT_EQ(polygon.PointCount(), 2);
    EXPECT_EQ(polygon.count(MElementTyp::elemLinie), 1);
    EXPECT_EQ(polygon.count(MElementTyp::elemFlaeche), 0);
    EXPECT_EQ(polygon.GetBaseArea(), 0);
}

TEST_F(PolygonTest, OpenPolylineHasALengthOnlyForThePolygonCommand)
{
    polygon.UpdateLast({A, B, C});
    EXPECT_FALSE(polygon.Lclosed);
    EXPECT_FALSE(polygon.Closed());
    EXPECT_EQ(polygon.GetBaseArea(), 0);
    EXPECT_FALSE(polygon.IsAreaElement());
    CommonStructs::MParams params;
    CommonStructs::MFlParams fill;
    CommonStructs::MSteuerParam control;
    MLinienStatus status = MLinienStatus::mlsInaktiv;
    polygon.GetDrawParams(params, fill, control, status);
    EXPECT_EQ(fill.Stil, Qt::NoBrush);

    polygon.setConstructionCommand(IEVect_vx10Command::vx10_Polygon);
    EXPECT_TRUE(polygon.getLaenge2ExcelEnabled());
    polygon.setConstructionCommand(IEVect_vx10Command::vx10_Linie);
    EXPECT_FALSE(polygon.getLaenge2ExcelEnabled());
    EXPECT_FALSE(polygon.getUmfang2ExcelEnabled());
}

TEST(PolygonArea, NormalAndSignedArea)
{
    struct Case
    {
        const char *name;
        std::vector<MPunkt> points;
        MPunkt normal;
        double area;
    };
    const double r = 1 / std::sqrt(2.0);
    const Case cases[] = {
        {"ccw square", {MPunktXY(0, 0), MPunktXY(1, 0), MPunktXY(1, 1), MPunktXY(0, 1)}, MPunktXYZ(0, 0, 1),
            1},
        {"cw square", {MPunktXY(0, 1), MPunktXY(1, 1), MPunktXY(1, 0), MPunktXY(0, 0)}, MPunktXYZ(0, 0, -1),
            -1},
        {"x-z square", {MPunktXYZ(0, 0, 0), MPunktXYZ(1, 0, 0), MPunktXYZ(1, 0, 1), MPunktXYZ(0, 0, 1)},
            MPunktXYZ(0, -1, 0), 1},
        // A plane at 45 degrees between y and z: its real area, not 0.
        {"45 degrees", {MPunktXYZ(0, 0, 0), MPunktXYZ(1, 0, 0), MPunktXYZ(1, 1, 1), MPunktXYZ(0, 1, 1)},
            MPunktXYZ(0, -r, r), std::sqrt(2.0)},
        {"on one line", {MPunktXY(0, 0), MPunktXY(1, 1), MPunktXY(2, 2)}, MPunktNull, 0},
        {"empty", {}, MPunktNull, 0},
    };
    for (const Case &c : cases) {
        const MPunkt n = twPolygoneObject::GetNormal(c.points);
        EXPECT_NEAR(n.x, c.normal.x, 1e-12) << c.name;
        EXPECT_NEAR(n.y, c.normal.y, 1e-12) << c.name;
        EXPECT_NEAR(n.z, c.normal.z, 1e-12) << c.name;
        EXPECT_NEAR(twPolygoneObject::GetA(c.points), c.area, 1e-12) << c.name;
        EXPECT_EQ(twPolygoneObject::Ccw(c.points), c.area > 0) << c.name;
    }
}

TEST_F(PolygonTest, ElementInfoOfAClosedTriangle)
{
    polygon.UpdateLast({A, B, C, A});
    CommonStructs::MRaumElemente ret = CommonStructs::MRaumElemente::reNone;
    const QString info = polygon.ElementInfo(ret, 0, 0, 0, 0);
    EXPECT_EQ(ret, CommonStructs::MRaumElemente::reNeck);
    EXPECT_TRUE(info.startsWith(QStringLiteral("Typ: Polylinie (geschlossen)\nUmfang: ")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Punkte: 2\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("x3;y3: 100.0;100.0 cm\n"))) << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("x4;y4"))) << info.toStdString();
    EXPECT_TRUE(polygon.getStatusInfoString(MPunktNull).contains(QStringLiteral("U/F: ")))
        << info.toStdString();

    QList<CommonStructs::MAusgabeobjekt> list;
    polygon.Utilize(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Flaeche, 5000);
    EXPECT_EQ(list[0].Laenge, 100);
    EXPECT_EQ(list[0].Breite, 100);
}

TEST_F(PolygonTest, RoundTripsMatchTheGoldenFiles)
{
    struct Case
    {
        const char *file;
        std::vector<MPunkt> clicks;
        bool closed;
    };
    const Case cases[] = {
        {"polygon_closed.xml", {A, B, C, A}, true},
        {"polygon_open.xml", {A, B, C}, false},
    };
    for (const Case &c : cases) {
        Polygon p(&draw);
        p.SetGUID(QUuid(QStringLiteral("{0A6A9D36-0F65-4E8C-9D4C-1D2C1B0E7F11}")));
        p.UpdateLast(c.clicks);
        const QString saved = SavedElement(p, QStringLiteral("element"));
        EXPECT_EQ(saved.trimmed(), golden(c.file)) << saved.toStdString();

        Polygon loaded(&draw);
        ASSERT_TRUE(LoadElement(loaded, saved, QStringLiteral("element"))) << c.file;
        EXPECT_EQ(loaded.Lclosed, c.closed) << c.file;
        EXPECT_EQ(loaded.Closed(), c.closed) << c.file;
        EXPECT_EQ(loaded.PointCount(), 3) << c.file;
        EXPECT_EQ(loaded.GetBaseArea(), c.closed ? 5000 : 0) << c.file;
        EXPECT_EQ(loaded.Elems.back().Typ, MElementTyp::elemText) << c.file;
    }
}

TEST_F(PolygonTest, LegacyPolygonWithoutOpenLoadsClosedWithItsFirstPointRepeated)
{
    ASSERT_TRUE(
        LoadElement(polygon, QStringLiteral("<element p1=\"0;0;0;0\" p2=\"100;0;0;0\" p3=\"100;100;0;0\"/>"),
            QStringLiteral("element")));
    EXPECT_TRUE(polygon.Lclosed);
    ASSERT_EQ(polygon.PointCount(), 4);
    EXPECT_TRUE(MPunktEquals(polygon.LPoints[3].Punkt, A));
    EXPECT_EQ(polygon.count(MElementTyp::elemLinie), 4);
    EXPECT_EQ(polygon.count(MElementTyp::elemFlaeche), 1);
    EXPECT_TRUE(polygon.Closed());
    EXPECT_EQ(polygon.GetBaseArea(), 5000);
}

} // namespace

namespace {

// The pairwise answer: every edge has another edge ending at its start and
// another starting at its end.
bool closedPairwise(const MXElementArray &elems)
{
    if (elems.empty())
        return false;
    for (std::size_t i = 0; i < elems.size(); ++i) {
        const MXElement &e = elems[i];
        if (e.Typ != MElementTyp::elemLinie)
            continue;
        if (e.index.size() != 2)
            return false;
        bool predecessor = false;
        bool successor = false;
        for (std::size_t j = 0; j < elems.size(); ++j) {
            const MXElement &o = elems[j];
            if (j == i || o.Typ != MElementTyp::elemLinie || o.index.size() < 2)
                continue;
            predecessor = predecessor || o.index[1] == e.index[0];
            successor = successor || o.index[0] == e.index[1];
        }
        if (!predecessor || !successor)
            return false;
    }
    return true;
}

MXElement entry(MElementTyp typ, std::vector<std::int32_t> index)
{
    MXElement e;
    e.Typ = typ;
    e.index = std::move(index);
    return e;
}

MXElement edge(std::int32_t from, std::int32_t to)
{
    return entry(MElementTyp::elemLinie, {from, to});
}

} // namespace

TEST_F(PolygonTest, ClosedAnswersAsThePairwiseComparison)
{
    const MXElement area = entry(MElementTyp::elemFlaeche, {0, 1, 2});
    const MXElement text = entry(MElementTyp::elemText, {0, 1});
    const struct
    {
        const char *name;
        MXElementArray elems;
        bool closed;
    } cases[] = {
        {"nothing", {}, false},
        {"no edges at all", {area, text}, true},
        {"triangle", {edge(0, 1), edge(1, 2), edge(2, 0), area, text}, true},
        {"triangle in another order", {text, edge(2, 0), area, edge(0, 1), edge(1, 2)}, true},
        {"open chain", {edge(0, 1), edge(1, 2), text}, false},
        {"there and back", {edge(0, 1), edge(1, 0)}, true},
        {"one edge on one point", {edge(3, 3)}, false},
        {"two edges on one point", {edge(3, 3), edge(3, 3)}, true},
        {"loop edge inside a triangle", {edge(0, 1), edge(1, 1), edge(1, 2), edge(2, 0)}, true},
        {"two triangles", {edge(0, 1), edge(1, 2), edge(2, 0), edge(5, 6), edge(6, 7), edge(7, 5)}, true},
        {"edge with three points", {edge(0, 1), edge(1, 2), entry(MElementTyp::elemLinie, {2, 3, 0})},
            false},
        {"edge with one point", {edge(0, 1), edge(1, 0), entry(MElementTyp::elemLinie, {1})}, false},
        {"dangling edge", {edge(0, 1), edge(1, 2), edge(2, 0), edge(2, 9)}, false},
        {"negative indices", {edge(-1, -2), edge(-2, -1)}, true},
    };
    for (const auto &c : cases) {
        polygon.Elems = c.elems;
        EXPECT_EQ(closedPairwise(c.elems), c.closed) << c.name;
        EXPECT_EQ(polygon.Closed(), c.closed) << c.name;
    }

    // Random edge sets, large ones too, against the pairwise answer.
    std::mt19937 rng(5);
    for (int round = 0; round < 400; ++round) {
        const int points = 1 + int(rng() % 12);
        const int edges = int(rng() % 90);
        MXElementArray elems;
        for (int k = 0; k < edges; ++k) {
            if (rng() % 7 == 0)
                elems.push_back(area);
            else
                elems.push_back(edge(std::int32_t(rng() % points), std::int32_t(rng() % points)));
        }
        // Half of them closed rings with noise around them.
        if (round % 2 == 0) {
            elems.clear();
            for (int k = 0; k < edges; ++k)
                elems.push_back(edge(k, (k + 1) % std::max(1, edges)));
            std::shuffle(elems.begin(), elems.end(), rng);
        }
        polygon.Elems = elems;
        ASSERT_EQ(polygon.Closed(), closedPairwise(elems)) << "round " << round;
    }
}
