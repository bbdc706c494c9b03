// The finishing computations of a calibration: width, height and reference
// points from one or two values, a scale line or a length carried over from
// another stretch, and the stretch application that ends the calibration.

#include "engine/calibration/vxCalibrationClass.h"

#include "common/system/Prompt.h"
#include "engine/calibration/CalibrationInputForm.h"
#include "engine/calibration/CalibrationInputFormXY.h"
#include "engine/calibration/CalibrationLineHelpers.h"
#include "engine/calibration/FourPointOneLengthPictureInterprationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ConstructionLineObject.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/MathObject.h"
#include "engine/model/RoomElement.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numbers>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::KZahlenTyp;
using CommonStructs::MRaumElemente;
using calibrationlines::addLine;
using calibrationlines::currentProject;
using calibrationlines::currentWorkspace;
using calibrationlines::endPoints;
using A = vxCalibrationAction;

namespace {

double distance(const MPunkt &a, const MPunkt &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

void cleanUpController()
{
    if (twProjectManagementClass *project = currentProject())
        if (twCollectedPointList *points = project->CollectedPointList())
            points->clear();
}

// The calibration's own elements: its lines (their crossing points go with
// them), the grid, the drawn calibration rectangle and the fixed corner
// points.
bool isCalibrationElement(twAttributObjekt *element)
{
    const IEVect_vx10Command cc = element->getConstructionCommand();
    if ((cc >= IEVect_vx10Command::vx10_Kalibrierung_Helpline && cc <= IEVect_vx10Command::vx10_Kalibrierung)
        || cc == IEVect_vx10Command::vx10_ProgrammsteuerungKalibrierungHilfsbogen
        || cc == IEVect_vx10Command::vx10_ProgrammsteuerungKalibrierungSchnittpunkt)
        return true;
    auto *roomElement = dynamic_cast<twRoomelement *>(element);
    if (roomElement
        && ((roomElement->isHelpLinePoint() && roomElement->fixed())
            || roomElement->getRaumelementeTyp() == MRaumElemente::reCalibration))
        return true;
    return element->isTemporaryInformation(QLatin1String(kCalibrationMarker))
        || element->isTemporaryInformation(QLatin1String(kCalibrationRectangleMarker));
}

// The whole workspace, or only the calibration's elements: what the user
// drew before calibrating stays, to be measured in the new stretch.
void removeElements(twProjectManagementClass *project, bool calibrationOnly)
{
    twStructure *workspace = currentWorkspace();
    if (!workspace)
        return;
    for (int i = workspace->Count() - 1; i >= 0; i = std::min(i - 1, workspace->Count() - 1)) {
        twAttributObjekt *element = workspace->GetItem(i);
        if (!element || (calibrationOnly && !isCalibrationElement(element)))
            continue;
        const int before = workspace->Count();
        project->DeleteElement(element);
        if (workspace->Count() == before)
            workspace->Delete(i);
    }
    project->setLastElement(nullptr);
}

// The end points of a line ordered by x (by y for vertical), the element's
// point 1 first on a tie.
void ordered(const MPunkt &a, const MPunkt &b, bool byY, MPunkt &first, MPunkt &second)
{
    const double ka = byY ? a.y : a.x, kb = byY ? b.y : b.x;
    if (ka < kb) {
        first = a;
        second = b;
    } else {
        first = b;
        second = a;
    }
}

// The reference points of the lines with commands 47 and 48 (a later one
// of a command replaces an earlier one).
void scanReferenceLines(MPunkt &xp1, MPunkt &xp2, MPunkt &yp1, MPunkt &yp2)
{
    const twStructure *workspace = currentWorkspace();
    if (!workspace)
        return;
    for (int i = 0; i < workspace->Count(); ++i) {
        twAttributObjekt *element = workspace->GetItem(i);
        MPunkt a, b;
        if (!endPoints(element, a, b))
            continue;
        if (element->getConstructionCommand() == IEVect_vx10Command::vx10_Kalibrierung_X)
            ordered(a, b, false, xp1, xp2);
        else if (element->getConstructionCommand() == IEVect_vx10Command::vx10_Kalibrierung_Y)
            ordered(a, b, true, yp1, yp2);
    }
}

bool isRightAngle(const MPunkt &at, const MPunkt &from, const MPunkt &to)
{
    double angle = twMathObject::GetAngle(at, from, to);
    if (angle > std::numbers::pi)
        angle -= std::numbers::pi;
    return std::lround(100 * angle) == 157;
}

bool isRectangle(const std::array<MPunkt, 4> &C)
{
    const bool rightAngles = isRightAngle(C[0], C[1], C[3]) && isRightAngle(C[1], C[0], C[2])
        && isRightAngle(C[2], C[1], C[3]) && isRightAngle(C[3], C[2], C[0]);
    return rightAngles
        || (twMathObject::isParallel(C[0], C[1], C[3], C[2]) && twMathObject::isParallel(C[1], C[2], C[3], C[0]));
}

// A named line a-b with both mappings 1 and its command.
void addReferenceLine(const QString &name, IEVect_vx10Command cc, const MPunkt &a, const MPunkt &b)
{
    twProjectManagementClass *project = currentProject();
    addLine(project, MRaumElemente::reLinie, 1, 1, name, {}, cc, a, b);
    if (project && project->ActiveList())
        project->ActiveList()->Clear();
    cleanUpController();
}

// An upward picture point of stretch index as world centimetres there.
MPunkt worldIn(twZoomObject &zoom, int index, MPunkt p)
{
    const int current = zoom.StretchIndex();
    zoom.setStretchIndex(index);
    zoom.RecalcStretch(p);
    zoom.setStretchIndex(current);
    return p;
}

} // namespace

std::array<MPunkt, 4> twvxCalibrationClass::gridCorners() const
{
    const auto &h = PreCalibrationInformation.preCalibrationPoints;
    return {h[0], h[2], h[4], h[6]};
}

void twvxCalibrationClass::complete(MCalibrationSize &size) const
{
    const twProjectManagementClass *project = currentProject();
    const MPunkt picture = project && project->ZoomObj() ? project->ZoomObj()->BildMax() : MPunkt {};
    const MPreCalibrationInformation &pre = PreCalibrationInformation;
    using Interpretation = twFourPointOneLengthPictureInterprationClass;
    if (size.Breite == 0) {
        size.Breite = Interpretation::Width(pre.CalibrationLinep4, pre.CalibrationLinep1, size.Hoehe,
            pre.CalibrationLinep2, pre.CalibrationLinep3, int(picture.x), int(picture.y));
        size.computed = true;
    } else if (size.Hoehe == 0) {
        size.Hoehe = Interpretation::Width(pre.CalibrationLinep1, pre.CalibrationLinep2, size.Breite,
            pre.CalibrationLinep3, pre.CalibrationLinep4, int(picture.x), int(picture.y));
        size.computed = true;
    }
}

void twvxCalibrationClass::refused() const
{
    prompt().error(tr("Ungültiges Kalibrierungsrechteck!") + QLatin1Char(' ') + tr("Bitte zeichnen Sie erneut!"));
}

bool twvxCalibrationClass::apply(const std::array<MPunkt, 4> &C, const MPunkt &BreiteP1, const MPunkt &BreiteP2,
    const MPunkt &HoeheP1, const MPunkt &HoeheP2, const MPunkt &DiaP1, const MPunkt &DiaP2, double Breite,
    double Hoehe, double Laenge, bool reportFinished)
{
    twProjectManagementClass *project = currentProject();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (twControlObjectX *control = getControlObject())
        control->setAktion(CommonStructs::vxAktion::actSelect);
    bool applied = false;
    if (zoom) {
        zoom->LastError = MFehler::errNone;
        zoom->ApplyStretch(C[0], C[1], C[2], C[3], BreiteP1, BreiteP2, HoeheP1, HoeheP2, DiaP1, DiaP2, Breite,
            Hoehe, Laenge, project->UniqueStretchName(), lCalibrationMethod, CalibrationByValueMethod);
        applied = zoom->LastError == MFehler::errNone && zoom->IsStretchApplied();
        // The calibration's lines and whatever the room holds were drawn in
        // picture pixels: from now on they are world centimetres.
        if (applied)
            project->RecalcStretch();
    }
    SetCalibrationAction(A::calActNone);
    if (project)
        project->ProjectUndoRedoVars.globalUndoRedoAllowed = true;
    calibrationlines::storeSnappingSettings();
    if (!applied) {
        // A refused stretch leaves the picture uncalibrated; say so rather
        // than end as if calibrated.
        refused();
        return false;
    }
    if (reportFinished) {
        if (twFrontEndClass *frontEnd = getFrontEnd())
            frontEnd->Reset();
        if (twActionClass *actionClass = getActionClass())
            actionClass->calibrationFinished();
    }
    return true;
}

bool twvxCalibrationClass::FinishByValues()
{
    twProjectManagementClass *project = currentProject();
    TCalibrationInputForm &form = CalibrationInputForm();
    if (!project
        || !TCalibrationInputFormBase::AreCalibrationValuesValid(
            lCalibrationAction, form.cmType, form.dWidth, form.dHeight))
        return false;
    cleanUpController();
    MPunkt e, d, P1, P2;
    scanReferenceLines(e, d, P1, P2);
    MCalibrationSize size {form.dWidth, form.dHeight, false};
    const std::array<MPunkt, 4> C = gridCorners();
    if (isRectangle(C) && CalibrationByValueMethod != MCalibrationByValue::calBy2Values) {
        const MCalculatedLine given = AddCalculatedPerpendicularLine();
        double I = 0;
        if (size.Breite != 0 && size.Hoehe == 0)
            I = size.Breite;
        else if (size.Breite == 0)
            I = size.Hoehe;
        const double horizontal = distance(e, d), vertical = distance(P1, P2);
        if (given == MCalculatedLine::horizontalGiven) {
            size.Hoehe = I;
            size.Breite = vertical > 0 ? horizontal * size.Hoehe / vertical : 0;
        } else if (given == MCalculatedLine::verticalGiven) {
            size.Breite = I;
            size.Hoehe = horizontal > 0 ? vertical * size.Breite / horizontal : 0;
        } else {
            const double alpha = vertical > 0 ? std::acos((P2.x - P1.x) / vertical) : 0;
            size.Breite = I * std::cos(alpha);
            size.Hoehe = I * std::sin(alpha);
        }
        size.computed = true;
    }
    removeElements(project, true);
    complete(size);
    AddCalibrationLines(C[0], C[1], C[2], C[3], 0, 1, e, d, P1, P2, size.Breite, size.Hoehe);
    if (!apply(C, e, d, P1, P2, MPunkt {}, MPunkt {}, size.Breite, size.Hoehe, 0, false))
        return false;
    if (size.computed) {
        prompt().inform(tr("Die Werte der 1-Wert-Kalibrierung betragen: ") + QLatin1Char('\n')
            + twUnitTrafo::System2CurrStr(size.Breite, KZahlenTyp::ztLaenge, false) + QStringLiteral(" x ")
            + twUnitTrafo::System2CurrStr(size.Hoehe, KZahlenTyp::ztLaenge, false) + QLatin1Char(' ')
            + twUnitTrafo::CurrUnitStr());
    }
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->Reset();
    if (twActionClass *actionClass = getActionClass())
        actionClass->calibrationFinished();
    return true;
}

bool twvxCalibrationClass::FinishAdopted()
{
    twProjectManagementClass *project = currentProject();
    if (!project)
        return false;
    cleanUpController();
    MPunkt xp1, xp2, yp1, yp2;
    scanReferenceLines(xp1, xp2, yp1, yp2);
    bLensCorrection = false;
    removeElements(project, true);
    MCalibrationSize size {theCalculatedDistancex, theCalculatedDistancey, false};
    complete(size);
    const std::array<MPunkt, 4> C = gridCorners();
    AddCalibrationLines(C[0], C[1], C[2], C[3], 0, 1, xp1, xp2, yp1, yp2, size.Breite, size.Hoehe);
    return apply(C, xp1, xp2, yp1, yp2, MPunkt {}, MPunkt {}, size.Breite, size.Hoehe, 0, false);
}

bool twvxCalibrationClass::FinishCutEdge()
{
    twProjectManagementClass *project = currentProject();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    auto *edge = project ? dynamic_cast<twConstructionLineObject *>(project->getLastElement()) : nullptr;
    std::array<MPunkt, 4> G;
    MPunkt E1, E2;
    if (!edge || !zoom || !getCalibrationGrid(G) || !endPoints(edge, E1, E2) || iLastStretchIndex < 0
        || iLastStretchIndex >= zoom->StretchParamsCount())
        return false;
    const double length = distance(worldIn(*zoom, iLastStretchIndex, E1), worldIn(*zoom, iLastStretchIndex, E2));
    if (edge->getConstructionCommand() == IEVect_vx10Command::vx10_Kalibrierung_X) {
        theCalculatedDistancex = length;
        theCalculatedDistancey = 0;
        addReferenceLine(tr("Kalibrierung (y)"), IEVect_vx10Command::vx10_Kalibrierung_YCalculated, G[0], G[3]);
    } else {
        theCalculatedDistancex = 0;
        theCalculatedDistancey = length;
        addReferenceLine(tr("Kalibrierung (x)"), IEVect_vx10Command::vx10_Kalibrierung_XCalculated, G[0], G[1]);
    }
    MPreCalibrationInformation &pre = PreCalibrationInformation;
    pre.CalibrationLinep1 = G[0];
    pre.CalibrationLinep2 = G[1];
    pre.CalibrationLinep3 = G[2];
    pre.CalibrationLinep4 = G[3];
    return FinishAdopted();
}

bool twvxCalibrationClass::useOtherCalibrationParams()
{
    twProjectManagementClass *project = currentProject();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    std::array<MPunkt, 4> G;
    if (!zoom || !getCalibrationGrid(G))
        return false;
    bool adopted = false;
    for (int i = 0; i < zoom->StretchParamsCount() - 1; ++i) {
        const MStretchParams sp = zoom->StretchParamsByIndex(i);
        const MPunkt S[] = {sp.p1, sp.p2, sp.p3, sp.P4};
        int shared[4];
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            double nearest = distance(G[std::size_t(k)], S[0]);
            for (const MPunkt &s : S)
                nearest = std::min(nearest, distance(G[std::size_t(k)], s));
            if (nearest < 1)
                shared[count++] = k + 1;
        }
        if (count != 2)
            continue;
        const int a = shared[0], b = shared[1];
        bool horizontal = false;
        int r = 0;
        if (a == 1 && b == 2) {
            horizontal = true;
            r = 4;
        } else if (a == 1 && b == 4) {
            r = 2;
        } else if (a == 2 && b == 3) {
            r = 1;
        } else if (a == 3 && b == 4) {
            horizontal = true;
            r = 2;
        } else {
            continue; // a diagonal pair shares no edge
        }
        const MPunkt &Ga = G[std::size_t(a - 1)], &Gb = G[std::size_t(b - 1)], &Gr = G[std::size_t(r - 1)];
        const double length = distance(worldIn(*zoom, i, Ga), worldIn(*zoom, i, Gb));
        if (horizontal) {
            addReferenceLine(tr("Kalibrierung (x)"), IEVect_vx10Command::vx10_Kalibrierung_X, Ga, Gb);
            theCalculatedDistancex = length;
            theCalculatedDistancey = 0;
            addReferenceLine(tr("Kalibrierung (y)"), IEVect_vx10Command::vx10_Kalibrierung_Y, Ga, Gr);
        } else {
            addReferenceLine(tr("Kalibrierung (y)"), IEVect_vx10Command::vx10_Kalibrierung_YCalculated, Ga, Gb);
            theCalculatedDistancex = 0;
            theCalculatedDistancey = length;
            addReferenceLine(tr("Kalibrierung (x)"), IEVect_vx10Command::vx10_Kalibrierung_XCalculated, Ga, Gr);
        }
        MPreCalibrationInformation &pre = PreCalibrationInformation;
        pre.CalibrationLinep1 = G[0];
        pre.CalibrationLinep2 = G[1];
        pre.CalibrationLinep3 = G[2];
        pre.CalibrationLinep4 = G[3];
        adopted = FinishAdopted() || adopted;
    }
    return adopted;
}

