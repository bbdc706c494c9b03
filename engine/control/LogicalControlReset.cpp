#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/ControlObjectX.h"
#include "engine/control/FrontEndClass.h"
#include "engine/control/LogicalControlClass.h"
#include "engine/control/RunningCalibration.h"
#include "engine/model/ActiveList.h"
#include "engine/model/CollectedPointList.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"

namespace {

using CommonStructs::vxAktion;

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
        if (TImageEnVect *box = project->PaintBox())
            box->ForceUpdate();
        return false;
    }
    const twActiveList *active = project->ActiveList();
    if (active && active->Count() > 0 && control->Aktion() == vxAktion::actSelect)
        control->SetAllInactive(true);
    control->SetAction(vxAktion::actSelect);
    return true;
}

void LogicalControlClass::Reset(int NrofCall, bool bRemoveTemporaryLines)
{
    (void)bRemoveTemporaryLines;
    twvxCalibrationClass *c = runningCalibration();
    bool result = true;
    switch (runningCalibrationStep()) {
    case vxCalibrationAction::calActMoveGridPaused:
        if (NrofCall == 2 && c)
            c->SetCalibrationAction(vxCalibrationAction::calActMoveGrid);
        break;
    case vxCalibrationAction::calActAdaptValue:
        if (c)
            c->Reset_AdaptValue();
        break;
    case vxCalibrationAction::calActNone:
        result = Reset_calActNone();
        break;
    default:
        // The steps of a running calibration keep their own state here.
        break;
    }
    if (result)
        if (twFrontEndClass *front = getFrontEnd())
            front->Reset();
    const twProjectManagementClass *project = getProjectManagement();
    if (TImageEnVect *box = project ? project->PaintBox() : nullptr)
        box->ForceUpdate();
}
