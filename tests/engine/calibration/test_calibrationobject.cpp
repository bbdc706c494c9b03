// The calibration quadrangle: its handles and start corners, catching and
// moving the handles, the grid towards the vanishing points, its drawing
// and its stored form, and the calibration's access to it.

#include "engine/calibration/CalibrationObject.h"

#include "../model/helpers/ElementXml.h"
#include "../model/helpers/ProjectFixture.h"
#include "../view/helpers/DrawFixture.h"
#include "common/enginehelpers/LensModel.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/elements/HelpArcObject.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/MathObject.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <cmath>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MRaumElemente;
using Corners = std::array<MPunkt, 4>;

namespace {

class RecordingLogicalFrontend : public LogicalFrontendClass
{
public:
    void EnableOneLengthCalibration() override { oneLength.push_back(true); }
    void DisableOneLengthCalibration() override { oneLength.push_back(false); }
    std::vector<bool> oneLength;
};

// The front end's hooks for one test: a held button that Move clears, the
// status texts, and what snapping and the repaint lock were while the
// element asked for the buttons.
struct HookRecorder
{
    explicit HookRecorder(DrawFixture &f)
    {
        auto &h = twCalibrationObject::hooks();
        h.mouseButtonHeld = [this, &f] {
            snappingWhileMoving = f.catcher().Fangenabled;
            lockWhileMoving = f.draw().updateLock();
            return held;
        };
        h.clearMouseButtons = [this] { held = false; };
        h.showStatus = [this](const QString &text) { status = text; };
    }
    ~HookRecorder() { twCalibrationObject::hooks() = {}; }
    HookRecorder(const HookRecorder &) = delete;
    HookRecorder &operator=(const HookRecorder &) = delete;

    bool held = false;
    bool snappingWhileMoving = true;
    int lockWhileMoving = 0;
    QString status;
};

void expectPoint(const MPunkt &got, double x, double y, const char *what)
{
    EXPECT_NEAR(got.x, x, 1e-9) << what;
    EXPECT_NEAR(got.y, y, 1e-9) << what;
}

bool samePoint(const MPunkt &a, const MPunkt &b, double eps = 1e-6)
{
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps;
}

MPunkt at(twCalibrationObject &e, int i)
{
    return e.getPoints().at(std::size_t(i));
}

MPunkt lineEnd(twBase *item, int i)
{
    return static_cast<twHelpArcObject *>(item)->getBasePoints().at(std::size_t(i));
}

// A DrawFixture (1000 x 800 unless told) inside a project, so that the
// element writes into the project calibration's record.
class CalibrationObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterMeasuredKinds();
        setPicture(1000, 800);
        gui = static_cast<RecordingLogicalFrontend *>(
            InstallLogicalFrontend(std::make_unique<RecordingLogicalFrontend>()));
    }
    void TearDown() override { FreeLogicalFrontend(); }

    std::unique_ptr<twCalibrationObject> make(const Corners &c)
    {
        auto e = std::make_unique<twCalibrationObject>(&f.facade, c[0], c[1], c[2], c[3]);
        e->UpdateLast({});
        return e;
    }
    // The project's zoom object, which every facade converts through.
    void setPicture(int w, int h)
    {
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(w, h), MPunktXY(2000, 1500)));
    }
    // Fill colours of the handle mappings.
    void colourHandles(CommonStructs::TColor handle, CommonStructs::TColor moving)
    {
        vx09Kartierungsverwaltung *manager = project->Kartierungsverwaltung();
        MKartierungEintrag k = manager->GetKartierung(twCalibrationObject::kHandleMapping);
        k.GDIDisplay.Fuellfarbe = handle;
        manager->SetKartierung(twCalibrationObject::kHandleMapping, k);
        k = manager->GetKartierung(twCalibrationObject::kMovingHandleMapping);
        k.GDIDisplay.Fuellfarbe = moving;
        manager->SetKartierung(twCalibrationObject::kMovingHandleMapping, k);
    }
    MPreCalibrationInformation &pre() { return project->Calibration()->PreCalibrationInformation; }
    // Lines of the grid whose two ends share x (vertical) or y (horizontal).
    static int countLines(const twCalibrationObject &e, bool vertical)
    {
        int n = 0;
        for (int i = 0; i < e.getElementCount(); ++i) {
            const MPunkt a = lineEnd(e.GetItem(i), 0), b = lineEnd(e.GetItem(i), 1);
            n += vertical ? std::abs(a.x - b.x) < 1e-9 : std::abs(a.y - b.y) < 1e-9;
        }
        return n;
    }

    DrawFixture f;
    containertest::ScopedProject project;
    RecordingLogicalFrontend *gui = nullptr;
};

