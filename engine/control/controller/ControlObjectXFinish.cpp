// The controller's finishing steps: the element under construction takes
// its points and is handed to project, history and action class; the
// transformations of the selection, each undone in one step; the parallel
// shape; the group insertion; local and global undo and redo.

#include "engine/control/controller/ControlObjectX.h"

#include "common/system/Prompt.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/elements/ConstructionHelp.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Settings.h"
#include "engine/files/XMLObject.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/MathObject.h"
#include "engine/model/QueryElement.h"
#include "engine/model/RoomElement.h"
#include "engine/view/CatchObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QFile>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MRaumElemente;
using CommonStructs::MSurfaceTypeTyp;
using CommonStructs::vxAktion;

using controlaccess::calibrationAction;
using controlaccess::catcher;
using controlaccess::isCalibrationLineStep;
using controlaccess::project;

namespace {

enum : int { LockFinishOperation = 1031, LockInsertGroup = 1032, LockPaste = 1033 };

void showInformation(const QString &text)
{
    prompt().message(text, QString(), MPromptIcon::Information, QMessageBox::Ok, QMessageBox::Ok, nullptr);
}

void showError(const QString &text)
{
    prompt().message(text, QString(), MPromptIcon::Error, QMessageBox::Ok, QMessageBox::Ok, nullptr);
}

bool calibrationByRectangle()
{
    const twProjectManagementClass *pm = project();
    const twvxCalibrationClass *cal = pm ? pm->Calibration() : nullptr;
    return cal && cal->lCalibrationMethod == MCalibrationMethod::CalibrationMethodByRectangle;
}

bool isMovable(const twBase *e)
{
    const twSettings *s = GetSettings();
    return !s || s->lMoveableObjects.contains(MRaumElemente::reAll)
        || s->lMoveableObjects.contains(e->getRaumelementeTyp());
}

// A hole cut from the surface it refers to, with that surface.
twAttributObjekt *holeCarrier(twAttributObjekt *element)
{
    auto *room = dynamic_cast<twRoomelement *>(element);
    if (!room || element->abzug().Typ != MSurfaceTypeTyp::FlAbzug_derselbenFarbe)
        return nullptr;
    const QUuid ref = element->GetreferencedElemGUID();
    twProjectManagementClass *pm = project();
    twStructure *ws = pm ? pm->CurrentWorkspace() : nullptr;
    if (ref.isNull() || !ws)
        return nullptr;
    return dynamic_cast<twAttributObjekt *>(ws->GetItemByGUID(ref));
}

// Whether the hole would stay inside its surface after the trial change,
// which is taken back without a history record.
template <typename Apply, typename Revert>
bool holeStaysInside(twAttributObjekt *element, Apply apply, Revert revert)
{
    twAttributObjekt *carrier = holeCarrier(element);
    auto *query = dynamic_cast<twQueryElement *>(element);
    if (!carrier || !query)
        return true;
    const bool report = element->ReportToHistory();
    element->setReportToHistory(false);
    apply();
    const bool inside = query->isFullyInside(carrier);
    revert();
    element->setReportToHistory(report);
    return inside;
}

QList<twAttributObjekt *> referringTo(const twAttributObjekt *element)
{
    twProjectManagementClass *pm = project();
    twStructure *ws = pm ? pm->CurrentWorkspace() : nullptr;
    return ws ? ws->getallElemsWithReferenceTo(element->GUID()) : QList<twAttributObjekt *>();
}

void afterHelpLineChange(twAttributObjekt *element)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    if (element->getRaumelementeTyp() == MRaumElemente::reHLinie)
        pm->deleteAllCuttedPoints();
    pm->MergeHelpLines(true);
}

QList<twAttributObjekt *> selectedElements()
{
    QList<twAttributObjekt *> list;
    twProjectManagementClass *pm = project();
    const twActiveList *a = pm ? pm->ActiveList() : nullptr;
    if (!a)
        return list;
    for (int i = 0; i < a->Count(); ++i)
        if (auto *e = dynamic_cast<twAttributObjekt *>(a->getElement(i)))
            list.append(e);
    return list;
}

