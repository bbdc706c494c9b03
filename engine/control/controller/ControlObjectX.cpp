// The controller's action switching, operation stack, queries and
// accessors.

#include "engine/control/controller/ControlObjectX.h"

#include "engine/calibration/CalibrationInputForm.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/controller/EngineEnumerations.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QTimer>

using CommonStructs::vxAktion;

using controlaccess::catcher;
using controlaccess::project;
using controlaccess::vars;

namespace {

bool isTransformAction(vxAktion a)
{
    switch (a) {
    case vxAktion::actRotate:
    case vxAktion::actScale:
    case vxAktion::actMove:
    case vxAktion::actMoveAndPaste:
    case vxAktion::actMirror:
    case vxAktion::actMoveCardTo:
        return true;
    default:
        return false;
    }
}

// The actions that collect points afresh and show the precision circle.
bool startsCollecting(vxAktion a)
{
    if (isConstructAction(a))
        return true;
    switch (a) {
    case vxAktion::actCalibrate:
    case vxAktion::actMove:
    case vxAktion::actMoveCardTo:
    case vxAktion::actMoveAndPaste:
    case vxAktion::actRotate:
    case vxAktion::actScale:
    case vxAktion::actZoom:
    case vxAktion::actMirror:
    case vxAktion::actConstruct0:
    case vxAktion::actRotateScreen:
        return true;
    default:
        return false;
    }
}

} // namespace

twControlObjectX::twControlObjectX() = default;

twControlObjectX::~twControlObjectX() = default;

// ---- action switching ---------------------------------------------------------------

vxAktion twControlObjectX::Aktion() const
{
    const twVelunorProjectControlVars *v = vars();
    return v ? v->LCurrentAction : m_noProjectAction;
}

void twControlObjectX::setAktion(vxAktion action)
{
    if (twVelunorProjectControlVars *v = vars())
        v->LCurrentAction = action;
    else
        m_noProjectAction = action;
}

void twControlObjectX::SetAction(vxAktion Value)
{
    if (!vars()) {
        m_noProjectAction = Value;
        return;
    }
    ActionSwitch(Value);
}

void twControlObjectX::simpleActionSwitch(vxAktion NewAction)
{
    twVelunorProjectControlVars *v = vars();
    if (!v) {
        m_noProjectAction = NewAction;
        return;
    }
    const bool stack = v->LOperationStackEnabled;
    v->LOperationStackEnabled = false;
    v->LdosimpleActionSwitch = true;
    SetAction(NewAction);
    v->LdosimpleActionSwitch = false;
    v->LOperationStackEnabled = stack;
}

void twControlObjectX::ActionSwitch(vxAktion newAction)
{
    twProjectManagementClass *p = project();
    twVelunorProjectControlVars &v = p->ProjectVars.ProjectControlVars;
    const vxAktion oldAction = v.LCurrentAction;
    try {
        if (newAction == vxAktion::actSelect)
            if (twFrontEndClass *fe = getFrontEnd())
                fe->setLastMouseButtons({});
        const bool stack = v.LOperationStackEnabled && oldAction != vxAktion::actSelect
            && newAction != vxAktion::actSelect && newAction != oldAction
            && oldAction != vxAktion::actSelectRectangle && oldAction != vxAktion::actSelectRectangle2;
        if (stack) {
            PushOperation(newAction);
        } else if (v.LdosimpleActionSwitch || !p->DrawObj()) {
            v.LCurrentAction = newAction;
        } else {
            if (isConstructAction(oldAction))
                ResetConstruction(oldAction);
            else if (MRPActionInProgress())
                ResetTransformation();
            // The perpendicular starts at the last clicked point: a point of
            // what ended here must not pull the next click onto its foot.
            if (twCatchObject *c = catcher())
                c->LotFang = false;
            twConstructionObject *constr = p->Constr();
            if (newAction != vxAktion::actPlaceForm && constr)
                constr->PlaceFormInformation.placeForm = false;
            v.LCurrentAction = newAction;
            if (newAction == vxAktion::actSelect) {
                if (twActionClass *ac = getActionClass())
                    ac->actSelect_Set();
                if (constr)
                    constr->Cleanup_ConstrInformation();
            }
            if (startsCollecting(newAction)) {
                if (v.LCollectedPointList)
                    v.LCollectedPointList->clear();
                createPrecisionCircle();
            }
            // A calibration starts with no values from the one before.
            if (newAction == vxAktion::actCalibrate)
                if (twvxCalibrationClass *calibration = p->Calibration())
                    calibration->CalibrationInputForm().Reset();
            UpdateConstructionPointCount();
            if (twZoomObject *zoom = p->ZoomObj())
                zoom->OrthoRefPointUsable = false;
            v.LTransformationFollows = MRPActionInProgress();
        }
    } catch (...) {
        // A failed switch is swallowed and not reported.
        return;
    }
    if (twActionClass *ac = getActionClass())
        ac->ActionChanged(oldAction, newAction);
}

