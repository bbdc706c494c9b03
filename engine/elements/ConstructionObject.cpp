#include "engine/elements/ConstructionObject.h"

#include "engine/calibration/StretchParams.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/Base.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include "common/enginehelpers/PointHelpers.h"

using CommonStructs::KZahlenTyp;
using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;
using R = MRaumElemente;
using A = vxAktion;

namespace {

bool isConstructAction(vxAktion a)
{
    switch (a) {
    case A::actConstruct1:
    case A::actConstruct2:
    case A::actConstruct3:
    case A::actConstruct4:
    case A::actConstructn:
    case A::actCreateParallelShape2:
    case A::actPlaceHelpLineBy3Points:
    case A::actConstructFensterfasche:
        return true;
    default:
        return false;
    }
}

MRaumElemente kindOfElement(const twBase &element, vxAktion action, int count)
{
    using T = MElementKindTag;
    switch (element.KindTag()) {
    case T::ekBrandObject:
        return R::reMarkierungsObjekt;
    case T::ekLineDimensioning:
        return R::reLinienBemassung;
    case T::ekText:
        return R::reText;
    case T::ekRectangleObject:
        if ((count == 2 && (action == A::actConstruct3 || action == A::actConstructRolladenkaesten))
            || (count == 1 && action == A::actConstruct2))
            return R::reRechteck;
        return R::reLinie;
    case T::ekCircleObject:
        return R::reKreis;
    case T::ekQuadrangleObject:
        return R::reViereck;
    case T::ekHalfArcObject:
        return R::reHalbkreis;
    case T::ekArcObject:
        return R::reBogen;
    case T::ekSplineObject:
        return R::reSpline;
    case T::ekHelpLineObject:
        if (action == A::actConstruct2)
            return R::reHLinie;
        if (action == A::actPlaceHelpLineBy3Points)
            return R::reHLinie_by_3P;
        return R::reNone;
    case T::ekArcRectangleObject:
        return R::reBogenRechteck;
    case T::ekConstructionLineObject:
        return R::reLinie;
    case T::ekPolygoneObject:
        return R::reNeck;
    case T::ekParallelShapeObject:
        return R::reParalleleKontur;
    case T::ekOther:
        break;
    }
    return R::reNone;
}

// The output size of a preview kind for n collected and m input points.
int outputSize(MRaumElemente kind, int n, int m)
{
    switch (kind) {
    case R::reLinie:
    case R::reHLinie:
    case R::reNeck:
    case R::reParalleleKontur:
    case R::reText:
    case R::reSpline:
        return m;
    case R::reRechteck:
        return 4;
    case R::reBogen:
    case R::reHalbkreis:
        return n == 1 ? 2 : 37;
    case R::reKreis:
        return 37;
    case R::reKreisBogen:
        return 4;
    case R::reBogenRechteck:
        return 22;
    case R::reLinienBemassung:
    case R::reMarkierungsObjekt:
        return n == 1 ? 2 : 4;
    case R::reHLinie_by_3P:
        return std::min(m, 2);
    default:
        return 0;
    }
}

QString lengthText(double cm)
{
    return twUnitTrafo::System2CurrStr(cm, KZahlenTyp::ztLaenge, false) + QLatin1Char(' ')
        + twUnitTrafo::CurrUnitStr();
}

bool ctrlHeld()
{
    return isProjectManagementCreated() && getProjectManagement()->ProjectFrontendVars.Ctrl;
}

} // namespace

vxZeichenObjekt_InteractionClass *twConstructionObject::drawObj() const
{
    return LDrawObj ? LDrawObj : vxZeichenObjekt_InteractionClass::instance();
}

twZoomObject *twConstructionObject::zoom() const
{
    if (isProjectManagementCreated())
        if (twZoomObject *z = getProjectManagement()->ZoomObj())
            return z;
    vxZeichenObjekt_InteractionClass *facade = drawObj();
    return facade ? facade->fangObjekt().zoom() : nullptr;
}

void twConstructionObject::setMouseHint(const QString &hint) const
{
    if (vxZeichenObjekt_InteractionClass *facade = drawObj())
        facade->setMouseHint(hint);
}