// Chains the packages last recorded by the elements so that one history
// step takes them all back (or repeats them all).
void chainHistory(const QList<twAttributObjekt *> &elements)
{
    const int n = int(elements.size());
    for (int i = 0; i < n; ++i)
        if (MHistoryPaket *p = elements[i]->lastHistoryPakt()) {
            p->NumberOfNextRecords = i;
            p->NumberOfNextRecordsInvers = n - i - 1;
        }
}

void setUndoCommand(bool enabled)
{
    if (twFrontEndClass *fe = getFrontEnd())
        fe->Controller_Undo(enabled, QString());
}

void setRedoCommand(bool enabled)
{
    if (twFrontEndClass *fe = getFrontEnd())
        fe->Controller_Redo(enabled, QString());
}

} // namespace

// ---- finishing a construction ----------------------------------------------------------

void twControlObjectX::FinishConstruction(bool Closed)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twCollectedPointList *CL = v.LCollectedPointList.get();
    twConstructionObject *constr = pm->Constr();
    twActionClass *ac = getActionClass();
    twvxDynamicSettingsClass *d = pm->DynamicSettings();
    vxZeichenObjekt_InteractionClass *facade = pm->DrawObj();
    twAttributObjekt *element = pm->LastAddedElement();
    const vxAktion a = Aktion();
    const int count = CL ? CL->Count() : 0;
    const MRaumElemente kind = element ? element->getRaumelementeTyp() : MRaumElemente::reNone;
    const bool polylineAction = isConstructnOrFensterfascheAction(a);

    // The parallel contour collects its base line first; the next click
    // builds the band.
    if (polylineAction && kind == MRaumElemente::reParalleleKontur) {
        if (count == 0) {
            ActionSwitch(vxAktion::actSelect);
            return;
        }
        simpleActionSwitch(vxAktion::actCreateParallelShape2);
        if (constr) {
            MParallelshapeInformation &info = constr->ParallelshapeInformation;
            info = MParallelshapeInformation {};
            info.BasePoints = CL->getClickPoints();
            if (Closed && !info.BasePoints.empty())
                info.BasePoints.push_back(info.BasePoints.front());
            if (!info.BasePoints.empty())
                info.ClickPoint = info.BasePoints.back();
        }
        return;
    }

    if (d && d->GetShowvxConstructionHelp())
        DelTempConst_Lines(0);

    if (kind == MRaumElemente::reSpline && count < 3) {
        showInformation(tr("Eine Spline-Kurve muss aus mehr als zwei Punkten bestehen!"));
        return;
    }
    if (kind == MRaumElemente::reNeck && count < 3) {
        showInformation(tr("Ein Polygon muss aus mehr als zwei Punkten bestehen!"));
        return;
    }

    if (twCatchObject *c = catcher())
        c->Fangenabled = true;

    const bool calibrating = pm->CalibrationRunning();
    const vxCalibrationAction step = calibrationAction();
    const bool skipToEnd = count != v.LNumberOfConstructionPoints && !polylineAction
        && a != vxAktion::actCreateParallelShape2 && constr
        && !twConstructionObject::canfinishWindow(constr->ConstrInform, constr->ConstructionElem, CL);

    if (!skipToEnd) {
        if (calibrating && calibrationByRectangle()) {
            clearHilfsPunktIndexList();
            if (count != 4) {
                SetAction(vxAktion::actSelect);
                return;
            }
            if (!twMathObject::CheckIfRegularQuadrangle(
                    CL->getPoint(0), CL->getPoint(1), CL->getPoint(2), CL->getPoint(3))) {
                showError(tr("Ungültiges Kalibrierungsrechteck!"));
                if (LogicalControlClass *lc = getLogicalControl())
                    lc->Reset(true, true);
                return;
            }
        }
        const bool groupInsert = InseringGroup() && count == 2;
        bool insertSingle = !groupInsert;
        if (groupInsert) {
            InsertGroupFromFile();
        } else if (ac && !ac->doFinishConstruction(element)) {
            ac->ESC(1);
            insertSingle = false;
        } else if (a == vxAktion::actConstruct3 && count == 3 && constr) {
            const MPunkt p1 = CL->getPoint(0), p2 = CL->getPoint(1), p3 = CL->getPoint(2);
            bool regular = true;
            if (constr->ConstructionElem == MRaumElemente::reHalbkreis)
                regular = std::abs((p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x)) > 1e-9;
            else if (constr->ConstructionElem == MRaumElemente::reBogen)
                regular = twMathObject::CheckIfRegularArc(p1, p2, p3);
            if (!regular) {
                if (LogicalControlClass *lc = getLogicalControl())
                    lc->Reset(true, true);
                return;
            }
        }
        if (insertSingle && element) {
            CommonStructs::MPunktArray pts = CL->getClickPoints();
            if (Closed && polylineAction && !pts.empty())
                pts.push_back(pts.front());
            if (isCalibrationLineStep(step))
                CL->clear();
            pm->UpdateLast(pts, element);
            if (ac)
                ac->ElementCreated(element, true);
            pm->saveAddDeleteObjectforUndo(element, vxAktion::actAdd, 0, 0);
            if (!calibrating)
                ShowElementStatus(element);
            if (twZoomObject *zoom = pm->ZoomObj())
                zoom->doNextElemOrtho = true;
            pm->check_holes_and_edges(element);
        }
        if (insertSingle && element) {
            if (polylineAction || a == vxAktion::actCreateParallelShape2 || isCalibrationLineStep(step)) {
                clearHilfsPunktIndexList();
                if (!polylineAction && a != vxAktion::actCreateParallelShape2)
                    element->Setname(QStringLiteral(" "));
            }
            if (calibrating && kind == MRaumElemente::reViereck)
                element->Setname(tr("Kalibrierungsrechteck"));
            if (facade)
                facade->CleanUpXOR();
            if (constr)
                constr->ConstructionElem = MRaumElemente::rePunkt;
            if (kind == MRaumElemente::reHLinie)
                DelTempConst_Lines(0);
            if (!calibrating || isCalibrationLineStep(step))
                FinishConstruction_handleFinishElement(element);
            else if (twFrontEndClass *fe = getFrontEnd())
                fe->clearStatus();
            if (constr)
                constr->finishConstruction();
            v.LNumberOfConstructionPoints = 0;
            if (twZoomObject *zoom = pm->ZoomObj())
                zoom->OrthoRefPointUsable = false;
            if (CL)
                CL->clear();
            if (twCatchObject *c = catcher())
                c->LotFang = false;
            SetAction(vxAktion::actSelect);
            if (!calibrating || !calibrationByRectangle()) {
                v.LFinishingConstruction = true;
            } else {
                UpdateInfo();
                SetAllInactive(true);
            }
        }
        if (facade)
            facade->SetzeichnenAktiv(false);
    }
    if (ac)
        ac->PastElementConstruction(element);
    setChanged(true);
    if (constr)
        constr->resetvxConstructionHelpInformation();
}