const Corners kRectangle = {MPunktXY(200, 150), MPunktXY(800, 150), MPunktXY(800, 650), MPunktXY(200, 650)};
// Top and bottom parallel, left and right edges meeting above the plane.
const Corners kTrapezoid = {MPunktXY(200, 150), MPunktXY(800, 150), MPunktXY(700, 650), MPunktXY(300, 650)};
// No edge parallel to its opposite one.
const Corners kPerspective = {MPunktXY(150, 80), MPunktXY(860, 210), MPunktXY(840, 560), MPunktXY(160, 710)};

} // namespace

TEST_F(CalibrationObjectTest, HandlesStartCornersAndTheZeroCornerDefault)
{
    // The corners given, with the midpoints of the edges after them.
    auto e = make(kRectangle);
    ASSERT_EQ(e->PointCount(), 8);
    const double expected[8][2]
        = {{200, 150}, {500, 150}, {800, 150}, {800, 400}, {800, 650}, {500, 650}, {200, 650}, {200, 400}};
    for (int i = 0; i < 8; ++i) {
        expectPoint(at(*e, i), expected[i][0], expected[i][1], "handle");
        expectPoint(pre().preCalibrationPoints[std::size_t(i)], expected[i][0], expected[i][1], "mirror");
    }
    EXPECT_EQ(e->getRaumelementeTyp(), MRaumElemente::reCalibration);
    EXPECT_EQ(e->getConstructionCommand(), IEVect_vx10Command::vx10_Kalibrierung);
    EXPECT_TRUE(e->isTemporaryInformation(QString::fromLatin1(kCalibrationGridMarker)));
    expectPoint(e->getPixelPoint(3), 800, 650, "corner 3");
    expectPoint(e->getPixelPoint(5), 0, 0, "no corner 5");

    // Zero corners: 1 % and 99 % of the picture, the hundredths rounded to
    // even (10.5 -> 10, 8.5 -> 8).
    const struct
    {
        int w, h;
        double b, a;
    } zeroCases[] = {{1000, 800, 10, 8}, {1050, 850, 10, 8}, {1150, 950, 12, 10}};
    for (const auto &c : zeroCases) {
        setPicture(c.w, c.h);
        twCalibrationObject z(&f.facade);
        z.UpdateLast({});
        expectPoint(at(z, 0), c.b, c.a, "1 %");
        expectPoint(at(z, 4), 99 * c.b, 99 * c.a, "99 %");
        expectPoint(at(z, 1), 50 * c.b, c.a, "midpoint");
    }

    // Start corners of a 2000 x 1000 picture, with and without margins.
    setPicture(2000, 1000);
    twCalibrationObject s(&f.facade, kRectangle[0], kRectangle[1], kRectangle[2], kRectangle[3]);
    s.UpdateLast({});
    Corners start;
    s.getPointsStartPosition(start[0], start[1], start[2], start[3], true);
    expectPoint(start[0], 100, 50, "reduced 1");
    expectPoint(start[1], 1900, 50, "reduced 2");
    expectPoint(start[2], 1900, 950, "reduced 3");
    expectPoint(start[3], 100, 950, "reduced 4");
    s.getPointsStartPosition(start[0], start[1], start[2], start[3], false);
    expectPoint(start[2], 2000, 1000, "full 3");
    EXPECT_FALSE(s.PointsinOriginalPosition(true));
    pre().LensCorrection.k = 1e-9;
    s.ResetPointsToStartPosition(true);
    EXPECT_TRUE(s.PointsinOriginalPosition(true));
    EXPECT_FALSE(s.PointsinOriginalPosition(false));
    expectPoint(pre().preCalibrationPoints[3], 1900, 500, "reset mirror");
    EXPECT_EQ(pre().LensCorrection.k, 0);
}

