// The action class's element creation: a new element of a kind and the
// controller action that builds it.

#include "engine/control/actions/ActionClass.h"

#include "engine/calibration/RenderControlClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/TextObject.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <optional>

using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

namespace {

// What a kind switches to once it is added; doNextElemOrtho when the kind
// sets it. No value: the kind is not made here.
struct MKindAction
{
    vxAktion action = vxAktion::actNone;
    bool keepAction = false;
    std::optional<bool> ortho;
};

MKindAction then(vxAktion action, std::optional<bool> ortho = std::nullopt)
{
    return MKindAction {action, false, ortho};
}

std::optional<MKindAction> kindAction(MRaumElemente kind)
{
    using K = MRaumElemente;
    const twFrontEndClass *fe = getFrontEnd();
    switch (kind) {
    case K::rePunkt:
        return then(vxAktion::actConstruct1);
    case K::reLinie:
    case K::reHLinie:
    case K::reKreis:
        return then(vxAktion::actConstruct2);
    case K::reLinienBemassung:
        return then(vxAktion::actConstruct2, true);
    case K::reRolladenkasten:
        return then(vxAktion::actConstruct2, false);
    case K::reRechteck:
        if (fe && fe->constructRectanglewith2Points())
            return then(vxAktion::actConstruct2, false);
        return then(vxAktion::actConstruct3);
    case K::reDreieck:
    case K::reBogen:
    case K::reTuer:
    case K::reWand:
    case K::reGiebelWand:
    case K::reBibElem:
    case K::reDurchbruch:
        return then(vxAktion::actConstruct3);
    case K::reBogenRechteck:
        return then(vxAktion::actConstruct3, false);
    case K::reHalbkreis:
        return then(vxAktion::actConstruct3, true);
    case K::reFenster:
        return then(
            twvxDynamicSettingsClass::WindowStrike() ? vxAktion::actConstruct4 : vxAktion::actConstruct3);
    case K::reViereck:
    case K::reBogenWand:
        return then(vxAktion::actConstruct4);
    case K::reNeck:
    case K::reSpline:
    case K::reBoden:
    case K::reFensterfasche:
        return then(vxAktion::actConstructn);
    case K::reParalleleKontur:
        return then(vxAktion::actConstructn, true);
    case K::reHLinie_by_3P:
        return then(vxAktion::actPlaceHelpLineBy3Points);
    case K::reItemGroup:
    case K::reSolarItemGroup:
    case K::refreeSolarItemGroup:
        return then(vxAktion::actSelect);
    case K::reText:
    case K::reMarkierungsObjekt:
    case K::reCalibration:
        return MKindAction {vxAktion::actNone, true, std::nullopt};
    default:
        return std::nullopt;
    }
}

bool isGroupKind(MRaumElemente kind)
{
    return kind == MRaumElemente::reItemGroup || kind == MRaumElemente::reSolarItemGroup
        || kind == MRaumElemente::refreeSolarItemGroup;
}

} // namespace

twAttributObjekt *twActionClass::AddElement(MRaumElemente kind, int mapping)
{
    twProjectManagementClass *project = getProjectManagement();
    twControlObjectX *control = getControlObject();
    const std::optional<MKindAction> entry = kindAction(kind);
    if (!project || !entry)
        return nullptr;
    if (control)
        control->SetnextElemisPoint(false);

    // Groups are bookkeeping, not drawn: they keep their own category,
    // command and the caller's mapping number.
    if (isGroupKind(kind)) {
        if (!project->Add(kind, MFlEigenschaften {}, mapping, -1, QString(),
                CommonStructs::MElementKategorie::KatProgrammSteuerung, 0,
                CommonStructs::IEVect_vx10Command::vx10_Itemgroup))
            return nullptr;
        return project->LastAddedElement();
    }

    const vx09Kartierungsverwaltung *mappings = project->Kartierungsverwaltung();
    const int m = mappings
        ? mappings->GetCurrentMapping(kind, CommonStructs::MElementKategorie::KatKonstruktion)
        : mapping;
    twZoomObject *zoom = project->ZoomObj();
    if (zoom)
        zoom->doNextElemOrtho = true;
    if (twConstructionObject *constr = project->Constr())
        constr->PlaceFormInformation.amorphusElem = nullptr;
    twvxCalibrationClass *calibration = project->Calibration();
    if (calibration && calibration->FixCalRectNextTime) {
        calibration->FixCalRectNextTime = false;
        if (control)
            control->ElementFixingState(false, true);
    }
    if (kind == MRaumElemente::reCalibration) {
        if (control)
            control->SetAction(vxAktion::actConstruct0);
        if (calibration)
            calibration->SetCalibrationAction(vxCalibrationAction::calActStatus0);
    }

    const MRaumElemente added = kind == MRaumElemente::reHLinie_by_3P ? MRaumElemente::reHLinie : kind;
    // A plain area takes the front end's area style: without it the element
    // gets no mapping number of its own and draws in the settings' colours
    // instead of its own. Openings and other deductions keep the unknown
    // style, under which they are constructed as before.
    const twFrontEndClass *front = getFrontEnd();
    MFlEigenschaften props;
    if (front && front->GetProps().Abzug.Typ == CommonStructs::MSurfaceTypeTyp::FlNormal)
        props = front->GetProps();
    if (!project->Add(added, props, m, -1, QString(),
            CommonStructs::MElementKategorie::KatKonstruktion, 0,
            CommonStructs::IEVect_vx10Command::vx10_unbekannt)) {
        if (kind == MRaumElemente::reCalibration) {
            if (control)
                control->SetAction(vxAktion::actSelect);
            if (calibration)
                calibration->SetCalibrationAction(vxCalibrationAction::calActNone);
        }
        return nullptr;
    }
    twAttributObjekt *element = project->LastAddedElement();
    if (zoom && entry->ortho)
        zoom->doNextElemOrtho = *entry->ortho;
    if (!control)
        return element;
    switch (kind) {
    case MRaumElemente::reText:
        if (dynamic_cast<twText *>(element))
            setElementAttributes(element);
        control->AddTextElem();
        break;
    case MRaumElemente::reMarkierungsObjekt:
        control->AddMarkerElem();
        break;
    case MRaumElemente::reCalibration:
        control->FinishConstruction(true);
        if (calibration)
            calibration->SetCalibrationAction(vxCalibrationAction::calActStatus1);
        control->SetAction(vxAktion::actCalibrate);
        break;
    default:
        control->SetAction(entry->action);
        if (kind == MRaumElemente::rePunkt)
            control->SetnextElemisPoint(true);
        break;
    }
    return element;
}