void twControlObjectX::FinishConstruction_handleFinishElement(twAttributObjekt *element)
{
    twProjectManagementClass *pm = project();
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    if (element->getRaumelementeTyp() == MRaumElemente::rePunkt && v.LnextElemisPoint)
        v.LnextElemisPoint = false;
    DelTempConst_Lines(0);
    const vxCalibrationAction step = calibrationAction();
    if (isCalibrationLineStep(step)) {
        switch (step) {
        case vxCalibrationAction::calActAddLine2:
            element->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_Y);
            break;
        case vxCalibrationAction::calActAddLine1:
            element->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_X);
            break;
        case vxCalibrationAction::calActAddScaleLine:
            element->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine);
            break;
        case vxCalibrationAction::calActAddRectangle:
            element->addTemporaryInformation(QStringLiteral("Calibration Rectangle"));
            break;
        case vxCalibrationAction::calActAdaptValue:
            element->addTemporaryInformation(QStringLiteral("Calibration Axis Adapt Value"));
            break;
        default: {
            auto *g = dynamic_cast<twGraphicalElement *>(element);
            twZoomObject *zoom = pm->ZoomObj();
            if (g && zoom && g->PointCount() >= 2) {
                CommonStructs::MXPunkt p1, p2;
                g->GetPoint(0, p1);
                g->GetPoint(1, p2);
                if (zoom->isCAlibration_X_Line(p1.Punkt, p2.Punkt))
                    element->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_X);
                else if (zoom->isCAlibration_Y_Line(p1.Punkt, p2.Punkt))
                    element->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_Y);
            }
            break;
        }
        }
        if (v.LCollectedPointList)
            v.LCollectedPointList->clear();
    }
    v.LElementConstructed = true;
    ResetRedo();
}