TEST_F(CalibrationObjectTest, CatchingFindsTheNearestHandleInScreenPixels)
{
    HookRecorder hooks(f);
    auto e = make(kRectangle);
    int selections = 0;
    e->PointSelected = [&](twCalibrationObject *) { ++selections; };
    // The reach is a twentieth of the picture diagonal: 64 pixels here.
    const struct
    {
        double x, y;
        bool found;
        int handle;
    } cases[] = {
        {203, 148, true, 0}, {790, 390, true, 3}, {500, 400, false, -1}, // the centre: nothing in reach
        {200, 213, true, 0}, // 63 away
        {200, 215, false, -1}, // 65 away
        {520, 640, true, 5}, // the nearest of those in reach
    };
    for (const auto &c : cases) {
        MMouseState state;
        state.x = c.x;
        state.y = c.y;
        EXPECT_EQ(e->clicked(state), c.found) << c.x << "," << c.y;
        EXPECT_EQ(e->actMovePoint(), c.handle) << c.x << "," << c.y;
    }
    EXPECT_EQ(hooks.status,
        QStringLiteral(
            "Klicken und Ziehen der Anfasspunkte mit der Maus [ Tasten: CURSOR, STRG+CURSOR, TAB ]"));
    EXPECT_GT(selections, 6);

    // Two handles at the same distance: the lower index is caught.
    auto small = make({MPunktXY(100, 100), MPunktXY(160, 100), MPunktXY(160, 160), MPunktXY(100, 160)});
    MMouseState tie;
    tie.x = 115;
    tie.y = 100;
    EXPECT_TRUE(small->clicked(tie));
    EXPECT_EQ(small->actMovePoint(), 0);
    tie.x = 145;
    EXPECT_TRUE(small->clicked(tie));
    EXPECT_EQ(small->actMovePoint(), 1);

    // At 200 % the same 50 pixels are 100 on the screen: out of reach.
    MMouseState near;
    near.x = 250;
    near.y = 150;
    EXPECT_TRUE(e->catched(near));
    f.surface.setZoom(200);
    EXPECT_FALSE(e->catched(near));
    f.surface.setZoom(100);

    // Selecting a corner by number as a click would; -1 selects none.
    e->setActPoint(3);
    EXPECT_EQ(e->actMovePoint(), 4);
    e->setActPoint(-1);
    EXPECT_EQ(e->actMovePoint(), -1);

    // A state is taken only where a handle is caught, as a point state.
    CommonStructs::MStatusInfo state;
    state.Status = CommonStructs::MStatus::MSTactive;
    state.FPunkt = MPunktXY(500, 400);
    e->SetState(state);
    EXPECT_NE(e->State().Status, CommonStructs::MStatus::MSTactive);
    state.FPunkt = MPunktXY(795, 645);
    e->SetState(state);
    EXPECT_EQ(e->State().Status, CommonStructs::MStatus::MSTactive);
    EXPECT_EQ(e->State().ElementTyp, CommonStructs::MElementTyp::elemPunkt);

    // Fewer than seven points catch nothing.
    twCalibrationObject empty(&f.facade);
    EXPECT_FALSE(empty.catched(near));
}

