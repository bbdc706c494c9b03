// Escape in each calibration step and outside calibration, on a running
// engine with a real picture: every step comes back to a clean state.

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/calibration/vxCalibrationLinks.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include "helpers/RunningEngine.h"

#include <array>

namespace {

using CommonStructs::vxAktion;
using A = vxCalibrationAction;

class InteractionResetTest : public RunningEngineTest
{
protected:
    void SetUp() override
    {
        RunningEngineTest::SetUp();
        EngineStart(&host);
        MEngineFacade facade;
        ASSERT_TRUE(facade.EngineLoadPicture(writePicture(QStringLiteral("house.jpg"), QSize(400, 200))));
        project = getProjectManagement();
        control = getControlObject();
        reset = getLogicalControl();
        calibration = project->Calibration();
        ASSERT_TRUE(project && control && reset && calibration);
    }
    int elements() const { return project->CurrentWorkspace()->Count(); }
    int stretchViews() const { return project->ZoomObj()->nrofStretchViews(); }
    bool drawing() const { return project->DrawObj()->GetzeichnenAktiv(); }
    void setDrawing(bool on) { project->DrawObj()->SetzeichnenAktiv(on); }
    // The current stretch gets a transform: the first calibration is done.
    void calibrateCurrentStretch()
    {
        MStretchParams sp = project->ZoomObj()->StretchParams();
        sp.TransformMatrix[0][0] = 1;
        sp.TransformMatrix[1][1] = 1;
        project->ZoomObj()->setStretchParams(sp);
        ASSERT_FALSE(calibration->IsFirstAndNotFinishedCalibration());
    }
    // A calibration by grid up to moving the grid.
    void toTheGrid()
    {
        calibration->AddCalibrationLayer(false, true);
        ASSERT_EQ(calibration->CalibrationAction(), A::calActSetPoint1);
        for (const MPunkt &p :
            std::array {MPunktXY(100, 50), MPunktXY(300, 50), MPunktXY(300, 150), MPunktXY(100, 150)})
            calibration->setPoint(p);
        ASSERT_EQ(calibration->CalibrationAction(), A::calActMoveGrid);
    }
    // From the grid into drawing the first reference line of a way.
    void toTheFirstLine(MCalibrationByValue way, A expected)
    {
        toTheGrid();
        calibration->CalibrationByValueMethod = way;
        calibration->StepCalibrationLayer();
        ASSERT_EQ(calibration->CalibrationAction(), expected);
        ASSERT_EQ(control->Aktion(), vxAktion::actConstruct2);
    }
    // A new calibration line as the workflow starts one.
    twAttributObjekt *startLine()
    {
        twAttributObjekt *line = getActionClass()->AddElement(CommonStructs::MRaumElemente::reLinie, 1);
        control->setAktion(vxAktion::actConstruct2);
        return line;
    }
    // A finished, selected line outside calibration.
    twAttributObjekt *addSelectedLine()
    {
        EXPECT_TRUE(project->Add(CommonStructs::MRaumElemente::reLinie, MFlEigenschaften {}, 1, -1, QString(),
            CommonStructs::MElementKategorie::KatKonstruktion, 0,
            CommonStructs::IEVect_vx10Command::vx10_Polygon));
        twAttributObjekt *line = project->LastAddedElement();
        project->UpdateLast(CommonStructs::MPunktArray {MPunkt {0, 0}, MPunkt {50, 40}}, line);
        project->ActiveList()->Add(line);
        return line;
    }

    twProjectManagementClass *project = nullptr;
    twControlObjectX *control = nullptr;
    LogicalControlClass *reset = nullptr;
    twvxCalibrationClass *calibration = nullptr;
};

// A first calibration never drops its stretch view or room; a later one
// drops the new ones and returns to the stretch view of the current room.
TEST_F(InteractionResetTest, SettingCornersEndsTheCalibration)
{
    calibration->AddCalibrationLayer(false, true);
    calibration->setPoint(MPunktXY(100, 50));
    ASSERT_EQ(calibration->CalibrationAction(), A::calActSetPoint2);
    const int rooms = project->RoomCount();
    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(stretchViews(), 1);
    EXPECT_EQ(project->RoomCount(), rooms);
    EXPECT_TRUE(reset->globalCommandAllowed());

    calibrateCurrentStretch();
    calibration->AddCalibrationLayer(false, true);
    ASSERT_EQ(calibration->CalibrationAction(), A::calActSetPoint1);
    ASSERT_EQ(stretchViews(), 2);
    ASSERT_EQ(project->RoomCount(), rooms + 1);
    addSelectedLine(); // in the room that goes
    setDrawing(true);
    reset->Reset(1, true);
    EXPECT_EQ(project->ActiveList()->Count(), 0);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    EXPECT_EQ(stretchViews(), 1);
    EXPECT_EQ(project->RoomCount(), rooms);
    EXPECT_EQ(project->ZoomObj()->StretchIndex(), project->RoomNr());
    EXPECT_TRUE(project->StretchApplied()) << "back on the calibrated stretch";
    EXPECT_FALSE(drawing());
}

TEST_F(InteractionResetTest, MovingTheGridEndsTheCalibrationUnlessTheLensIsCorrected)
{
    toTheGrid();
    calibration->bLensCorrection = true;
    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActMoveGrid) << "only the lens correction stops";
    EXPECT_FALSE(calibration->bLensCorrection);

