// The calibration as the user walks it, headless on a 2000 x 1000 picture:
// corner clicks, the grid phase, reference lines with typed values, the
// one-value completion, the scale line, adapt value and lengths carried
// over from another stretch.

#include "engine/calibration/vxCalibrationClass.h"

#include "engine/calibration/vxCalibrationLinks.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/view/ImageEnVect.h"

#include "engine/calibration/CalibrationInputForm.h"
#include "engine/calibration/CalibrationInputFormXY.h"
#include "engine/calibration/CalibrationLineHelpers.h"
#include "engine/calibration/CalibrationObject.h"
#include "engine/calibration/RenderControlClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/files/Settings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include "helpers/DialogPrompt.h"
#include "helpers/KeyClicks.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::KZahlenTyp;
using A = vxCalibrationAction;
using Corners = std::array<MPunkt, 4>;

namespace {

const QString kRefused = QStringLiteral("Ungültiges Kalibrierungsrechteck! Bitte zeichnen Sie erneut!");

struct RecordingActionClass : twActionClass
{
    int finished = 0;
    void calibrationFinished() override
    {
        ++finished;
        twActionClass::calibrationFinished();
    }
};

// The GUI state switching as far as adapt value needs it.
struct RecordingGui : LogicalFrontendClass
{
    int adaptModes = 0;
    void EnableAdaptValueMode() override
    {
        ++adaptModes;
        LogicalFrontendClass::EnableAdaptValueMode();
    }
};

class CalibrationWorkflowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        RegisterMeasuredKinds();
        CreateSettings();
        project = CreateProjectManagement();
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(2000, 1000), MPunktXY(2000, 1000)));
        ASSERT_TRUE(project->initialize());
        project->doCreateEmptyProject();
        auto action = std::make_unique<RecordingActionClass>();
        actions = action.get();
        InstallActionClass(std::move(action));
        CreateControlObject();
        auto gui = std::make_unique<RecordingGui>();
        this->gui = gui.get();
        InstallLogicalFrontend(std::move(gui));
        calibration = project->Calibration();
        prompt->onDialog = [this](QDialog &dialog) { answer(dialog); };
    }
    void TearDown() override
    {
        FreeLogicalFrontend();
        FreeControlObject();
        FreeActionClass();
        FreeProjectManagement();
        FreeSettings();
    }

    // Answers the next question: a value, "Messen" or "cancel".
    void answer(QDialog &dialog)
    {
        ASSERT_FALSE(answers.isEmpty()) << "an unexpected question";
        const QString next = answers.takeFirst();
        auto *base = dynamic_cast<TCalibrationInputFormBase *>(&dialog);
        if (next == QLatin1String("Messen")) {
            base->MeasureBtn->click();
            return;
        }
        if (next == QLatin1String("cancel")) {
            dialog.close();
            return;
        }
        QWidget *box = nullptr;
        if (auto *one = dynamic_cast<TCalibrationInputForm *>(&dialog))
            box = one->MeasureE;
        else
            box = dynamic_cast<TCalibrationInputFormXY *>(&dialog)->MeasureCBX->lineEdit();
        suggestions.append(static_cast<QLineEdit *>(box)->text());
        static_cast<QLineEdit *>(box)->selectAll();
        keys::type(box, next);
        keys::click(box, Qt::Key_Return);
    }

    // The user finishes the line under construction from a to b; the
    // controller marks it and the next click steps the calibration.
    void drawLine(const MPunkt &a, const MPunkt &b, bool step = true)
    {
        twAttributObjekt *line = nullptr;
        project->UpdateLast({a, b}, line);
        ASSERT_TRUE(line);
        calibration->MarkFinishedCalibrationLine(line);
        if (step)
            calibration->StepCalibrationLayer();
    }
    void clickCorners(const Corners &c)
    {
        for (const MPunkt &p : c)
            calibration->setPoint(p);
    }
    int count(IEVect_vx10Command cc) const
    {
        return int(project->CurrentWorkspace()->getAllElementsWithConstructionCommand(cc).size());
    }
    const MStretchParams &stretch() const { return project->ZoomObj()->currentStretchParams(); }
    bool applied() const { return project->ZoomObj()->IsStretchApplied(); }
    // Starts a calibration by grid on the corners and enters the value phase.
    void gridAndValuePhase(const Corners &c, MCalibrationByValue byValue)
    {
        calibration->AddCalibrationLayer(false, false);
        clickCorners(c);
        ASSERT_EQ(calibration->CalibrationAction(), A::calActMoveGrid);
        calibration->CalibrationByValueMethod = byValue;
        calibration->StepCalibrationLayer();
    }
    void setGrid(const Corners &c)
    {
        ASSERT_TRUE(calibration->Grid().Add(c, MCalibrationMethod::CalibrationMethodByGrid));
        for (std::size_t i = 0; i < 4; ++i)
            calibration->PreCalibrationInformation.preCalibrationPoints[2 * i] = c[i];
    }

    DialogPromptGuard prompt;
    twProjectManagementClass *project = nullptr;
    twvxCalibrationClass *calibration = nullptr;
    RecordingActionClass *actions = nullptr;
    RecordingGui *gui = nullptr;
    QStringList answers;
    QStringList suggestions;
};

