#include "engine/control/actions/ActionClassServices.h"

#include "common/files/ProgramFolders.h"
#include "engine/calibration/RenderControlClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/control/actions/ZoomOperationClass.h"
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

void twActionClassServices::setForceUpdateEnabled(bool) { }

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

void twActionClassServices::renderElementCreated(twBase *) { }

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