bool twvxCalibrationClass::FinishByScale()
{
    twProjectManagementClass *project = currentProject();
    const twStructure *workspace = currentWorkspace();
    if (!project || !workspace)
        return false;
    const twStructure::ItemList scaleLines
        = workspace->getAllElementsWithConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine);
    MPunkt Q0, Q1;
    if (scaleLines.isEmpty() || !endPoints(scaleLines.first(), Q0, Q1))
        return false;
    const double dx = Q1.x - Q0.x, dy = Q1.y - Q0.y, len = std::hypot(dx, dy);
    TCalibrationInputForm &single = CalibrationInputForm();
    const bool plain = lCalibrationAction == A::calActAddScaleLine;
    const double L = plain ? single.dWidth : CalibrationInputFormXY().dWidth;
    MPunkt Px = MPunktXY(Q0.x + dx, Q0.y), Py = MPunktXY(Q0.x, Q0.y + dy);
    double Breite = L, Hoehe = L;
    if (twMathObject::ZERO(dx)) {
        Px = MPunktXY(Q0.x + dy, Q0.y);
    } else if (twMathObject::ZERO(dy)) {
        Py = MPunktXY(Q0.x, Q0.y + dx);
    } else {
        const double alpha = std::acos(dx / len);
        Breite = L * std::cos(alpha);
        Hoehe = L * std::sin(alpha);
        single.dWidth = Breite;
    }
    SetCalibrationAction(A::calActAddLine1);
    addLine(project, MRaumElemente::reLinie, 1, 0, tr("Kalibrierung (x)"), {}, IEVect_vx10Command::vx10_Kalibrierung_X,
        Q0, Px);
    cleanUpController();
    SetCalibrationAction(A::calActAddLine2);
    addLine(project, MRaumElemente::reLinie, 1, 0, tr("Kalibrierung (y)"), {}, IEVect_vx10Command::vx10_Kalibrierung_Y,
        Q0, Py);
    cleanUpController();
    SetCalibrationAction(A::calActAddScaleLine);

    const TCalibrationInputFormBase *used = lastCalibrationInputForm;
    if (!used
        || !TCalibrationInputFormBase::AreCalibrationValuesValid(
            lCalibrationAction, used->cmType, used->dWidth, used->dHeight))
        return false;
    cleanUpController();
    MPunkt BreiteP1, BreiteP2, HoeheP1, HoeheP2, DiaP1, DiaP2;
    scanReferenceLines(BreiteP1, BreiteP2, HoeheP1, HoeheP2);
    DiaP1 = Q0;
    DiaP2 = Q1;
    removeElements(project, true);
    if (twControlObjectX *control = getControlObject())
        control->setAktion(CommonStructs::vxAktion::actSelect);
    const std::array<MPunkt, 4> C = gridCorners();
    addLine(project, MRaumElemente::reLinie, 1, 1, tr("Plankalibrierung"), {},
        IEVect_vx10Command::vx10_Kalibrierung_ScaleLine, DiaP1, DiaP2);
    for (std::size_t i = 0; i < 4; ++i)
        addLine(project, MRaumElemente::reHLinie, 0, 0, tr("Kalib. Hilfslinie"), {},
            IEVect_vx10Command::vx10_Kalibrierung_Helpline, C[i], C[(i + 1) % 4]);
    return apply(C, BreiteP1, BreiteP2, HoeheP1, HoeheP2, DiaP1, DiaP2, Breite, Hoehe, L, true);
}

