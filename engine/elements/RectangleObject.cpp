#include "engine/elements/RectangleObject.h"

#include "engine/elements/ConstructionObject.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"

std::unique_ptr<twBase> twRectangleObject::Duplicate() const
{
    auto copy = std::make_unique<twRectangleObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

void twRectangleObject::UpdateLast(const PointArray &Punkte)
{
    if (Punkte.size() == 4) {
        twQuadrangleObject::UpdateLast(Punkte);
        return;
    }
    if (Punkte.size() != 2 && Punkte.size() != 3)
        return;
    // The construction under way says whether Ctrl was held and whether the
    // second point came from a typed length.
    twConstructionObject fallback;
    twConstructionObject *constr = isProjectManagementCreated() ? getProjectManagement()->Constr() : nullptr;
    if (!constr)
        constr = &fallback;
    const MPointFlags &ctrl = constr->ConstrInform.CtrlState;
    // The answers of the corner routines speak of the preview; the corners
    // are made either way (the calibration's rectangle included).
    PointArray corners(4);
    if (Punkte.size() == 3)
        twConstructionObject::ThreePointsToRectangle(Punkte, corners, ctrl);
    else if (constr->vxConstructionHelpInformation.vxConstructionHelperUsedState.at(1))
        twConstructionObject::OnePointsAndLengthToQuadrangle(
            Punkte[0], corners, ctrl, twMathObject::GetDistance(Punkte[0], Punkte[1]));
    else
        constr->TwoPointsToRectangle(Punkte, corners, ctrl);
    if (corners.size() == 4)
        twQuadrangleObject::UpdateLast(corners);
}

void twRectangleObject::GetSecondTextLine(QString &Line)
{
    if (!hasFourPoints())
        return;
    using CommonStructs::KZahlenTyp;
    Line = twUnitTrafo::System2CurrStr(side(0), KZahlenTyp::ztLaenge, true) + QStringLiteral(" x ")
        + twUnitTrafo::System2CurrStr(side(1), KZahlenTyp::ztLaenge, true);
}
