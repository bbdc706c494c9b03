#include "engine/model/ElementServices.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Konstanten.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ProjectManagement.h"

namespace elementservices {

const twvxDynamicSettingsClass *dynamicSettings()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project ? project->DynamicSettings() : nullptr;
}

bool EdgeSelection()
{
    const twvxDynamicSettingsClass *settings = dynamicSettings();
    return settings && settings->EdgeSelection();
}

bool UpdateDrawObjectEnabled()
{
    const twvxDynamicSettingsClass *settings = dynamicSettings();
    return !settings || settings->UpdateDrawObjectEnabled();
}

bool MainWindowInitialized()
{
    const twControlObjectX *control = getControlObject();
    return control && control->MainWindowInitialized;
}

bool HasCornerPointSelection(const twBase *element)
{
    const twActionClass *action = getActionClass();
    return action && action->HasCornerPointSelection(element);
}

void PointSelected(twBase *element)
{
    if (twActionClass *action = getActionClass())
        action->PointSelected(element);
}

void EdgeSelected(twBase *element, int edge)
{
    if (twActionClass *action = getActionClass())
        action->EdgeSelected(element, edge);
}

bool doCacheBitmas()
{
    const twFrontEndClass *frontEnd = getFrontEnd();
    return frontEnd && frontEnd->doCacheBitmas();
}

int ColorationResolutionFactor()
{
    const twSettings *settings = GetSettings();
    return settings ? settings->ColorationResolutionFactor : 1;
}

twZoomObject *zoom()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project ? project->ZoomObj() : nullptr;
}

twStructure *currentWorkspace()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project ? project->CurrentWorkspace() : nullptr;
}

int loadedFileVersion()
{
    const twvxLoadSaveClass *loading = getLoadSaveClass();
    const QString text = loading ? loading->LoadVersion : QString();
    static QString lastText;
    static int lastVersion = FileVersionToInt(QString(), vxKonstanten::ProjectFileVersion);
    if (text != lastText) {
        lastVersion = FileVersionToInt(text, vxKonstanten::ProjectFileVersion);
        lastText = text;
    }
    return lastVersion;
}

} // namespace elementservices
