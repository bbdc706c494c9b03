#include "engine/control/actions/ActionClassServices.h"

#include "common/files/ProgramFolders.h"
#include "engine/calibration/RenderControlClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/frontend/FrontEndMappingControls.h"
#include "engine/elements/ElementModificationUnit.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/RoomElement.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {
twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

RenderControlClass *renderControl()
{
    twProjectManagementClass *p = project();
    return p ? p->RenderControl() : nullptr;
}
} // namespace

void twActionClassServices::setUpdateEnabled(bool enabled, int tag)
{
    if (vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance())
        facade->setUpdateEnabled(enabled, tag);
}

void twActionClassServices::setForceUpdateEnabled(bool enabled)
{
    if (vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance())
        facade->setForceUpdateenabled(enabled);
}

void twActionClassServices::repaint()
{
    if (TImageEnVect *box = surface())
        box->Update();
}

void twActionClassServices::setBusyCursor(bool busy)
{
    // One override at most, so that every busy cursor is taken back.
    static bool shown = false;
    if (busy && !shown)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy && shown)
        QApplication::restoreOverrideCursor();
    shown = busy;
}

TImageEnVect *twActionClassServices::surface() const
{
    vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance();
    return facade ? facade->PaintBox() : nullptr;
}

void twActionClassServices::renderElement(twBase *element)
{
    if (RenderControlClass *render = renderControl())
        render->RenderMode_View(element, true);
}

void twActionClassServices::renderAll()
{
    if (RenderControlClass *render = renderControl())
        render->RenderMode_View(nullptr, true);
}

void twActionClassServices::renderElementCreated(twBase *element)
{
    if (RenderControlClass *render = renderControl())
        render->ElementCreated(dynamic_cast<twAttributObjekt *>(element));
}

// A finished calibration shows the picture with lines only.
void twActionClassServices::renderCalibrationFinished()
{
    if (RenderControlClass *render = renderControl())
        render->SetRenderMode(0);
}

void twActionClassServices::checkStretchParams(twAttributObjekt *)
{
    if (twFrontEndClass *front = getFrontEnd())
        front->Reset();
    if (LogicalFrontendClass *logical = getLogicalFrontend())
        logical->CheckStretchParams();
}

bool twActionClassServices::isDesignToolActive() const
{
    const TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    return tools && tools->isDesignToolDown();
}

void twActionClassServices::toolFormPastElementConstruction(twBase *element)
{
    if (TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance())
        tools->PastElementConstruction(element);
}

bool twActionClassServices::doUtilize() const
{
    const twFrontEndClass *front = getFrontEnd();
    return !front || front->doUtilize();
}

bool twActionClassServices::isFirstAndNotFinishedCalibration() const
{
    const twProjectManagementClass *p = project();
    const twvxCalibrationClass *calibration = p ? p->Calibration() : nullptr;
    return calibration && calibration->IsFirstAndNotFinishedCalibration();
}

void twActionClassServices::resetCards()
{
    if (vx09Kartierungsverwaltung *mappings = getKartierungsverwaltung())
        mappings->resetCards();
}

void twActionClassServices::mappingsAlphaChanged(int alpha)
{
    vx09Kartierungsverwaltung *mappings = getKartierungsverwaltung();
    if (!mappings)
        return;
    mappings->MappingsAlphaChanged(alpha);
    if (twActionClass *actions = getActionClass())
        actions->RenderMode_Intensity(twFrontEndMappingControls::getFarbeIntensity());
}

void twActionClassServices::renderMappingUpdate()
{
    if (twActionClass *actions = getActionClass())
        actions->RenderMappingUpdate();
}

void twActionClassServices::catchingOn()
{
    twProjectManagementClass *p = project();
    vxZeichenObjekt_InteractionClass *facade = p ? p->DrawObj() : nullptr;
    if (twCatchObject *catcher = facade ? facade->CatchObject() : nullptr)
        catcher->Fangenabled = true;
}

void twActionClassServices::recreatePrecisionCircle()
{
    if (twControlObjectX *control = getControlObject()) {
        control->removePrecisionCircle();
        control->createPrecisionCircle();
    }
}

void twActionClassServices::setInDeleteEdge(twBase *element, int edge)
{
    twControlObjectX *control = getControlObject();
    if (auto *e = dynamic_cast<twAttributObjekt *>(element); control && e)
        control->SetInDeleteEdge(e, edge);
}

void twActionClassServices::updateCatchWidth()
{
    vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance();
    const twZoomOperationClass *zoom = getZoomOperation();
    if (!facade || !zoom)
        return;
    const MFangvxEinstellungen f = facade->getFangvxEinstellungen(0);
    facade->updateFangvxEinstellungen(
        0, f.WeltFangweite, f.fangbareObjekte, zoom->getCatchwidth(f.WeltFangweite), f.NoCatchPoints);
}

int twActionClassServices::cutMarkedRooms()
{
    twProjectManagementClass *p = project();
    const twStructure *room = p ? p->CurrentWorkspace() : nullptr;
    if (!room)
        return 0;
    // Collected first: cutting inserts points into the room's elements.
    QList<twAttributObjekt *> cutters;
    for (int i = 0; i < room->Count(); ++i)
        if (auto *e = dynamic_cast<twRoomelement *>(room->GetItem(i));
            e && e->isTemporaryInformation(twvxElementModificationUnit::cutsElemsKey()))
            cutters << e;
    const twActionClass *actions = getActionClass();
    for (twAttributObjekt *e : std::as_const(cutters))
        twvxElementModificationUnit::cutElements(
            e, [actions](twAttributObjekt *b) { return !actions || actions->CutCond(b); });
    return int(cutters.size());
}

