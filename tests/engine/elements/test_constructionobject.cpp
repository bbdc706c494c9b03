#include "engine/elements/ConstructionObject.h"

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace CommonStructs;

namespace {

using R = MRaumElemente;
using A = vxAktion;
using Polylines = twConstructionObject::Polylines;

// An element kind by its tag, until the kinds themselves exist.
class StandIn : public twAttributObjekt
{
public:
    explicit StandIn(MElementKindTag tag) : m_tag(tag) { }
    MElementKindTag KindTag() const override { return m_tag; }

private:
    MElementKindTag m_tag;
};

// A project on a 1000 x 800 picture, its facade the engine's; world (x, y)
// is picture (x, 799 - y) until a stretch is applied.
class ConstructionObjectTest : public ::testing::Test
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
    }
    void TearDown() override
    {
        vxZeichenObjekt_InteractionClass::setInstance(nullptr);
        FreeProjectManagement();
        FreeSettings();
    }

    twConstructionObject &constr() { return *getProjectManagement()->Constr(); }
    twZoomObject &zoom() { return *getProjectManagement()->ZoomObj(); }
    QString hint() { return facade.PaintBox()->MouseHint(); }
    static MPunkt P(double x, double y) { return MPunktXY(x, 799 - y); } // picture of world (x, y)

    void collect(std::initializer_list<MPunkt> worldPoints)
    {
        for (const MPunkt &p : worldPoints)
            points.addClickPoint(p);
    }
    // A stretch whose transform is the identity: a calibrated view.
    void calibrate()
    {
        MStretchParams sp = zoom().StretchParams();
        sp.TransformMatrix = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        zoom().setStretchParams(sp);
    }
    Polylines preview(R kind, const MPunkt &worldCursor, A action = A::actConstructn)
    {
        constr().ConstructionElem = kind;
        Polylines paint;
        EXPECT_TRUE(constr().CalcPreview(&points, paint, P(worldCursor.x, worldCursor.y), action));
        return paint;
    }
    static QString length(double cm)
    {
        return twUnitTrafo::System2CurrStr(cm, KZahlenTyp::ztLaenge, false) + QStringLiteral(" ")
            + twUnitTrafo::CurrUnitStr();
    }

    vxZeichenObjekt_InteractionClass facade;
    twCollectedPointList points;
};

TEST_F(ConstructionObjectTest, SwitchedOffOrPointKind)
{
    constr().calculatePreview = false;
    constr().ConstructionElem = R::reLinie;
    Polylines paint = {{MPunktXY(1, 1)}};
    EXPECT_FALSE(constr().CalcPreview(&points, paint, P(5, 5), A::actConstruct1));
    EXPECT_EQ(paint.size(), 1u) << "left as it was";

    constr().calculatePreview = true;
    constr().ConstructionElem = R::rePunkt;
    ASSERT_TRUE(constr().CalcPreview(nullptr, paint, MPunktXY(12, 34), A::actConstruct1));
    ASSERT_EQ(paint.size(), 1u);
    ASSERT_EQ(paint[0].size(), 1u);
    EXPECT_EQ(paint[0][0].x, 12) << "the cursor as it came";
    EXPECT_EQ(paint[0][0].y, 34);
}

TEST_F(ConstructionObjectTest, OutputSizesByKind)
{
    struct Case
    {
        R kind;
        int collected;
        std::size_t size;
    };
    const Case cases[]
        = {{R::reLinie, 3, 4}, {R::reHLinie, 1, 2}, {R::reNeck, 4, 5}, {R::reParalleleKontur, 2, 3},
            {R::reText, 1, 2}, {R::reSpline, 1, 2}, {R::reRechteck, 1, 4}, {R::reRechteck, 2, 4},
            {R::reBogen, 1, 2}, {R::reBogen, 2, 37}, {R::reHalbkreis, 1, 2}, {R::reHalbkreis, 2, 37},
            {R::reKreis, 1, 37}, {R::reLinienBemassung, 1, 2}, {R::reLinienBemassung, 2, 4},
            {R::reMarkierungsObjekt, 2, 4}, {R::reHLinie_by_3P, 1, 2}, {R::reHLinie_by_3P, 2, 2},
            {R::reKreisBogen, 1, 4}, {R::reViereck, 1, 0}, {R::reBogenRechteck, 1, 22}, {R::reNone, 1, 0}};
    const MPunkt corners[] = {MPunktXY(100, 100), MPunktXY(300, 120), MPunktXY(320, 300), MPunktXY(90, 310)};
    for (const Case &c : cases) {
        points.clear();
        for (int i = 0; i < c.collected; ++i)
            points.addClickPoint(corners[i]);
        const Polylines paint = preview(c.kind, MPunktXY(200, 400));
        ASSERT_EQ(paint.size(), 1u) << int(c.kind);
        EXPECT_EQ(paint[0].size(), c.size) << int(c.kind) << " with " << c.collected;
        EXPECT_EQ(constr().lastPointCount, c.collected);
    }
}