void twConstructionObject::setPreviewElem(vxAktion Action, bool nextElemisPoint,
    const twBase *LastAddedElement, int CollectedPointListCount, const twAttributObjekt *,
    const twAttributObjekt *, const twAttributObjekt *)
{
    PlaceFormInformation.placeForm = false;
    ConstructionElem = R::reNone;
    setMouseHint(QString());

    if ((nextElemisPoint || isConstructAction(Action)) && LastAddedElement) {
        ConstructionElem = nextElemisPoint
            ? R::rePunkt
            : kindOfElement(*LastAddedElement, Action, CollectedPointListCount);
        return;
    }
    switch (Action) {
    case A::actDropPicture:
        if (twFrontEndClass *frontEnd = getFrontEnd()) {
            frontEnd->GetPreDefinedDropPictureGeometry(*this, PlaceFormInformation);
            ConstructionElem = PlaceFormInformation.FormType;
        }
        return;
    case A::actPlaceDXFElem1:
    case A::actPlaceDXFElem2:
    case A::actPlaceText1:
    case A::actPlaceText2:
        PlaceFormInformation.placeForm = true;
        ConstructionElem = R::reText;
        return;
    case A::actSetMarker1:
    case A::actSetMarker2:
    case A::actSetMarker3:
        PlaceFormInformation.placeForm = true;
        ConstructionElem = R::reMarkierungsObjekt;
        return;
    case A::actOrthoHK:
    case A::actDiagHK:
    case A::actPlaceForm:
    case A::actPlaceFormbyRectangle:
    case A::actPlaceFormbyRectangle2:
        return;
    case A::actCalibrate:
        ConstructionElem = R::reNeck;
        return;
    default:
        return;
    }
}

bool twConstructionObject::CalcPreview(const twCollectedPointList *CollectedPointList, Polylines &PaintPoints,
    const MPunkt &LastCatchPoint, vxAktion LAction)
{
    if (!calculatePreview)
        return false;
    if (ConstructionElem == R::rePunkt) {
        PaintPoints = {{LastCatchPoint}};
        return true;
    }
    if (LAction == A::actCreateParallelShape2) {
        const bool answer
            = CreateParallelShape2(CollectedPointList, PaintPoints, LastCatchPoint, LAction, true, true);
        SetPreviewHint({}, {}, LAction);
        return answer;
    }

    const int n = CollectedPointList ? CollectedPointList->Count() : 0;
    if (n > 0)
        ConstrInform.CtrlState.set(n - 1, ConstrInform.usefinishingpoint || ctrlHeld());
    resetKoordinatenEingabeStates(n);
    PaintPoints.assign(1, {});

    twZoomObject *z = zoom();
    MPunkt cursor = LastCatchPoint;
    if (!z || !z->zoom2global(cursor))
        return true;
    PointArray input = CollectedPointList ? CollectedPointList->getClickPoints() : PointArray {};
    input.push_back(cursor);
    const int m = int(input.size());

    const twSettings *settings = GetSettings();
    if (settings && settings->OrthogonalOn && m > 1
        && (ConstructionElem == R::reKreis || (ConstructionElem != R::reRechteck && n == 1)))
        z->DoOrtho(input[1], CollectedPointList, LAction);

    PointArray output(std::size_t(outputSize(ConstructionElem, n, m)));
    lastPointCount = n;
    m_currentCL = CollectedPointList;
    const MPointFlags &ctrl = ConstrInform.CtrlState;
    switch (ConstructionElem) {
    case R::reLinie:
    case R::reHLinie:
    case R::reText:
        LinePreview(input, output, ctrl);
        break;
    case R::reRechteck:
        if (n == 2)
            ThreePointsToRectangle(input, output, ctrl);
        else if (n == 1)
            TwoPointsToRectangle(input, output, ctrl);
        break;
    case R::reNeck:
    case R::reParalleleKontur:
        NeckPreview(input, output, ctrl);
        break;
    case R::reBogen:
        ArcObjectPreview(input, output, ctrl);
        break;
    case R::reKreis:
        TwoPointsToCircle(input, output, ctrl);
        break;
    case R::reSpline:
        SplinePreview(input, output, ctrl);
        break;
    case R::reLinienBemassung:
    case R::reMarkierungsObjekt:
        ThreePointsToLineDimensioning(input, output, ctrl);
        break;
    case R::reHLinie_by_3P:
        if (n == 2)
            ParallelLinePreview(input, output, ctrl);
        else
            LinePreview(input, output, ctrl);
        break;
    case R::reHalbkreis:
        HalfArcObjectPreview(input, output, ctrl);
        break;
    case R::reBogenRechteck:
        ArcRectanglePreview(input, output, ctrl);
        break;
    default:
        break;
    }
    m_currentCL = nullptr;
    PaintPoints.front() = output;

    SetPreviewHint(output, input, LAction);
    RememberRectangleSide(input, output);
    if (m > 1) {
        ConstrInform.DistanceBetweenLastPoints
            = twMathObject::GetDistance(input[std::size_t(m) - 2], input.back());
        ConstrInform.VectorBetweenLastPoints = MPunktSubtract(input.back(), input[std::size_t(m) - 2]);
    }
    return true;
}

