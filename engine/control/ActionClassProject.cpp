// The action class's element creation on the project object.

#include "engine/control/ActionClass.h"

#include "engine/view/ProjectManagement.h"

twAttributObjekt *twActionClass::AddElement(CommonStructs::MRaumElemente kind, int mapping)
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project
        || !project->Add(kind, MFlEigenschaften {}, mapping, -1, QString(),
            CommonStructs::MElementKategorie::KatProgrammSteuerung, 0,
            CommonStructs::IEVect_vx10Command::vx10_Itemgroup))
        return nullptr;
    return project->LastAddedElement();
}