void twControlObjectX::createParallelShape()
{
    twProjectManagementClass *pm = project();
    twConstructionObject *constr = pm ? pm->Constr() : nullptr;
    if (!constr)
        return;
    MParallelshapeInformation &info = constr->ParallelshapeInformation;
    if (twvxConstructionHelp *help = getvxConstructionHelp(); help && help->calcforParallelShape) {
        help->calcforParallelShape = false;
        info.calcConstructBeginEnd = false;
        constr->calcParallelShape(MPunktNull, true);
    }
    if (!info.BasePoints.empty() && !info.xyznewPoints.empty()) {
        twCollectedPointList *CL = pm->CollectedPointList();
        CL->clear();
        for (const MPunkt &p : info.BasePoints)
            CL->addClickPoint(p);
        for (auto it = info.xyznewPoints.rbegin(); it != info.xyznewPoints.rend(); ++it)
            CL->addClickPoint(*it);
        FinishConstruction(true);
    }
    constr->Cleanup_ConstrInformation();
}

// ---- transformations ----------------------------------------------------------------

void twControlObjectX::FinishOperation(int key)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twCollectedPointList *CL = v.LCollectedPointList.get();
    auto point = [&](int i) { return CL && CL->Count() > i ? CL->getPoint(i) : MPunktNull; };
    const MPunkt p0 = point(0), p1 = point(1), p2 = point(2);
    const QList<twAttributObjekt *> selection = selectedElements();
    twActionClass *ac = getActionClass();
    twFrontEndClass *fe = getFrontEnd();
    {
        MUpdateLock lock(LockFinishOperation);
        QList<twAttributObjekt *> transformed;
        switch (Aktion()) {
        case vxAktion::actMoveAndPaste:
            CopyClp();
            PasteClp(MPunktXY(p1.x - p0.x, p1.y - p0.y), false, true, true);
            if (fe)
                fe->EnableMoveAndPaste(true);
            break;
        case vxAktion::actMove: {
            const double dist = fe ? fe->getMoveDistance(v.LKeyFarMove) : 0;
            MPunkt vec = MPunktXY(p1.x - p0.x, p1.y - p0.y);
            if (v.LKeyMoveLeft)
                vec = MPunktXY(-dist, 0);
            else if (v.LKeyMoveRight)
                vec = MPunktXY(dist, 0);
            else if (v.LKeyMoveUp)
                vec = MPunktXY(0, dist);
            else if (v.LKeyMoveDown)
                vec = MPunktXY(0, -dist);
            for (twAttributObjekt *e : selection)
                moveElement(e, transformed, vec, false, p0, key);
            if (ac)
                ac->elemListmoved(selection, vec);
            chainHistory(transformed);
            break;
        }
        case vxAktion::actRotate: {
            const double angle = twMathObject::GetAngle(p0, p1, p2);
            for (twAttributObjekt *e : selection)
                rotateElement(e, transformed, p0, angle, false);
            chainHistory(transformed);
            break;
        }
        case vxAktion::actScale: {
            const double a = twMathObject::GetDistance(p0, p1), b = twMathObject::GetDistance(p0, p2);
            const double factor = a == 0 ? 1.0 : b / a;
            for (twAttributObjekt *e : selection)
                scaleElement(e, transformed, p0, factor, false);
            chainHistory(selection);
            break;
        }
        case vxAktion::actMirror:
            for (twAttributObjekt *e : selection)
                mirrorElement(e, transformed, p0, p1, true);
            chainHistory(transformed);
            break;
        default:
            // actRotateScreen turns its points into view coordinates and
            // does nothing further.
            break;
        }
        for (twAttributObjekt *e : selectedElements())
            pm->check_holes_and_edges(e);
        setChanged(true);
        if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
            facade->CleanUpXOR();
        v.LTransformationFollows = false;
        v.LNumberOfConstructionPoints = 0;
        if (CL)
            CL->clear();
        if (twCatchObject *c = catcher())
            c->LotFang = false;
        if (fe)
            fe->clearStatus();
        SetAction(vxAktion::actSelect);
    }
}

