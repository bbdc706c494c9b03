// The action class's element creation on the project object.

#include "engine/control/ActionClass.h"

#include "engine/calibration/RenderControlClass.h"
#include "engine/control/ControlObjectX.h"
#include "engine/view/ProjectManagement.h"

namespace {

// The controller action after adding a kind the calibration draws with;
// actNone for the other kinds.
CommonStructs::vxAktion constructionAction(CommonStructs::MRaumElemente kind)
{
    using K = CommonStructs::MRaumElemente;
    using CommonStructs::vxAktion;
    switch (kind) {
    case K::rePunkt:
        return vxAktion::actConstruct1;
    case K::reLinie:
    case K::reHLinie:
        return vxAktion::actConstruct2;
    case K::reViereck:
        return vxAktion::actConstruct4;
    default:
        return vxAktion::actNone;
    }
}

} // namespace

twAttributObjekt *twActionClass::AddElement(CommonStructs::MRaumElemente kind, int mapping)
{
    twProjectManagementClass *project = getProjectManagement();
    const CommonStructs::vxAktion action = constructionAction(kind);
    if (action != CommonStructs::vxAktion::actNone) {
        if (!project
            || !project->Add(kind, MFlEigenschaften {}, mapping, -1, QString(),
                CommonStructs::MElementKategorie::KatKonstruktion, 0, CommonStructs::IEVect_vx10Command::vx10_unbekannt))
            return nullptr;
        if (twControlObjectX *control = getControlObject())
            control->setAktion(action);
        return project->LastAddedElement();
    }
    if (!project
        || !project->Add(kind, MFlEigenschaften {}, mapping, -1, QString(),
            CommonStructs::MElementKategorie::KatProgrammSteuerung, 0,
            CommonStructs::IEVect_vx10Command::vx10_Itemgroup))
        return nullptr;
    return project->LastAddedElement();
}

