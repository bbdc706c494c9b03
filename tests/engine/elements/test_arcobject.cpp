#include "engine/elements/ArcObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "common/enginehelpers/PointHelpers.h"
#include "engine/elements/CircleObject.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/HalfArcObject.h"
#include "engine/elements/HelpArcObject.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/UnitTrafo.h"
#include "helpers/Golden.h"
#include "helpers/Refilled.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;
constexpr double kPi = std::numbers::pi;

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
    using Kind::LPoints;

    std::vector<int> indices(int i) const { return indicesOf(*this, i); }
    // Views of an object of the kind itself (one the registry made), through
    // member pointers, so that it is never cast to this class.
    static const auto &elemsOf(const Kind &k) { return Peek<Kind>::elems(k); }
    static std::vector<int> indicesOf(const Kind &k, int i)
    {
        const MXElement &e = elemsOf(k).at(std::size_t(i));
        return {e.index.begin(), e.index.end()};
    }
    int count(MElementTyp typ) const
    {
        return int(
            std::count_if(Elems.begin(), Elems.end(), [typ](const MXElement &e) { return e.Typ == typ; }));
    }
};
using Arc = Open<twArcObject>;

const MPunkt Left = MPunktXY(-1, 0);
const MPunkt Right = MPunktXY(1, 0);

class ArcTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Arc arc {&draw};
};

TEST_F(ArcTest, MeasuresOfTheMinorAndTheMajorArc)
{
    // Chord 2 and P2 three below: radius 5/3, the centre 4/3 below the chord.
    const double r = 5.0 / 3;
    const double major = 2 * kPi - 2 * std::asin(1 / r);
    struct Case
    {
        const char *name;
        MPunkt onArc;
        double radius, arcLength, area, sagitta;
    };
    const Case cases[] = {
        {"half circle above", MPunktXY(0, 1), 1, kPi, kPi / 2, 1},
        {"half circle below", MPunktXY(0, -1), 1, kPi, kPi / 2, 1},
        {"major arc below", MPunktXY(0, -3), r, major * r, r * r / 2 * (major - std::sin(major)), 3},
        {"minor arc below", MPunktXY(0, -1.0 / 3), r, (2 * kPi - major) * r,
            r * r / 2 * ((2 * kPi - major) - std::sin(2 * kPi - major)), 1.0 / 3},
    };
    for (const Case &c : cases) {
        Arc a(&draw);
        a.UpdateLast({Left, Right, c.onArc});
        EXPECT_NEAR(a.getRadius(), c.radius, 1e-9) << c.name;
        EXPECT_NEAR(a.GetArcLength(), c.arcLength, 1e-9) << c.name;
        EXPECT_NEAR(a.GetBaseArea(), c.area, 1e-9) << c.name;
        EXPECT_NEAR(a.Stuetzhoehe(), c.sagitta, 1e-9) << c.name;
        EXPECT_NEAR(a.GetHeight(), c.sagitta, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(a.GetLength(), 2) << c.name;
        EXPECT_NEAR(a.GetBaseCircumference(), c.arcLength + 2, 1e-9) << c.name;
    }
}

TEST_F(ArcTest, CollinearOrRepeatedPointsHaveNoRadius)
{
    arc.UpdateLast({Left, Right, MPunktXY(0, 0)});
    EXPECT_EQ(arc.getRadius(), 0);
    EXPECT_EQ(arc.Regular(MPunktXY(3000, 2000)), MBogenFehler::bogZuFlach);
    EXPECT_EQ(twArcObject::getRadius({Left, Left, MPunktXY(0, 1)}), 0);
    EXPECT_EQ(twArcObject::getRadius({Left}), 0);
}

TEST_F(ArcTest, RegularJudgesTheCurvatureAgainstThePicture)
{
    // A picture 3000 x 3000 with its centre at (1500, 1500); the chord lies
    // at y 100, below the centre.
    const MPunkt size = MPunktXY(3000, 3000);
    struct Case
    {
        const char *name;
        MPunkt onArc;
        MBogenFehler expected;
    };
    const Case cases[] = {
        {"flat", MPunktXY(1500, 100.00001), MBogenFehler::bogZuFlach},
        {"deeper than a thirtieth of the picture", MPunktXY(1500, 201), MBogenFehler::bogZuRund},
        {"a hundredth deep towards the centre", MPunktXY(1500, 130), MBogenFehler::bogInnen},
        {"a hundredth deep away from the centre", MPunktXY(1500, 70), MBogenFehler::bogOk},
        {"P2 beyond the chord's end", MPunktXY(2100, 150), MBogenFehler::bogOk},
    };
    for (const Case &c : cases) {
        Arc a(&draw);
        a.UpdateLast({MPunktXY(1000, 100), MPunktXY(2000, 100), c.onArc});
        EXPECT_EQ(a.Regular(size), c.expected) << c.name;
    }
}

TEST_F(ArcTest, OutlinesRunFromOneChordEndAlongTheArc)
{
    arc.UpdateLast({Left, Right, MPunktXY(0, 1)});
    const auto points = arc.getPoints();
    ASSERT_EQ(points.size(), 18u);
    EXPECT_TRUE(MPunktEquals(points.front(), points.back()));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        EXPECT_NEAR(std::hypot(points[i].x, points[i].y), 1, 1e-9) << i;
        EXPECT_GE(points[i].y, -1e-9) << i;
    }
    EXPECT_NEAR(std::abs(points[0].x - points[16].x), 2, 1e-9);
    EXPECT_NEAR(std::abs(points[0].y - points[16].y), 0, 1e-9);

    MPunkt minp, maxp;
    arc.getSurrounding(minp, maxp);
    EXPECT_NEAR(minp.x, -1, 1e-9);
    EXPECT_NEAR(minp.y, 0, 1e-9);
    EXPECT_NEAR(maxp.x, 1, 1e-9);
    EXPECT_NEAR(maxp.y, 1, 1e-3);
    EXPECT_NEAR(arc.Winkel, kPi / 88, 1e-12);
    EXPECT_NEAR(arc.Mittelpunkt.y, 0, 1e-12);
    EXPECT_TRUE(arc.isInside(MPunktXY(0, 0.5)));
    EXPECT_FALSE(arc.isInside(MPunktXY(0, -0.5)));

    // The major arc's box reaches round below the centre.
    Arc major(&draw);
    major.UpdateLast({Left, Right, MPunktXY(0, -3)});
    major.Constraints(minp, maxp);
    EXPECT_NEAR(minp.y, -3, 1e-3);
    EXPECT_NEAR(maxp.y, 0, 1e-9);
    EXPECT_NEAR(minp.x, -5.0 / 3, 1e-3);
    double dx = 0, dy = 0;
    major.Constraints(dx, dy);
    EXPECT_NEAR(dy, 3, 1e-3);
}