TEST_F(ConstructionObjectTest, FailedConversionGivesAnEmptyPolyline)
{
    collect({MPunktXY(10, 10)});
    constr().ConstructionElem = R::reLinie;
    Polylines paint;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(constr().CalcPreview(&points, paint, MPunktXY(nan, 5), A::actConstruct1));
    ASSERT_EQ(paint.size(), 1u);
    EXPECT_TRUE(paint[0].empty());
}

TEST_F(ConstructionObjectTest, OrthoSquaresTheSecondInputPoint)
{
    GetSettings()->OrthogonalOn = true;
    zoom().OrthoRefPoint = MPunktXY(100, 100);
    zoom().OrthoRefPointUsable = true;
    collect({MPunktXY(100, 100)});
    Polylines line = preview(R::reLinie, MPunktXY(130, 180), A::actConstruct1);
    EXPECT_NEAR(line[0][1].x, 100, 1e-9) << "the vertical is nearer";
    EXPECT_NEAR(line[0][1].y, 180, 1e-9);
    // A rectangle by two points keeps its diagonal.
    Polylines rect = preview(R::reRechteck, MPunktXY(130, 180), A::actConstruct2);
    EXPECT_NEAR(rect[0][2].x, 130, 1e-9);
    EXPECT_NEAR(rect[0][2].y, 180, 1e-9);
    // The circle's rim point is squared as well.
    Polylines circle = preview(R::reKreis, MPunktXY(130, 180), A::actConstruct1);
    EXPECT_NEAR(circle[0][0].x, 180, 1e-9) << "radius 80";
}

TEST_F(ConstructionObjectTest, CtrlEntryAndLastDistance)
{
    collect({MPunktXY(0, 0), MPunktXY(100, 0)});
    getProjectManagement()->ProjectFrontendVars.Ctrl = true;
    preview(R::reLinienBemassung, MPunktXY(40, -27), A::actConstruct3);
    EXPECT_TRUE(constr().ConstrInform.CtrlState.at(1));
    EXPECT_FALSE(constr().ConstrInform.CtrlState.at(0));
    EXPECT_NEAR(constr().ConstrInform.DistanceBetweenLastPoints, std::hypot(60, 27), 1e-9);
    EXPECT_NEAR(constr().ConstrInform.VectorBetweenLastPoints.x, -60, 1e-9);
    EXPECT_NEAR(constr().ConstrInform.VectorBetweenLastPoints.y, -27, 1e-9);

    // With Ctrl the dimension line lies at the cursor's distance, without
    // it on the next 10 cm; the finishing point counts as Ctrl.
    getProjectManagement()->ProjectFrontendVars.Ctrl = false;
    Polylines snapped = preview(R::reLinienBemassung, MPunktXY(40, -27), A::actConstruct3);
    EXPECT_FALSE(constr().ConstrInform.CtrlState.at(1));
    EXPECT_NEAR(snapped[0][2].y, -30, 1e-9);
    constr().ConstrInform.usefinishingpoint = true;
    Polylines exact = preview(R::reLinienBemassung, MPunktXY(40, -27), A::actConstruct3);
    EXPECT_NEAR(exact[0][2].y, -27, 1e-9);
}

