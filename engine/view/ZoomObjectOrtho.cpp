// The orthogonal mode of the zoom object: new construction points squared
// against a reference point, or, while calibration lines are drawn on a
// picture calibrated by grid or by scale, towards a vanishing point.

#include "engine/files/Settings.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/MathObject.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <cmath>

using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

namespace {

constexpr double kFarCoordinate = 1e10;
constexpr double kInfinite = 1e100;

bool orthogonalOn()
{
    const twSettings *settings = GetSettings();
    return settings && settings->OrthogonalOn;
}

// P onto the nearer of the vertical and the horizontal through ref; the
// horizontal on a tie.
void squareAgainst(MPunkt &P, const MPunkt &ref)
{
    if (std::fabs(P.x - ref.x) < std::fabs(P.y - ref.y))
        P.x = ref.x;
    else
        P.y = ref.y;
}

bool finitePoint(const MPunkt &p)
{
    return std::fabs(p.x) < kInfinite && std::fabs(p.y) < kInfinite;
}

double distanceToLine(const MPunkt &a, const MPunkt &b, const MPunkt &p)
{
    CommonStructs::MLinie line;
    line.p1 = a;
    line.p2 = b;
    return twMathObject::GetDistance(line, p);
}

bool sameSign(double a, double b)
{
    return (a < 0) == (b < 0);
}

} // namespace

MPunkt twZoomObject::Ortho_berechnen(MPunkt &MousP, const MPunkt &LastP)
{
    if (orthogonalOn())
        squareAgainst(MousP, LastP);
    return MousP;
}

MPunkt twZoomObject::Ortho_berechnen(MPunkt &P, const twCollectedPointList *CL, vxAktion LAction)
{
    if (OrthoRefPointUsable && orthogonalOn() && LAction != vxAktion::actSelect && CL) {
        const bool rotating = LAction == vxAktion::actRotate && CL->Count() == 2;
        squareAgainst(P, rotating ? CL->getPoint(0) : OrthoRefPoint);
    }
    MPunkt picture = P;
    global2zoom(picture);
    return picture;
}

MPunkt twZoomObject::DoOrtho(MPunkt &P, const twCollectedPointList *CL, vxAktion LAction)
{
    using A = vxCalibrationAction;
    using M = MCalibrationMethod;
    LastNonOrthoPoint = P;
    auto inPicture = [this, &P] {
        MPunkt picture = P;
        global2zoom(picture);
        return picture;
    };
    if (!doNextElemOrtho || LAction == vxAktion::actCalibrate)
        return inPicture();

    const twvxCalibrationClass *calibration = m_links.calibration;
    const M method = calibration ? calibration->lCalibrationMethod : M::CalibrationMethodByGrid;
    const A step = calibration ? calibration->lCalibrationAction : A::calActNone;
    if (method == M::CalibrationMethodByRectangle)
        return Ortho_berechnen(P, CL, LAction);
    if (method != M::CalibrationMethodByGrid && method != M::CalibrationMethodByScale)
        return inPicture();

    const int n = CL ? CL->Count() : 0;
    switch (step) {
    case A::calActAddCutEdge:
    case A::calActAddOnlyOneLine:
        if (n > 0) {
            MPunkt towardsY = P, towardsX = P;
            Ortho_PreY(towardsY, CL);
            Ortho_PreX(towardsX, CL);
            const MPunkt first = CL->getPoint(0);
            const bool useY
                = twMathObject::GetDistance(towardsY, first) > twMathObject::GetDistance(towardsX, first);
            P = useY ? towardsY : towardsX;
            if (step == A::calActAddCutEdge)
                placeOnDirection(P, CL->getPoint(n - 1), useY);
        }
        return inPicture();
    case A::calActAddLine2:
        if (n > 0)
            Ortho_PreY(P, CL);
        return inPicture();
    case A::calActAddLine1:
        if (n > 0)
            Ortho_PreX(P, CL);
        return inPicture();
    case A::calActAddScaleLine:
        return Ortho_berechnen(P, CL, LAction);
    default:
        break;
    }

    if (!CL)
        return inPicture();
    using R = MRaumElemente;
    const R kind = m_links.constructionElem ? m_links.constructionElem() : R::reNone;
    const bool free = ((kind == R::reFenster || kind == R::reTuer || kind == R::reDurchbruch) && n > 1)
        || (kind == R::reLinienBemassung && n == 2) || (kind == R::reBogen && n == 2)
        || ((kind == R::reWand || kind == R::reGiebelWand || kind == R::reBogenWand) && n > 1);
    if (free)
        return inPicture();
    return Ortho_berechnen(P, CL, LAction);
}