TEST_F(ArcTest, BoundingBoxOfTheEdgesFollowsTheArcThroughItsThirdPoint)
{
    const double r = 5.0 / 3;
    struct Case
    {
        const char *name;
        MPunkt onArc;
        MPunkt min, max;
    };
    const Case cases[] = {
        {"minor arc below", MPunktXY(0, -1.0 / 3), MPunktXY(-1, -1.0 / 3), MPunktXY(1, 0)},
        {"major arc below", MPunktXY(0, -3), MPunktXY(-r, -3), MPunktXY(r, 0)},
        {"major arc above", MPunktXY(0, 3), MPunktXY(-r, 0), MPunktXY(r, 3)},
        {"half circle above, ends given the other way", MPunktXY(0, 1), MPunktXY(-1, 0), MPunktXY(1, 1)},
    };
    for (const Case &c : cases) {
        Arc a(&draw);
        const bool swapped = c.name[0] == 'h';
        a.UpdateLast({swapped ? Right : Left, swapped ? Left : Right, c.onArc});
        MPunkt minp, maxp;
        a.GetConstraints(minp, maxp);
        EXPECT_NEAR(minp.x, c.min.x, 1e-9) << c.name;
        EXPECT_NEAR(minp.y, c.min.y, 1e-9) << c.name;
        EXPECT_NEAR(maxp.x, c.max.x, 1e-9) << c.name;
        EXPECT_NEAR(maxp.y, c.max.y, 1e-9) << c.name;
    }
}