TEST_F(CalibrationObjectTest, MovesKeepTheQuadrangleRegular)
{
    HookRecorder hooks(f);
    const int unlocked = f.draw().updateLock();
    const MPunkt v = MPunktXY(30, -20);
    struct Case
    {
        const char *name;
        int handle;
        MPunkt vector;
        bool ctrl, lens, held, calibrationPoints, viaMove;
        bool moves;
    };
    const Case cases[] = {
        {"corner", 0, v, false, false, false, true, false, true},
        {"corner with Ctrl", 0, v, true, false, false, true, false, true},
        {"corner across the opposite edge", 0, MPunktXY(700, 600), false, false, false, true, false, false},
        {"corner while corners are hidden", 0, v, false, false, false, false, false, false},
        {"no moving handle", -1, v, false, false, false, true, false, false},
        {"midpoint outside the lens step", 1, v, false, false, false, true, false, false},
        {"midpoint in the lens step", 1, v, false, true, false, true, false, true},
        {"midpoint while a button is held", 1, v, false, true, true, true, false, false},
        {"midpoint by Move while a button is held", 1, v, false, true, true, true, true, true},
    };
    for (const Case &c : cases) {
        auto e = make(kRectangle);
        pre().LensCorrection.k = 1e-12;
        e->bCalibrationPoints = c.calibrationPoints;
        e->bLensCorrection = c.lens;
        project->ProjectFrontendVars.Ctrl = c.ctrl;
        hooks.held = c.held;
        hooks.snappingWhileMoving = true;
        hooks.lockWhileMoving = unlocked;
        e->LactMovePoint = c.handle;
        const int h = std::max(c.handle, 0);
        const MPunkt before = at(*e, h);
        const MPunkt neighbour = at(*e, 1);
        if (c.viaMove)
            e->Move(c.vector, false, MPunktNull, 0);
        else
            e->MovePoint(3, c.vector, MPunktNull, 0, false);

        const MPunkt expected = c.moves ? MPunktAdd(before, c.vector) : before;
        EXPECT_TRUE(samePoint(at(*e, h), expected)) << c.name;
        EXPECT_TRUE(samePoint(pre().preCalibrationPoints[std::size_t(h)], expected)) << c.name;
        EXPECT_EQ(e->bPointsMoved, c.moves || std::string(c.name).find("across") != std::string::npos)
            << c.name;
        EXPECT_EQ(e->lastmovedPoint, c.moves ? c.handle : -1) << c.name;
        if (c.handle == 0 && c.moves) {
            // Without Ctrl the moved corners become the calibration corners,
            // the midpoints follow and k returns to 0; with Ctrl all stay.
            EXPECT_EQ(samePoint(e->CalP1, expected), !c.ctrl) << c.name;
            EXPECT_EQ(pre().LensCorrection.k == 0, !c.ctrl) << c.name;
            EXPECT_EQ(samePoint(at(*e, 1), neighbour), c.ctrl) << c.name;
        }
        // Snapping is off and the lock held while moving, and both are
        // given back at every exit.
        if (c.handle != -1 && !(c.handle == 0 && !c.calibrationPoints)) {
            EXPECT_FALSE(hooks.snappingWhileMoving) << c.name;
            EXPECT_EQ(hooks.lockWhileMoving, twCalibrationObject::kMoveLock) << c.name;
        }
        EXPECT_TRUE(f.catcher().Fangenabled) << c.name;
        EXPECT_TRUE(f.draw().getUpdateEnabled()) << c.name;
    }
    project->ProjectFrontendVars.Ctrl = false;
}

TEST_F(CalibrationObjectTest, MoveShowsTheLensHintAndChecksOneLength)
{
    HookRecorder hooks(f);
    auto e = make(kRectangle);
    e->SetLensCorrection(true);
    EXPECT_EQ(e->actMovePoint(), 5);
    gui->oneLength.clear();
    e->Move(MPunktXY(0, 40), false, MPunktNull, 0);
    EXPECT_EQ(hooks.status,
        QString::fromUtf8("Linsenkrümmung vergrößern / verkleinern [Tasten: Pfeil hoch, Pfeil runter]"));
    ASSERT_FALSE(gui->oneLength.empty());
    EXPECT_TRUE(gui->oneLength.back());

    // Dragging a corner so that the left and right edges meet disables it.
    e->SetLensCorrection(false);
    e->LactMovePoint = 4;
    e->Move(MPunktXY(-100, 0), false, MPunktNull, 0);
    EXPECT_FALSE(gui->oneLength.back());
}

TEST_F(CalibrationObjectTest, AdjacentStretchesShareTwoCorners)
{
    twZoomObject *zoom = project->ZoomObj();
    zoom->SetNrofStretchViews(3);
    auto withCorners = [](const Corners &c) {
        MStretchParams sp;
        sp.p1 = c[0];
        sp.p2 = c[1];
        sp.p3 = c[2];
        sp.P4 = c[3];
        return sp;
    };
    // The neighbour on the right shares the right edge; the last stretch
    // (the one being calibrated) does not count.
    zoom->setStretchParam(
        0, withCorners({MPunktXY(800.5, 150), MPunktXY(990, 150), MPunktXY(990, 650), MPunktXY(800, 650.5)}));
    zoom->setStretchParam(2, withCorners(kRectangle));
    auto e = make(kRectangle);
    e->checkPoint_with_other_Stretchparams();
    EXPECT_TRUE(e->Stretchparams_with_other_CalPlain);
    zoom->setStretchParam(0, withCorners(kRectangle));
    e->checkPoint_with_other_Stretchparams();
    EXPECT_FALSE(e->Stretchparams_with_other_CalPlain); // four shared corners
    zoom->SetNrofStretchViews(1);
    e->checkPoint_with_other_Stretchparams();
    EXPECT_FALSE(e->Stretchparams_with_other_CalPlain);
}