void twConstructionObject::SetPreviewHint(
    const PointArray &polyline, const PointArray &input, vxAktion LAction)
{
    twZoomObject *z = zoom();
    if (!z || !HasTransformMatrix(z->currentStretchParams())) {
        setMouseHint(QString());
        return;
    }
    const int k = int(polyline.size());
    const int m = int(input.size());
    auto at = [](const PointArray &a, int i) { return a[std::size_t(i)]; };
    if (LAction == A::actCreateParallelShape2) {
        setMouseHint(lengthText(ParallelshapeInformation.distance));
        return;
    }
    switch (ConstructionElem) {
    case R::reLinie:
    case R::reNeck:
    case R::reLinienBemassung:
    case R::reParalleleKontur:
    case R::reMarkierungsObjekt:
        setMouseHint(k < 2 ? QString()
                           : lengthText(twMathObject::GetDistance(at(polyline, k - 2), at(polyline, k - 1))));
        return;
    case R::reRechteck:
        if (k < 4) {
            setMouseHint(QString());
            return;
        }
        setMouseHint(twUnitTrafo::System2CurrStr(
                         twMathObject::GetDistance(polyline[0], polyline[1]), KZahlenTyp::ztLaenge, false)
            + QStringLiteral(" x ") + lengthText(twMathObject::GetDistance(polyline[1], polyline[2])));
        return;
    case R::reBogen:
        if (m == 2) {
            setMouseHint(lengthText(twMathObject::GetDistance(input[0], input[1])));
        } else if (m == 3) {
            CommonStructs::MBogen arc;
            CalcArcFromPoints(input, arc);
            const MPunkt middle = twMathObject::GetMidPoint(input[0], input[1]);
            const double d = twMathObject::GetDistance(middle, arc.MP);
            MPunkt crossing;
            const bool crosses
                = twMathObject::StreckenSchnittpunkt(input[0], input[1], arc.MP, input[2], crossing);
            setMouseHint(lengthText(crosses ? arc.radius - d : arc.radius + d));
        }
        return;
    case R::reKreis:
        setMouseHint(k < 19 ? QString() : lengthText(twMathObject::GetDistance(polyline[0], polyline[18])));
        return;
    case R::reSpline:
        setMouseHint(m < 2 || k < 2
                ? QString()
                : lengthText(twMathObject::GetDistance(at(input, m - 2), at(input, m - 1))));
        return;
    case R::reBogenRechteck:
        if (k < 4 || m < 2 || m > 3) {
            setMouseHint(QString());
        } else if (m == 2) {
            setMouseHint(twUnitTrafo::System2CurrStr(
                             twMathObject::GetDistance(polyline[0], polyline[1]), KZahlenTyp::ztLaenge, false)
                + QStringLiteral(" x ") + lengthText(twMathObject::GetDistance(polyline[1], polyline[2])));
        } else {
            // The arch height over the top side, at most half the width.
            const double x = (input[0].x + input[1].x) / 2;
            const MPunkt A = MPunktXY(x, input[1].y);
            const MPunkt B = MPunktXY(x, input[0].y);
            const MPunkt &C = input[2];
            setMouseHint(lengthText(twMathObject::GetDistance(A, B) > twMathObject::GetDistance(B, C)
                    ? 0.0
                    : std::min(twMathObject::GetDistance(A, C), twMathObject::GetDistance(A, input[1]))));
        }
        return;
    default:
        return;
    }
}

void twConstructionObject::RememberRectangleSide(const PointArray &input, const PointArray &output)
{
    MvxConstructionHelpInformation &help = vxConstructionHelpInformation;
    help.useLastVector = false;
    if (ConstructionElem == R::reRechteck && input.size() > 2 && output.size() >= 3) {
        help.useLastVector = true;
        help.lastClickpoint = output[1];
        help.lastVector = MPunktSubtract(output[2], output[1]);
    }
}

void twConstructionObject::Cleanup_ConstrInformation()
{
    ParallelshapeInformation.BasePoints.clear();
    ParallelshapeInformation.xyznewPoints.clear();
    ParallelshapeInformation.lastSuccessfulPoints.clear();
}

bool twConstructionObject::canfinishWindow(const MPreviewElementConstructionInformations &constr,
    MRaumElemente ConstructionElem, const twCollectedPointList *LCollectedPointList)
{
    // The per-project window strike is always off.
    return ConstructionElem == R::reFenster && constr.WindowInWall && LCollectedPointList
        && LCollectedPointList->Count() == 2;
}

void twConstructionObject::resetvxConstructionHelpInformation()
{
    vxConstructionHelpInformation.vxConstructionHelperUsedState.clearFrom(0);
}

void twConstructionObject::resetCtrlStates()
{
    ConstrInform.CtrlState.clearFrom(0);
}

void twConstructionObject::resetKoordinatenEingabeStates(int startindex)
{
    KoordinatenEingabeStates.clearFrom(startindex + 1);
}

void twConstructionObject::finishConstruction()
{
    resetCtrlStates();
    resetKoordinatenEingabeStates(-2);
    setMouseHint(QString());
}
