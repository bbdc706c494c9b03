// The controller's operations on the project object.

#include "engine/control/ControlObjectX.h"

#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/view/HistoryObject.h"
#include "engine/view/ProjectManagement.h"

void twControlObjectX::DeleteElement(twAttributObjekt *element, bool flag)
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project || !element)
        return;
    if (flag)
        SetAllInactive();
    else if (twActiveList *selection = project->ActiveList())
        selection->ClearFromList(element);
    project->DeleteElement(element);
}

void twControlObjectX::SetAllInactive()
{
    if (twProjectManagementClass *project = getProjectManagement()) {
        if (twActiveList *selection = project->ActiveList())
            selection->Clear();
    }
}

void twControlObjectX::DoOperation(const MHistoryPaket &package, bool Invers)
{
    applyHistoryPackage(package, Invers);
}
