#include "common/enginehelpers/EngineFiles.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/GUIControlForm.h"
#include "engine/control/LogicalFrontendClass.h"
#include "engine/control/RunningCalibration.h"
#include "engine/model/ActiveList.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QAction>

namespace {

using CommonStructs::vxAktion;

bool firstCalibrationUnfinished()
{
    const twvxCalibrationClass *c = runningCalibration();
    return c && c->IsFirstAndNotFinishedCalibration();
}

bool startPictureShown()
{
    const twProjectManagementClass *project = getProjectManagement();
    const twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!zoom)
        return true;
    const MStretchParams &sp = zoom->currentStretchParams();
    const auto isStart = [](const QString &path) { return path.isEmpty() || IsStartPicturePath(path); };
    return isStart(sp.Picturename.FilePath) || isStart(sp.SourcePicture.FilePath);
}

} // namespace

void LogicalFrontendClass::EnableComponentListpreFirstCalibrationCommandComponentList()
{
    if (runningCalibrationStep() == vxCalibrationAction::calActNone && startPictureShown())
        EnableComponentList(preFirstCalibrationCommandComponentList);
}

void LogicalFrontendClass::DisableComponentListpreFirstCalibrationCommandComponentList()
{
    if (runningCalibrationStep() == vxCalibrationAction::calActNone && startPictureShown())
        DisableComponentList(preFirstCalibrationCommandComponentList);
}

void LogicalFrontendClass::setDeductionItemsEnabled(bool enabled)
{
    const TGUIControlForm *main = TGUIControlForm::instance();
    if (!main)
        return;
    for (const char *name : {"FlaechenModeMM", "LochModeMM"})
        if (QAction *item = main->menuItem(QString::fromLatin1(name)))
            item->setEnabled(enabled);
}

void LogicalFrontendClass::HandleActiveListControls()
{
    const twProjectManagementClass *project = getProjectManagement();
    const twActiveList *active = project ? project->ActiveList() : nullptr;
    if (active && active->Enabled()) {
        EnableComponentList(TransformComponentList);
        EnableActiveListControls();
    } else {
        DisableComponentList(TransformComponentList);
        DisableActiveListControls();
    }
}

void LogicalFrontendClass::ControlState_actSelect_calActNone()
{
    if (isCalibrated()) {
        EnableComponentList(MessebeneComponentList);
        DisableComponentList(KalibrierungByScaleComponentList);
        EnableComponentList(KalibrierungByScaleComponentList);
        DisableComponentList(KalibrierungBy1ValueComponentList);
        DisableComponentList(KalibrierungBy2ValuesComponentList);
        EnableComponentList(KalibrierungListComponentList);
        DisableComponentListpreFirstCalibrationCommandComponentList();
        ResetComponentList(CommandComponentList);
        ResetComponentList(TransformComponentList);
        setDeductionItemsEnabled(true);
        HandleActiveListControls();
        return;
    }
    ResetComponentList(MessebeneComponentList);
    ResetComponentList(KalibrierungByScaleComponentList);
    DisableComponentList(KalibrierungBy1ValueComponentList);
    DisableComponentList(KalibrierungBy2ValuesComponentList);
    DisableComponentList(KalibrierungListComponentList);
    if (firstCalibrationUnfinished()) {
        DisableComponentListpreFirstCalibrationCommandComponentList();
        EnableComponentListpreFirstCalibrationCommandComponentList();
        if (twvxCalibrationClass *c = runningCalibration())
            c->bLensCorrectionEnabled = false;
    } else {
        DisableComponentListpreFirstCalibrationCommandComponentList();
    }
    DisableComponentList(CommandComponentList);
    DisableComponentList(TransformComponentList);
    DisableActiveListControls();
    setDeductionItemsEnabled(false);
}

void LogicalFrontendClass::ControlState_actSelect_calActMoveGrid()
{
    const twvxCalibrationClass *c = runningCalibration();
    const bool lens = c && c->bLensCorrectionEnabled;
    const bool first = firstCalibrationUnfinished();
    if (first && !lens)
        EnableComponentList(MessebeneComponentList);
    else
        DisableComponentList(MessebeneComponentList);
    DisableComponentList(KalibrierungByScaleComponentList);
    DisableComponentList(KalibrierungBy1ValueComponentList);
    DisableComponentList(KalibrierungBy2ValuesComponentList);
    if (!lens) {
        if (c && c->CalibrationByValueMethod == MCalibrationByValue::calByScale) {
            EnableComponentList(KalibrierungByScaleComponentList);
        } else {
            EnableComponentList(KalibrierungBy1ValueComponentList);
            EnableComponentList(KalibrierungBy2ValuesComponentList);
        }
    }
    DisableComponentList(KalibrierungListComponentList);
    if (first && lens)
        EnableComponentList(preFirstCalibrationCommandComponentList);
    else
        DisableComponentList(preFirstCalibrationCommandComponentList);
    DisableComponentList(CommandComponentList);
    DisableComponentList(TransformComponentList);
    setDeductionItemsEnabled(false);
}

void LogicalFrontendClass::ControlState_actCalibrate()
{
    for (ComponentList *list :
        {&MessebeneComponentList, &KalibrierungByScaleComponentList, &KalibrierungBy1ValueComponentList,
            &KalibrierungBy2ValuesComponentList, &KalibrierungListComponentList,
            &preFirstCalibrationCommandComponentList, &CommandComponentList, &TransformComponentList})
        DisableComponentList(*list);
}

void LogicalFrontendClass::ControlState_actConstruct2_calActAddOnlyOneLine()
{
    ControlState_actCalibrate();
    EnableComponentList(KalibrierungBy1ValueComponentList);
}

void LogicalFrontendClass::ControlState_actConstruct2_calActAddScaleLine()
{
    ControlState_actCalibrate();
    EnableComponentList(KalibrierungByScaleComponentList);
}

void LogicalFrontendClass::ControlState_actConstruct2_calActAddLine1()
{
    ControlState_actCalibrate();
    EnableComponentList(KalibrierungBy2ValuesComponentList);
}

void LogicalFrontendClass::ControlState(vxAktion a, vxCalibrationAction s)
{
    if (a == vxAktion::actSelect || a == vxAktion::actSelectTwo) {
        if (s == vxCalibrationAction::calActNone)
            ControlState_actSelect_calActNone();
        else if (s == vxCalibrationAction::calActMoveGrid)
            ControlState_actSelect_calActMoveGrid();
    } else if (a == vxAktion::actCalibrate) {
        ControlState_actCalibrate();
    } else if (a == vxAktion::actConstruct2) {
        if (s == vxCalibrationAction::calActAddOnlyOneLine)
            ControlState_actConstruct2_calActAddOnlyOneLine();
        else if (s == vxCalibrationAction::calActAddLine1)
            ControlState_actConstruct2_calActAddLine1();
        else if (s == vxCalibrationAction::calActAddScaleLine)
            ControlState_actConstruct2_calActAddScaleLine();
    }
}
