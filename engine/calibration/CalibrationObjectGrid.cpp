// The calibration element's grid of help arcs towards the vanishing points
// of its plane, and its drawing with the eight handles.

#include "engine/calibration/CalibrationObject.h"

#include "common/enginehelpers/LensModel.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/elements/HelpArcObject.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/MathObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"

#include <cmath>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MStatus;

namespace {

MPunkt along(const MPunkt &a, const MPunkt &b, double g)
{
    return MPunktXY(a.x + g * (b.x - a.x), a.y + g * (b.y - a.y));
}

// The segment a-b stretched by factor f beyond both ends.
void stretch(const MPunkt &a, const MPunkt &b, double f, MPunkt &A, MPunkt &B)
{
    const MPunkt d = MPunktSubtract(b, a);
    A = MPunktSubtract(a, MPunktScale(d, f));
    B = MPunktAdd(b, MPunktScale(d, f));
}

bool drawnByScale()
{
    const twProjectManagementClass *project = getProjectManagement();
    const twvxCalibrationClass *calibration = project ? project->Calibration() : nullptr;
    return calibration && calibration->lCalibrationMethod == MCalibrationMethod::CalibrationMethodByScale;
}

CommonStructs::TColor mappingFill(int nr)
{
    const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
    return manager ? manager->GetKartierung(nr).GDIDisplay.Fuellfarbe : 0;
}

} // namespace

bool twCalibrationObject::mapThroughLens(const MPunkt &p, MPunkt &out) const
{
    const auto &lens = preInfo().LensCorrection;
    bool ok = false;
    out = LensUndistortPoint(p, lens.BM, lens.k, 1000, 0.001, ok);
    if (!ok)
        out = LensUndistortPoint(p, lens.BM, lens.k, 100000, 0.01, ok);
    out.z = 0;
    return ok;
}

void twCalibrationObject::addGridLine(const MPunkt &start, const MPunkt &end, const MPunkt &middle)
{
    auto line = std::make_unique<twHelpArcObject>(DrawObject());
    line->setKartierungNr(bLensCorrectionEnabled ? kLensGridMapping : kGridMapping);
    line->setFixed(false);
    line->bCheckBounds = true;
    line->UpdateLast({start, end, middle});
    line->SetAppearanceChanged(true);
    line->setConstructionCommand(IEVect_vx10Command::vx10_ProgrammsteuerungKalibrierungHilfsbogen);
    AddItem(std::move(line));
}

bool twCalibrationObject::clipGridLineToPicture(MPunkt &start, MPunkt &end, MPunkt &middle) const
{
    const MPunkt size = pictureSize();
    const double W = size.x, H = size.y;
    MPunkt A, B;
    stretch(start, end, W * H, A, B);
    const MPunkt border[4][2] = {{MPunktXY(0, 0), MPunktXY(W, 0)}, {MPunktXY(W, 0), MPunktXY(W, H)},
        {MPunktXY(W, H), MPunktXY(0, H)}, {MPunktXY(0, H), MPunktXY(0, 0)}};
    MPunkt crossing[4];
    int count = 0;
    for (const auto &b : border) {
        MPunkt s;
        if (twMathObject::StreckenSchnittpunkt(A, B, b[0], b[1], s))
            crossing[count++] = s;
    }
    if (count != 2)
        return false;
    // The crossing on the start's side becomes the start.
    if (twMathObject::GetDistance(crossing[1], start) < twMathObject::GetDistance(crossing[0], start))
        std::swap(crossing[0], crossing[1]);
    start = crossing[0];
    end = crossing[1];
    start.z = end.z = 0;
    middle = twMathObject::GetMidPoint(start, end);
    return true;
}

bool twCalibrationObject::crossesPicture(const MPunkt &a, const MPunkt &b) const
{
    const MPunkt size = pictureSize();
    const double W = size.x, H = size.y;
    MPunkt A, B;
    stretch(a, b, 10000, A, B);
    const MPunkt border[4][2] = {{MPunktXY(0, 0), MPunktXY(W, 0)}, {MPunktXY(W, 0), MPunktXY(W, H)},
        {MPunktXY(W, H), MPunktXY(0, H)}, {MPunktXY(0, H), MPunktXY(0, 0)}};
    for (const auto &bd : border) {
        MPunkt s;
        if (twMathObject::StreckenSchnittpunkt(A, B, bd[0], bd[1], s))
            return true;
    }
    return false;
}

void twCalibrationObject::addConvergingGridLines(
    const MPunkt &S, const MPunkt &E, const MPunkt &vanishing, const MPunkt &O1, const MPunkt &O2)
{
    int added = 0;
    // g = i / 19 runs from the start edge's one end to the other.
    for (int i = 0; i <= 19 && added < kMaxCandidateLines; ++i) {
        const double g = i / 19.0;
        const MPunkt P = along(S, E, g);
        MPunkt Q;
        if (!twMathObject::GeradenSchnittpunkt(P, vanishing, O1, O2, Q))
            continue;
        MPunkt start, end;
        const bool okStart = mapThroughLens(P, start);
        const bool okEnd = mapThroughLens(Q, end);
        MPunkt middle = twMathObject::GetMidPoint(start, end);
        clipGridLineToPicture(start, end, middle);
        if (okStart && okEnd) {
            addGridLine(start, end, middle);
            ++added;
        }
    }
}

