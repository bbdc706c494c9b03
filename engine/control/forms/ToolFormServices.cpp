#include "engine/control/forms/ToolFormServices.h"

#include "engine/calibration/PictureHandlingClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"

#include <utility>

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

void MToolFormServices::navStepSelected(int step)
{
    if (LogicalFrontendClass *gui = getLogicalFrontend())
        gui->NavigatorStepSelected(step);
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

void MToolFormServices::commandElementButtonClick(bool down, MSpeedButton *button, QAction *item)
{
    if (twFrontEndClass *front = getFrontEnd())
        front->CommandElementButtonClick(down, button, item);
}

void MToolFormServices::toggleButtonClick(const QString &buttonName, bool down, QAction *item)
{
    twFrontEndClass *front = getFrontEnd();
    TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    if (!front)
        return;
    MSpeedButton *button = tools ? tools->speedButton(buttonName) : nullptr;
    using Handler = void (twFrontEndClass::*)(bool, MSpeedButton *, QAction *);
    static const std::pair<const char *, Handler> handlers[] = {
        {"RechteckauswahlSB", &twFrontEndClass::RechteckauswahlClick},
        {"MoveSB", &twFrontEndClass::MoveClick},
        {"RotateSB", &twFrontEndClass::RotateClick},
        {"MirrorSB", &twFrontEndClass::MirrorClick},
        {"MoveAndPasteSB", &twFrontEndClass::MoveAndPasteClick},
        {"ModuleSingleRemoveSB", &twFrontEndClass::SolarModuleRemoveSingleClick},
    };
    for (const auto &[name, handler] : handlers)
        if (buttonName == QLatin1String(name)) {
            (front->*handler)(down, button, item);
            return;
        }
    if (buttonName == QLatin1String("PointAddSB"))
        front->PointAddClick(down, button);
    else if (buttonName == QLatin1String("PointDelSB"))
        front->PointDelClick(down, button);
}

void MToolFormServices::removeClick()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->RemoveClick();
}

void MToolFormServices::addHelpLine()
{
    if (twActionClass *actions = getActionClass())
        actions->AddElement(CommonStructs::MRaumElemente::reHLinie, 255);
}

void MToolFormServices::setActSelect()
{
    if (twControlObjectX *control = getControlObject())
        control->SetAction(CommonStructs::vxAktion::actSelect);
}

void MToolFormServices::zoomGrenzen()
{
    if (twZoomOperationClass *zoom = getZoomOperation())
        zoom->ZoomGrenzen();
}

void MToolFormServices::zoomArea()
{
    if (twZoomOperationClass *zoom = getZoomOperation())
        zoom->ZoomArea();
}