    project->DrawObj()->CatchObject()->Fangenabled = false;
    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(elements(), 0) << "the workspace of the calibration is cleared";
    EXPECT_TRUE(project->DrawObj()->CatchObject()->Fangenabled);
    EXPECT_EQ(stretchViews(), 1) << "a first calibration keeps its stretch view";
    EXPECT_TRUE(reset->globalCommandAllowed());
}

// A half-drawn reference line starts again in its step; with no line drawn
// Escape goes back one step.
TEST_F(InteractionResetTest, ReferenceLinesStartAgainOrGoBack)
{
    struct Case
    {
        const char *what;
        MCalibrationByValue way;
        A step;
        MCalibrationByValue methodAfterRestart;
    };
    const Case cases[] {
        {"one value", MCalibrationByValue::calBy1Value, A::calActAddOnlyOneLine,
            MCalibrationByValue::calBy1Value},
        {"two values", MCalibrationByValue::calBy2Values, A::calActAddLine1,
            MCalibrationByValue::calBy2Values},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        toTheFirstLine(c.way, c.step);
        const int withLine = elements();
        setDrawing(true);
        calibration->CalibrationByValueMethod = MCalibrationByValue::calByScale;
        reset->Reset(1, true);
        EXPECT_EQ(calibration->CalibrationAction(), c.step) << "the line starts again";
        EXPECT_EQ(calibration->CalibrationByValueMethod, c.methodAfterRestart);
        EXPECT_EQ(control->Aktion(), vxAktion::actConstruct2);
        EXPECT_EQ(elements(), withLine);
        ASSERT_NE(project->getLastElement(), nullptr);
        EXPECT_EQ(project->getLastElement()->getRaumelementeTyp(), CommonStructs::MRaumElemente::reLinie);
        EXPECT_EQ(project->getLastElement()->getKartierungNr(), 1);
        EXPECT_FALSE(drawing());

        reset->Reset(1, true);
        EXPECT_EQ(calibration->CalibrationAction(), A::calActMoveGrid) << "back to moving the grid";
        EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
        EXPECT_EQ(elements(), withLine - 1) << "the started line is gone";

        reset->Reset(1, true);
        ASSERT_EQ(calibration->CalibrationAction(), A::calActNone);
    }
}

// Escape on the second line of two: while drawing it starts again; else
// both lines are drawn again from the first.
TEST_F(InteractionResetTest, SecondLineStartsAgainOrBothGo)
{
    toTheFirstLine(MCalibrationByValue::calBy2Values, A::calActAddLine1);
    const int base = elements() - 1;
    twAttributObjekt *first = project->getLastElement();
    project->UpdateLast(CommonStructs::MPunktArray {MPunktXY(100, 50), MPunktXY(300, 50)}, first);
    calibration->MarkFinishedCalibrationLine(first);
    startLine();
    calibration->SetCalibrationAction(A::calActAddLine2);
    ASSERT_EQ(elements(), base + 2);

    setDrawing(true);
    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddLine2);
    EXPECT_EQ(elements(), base + 2) << "the first line stays, the second starts again";
    EXPECT_EQ(control->Aktion(), vxAktion::actConstruct2);
    EXPECT_FALSE(drawing());

    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddLine1);
    EXPECT_EQ(calibration->CalibrationByValueMethod, MCalibrationByValue::calBy2Values);
    EXPECT_EQ(elements(), base + 1) << "one new line in place of both, nothing else lost";
    EXPECT_EQ(
        project->CurrentWorkspace()
            ->getAllElementsWithConstructionCommand(CommonStructs::IEVect_vx10Command::vx10_Kalibrierung_X)
            .size(),
        0u);
    EXPECT_EQ(control->Aktion(), vxAktion::actConstruct2);
}

// A scale line being drawn stays; otherwise the calibration ends and the
// stretch view forgets its file names.
TEST_F(InteractionResetTest, ScaleLineEndsTheCalibrationUnlessDrawn)
{
    toTheGrid();
    startLine();
    calibration->SetCalibrationAction(A::calActAddScaleLine);
    const int withLine = elements();
    setDrawing(true);
    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddScaleLine);
    EXPECT_EQ(elements(), withLine);

    setDrawing(false);
    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(elements(), 0);
    EXPECT_TRUE(project->ZoomObj()->currentStretchParams().Picturename.FilePath.isEmpty());
}

// Escape while measuring in another calibration goes back to the step the
// measuring came from, without its measuring line.
TEST_F(InteractionResetTest, AdaptValueGoesBackToItsStep)
{
    toTheFirstLine(MCalibrationByValue::calBy2Values, A::calActAddLine1);
    const int withLine = elements();
    calibration->Enable_AdaptValue();
    ASSERT_EQ(calibration->CalibrationAction(), A::calActAdaptValue);
    ASSERT_EQ(elements(), withLine + 1);
    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActAddLine1);
    EXPECT_EQ(elements(), withLine) << "the measuring line is gone";
    EXPECT_EQ(control->Aktion(), vxAktion::actConstruct2);
}