const Corners kGrid {MPunktXY(500, 250), MPunktXY(1500, 250), MPunktXY(1500, 750), MPunktXY(500, 750)};

QString shown(double cm)
{
    return twUnitTrafo::System2CurrStr(cm, KZahlenTyp::ztLaenge, false);
}

} // namespace

TEST_F(CalibrationWorkflowTest, ByGridWithTwoValues)
{
    project->RenderControl()->SetRenderMode(2);
    GetSettings()->SetOrthogonalOn(true);
    GetSettings()->LFangvxEinstellungen.WeltFangweite = 12;
    calibration->AddCalibrationLayer(false, false);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActSetPoint1);
    EXPECT_FALSE(GetSettings()->GetOrthogonalOn());
    EXPECT_EQ(getControlObject()->Aktion(), CommonStructs::vxAktion::actCalibrate);
    calibration->AddCalibrationLayer(false, false); // while a step is active: nothing
    EXPECT_EQ(calibration->CalibrationAction(), A::calActSetPoint1);

    // A crossed quadrangle is refused and no corner is kept.
    clickCorners({MPunktXY(500, 250), MPunktXY(1500, 750), MPunktXY(1500, 250), MPunktXY(500, 750)});
    EXPECT_EQ(prompt->messages(), QStringList {kRefused});
    EXPECT_EQ(calibration->CalibrationAction(), A::calActSetPoint1);
    EXPECT_EQ(calibration->CalP1.x, 0);
    EXPECT_EQ(calibration->CalP4.y, 0);
    EXPECT_FALSE(calibration->Grid().Exists());

    // Clicked clockwise from the top right, kept in canonical order.
    clickCorners({kGrid[2], kGrid[1], kGrid[0], kGrid[3]});
    EXPECT_EQ(calibration->CalibrationAction(), A::calActMoveGrid);
    Corners grid;
    ASSERT_TRUE(calibration->getCalibrationGrid(grid));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(grid[i].x, kGrid[i].x) << i;
        EXPECT_EQ(grid[i].y, kGrid[i].y) << i;
    }
    EXPECT_FALSE(project->ProjectUndoRedoVars.globalUndoRedoAllowed);
    std::vector<int> tabs;
    for (int i = 0; i < 5; ++i)
        tabs.push_back(calibration->Tabpressed());
    EXPECT_EQ(tabs, (std::vector<int> {1, 2, 3, 4, 1}));

    // "Kalibrieren 2": a horizontal and a vertical line with their values.
    calibration->CalibrationByValueMethod = MCalibrationByValue::calBy2Values;
    calibration->StepCalibrationLayer();
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddLine1);
    EXPECT_TRUE(GetSettings()->GetOrthogonalOn());
    EXPECT_EQ(getControlObject()->Aktion(), CommonStructs::vxAktion::actConstruct2);
    ASSERT_TRUE(project->getLastElement());
    EXPECT_EQ(project->getLastElement()->getRaumelementeTyp(), CommonStructs::MRaumElemente::reLinie);
    EXPECT_EQ(GetSettings()->LFangvxEinstellungen.WeltFangweite, 6);
    EXPECT_FALSE(GetSettings()->LFangvxEinstellungen.fangbareObjekte.has_value()) << "still every class";
    answers = {QStringLiteral("400"), QStringLiteral("300")};
    drawLine(MPunktXY(500, 250), MPunktXY(1500, 250));
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddLine2);
    drawLine(MPunktXY(500, 250), MPunktXY(500, 750));

    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    ASSERT_TRUE(applied());
    EXPECT_DOUBLE_EQ(stretch().OBreite, 400);
    EXPECT_DOUBLE_EQ(stretch().OHoehe, 300);
    EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_Helpline), 4);
    EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_X), 1);
    EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_Y), 1);
    EXPECT_TRUE(project->ProjectUndoRedoVars.globalUndoRedoAllowed);
    EXPECT_EQ(project->RenderControl()->GetRenderMode(), 0);
    EXPECT_EQ(actions->finished, 1);
    EXPECT_EQ(prompt->messages().size(), 1) << "two values show no information box";
    EXPECT_TRUE(calibration->IsFirstAndJustFinishedCalibration());
    EXPECT_FALSE(calibration->IsFirstAndNotFinishedCalibration());
}