TEST_F(CalibrationObjectTest, GridFamiliesFollowTheVanishingPoints)
{
    constexpr double F = twCalibrationObject::kFarAway;
    {
        // A rectangle: 20 + 20 parallel lines across the plane, no
        // vanishing point, one-length calibration offered.
        gui->oneLength.clear();
        auto e = make(kRectangle);
        EXPECT_EQ(e->getElementCount(), 40);
        EXPECT_EQ(countLines(*e, true), 20);
        EXPECT_EQ(countLines(*e, false), 20);
        expectPoint(lineEnd(e->GetItem(0), 0), 200, 150, "first line");
        expectPoint(lineEnd(e->GetItem(19), 0), 800, 150, "last line");
        EXPECT_FALSE(pre().FP1Valid);
        EXPECT_FALSE(pre().FP2Valid);
        expectPoint(pre().lensFP1, 0, F, "lensFP1");
        expectPoint(pre().lensFP2, F, 0, "lensFP2");
        expectPoint(pre().preFP1, 500, F, "preFP1");
        expectPoint(pre().preFP2, F, 400, "preFP2");
        ASSERT_FALSE(gui->oneLength.empty());
        EXPECT_TRUE(gui->oneLength.back());
        for (int i = 0; i < e->getElementCount(); ++i) {
            auto *line = dynamic_cast<twHelpArcObject *>(e->GetItem(i));
            ASSERT_TRUE(line);
            EXPECT_EQ(line->Owner(), e.get());
            EXPECT_EQ(line->getKartierungNr(), twCalibrationObject::kGridMapping);
            EXPECT_EQ(line->getConstructionCommand(),
                IEVect_vx10Command::vx10_ProgrammsteuerungKalibrierungHilfsbogen);
            EXPECT_TRUE(line->bCheckBounds);
        }
        e->SetLensCorrectionEnabled(true);
        e->updateGrid();
        EXPECT_EQ(static_cast<twHelpArcObject *>(e->GetItem(0))->getKartierungNr(),
            twCalibrationObject::kLensGridMapping);
        e->bShowGrid = false;
        e->updateGrid();
        EXPECT_EQ(e->getElementCount(), 0);
    }
    {
        // A trapezoid: the lines joining top and bottom meet in the
        // vanishing point of the side edges and reach the picture's border;
        // the others stay parallel. One-length calibration is withdrawn.
        gui->oneLength.clear();
        auto e = make(kTrapezoid);
        EXPECT_TRUE(pre().FP1Valid);
        EXPECT_FALSE(pre().FP2Valid);
        expectPoint(pre().lensFP1, 500, 1650, "apex");
        EXPECT_EQ(e->getElementCount(), 40);
        EXPECT_EQ(countLines(*e, false), 20);
        int converging = 0;
        for (int i = 0; i < e->getElementCount(); ++i) {
            const MPunkt a = lineEnd(e->GetItem(i), 0), b = lineEnd(e->GetItem(i), 1);
            if (std::abs(a.y - b.y) < 1e-9)
                continue;
            ++converging;
            CommonStructs::MLinie l;
            l.p1 = a;
            l.p2 = b;
            EXPECT_LT(twMathObject::GetPointToLineDistance(l, pre().lensFP1), 1e-6) << i;
            EXPECT_TRUE(std::abs(a.y) < 1e-6 || std::abs(a.y - 800) < 1e-6) << i;
            EXPECT_TRUE(std::abs(b.y) < 1e-6 || std::abs(b.y - 800) < 1e-6) << i;
        }
        EXPECT_EQ(converging, 20);
        ASSERT_FALSE(gui->oneLength.empty());
        EXPECT_FALSE(gui->oneLength.back());
    }
    {
        // Perspective in both directions: both families converge, and
        // one-length calibration is offered again.
        gui->oneLength.clear();
        auto e = make(kPerspective);
        EXPECT_TRUE(pre().FP1Valid);
        EXPECT_TRUE(pre().FP2Valid);
        EXPECT_EQ(e->getElementCount(), 40);
        EXPECT_TRUE(gui->oneLength.back());
    }
}

