#include "engine/elements/ConstructionObject.h"

#include "common/enginehelpers/PointHelpers.h"
#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace CommonStructs;

namespace {

using R = MRaumElemente;
using A = vxAktion;
using Polylines = twConstructionObject::Polylines;
using PointArray = twConstructionObject::PointArray;

void expectPoint(const MPunkt &p, double x, double y, const std::string &what = "")
{
    EXPECT_NEAR(p.x, x, 1e-7) << what;
    EXPECT_NEAR(p.y, y, 1e-7) << what;
}

// A project on a 1000 x 800 picture; world (x, y) is picture (x, 799 - y).
class PlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        CreateProjectManagement();
        getProjectManagement()->setZoomObject(
            std::make_unique<twZoomObject>(MPunktXY(1000, 800), MPunktXY(2000, 1500)));
        ASSERT_TRUE(getProjectManagement()->initialize());
        facade.PaintBox()->resize(1000, 800);
        vxZeichenObjekt_InteractionClass::setInstance(&facade);
        // A calibrated view, so that hints are shown.
        twZoomObject &z = *getProjectManagement()->ZoomObj();
        MStretchParams sp = z.StretchParams();
        sp.TransformMatrix = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        z.setStretchParams(sp);
    }
    void TearDown() override
    {
        vxZeichenObjekt_InteractionClass::setInstance(nullptr);
        FreeProjectManagement();
        FreeSettings();
    }

    twConstructionObject &constr() { return *getProjectManagement()->Constr(); }
    QString hint() { return facade.PaintBox()->MouseHint(); }
    static MPunkt P(double x, double y) { return MPunktXY(x, 799 - y); }
    static QString length(double cm)
    {
        return twUnitTrafo::System2CurrStr(cm, KZahlenTyp::ztLaenge, false) + QStringLiteral(" ")
            + twUnitTrafo::CurrUnitStr();
    }
    PointArray arcRectangle(const PointArray &input)
    {
        PointArray out(22);
        EXPECT_TRUE(constr().ArcRectanglePreview(input, out, MPointFlags {}));
        EXPECT_EQ(out.size(), 22u);
        return out;
    }

    vxZeichenObjekt_InteractionClass facade;
    twCollectedPointList points;
};

// ---- arc rectangle ---------------------------------------------------------------------

TEST_F(PlacementTest, ArcRectangleWithAHalfCircleArchAwayFromTheRectangle)
{
    for (bool flipped : {false, true}) {
        // Drawn downwards, the arch still bulges away from the rectangle.
        const double s = flipped ? -1 : 1;
        const PointArray out = arcRectangle({MPunktXY(0, 0), MPunktXY(100, s * 50)});
        expectPoint(out[0], 0, 0, "J0");
        expectPoint(out[1], 100, 0, "J1");
        expectPoint(out[2], 100, s * 50, "J2");
        expectPoint(out[11], 50, s * 100, "apex");
        expectPoint(out[20], 0, s * 50, "J3");
        expectPoint(out[21], 0, 0, "closed");
        for (int i = 3; i <= 20; ++i) {
            EXPECT_NEAR(twMathObject::GetDistance(out[std::size_t(i)], MPunktXY(50, s * 50)), 50, 1e-9) << i;
            EXPECT_GE(s * out[std::size_t(i)].y, 50 - 1e-9) << i;
        }
    }
}

