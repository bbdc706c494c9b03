#include "engine/elements/ConstructionHelp.h"

#include "common/system/Prompt.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/KoordinateneingabeDlg.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/ValueEntry.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/MathObject.h"
#include "engine/view/ProjectManagement.h"

#include <QDialog>

#include <algorithm>
#include <cmath>

using CommonStructs::vxAktion;

namespace {

bool isConstructAction(vxAktion a)
{
    using A = vxAktion;
    return a == A::actConstruct1 || a == A::actConstruct2 || a == A::actConstruct3 || a == A::actConstruct4
        || a == A::actConstructn || a == A::actCreateParallelShape2 || a == A::actPlaceHelpLineBy3Points
        || a == A::actConstructFensterfasche;
}

twConstructionObject *constructionObject()
{
    return isProjectManagementCreated() ? getProjectManagement()->Constr() : nullptr;
}

bool lastAddedIsArcRectangle()
{
    if (!isProjectManagementCreated())
        return false;
    const twAttributObjekt *e = getProjectManagement()->LastAddedElement();
    return e && e->KindTag() == MElementKindTag::ekArcRectangleObject;
}

} // namespace

bool twvxConstructionHelp::handleLastLengthPanelKeyDown(int &Key)
{
    const QChar c = twValueEntry::firstKeyOf(Key);
    if (c.isNull())
        return false;
    m_firstKey = c;
    return true;
}

bool twvxConstructionHelp::handleConstructionHotkey(int &Key, Qt::KeyboardModifiers)
{
    lastConstructionKey = Key;
    const twControlObjectX *control = getControlObject();
    if (!control || !(control->GetnextElemisPoint() || isConstructAction(control->Aktion())))
        return false;
    const bool leftToOthers = Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Space;
    if (handleLastLengthPanelKeyDown(Key)) {
        TKoordinateneingabeDlg dialog;
        dialog.setFirstKey(m_firstKey);
        if (prompt().execDialog(dialog) == QDialog::Accepted) {
            m_length = dialog.getLength();
            useNextvxConstructionHelpPoint = true;
            if (twConstructionObject *constr = constructionObject()) {
                const twCollectedPointList *CL = control->getCollectedPointList();
                constr->vxConstructionHelpInformation.vxConstructionHelperUsedState.set(
                    CL ? CL->Count() : 0, true);
            }
            if (twFrontEndClass *frontEnd = getFrontEnd()) {
                const QPoint at = isProjectManagementCreated()
                    ? getProjectManagement()->ProjectControlVars.LLastMousePosition
                    : QPoint();
                frontEnd->MouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
            }
        }
    }
    return !leftToOthers;
}

MPunkt twvxConstructionHelp::getNextConstructionPoint()
{
    const double L = m_length;
    useNextvxConstructionHelpPoint = false;
    twControlObjectX *control = getControlObject();
    twConstructionObject *constr = constructionObject();
    const twCollectedPointList *CL = control ? control->getCollectedPointList() : nullptr;
    const int n = CL ? CL->Count() : 0;
    MPunkt result;

    if (lastAddedIsArcRectangle() && n == 1) {
        result = MPunktAdd(CL->getPoint(0), MPunktXY(L, L));
        if (constr)
            constr->vxConstructionHelpInformation.vxConstructionHelperUsedState.set(1, false);
        return result;
    }
    if (lastAddedIsArcRectangle() && n == 2) {
        const MPunkt P0 = CL->getPoint(0), P1 = CL->getPoint(1);
        // The typed length is the arch height, at most a half circle.
        const double c = std::min(L, std::fabs(P0.x - P1.x) / 2);
        result = MPunktXY((P0.x + P1.x) / 2, P1.y >= P0.y ? P1.y + c : P1.y - c);
        if (constr) {
            constr->ConstrInform.thirdBowPoint = result;
            constr->vxConstructionHelpInformation.vxConstructionHelperUsedState.set(2, false);
        }
        return result;
    }
    if (control && constr && control->Aktion() == vxAktion::actCreateParallelShape2) {
        MParallelshapeInformation &shape = constr->ParallelshapeInformation;
        MPunkt v = twMathObject::GetVector(shape.ConstructBegin, shape.ConstructEnd);
        twMathObject::ScaleVector(v, L);
        shape.distance = L;
        result = MPunktAdd(shape.ConstructBegin, v);
        shape.ConstructEnd = result;
        calcforParallelShape = true;
        return result;
    }

    MPunkt click, move;
    if (!control || !control->get_LastMovePoint(move))
        return result;
    if (!control->get_LastClickPoint(click))
        return move; // nothing to measure from: the point under the cursor
    MPunkt base = click, direction;
    if (constr && constr->vxConstructionHelpInformation.useLastVector) {
        base = constr->vxConstructionHelpInformation.lastClickpoint;
        direction = constr->vxConstructionHelpInformation.lastVector;
    } else {
        control->DoOrtho(move);
        direction = twMathObject::GetVector(click, move);
    }
    twMathObject::ScaleVector(direction, L);
    return MPunktAdd(base, direction);
}

twvxConstructionHelp *getvxConstructionHelp()
{
    return MEngineSingleton<twvxConstructionHelp>::get();
}

twvxConstructionHelp *CreatevxConstructionHelp()
{
    return MEngineSingleton<twvxConstructionHelp>::create();
}

void FreevxConstructionHelp()
{
    MEngineSingleton<twvxConstructionHelp>::free();
}