void twControlObjectX::moveElement(twAttributObjekt *Element, QList<twAttributObjekt *> &transElements,
    const MPunkt &Vector, bool fixed, const MPunkt &p, int key)
{
    Q_UNUSED(fixed);
    if (!Element)
        return;
    if (dynamic_cast<twRoomelement *>(Element)) {
        if (!isMovable(Element))
            return;
        const MPunkt back = MPunktXYZ(-Vector.x, -Vector.y, -Vector.z);
        if (!holeStaysInside(
                Element, [&] { Element->Move(Vector, true, p, key); },
                [&] { Element->Move(back, true, p, key); }))
            return;
        const bool all = Element->allPointsequalState();
        Element->Move(Vector, all, p, key);
        transElements.append(Element);
        if (all)
            for (twAttributObjekt *r : referringTo(Element))
                if (r != Element && isMovable(r) && !transElements.contains(r)) {
                    r->Move(Vector, true, p, key);
                    transElements.append(r);
                }
        if (twActionClass *ac = getActionClass())
            ac->Elementmoved(Element);
    } else {
        Element->Move(Vector, Element->allPointsequalState(), p, key);
        transElements.append(Element);
    }
    afterHelpLineChange(Element);
    if (vxZeichenObjekt_InteractionClass *facade = project()->DrawObj())
        facade->SetzeichnenAktiv(false);
}

void twControlObjectX::rotateElement(twAttributObjekt *Element, QList<twAttributObjekt *> &transElements,
    const MPunkt &RotatePoint, double Winkel, bool fixed)
{
    Q_UNUSED(fixed);
    if (!Element)
        return;
    if (!holeStaysInside(
            Element, [&] { Element->Rotate(RotatePoint, Winkel, true); },
            [&] { Element->Rotate(RotatePoint, -Winkel, true); }))
        return;
    Element->Rotate(RotatePoint, Winkel, Element->allPointsequalState());
    transElements.append(Element);
    afterHelpLineChange(Element);
    for (twAttributObjekt *r : referringTo(Element))
        if (r != Element && !transElements.contains(r)) {
            r->Rotate(RotatePoint, Winkel, true);
            transElements.append(r);
        }
    if (twActionClass *ac = getActionClass())
        ac->Elementrotated(Element);
}

void twControlObjectX::scaleElement(twAttributObjekt *Element, QList<twAttributObjekt *> &transElements,
    const MPunkt &ScalePoint, double Faktor, bool fixed)
{
    Q_UNUSED(fixed);
    if (!Element)
        return;
    Element->Scale(ScalePoint, Faktor, Element->allPointsequalState());
    transElements.append(Element);
    if (twActionClass *ac = getActionClass())
        ac->Elementscaled(Element);
    afterHelpLineChange(Element);
}

