#include "common/enginehelpers/EngineFiles.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/controller/LogicalFrontendLookup.h"
#include "engine/control/controller/RunningCalibration.h"
#include "engine/model/ActiveList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QAction>

using namespace logicalfrontend;

namespace {

using CommonStructs::vxAktion;

bool firstCalibrationUnfinished()
{
    const twvxCalibrationClass *c = runningCalibration();
    return c && c->IsFirstAndNotFinishedCalibration();
}

bool startPictureShown()
{
    return LogicalFrontendClass::isStartPictureShown();
}

} // namespace

bool LogicalFrontendClass::isStartPictureShown()
{
    const twProjectManagementClass *project = getProjectManagement();
    const twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!zoom)
        return true;
    const MStretchParams &sp = zoom->currentStretchParams();
    const auto isStart = [](const QString &path) { return path.isEmpty() || IsStartPicturePath(path); };
    return isStart(sp.Picturename.FilePath) || isStart(sp.SourcePicture.FilePath);
}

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

void LogicalFrontendClass::ResetComponentListpreFirstCalibrationCommandComponentList()
{
    DisableComponentListpreFirstCalibrationCommandComponentList();
    EnableComponentListpreFirstCalibrationCommandComponentList();
}

// The line commands stay an empty group, so these switch the command group.
void LogicalFrontendClass::EnableComponentListCommandComponentList()
{
    EnableComponentList(CommandComponentList);
}

void LogicalFrontendClass::DisableComponentListCommandComponentList()
{
    DisableComponentList(CommandComponentList);
}

void LogicalFrontendClass::ResetComponentListCommandComponentList()
{
    ResetComponentList(CommandComponentList);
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
    if (active && active->Enabled())
        EnableActiveListControls();
    else
        DisableActiveListControls();
}

void LogicalFrontendClass::EnableActiveListControls()
{
    EnableComponentList(TransformComponentList);
    const bool points = twvxDynamicSettingsClass::CanSetInInsertOrDeletePoint();
    for (const char *name : {"PointAddSB", "PointDelSB"})
        setEnabled(control(QString::fromLatin1(name)), points);
    EnableSolarControls();
}

void LogicalFrontendClass::DisableActiveListControls()
{
    DisableComponentList(TransformComponentList);
    DisableSolarControls();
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
        ResetComponentListCommandComponentList();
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
    DisableComponentListCommandComponentList();
    DisableComponentList(TransformComponentList);
    DisableActiveListControls();
    setDeductionItemsEnabled(false);
}

void LogicalFrontendClass::ControlState_actSelect_calActMoveGrid()
{
    const twvxCalibrationClass *c = runningCalibration();
    const bool lens = c && c->bLensCorrectionEnabled;
    const bool first = firstCalibrationUnfinished();
    // The pre-first group holds the calibration page, buttons of the
    // calibration ways included: it goes first, so that the ways decide.
    if (first && lens)
        EnableComponentList(preFirstCalibrationCommandComponentList);
    else
        DisableComponentList(preFirstCalibrationCommandComponentList);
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

void LogicalFrontendClass::ControlState_On(QObject *sb, QObject *mi)
{
    press(sb);
    press(mi);
}

namespace {

void disableCalibrationWays(LogicalFrontendClass &l)
{
    l.DisableComponentList(l.MessebeneComponentList);
    l.DisableComponentList(l.KalibrierungByScaleComponentList);
    l.DisableComponentList(l.KalibrierungBy1ValueComponentList);
    l.DisableComponentList(l.KalibrierungBy2ValuesComponentList);
}

} // namespace

void LogicalFrontendClass::ControlState_actConstruct2_calActAdaptValue()
{
    disableCalibrationWays(*this);
    const twvxCalibrationClass *c = runningCalibration();
    const vxCalibrationAction way = c ? c->lastCalibrationAction : vxCalibrationAction::calActNone;
    ComponentList *group = &KalibrierungBy2ValuesComponentList;
    QString button = QStringLiteral("CalibrationBy2Values");
    if (way == vxCalibrationAction::calActAddOnlyOneLine) {
        group = &KalibrierungBy1ValueComponentList;
        button = QStringLiteral("CalibrationBy1Value");
    } else if (way == vxCalibrationAction::calActAddScaleLine) {
        group = &KalibrierungByScaleComponentList;
        button = QStringLiteral("CalibrationByScale");
    }
    EnableComponentList(*group);
    ControlState_On(control(button + QLatin1String("SB")), control(button + QLatin1String("MM")));
}

void LogicalFrontendClass::Enable_calActAdaptValue()
{
    disableCalibrationWays(*this);
    if (twvxCalibrationClass *c = runningCalibration())
        c->Enable_AdaptValue();
}

void LogicalFrontendClass::Disable_calActAdaptValue()
{
    ControlState_actConstruct2_calActAdaptValue();
    if (twvxCalibrationClass *c = runningCalibration())
        c->Disable_AdaptValue();
}

void LogicalFrontendClass::EnableAdaptValueMode()
{
    Enable_calActAdaptValue();
}

void LogicalFrontendClass::DisableAdaptValueMode()
{
    Disable_calActAdaptValue();
}

void LogicalFrontendClass::ControlState(vxAktion a, vxCalibrationAction s)
{
    if (a == vxAktion::actSelect || a == vxAktion::actSelectTwo) {
        const twvxCalibrationClass *c = runningCalibration();
        if (s == vxCalibrationAction::calActNone
            && (startPictureShown() || (c && c->IsFirstAndJustFinishedCalibration())))
            ControlState_actSelect_calActNone_noPictureLoaded();
        else if (s == vxCalibrationAction::calActNone)
            ControlState_actSelect_calActNone_PictureLoaded();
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
        else if (s == vxCalibrationAction::calActAdaptValue)
            ControlState_actConstruct2_calActAdaptValue();
    }
}