TEST_F(PlacementTest, ArcRectangleArchFollowsTheCursorUpToAHalfCircle)
{
    struct Case
    {
        const char *name;
        MPunkt cursor;
        MPunkt apex;
        int status;
    };
    const Case cases[] = {
        {"a low arch through the cursor", MPunktXY(50, 70), MPunktXY(50, 70), 0},
        {"an arch beyond a half circle is cut to one", MPunktXY(50, 200), MPunktXY(50, 100), 1},
    };
    for (const Case &c : cases) {
        constr().ConstrInform.lastArcRectanglePointStatus = 0;
        const PointArray out = arcRectangle({MPunktXY(0, 0), MPunktXY(100, 50), c.cursor});
        expectPoint(out[11], c.apex.x, c.apex.y, c.name);
        expectPoint(constr().ConstrInform.thirdBowPoint, c.apex.x, c.apex.y, c.name);
        expectPoint(out[20], 0, 50, c.name);
        EXPECT_EQ(constr().ConstrInform.lastArcRectanglePointStatus, c.status) << c.name;
        for (int i = 3; i <= 20; ++i)
            EXPECT_GE(out[std::size_t(i)].y, 50 - 1e-9) << c.name << " " << i;
    }
    // The low arch lies on the circle through the top corners and the cursor.
    const PointArray low = arcRectangle({MPunktXY(0, 0), MPunktXY(100, 50), MPunktXY(50, 70)});
    MBogen arc;
    CalcArcFromPoints({MPunktXY(100, 50), MPunktXY(0, 50), MPunktXY(50, 70)}, arc);
    for (int i = 3; i <= 20; ++i)
        EXPECT_NEAR(twMathObject::GetDistance(low[std::size_t(i)], arc.MP), arc.radius, 1e-9) << i;
}

TEST_F(PlacementTest, ArcRectangleStaysStraightWithTheCursorBelowItsTop)
{
    const PointArray out = arcRectangle({MPunktXY(0, 0), MPunktXY(100, 50), MPunktXY(50, 25)});
    for (int i = 1; i <= 18; ++i)
        expectPoint(out[std::size_t(2 + i)], 100 - i * 100.0 / 18, 50, "top " + std::to_string(i));
    // 0.1 % of the height above the middle of the top side.
    expectPoint(constr().ConstrInform.thirdBowPoint, 50, 50.05, "third bow point");
    EXPECT_EQ(constr().ConstrInform.lastArcRectanglePointStatus, 0);

    // Any other count leaves the arch zero.
    const PointArray four
        = arcRectangle({MPunktXY(0, 0), MPunktXY(100, 50), MPunktXY(50, 25), MPunktXY(1, 1)});
    expectPoint(four[2], 100, 50, "J2");
    for (int i = 3; i <= 20; ++i)
        expectPoint(four[std::size_t(i)], 0, 0, "zero");
}

TEST_F(PlacementTest, TheDispatcherPreviewsTheArcRectangleWithItsHints)
{
    points.addClickPoint(MPunktXY(0, 0));
    constr().ConstructionElem = R::reBogenRechteck;
    Polylines paint;
    ASSERT_TRUE(constr().CalcPreview(&points, paint, P(100, 50), A::actConstructn));
    ASSERT_EQ(paint.size(), 1u);
    ASSERT_EQ(paint[0].size(), 22u);
    expectPoint(paint[0][11], 50, 100, "apex");
    EXPECT_EQ(hint(),
        twUnitTrafo::System2CurrStr(100, KZahlenTyp::ztLaenge, false) + QStringLiteral(" x ") + length(50));

    points.addClickPoint(MPunktXY(100, 50));
    struct Case
    {
        MPunkt cursor;
        double height;
    };
    for (const Case &c :
        {Case {MPunktXY(50, 70), 20}, Case {MPunktXY(50, 30), 0}, Case {MPunktXY(50, 200), 50}}) {
        ASSERT_TRUE(constr().CalcPreview(&points, paint, P(c.cursor.x, c.cursor.y), A::actConstructn));
        ASSERT_EQ(paint[0].size(), 22u);
        EXPECT_EQ(hint(), length(c.height)) << c.cursor.y;
    }
}

// ---- form placement --------------------------------------------------------------------

class PlaceFormTest : public PlacementTest
{
protected:
    Polylines place(const MPunkt &worldCursor, bool oneForm, bool expected = true)
    {
        Polylines paint;
        EXPECT_EQ(constr().CalcPlaceFormPreview(nullptr, paint, P(worldCursor.x, worldCursor.y), oneForm),
            expected);
        return paint;
    }
    MPlaceFormInformation &info() { return constr().PlaceFormInformation; }
    static bool vertical(const std::vector<MPunkt> &l, double x)
    {
        return l.size() == 2 && l[0].x == x && l[1].x == x;
    }
};

