#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/RunningCalibration.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

namespace {

using CommonStructs::vxAktion;
using A = vxCalibrationAction;

int collectedPoints()
{
    const twControlObjectX *control = getControlObject();
    const twCollectedPointList *points = control ? control->getCollectedPointList() : nullptr;
    return points ? points->Count() : 0;
}

bool isConstructAction(vxAktion a)
{
    switch (a) {
    case vxAktion::actConstruct1:
    case vxAktion::actConstruct2:
    case vxAktion::actConstruct3:
    case vxAktion::actConstruct4:
    case vxAktion::actConstructn:
    case vxAktion::actCreateParallelShape2:
    case vxAktion::actPlaceHelpLineBy3Points:
    case vxAktion::actConstructFensterfasche:
        return true;
    default:
        return false;
    }
}

void resetFrontEnd()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->Reset();
}

bool drawingInProgress()
{
    const twProjectManagementClass *project = getProjectManagement();
    const vxZeichenObjekt_InteractionClass *draw = project ? project->DrawObj() : nullptr;
    return draw && draw->GetzeichnenAktiv();
}

void endDrawing()
{
    const twProjectManagementClass *project = getProjectManagement();
    if (vxZeichenObjekt_InteractionClass *draw = project ? project->DrawObj() : nullptr)
        draw->SetzeichnenAktiv(false);
}

void setStep(A step)
{
    if (twvxCalibrationClass *c = runningCalibration())
        c->SetCalibrationAction(step);
}

void setMethod(MCalibrationByValue method)
{
    if (twvxCalibrationClass *c = runningCalibration())
        c->CalibrationByValueMethod = method;
}

void setAction(vxAktion action)
{
    if (twControlObjectX *control = getControlObject())
        control->SetAction(action);
}

void cleanUpController()
{
    if (twControlObjectX *control = getControlObject())
        control->Cleanup(true);
}

void clearHelpPoints()
{
    if (twControlObjectX *control = getControlObject())
        control->clearHilfsPunktIndexList();
}

void setSnapping(bool on)
{
    const twProjectManagementClass *project = getProjectManagement();
    const vxZeichenObjekt_InteractionClass *draw = project ? project->DrawObj() : nullptr;
    if (twCatchObject *snap = draw ? draw->CatchObject() : nullptr)
        snap->Fangenabled = on;
}

void showCalibrationArea()
{
    if (twvxCalibrationClass *c = runningCalibration()) {
        c->ShowCalibrationArea();
        c->updateCalibrationGrid();
    }
}

void deleteLastElement()
{
    if (twProjectManagementClass *project = getProjectManagement())
        project->DeleteLastElement();
}

// The unfinished calibration line goes (unless the caller removed it
// already) and a new one starts.
void restartCalibrationLine(bool deleteLast = true)
{
    if (deleteLast)
        deleteLastElement();
    cleanUpController();
    if (twActionClass *actions = getActionClass())
        actions->AddElement(CommonStructs::MRaumElemente::reLinie, -1);
    if (twProjectManagementClass *project = getProjectManagement())
        if (twAttributObjekt *line = project->getLastElement()) {
            line->setKartierungNr(1);
            line->setKartierung2Nr(1);
        }
    if (twControlObjectX *control = getControlObject())
        control->setAktion(vxAktion::actConstruct2);
}

// A first calibration keeps its only stretch view; a later one goes back
// to the stretch view of the room that stays current.
void dropUnfinishedStretchView()
{
    const twvxCalibrationClass *c = runningCalibration();
    twProjectManagementClass *project = getProjectManagement();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!zoom || (c && c->IsFirstAndNotFinishedCalibration()))
        return;
    // Nothing of the room may stay selected once it is freed.
    if (twActiveList *selection = project->ActiveList())
        selection->Clear();
    zoom->DeleteActualStretchview();
    project->DeleteActualRoom();
    zoom->AssignStretchview(project->RoomNr());
    resetFrontEnd();
}

// Back from a drawn reference line to moving the grid.
void backToTheGrid(A step)
{
    setStep(step);
    setAction(vxAktion::actSelect);
    if (twProjectManagementClass *project = getProjectManagement())
        project->ResetActualCalibrationLinesFromWorkspace();
    deleteLastElement();
    cleanUpController();
}

// The non-lens end of moving the grid and of the scale line.
void leaveTheGrid(bool resetFileNames)
{
    cleanUpController();
    setAction(vxAktion::actSelect);
    setStep(A::calActNone);
    twProjectManagementClass *project = getProjectManagement();
    if (project)
        project->ClearActualWorkspace();
    clearHelpPoints();
    endDrawing();
    if (twZoomObject *zoom = project ? project->ZoomObj() : nullptr)
        zoom->InitStretchview(resetFileNames);
    setSnapping(true);
    resetFrontEnd();
    dropUnfinishedStretchView();
}

} // namespace

bool LogicalControlClass::globalCommandAllowed() const
{
    return NoActionInProgress() && collectedPoints() == 0;
}

bool LogicalControlClass::NoActionInProgress() const
{
    return runningCalibrationStep() == vxCalibrationAction::calActNone;
}

bool LogicalControlClass::Reset_calActNone()
{
    twControlObjectX *control = getControlObject();
    twProjectManagementClass *project = getProjectManagement();
    if (!control || !project)
        return true;
    twCollectedPointList *points = control->getCollectedPointList();
    if (points && points->Count() > 0 && isConstructAction(control->Aktion())) {
        control->SetAction(vxAktion::actSelect);
        points->clear();
        control->clearHilfsPunktIndexList();
        if (TImageEnVect *box = project->PaintBox())
            box->ForceUpdate();
        return false;
    }
    const twActiveList *active = project->ActiveList();
    if (active && active->Count() > 0 && control->Aktion() == vxAktion::actSelect)
        control->SetAllInactive(true);
    deleteCalibrationGrid(*control);
    control->SetAction(vxAktion::actSelect);
    return true;
}