void twControlObjectX::mirrorElement(twAttributObjekt *Element, QList<twAttributObjekt *> &transElements,
    const MPunkt &P1, const MPunkt &P2, bool fixed)
{
    Q_UNUSED(fixed);
    if (!Element)
        return;
    // Mirroring twice on the same line is the identity.
    if (!holeStaysInside(
            Element, [&] { Element->Mirror(P1, P2, true); }, [&] { Element->Mirror(P1, P2, true); }))
        return;
    Element->Mirror(P1, P2, Element->allPointsequalState());
    transElements.append(Element);
    afterHelpLineChange(Element);
    for (twAttributObjekt *r : referringTo(Element))
        if (r != Element && !transElements.contains(r)) {
            r->Mirror(P1, P2, true);
            transElements.append(r);
        }
    if (twActionClass *ac = getActionClass())
        ac->Elementmirrored(Element);
}

// ---- group insertion ----------------------------------------------------------------

void twControlObjectX::InsertGroupFromFile()
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    QFile file(v.LGroupFilename);
    QList<twAttributObjekt *> loaded;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MUpdateLock lock(LockInsertGroup);
        twXMLObject::PasteClp(QString::fromUtf8(file.readAll()), loaded);
    }
    const twCollectedPointList *CL = v.LCollectedPointList.get();
    if (!loaded.isEmpty() && CL && CL->Count() >= 2) {
        MPunkt AP = MPunktXY(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
        for (twAttributObjekt *e : loaded) {
            MPunkt lo, hi;
            e->GetConstraints(lo, hi);
            AP = MPunktXY(std::min(AP.x, lo.x), std::min(AP.y, lo.y));
        }
        const MPunkt first = CL->getPoint(0);
        const MPunkt vec = MPunktXY(first.x - AP.x, first.y - AP.y);
        const double angle = twMathObject::TwoPointAngle(first, CL->getPoint(1));
        for (twAttributObjekt *e : loaded) {
            e->Rotate(AP, angle, true);
            e->Move(vec, true, first, 0);
        }
    }
    v.LInseringGroup = false;
    if (twActionClass *ac = getActionClass())
        ac->opbMouseEnter();
}

// ---- undo and redo ------------------------------------------------------------------

void twControlObjectX::ResetRedo()
{
    if (twProjectManagementClass *pm = project())
        if (twCollectedPointList *l = pm->ProjectVars.ProjectControlVars.LLocalRedoPointList.get())
            l->clear();
    setRedoCommand(false);
}

void twControlObjectX::setLocalUndoRedoButtonstate()
{
    twProjectManagementClass *pm = project();
    if (!pm || !pm->ProjectFrontendVars.changeEnableStateAllowed)
        return;
    const twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    if (!v.LCollectedPointList || !v.LLocalRedoPointList) {
        pm->fireUndoRedoFrontendUpdate();
        return;
    }
    setUndoCommand(v.LCollectedPointList->Count() > 1);
    setRedoCommand(v.LLocalRedoPointList->Count() > 0);
}

void twControlObjectX::SetUndoByConstruction()
{
    twProjectManagementClass *pm = project();
    setUndoCommand(PolygonOrSplineConstructionInProgress() || (pm && pm->HasUndo()));
}

void twControlObjectX::simulateCentreMove()
{
    twProjectManagementClass *pm = project();
    TImageEnVect *box = pm ? pm->PaintBox() : nullptr;
    if (!box)
        return;
    twvxDynamicSettingsClass *d = pm->DynamicSettings();
    const bool help = d && d->GetShowvxConstructionHelp();
    if (d)
        d->SetShowvxConstructionHelp(false);
    const MPunkt centre = MPunktXY(box->XScr2Bmp(box->width() / 2), box->YScr2Bmp(box->height() / 2) + 0.5);
    CursorMoved(centre, false, true, false, true, false);
    if (d)
        d->SetShowvxConstructionHelp(help);
}

