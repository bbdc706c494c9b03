#include "engine/elements/QuadrangleObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/elements/RectangleObject.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/UnitTrafo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using CommonStructs::MElementTyp;
using CommonStructs::MStatus;
using CommonStructs::MWerteStatus;

namespace {

// Member pointers to the kind's protected fields, formed in a class without
// using-declarations (clang refuses them through one in a static function).
template <typename Kind>
struct Peek : Kind
{
    static const auto &elems(const Kind &k) { return k.*(&Peek::Elems); }
    static const auto &points(const Kind &k) { return k.*(&Peek::LPoints); }
};

template <typename Kind>
class Open : public Kind
{
public:
    using Kind::Elems;
    using Kind::Kind;
    using Kind::LAngles;
    using Kind::LChains;
    using Kind::LPoints;

    MPunkt p(int i) const { return pointOf(*this, i); }
    std::vector<MElementTyp> kinds() const { return kindsOf(*this); }
    // Views of an object of the kind itself (one the registry made), through
    // member pointers, so that it is never cast to this class.
    static MPunkt pointOf(const Kind &k, int i) { return Peek<Kind>::points(k).at(std::size_t(i)).Punkt; }
    static std::vector<MElementTyp> kindsOf(const Kind &k)
    {
        std::vector<MElementTyp> result;
        for (const MXElement &e : Peek<Kind>::elems(k))
            result.push_back(e.Typ);
        return result;
    }
};
using Quad = Open<twQuadrangleObject>;
using Rect = Open<twRectangleObject>;

const twBase::PointArray Square = {MPunktXY(0, 0), MPunktXY(4, 0), MPunktXY(4, 4), MPunktXY(0, 4)};
const twBase::PointArray Skewed = {MPunktXY(0, 0), MPunktXY(6, 0), MPunktXY(5, 3), MPunktXY(1, 4)};

double dist(const MPunkt &a, const MPunkt &b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

class QuadrangleTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Quad quad {&draw};
};

TEST_F(QuadrangleTest, SquareMeasuresEdgesAndTexts)
{
    quad.Setname(QStringLiteral("Rechteck 1"));
    quad.UpdateLast(Square);
    using T = MElementTyp;
    EXPECT_EQ(quad.kinds(),
        (std::vector<T> {
            T::elemLinie, T::elemLinie, T::elemLinie, T::elemLinie, T::elemFlaeche, T::elemText}));
    EXPECT_DOUBLE_EQ(quad.GetBaseArea(), 16);
    EXPECT_DOUBLE_EQ(quad.GetBaseCircumference(), 16);
    EXPECT_DOUBLE_EQ(quad.getWidth(), 4);
    EXPECT_DOUBLE_EQ(quad.GetHeight(), 4);
    EXPECT_TRUE(quad.IsRectangle());
    CommonStructs::MRaumElemente ret = CommonStructs::MRaumElemente::reNone;
    const QString info = quad.ElementInfo(ret, 0, 0, 0, 0);
    EXPECT_EQ(ret, CommonStructs::MRaumElemente::reRechteck);
    EXPECT_TRUE(
        info.startsWith(QStringLiteral("Typ: Rechteck\nBreite: 4.0 cm\nHöhe: 4.0 cm\nUmfang: 16.0 cm\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("\nDelta x: 4.0 cm\nDelta y: 4.0 cm\nWinkel: 0")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Mittelpunkt: 2.0;2.0 cm\nx1;y1: 0.0;0.0 cm\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("x4;y4: 0.0;4.0 cm\n"))) << info.toStdString();

    Quad skewed(&draw);
    skewed.UpdateLast(Skewed);
    const QString other = skewed.ElementInfo(ret, 0, 0, 0, 0);
    EXPECT_TRUE(other.startsWith(QStringLiteral("Typ: Viereck\nLänge Seite 1: 6.0 cm\n")))
        << other.toStdString();
    EXPECT_TRUE(other.contains(QStringLiteral("Länge Seite 4: "))) << other.toStdString();
    EXPECT_TRUE(skewed.getStatusInfoString(MPunktNull).contains(QStringLiteral("U/F: ")))
        << other.toStdString();
}

TEST_F(QuadrangleTest, LengthsInMetreAreConvertedOnce)
{
    GetSettings()->SetCurrUnit(CommonStructs::KZahlenTyp::ztLaenge, CommonStructs::MEinheit::m);
    quad.UpdateLast({MPunktXY(0, 0), MPunktXY(400, 0), MPunktXY(400, 300), MPunktXY(0, 300)});
    CommonStructs::MRaumElemente ret;
    const QString info = quad.ElementInfo(ret, 0, 0, 0, 0);
    EXPECT_TRUE(info.contains(QStringLiteral("\nDelta x: 4.0 m\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Breite: 4.0 m\nHöhe: 3.0 m\n"))) << info.toStdString();
}

TEST_F(QuadrangleTest, PerimeterIsTheSumOfTheFourSides)
{
    // A square of side 100 turned by 45 degrees: its box is 141 wide and high.
    const double h = 1000 / std::sqrt(2.0);
    struct Case
    {
        const char *name;
        twBase::PointArray corners;
        double perimeter;
    };
    const Case cases[] = {
        {"upright 400 x 300", {MPunktXY(0, 0), MPunktXY(400, 0), MPunktXY(400, 300), MPunktXY(0, 300)}, 1400},
        {"turned square", {MPunktXY(0, 0), MPunktXY(h, h), MPunktXY(0, 2 * h), MPunktXY(-h, h)}, 4000},
        {"irregular", {MPunktXY(0, 0), MPunktXY(600, 0), MPunktXY(500, 300), MPunktXY(100, 400)},
            600 + 100 * std::sqrt(10.0) + 100 * std::sqrt(17.0) + 100 * std::sqrt(17.0)},
    };
    for (const Case &c : cases) {
        Quad q(&draw);
        q.UpdateLast(c.corners);
        CommonStructs::MAusgabeobjekt r;
        q.Utilize(r);
        EXPECT_NEAR(r.Umfang, c.perimeter, 1e-9) << c.name;
        EXPECT_NEAR(q.GetBaseCircumference(), c.perimeter, 1e-9) << c.name;
        const double excel
            = twUnitTrafo::StrToDouble(q.Umfang2Excel(nullptr, false).section(QLatin1Char(' '), 0, 0),
                CommonStructs::KZahlenTyp::ztNone);
        EXPECT_NEAR(excel, c.perimeter / 100, 0.051)
            << c.name << " " << q.Umfang2Excel(nullptr, false).toStdString();
        EXPECT_EQ(r.Typ, CommonStructs::MRaumElemente::reRechteck) << c.name;
        EXPECT_TRUE(MPunktEquals(r.Position, c.corners[0])) << c.name;
    }
}

TEST_F(QuadrangleTest, FiveKnownValuesPlaceTheCorners)
{
    auto enter = [](Quad &q, int count) {
        const char *sides[] = {"4", "3", "4", "3"};
        for (int i = 0; i < 4 && i < count; ++i) {
            q.LChains[std::size_t(i)].Kette = QString::fromLatin1(sides[i]);
            q.LChains[std::size_t(i)].Status = MWerteStatus::mwsGemessen;
        }
        if (count > 4) {
            q.LAngles[0].Wert = std::numbers::pi / 2;
            q.LAngles[0].Status = MWerteStatus::mwsBerechnet;
        }
    };
    const twBase::PointArray near
        = {MPunktXY(0, 0), MPunktXY(4.5, 0.2), MPunktXY(4.2, 3.3), MPunktXY(-0.1, 2.8)};
    quad.UpdateLast(near);
    enter(quad, 4);
    quad.TryToSolve();
    EXPECT_TRUE(MPunktEquals(quad.p(1), near[1])) << "four values solve nothing";

    enter(quad, 5);
    quad.TryToSolve();
    EXPECT_NEAR(dist(quad.p(0), quad.p(1)), 4, 1e-6);
    EXPECT_NEAR(dist(quad.p(1), quad.p(2)), 3, 1e-6);
    EXPECT_NEAR(dist(quad.p(2), quad.p(3)), 4, 1e-6);
    EXPECT_NEAR(dist(quad.p(3), quad.p(0)), 3, 1e-6);
    EXPECT_TRUE(quad.IsRectangle());
}

TEST_F(QuadrangleTest, MovesAndMirroringsThatBreakTheShapeAreUndone)
{
    engine.action.cornerPoints = true;
    quad.UpdateLast(Square);
    // Corner 2 dragged across the diagonal P1-P3.
    quad.LPoints[2].State = MStatus::MSTactive;
    quad.Move(MPunktXY(-5, -5), false, MPunktNull, 0);
    EXPECT_TRUE(MPunktEquals(quad.p(2), MPunktXY(4, 4)));
    // A small drag keeps a regular quadrangle.
    quad.Move(MPunktXY(1, 0), false, MPunktNull, 0);
    EXPECT_TRUE(MPunktEquals(quad.p(2), MPunktXY(5, 4)));
    quad.LPoints[2].State = MStatus::MSTnone;
    // Mirroring the whole figure keeps it regular.
    quad.Mirror(MPunktXY(10, 0), MPunktXY(10, 1), true);
    EXPECT_TRUE(MPunktEquals(quad.p(0), MPunktXY(20, 0))) << quad.p(0).x << " " << quad.p(0).y;
    // Mirroring only corner 1 onto the far side of P0-P3 folds it: undone.
    quad.LPoints[1].State = MStatus::MSTactive;
    const MPunkt before = quad.p(1);
    quad.Mirror(quad.p(0), quad.p(3), false);
    EXPECT_TRUE(MPunktEquals(quad.p(1), before)) << quad.p(1).x << " " << quad.p(1).y;
}

TEST_F(QuadrangleTest, NamePrefixFollowsTheShape)
{
    struct Case
    {
        const char *name;
        twBase::PointArray corners;
        QString before, after;
    };
    const Case cases[] = {
        {"rectangle", Square, QStringLiteral("Viereck 3"), QStringLiteral("Rechteck 3")},
        {"quadrangle", Skewed, QStringLiteral("Rechteck 2"), QStringLiteral("Viereck 2")},
        {"calibration rectangle", Skewed, twQuadrangleObject::calibrationRectangleName(),
            twQuadrangleObject::calibrationRectangleName()},
        {"own name", Square, QStringLiteral("Fenster"), QStringLiteral("Fenster")},
    };
    for (const Case &c : cases) {
        Quad q(&draw);
        q.Setname(c.before);
        q.UpdateLast(c.corners);
        q.Move(MPunktXY(1, 1), true, MPunktNull, 0);
        EXPECT_EQ(q.getName(), c.after) << c.name;
    }
}

TEST_F(QuadrangleTest, StoredFormAndTheCalibrationRectangle)
{
    RegisterMeasuredKinds();
    quad.Setname(twQuadrangleObject::calibrationRectangleName());
    quad.UpdateLast(Square);
    QString saved = SavedElement(quad, QStringLiteral("quadrangle"));
    EXPECT_TRUE(saved.contains(QStringLiteral("calibration_rectangle=\"-1\""))) << saved.toStdString();

    struct Case
    {
        const char *name;
        QString xml;
        QString loadedName;
    };
    const QString points
        = QStringLiteral(" p1=\"0;0;0;0\" p2=\"400;0;0;0\" p3=\"400;300;0;0\" p4=\"0;300;0;0\"");
    const Case cases[] = {
        {"flag with another name",
            QStringLiteral("<quadrangle name=\"Fenster\" calibration_rectangle=\"True\"") + points
                + QStringLiteral("/>"),
            QStringLiteral("Kalibrierungsrechteck")},
        {"English name",
            QStringLiteral("<quadrangle name=\"Calibration rectangle\"") + points + QStringLiteral("/>"),
            QStringLiteral("Kalibrierungsrechteck")},
        {"other name", QStringLiteral("<quadrangle name=\"Fenster\"") + points + QStringLiteral("/>"),
            QStringLiteral("Fenster")},
    };
    for (const Case &c : cases) {
        auto created = twElementRegistry::instance().createAttributed(QStringLiteral("quadrangle"), &draw);
        auto *loaded = dynamic_cast<twQuadrangleObject *>(created.get());
        ASSERT_NE(loaded, nullptr) << c.name;
        ASSERT_TRUE(LoadElement(*loaded, c.xml, QStringLiteral("quadrangle"))) << c.name;
        EXPECT_EQ(loaded->getName(), c.loadedName) << c.name;
        using T = MElementTyp;
        EXPECT_EQ(Quad::kindsOf(*loaded),
            (std::vector<T> {
                T::elemLinie, T::elemLinie, T::elemLinie, T::elemLinie, T::elemFlaeche, T::elemText}))
            << c.name;
        EXPECT_DOUBLE_EQ(loaded->GetBaseArea(), 120000) << c.name;
    }
}

TEST_F(QuadrangleTest, RectangleFromTwoOrThreePointsOrATypedLength)
{
    RegisterMeasuredKinds();
    twConstructionObject reference;
    const twBase::PointArray two = {MPunktXY(0, 0), MPunktXY(4, 3)};
    twBase::PointArray expected(4);
    reference.TwoPointsToRectangle(two, expected, MPointFlags());
    Rect rect(&draw);
    rect.UpdateLast(two);
    ASSERT_EQ(rect.PointCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(MPunktEquals(rect.p(i), expected[std::size_t(i)])) << i;
    EXPECT_EQ(rect.Elems.size(), 6u);

    rect.UpdateLast({MPunktXY(0, 0), MPunktXY(4, 0), MPunktXY(1, 3)});
    EXPECT_TRUE(MPunktEquals(rect.p(2), MPunktXY(4, 3)));
    EXPECT_TRUE(MPunktEquals(rect.p(3), MPunktXY(0, 3)));
    QString line;
    rect.GetSecondTextLine(line);
    EXPECT_EQ(line, QStringLiteral("4.0 x 3.0"));
    rect.SetWidth(8);
    EXPECT_NEAR(dist(rect.p(0), rect.p(1)), 8, 1e-9);
    EXPECT_NEAR(dist(rect.p(3), rect.p(2)), 8, 1e-9);
    EXPECT_NEAR(rect.GetHeight(), 3, 1e-9);
    rect.SetHeight(5);
    EXPECT_NEAR(dist(rect.p(0), rect.p(3)), 5, 1e-9);

    // A second point placed from a typed length gives the square of it.
    engine.project.Constr()->vxConstructionHelpInformation.vxConstructionHelperUsedState.set(1, true);
    rect.UpdateLast({MPunktXY(10, 10), MPunktXY(10, 16)});
    EXPECT_TRUE(MPunktEquals(rect.p(2), MPunktXY(16, 16)));
    rect.UpdateLast({MPunktXY(10, 10)});
    EXPECT_TRUE(MPunktEquals(rect.p(2), MPunktXY(16, 16))) << "one point changes nothing";

    EXPECT_EQ(twElementRegistry::instance()
                  .createAttributed(CommonStructs::MRaumElemente::reRechteck, &draw)
                  ->KindTag(),
        MElementKindTag::ekRectangleObject);
    const QString saved = SavedElement(rect, QStringLiteral("quadrangle"));
    auto created = twElementRegistry::instance().createAttributed(QStringLiteral("quadrangle"), &draw);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->KindTag(), MElementKindTag::ekQuadrangleObject);
    auto *loaded = dynamic_cast<twQuadrangleObject *>(created.get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(LoadElement(*loaded, saved, QStringLiteral("quadrangle")));
    loaded->SetWidth(20);
    EXPECT_TRUE(MPunktEquals(Quad::pointOf(*loaded, 2), MPunktXY(16, 16))) << "a reloaded rectangle is a quadrangle";
}

} // namespace