TEST_F(CalibrationWorkflowTest, OneValueCompletesTheOtherSide)
{
    const Corners grid {MPunktXY(100, 100), MPunktXY(300, 100), MPunktXY(300, 200), MPunktXY(100, 200)};
    gridAndValuePhase(grid, MCalibrationByValue::calBy1Value);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddOnlyOneLine);

    // A cancelled and an invalid value remove the line and start a new one.
    answers = {QStringLiteral("cancel"), QStringLiteral("0.05"), QStringLiteral("400")};
    for (int i = 0; i < 2; ++i) {
        drawLine(MPunktXY(100, 100), MPunktXY(300, 100));
        EXPECT_EQ(calibration->CalibrationAction(), A::calActAddOnlyOneLine);
        EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_X), 0);
        ASSERT_TRUE(project->getLastElement());
        EXPECT_TRUE(dynamic_cast<twGraphicalElement *>(project->getLastElement())->getPoints().empty());
    }
    drawLine(MPunktXY(100, 100), MPunktXY(300, 100));
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    ASSERT_TRUE(applied());
    EXPECT_NEAR(stretch().OBreite, 400, 1e-9);
    EXPECT_NEAR(stretch().OHoehe, 200, 1e-9);
    EXPECT_EQ(prompt->messages().last(),
        QStringLiteral("Die Werte der 1-Wert-Kalibrierung betragen: \n") + shown(400) + QStringLiteral(" x ")
            + shown(200) + QStringLiteral(" cm"));
}

TEST_F(CalibrationWorkflowTest, TwoHorizontalLinesAreRefused)
{
    gridAndValuePhase(kGrid, MCalibrationByValue::calBy2Values);
    drawLine(MPunktXY(500, 250), MPunktXY(1500, 250), false);
    getActionClass()->AddElement(CommonStructs::MRaumElemente::reLinie, 1);
    drawLine(MPunktXY(500, 750), MPunktXY(1500, 750));
    EXPECT_EQ(prompt->messages(),
        QStringList {QStringLiteral("Bitte zeichnen Sie die Kalibrierungsstrecke in X-Richtung nach!")});
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddLine1);
    EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_X), 2);
    EXPECT_FALSE(applied());
}

TEST_F(CalibrationWorkflowTest, ScaleLines)
{
    const struct
    {
        MPunkt a, b;
        double width, height;
    } cases[] = {
        {MPunktXY(0, 0), MPunktXY(300, 400), 600, 800},
        {MPunktXY(100, 0), MPunktXY(100, 500), 1000, 1000}, // vertical: equal sides
        {MPunktXY(0, 100), MPunktXY(700, 100), 1000, 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.x << ", " << c.b.y);
        project->doCreateEmptyProject();
        calibration->Grid().Remove();
        calibration->SetCalibrationMethod(MCalibrationMethod::CalibrationMethodByScale);
        calibration->AddCalibrationLayer(false, false);
        ASSERT_EQ(calibration->CalibrationAction(), A::calActAddScaleLine);
        answers = {QStringLiteral("1000")};
        drawLine(c.a, c.b);
        EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
        ASSERT_TRUE(applied());
        EXPECT_NEAR(stretch().OBreite, c.width, 1e-9);
        EXPECT_NEAR(stretch().OHoehe, c.height, 1e-9);
        EXPECT_EQ(stretch().OLaenge, 1000);
        EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine), 1);
        EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_Helpline), 4);
    }
    EXPECT_EQ(actions->finished, 3);
}

