#include "engine/calibration/PictureHandlingClass.h"

#include "common/system/Prompt.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

void PictureHandlingClass::addPicture(bool copyActPicture)
{
    twProjectManagementClass *p = project();
    if (!p)
        return;
    neueKalibrierungSetzen(copyActPicture);
    selectPicture(p->RoomCount() - 1);
    setProjectChanged();
}

void PictureHandlingClass::delActPicture()
{
    twProjectManagementClass *p = project();
    if (!p)
        return;
    if (!prompt().confirm(
            tr("Wollen Sie die aktuelle Kalibrierung wirklich löchen?\n\r(alle Vektoren werden gelöscht)")))
        return;
    const int idx = p->RoomNr();
    if (!KalibrierungLoeschen(idx))
        return;
    const int count = p->RoomCount();
    if (count > 0)
        selectPicture(idx % count);
    setProjectChanged();
}

twProjectManagementClass *PictureHandlingClass::project() const
{
    return getProjectManagement();
}

// The action class's calibration commands; without it a room with its
// stretch view.
void PictureHandlingClass::neueKalibrierungSetzen(bool copyActPicture)
{
    if (twActionClass *action = getActionClass()) {
        action->neueKalibrierungSetzen(copyActPicture);
        return;
    }
    AddStretchViewAndRoom(project());
}

void AddStretchViewAndRoom(twProjectManagementClass *project)
{
    if (!project)
        return;
    if (twZoomObject *zoom = project->ZoomObj())
        zoom->AddStretchview();
    project->AddRoom();
}

bool PictureHandlingClass::KalibrierungLoeschen(int idx)
{
    if (twActionClass *action = getActionClass())
        return action->KalibrierungLoeschen(idx);
    twProjectManagementClass *p = project();
    if (!p || idx < 0 || idx >= p->RoomCount() || p->RoomCount() < 2)
        return false;
    p->DeleteRoom(idx);
    return true;
}

void PictureHandlingClass::selectPicture(int index)
{
    if (twFrontEndClass *front = getFrontEnd()) {
        front->SetKalibrierung(index, true);
        front->updateGUI();
    } else if (twProjectManagementClass *p = project()) {
        p->setActualRoomAndStretch(index);
    }
}

void PictureHandlingClass::setProjectChanged()
{
    if (twProjectManagementClass *p = project(); p && p->DynamicSettings())
        p->DynamicSettings()->SetProjectChanged(true);
}

PictureHandlingClass *getPictureHandling()
{
    return MEngineSingleton<PictureHandlingClass>::get();
}

PictureHandlingClass *CreatePictureHandling()
{
    return MEngineSingleton<PictureHandlingClass>::create();
}

void FreePictureHandling()
{
    MEngineSingleton<PictureHandlingClass>::free();
}