TEST_F(InteractionResetTest, EscapeDropsTheConstructionAndKeepsTheSelection)
{
    EXPECT_TRUE(reset->globalCommandAllowed());
    addSelectedLine();
    startLine();
    control->getCollectedPointList()->addClickPoint(MPunkt {10, 10});
    EXPECT_FALSE(reset->globalCommandAllowed()) << "one collected point blocks global commands";

    reset->Reset(1, true);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(control->getCollectedPointList()->Count(), 0);
    EXPECT_EQ(elements(), 1) << "the element under construction is gone";
    EXPECT_EQ(project->ActiveList()->Count(), 1) << "the first Escape keeps the selection";
    EXPECT_TRUE(reset->globalCommandAllowed());

    reset->Reset(2, true);
    EXPECT_EQ(project->ActiveList()->Count(), 0) << "the second Escape deselects";
    EXPECT_EQ(elements(), 1);
}

// The selected element was the last one, which the construction's reset
// deletes: the selection must not keep it.
TEST_F(InteractionResetTest, DeletedLastElementLeavesTheSelection)
{
    addSelectedLine();
    control->setAktion(vxAktion::actConstruct2);
    control->getCollectedPointList()->addClickPoint(MPunkt {10, 10});
    reset->Reset(1, true);
    EXPECT_EQ(elements(), 0);
    EXPECT_EQ(project->ActiveList()->Count(), 0);
    reset->Reset(2, true);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
}

// A calibration element left in the room outside calibration goes with
// Escape, and so does the selection.
TEST_F(InteractionResetTest, LeftOverGridGoesOutsideCalibration)
{
    installCalibrationLinks(*calibration);
    toTheGrid();
    ASSERT_NE(calibration->getCalibrationGrid(), nullptr);
    calibration->SetCalibrationAction(A::calActNone);
    control->setAktion(vxAktion::actSelect);
    addSelectedLine();
    const int withGrid = elements();
    reset->Reset(1, false);
    EXPECT_EQ(calibration->getCalibrationGrid(), nullptr);
    EXPECT_EQ(elements(), withGrid - 1);
    EXPECT_EQ(project->ActiveList()->Count(), 0);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
}

TEST_F(InteractionResetTest, PausedGridComesBackOnTheSecondEscape)
{
    calibration->SetCalibrationAction(A::calActMoveGridPaused);
    EXPECT_FALSE(reset->NoActionInProgress());
    EXPECT_FALSE(reset->globalCommandAllowed());
    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActMoveGridPaused);
    reset->Reset(2, true);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActMoveGrid);
    calibration->SetCalibrationAction(A::calActNone);
    EXPECT_TRUE(reset->NoActionInProgress());
}

// Temporary help lines go only when asked.
TEST_F(InteractionResetTest, TemporaryHelpLinesGoWhenAsked)
{
    project->DynamicSettings()->SetShowvxConstructionHelp(true);
    control->InsertTempConst_Lines(true, MPunktXY(50, 50), true, false);
    const qsizetype lines = control->temporaryLines().size();
    ASSERT_GT(lines, 0);
    reset->Reset(1, false);
    EXPECT_EQ(control->temporaryLines().size(), lines);
    reset->Reset(1, true);
    EXPECT_TRUE(control->temporaryLines().isEmpty());
}

TEST_F(InteractionResetTest, LeavingAFirstCalibration)
{
    toTheGrid();
    calibration->bLensCorrection = true;
    reset->ResetFirstMoveGridAndRestartProject();
    EXPECT_FALSE(calibration->bLensCorrection);
    EXPECT_EQ(calibration->CalibrationAction(), A::calActMoveGrid) << "only the lens correction stops";

    addSelectedLine();
    reset->ResetFirstMoveGridAndRestartProject();
    EXPECT_EQ(elements(), 0) << "an empty project";
    EXPECT_EQ(project->ActiveList()->Count(), 0);
    EXPECT_FALSE(project->Calibration()->bLensCorrection);
    EXPECT_TRUE(project->DrawObj()->CatchObject()->Fangenabled);
}

TEST_F(InteractionResetTest, LeavingALaterCalibrationForTheLastValidOne)
{
    calibrateCurrentStretch();
    const int rooms = project->RoomCount();
    toTheGrid();
    ASSERT_EQ(stretchViews(), 2);
    twAttributObjekt *line = addSelectedLine();
    project->DrawObj()->CatchObject()->LastObject = line;
    reset->ResetMoveGridAndActivateLastValidCalibration();
    EXPECT_EQ(calibration->CalibrationAction(), A::calActNone);
    EXPECT_EQ(stretchViews(), 1);
    EXPECT_EQ(project->RoomCount(), rooms);
    EXPECT_EQ(project->ActiveList()->Count(), 0);
    EXPECT_EQ(project->DrawObj()->CatchObject()->LastObject, nullptr);
    EXPECT_TRUE(project->StretchApplied());
}

} // namespace