void twZoomObject::placeOnDirection(MPunkt &P, const MPunkt &LP, bool keepY) const
{
    MPunkt u = twMathObject::GetVector(LP, P);
    const double length = MPunktLength(u);
    if (length == 0)
        return;
    u = MPunktDivide(u, length);
    const double along = keepY ? u.y : u.x;
    if (along == 0)
        return;
    const double t = keepY ? (P.y - LP.y) / along : (P.x - LP.x) / along;
    P.x = LP.x + t * u.x;
    P.y = LP.y + t * u.y;
}

void twZoomObject::Ortho_PreX(MPunkt &P, const twCollectedPointList *CL)
{
    orthoPre(P, CL, false);
}

void twZoomObject::Ortho_PreY(MPunkt &P, const twCollectedPointList *CL)
{
    orthoPre(P, CL, true);
}

void twZoomObject::orthoPre(MPunkt &P, const twCollectedPointList *CL, bool towardsFirst)
{
    const twvxCalibrationClass *calibration = m_links.calibration;
    if (!calibration || !CL || CL->Count() == 0)
        return;
    const MPreCalibrationInformation &info = calibration->PreCalibrationInformation;
    const MPunkt LP = CL->getPoint(CL->Count() - 1);
    const MPunkt &fp = towardsFirst ? info.lensFP1 : info.lensFP2;
    const MPunkt &otherFp = towardsFirst ? info.lensFP2 : info.lensFP1;
    // The calibration quadrangle's edges: y along corner 0-3, x along 0-1.
    const auto &c = calibration->CalibrationPoints;
    const MPunkt ownEdge = twMathObject::GetVector(c[0], towardsFirst ? c[3] : c[1]);
    const MPunkt otherEdge = twMathObject::GetVector(c[0], towardsFirst ? c[1] : c[3]);

    MPunkt S;
    if (finitePoint(fp)) {
        P.x = std::clamp(P.x, -kFarCoordinate, kFarCoordinate);
        P.y = std::clamp(P.y, -kFarCoordinate, kFarCoordinate);
        if (info.FP1Valid && info.FP2Valid) {
            if (twMathObject::GeradenSchnittpunkt(fp, LP, otherFp, P, S)) {
                const MPunkt toS = MPunktSubtract(S, LP), toFp = MPunktSubtract(fp, LP);
                const bool beyond = sameSign(toS.x, toFp.x) && sameSign(toS.y, toFp.y)
                    && std::fabs(toS.x) > std::fabs(toFp.x) && std::fabs(toS.y) > std::fabs(toFp.y);
                const MPunkt hit = beyond ? fp : S;
                P.x = hit.x;
                P.y = hit.y;
            } else {
                const MPunkt &nearer
                    = twMathObject::GetDistance(fp, P) < twMathObject::GetDistance(LP, P) ? fp : LP;
                P.x = nearer.x;
                P.y = nearer.y;
            }
            using A = vxCalibrationAction;
            const A step = calibration->lCalibrationAction;
            if (step == A::calActAddLine2 || step == A::calActAddOnlyOneLine || step == A::calActAddCutEdge)
                P.z = 0;
        } else if (twMathObject::GeradenSchnittpunkt(P, MPunktAdd(P, otherEdge), fp, LP, S)) {
            P.x = S.x;
            P.y = S.y;
        }
        return;
    }
    // The vanishing point lies at infinity: the edge direction itself.
    const MPunkt normal = twMathObject::SenkrechtVektor(ownEdge);
    if (twMathObject::GeradenSchnittpunkt(P, MPunktAdd(P, normal), LP, MPunktAdd(LP, ownEdge), S)) {
        P.x = S.x;
        P.y = S.y;
    }
}

bool twZoomObject::FluchtPunktX_valid() const
{
    return m_links.calibration && finitePoint(m_links.calibration->PreCalibrationInformation.lensFP2);
}

bool twZoomObject::FluchtPunktY_valid() const
{
    return m_links.calibration && finitePoint(m_links.calibration->PreCalibrationInformation.lensFP1);
}

bool twZoomObject::isCAlibration_X_Line(const MPunkt &P1, const MPunkt &P2) const
{
    if (SameValue5(P1.y, P2.y))
        return true;
    const twvxCalibrationClass *calibration = m_links.calibration;
    if (!calibration || !calibration->PreCalibrationInformation.FP2Valid)
        return false;
    const MPreCalibrationInformation &info = calibration->PreCalibrationInformation;
    return distanceToLine(P1, P2, info.lensFP2) < distanceToLine(P1, P2, info.lensFP1);
}

bool twZoomObject::isCAlibration_Y_Line(const MPunkt &P1, const MPunkt &P2) const
{
    if (SameValue5(P1.x, P2.x))
        return true;
    const twvxCalibrationClass *calibration = m_links.calibration;
    if (!calibration || !calibration->PreCalibrationInformation.FP1Valid)
        return false;
    const MPreCalibrationInformation &info = calibration->PreCalibrationInformation;
    return distanceToLine(P1, P2, info.lensFP1) < distanceToLine(P1, P2, info.lensFP2);
}
