#include "engine/control/frontend/FrontEndCalibrationControls.h"

#include "engine/calibration/PictureHandlingClass.h"
#include "engine/calibration/RenderControlClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QComboBox>
#include <QImageReader>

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

MCalibrationCommands defaultCommands()
{
    return {[] {
                if (twActionClass *action = getActionClass())
                    action->neueKalibrierungErstellen();
                else
                    AddStretchViewAndRoom(project());
            },
        [](bool copyActPicture) {
            if (twActionClass *action = getActionClass())
                action->neueKalibrierungSetzen(copyActPicture);
            else
                AddStretchViewAndRoom(project());
        },
        [](int, int) {}};
}

} // namespace

MCalibrationCommands &calibrationCommands()
{
    static MCalibrationCommands commands = defaultCommands();
    return commands;
}

void resetCalibrationCommands()
{
    calibrationCommands() = defaultCommands();
}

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
    const int oldRoom = p->RoomNr();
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
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->Reset();
    }
    renderView(p);
    twFrontEndClass *front = getFrontEnd();
    if (doUpdateGUI) {
        if (front)
            front->Reset();
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->CheckNavs();
        if (front)
            front->updateGUI();
        if (twZoomOperationClass *zoomOps = getZoomOperation())
            zoomOps->ZoomGrenzen();
    }
    if (const auto &roomChanged = calibrationCommands().RoomChanged)
        roomChanged(room, oldRoom);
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
    if (twFrontEndClass *front = getFrontEnd())
        front->updateGUI();
    return true;
}

int KalibrierungNextClick()
{
    twProjectManagementClass *p = project();
    if (!p)
        return -1;
    int room = 0;
    {
        MUpdateLock lock(1);
        room = p->RoomNext(false, false);
        if (LogicalControlClass *logical = getLogicalControl())
            logical->Reset(1, false);
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->Reset();
    }
    if (twZoomObject *zoom = p->ZoomObj())
        zoom->checkStretchPicture();
    return room;
}

QList<std::pair<QString, int>> stretchItems()
{
    QList<std::pair<QString, int>> names;
    if (twProjectManagementClass *p = project())
        p->GetRoomNames(names);
    for (auto &[name, k] : names)
        name = QStringLiteral("%1 (%2)").arg(name).arg(k);
    return names;
}

int AssignStretch2Control(QComboBox *cb)
{
    twProjectManagementClass *p = project();
    const int current = p ? p->RoomNr() : -1;
    if (!cb)
        return current;
    cb->clear();
    for (const auto &[text, k] : stretchItems())
        cb->addItem(text, k);
    cb->setCurrentIndex(cb->findData(current));
    return current;
}

bool AddPictureToLayer(TImageEnVect *surface, const QString &Filename, bool doLayerSync)
{
    if (!surface)
        return false;
    imageview::PictureLayer *layer = surface->currentLayer();
    const QImage picture = QImageReader(Filename).read();
    if (!layer || picture.isNull())
        return false;
    layer->image = picture;
    layer->pictureSource.reset();
    layer->LFilename = Filename;
    layer->ResizedWidth = picture.width();
    layer->ResizedHeight = picture.height();
    if (doLayerSync) {
        surface->SetLayersSync(true);
        surface->Update();
        surface->SetLayersSync(false);
    } else {
        surface->Update();
    }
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