bool twControlObjectX::Undo()
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return false;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twCollectedPointList *CL = v.LCollectedPointList.get();
    if (OneOrMorePointsConstructed() && CL) {
        twvxDynamicSettingsClass *d = pm->DynamicSettings();
        vxZeichenObjekt_InteractionClass *facade = pm->DrawObj();
        if (CL->Count() > 1) {
            if (isConstructnOrFensterfascheAction(Aktion()) && !v.LHilfsPunkteIndexList.empty()) {
                DelTempConst_Lines(4);
                for (int k = 0; k < 2 && !v.LHilfsPunkteIndexList.empty(); ++k) {
                    if (facade)
                        facade->Delete(v.LHilfsPunkteIndexList.back());
                    v.LHilfsPunkteIndexList.pop_back();
                }
            }
            v.LLocalRedoPointList->addClickPoint(CL->getPoint(CL->Count() - 1));
            const MPunkt a = CL->getPoint(CL->Count() - 2);
            CL->deleteClickPoint(CL->Count() - 1);
            CL->deleteClickPoint(CL->Count() - 1);
            if (facade)
                for (CommonStructs::MElementTyp t :
                    {CommonStructs::MElementTyp::elemLinie, CommonStructs::MElementTyp::elemBogen,
                        CommonStructs::MElementTyp::elemLinie, CommonStructs::MElementTyp::elemBogen,
                        CommonStructs::MElementTyp::elemBogen, CommonStructs::MElementTyp::elemBogen})
                    facade->DelLastXOR(t);
            v.LdontshowvxConstructionHelpnextTime = true;
            SetInAdd(a);
            if (d && d->GetShowvxConstructionHelp()) {
                InsertTempConst_Lines(false, a, true, false);
                InsertTempConst_Lines(true, a, true, false);
            }
            simulateCentreMove();
            setRedoCommand(true);
            SetUndoByConstruction();
        } else {
            SetAction(vxAktion::actSelect);
            SetAllInactive(true);
            ResetRedo();
        }
        setLocalUndoRedoButtonstate();
        return true;
    }
    return globalUndoRedo(true);
}

bool twControlObjectX::Redo()
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return false;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twCollectedPointList *redo = v.LLocalRedoPointList.get();
    if (redo && redo->Count() > 0) {
        twvxDynamicSettingsClass *d = pm->DynamicSettings();
        const MPunkt p = redo->getPoint(redo->Count() - 1);
        DelTempConst_Lines(4);
        const bool help = d && d->GetShowvxConstructionHelp();
        if (help) {
            InsertTempConst_Lines(false, p, true, false);
            InsertTempConst_Lines(true, p, true, false);
            d->SetShowvxConstructionHelp(false);
        }
        // The point is taken off the list first: SetInAdd empties it when
        // the construction finishes.
        redo->deleteClickPoint(redo->Count() - 1);
        SetInAdd(p);
        simulateCentreMove();
        if (d)
            d->SetShowvxConstructionHelp(help);
        setRedoCommand(redo->Count() > 0);
        SetUndoByConstruction();
        setLocalUndoRedoButtonstate();
        return true;
    }
    return globalUndoRedo(false);
}

bool twControlObjectX::globalUndoRedo(bool undo)
{
    twProjectManagementClass *pm = project();
    SetAllInactive(true);
    const bool result = undo ? pm->Undo() : pm->Redo();
    bool &allowed = pm->ProjectUndoRedoVars.globalUndoRedoAllowed;
    allowed = false;
    std::vector<MUndoRedoAction> &pending = pm->ProjectUndoRedoVars.UndoRedoActionList;
    while (!pending.empty()) {
        const MUndoRedoAction entry = pending.back();
        pending.pop_back();
        if (entry.action != vxAktion::actUnCutWall)
            continue;
        SetAllInactive(false);
        for (twBase *w : {entry.Wall1, entry.Wall2})
            if (w)
                SetActive(w);
        if (!undo) {
            for (twBase *w : {entry.Wall1, entry.Wall2})
                if (w)
                    SetInactive(w);
        }
    }
    allowed = true;
    if (undo && pm->CalibrationRunning())
        if (LogicalControlClass *lc = getLogicalControl())
            lc->Reset(true, true);
    SetAction(vxAktion::actSelect);
    return result;
}