TEST_F(ConstructionObjectTest, HintsByKindInTheUsersUnit)
{
    collect({MPunktXY(0, 0)});
    preview(R::reLinie, MPunktXY(300, 400));
    EXPECT_TRUE(hint().isEmpty()) << "no transform matrix, no hint";

    calibrate();
    GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::m);
    preview(R::reLinie, MPunktXY(300, 400));
    EXPECT_EQ(hint(), length(500));
    EXPECT_TRUE(hint().endsWith(QStringLiteral(" m"))) << hint().toStdString();
    preview(R::reKreis, MPunktXY(30, 40));
    EXPECT_EQ(hint(), length(100)) << "the diameter";
    preview(R::reRechteck, MPunktXY(200, 50), A::actConstruct2);
    EXPECT_EQ(hint(),
        twUnitTrafo::System2CurrStr(200, KZahlenTyp::ztLaenge, false) + QStringLiteral(" x ") + length(50));
    preview(R::reBogen, MPunktXY(0, 80));
    EXPECT_EQ(hint(), length(80)) << "the chord";
    preview(R::reSpline, MPunktXY(0, 60));
    EXPECT_EQ(hint(), length(60));

    // An arc's height over its chord: the cursor's side of the centre.
    points.clear();
    collect({MPunktXY(-100, 0), MPunktXY(100, 0)});
    preview(R::reBogen, MPunktXY(0, 50)); // radius 125, centre (0, -75)
    EXPECT_EQ(hint(), length(50));
    preview(R::reBogen, MPunktXY(0, -250)); // radius 125, centre (0, -125): beyond the centre
    EXPECT_EQ(hint(), length(250));

    // A kind without a hint of its own leaves the last one.
    preview(R::reHLinie_by_3P, MPunktXY(0, 10));
    EXPECT_EQ(hint(), length(250));
    // Fewer than two points: none.
    points.clear();
    preview(R::reLinie, MPunktXY(5, 5));
    EXPECT_TRUE(hint().isEmpty());
}

TEST_F(ConstructionObjectTest, CalibrationRectangleFollowsTheVanishingPoints)
{
    twvxCalibrationClass &calibration = *getProjectManagement()->Calibration();
    calibration.PreCalibrationInformation.lensFP1 = MPunktXY(0, 10000);
    calibration.PreCalibrationInformation.lensFP2 = MPunktXY(10000, 0);
    calibration.PreCalibrationInformation.FP1Valid = true;
    calibration.PreCalibrationInformation.FP2Valid = true;
    calibration.SetCalibrationAction(vxCalibrationAction::calActAddRectangle);
    collect({MPunktXY(0, 0)});
    constr().ConstructionElem = R::reRechteck;
    Polylines paint;
    ASSERT_TRUE(constr().CalcPreview(&points, paint, P(100, 50), A::actConstruct2));
    const std::vector<MPunkt> &c = paint[0];
    ASSERT_EQ(c.size(), 4u);
    EXPECT_NEAR(c[0].x, 0, 1e-9);
    EXPECT_NEAR(c[2].x, 100, 1e-9);
    EXPECT_NEAR(c[2].y, 50, 1e-9);
    // Corner 1 on the line towards the horizontal vanishing point through
    // the first corner, seen from the vertical one through the cursor.
    EXPECT_NEAR(c[1].x, 100 * 10000.0 / 9950, 1e-6);
    EXPECT_NEAR(c[1].y, 0, 1e-6);
    EXPECT_NEAR(c[3].x, 0, 1e-6);
    EXPECT_NEAR(c[3].y, 50 * 10000.0 / 9900, 1e-6);
    // The routine itself reports the calibration case as false.
    std::vector<MPunkt> out(4);
    EXPECT_FALSE(constr().TwoPointsToRectangle({MPunktXY(0, 0), MPunktXY(100, 50)}, out, MPointFlags {}));
    calibration.SetCalibrationAction(vxCalibrationAction::calActNone);
    EXPECT_TRUE(constr().TwoPointsToRectangle({MPunktXY(0, 0), MPunktXY(100, 50)}, out, MPointFlags {}));
    EXPECT_NEAR(out[1].x, 100, 1e-9);
}

TEST_F(ConstructionObjectTest, RemembersTheSecondSideOfAThreePointRectangle)
{
    collect({MPunktXY(0, 0), MPunktXY(100, 0)});
    preview(R::reRechteck, MPunktXY(50, 40), A::actConstruct3);
    const MvxConstructionHelpInformation &help = constr().vxConstructionHelpInformation;
    EXPECT_TRUE(help.useLastVector);
    EXPECT_NEAR(help.lastClickpoint.x, 100, 1e-9);
    EXPECT_NEAR(help.lastVector.x, 0, 1e-9);
    EXPECT_NEAR(help.lastVector.y, 40, 1e-9);
    preview(R::reLinie, MPunktXY(50, 40));
    EXPECT_FALSE(help.useLastVector);
}

