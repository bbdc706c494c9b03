#include "engine/control/FrontEndCalibrationControls.h"

#include "engine/calibration/RenderControlClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/ActionClass.h"
#include "engine/control/FrontEndClass.h"
#include "engine/control/LogicalControlClass.h"
#include "engine/control/LogicalFrontendClass.h"
#include "engine/control/UpdateLock.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

namespace frontendcalibration {

namespace {

twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

void renderView(twProjectManagementClass *p)
{
    if (RenderControlClass *render = p->RenderControl())
        render->RenderMode_View(nullptr, true);
}

} // namespace

bool GetFillingOn()
{
    const twSettings *settings = GetSettings();
    return settings && settings->GetRenderMode() != 0;
}

int SetKalibrierung(int idx, bool doUpdateGUI)
{
    twProjectManagementClass *p = project();
    const int count = p ? p->RoomCount() : 0;
    if (count <= 0)
        return -1;
    const int room = ((idx % count) + count) % count;
    {
        MUpdateLock lock(1);
        for (int i = 0; i < count; ++i)
            p->SetRoomAndElementVisibilityAndActivation(i, false, false);
        p->RoomSet(room);
        if (twZoomObject *zoom = p->ZoomObj())
            zoom->checkStretchPicture();
        p->SetRoomAndElementVisibilityAndActivation(room, true, true);
        if (LogicalControlClass *logical = getLogicalControl())
            logical->Reset(1, false);
    }
    renderView(p);
    twFrontEndClass *front = getFrontEnd();
    if (doUpdateGUI && front)
        front->Reset();
    if (twActionClass *actions = getActionClass())
        actions->KalibrierungSet(idx);
    if (front)
        front->showProjectChangedState();
    return room;
}

bool NewCalibration(const std::function<void()> &create)
{
    twProjectManagementClass *p = project();
    if (!p)
        return false;
    if (const twvxCalibrationClass *calibration = p->Calibration(); calibration && calibration->calibrating())
        return false;
    if (create)
        create();
    if (twvxDynamicSettingsClass *dyn = p->DynamicSettings())
        dyn->SetProjectChanged(true);
    return true;
}

void RenderAllCalibrations()
{
    twProjectManagementClass *p = project();
    if (!p)
        return;
    RenderControlClass::applyFillState(GetFillingOn());
    {
        MUpdateLock lock(1);
        const int count = p->RoomCount();
        if (count <= 1) {
            renderView(p);
        } else {
            const int current = p->RoomNr();
            twZoomObject *zoom = p->ZoomObj();
            for (int i = 0; i < count; ++i) {
                if (!zoom || i >= zoom->StretchParamsCount() || !zoom->StretchParamsByIndex(i).bVisible)
                    continue;
                p->ActualRoomAndStretch(i, false);
                renderView(p);
            }
            p->ActualRoomAndStretch(current, false);
        }
    }
    if (twFrontEndClass *front = getFrontEnd())
        front->forceRepaint();
}

RenderModeButtons renderModeButtons(int renderMode)
{
    return {renderMode == 0, renderMode == 2 || renderMode == 3, renderMode == 4};
}

int alphaChannelButton(int alphaChannelPerc)
{
    return alphaChannelPerc == 100 || alphaChannelPerc == 66 || alphaChannelPerc == 33 ? alphaChannelPerc : 0;
}

} // namespace frontendcalibration
