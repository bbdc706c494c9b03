#include "engine/control/forms/ToolFormServices.h"

#include "engine/calibration/PictureHandlingClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/frontend/FrontEndMappingControls.h"
#include "engine/files/Kartierungsverwaltung.h"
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
    // As a click on the step's header, so the step's controls and the
    // assistant follow.
    if (TGUIControlForm *form = TGUIControlForm::instance(); form && form->HuellflaecheNavbar)
        form->HuellflaecheNavbar->showNav(step);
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

void MToolFormServices::bildOeffnen()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->BildOeffnenSBClick();
}

bool MToolFormServices::isStartPictureLoaded() const
{
    const twFrontEndClass *front = getFrontEnd();
    return front && front->IsStartPictureLoaded();
}

void MToolFormServices::fangTimerTimer()
{
    if (twActionClass *actions = getActionClass())
        actions->FangTimerTimer();
}

void MToolFormServices::popupCommand(const QString &itemName, QObject *component)
{
    twActionClass *actions = getActionClass();
    twFrontEndClass *front = getFrontEnd();
    vx09Kartierungsverwaltung *mappings = getKartierungsverwaltung();
    // A mapping image stands for its mapping; a combo box for its item's.
    const int imageMapping
        = component ? twFrontEndMappingControls::mappingOfImageName(component->objectName()) : -1;
    if (itemName == QLatin1String("KartierungOwnerDrawPMPopup")) {
        if (front)
            front->KartierungOwnerDrawPMPopup(component);
    } else if (itemName == QLatin1String("KartierungseigenschaftenPM")) {
        if (mappings && imageMapping >= 0 && mappings->KartierungEditSettings(imageMapping) && actions)
            actions->RenderMappingUpdate();
    } else if (itemName == QLatin1String("KartierungAufAuswahlPM")) {
        if (mappings && imageMapping >= 0)
            mappings->CardToChoice(imageMapping);
        else if (front)
            front->CardByControlToChoice(component);
    } else if (itemName == QLatin1String("PropertiesPM")) {
        if (actions)
            actions->QueryProperties(true);
    } else if (itemName == QLatin1String("HFRolladenkastenLoeschenPUM")) {
        if (actions)
            actions->deleteActiveHFRolladenkasten();
    } else if (itemName == QLatin1String("HFFensterfascheLoeschenPUM")) {
        if (actions)
            actions->deleteActiveHFFensterfasche();
    }
}

void MToolFormServices::setVisibleElementKinds(unsigned kinds)
{
    vxZeichenObjekt_InteractionClass *draw = vxZeichenObjekt_InteractionClass::instance();
    TImageEnVect *box = draw ? draw->PaintBox() : nullptr;
    if (!box)
        return;
    imageview::TIEVObjectKindSet set;
    for (int member = 1; member <= 14; ++member)
        if (kinds & (1u << member))
            set.insert(imageview::TIEVObjectKind(member));
    box->visibleElementKinds = set;
    box->Update();
}

MMappingSample MToolFormServices::mappingSample(const QString &imageName) const
{
    const vx09Kartierungsverwaltung *mappings = getKartierungsverwaltung();
    const twFrontEndClass *front = getFrontEnd();
    const int nr = twFrontEndMappingControls::mappingOfImageName(imageName);
    if (!mappings || !front || nr < 0)
        return {};
    using K = vx09Kartierungsverwaltung;
    MMappingSample sample;
    sample.hint = K::GetStdNameOfKartierung(nr);
    if (K::isFlaechenKart(nr))
        sample.image = mappings->MappingAreaImage(nr - K::MappingAreaNr + 1, front->getAreaMappingNr());
    else if (K::isLineKart(nr))
        sample.image = mappings->MappingLineImage(nr - K::MappingLineNr + 1, front->getLineMappingNr());
    else if (nr < K::MappingSolarModulNr)
        sample.image = mappings->MappingSolarImage(nr, front->getSolarDachNr());
    else
        sample.image = mappings->MappingSolarImage(nr, front->getSolarModulNr());
    return sample;
}

void MToolFormServices::mappingImageClicked(const QObject *image)
{
    twFrontEndClass *front = getFrontEnd();
    if (!front || !image)
        return;
    const QString name = image->objectName();
    if (name.startsWith(QLatin1String("MappingFl")))
        front->selectMappingArea(image);
    else if (name.startsWith(QLatin1String("MappingL")))
        front->selectMappingLine(image);
    else if (name.startsWith(QLatin1String("SolarDach")))
        front->selectSolarDach(image);
    else if (name.startsWith(QLatin1String("SolarModule")))
        front->selectSolarModul(image);
}