TEST_F(PlaceFormTest, ByRectangleCountsTheFormsAndDrawsTheirEdges)
{
    info().CurrentAction = A::actPlaceFormbyRectangle2;
    info().p1 = MPunktXY(100, 100);
    info().dx = 30;
    info().dy = 20;
    info().x = 10;
    info().y = 5;
    Polylines paint = place(MPunktXY(180, 160), false);
    EXPECT_EQ(hint(), QStringLiteral("3 x 3"));
    // Per column the form's edge and, between forms, the gap's far side.
    std::vector<double> xs;
    for (const auto &l : paint)
        if (l.size() == 2 && l[0].x == l[1].x)
            xs.push_back(l[0].x);
    EXPECT_EQ(xs, (std::vector<double> {100, 130, 140, 170, 180, 210}));
    ASSERT_EQ(paint.size(), 12u);
    // The columns reach over the three rows: 3 * 20 + 2 * 5.
    EXPECT_DOUBLE_EQ(paint[0][1].y, 170);
    EXPECT_DOUBLE_EQ(paint.back()[1].x, 210);

    // Up and left of the first corner the counts are negative; the hint
    // shows them without sign.
    paint = place(MPunktXY(50, 60), false);
    EXPECT_EQ(hint(), QStringLiteral("2 x 2"));
    EXPECT_TRUE(vertical(paint[1], 70));

    // Without gaps one line per edge, at most 25 forms in each direction.
    info().x = info().y = 0;
    paint = place(MPunktXY(100 + 30 * 99.5, 110), false);
    EXPECT_EQ(hint(), QStringLiteral("100 x 1"));
    EXPECT_EQ(paint.size(), 26u + 2u);

    info().dy = 0;
    paint = {{MPunktNull}};
    EXPECT_FALSE(constr().CalcPlaceFormPreview(nullptr, paint, P(10, 10), false));
    EXPECT_TRUE(paint.empty()) << "no preview without sizes";
}

TEST_F(PlaceFormTest, OneFormOrAGridByPlacementDirection)
{
    info().CurrentAction = A::actPlaceForm;
    info().FormType = R::reRechteck;
    info().dx = 30;
    info().dy = 20;
    info().x = 10;
    info().y = 5;
    info().nx = info().ny = 1;
    struct Case
    {
        MPlaceDirection direction;
        MPunkt corner0, corner2;
    };
    const MPunkt c = MPunktXY(200, 300);
    const Case cases[] = {
        {MPlaceDirection::leftdown, c, MPunktXY(230, 320)},
        {MPlaceDirection::leftup, c, MPunktXY(230, 280)},
        {MPlaceDirection::rightdown, c, MPunktXY(170, 320)},
        {MPlaceDirection::rightup, c, MPunktXY(170, 280)},
        // Placed by its middle, the whole form lies centred on the cursor.
        {MPlaceDirection::middle, MPunktXY(185, 290), MPunktXY(215, 310)},
    };
    for (const Case &k : cases) {
        info().placeDirection = k.direction;
        const Polylines paint = place(c, true);
        ASSERT_EQ(paint.size(), 1u) << int(k.direction);
        ASSERT_EQ(paint[0].size(), 4u);
        expectPoint(paint[0][0], k.corner0.x, k.corner0.y, "corner 0");
        expectPoint(paint[0][2], k.corner2.x, k.corner2.y, "corner 2");
    }

    // A grid of 2 x 2 forms with their gaps.
    info().nx = info().ny = 2;
    info().placeDirection = MPlaceDirection::leftdown;
    Polylines grid = place(c, true);
    ASSERT_EQ(grid.size(), 4u);
    expectPoint(grid[3][0], 240, 325, "form (1, 1)");
    info().placeDirection = MPlaceDirection::middle;
    grid = place(c, true);
    ASSERT_EQ(grid.size(), 4u);
    expectPoint(grid[0][0], 160, 275, "form (0, 0) around the cursor");
    info().placeDirection = MPlaceDirection::leftup;
    grid = place(c, true);
    ASSERT_EQ(grid.size(), 4u);
    for (const auto &l : grid)
        EXPECT_TRUE(l.empty());
    // By rectangle the forms go right and up, without gaps.
    info().CurrentAction = A::actPlaceFormbyRectangle;
    grid = place(c, true);
    expectPoint(grid[3][0], 230, 320, "no gaps");

    info().FormType = R::reNeck;
    place(c, true, false);
}