// A scale line drawn from right to left gives a negative width: the
// stretch is refused, the user is told, and nothing reports it finished.
TEST_F(CalibrationWorkflowTest, RefusedStretchIsNotReportedAsCalibrated)
{
    calibration->SetCalibrationMethod(MCalibrationMethod::CalibrationMethodByScale);
    calibration->AddCalibrationLayer(false, false);
    answers = {QStringLiteral("1000")};
    drawLine(MPunktXY(300, 0), MPunktXY(0, 400));
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    EXPECT_FALSE(applied());
    EXPECT_EQ(prompt->messages(), QStringList {kRefused});
    EXPECT_EQ(actions->finished, 0);
    EXPECT_TRUE(calibration->IsFirstAndNotFinishedCalibration());
}

TEST_F(CalibrationWorkflowTest, InputXYSetFromOutsideRunsAtOnce)
{
    calibration->SetCalibrationMethod(MCalibrationMethod::CalibrationMethodByScale);
    calibration->AddCalibrationLayer(false, false);
    answers = {QStringLiteral("500")};
    calibration->SetCalibrationAction(A::calActInputXY);
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    ASSERT_TRUE(applied());
    EXPECT_NEAR(stretch().OBreite, 500, 1e-9); // the line lies along the lower edge
    EXPECT_NEAR(stretch().OHoehe, 500, 1e-9);
}

// A second calibration whose grid shares an edge with the first stretch
// takes that edge's length over; a shared diagonal changes nothing.
TEST_F(CalibrationWorkflowTest, AdoptedLengthFromAStretchSharingAnEdge)
{
    twZoomObject *zoom = project->ZoomObj();
    zoom->ApplyStretch(kGrid[0], kGrid[1], kGrid[2], kGrid[3], 400, 300, QStringLiteral("erste"),
        MCalibrationMethod::CalibrationMethodByGrid, MCalibrationByValue::calBy2Values);
    ASSERT_TRUE(applied());
    zoom->AddStretchview();
    project->AddRoom();
    ASSERT_EQ(zoom->StretchIndex(), 1);

    // Only corners 1 and 3 meet the first stretch.
    setGrid({kGrid[0], MPunktXY(1600, 200), kGrid[2], MPunktXY(400, 800)});
    EXPECT_FALSE(calibration->useOtherCalibrationParams());
    EXPECT_FALSE(applied());
    EXPECT_EQ(project->CurrentWorkspace()->Count(), 1) << "only the calibration element";

    // Above the first, in perspective (a head-on rectangle leaves the
    // other side unknown): its upper edge is this grid's lower edge.
    setGrid({kGrid[3], kGrid[2], MPunktXY(1400, 950), MPunktXY(600, 950)});
    EXPECT_TRUE(calibration->useOtherCalibrationParams());
    ASSERT_TRUE(applied());
    EXPECT_EQ(zoom->StretchIndex(), 1);
    EXPECT_NEAR(stretch().OBreite, 400, 1e-6);
    EXPECT_GT(stretch().OHoehe, 0);
    EXPECT_NEAR(calibration->theCalculatedDistancex, 400, 1e-6);
    EXPECT_EQ(calibration->theCalculatedDistancey, 0);
    EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_Helpline), 4);
    EXPECT_EQ(actions->finished, 0) << "a carried-over length finishes quietly";
}