void twActionClassServices::initVisibleElements()
{
    twProjectManagementClass *p = project();
    if (twvxDynamicSettingsClass *dynamic = p ? p->DynamicSettings() : nullptr)
        dynamic->SetvisibleElements(twvxDynamicSettingsClass::getCompleteVisibleSet());
}

void twActionClassServices::hideCalibrationElements()
{
    twProjectManagementClass *p = project();
    twvxDynamicSettingsClass *dynamic = p ? p->DynamicSettings() : nullptr;
    if (!dynamic)
        return;
    CommonStructs::IEVect_vx10CommandSet visible = dynamic->visibleElements();
    visible.remove(CommonStructs::IEVect_vx10Command::vx10_Kalibrierung);
    dynamic->SetvisibleElements(visible);
}

void twActionClassServices::repairArcRectangles()
{
    twProjectManagementClass *p = project();
    twControlObjectX *control = getControlObject();
    const twStructure *room = p ? p->CurrentWorkspace() : nullptr;
    if (!room || !control)
        return;
    for (int i = 0; i < room->Count(); ++i)
        if (twAttributObjekt *e = room->GetItem(i); e
            && e->getConstructionCommand()
                == CommonStructs::IEVect_vx10Command::vx10_HFFensterBogenRechteck) {
            control->SetActive(e);
            break;
        }
    control->SetAllInactive();
}

bool twActionClassServices::isShippedProject() const
{
    twProjectManagementClass *p = project();
    if (!p || p->ProjektFilename().isEmpty())
        return false;
    const QString above
        = QDir::cleanPath(QDir(GetProgramFolderWithSlash() + QStringLiteral("..")).absolutePath());
    const QString folder = QDir::cleanPath(QFileInfo(p->ProjektFilename()).absolutePath());
    return folder == above || folder.startsWith(above + QLatin1Char('/'));
}

int twActionClassServices::roomCount() const
{
    twProjectManagementClass *p = project();
    return p ? p->RoomCount() : 0;
}

void twActionClassServices::setRoomVisibility(int room)
{
    if (twProjectManagementClass *p = project())
        p->SetRoomAndElementVisibilityAndActivation(room, true, true);
}

void twActionClassServices::setActualRoomAndStretch(int room)
{
    if (twProjectManagementClass *p = project())
        p->setActualRoomAndStretch(room);
}

void twActionClassServices::updateAllDrawObjects()
{
    if (twProjectManagementClass *p = project())
        p->UpdateAllDrawObjects(true);
}

void twActionClassServices::zoomGrenzen()
{
    if (twZoomOperationClass *zoom = getZoomOperation())
        zoom->ZoomGrenzen();
}

void twActionClassServices::setProjectChanged(bool changed)
{
    twProjectManagementClass *p = project();
    if (twvxDynamicSettingsClass *dynamic = p ? p->DynamicSettings() : nullptr)
        dynamic->SetProjectChanged(changed);
}

bool twActionClassServices::projectChanged() const
{
    twProjectManagementClass *p = project();
    const twvxDynamicSettingsClass *dynamic = p ? p->DynamicSettings() : nullptr;
    return dynamic && dynamic->ProjectChanged();
}

bool twActionClassServices::noActionInProgress() const
{
    const twControlObjectX *control = getControlObject();
    if (!control)
        return true;
    const CommonStructs::vxAktion action = control->Aktion();
    return action == CommonStructs::vxAktion::actSelect || action == CommonStructs::vxAktion::actNone;
}

bool twActionClassServices::loadPicture(const QString &file)
{
    twvxLoadSaveClass *loadSave = getLoadSaveClass();
    return loadSave && loadSave->Bildladen(file, false);
}

void twActionClassServices::saveProject()
{
    if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
        loadSave->SaveProject();
}

bool twActionClassServices::canceledSave() const
{
    const twvxLoadSaveClass *loadSave = getLoadSaveClass();
    return loadSave && loadSave->CanceledSave;
}

void twActionClassServices::clearCanceledSave()
{
    if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
        loadSave->CanceledSave = false;
}

MElementValuePanels twActionClassServices::valuePanels() const
{
    const TGUIControlForm *form = TGUIControlForm::instance();
    return form ? form->valuePanels() : MElementValuePanels {};
}

bool twActionClassServices::loadProject(const QString &file, bool setPathToDefault, bool updateRecentFiles)
{
    twvxLoadSaveClass *loadSave = getLoadSaveClass();
    return loadSave && loadSave->LoadProject(file, setPathToDefault, updateRecentFiles);
}

void twActionClassServices::loadContent(const QString &file)
{
    if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
        loadSave->LoadContent(file, false);
}

QStringList twActionClassServices::commandLineParameters() const
{
    return QCoreApplication::arguments().mid(1);
}

QString twActionClassServices::homePageAddress() const
{
    const twSettings *settings = GetSettings();
    return settings ? settings->lglobalProgramSettings.HomePage : QString();
}