TEST_F(ConstructionObjectTest, ResetsClearExactlyTheEntries)
{
    twConstructionObject c;
    for (int i = 0; i < 5000; ++i)
        c.KoordinatenEingabeStates.set(i, true); // beyond the old fixed size
    c.resetKoordinatenEingabeStates(2);
    EXPECT_TRUE(c.KoordinatenEingabeStates.at(2));
    EXPECT_FALSE(c.KoordinatenEingabeStates.at(3));
    EXPECT_FALSE(c.KoordinatenEingabeStates.at(4999));
    EXPECT_EQ(c.KoordinatenEingabeStates.size(), 5000) << "nothing written past the end";

    c.ConstrInform.CtrlState.set(4500, true);
    c.KoordinatenEingabeStates.set(0, true);
    facade.PaintBox()->SetMouseHint(QStringLiteral("1,00 m"));
    c.finishConstruction();
    EXPECT_FALSE(c.ConstrInform.CtrlState.at(4500));
    EXPECT_FALSE(c.KoordinatenEingabeStates.at(0)) << "from the first entry on";
    EXPECT_TRUE(hint().isEmpty());

    c.vxConstructionHelpInformation.vxConstructionHelperUsedState.set(7, true);
    c.resetvxConstructionHelpInformation();
    EXPECT_FALSE(c.vxConstructionHelpInformation.vxConstructionHelperUsedState.at(7));

    c.ParallelshapeInformation.BasePoints = {MPunktXY(1, 1)};
    c.ParallelshapeInformation.lastSuccessfulPoints = {MPunktXY(1, 1)};
    c.Cleanup_ConstrInformation();
    EXPECT_TRUE(c.ParallelshapeInformation.BasePoints.empty());
    EXPECT_TRUE(c.ParallelshapeInformation.lastSuccessfulPoints.empty());

    MPreviewElementConstructionInformations inWall;
    inWall.WindowInWall = true;
    twCollectedPointList two;
    two.addClickPoint(MPunktXY(0, 0));
    EXPECT_FALSE(twConstructionObject::canfinishWindow(inWall, R::reFenster, &two));
    two.addClickPoint(MPunktXY(1, 0));
    EXPECT_TRUE(twConstructionObject::canfinishWindow(inWall, R::reFenster, &two));
    EXPECT_FALSE(twConstructionObject::canfinishWindow(inWall, R::reTuer, &two));
    inWall.WindowInWall = false;
    EXPECT_FALSE(twConstructionObject::canfinishWindow(inWall, R::reFenster, &two));
}

TEST(ConstructionObjectKinds, SetPreviewElemByExactKind)
{
    using T = MElementKindTag;
    struct Case
    {
        T tag;
        A action;
        int collected;
        R kind;
    };
    const Case cases[] = {
        {T::ekBrandObject, A::actConstruct1, 1, R::reMarkierungsObjekt},
        {T::ekLineDimensioning, A::actConstruct3, 2, R::reLinienBemassung},
        {T::ekText, A::actConstruct1, 1, R::reText},
        {T::ekRectangleObject, A::actConstruct2, 1, R::reRechteck},
        {T::ekRectangleObject, A::actConstruct1, 1, R::reLinie},
        {T::ekRectangleObject, A::actConstruct3, 2, R::reRechteck},
        {T::ekRectangleObject, A::actConstruct3, 1, R::reLinie},
        {T::ekRectangleObject, A::actConstruct2, 2, R::reLinie},
        {T::ekCircleObject, A::actConstruct1, 1, R::reKreis},
        {T::ekQuadrangleObject, A::actConstruct4, 3, R::reViereck},
        {T::ekHalfArcObject, A::actConstruct3, 2, R::reHalbkreis},
        {T::ekArcObject, A::actConstruct3, 2, R::reBogen},
        {T::ekSplineObject, A::actConstructn, 4, R::reSpline},
        {T::ekHelpLineObject, A::actConstruct2, 1, R::reHLinie},
        {T::ekHelpLineObject, A::actPlaceHelpLineBy3Points, 2, R::reHLinie_by_3P},
        {T::ekHelpLineObject, A::actConstruct1, 1, R::reNone},
        {T::ekArcRectangleObject, A::actConstruct3, 2, R::reBogenRechteck},
        {T::ekConstructionLineObject, A::actConstruct1, 1, R::reLinie},
        {T::ekPolygoneObject, A::actConstructn, 3, R::reNeck},
        {T::ekParallelShapeObject, A::actCreateParallelShape2, 1, R::reParalleleKontur},
        {T::ekOther, A::actConstructn, 1, R::reNone},
        {T::ekPolygoneObject, A::actConstructFensterfasche, 1, R::reNeck},
        // Not a construct action: the element does not count.
        {T::ekPolygoneObject, A::actSelect, 1, R::reNone},
        {T::ekPolygoneObject, A::actRotate, 1, R::reNone},
    };
    twConstructionObject c;
    for (const Case &k : cases) {
        const StandIn element(k.tag);
        c.ConstructionElem = R::reDreieck;
        c.setPreviewElem(k.action, false, &element, k.collected);
        EXPECT_EQ(c.ConstructionElem, k.kind) << int(k.tag) << " under " << int(k.action);
    }
    // The next element is a point: whatever the element.
    const StandIn circle(T::ekCircleObject);
    c.setPreviewElem(A::actSelect, true, &circle, 1);
    EXPECT_EQ(c.ConstructionElem, R::rePunkt);
    // Without an element a construct action has no kind.
    c.setPreviewElem(A::actConstruct1, false, nullptr, 1);
    EXPECT_EQ(c.ConstructionElem, R::reNone);
}