class PreviewingElement : public twAttributObjekt
{
public:
    void getPreview(const MPunkt &cursor, const twCollectedPointList *, Polylines &PaintPoints,
        const MPlaceFormInformation &) override
    {
        if (draws)
            PaintPoints.push_back({cursor});
    }
    bool draws = true;
};

TEST_F(PlaceFormTest, MarkersTextsAndDxfItemsDrawTheirOwnPreview)
{
    PreviewingElement element;
    info().CurrentAction = A::actPlaceText1;
    place(MPunktXY(10, 10), true, false);
    info().amorphusElem = &element;
    Polylines paint = place(MPunktXY(10, 20), true);
    ASSERT_EQ(paint.size(), 1u);
    expectPoint(paint[0][0], 10, 20, "the world cursor");
    // A DXF item squared against its first point in orthogonal mode.
    info().CurrentAction = A::actPlaceDXFElem2;
    info().p1 = MPunktXY(0, 20);
    paint = place(MPunktXY(50, 23), true);
    expectPoint(paint[0][0], 50, 23, "orthogonal mode off");
    GetSettings()->OrthogonalOn = true;
    paint = place(MPunktXY(50, 23), true);
    expectPoint(paint[0][0], 50, 20, "squared");
    element.draws = false;
    place(MPunktXY(10, 20), true, false);
}

TEST(PlaceFormFacade, TheFacadeAsksTheConstructionObject)
{
    CreateSettings();
    TImageEnVect surface;
    surface.resize(1000, 800);
    vxZeichenObjekt_InteractionClass facade {vxZeichenObjekt_InteractionClass::EmptyTag {}};
    facade.registerPaintbox(&surface);
    facade.fangObjekt().setZoomObject(
        std::make_unique<twZoomObject>(MPunktXY(1000, 800), MPunktXY(2000, 1500)));
    MPlaceFormInformation &info = facade.ConstructionObject()->PlaceFormInformation;
    info.CurrentAction = A::actPlaceForm;
    info.FormType = R::reRechteck;
    info.nx = info.ny = 1;
    info.dx = 40;
    info.dy = 10;
    Polylines paint;
    ASSERT_TRUE(facade.CalcPlaceFormPreview(1, nullptr, paint, MPunktXY(100, 200), true));
    ASSERT_EQ(paint.size(), 1u);
    expectPoint(paint[0][0], 100, 200, "world");
    expectPoint(paint[0][2], 140, 210, "world");
    FreeSettings();
}

// ---- parallel shape ---------------------------------------------------------------------

class ParallelShapePreviewTest : public PlacementTest
{
protected:
    MParallelshapeInformation &ps() { return constr().ParallelshapeInformation; }
    Polylines drag(const MPunkt &worldCursor)
    {
        Polylines paint;
        EXPECT_TRUE(constr().CreateParallelShape2(
            nullptr, paint, P(worldCursor.x, worldCursor.y), A::actCreateParallelShape2, true, true));
        return paint;
    }
    static const PointArray &square()
    {
        static const PointArray s
            = {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100), MPunktXY(0, 100), MPunktXY(0, 0)};
        return s;
    }
};