void twControlObjectX::ResetConstruction(vxAktion oldAction)
{
    twProjectManagementClass *p = project();
    twVelunorProjectControlVars &v = p->ProjectVars.ProjectControlVars;
    if (!v.LInseringGroup && v.LCollectedPointList && v.LCollectedPointList->Count() > 0) {
        if (p->getNumberofElements() > 0)
            DelTempConst_Lines(0);
        p->DeleteLastElement();
        if (vxZeichenObjekt_InteractionClass *facade = p->DrawObj())
            if (twCatchObject *c = facade->CatchObject())
                c->Fangenabled = true;
    }
    if (vxZeichenObjekt_InteractionClass *facade = p->DrawObj())
        facade->CleanUpXOR();
    v.LNumberOfConstructionPoints = 0;
    if (v.LCollectedPointList)
        v.LCollectedPointList->FreeList(true);
    const bool polyline = oldAction == vxAktion::actConstructn
        || oldAction == vxAktion::actConstructFensterfasche || oldAction == vxAktion::actCreateParallelShape
        || oldAction == vxAktion::actCreateParallelShape2;
    if (polyline && !v.LHilfsPunkteIndexList.empty())
        clearHilfsPunktIndexList();
}

void twControlObjectX::ResetTransformation()
{
    twProjectManagementClass *p = project();
    twVelunorProjectControlVars &v = p->ProjectVars.ProjectControlVars;
    if (vxZeichenObjekt_InteractionClass *facade = p->DrawObj()) {
        facade->CleanUpXOR();
        if (twCatchObject *c = facade->CatchObject())
            c->LotFang = false;
    }
    v.LNumberOfConstructionPoints = 0;
    if (v.LCollectedPointList)
        v.LCollectedPointList->FreeList(true);
}

void twControlObjectX::UpdateConstructionPointCount()
{
    twVelunorProjectControlVars *v = vars();
    if (!v)
        return;
    if (const std::optional<int> n = CommonStructs::ConstructionPointsOf(v->LCurrentAction))
        v->LNumberOfConstructionPoints = *n;
    if (v->LCurrentAction == vxAktion::actSelect)
        v->LOperationStackEnabled = true;
}

void twControlObjectX::PushOperation(vxAktion NewAction)
{
    twProjectManagementClass *p = project();
    twVelunorProjectControlVars &v = p->ProjectVars.ProjectControlVars;
    v.LpreviousOperation = v.LCurrentAction;
    if (const twConstructionObject *constr = p->Constr())
        v.LpreviousPlaceFormInformation
            = std::make_shared<MPlaceFormInformation>(constr->PlaceFormInformation);
    v.LCurrentAction = NewAction;
    ++v.LpreviousOperationCnt;
    v.LOperationStackEnabled = false;
    UpdateConstructionPointCount();
}

bool twControlObjectX::OperationFinished()
{
    twProjectManagementClass *p = project();
    if (!p)
        return false;
    twVelunorProjectControlVars &v = p->ProjectVars.ProjectControlVars;
    if (v.LpreviousOperationCnt <= 0)
        return false;
    --v.LpreviousOperationCnt;
    v.LCurrentAction = v.LpreviousOperation;
    twConstructionObject *constr = p->Constr();
    if (constr && v.LpreviousPlaceFormInformation)
        constr->PlaceFormInformation = *v.LpreviousPlaceFormInformation;
    v.LOperationStackEnabled = true;
    return true;
}