TEST_F(CalibrationWorkflowTest, CutEdgeMeasuredInThePreviousStretch)
{
    twZoomObject *zoom = project->ZoomObj();
    zoom->ApplyStretch(kGrid[0], kGrid[1], kGrid[2], kGrid[3], 400, 300, QStringLiteral("erste"),
        MCalibrationMethod::CalibrationMethodByGrid, MCalibrationByValue::calBy2Values);
    calibration->AddCalibrationLayer(false, true);
    EXPECT_EQ(calibration->iLastStretchIndex, 0);
    EXPECT_EQ(zoom->StretchIndex(), 1);
    clickCorners({kGrid[3], kGrid[2], MPunktXY(1400, 950), MPunktXY(600, 950)});
    ASSERT_EQ(calibration->CalibrationAction(), A::calActMoveGrid);
    calibration->DrawCutedge();
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddCutEdge);
    drawLine(kGrid[3], MPunktXY(1000, 750)); // half the shared edge
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    ASSERT_TRUE(applied());
    EXPECT_NEAR(calibration->theCalculatedDistancex, 200, 1e-6);
    EXPECT_NEAR(stretch().OBreite, 200, 1e-6);
}

// "Messen" measures the length in another room's calibration, then asks
// again with it as the suggestion.
TEST_F(CalibrationWorkflowTest, AdaptValueMeasuresInAnotherRoom)
{
    twZoomObject *zoom = project->ZoomObj();
    zoom->ApplyStretch(kGrid[0], kGrid[1], kGrid[2], kGrid[3], 400, 300, QStringLiteral("erste"),
        MCalibrationMethod::CalibrationMethodByGrid, MCalibrationByValue::calBy2Values);
    calibration->AddCalibrationLayer(false, true);
    ASSERT_EQ(project->RoomCount(), 2);
    ASSERT_EQ(project->RoomNr(), 1);
    clickCorners(kGrid);
    calibration->StepCalibrationLayer();
    ASSERT_EQ(calibration->CalibrationAction(), A::calActAddLine1);

    answers = {QStringLiteral("Messen")};
    drawLine(MPunktXY(600, 300), MPunktXY(1400, 300));
    twAttributObjekt *reference = calibration->lastCalibrationElement;
    ASSERT_TRUE(reference);
    EXPECT_EQ(gui->adaptModes, 1);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAdaptValue);
    EXPECT_EQ(project->RoomNr(), 0);
    EXPECT_EQ(zoom->StretchIndex(), 0);
    ASSERT_TRUE(project->getLastElement());
    EXPECT_TRUE(project->getLastElement()->isTemporaryInformation(QLatin1String(kAdaptValueBeginMarker)));

    // Measured in the first room's world centimetres; asked again with it.
    const int elementsInFirstRoom = project->CurrentWorkspace()->Count();
    answers = {QStringLiteral("250")};
    drawLine(MPunktXY(0, 0), MPunktXY(150, 200));
    EXPECT_EQ(suggestions.last(), shown(250));
    EXPECT_EQ(project->GetRoom(0)->Count(), elementsInFirstRoom - 1) << "the measuring line is gone";
    EXPECT_EQ(project->RoomNr(), 1);
    EXPECT_EQ(zoom->StretchIndex(), 1);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddLine2);
    EXPECT_EQ(calibration->lastCalibrationAdaptValue, -1);
    EXPECT_DOUBLE_EQ(calibration->CalibrationInputForm().dWidth, 250);
    EXPECT_EQ(calibration->lastCalibrationElement, nullptr);
}

namespace {

struct RecordingGrid : twCalibrationGridLink
{
    QList<bool> resets;
    int lensCorrections = 0;
    void ResetHandles(bool reduced) override { resets.append(reduced); }
    void ApplyLensCorrection() override { ++lensCorrections; }
};

// A rectification that scales world centimetres to pixels by two.
struct FakePicture : twCalibrationPictureLink
{
    bool succeeds = true;
    QList<int> lensKeys;
    QString loaded;
    bool Rectify(const QString &, std::array<MPunkt, 8> &points) override
    {
        for (MPunkt &p : points)
            p = MPunktXY(2 * p.x, 2 * p.y);
        return succeeds;
    }
    bool LoadRectified(const QString &Filename, bool) override
    {
        loaded = Filename;
        return true;
    }
    void LensKey(int key) override { lensKeys.append(key); }
};

} // namespace

TEST_F(CalibrationWorkflowTest, OrthoModeByStep)
{
    const A off[] = {A::calActNone, A::calActSetPoint1, A::calActSetPoint2, A::calActSetPoint3, A::calActSetPoint4,
        A::calActMoveGrid, A::calActAddScaleLine};
    for (int step = 0; step <= int(A::calActPaused); ++step) {
        calibration->lCalibrationAction = A(step);
        EXPECT_EQ(calibration->isOrthoModenenabled(), std::find(std::begin(off), std::end(off), A(step)) == std::end(off))
            << step;
    }
}