TEST_F(CalibrationObjectTest, ParallelFamilyOutsideThePictureEnds)
{
    // The handles dragged beyond the picture: no line of either family
    // crosses it, and the grid is built all the same, empty.
    auto e = make({MPunktXY(2000, 1500), MPunktXY(2600, 1500), MPunktXY(2600, 2000), MPunktXY(2000, 2000)});
    EXPECT_EQ(e->getElementCount(), 0);

    // Partly outside: the family runs on past the plane up to the border
    // and ends at the first line beyond it.
    auto p = make({MPunktXY(700, 100), MPunktXY(1300, 100), MPunktXY(1300, 600), MPunktXY(700, 600)});
    EXPECT_EQ(countLines(*p, false), 20);
    int vertical = 0;
    for (int i = 0; i < p->getElementCount(); ++i) {
        const MPunkt a = lineEnd(p->GetItem(i), 0), b = lineEnd(p->GetItem(i), 1);
        if (std::abs(a.x - b.x) < 1e-9) {
            ++vertical;
            EXPECT_LE(a.x, 1000) << i;
        }
    }
    // 700 + g * 600 inside the picture: g from 0 to 9/19.
    EXPECT_EQ(vertical, 10);
}

TEST_F(CalibrationObjectTest, DrawingHandlesAndGridUnlessByScale)
{
    const int empty = f.surface.ObjectsCount();
    colourHandles(0x00FFFF, 0x0000FF);
    auto e = make(kRectangle);
    e->setactMovePoint(2);
    e->UpdateDrawObject(true);
    EXPECT_EQ(f.surface.ObjectsCount(), empty + 8 + 40);
    // Handles of radius 15 in the colour of mapping 4, the moving one of 5.
    for (int i = 0; i < 8; ++i) {
        const auto *point = f.draw().item(e->PIndex[std::size_t(i)])->as<CommonStructs::MZeichenpunkt>();
        ASSERT_TRUE(point) << i;
        EXPECT_EQ(point->Params.Farbe, i == 2 ? 0x0000FFu : 0x00FFFFu) << i;
        EXPECT_EQ(point->radius, 15);
        EXPECT_TRUE(point->useradius);
        EXPECT_EQ(point->Params.Breite, 6);
    }
    EXPECT_NE(e->PIndex[0], -1);
    EXPECT_EQ(e->PIndex[8], -1);
    EXPECT_TRUE(f.draw().getUpdateEnabled());

    // Hidden midpoints lose their items; redraws keep the count.
    e->bObjectiveCorrectionPoints = false;
    e->UpdateDrawObject(false);
    EXPECT_EQ(f.surface.ObjectsCount(), empty + 4 + 40);
    EXPECT_EQ(e->PIndex[1], -1);

    // By scale nothing is drawn anew.
    auto byScale = make(kTrapezoid);
    project->Calibration()->lCalibrationMethod = MCalibrationMethod::CalibrationMethodByScale;
    const int before = f.surface.ObjectsCount();
    byScale->UpdateDrawObject(true);
    EXPECT_EQ(f.surface.ObjectsCount(), before);
    for (int id : byScale->PIndex)
        EXPECT_EQ(id, -1);
    project->Calibration()->lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;

    // The element takes its handles with it.
    byScale.reset();
    e.reset();
    EXPECT_EQ(f.surface.ObjectsCount(), empty);
}