TEST_F(ParallelShapePreviewTest, AnOpenLineOffsetToTheCursorsSide)
{
    ps().BasePoints = {MPunktXY(0, 0), MPunktXY(100, 0)};
    for (double side : {20.0, -20.0}) {
        const Polylines paint = drag(MPunktXY(50, side));
        ASSERT_EQ(paint.size(), 3u);
        ASSERT_EQ(paint[0].size(), 3u);
        expectPoint(paint[0][0], 50, side, "end");
        expectPoint(paint[0][1], 50, 0, "begin: the foot on the line");
        EXPECT_DOUBLE_EQ(ps().distance, 20);
        ASSERT_EQ(paint[1].size(), 2u);
        expectPoint(paint[1][0], 0, side, "contour start");
        expectPoint(paint[1][1], 100, side, "contour end");
        // The band: new start, the base line, its end again, new end.
        ASSERT_EQ(paint[2].size(), 5u);
        expectPoint(paint[2][0], 0, side);
        expectPoint(paint[2][1], 0, 0);
        expectPoint(paint[2][3], 100, 0);
        expectPoint(paint[2][4], 100, side);
    }
    // Beyond the end the nearest base point is the beginning.
    drag(MPunktXY(130, 40));
    expectPoint(ps().ConstructBegin, 100, 0, "nearest point");
    EXPECT_DOUBLE_EQ(ps().distance, 50);

    Polylines untouched = {{MPunktNull}};
    EXPECT_TRUE(constr().CreateParallelShape2(nullptr, untouched, P(1, 1), A::actConstruct1, true, true));
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(ParallelShapePreviewTest, AClosedContourKeepsItsLastValidOffset)
{
    ps().BasePoints = square();
    Polylines paint;
    EXPECT_TRUE(
        constr().CreateParallelShape2(nullptr, paint, P(50, 50), A::actCreateParallelShape2, true, true));
    EXPECT_TRUE(paint.empty()) << "nothing valid yet, nothing drawn";

    paint = drag(MPunktXY(50, 30));
    ASSERT_EQ(paint.size(), 3u);
    ASSERT_EQ(paint[1].size(), 5u);
    expectPoint(paint[1][0], 30, 30, "inner square");
    expectPoint(paint[1][2], 70, 70, "inner square");
    ASSERT_EQ(paint[2].size(), square().size()) << "a closed contour closes on the base alone";
    for (std::size_t i = 0; i < square().size(); ++i)
        EXPECT_TRUE(MPunktEquals(paint[2][i], square()[i])) << i;

    // At the middle the inner contour collapses: the last one stays.
    paint = drag(MPunktXY(50, 50));
    ASSERT_EQ(paint.size(), 3u);
    expectPoint(paint[1][0], 30, 30, "kept");
    expectPoint(paint[0][0], 50, 50, "the cursor moves on");

    paint = drag(MPunktXY(50, -10));
    expectPoint(paint[1][0], -10, -10, "outer square");
    expectPoint(paint[1][2], 110, 110, "outer square");
}

TEST_F(ParallelShapePreviewTest, AnOffsetTurningSomeEdgesRoundIsRejected)
{
    ps().BasePoints = {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 4), MPunktXY(0, 4), MPunktXY(0, 0)};
    ps().ConstructEnd = MPunktXY(5, 2);
    struct Case
    {
        double offset;
        bool valid;
    };
    double inward = 0, outward = 0;
    constr().OffsetContourChecked(1, inward);
    constr().OffsetContourChecked(-1, outward);
    const double in = inward < outward ? 1 : -1;
    for (const Case &c :
        {Case {1, true}, Case {1.9, true}, Case {2, false}, Case {3, false}, Case {-5, true}}) {
        double distance = 0;
        const PointArray result = constr().OffsetContourChecked(in * c.offset, distance);
        EXPECT_EQ(!result.empty(), c.valid) << c.offset;
        if (!c.valid) {
            EXPECT_EQ(distance, 1.7e308) << c.offset;
        }
    }
    double distance = 0;
    constr().OffsetContourChecked(in * 1.5, distance);
    EXPECT_NEAR(distance, 0.5, 1e-9) << "from the inner contour's nearest edge";
    ps().BasePoints = {MPunktXY(0, 0)};
    EXPECT_TRUE(constr().OffsetContourChecked(1, distance).empty());
}

TEST_F(ParallelShapePreviewTest, TheDispatcherDrawsTheShapeAndHintsItsDistance)
{
    ps().BasePoints = {MPunktXY(0, 0), MPunktXY(100, 0)};
    Polylines paint;
    EXPECT_TRUE(constr().CalcPreview(&points, paint, P(50, 25), A::actCreateParallelShape2));
    ASSERT_EQ(paint.size(), 3u);
    expectPoint(paint[1][0], 0, 25, "contour");
    EXPECT_EQ(hint(), length(25));
}

} // namespace