TEST_F(CalibrationWorkflowTest, GridByPercentageAndCancellingAStep)
{
    auto grid = std::make_unique<RecordingGrid>();
    RecordingGrid *recorded = grid.get();
    calibration->setGrid(std::move(grid));
    calibration->AddCalibrationGrid(10);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActMoveGrid);
    Corners c;
    ASSERT_TRUE(calibration->getCalibrationGrid(c));
    EXPECT_EQ(c[0].x, 200);
    EXPECT_EQ(c[0].y, 100);
    EXPECT_EQ(c[2].x, 1800);
    EXPECT_EQ(c[2].y, 900);

    calibration->CalibrationByValueMethod = MCalibrationByValue::calBy2Values;
    calibration->CalibrationStepCancel();
    calibration->CalibrationByValueMethod = MCalibrationByValue::calByScale;
    calibration->CalibrationStepCancel();
    EXPECT_EQ(recorded->resets, (QList<bool> {true, false}));

    // Without a grid the help and scale lines go, other elements stay.
    calibration->Grid().Remove();
    calibration->AddCalibrationLines(c[0], c[1], c[2], c[3], 0, 1, c[0], c[1], c[0], c[3], 0, 0);
    calibration->PreCalibrationInformation.preCalibrationPoints[0] = c[0];
    calibration->PreCalibrationInformation.preCalibrationPoints[2] = c[1];
    calibration->PreCalibrationInformation.preCalibrationPoints[4] = c[2];
    calibration->AddCalibrationScaleLine();
    ASSERT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine), 1);
    calibration->CalibrationStepCancel();
    EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_Helpline), 0);
    EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine), 0);
    EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_X), 1);
}

TEST_F(CalibrationWorkflowTest, LensCorrectionBeforeTheValues)
{
    auto picture = std::make_unique<FakePicture>();
    FakePicture *fake = picture.get();
    calibration->setPictureLink(std::move(picture));
    calibration->LensCorrectionHigher(); // not offered: nothing
    EXPECT_TRUE(fake->lensKeys.isEmpty());

    calibration->AddCalibrationLayer(true, false);
    clickCorners(kGrid);
    ASSERT_EQ(calibration->CalibrationAction(), A::calActMoveGrid);
    calibration->LensCorrectionHigher();
    calibration->LensCorrectionLower();
    EXPECT_EQ(fake->lensKeys, (QList<int> {Qt::Key_Down, Qt::Key_Up}));
    EXPECT_TRUE(calibration->bLensCorrection);
    EXPECT_TRUE(calibration->bLensCorrectionStarted);

    // The first step of the value phase finishes the lens correction only.
    calibration->StepCalibrationLayer();
    EXPECT_EQ(calibration->CalibrationAction(), A::calActMoveGrid);
    EXPECT_FALSE(calibration->bLensCorrection);
    EXPECT_FALSE(calibration->bLensCorrectionEnabled);
    calibration->StepCalibrationLayer();
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddLine1);
}