TEST_F(CalibrationObjectTest, StoredAsCalibrationWithItsEightPoints)
{
    auto e = make(kPerspective);
    const QString xml = SavedElement(*e, QStringLiteral("calibration"));
    EXPECT_TRUE(xml.contains(QStringLiteral("p8="))) << qPrintable(xml);
    EXPECT_FALSE(xml.contains(QStringLiteral("p9="))) << qPrintable(xml);
    EXPECT_FALSE(xml.contains(QStringLiteral("<arc"))) << qPrintable(xml);

    auto loaded = twElementRegistry::instance().createAttributed("calibration", &f.facade);
    auto *back = dynamic_cast<twCalibrationObject *>(loaded.get());
    ASSERT_TRUE(back);
    EXPECT_TRUE(LoadElement(*back, xml, QStringLiteral("calibration")));
    ASSERT_EQ(back->PointCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(samePoint(at(*back, i), at(*e, i), 1e-9)) << i;
    // The stored corners are its calibration corners, so the handles are
    // rebuilt where they were.
    back->UpdateLast({});
    EXPECT_TRUE(samePoint(at(*back, 4), kPerspective[2]));
    EXPECT_EQ(back->getElementCount(), 40);

    // A copy owns fresh grid lines and the same corners and flags.
    e->bObjectiveCorrectionPoints = false;
    auto copy = e->Duplicate();
    auto *c = static_cast<twCalibrationObject *>(copy.get());
    EXPECT_FALSE(c->bObjectiveCorrectionPoints);
    EXPECT_TRUE(samePoint(c->CalP3, kPerspective[2]));
    c->UpdateLast({});
    for (int i = 0; i < c->getElementCount(); ++i)
        EXPECT_EQ(c->GetItem(i)->Owner(), c);
}

TEST_F(CalibrationObjectTest, TheCalibrationFindsUpdatesAndRemovesItsGrid)
{
    twvxCalibrationClass &calibration = *project->Calibration();
    project->setDrawObj(&f.facade);
    EXPECT_EQ(calibration.getCalibrationGrid(), nullptr);
    QRectF rect;
    EXPECT_FALSE(calibration.getZoomAll4PointsRect(rect));

    ASSERT_TRUE(project->Add(MRaumElemente::reCalibration, MFlEigenschaften {}, 2, 2, QString(),
        CommonStructs::MElementKategorie::KatProgrammSteuerung, 0, IEVect_vx10Command::vx10_Kalibrierung));
    twAttributObjekt *added = nullptr;
    project->UpdateLast({}, added);
    twCalibrationObject *grid = calibration.getCalibrationGrid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid, added);
    // 1 % and 99 % of the 1000 x 800 picture.
    expectPoint(grid->getPixelPoint(1), 10, 8, "corner 1");

    calibration.UpdateGridLayer(false, true, false, true, true, true, true);
    EXPECT_EQ(grid->getElementCount(), 0);
    EXPECT_TRUE(grid->bCalibrating);
    EXPECT_TRUE(grid->bLensCorrection);
    EXPECT_TRUE(grid->bLensCorrectionEnabled);
    EXPECT_FALSE(grid->bObjectiveCorrectionPoints);
    EXPECT_TRUE(f.surface.ClipPolygonsToBitmap);

    pre().LensCorrection.k = 3e-9;
    calibration.ShowCalibrationArea();
    EXPECT_TRUE(grid->bShowGrid);
    EXPECT_FALSE(grid->bLensCorrection);
    EXPECT_EQ(grid->getElementCount(), 40);
    EXPECT_FALSE(f.surface.ClipPolygonsToBitmap);
    EXPECT_EQ(pre().LensCorrection.k, 0);
    expectPoint(pre().LensCorrection.BM, 500, 400, "lens centre: half the picture");

    // The corners' box with 25 pixels round it, rows counted from the top.
    grid->ResetCalibrationPoints(
        MPunktXY(100.4, 80), MPunktXY(900, 90), MPunktXY(880, 700), MPunktXY(120, 690));
    ASSERT_TRUE(calibration.getZoomAll4PointsRect(rect));
    const double H = project->ZoomObj()->BildMax().y;
    EXPECT_EQ(rect, QRectF(QPointF(75, H - 725), QPointF(925, H - 55)));
    calibration.zoomAll4Points();
    EXPECT_NEAR(f.surface.ViewX(), 75, 1e-9);

    calibration.RemoveCalibrationGrid();
    EXPECT_EQ(calibration.getCalibrationGrid(), nullptr);
    project->setDrawObj(nullptr);
}