TEST_F(ArcTest, TheCachedOutlineFollowsMovedPoints)
{
    arc.UpdateLast({Left, Right, MPunktXY(0, 1)});
    MPunkt minp, maxp;
    arc.getSurrounding(minp, maxp);
    EXPECT_TRUE(arc.hasCachedOutline());
    EXPECT_TRUE(arc.isInside(MPunktXY(0, 0.5)));
    // Unchanged points keep their answers.
    MPunkt again, againMax;
    arc.getSurrounding(again, againMax);
    EXPECT_EQ(again.x, minp.x);
    EXPECT_EQ(againMax.y, maxp.y);

    arc.Move(MPunktXY(10, 0), true, MPunktNull, 0);
    arc.getSurrounding(minp, maxp);
    EXPECT_NEAR(minp.x, 9, 1e-9);
    EXPECT_NEAR(maxp.x, 11, 1e-9);
    EXPECT_FALSE(arc.isInside(MPunktXY(0, 0.5)));
    EXPECT_TRUE(arc.isInside(MPunktXY(10, 0.5)));

    // A single point set directly counts too.
    CommonStructs::MXPunkt p;
    arc.GetPoint(2, p);
    p.Punkt = MPunktXY(10, -1);
    arc.SetPoint(2, p);
    EXPECT_TRUE(arc.isInside(MPunktXY(10, -0.5)));
    EXPECT_FALSE(arc.isInside(MPunktXY(10, 0.5)));

    EXPECT_FALSE(arc.laysinside(MPunktXY(-100, -100), MPunktXY(-50, -50), false));
    arc.pastequalization();
    EXPECT_FALSE(arc.hasCachedOutline());
}