TEST_F(CalibrationWorkflowTest, RectifyAndReload)
{
    twZoomObject *zoom = project->ZoomObj();
    zoom->ApplyStretch(kGrid[0], kGrid[1], kGrid[2], kGrid[3], kGrid[0], kGrid[1], kGrid[0], kGrid[3], MPunkt {},
        MPunkt {}, 400, 300, 0, QStringLiteral("erste"), MCalibrationMethod::CalibrationMethodByGrid,
        MCalibrationByValue::calBy2Values);
    ASSERT_TRUE(applied());
    QList<std::pair<bool, QString>> notified;
    calibration->RectificationExecuted = [&](bool ok, const QString &file) { notified.append({ok, file}); };

    // Until the rectification joins nothing changes.
    EXPECT_FALSE(calibration->RectifyAndReloadCalibrated(QStringLiteral("/tmp/rect.png"), false));
    EXPECT_FALSE(calibration->StretchBmp(false, false));
    EXPECT_EQ(notified, (QList<std::pair<bool, QString>> {{false, QStringLiteral("/tmp/rect.png")}}));
    EXPECT_DOUBLE_EQ(stretch().OBreite, 400);

    auto picture = std::make_unique<FakePicture>();
    FakePicture *fake = picture.get();
    calibration->setPictureLink(std::move(picture));
    EXPECT_TRUE(calibration->RectifyAndReloadCalibrated(QStringLiteral("/tmp/rect.png"), false));
    EXPECT_EQ(fake->loaded, QStringLiteral("/tmp/rect.png"));
    EXPECT_EQ(notified.size(), 2);
    ASSERT_TRUE(applied());
    EXPECT_NEAR(stretch().OBreite, 400, 1e-6);
    EXPECT_NEAR(stretch().OHoehe, 300, 1e-6);
    EXPECT_EQ(stretch().KalibName, QStringLiteral("rect.png"));
    EXPECT_EQ(stretch().CalibrationMethod, int(MCalibrationMethod::CalibrationMethodByRectangle));
    EXPECT_EQ(count(IEVect_vx10Command::vx10_Kalibrierung_Helpline), 4);
    const auto widths = project->CurrentWorkspace()->getAllElementsWithConstructionCommand(
        IEVect_vx10Command::vx10_Kalibrierung_X);
    ASSERT_EQ(widths.size(), 1);
    EXPECT_EQ(widths.first()->getName(), shown(400));
}

// The engine's own links: the shown picture is rectified at one pixel per
// centimetre into the file, which then becomes the picture of the room.
TEST_F(CalibrationWorkflowTest, RectifyAndReloadThroughTheEnginesLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TImageEnVect surface;
    QImage shown(2000, 1000, QImage::Format_BGR888);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            shown.setPixelColor(x, y, QColor(x % 256, y % 256, 40));
    surface.setPicture(shown);
    project->setPaintBox(&surface);
    CreateFrontEnd();
    installCalibrationLinks(*calibration);
    twZoomObject *zoom = project->ZoomObj();
    // 1000 x 500 picture pixels of the grid are 400 x 200 cm.
    zoom->ApplyStretch(kGrid[0], kGrid[1], kGrid[2], kGrid[3], kGrid[0], kGrid[1], kGrid[0], kGrid[3], MPunkt {},
        MPunkt {}, 400, 200, 0, QStringLiteral("erste"), MCalibrationMethod::CalibrationMethodByGrid,
        MCalibrationByValue::calBy2Values);
    ASSERT_TRUE(applied());
    const QString file = dir.filePath(QStringLiteral("rect.png"));
    EXPECT_TRUE(calibration->RectifyAndReloadCalibrated(file, false));
    EXPECT_TRUE(QFileInfo::exists(file));
    const QImage rectified(file);
    // The whole picture at 2.5 picture pixels per centimetre: 800 x 400 cm.
    EXPECT_NEAR(rectified.width(), 800, 2);
    EXPECT_NEAR(rectified.height(), 400, 2);
    EXPECT_EQ(surface.currentLayer()->LFilename, file);
    ASSERT_TRUE(applied());
    EXPECT_NEAR(stretch().OBreite, 400, 1e-6);
    EXPECT_NEAR(stretch().OHoehe, 200, 1e-6);
    EXPECT_EQ(stretch().KalibName, QStringLiteral("rect.png"));
    project->setPaintBox(nullptr);
    FreeFrontEnd();
}

// Values that do not fit the step stop the computation before anything is
// removed: the drawn lines stay and nothing is applied.
TEST_F(CalibrationWorkflowTest, InvalidValuesChangeNothing)
{
    setGrid(kGrid);
    calibration->AddCalibrationLines(kGrid[0], kGrid[1], kGrid[2], kGrid[3], 0, 1, kGrid[0], kGrid[1], kGrid[0],
        kGrid[3], 0, 0);
    const int elements = project->CurrentWorkspace()->Count();
    TCalibrationInputForm &form = calibration->CalibrationInputForm();
    form.dWidth = 400;
    form.dHeight = 0;
    calibration->lCalibrationAction = A::calActAddLine2;
    EXPECT_FALSE(calibration->FinishByValues());
    form.dHeight = 300;
    calibration->lCalibrationAction = A::calActAddRectangle; // never valid there
    EXPECT_FALSE(calibration->FinishByValues());
    EXPECT_EQ(project->CurrentWorkspace()->Count(), elements);
    EXPECT_FALSE(applied());
    EXPECT_EQ(actions->finished, 0);
    EXPECT_TRUE(prompt->messages().isEmpty());
}