TEST_F(CalibrationObjectTest, GridOverAPerspectivePhoto)
{
    // A facade photographed from below and to the left: a brick wall with
    // a 4 x 3 grid of windows, drawn through the perspective that takes the
    // unit square to its four picture corners.
    QImage photo(1000, 800, QImage::Format_RGB32);
    photo.fill(QColor(170, 200, 230));
    const QPolygonF wall({QPointF(150, 800 - 1 - 80), QPointF(860, 800 - 1 - 210),
        QPointF(840, 800 - 1 - 560), QPointF(160, 800 - 1 - 710)});
    QTransform toWall;
    const QPolygonF unit({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)});
    ASSERT_TRUE(QTransform::quadToQuad(unit, wall, toWall));
    {
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 110, 80));
        p.drawPolygon(wall);
        p.setBrush(QColor(60, 70, 90));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawPolygon(toWall.map(QPolygonF(QRectF(0.08 + i * 0.23, 0.1 + j * 0.3, 0.14, 0.18))));
    }
    f.surface.setPicture(photo);

    // The wall's corners are world points (x, 799 - y) of the picture.
    Corners c;
    for (int i = 0; i < 4; ++i)
        c[std::size_t(i)] = MPunktXY(wall[i].x(), 799 - wall[i].y());
    colourHandles(0x00FFFF, 0x0000FF);
    auto e = make(c);
    e->LactMovePoint = 2;
    e->UpdateDrawObject(true);
    EXPECT_EQ(e->getElementCount(), 40);
    EXPECT_TRUE(SaveTestShot(f.surface, QStringLiteral("calibration_grid")));
}

TEST_F(CalibrationObjectTest, TheLensModelBendsTheGridAndMapsTheHandles)
{
    // With k the parallel lines keep their ends but their middle points
    // come from the inverse lens model: they bend away from the centre.
    pre().LensCorrection.BM = MPunktXY(500, 400);
    pre().LensCorrection.k = 2e-7;
    auto e = make(kRectangle);
    ASSERT_EQ(e->getElementCount(), 40);
    const MPunkt a = lineEnd(e->GetItem(0), 0), b = lineEnd(e->GetItem(0), 1), m = lineEnd(e->GetItem(0), 2);
    expectPoint(a, 200, 150, "start stays");
    expectPoint(b, 200, 650, "end stays");
    EXPECT_LT(m.x, 200 - 1) << "the left line bends outwards";
    bool ok = false;
    const MPunkt ua = LensUndistortPoint(a, pre().LensCorrection.BM, 2e-7, 1000, 0.001, ok);
    const MPunkt ub = LensUndistortPoint(b, pre().LensCorrection.BM, 2e-7, 1000, 0.001, ok);
    expectPoint(m, (ua.x + ub.x) / 2, (ua.y + ub.y) / 2, "middle of the mapped ends");

    // The element's bending helpers: the direct model and its inverse.
    const MPunkt p = MPunktXY(700, 250);
    const MPunkt bent = e->calculateBending3(p, ok);
    EXPECT_TRUE(ok);
    // The direct inverse, rounded to millionths, comes close.
    const MPunkt straight = e->calculateBending2(bent);
    EXPECT_NEAR(straight.x, p.x, 0.1);
    EXPECT_NEAR(straight.y, p.y, 0.1);
    EXPECT_EQ(straight.x * 1000000, std::round(straight.x * 1000000));
    const MPunkt bent1 = e->calculateBending1(p, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(bent1.x, bent.x, 1e-9);

    // After the picture was corrected with k, the handles move to where
    // the corrected picture shows the corners (about its centre).
    const MPunkt corner = at(*e, 0);
    e->correctPoints_LensCorrection(2e-7);
    const MPunkt moved = at(*e, 0);
    const MPunkt again = LensDistortPoint(moved, MPunktXY(500, 400), 2e-7);
    EXPECT_NEAR(again.x, corner.x, 1e-4);
    EXPECT_NEAR(again.y, corner.y, 1e-4);
    EXPECT_TRUE(samePoint(pre().preCalibrationPoints[0], moved, 1e-9));
    e->LensCorrection_Reset();
    EXPECT_EQ(pre().LensCorrection.k, 0);
}