void twControlObjectX::setChanged(bool Changedstatus)
{
    if (twProjectManagementClass *p = project())
        if (twvxDynamicSettingsClass *d = p->DynamicSettings())
            d->SetProjectChanged(Changedstatus);
}

// ---- queries -------------------------------------------------------------------------------

int twControlObjectX::ActiveCount() const
{
    const twActiveList *a = ActiveList();
    return a ? a->Count() : 0;
}

bool twControlObjectX::OneOrMorePointsConstructed() const
{
    const vxAktion a = Aktion();
    const twCollectedPointList *CL = getCollectedPointList();
    return (isConstructAction(a) && CL && CL->Count() > 0) || a == vxAktion::actPlaceText2;
}

bool twControlObjectX::PolygonOrSplineConstructionInProgress() const
{
    const twProjectManagementClass *p = project();
    if (!p || !isConstructAction(Aktion()) || !p->LastAddedElement())
        return false;
    const CommonStructs::MRaumElemente kind = p->LastAddedElement()->getRaumelementeTyp();
    return kind == CommonStructs::MRaumElemente::reNeck || kind == CommonStructs::MRaumElemente::reSpline;
}

bool twControlObjectX::MRPActionInProgress() const
{
    const twCollectedPointList *CL = getCollectedPointList();
    return isTransformAction(Aktion()) && CL && CL->Count() > 0;
}

bool twControlObjectX::BrandObjectConstructionInProgress() const
{
    const vxAktion a = Aktion();
    return a == vxAktion::actSetMarker1 || a == vxAktion::actSetMarker2 || a == vxAktion::actSetMarker3;
}

bool twControlObjectX::CalibrationRectActivated() const
{
    const twActiveList *a = ActiveList();
    if (!a || a->Count() == 0)
        return false;
    const twvxCalibrationClass *cal = project()->Calibration();
    const bool byRectangle
        = cal && cal->lCalibrationMethod == MCalibrationMethod::CalibrationMethodByRectangle;
    for (int i = 0; i < a->Count(); ++i) {
        const twBase *e = a->getElement(i);
        if (!e)
            continue;
        if (!byRectangle && e->getRaumelementeTyp() == CommonStructs::MRaumElemente::reCalibration)
            return true;
        const auto *named = dynamic_cast<const twAttributObjekt *>(e);
        // A quadrangle answers reRechteck as its kind, so it is known by its class
        // (a rectangle is a quadrangle too).
        const MElementKindTag tag = e->KindTag();
        const bool quadrangle
            = tag == MElementKindTag::ekQuadrangleObject || tag == MElementKindTag::ekRectangleObject;
        if (byRectangle && named && quadrangle && named->getName() == tr("Kalibrierungsrechteck"))
            return true;
    }
    return false;
}

twCollectedPointList *twControlObjectX::getCollectedPointList() const
{
    const twProjectManagementClass *p = project();
    return p ? p->CollectedPointList() : nullptr;
}

twActiveList *twControlObjectX::ActiveList() const
{
    const twProjectManagementClass *p = project();
    return p ? p->ActiveList() : nullptr;
}

MPunkt twControlObjectX::DoOrtho(MPunkt &p) const
{
    twProjectManagementClass *pm = project();
    twZoomObject *zoom = pm ? pm->ZoomObj() : nullptr;
    if (!zoom)
        return p;
    return zoom->DoOrtho(p, getCollectedPointList(), Aktion());
}

bool twControlObjectX::GetnextElemisPoint() const
{
    const twVelunorProjectControlVars *v = vars();
    return v && v->LnextElemisPoint;
}

void twControlObjectX::SetnextElemisPoint(bool value)
{
    if (twVelunorProjectControlVars *v = vars())
        v->LnextElemisPoint = value;
}