// The project's calibration reaches the real calibration element: the grid
// phase adds it to the room, and resetting the handles moves its corners.
TEST_F(CalibrationWorkflowTest, TheGridIsTheRoomsCalibrationElement)
{
    calibration->AddCalibrationLayer(false, false);
    clickCorners(kGrid);
    ASSERT_EQ(calibration->CalibrationAction(), A::calActMoveGrid);
    const auto elements = project->CurrentWorkspace()->getallElemsfromType<twCalibrationObject>();
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements.first()->getRaumelementeTyp(), CommonStructs::MRaumElemente::reCalibration);
    EXPECT_EQ(calibration->getCalibrationGrid(), elements.first());
    Corners grid;
    ASSERT_TRUE(calibration->getCalibrationGrid(grid));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(elements.first()->getPixelPoint(int(i) + 1).x, kGrid[i].x) << i;
        EXPECT_EQ(grid[i].y, kGrid[i].y) << i;
    }

    // A second grid phase moves the element instead of adding another.
    const Corners other {MPunktXY(400, 200), MPunktXY(1600, 200), MPunktXY(1600, 800), MPunktXY(400, 800)};
    ASSERT_TRUE(calibration->Grid().Add(other, MCalibrationMethod::CalibrationMethodByGrid));
    EXPECT_EQ(project->CurrentWorkspace()->getallElemsfromType<twCalibrationObject>().size(), 1);
    ASSERT_TRUE(calibration->getCalibrationGrid(grid));
    EXPECT_EQ(grid[1].x, 1600);

    calibration->Grid().ResetHandles(true);
    ASSERT_TRUE(calibration->getCalibrationGrid(grid));
    EXPECT_EQ(grid[0].x, 100) << "a twentieth of the 2000 pixel wide picture";
    EXPECT_EQ(grid[2].y, 950);

    calibration->Grid().Remove();
    EXPECT_FALSE(calibration->Grid().Exists());
    EXPECT_TRUE(project->CurrentWorkspace()->getallElemsfromType<twCalibrationObject>().isEmpty());
}

// The project's calibration stretches through the picture correction, which
// refuses anything but exactly four help lines with both axis lines.
TEST_F(CalibrationWorkflowTest, StretchBmpNeedsTheFourHelpLinesAndBothAxes)
{
    using calibrationlines::addLine;
    using CommonStructs::MRaumElemente;
    calibration->CalibrationInputForm().dWidth = 400;
    calibration->CalibrationInputForm().dHeight = 300;
    auto help = [this](std::size_t i) {
        addLine(project, MRaumElemente::reHLinie, 0, 0, QStringLiteral("help"), {},
            IEVect_vx10Command::vx10_Kalibrierung_Helpline, kGrid[i], kGrid[(i + 1) % 4]);
    };
    for (std::size_t i = 0; i < 3; ++i)
        help(i);
    addLine(project, MRaumElemente::reLinie, 1, 1, QStringLiteral("x"), {},
        IEVect_vx10Command::vx10_Kalibrierung_X, kGrid[0], kGrid[1]);
    EXPECT_FALSE(calibration->StretchBmp(false, true)) << "three help lines";
    EXPECT_FALSE(applied());
    help(3);
    EXPECT_FALSE(calibration->StretchBmp(false, true)) << "no y axis";
    EXPECT_FALSE(applied());
    addLine(project, MRaumElemente::reLinie, 1, 1, QStringLiteral("y"), {},
        IEVect_vx10Command::vx10_Kalibrierung_Y, kGrid[0], kGrid[3]);
    EXPECT_TRUE(calibration->StretchBmp(false, true));
    ASSERT_TRUE(applied());
    EXPECT_DOUBLE_EQ(stretch().OBreite, 400);
    EXPECT_DOUBLE_EQ(stretch().OHoehe, 300);
    EXPECT_EQ(stretch().KalibName, QStringLiteral("Kalibrierung"));
}