bool LogicalControlClass::Reset_calActSetPointN()
{
    setAction(vxAktion::actSelect);
    clearHelpPoints();
    endDrawing();
    setStep(A::calActNone);
    resetFrontEnd();
    if (const twProjectManagementClass *project = getProjectManagement())
        if (vxZeichenObjekt_InteractionClass *draw = project->DrawObj())
            draw->PaintboxFit();
    dropUnfinishedStretchView();
    return false;
}

bool LogicalControlClass::Reset_calActMoveGrid()
{
    twvxCalibrationClass *c = runningCalibration();
    if (c && c->bLensCorrection) {
        showCalibrationArea();
        c->bLensCorrection = false;
        resetFrontEnd();
        return false;
    }
    leaveTheGrid(false);
    return false;
}

bool LogicalControlClass::Reset_calActAddOnlyOneLine()
{
    if (drawingInProgress()) {
        restartCalibrationLine();
        setMethod(MCalibrationByValue::calBy1Value);
        endDrawing();
    } else {
        showCalibrationArea();
        backToTheGrid(A::calActMoveGrid);
    }
    resetFrontEnd();
    return false;
}

bool LogicalControlClass::Reset_calActAddScaleLine()
{
    if (!drawingInProgress())
        leaveTheGrid(true);
    return true;
}

bool LogicalControlClass::Reset_calActAdaptValue()
{
    if (twvxCalibrationClass *c = runningCalibration())
        return c->Reset_AdaptValue();
    return true;
}

bool LogicalControlClass::Reset_calActLine1()
{
    twvxCalibrationClass *c = runningCalibration();
    if (drawingInProgress()) {
        restartCalibrationLine();
        setStep(A::calActAddLine1);
        setMethod(MCalibrationByValue::calBy2Values);
        endDrawing();
    } else if (c) {
        showCalibrationArea();
        const bool back = !c->isCalibrationStepWindowVisible() || c->Reset_calActLine1_to_calActMoveGrid();
        backToTheGrid(back ? A::calActMoveGrid : A::calActNone);
    }
    resetFrontEnd();
    return false;
}

bool LogicalControlClass::Reset_calActLine2()
{
    if (drawingInProgress()) {
        restartCalibrationLine();
        setStep(A::calActAddLine2);
    } else {
        // The first line goes with the reset of the calibration lines, so
        // both are drawn again; one deletion only, or the element before
        // them would go too.
        deleteLastElement();
        if (twProjectManagementClass *project = getProjectManagement())
            project->ResetActualCalibrationLinesFromWorkspace();
        restartCalibrationLine(false);
        setStep(A::calActAddLine1);
    }
    setMethod(MCalibrationByValue::calBy2Values);
    endDrawing();
    resetFrontEnd();
    return false;
}

void LogicalControlClass::ResetFirstMoveGridAndRestartProject()
{
    twvxCalibrationClass *c = runningCalibration();
    if (c && c->bLensCorrection) {
        showCalibrationArea();
    } else if (twControlObjectX *control = getControlObject()) {
        control->CreateEmptyProject();
        setSnapping(true);
    }
    // The empty project brings its own calibration object.
    if (twvxCalibrationClass *now = runningCalibration())
        now->bLensCorrection = false;
}

void LogicalControlClass::ResetMoveGridAndActivateLastValidCalibration()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    // Deselected first: deleting the room frees what the selection holds.
    if (twControlObjectX *control = getControlObject())
        control->SetAllInactive(false);
    if (twZoomObject *zoom = project->ZoomObj())
        zoom->DeleteActualStretchview();
    project->DeleteActualRoom();
    if (const vxZeichenObjekt_InteractionClass *draw = project->DrawObj())
        if (twCatchObject *snap = draw->CatchObject())
            snap->LastObject = nullptr;
    setStep(A::calActNone);
}

void LogicalControlClass::Reset(int NrofCall, bool bRemoveTemporaryLines)
{
    twvxCalibrationClass *c = runningCalibration();
    bool result = true;
    switch (runningCalibrationStep()) {
    case A::calActSetPoint1:
    case A::calActSetPoint2:
    case A::calActSetPoint3:
    case A::calActSetPoint4:
        result = Reset_calActSetPointN();
        break;
    case A::calActMoveGrid:
        result = Reset_calActMoveGrid();
        break;
    case A::calActAddOnlyOneLine:
        result = Reset_calActAddOnlyOneLine();
        break;
    case A::calActAddScaleLine:
        result = Reset_calActAddScaleLine();
        break;
    case A::calActAdaptValue:
        Reset_calActAdaptValue();
        break;
    case A::calActAddLine1:
        result = Reset_calActLine1();
        break;
    case A::calActAddLine2:
        result = Reset_calActLine2();
        break;
    case A::calActMoveGridPaused:
        if (NrofCall == 2 && c)
            c->SetCalibrationAction(A::calActMoveGrid);
        break;
    case A::calActNone:
        result = Reset_calActNone();
        break;
    default:
        break;
    }
    if (bRemoveTemporaryLines)
        if (twControlObjectX *control = getControlObject())
            control->DelTempConst_Lines(0);
    if (result)
        resetFrontEnd();
    const twProjectManagementClass *project = getProjectManagement();
    if (TImageEnVect *box = project ? project->PaintBox() : nullptr)
        box->ForceUpdate();
}