TEST_F(ArcTest, LaysInsideWithBothModesAndTheStretchOffset)
{
    arc.UpdateLast({MPunktXY(100, 100), MPunktXY(300, 100), MPunktXY(200, 200)});
    struct Case
    {
        const char *name;
        MPunkt a, b;
        bool complete, expected;
    };
    const Case cases[] = {
        {"box around it, complete", MPunktXY(90, 90), MPunktXY(310, 210), true, true},
        {"box around it, touching", MPunktXY(310, 210), MPunktXY(90, 90), false, true},
        {"box over its top, complete", MPunktXY(90, 150), MPunktXY(310, 210), true, false},
        {"box over its top, touching", MPunktXY(90, 150), MPunktXY(310, 210), false, true},
        {"box inside the segment, crossed by no edge", MPunktXY(190, 110), MPunktXY(210, 120), false, false},
        {"thin box across the arc", MPunktXY(199, 0), MPunktXY(201, 400), false, true},
        {"box beside it", MPunktXY(400, 100), MPunktXY(500, 200), false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(arc.laysinside(c.a, c.b, c.complete), c.expected) << c.name;

    // The outline is compared after taking off the stretch view's offset.
    MStretchParams sp = engine.project.ZoomObj()->currentStretchParams();
    sp.Offset = MPunktXY(100, 100);
    engine.project.ZoomObj()->setStretchParams(sp);
    EXPECT_TRUE(arc.laysinside(MPunktXY(-10, -10), MPunktXY(210, 110), true));
    EXPECT_FALSE(arc.laysinside(MPunktXY(90, 90), MPunktXY(310, 210), true));
}

TEST_F(ArcTest, TextsAndValuesInTheUsersUnit)
{
    arc.UpdateLast({MPunktXY(-100, 0), MPunktXY(100, 0), MPunktXY(0, 100)});
    CommonStructs::MRaumElemente ret = MRaumElemente::reNone;
    QString info = arc.ElementInfo(ret, 0, -50, 0, 0);
    EXPECT_EQ(ret, MRaumElemente::reBogen);
    EXPECT_TRUE(info.startsWith(QStringLiteral("Typ: Bogen\nBogenlänge: 314.2 cm\nSehnenlänge: 200.0 cm\n"
                                               "Gesamtumfang: 514.2 cm\nFläche: 1.57 m²\n")))
        << info.toStdString();
    EXPECT_TRUE(
        info.contains(QStringLiteral("\nRadius: 100.0 cm\nDurchmesser: 200.0 cm\nMittelpunkt: 0.0;50.0 cm")))
        << info.toStdString();
    EXPECT_TRUE(arc.getStatusInfoString(MPunktNull).contains(QStringLiteral("U/F: 514.2 cm; 1.57 m²")))
        << arc.getStatusInfoString(MPunktNull).toStdString();

    GetSettings()->SetCurrUnit(CommonStructs::KZahlenTyp::ztLaenge, CommonStructs::MEinheit::m);
    GetSettings()->SetCurrUnit(CommonStructs::KZahlenTyp::ztAuswertungLaenge, CommonStructs::MEinheit::m);
    info = arc.ElementInfo(ret, 0, 0, 0, 0);
    EXPECT_TRUE(info.contains(QStringLiteral("Sehnenlänge: 2.0 m\n"))) << info.toStdString();
    EXPECT_TRUE(arc.Breite2Excel(nullptr, false).startsWith(QStringLiteral("2")))
        << arc.Breite2Excel(nullptr, false).toStdString();
    EXPECT_TRUE(arc.Laenge2Excel(nullptr, false).startsWith(QStringLiteral("3.1 [m]")))
        << arc.Laenge2Excel(nullptr, false).toStdString();
    EXPECT_EQ(arc.getBreite2ExcelCaption(), QStringLiteral("Sehne"));
    EXPECT_EQ(arc.getLaenge2ExcelCaption(), QStringLiteral("Bogenlänge"));
    EXPECT_TRUE(arc.getBreite2ExcelEnabled() && arc.getLaenge2ExcelEnabled() && arc.getUmfang2ExcelEnabled()
        && arc.getGrundflaeche2ExcelEnabled());

    QList<CommonStructs::MAusgabeobjekt> list;
    arc.Utilize(list);
    ASSERT_EQ(list.size(), 1);
    const CommonStructs::MAusgabeobjekt &r = list[0];
    EXPECT_EQ(r.Typ, MRaumElemente::reBogen);
    EXPECT_EQ(r.FormTyp, CommonStructs::twRElementFormen::ShapeRundbogen);
    EXPECT_NEAR(r.Laenge, 100 * kPi, 1e-9);
    EXPECT_NEAR(r.Breite, 100 * kPi, 1e-9);
    EXPECT_NEAR(r.Umfang, 100 * kPi + 200, 1e-9);
    EXPECT_NEAR(r.Sehnenlaenge, 200, 1e-9);
    EXPECT_NEAR(r.Flaeche, 5000 * kPi, 1e-6);
}

TEST_F(ArcTest, EdgesAfterConstructionAndAfterLoading)
{
    RegisterMeasuredKinds();
    arc.UpdateLast({Left, Right, MPunktXY(0, 1)});
    EXPECT_EQ(arc.Elems[0].Typ, MElementTyp::elemBogen);
    EXPECT_EQ(arc.indices(0), (std::vector<int> {0, 2, 1}));
    EXPECT_EQ(arc.Elems[1].Typ, MElementTyp::elemLinie);
    EXPECT_EQ(arc.indices(1), (std::vector<int> {0, 1}));

    Arc without(&draw);
    without.UpdateLast({Left, Right, MPunktXY(0, 1)}, false);
    EXPECT_FALSE(without.mitGrundLinie);
    EXPECT_EQ(without.count(MElementTyp::elemBogen), 1);
    EXPECT_EQ(without.count(MElementTyp::elemLinie), 0);

    arc.SetGUID(QUuid(QStringLiteral("{7C3A1B22-90D4-4E61-8F0B-2A6C5D4E3F10}")));
    arc.UpdateLast({MPunktXY(0, 0), MPunktXY(200, 0), MPunktXY(100, 100)});
    const QString saved = SavedElement(arc, QStringLiteral("arc"));
    EXPECT_EQ(saved.trimmed(), golden("arc.xml")) << saved.toStdString();

    // Help arcs and half arcs are stored alike and come back as plain arcs.
    twHelpArcObject help(&draw);
    help.SetGUID(arc.GUID());
    help.UpdateLast({MPunktXY(0, 0), MPunktXY(200, 0), MPunktXY(100, 100)});
    EXPECT_EQ(SavedElement(help, QStringLiteral("arc")), saved);
    for (const QString &text : {saved}) {
        auto created = twElementRegistry::instance().createAttributed(QStringLiteral("arc"), &draw);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->KindTag(), MElementKindTag::ekArcObject);
        EXPECT_EQ(dynamic_cast<twHelpArcObject *>(created.get()), nullptr);
        auto *loaded = dynamic_cast<twArcObject *>(created.get());
        ASSERT_NE(loaded, nullptr);
        ASSERT_TRUE(LoadElement(*loaded, text, QStringLiteral("arc")));
        const auto &elems = Arc::elemsOf(*loaded);
        ASSERT_EQ(elems.size(), 6u);
        EXPECT_EQ(elems[3].Typ, MElementTyp::elemBogen);
        EXPECT_EQ(Arc::indicesOf(*loaded, 3), (std::vector<int> {0, 2, 1}));
        EXPECT_EQ(elems[4].Typ, MElementTyp::elemLinie);
        EXPECT_EQ(Arc::indicesOf(*loaded, 4), (std::vector<int> {0, 1}));
        EXPECT_EQ(elems[5].Typ, MElementTyp::elemText);
        EXPECT_NEAR(loaded->GetBaseArea(), 5000 * kPi, 1e-6);
    }
    using R = MRaumElemente;
    for (R kind : {R::reBogen, R::reHBogen, R::reHalbkreis}) {
        auto byNumber = twElementRegistry::instance().createAttributed(kind, &draw);
        ASSERT_NE(byNumber, nullptr) << int(kind);
        EXPECT_EQ(byNumber->Description(), QStringLiteral("arc")) << int(kind);
    }
    EXPECT_NE(dynamic_cast<twHelpArcObject *>(
                  twElementRegistry::instance().createAttributed(R::reHBogen, &draw).get()),
        nullptr);
}

TEST_F(ArcTest, DrawParametersOfArcsAndHelpArcs)
{
    auto params = [](twArcObject &a, MLinienStatus status) {
        CommonStructs::MParams p;
        CommonStructs::MFlParams f;
        CommonStructs::MSteuerParam s;
        a.GetDrawParams(p, f, s, status);
        return std::tuple {p, f, s};
    };
    arc.UpdateLast({Left, Right, MPunktXY(0, 1)});
    arc.SetElementCategory(CommonStructs::MElementKategorie::KatFassade);
    arc.setConstructionCommand(CommonStructs::IEVect_vx10Command::vx10_HFFensterRechteck);
    auto [p, f, s] = params(arc, MLinienStatus::mlsInaktiv);
    EXPECT_EQ(p.Typ, MRaumElemente::reBogen);
    EXPECT_TRUE(p.checkBounds);
    EXPECT_TRUE(p.mitGrundLinie);
    EXPECT_EQ(s.Prioritaet, CommonStructs::MPrioritaet::prioStandard_Door_Window);
    std::tie(p, f, s) = params(arc, MLinienStatus::mlsAktiv);
    EXPECT_NE(s.Prioritaet, CommonStructs::MPrioritaet::prioStandard_Door_Window);

    Open<twHelpArcObject> help(&draw);
    help.UpdateLast({Left, Right, MPunktXY(0, 1)});
    std::tie(p, f, s) = params(help, MLinienStatus::mlsInaktiv);
    EXPECT_EQ(p.Typ, MRaumElemente::reHBogen);
    EXPECT_EQ(p.Breite, 0);
    EXPECT_FALSE(p.checkBounds);
    EXPECT_EQ(f.Stil, Qt::NoBrush);
    EXPECT_TRUE(s.Fang.contains(CommonStructs::MFangTyp::catEnd));
    EXPECT_FALSE(s.Fang.contains(CommonStructs::MFangTyp::catMiddle));
    EXPECT_EQ(s.Prioritaet, CommonStructs::MPrioritaet::prioRaster);
    EXPECT_EQ(help.count(MElementTyp::elemBogen), 1);
    EXPECT_EQ(help.indices(0), (std::vector<int> {0, 2, 1}));

    // P2 on the chord: a straight entry.
    help.UpdateLast({Left, Right, MPunktXY(0.5, 0)});
    EXPECT_EQ(help.Elems.size(), 1u);
    EXPECT_EQ(help.Elems[0].Typ, MElementTyp::elemLinie);
    EXPECT_EQ(help.indices(0), (std::vector<int> {0, 1}));
}

TEST_F(ArcTest, HalfArcTakesItsThirdPointFromTheHalfCircle)
{
    Open<twHalfArcObject> half(&draw);
    const twBase::PointArray clicks = {MPunktXY(0, 0), MPunktXY(200, 0), MPunktXY(30, 20)};
    half.UpdateLast(clicks);
    const twBase::PointArray expected = twConstructionObject::ThreePoints2HalfArcPoints(clicks);
    ASSERT_EQ(half.PointCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(MPunktEquals(half.LPoints[std::size_t(i)].Punkt, expected[std::size_t(i)])) << i;
    EXPECT_TRUE(MPunktEquals(half.LPoints[2].Punkt, MPunktXY(100, 100)));
    EXPECT_EQ(half.getRaumelementeTyp(), MRaumElemente::reHalbkreis);
    EXPECT_NEAR(half.getRadius(), 100, 1e-9);
    EXPECT_EQ(half.Description(), QStringLiteral("arc"));
}

} // namespace

#include "../view/helpers/DrawFixture.h"

namespace {

int areaEntries(const Arc &a)
{
    return a.count(MElementTyp::elemFlaeche);
}

TEST(ArcDrawing, BitmapFillsAddOneAreaEntry)
{
    DrawFixture f;
    Arc arc(&f.facade);
    arc.UpdateLast({MPunktXY(100, 100), MPunktXY(500, 100), MPunktXY(300, 300)});
    arc.UpdateDrawObject(true);
    EXPECT_EQ(areaEntries(arc), 0);
    for (int round = 0; round < 2; ++round)
        arc.setBitmapE(std::make_unique<imageview::TIEBitmap>(8, 8, imageview::TIEPixelFormat::ie24RGB),
            TPixelFormat::pf24bit, 0, false, 255, false, false);
    ASSERT_EQ(areaEntries(arc), 1);
    const MXElement &area = arc.Elems.back();
    EXPECT_EQ(arc.indices(int(arc.Elems.size()) - 1), (std::vector<int> {0, 1, 0}));
    EXPECT_NE(area.DrawIndex, -1);
    // The area follows the arc's outline, not its three points.
    const KvoVectObject *drawn = f.obj(area.DrawIndex);
    ASSERT_NE(drawn, nullptr);
    EXPECT_GE(int(drawn->Koords.PolyPoints.size()), 17);

    arc.setBitmapE(nullptr, TPixelFormat::pf24bit, 0, false, 255, false, false);
    EXPECT_EQ(areaEntries(arc), 1);
    EXPECT_NE(arc.Elems.back().DrawIndex, -1);

    arc.setAreasVisible(false);
    EXPECT_EQ(arc.Elems[0].State, CommonStructs::MStatus::MSTinvisible);
    arc.setAreasVisible(true);
    EXPECT_EQ(arc.Elems[0].State, CommonStructs::MStatus::MSTnone);
    arc.Elems[0].specialized = true;
    arc.deleteArea(false);
    EXPECT_EQ(arc.count(MElementTyp::elemBogen), 1);
    arc.deleteArea(true);
    EXPECT_EQ(arc.count(MElementTyp::elemBogen), 0);
}

TEST(ArcDrawing, HelpArcDeletesItsSeparateItem)
{
    DrawFixture f;
    const int empty = f.surface.ObjectsCount();
    {
        twHelpArcObject help(&f.facade);
        help.UpdateLast({MPunktXY(100, 100), MPunktXY(500, 100), MPunktXY(300, 300)});
        help.ZeichenIndex = f.facade.Add(&help, f.line(MPunktXY(0, 0), MPunktXY(50, 50)));
        ASSERT_NE(help.ZeichenIndex, -1);
        auto copy = help.Duplicate();
        auto *helpCopy = dynamic_cast<twHelpArcObject *>(copy.get());
        ASSERT_NE(helpCopy, nullptr);
        EXPECT_EQ(helpCopy->ZeichenIndex, -1);
        copy.reset();
        EXPECT_EQ(f.surface.ObjectsCount(), empty + 1);
    }
    EXPECT_EQ(f.surface.ObjectsCount(), empty);
}

// Whether picture column x holds a dark pixel between rows from and to.
bool darkInColumn(const QImage &shot, int x, int from, int to)
{
    for (int y = from; y <= to; ++y)
        if (shot.pixelColor(x, y).lightness() < 200)
            return true;
    return false;
}

TEST(ArcShot, ArcsWithAndWithoutTheirChordAndAHelpArc)
{
    struct Case
    {
        const char *shot;
        std::function<std::unique_ptr<twArcObject>(vxZeichenObjekt_InteractionClass *)> make;
    };
    // World (x, y) is picture (x, 799 - y): the chord at picture row 499,
    // P2 at row 599.
    const twBase::PointArray points = {MPunktXY(300, 300), MPunktXY(700, 300), MPunktXY(500, 200)};
    const Case cases[] = {
        {"arc_with_chord",
            [&](vxZeichenObjekt_InteractionClass *d) {
                auto a = std::make_unique<twArcObject>(d);
                a->UpdateLast(points);
                return a;
            }},
        {"arc_without_chord",
            [&](vxZeichenObjekt_InteractionClass *d) {
                auto a = std::make_unique<twArcObject>(d);
                a->UpdateLast(points, false);
                return a;
            }},
        {"help_arc",
            [&](vxZeichenObjekt_InteractionClass *d) {
                auto a = std::make_unique<twHelpArcObject>(d);
                a->UpdateLast(points);
                return std::unique_ptr<twArcObject>(std::move(a));
            }},
    };
    for (const Case &c : cases) {
        DrawFixture f;
        auto a = c.make(&f.facade);
        a->UpdateDrawObject(true);
        const QImage shot = f.surface.renderView();
        // The arc bulges down through P2, not up over the chord.
        EXPECT_TRUE(darkInColumn(shot, 500, 592, 606)) << c.shot;
        EXPECT_FALSE(darkInColumn(shot, 500, 607, 640)) << c.shot;
        EXPECT_FALSE(darkInColumn(shot, 500, 420, 470)) << c.shot;
        EXPECT_TRUE(SaveTestShot(f.surface, QString::fromLatin1(c.shot))) << c.shot;
    }
}

// Whether a dark pixel lies within two pixels of picture pixel (x, y).
bool darkNear(const QImage &shot, int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy)
        if (darkInColumn(shot, x + dy, y - 2, y + 2))
            return true;
    return false;
}

TEST(ArcShot, MinorAndMajorArcAndCircleRunThroughTheirPoints)
{
    DrawFixture f;
    const auto W = [](double x, double y) { return DrawFixture::W(x, y); };
    struct Probe
    {
        const char *name;
        MPunkt start, end, through; // picture pixels
    };
    // A chord of 200 with the third point 50 or 160 above it: radius 125
    // (centre below the chord) and 111.25 (centre above it).
    const Probe arcs[] = {
        {"minor arc", MPunktXY(100, 300), MPunktXY(300, 300), MPunktXY(200, 250)},
        {"major arc", MPunktXY(450, 300), MPunktXY(650, 300), MPunktXY(550, 140)},
        {"major arc, ends the other way", MPunktXY(650, 650), MPunktXY(450, 650), MPunktXY(550, 490)},
    };
    std::vector<std::unique_ptr<twArcObject>> drawn;
    for (const Probe &p : arcs) {
        drawn.push_back(std::make_unique<Unfilled<twArcObject>>(&f.facade));
        drawn.back()->UpdateLast(
            {W(p.start.x, p.start.y), W(p.end.x, p.end.y), W(p.through.x, p.through.y)}, false);
        drawn.back()->UpdateDrawObject(true);
    }
    Unfilled<twCircleObject> circle(&f.facade);
    circle.UpdateLast({W(850, 300), W(930, 300)});
    circle.UpdateDrawObject(true);
    const QImage shot = f.surface.renderView();
    EXPECT_TRUE(SaveTestShot(f.surface, QStringLiteral("arcs_through_their_points")));

    for (const Probe &p : arcs) {
        MPunkt c;
        CalcArcCenter({p.start, p.end, p.through}, c);
        const double r = twMathObject::GetDistance(c, p.through);
        // On the arc: its third point and the ends.
        EXPECT_TRUE(darkNear(shot, int(p.through.x), int(p.through.y))) << p.name;
        EXPECT_TRUE(darkNear(shot, int(p.start.x), int(p.start.y))) << p.name;
        // The other arc of the circle, opposite the third point, is not drawn,
        // nor anything beyond the third point.
        EXPECT_FALSE(darkNear(shot, int(2 * c.x - p.through.x), int(2 * c.y - p.through.y))) << p.name;
        const double out = (r + 12) / r;
        EXPECT_FALSE(
            darkNear(shot, int(c.x + (p.through.x - c.x) * out), int(c.y + (p.through.y - c.y) * out)))
            << p.name;
    }
    // The circle: its rim all round, nothing outside it.
    for (int deg = 0; deg < 360; deg += 45) {
        const double a = deg * kPi / 180;
        EXPECT_TRUE(darkNear(
            shot, int(std::lround(850 + 80 * std::cos(a))), int(std::lround(300 + 80 * std::sin(a)))))
            << "circle rim at " << deg;
        EXPECT_FALSE(darkNear(
            shot, int(std::lround(850 + 95 * std::cos(a))), int(std::lround(300 + 95 * std::sin(a)))))
            << "outside the circle at " << deg;
    }
}

} // namespace
