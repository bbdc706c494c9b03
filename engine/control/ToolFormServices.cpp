#include "engine/control/ToolFormServices.h"

#include "engine/calibration/PictureHandlingClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/GUIControlForm.h"
#include "engine/control/KvoNavBarComponent.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"

void MToolFormServices::addPicture(bool duplicate)
{
    if (PictureHandlingClass *pictures = getPictureHandling())
        pictures->addPicture(duplicate);
}

void MToolFormServices::delActPicture()
{
    if (PictureHandlingClass *pictures = getPictureHandling())
        pictures->delActPicture();
}

void MToolFormServices::setProjectChanged(bool changed)
{
    if (twProjectManagementClass *p = getProjectManagement(); p && p->DynamicSettings())
        p->DynamicSettings()->SetProjectChanged(changed);
}

void MToolFormServices::selectNavStep(int step)
{
    if (TGUIControlForm *form = TGUIControlForm::instance(); form && form->HuellflaecheNavbar)
        if (step < form->HuellflaecheNavbar->NavCount())
            form->HuellflaecheNavbar->setSelectedNav(step);
}

void MToolFormServices::focusSurface()
{
    if (TGUIControlForm *form = TGUIControlForm::instance(); form && form->pb)
        form->pb->setFocus();
}

bool MToolFormServices::actRoomCalibratedOrFilled() const
{
    const twProjectManagementClass *p = getProjectManagement();
    const twStructure *room = p ? p->ActRoom() : nullptr;
    return room && (room->isCalibrated() || p->NumberOfElementsinRoom() > 0);
}

void MToolFormServices::resetCalibration()
{
    if (twProjectManagementClass *p = getProjectManagement())
        if (twStructure *room = p->ActRoom())
            room->resetCalibration();
}

namespace {
twvxCalibrationClass *calibration()
{
    twProjectManagementClass *p = getProjectManagement();
    return p ? p->Calibration() : nullptr;
}
} // namespace

bool MToolFormServices::isFirstAndNotFinishedCalibration() const
{
    const twvxCalibrationClass *c = calibration();
    return c && c->IsFirstAndNotFinishedCalibration();
}

void MToolFormServices::addCalibrationGrid(double percent)
{
    if (twvxCalibrationClass *c = calibration())
        c->AddCalibrationGrid(percent);
}

void MToolFormServices::forceUpdate()
{
    if (vxZeichenObjekt_InteractionClass *draw = vxZeichenObjekt_InteractionClass::instance())
        draw->ForceUpdate();
}

void MToolFormServices::calibrationButtonClicked(const QString &buttonName)
{
    if (TGUIControlForm *form = TGUIControlForm::instance())
        form->calibrationWayButtonClicked(buttonName);
}