void twCalibrationObject::addParallelGridLines(
    const MPunkt &A1, const MPunkt &A2, const MPunkt &B1, const MPunkt &B2)
{
    int added = 0;
    bool crossedBefore = false;
    // Lines beyond the plane continue the grid up to the picture's border;
    // a plane whose lines all miss the picture gives up after a bound.
    for (int i = 0; i < kMaxCandidateLines && added < 20; ++i) {
        const double g = i / 19.0;
        const MPunkt P = along(A1, A2, g);
        const MPunkt Q = along(B1, B2, g);
        MPunkt mappedP, mappedQ;
        const bool okP = mapThroughLens(P, mappedP);
        const bool ok = mapThroughLens(Q, mappedQ) && okP;
        const bool crosses = crossesPicture(P, Q);
        if (!crosses) {
            if (crossedBefore)
                break;
            continue;
        }
        crossedBefore = true;
        if (ok) {
            MPunkt start = P, end = Q;
            start.z = end.z = 0;
            addGridLine(start, end, twMathObject::GetMidPoint(mappedP, mappedQ));
            ++added;
        }
    }
}

void twCalibrationObject::addGridFamily(bool converging, const MPunkt &A1, const MPunkt &A2, const MPunkt &B1,
    const MPunkt &B2, const MPunkt &vanishingFromA, const MPunkt &vanishingFromB)
{
    if (!converging)
        addParallelGridLines(A1, A2, B1, B2);
    else if (twMathObject::GetDistance(A1, A2) / 20 > twMathObject::GetDistance(B1, B2) / 20)
        addConvergingGridLines(A1, A2, vanishingFromA, B1, B2);
    else
        addConvergingGridLines(B1, B2, vanishingFromB, A1, A2);
}

void twCalibrationObject::updateGrid()
{
    const MRepaintLock lock(DrawObject(), kGridLock);
    clearItems();
    if (PointCount() >= 8) {
        MPreCalibrationInformation &pre = preInfo();
        const MPunkt c0 = corner(0), c2 = corner(1), c4 = corner(2), c6 = corner(3);
        const auto &q = pre.preCalibrationPoints;
        if (!twMathObject::GeradenSchnittpunkt(q[0], q[6], q[2], q[4], pre.preFP1))
            pre.preFP1 = MPunktXY(twMathObject::GetMidPoint(q[0], q[2]).x, kFarAway);
        pre.FP1Valid = twMathObject::GeradenSchnittpunkt(c0, c6, c2, c4, pre.lensFP1);
        if (!pre.FP1Valid)
            pre.lensFP1 = MPunktXY(0, kFarAway);
        if (!twMathObject::GeradenSchnittpunkt(q[0], q[2], q[6], q[4], pre.preFP2))
            pre.preFP2 = MPunktXY(kFarAway, twMathObject::GetMidPoint(q[0], q[6]).y);
        pre.FP2Valid = twMathObject::GeradenSchnittpunkt(c0, c2, c6, c4, pre.lensFP2);
        if (!pre.FP2Valid)
            pre.lensFP2 = MPunktXY(kFarAway, 0);

        if (bShowGrid) {
            // Lines joining the top and the bottom edge, then lines joining
            // the left and the right edge.
            addGridFamily(pre.FP1Valid, c0, c2, c6, c4, pre.preFP1, pre.lensFP1);
            addGridFamily(pre.FP2Valid, c0, c6, c2, c4, pre.lensFP2, pre.lensFP2);
        }
    }
    if (calibrationGridPointMoved)
        calibrationGridPointMoved(this);
    SetAppearanceChanged(true);
}

void twCalibrationObject::UpdateDrawObject(bool forceUpdate)
{
    const MRepaintLock lock(DrawObject(), kDrawLock);
    if (drawnByScale())
        return;
    updateGrid();
    const bool changed = AppearanceChanged();
    twRoomElementContainer::UpdateDrawObject(forceUpdate);
    SetAppearanceChanged(changed);
    if (!DrawObject())
        return;

    inUpdateDrawObjectPointHandling = true;
    const MLinienStatus status
        = State().Status == MStatus::MSTactive ? MLinienStatus::mlsAktiv : MLinienStatus::mlsInaktiv;
    for (int i = 0; i < 8 && i < PointCount(); ++i) {
        int &id = PIndex[std::size_t(i)];
        const bool shown = i % 2 == 0 ? bCalibrationPoints : bObjectiveCorrectionPoints;
        if (!shown) {
            if (id != -1)
                DrawObject()->Delete(id);
            id = -1;
            continue;
        }
        CommonStructs::MZeichenpunkt point;
        point.P = pointAt(i);
        MLinienStatus s = status;
        GetDrawParams(point.Params, point.FlParams, point.Steuerung, s);
        point.Params.Breite = 6;
        point.Params.Farbe = mappingFill(i == LactMovePoint ? kMovingHandleMapping : kHandleMapping);
        point.Params.checkBounds = false;
        point.Params.Abzug.Typ = CommonStructs::MSurfaceTypeTyp::FlAbzug_derselbenFarbe;
        point.FlParams.Abzug.Typ = CommonStructs::MSurfaceTypeTyp::FlAbzug_derselbenFarbe;
        point.radius = 15;
        point.useradius = true;
        point.Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard;
        point.Steuerung.Owner = this;
        if (id == -1)
            id = DrawObject()->Add(this, point);
        else
            DrawObject()->Change(this, id, point, AppearanceChanged());
    }
    inUpdateDrawObjectPointHandling = false;
}
