#include "engine/elements/TriangleObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/model/ElementRegistry.h"
#include "helpers/Golden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using CommonStructs::MElementTyp;
using CommonStructs::MWerteStatus;

namespace {

class Triangle : public twTriangleObject
{
public:
    using twTriangleObject::Elems;
    using twTriangleObject::LAngles;
    using twTriangleObject::LChains;
    using twTriangleObject::LPoints;
    using twTriangleObject::twTriangleObject;

    void setChain(int i, const QString &text, MWerteStatus status = MWerteStatus::mwsGemessen)
    {
        LChains.at(std::size_t(i)).Kette = text;
        LChains.at(std::size_t(i)).Status = status;
    }
    void setAngle(int i, double degrees, MWerteStatus status = MWerteStatus::mwsGemessen)
    {
        LAngles.at(std::size_t(i)).Wert = degrees * std::numbers::pi / 180;
        LAngles.at(std::size_t(i)).Status = status;
    }
    MPunkt p(int i) const { return LPoints.at(std::size_t(i)).Punkt; }
    std::vector<std::vector<int>> lineEdges() const { return lineEdgesOf(*this); }
    // Views of a plain triangle (one the registry or a copy made), through
    // member pointers, so that it is never cast to this class.
    static const auto &elemsOf(const twTriangleObject &t) { return t.*(&Triangle::Elems); }
    static std::vector<std::vector<int>> lineEdgesOf(const twTriangleObject &t)
    {
        std::vector<std::vector<int>> result;
        for (const MXElement &e : elemsOf(t))
            if (e.Typ == MElementTyp::elemLinie)
                result.emplace_back(e.index.begin(), e.index.end());
        return result;
    }
};

double dist(const MPunkt &a, const MPunkt &b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

double direction(const MPunkt &a, const MPunkt &b)
{
    return std::atan2(b.y - a.y, b.x - a.x);
}

class TriangleTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Triangle triangle {&draw};
};

TEST_F(TriangleTest, AreaCircumferenceAndEvaluation)
{
    triangle.UpdateLast({MPunktXY(0, 0), MPunktXY(4, 0), MPunktXY(0, 3)});
    EXPECT_EQ(triangle.lineEdges(), (std::vector<std::vector<int>> {{0, 1}, {1, 2}, {2, 0}}));
    EXPECT_DOUBLE_EQ(triangle.GetBaseArea(), 6);
    EXPECT_DOUBLE_EQ(triangle.GetBaseCircumference(), 12);
    EXPECT_EQ(triangle.getRaumelementeTyp(), CommonStructs::MRaumElemente::reDreieck);

    QList<CommonStructs::MAusgabeobjekt> list;
    triangle.Utilize(list);
    ASSERT_EQ(list.size(), 1);
    const CommonStructs::MAusgabeobjekt &r = list[0];
    EXPECT_EQ(r.Typ, CommonStructs::MRaumElemente::reDreieck);
    EXPECT_EQ(r.FormTyp, CommonStructs::twRElementFormen::ShapeDreieck);
    EXPECT_TRUE(r.LaengeUmfang);
    EXPECT_DOUBLE_EQ(r.Flaeche, 6);
    EXPECT_DOUBLE_EQ(r.Umfang, 12);
    EXPECT_DOUBLE_EQ(r.Laenge, 12);
    EXPECT_DOUBLE_EQ(r.Breite, 12);

    // A clockwise triangle has the same area.
    triangle.UpdateLast({MPunktXY(0, 0), MPunktXY(0, 3), MPunktXY(4, 0)});
    EXPECT_DOUBLE_EQ(triangle.GetBaseArea(), 6);
}

// P0 (10, 10), P1 along (2, 1) from it, P2 somewhere above.
const MPunkt P0 = MPunktXY(10, 10);
const MPunkt P1 = MPunktXY(30, 20);
const MPunkt P2 = MPunktXY(12, 30);

TEST_F(TriangleTest, ThreeKnownValuesSolveTheTriangleFromP0AlongP1)
{
    struct Case
    {
        const char *name;
        std::function<void(Triangle &)> enter;
        double side0, side1, side2; // |P1 P2|, |P2 P0|, |P0 P1| afterwards
    };
    const Case cases[] = {
        {"three sides",
            [](Triangle &t) {
                t.setChain(1, QStringLiteral("3"));
                t.setChain(2, QStringLiteral("4"));
                t.setChain(0, QStringLiteral("5"));
            },
            3, 4, 5},
        {"sides with a decimal comma, one calculated",
            [](Triangle &t) {
                t.setChain(1, QStringLiteral("3,0"));
                t.setChain(2, QStringLiteral(" 4.0 "), MWerteStatus::mwsBerechnet);
                t.setChain(0, QStringLiteral("5"));
            },
            3, 4, 5},
        {"two sides and the right angle between them at P0",
            [](Triangle &t) {
                t.setChain(0, QStringLiteral("4"));
                t.setChain(2, QStringLiteral("3"));
                t.setAngle(0, 90);
            },
            5, 3, 4},
    };
    for (const Case &c : cases) {
        Triangle t(&draw);
        t.UpdateLast({P0, P1, P2});
        c.enter(t);
        t.TryToSolve();
        EXPECT_NEAR(t.p(0).x, P0.x, 1e-9) << c.name;
        EXPECT_NEAR(t.p(0).y, P0.y, 1e-9) << c.name;
        EXPECT_NEAR(direction(t.p(0), t.p(1)), direction(P0, P1), 1e-9) << c.name;
        EXPECT_NEAR(dist(t.p(1), t.p(2)), c.side0, 1e-9) << c.name;
        EXPECT_NEAR(dist(t.p(2), t.p(0)), c.side1, 1e-9) << c.name;
        EXPECT_NEAR(dist(t.p(0), t.p(1)), c.side2, 1e-9) << c.name;
        // P2 stays on its side of P0-P1.
        EXPECT_GT(twMathObject::GetAngle(t.p(0), t.p(1), t.p(2)), 0) << c.name;
        EXPECT_LT(twMathObject::GetAngle(t.p(0), t.p(1), t.p(2)), std::numbers::pi) << c.name;
    }
}

TEST_F(TriangleTest, OtherEntriesLeaveTheCornersAsTheyWere)
{
    struct Case
    {
        const char *name;
        std::function<void(Triangle &)> enter;
    };
    const Case cases[] = {
        {"four values",
            [](Triangle &t) {
                t.setChain(0, QStringLiteral("5"));
                t.setChain(1, QStringLiteral("3"));
                t.setChain(2, QStringLiteral("4"));
                t.setAngle(2, 90);
            }},
        {"a sketched side does not count",
            [](Triangle &t) {
                t.setChain(0, QStringLiteral("5"));
                t.setChain(1, QStringLiteral("3"));
                t.setChain(2, QStringLiteral("4"), MWerteStatus::mwsSkizziert);
            }},
        {"an undefined angle does not count",
            [](Triangle &t) {
                t.setChain(0, QStringLiteral("5"));
                t.setChain(1, QStringLiteral("3"));
                t.setAngle(1, 40, MWerteStatus::mwsUndefiniert);
            }},
        {"sides against the triangle inequality",
            [](Triangle &t) {
                t.setChain(0, QStringLiteral("1"));
                t.setChain(1, QStringLiteral("1"));
                t.setChain(2, QStringLiteral("3"));
            }},
        {"three angles",
            [](Triangle &t) {
                t.setAngle(0, 60);
                t.setAngle(1, 60);
                t.setAngle(2, 60);
            }},
        // Read as 0, it would pull P1 and P2 onto P0.
        {"an unreadable side",
            [](Triangle &t) {
                t.setChain(0, QStringLiteral("abc"));
                t.setAngle(1, 60);
                t.setAngle(2, 60);
            }},
    };
    for (const Case &c : cases) {
        Triangle t(&draw);
        t.UpdateLast({P0, P1, P2});
        c.enter(t);
        t.TryToSolve();
        EXPECT_TRUE(MPunktEquals(t.p(0), P0)) << c.name;
        EXPECT_TRUE(MPunktEquals(t.p(1), P1)) << c.name;
        EXPECT_TRUE(MPunktEquals(t.p(2), P2)) << c.name;
    }
}

TEST_F(TriangleTest, TypedValuesOnSelectedEdgesSolveOnTheThird)
{
    triangle.UpdateLast({P0, P1, P2});
    triangle.LPoints[2].Text = QStringLiteral("kept");
    triangle.LPoints[2].obereHoehe = 250;
    MMesswert value;
    value.Typ = MMesswertTyp::mmtWertestring;
    const char *typed[] = {"5", "3", "4"};
    for (int edge = 0; edge < 3; ++edge) {
        for (MXElement &e : triangle.Elems)
            e.State = CommonStructs::MStatus::MSTnone;
        triangle.Elems[std::size_t(edge)].State = CommonStructs::MStatus::MSTactive;
        value.Wertestring = QString::fromLatin1(typed[edge]);
        triangle.SetValue(value);
        if (edge < 2) {
            EXPECT_TRUE(MPunktEquals(triangle.p(1), P1)) << "solved after " << edge + 1 << " values";
        }
    }
    EXPECT_NEAR(dist(triangle.p(0), triangle.p(1)), 5, 1e-9);
    EXPECT_NEAR(dist(triangle.p(1), triangle.p(2)), 3, 1e-9);
    EXPECT_NEAR(dist(triangle.p(2), triangle.p(0)), 4, 1e-9);
    EXPECT_EQ(triangle.LPoints[2].Text, QStringLiteral("kept"));
    EXPECT_EQ(triangle.LPoints[2].obereHoehe, 250);
}

TEST_F(TriangleTest, RoundTripKeepsTheThreeClosedEdges)
{
    RegisterMeasuredKinds();
    triangle.SetGUID(QUuid(QStringLiteral("{5B0C8E1A-6A43-4C2B-9E52-0D7A4C1E2F30}")));
    triangle.UpdateLast({MPunktXY(0, 0), MPunktXY(400, 0), MPunktXY(0, 300)});
    const QString saved = SavedElement(triangle, QStringLiteral("triangle"));
    EXPECT_EQ(saved.trimmed(), golden("triangle.xml")) << saved.toStdString();

    auto created = twElementRegistry::instance().createAttributed(QStringLiteral("triangle"), &draw);
    auto *loaded = dynamic_cast<twTriangleObject *>(created.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(twElementRegistry::instance()
                  .createAttributed(CommonStructs::MRaumElemente::reDreieck, &draw)
                  ->Description(),
        QStringLiteral("triangle"));
    ASSERT_TRUE(LoadElement(*loaded, saved, QStringLiteral("triangle")));
    EXPECT_EQ(Triangle::lineEdgesOf(*loaded), (std::vector<std::vector<int>> {{0, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(Triangle::elemsOf(*loaded).back().Typ, MElementTyp::elemText);
    EXPECT_DOUBLE_EQ(loaded->GetBaseArea(), 60000);
    EXPECT_DOUBLE_EQ(loaded->GetBaseCircumference(), 1200);
}

} // namespace

#include "../view/helpers/DrawFixture.h"

namespace {

TEST(TriangleShot, DrawnTriangleAndARepeatedConstruction)
{
    DrawFixture f;
    twTriangleObject triangle(&f.facade);
    triangle.UpdateLast({MPunktXY(100, 100), MPunktXY(500, 150), MPunktXY(250, 600)});
    triangle.UpdateDrawObject(true);
    const int drawn = f.surface.ObjectsCount();
    // Constructed again, the old lines go: no second set stays behind.
    triangle.UpdateLast({MPunktXY(150, 100), MPunktXY(600, 150), MPunktXY(300, 650)});
    triangle.UpdateDrawObject(true);
    EXPECT_EQ(f.surface.ObjectsCount(), drawn);
    {
        // A copy has the geometry but none of the original's items.
        auto copy = triangle.Duplicate();
        auto *t = dynamic_cast<twTriangleObject *>(copy.get());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(Triangle::lineEdgesOf(*t), (std::vector<std::vector<int>> {{0, 1}, {1, 2}, {2, 0}}));
        EXPECT_DOUBLE_EQ(t->GetBaseArea(), triangle.GetBaseArea());
        for (const MXElement &e : Triangle::elemsOf(*t))
            EXPECT_EQ(e.DrawIndex, -1);
    }
    EXPECT_EQ(f.surface.ObjectsCount(), drawn);
    const QImage shot = f.surface.renderView();
    // On the side P0-P1, in the middle (world y 125 is picture y 674).
    EXPECT_LT(shot.pixelColor(375, 674).lightness(), 200);
    EXPECT_TRUE(SaveTestShot(f.surface, QStringLiteral("triangle")));
}

} // namespace