TEST(ConstructionObjectKinds, PlacementActionsAndCalibration)
{
    struct Case
    {
        A action;
        R kind;
        bool placeForm;
    };
    const Case cases[] = {{A::actOrthoHK, R::reNone, false}, {A::actDiagHK, R::reNone, false},
        {A::actPlaceForm, R::reNone, false}, {A::actPlaceFormbyRectangle, R::reNone, false},
        {A::actPlaceFormbyRectangle2, R::reNone, false}, {A::actPlaceDXFElem1, R::reText, true},
        {A::actPlaceDXFElem2, R::reText, true}, {A::actPlaceText1, R::reText, true},
        {A::actPlaceText2, R::reText, true}, {A::actSetMarker1, R::reMarkierungsObjekt, true},
        {A::actSetMarker3, R::reMarkierungsObjekt, true}, {A::actCalibrate, R::reNeck, false},
        {A::actSelect, R::reNone, false}};
    twConstructionObject c;
    for (const Case &k : cases) {
        c.PlaceFormInformation.placeForm = !k.placeForm;
        c.setPreviewElem(k.action, false, nullptr, 0);
        EXPECT_EQ(c.ConstructionElem, k.kind) << int(k.action);
        EXPECT_EQ(c.PlaceFormInformation.placeForm, k.placeForm) << int(k.action);
    }

    // A dropped picture takes its geometry and kind from the front end.
    class DropFrontEnd : public twFrontEndClass
    {
    public:
        void GetPreDefinedDropPictureGeometry(
            const twConstructionObject &, MPlaceFormInformation &info) override
        {
            info.FormType = R::reRechteck;
            info.dx = 40;
        }
    };
    InstallFrontEnd(std::make_unique<DropFrontEnd>());
    c.setPreviewElem(A::actDropPicture, false, nullptr, 0);
    EXPECT_EQ(c.ConstructionElem, R::reRechteck);
    EXPECT_EQ(c.PlaceFormInformation.dx, 40);
    FreeFrontEnd();
}

} // namespace

namespace {

// A facade without a project draws the preview of its own construction
// object: the collected points and the cursor as rubber-band lines.
TEST(ConstructionObjectFacade, TheRubberBandFollowsTheConstructionObject)
{
    CreateSettings();
    TImageEnVect surface;
    QImage picture(1000, 800, QImage::Format_RGB32);
    picture.fill(Qt::white);
    surface.resize(1000, 800);
    surface.setPicture(picture);
    surface.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
    vxZeichenObjekt_InteractionClass facade {vxZeichenObjekt_InteractionClass::EmptyTag {}};
    facade.registerPaintbox(&surface);
    facade.fangObjekt().setZoomObject(
        std::make_unique<twZoomObject>(MPunktXY(1000, 800), MPunktXY(2000, 1500)));
    vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;

    twConstructionObject &constr = *facade.ConstructionObject();
    constr.ConstructionElem = MRaumElemente::reLinie;
    EXPECT_EQ(facade.getConstructionElem(1), MRaumElemente::reLinie);
    twCollectedPointList points;
    points.addClickPoint(MPunktXY(100, 699)); // picture (100, 100)
    facade.CursorMoved(MPunktXY(400, 500), false, &points, vxAktion::actConstruct1, false);
    std::vector<const MLinie *> lines;
    for (int i = 0; i < facade.fangObjekt().LScrXORListe.Count(); ++i)
        if (const MDrawItem *e = facade.fangObjekt().LScrXORListe.get(i))
            if (const MLinie *l = e->as<MLinie>())
                lines.push_back(l);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->p1.x, 100, 1e-9) << "picture coordinates";
    EXPECT_NEAR(lines[0]->p1.y, 100, 1e-9);
    EXPECT_NEAR(lines[0]->p2.x, 400, 1e-9);
    EXPECT_NEAR(lines[0]->p2.y, 500, 1e-9);
    EXPECT_EQ(constr.lastPointCount, 1);
    FreeSettings();
}

} // namespace