bool twvxCalibrationClass::RectifyAndReloadCalibrated(const QString &Filename, bool CreateNewProject)
{
    twProjectManagementClass *project = currentProject();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!zoom)
        return false;
    const MStretchParams sp = zoom->currentStretchParams();
    // Corners and reference line ends in world centimetres.
    std::array<MPunkt, 8> points {sp.p1, sp.p2, sp.p3, sp.P4, sp.BreiteP1, sp.BreiteP2, sp.HoeheP1, sp.HoeheP2};
    for (MPunkt &p : points)
        zoom->RecalcStretch(p);
    const double Breite = distance(points[5], points[4]);
    const double Hoehe = distance(points[7], points[6]);
    const bool succeeded = m_picture->Rectify(Filename, points);
    if (RectificationExecuted)
        RectificationExecuted(succeeded, Filename);
    if (!succeeded)
        return false;
    if (project->DynamicSettings())
        project->DynamicSettings()->SetProjectChanged(false);
    if (!CreateNewProject)
        removeElements(project, false);
    if (!m_picture->LoadRectified(Filename, CreateNewProject))
        return false;
    DrawCalibrationRectangle(
        points[0], points[1], points[2], points[3], points[4], points[5], points[6], points[7], Breite, Hoehe);
    zoom->LastError = MFehler::errNone;
    zoom->ApplyStretch(points[0], points[1], points[2], points[3], points[4], points[5], points[6], points[7],
        MPunkt {}, MPunkt {}, Breite, Hoehe, 0, QFileInfo(Filename).fileName(),
        MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
    const bool applied = zoom->LastError == MFehler::errNone;
    if (applied)
        project->RecalcStretch();
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->Reset();
    return applied;
}

bool twvxCalibrationClass::StretchBmp(bool, bool ShowDialog)
{
    twProjectManagementClass *project = currentProject();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!zoom)
        return false;
    const MStretchParams &sp = zoom->currentStretchParams();
    const double w = ShowDialog ? CalibrationInputForm().dWidth : sp.OBreite;
    const double h = ShowDialog ? CalibrationInputForm().dHeight : sp.OHoehe;
    return m_picture->StretchBitmap(w, h) && zoom->IsStretchApplied();
}
