// The front end's calibration-way buttons: the measuring plane by grid or
// by scale starts a calibration layer; the by-value buttons choose how the
// running calibration takes its reference lengths.

#include "engine/control/frontend/FrontEndClass.h"

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/view/DrawObject.h"

#include <QAction>

namespace {

twvxCalibrationClass *calibration()
{
    twProjectManagementClass *p = controlaccess::project();
    return p ? p->Calibration() : nullptr;
}

// The interaction reset; with lines also the temporary lines go.
void interactionReset(bool withLines)
{
    if (LogicalControlClass *logical = getLogicalControl())
        logical->Reset(1, withLines);
}

void drawingOff()
{
    if (vxZeichenObjekt_InteractionClass *draw = vxZeichenObjekt_InteractionClass::instance())
        draw->SetzeichnenAktiv(false);
}

void startMeasuringPlane(
    MCalibrationMethod method, MCalibrationByValue byValue, MSpeedButton *sb, QAction *mi, bool stateOn)
{
    if (twCatchObject *catcher = controlaccess::catcher())
        catcher->Fangenabled = true;
    twvxCalibrationClass *c = calibration();
    if (!c)
        return;
    c->SetCalibrationMethod(method);
    c->CalibrationByValueMethod = byValue;
    c->AddCalibrationLayer(false, true);
    if (LogicalFrontendClass *gui = getLogicalFrontend()) {
        gui->ControlState_actSelect_calActNone();
        if (stateOn)
            gui->ControlState_On(sb, mi);
    }
}

} // namespace

void twFrontEndClass::MessebeneByGridClick(bool state, MSpeedButton *sb, QAction *mi)
{
    if (!state) {
        interactionReset(false);
        return;
    }
    startMeasuringPlane(
        MCalibrationMethod::CalibrationMethodByGrid, MCalibrationByValue::calBy2Values, sb, mi, true);
}

void twFrontEndClass::MessebeneByScaleClick(bool state, MSpeedButton *sb, QAction *mi)
{
    if (!state) {
        interactionReset(false);
        return;
    }
    startMeasuringPlane(
        MCalibrationMethod::CalibrationMethodByScale, MCalibrationByValue::calByScale, sb, mi, sb && mi);
}

void twFrontEndClass::KalibrierungBy1ValueClick(bool state)
{
    if (!state) {
        drawingOff();
        interactionReset(true);
        return;
    }
    if (twvxCalibrationClass *c = calibration()) {
        c->CalibrationByValueMethod = MCalibrationByValue::calBy1Value;
        c->StepCalibrationLayer();
    }
    Reset();
}

void twFrontEndClass::KalibrierungBy2ValuesClick(bool state)
{
    // Reference lines run along the plane's edges: orthogonal either way.
    SetOrthogonalMode(true);
    twvxCalibrationClass *c = calibration();
    if (!state) {
        drawingOff();
        if (c)
            c->SetCalibrationAction(vxCalibrationAction::calActAddLine1);
        interactionReset(true);
        return;
    }
    if (c) {
        c->CalibrationByValueMethod = MCalibrationByValue::calBy2Values;
        c->StepCalibrationLayer();
    }
    Reset();
}

void twFrontEndClass::KalibrierungByScaleClick(bool state, MSpeedButton *sb, QAction *mi)
{
    if (state) {
        MessebeneByScaleClick(state, sb, mi);
        return;
    }
    drawingOff();
    interactionReset(true);
}