bool twControlObjectX::get_LastClickPoint(MPunkt &p) const
{
    const twCollectedPointList *CL = getCollectedPointList();
    if (!CL || CL->Count() == 0)
        return false;
    p = CL->getPoint(CL->Count() - 1);
    return true;
}

bool twControlObjectX::get_LastMovePoint(MPunkt &p) const
{
    if (const vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance())
        if (const twCatchObject *c = facade->CatchObject())
            p = c->globalPos;
    return true;
}

void twControlObjectX::ShowElementStatus(twBase *element)
{
    const twProjectManagementClass *p = project();
    twFrontEndClass *fe = getFrontEnd();
    if (!p || !fe || !p->ProjectVars.ProjectFrontendVars.ShowElemInfo)
        return;
    try {
        fe->setElemStatus(element);
    } catch (...) {
        try {
            fe->setElemStatus(element);
        } catch (...) {
        }
    }
}

// ---- accessors -------------------------------------------------------------------------------

#define QD_CONTROL_FLAG(getter, setter, field)                                                               \
    bool twControlObjectX::getter() const                                                                    \
    {                                                                                                        \
        const twVelunorProjectControlVars *v = vars();                                                       \
        return v && v->field;                                                                                \
    }                                                                                                        \
    void twControlObjectX::setter(bool value)                                                                \
    {                                                                                                        \
        if (twVelunorProjectControlVars *v = vars())                                                         \
            v->field = value;                                                                                \
    }

QD_CONTROL_FLAG(MouseEnabled, SetMouseEnabled, LMouseEnabled)
QD_CONTROL_FLAG(OperationStackEnabled, SetOperationStackEnabled, LOperationStackEnabled)
QD_CONTROL_FLAG(InseringGroup, SetInseringGroup, LInseringGroup)
QD_CONTROL_FLAG(Multiselect, SetMultiselect, LMultiselect)
#undef QD_CONTROL_FLAG

bool twControlObjectX::FirstMove() const
{
    const twVelunorProjectControlVars *v = vars();
    return v && v->LFirstMove;
}

bool twControlObjectX::TransformationFollows() const
{
    const twVelunorProjectControlVars *v = vars();
    return v && v->LTransformationFollows;
}

vxAktion twControlObjectX::LastAction() const
{
    const twVelunorProjectControlVars *v = vars();
    return v ? v->LLastAction : vxAktion::actSelect;
}

void twControlObjectX::SetLastAction(vxAktion value)
{
    if (twVelunorProjectControlVars *v = vars())
        v->LLastAction = value;
}

Qt::KeyboardModifiers twControlObjectX::LastClickShift() const
{
    const twVelunorProjectControlVars *v = vars();
    return v ? v->LLastClickShift : Qt::KeyboardModifiers();
}

void twControlObjectX::SetLastClickShift(Qt::KeyboardModifiers value)
{
    if (twVelunorProjectControlVars *v = vars())
        v->LLastClickShift = value;
}

twAttributObjekt *twControlObjectX::RefferencedElem() const
{
    const twVelunorProjectControlVars *v = vars();
    return v ? v->LRefferencedElem : nullptr;
}

MPunkt twControlObjectX::LastElementClickedPoint() const
{
    const twVelunorProjectControlVars *v = vars();
    return v ? v->LLastElementClickedPoint : MPunkt();
}

int twControlObjectX::NumberOfConstructionPoints() const
{
    const twVelunorProjectControlVars *v = vars();
    return v ? v->LNumberOfConstructionPoints : 0;
}

int twControlObjectX::previousOperationCnt() const
{
    const twVelunorProjectControlVars *v = vars();
    return v ? v->LpreviousOperationCnt : 0;
}

// ---- the one controller ------------------------------------------------------------------------

twControlObjectX *getControlObject()
{
    return MEngineSingleton<twControlObjectX>::get();
}

twControlObjectX *CreateControlObject()
{
    return MEngineSingleton<twControlObjectX>::create();
}

twControlObjectX *InstallControlObject(std::unique_ptr<twControlObjectX> control)
{
    return MEngineSingleton<twControlObjectX>::install(std::move(control));
}

void FreeControlObject()
{
    MEngineSingleton<twControlObjectX>::free();
}
