// The controller's point setting: what a click does in each action.

#include "engine/control/controller/ControlObjectX.h"

#include "common/system/Prompt.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/RoomElement.h"
#include "engine/view/CatchObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <cmath>

using CommonStructs::MRaumElemente;
using CommonStructs::MSurfaceTypeTyp;
using CommonStructs::vxAktion;

using controlaccess::catcher;
using controlaccess::project;
using controlaccess::vars;

namespace {

void showError(const QString &text)
{
    prompt().message(text, QString(), MPromptIcon::Error, QMessageBox::Ok, QMessageBox::Ok, nullptr);
}

bool isPolygonKind(const twBase *e)
{
    return e && e->getRaumelementeTyp() == MRaumElemente::reNeck;
}

bool isPolygonOrSpline(const twBase *e)
{
    return e
        && (e->getRaumelementeTyp() == MRaumElemente::reNeck
            || e->getRaumelementeTyp() == MRaumElemente::reSpline);
}

double round3(double v)
{
    return std::nearbyint(v * 1000.0) / 1000.0;
}

bool equalRounded(const MPunkt &a, const MPunkt &b, double scale)
{
    return std::nearbyint(a.x * scale) == std::nearbyint(b.x * scale)
        && std::nearbyint(a.y * scale) == std::nearbyint(b.y * scale)
        && std::nearbyint(a.z * scale) == std::nearbyint(b.z * scale);
}

bool insideOrOnEdge(twBase *e, const MPunkt &p)
{
    return e->isInside(p) || e->onEdge(p);
}

// The element of the current room that contains the point and has the
// largest base area; ties keep the first found.
twAttributObjekt *largestContaining(
    const MPunkt &p, const twAttributObjekt *except, const std::function<bool(twAttributObjekt *)> &accept)
{
    twProjectManagementClass *pm = project();
    twStructure *room = pm ? pm->CurrentWorkspace() : nullptr;
    if (!room)
        return nullptr;
    twAttributObjekt *best = nullptr;
    double bestArea = -1.7e308;
    for (int i = 0; i < room->Count(); ++i) {
        twAttributObjekt *e = room->GetItem(i);
        if (!e || e == except || e->State().Status == CommonStructs::MStatus::MSTinvisible || !accept(e))
            continue;
        if (!insideOrOnEdge(e, p))
            continue;
        const double area = e->GetBaseArea();
        if (area > bestArea) {
            bestArea = area;
            best = e;
        }
    }
    return best;
}

// The only selected element, when exactly one is selected.
twAttributObjekt *onlySelected()
{
    twProjectManagementClass *pm = project();
    twActiveList *a = pm ? pm->ActiveList() : nullptr;
    if (!a || a->Count() != 1)
        return nullptr;
    return dynamic_cast<twAttributObjekt *>(a->getFirstElement());
}

} // namespace

void twControlObjectX::SetPoint(const MPunkt &Point)
{
    bool update = false;
    SetPoint(Point, update);
}

void twControlObjectX::SetPoint(const MPunkt &Point, bool &UpdateMeasuredValues)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    twConstructionObject *constr = pm->Constr();
    twActionClass *ac = getActionClass();
    const vxAktion a = Aktion();
    const bool Select1 = !Multiselect();
    switch (a) {
    case vxAktion::actSpecialAction1:
    case vxAktion::actSpecialAction2:
    case vxAktion::actSpecialAction3:
    case vxAktion::actSpecialAction4:
    case vxAktion::actSpecialAction5:
    case vxAktion::actPlaceForm:
        return;
    case vxAktion::actCalibrate:
        FixLastXORLine(Point);
        if (twvxCalibrationClass *cal = pm->Calibration())
            cal->setPoint(Point);
        return;
    case vxAktion::actOrthoHK:
    case vxAktion::actDiagHK: {
        twvxDynamicSettingsClass *d = pm->DynamicSettings();
        if (d)
            d->setdontShowInfo(true);
        InsertConst_Lines(a == vxAktion::actOrthoHK, Point, false, false);
        if (d)
            d->setdontShowInfo(false);
        if (twFrontEndClass *fe = getFrontEnd())
            fe->SetStatusInfo(0, QString());
        if (ac)
            ac->ResetCommand();
        return;
    }
    case vxAktion::actPlaceText1:
    case vxAktion::actSetMarker1:
    case vxAktion::actPlaceDXFElem1:
        if (constr)
            constr->PlaceFormInformation.p1 = Point;
        SetAction(a == vxAktion::actPlaceText1 ? vxAktion::actPlaceText2
                : a == vxAktion::actSetMarker1 ? vxAktion::actSetMarker2
                                               : vxAktion::actPlaceDXFElem2);
        return;
    case vxAktion::actSetMarker2:
        if (constr) {
            MPunkt q = Point;
            constr->PlaceFormInformation.p2
                = twZoomObject::Ortho_berechnen(q, constr->PlaceFormInformation.p1);
        }
        SetAction(vxAktion::actSetMarker3);
        return;
    case vxAktion::actPlaceText2:
    case vxAktion::actSetMarker3:
    case vxAktion::actPlaceDXFElem2: {
        if (constr) {
            MPlaceFormInformation &info = constr->PlaceFormInformation;
            MPunkt q = Point;
            CommonStructs::MPunktArray points;
            if (a == vxAktion::actSetMarker3) {
                info.p3 = twZoomObject::Ortho_berechnen(q, info.p2);
                points = {info.p1, info.p2, info.p3};
            } else {
                info.p2 = twZoomObject::Ortho_berechnen(q, info.p1);
                points = {info.p1, info.p2};
            }
            if (twAttributObjekt *e = info.amorphusElem) {
                pm->UpdateLast(points, e);
                SetAction(vxAktion::actSelect);
                if (ac)
                    ac->PastElementConstruction(e);
                if (a != vxAktion::actPlaceDXFElem2) {
                    pm->saveAddDeleteObjectforUndo(e, vxAktion::actAdd, 0, 0);
                    if (ac)
                        ac->ESC(1);
                }
                return;
            }
        }
        SetAction(vxAktion::actSelect);
        return;
    }
    case vxAktion::actDropPicture:
        if (constr) {
            MPlaceFormInformation &info = constr->PlaceFormInformation;
            if (twFrontEndClass *fe = getFrontEnd())
                fe->GetPreDefinedDropPictureGeometry(*constr, info);
            info.p1 = Point;
            info.p2 = MPunktXY(Point.x + info.dx * info.nx, Point.y + info.dy * info.ny);
        }
        if (ac)
            ac->PastElementConstruction(nullptr);
        return;
    case vxAktion::actPlaceFormbyRectangle:
        if (constr)
            constr->Con_XMLConst_PlaceFormInformationp1 = Point;
        simpleActionSwitch(vxAktion::actPlaceFormbyRectangle2);
        return;
    case vxAktion::actPlaceFormbyRectangle2:
        if (constr) {
            constr->Con_XMLConst_PlaceFormInformationp2 = Point;
            constr->PlaceFormInformation.p1 = constr->Con_XMLConst_PlaceFormInformationp1;
            constr->PlaceFormInformation.p2 = Point;
            if (constr->PlaceFormInformation.dx != 0 && constr->PlaceFormInformation.dy != 0)
                PlaceModuleFormByRectangle(constr->PlaceFormInformation);
        }
        SetAction(vxAktion::actPlaceFormbyRectangle);
        if (ac)
            ac->PastElementConstruction(nullptr);
        return;
    case vxAktion::actCreateParallelShape:
        SetInSelect(Point, Select1, false, false);
        if (!getCollectedPointList() || getCollectedPointList()->Count() == 0) {
            ActionSwitch(vxAktion::actSelect);
        } else {
            simpleActionSwitch(vxAktion::actCreateParallelShape2);
            if (constr) {
                MParallelshapeInformation &info = constr->ParallelshapeInformation;
                info.theElem = nullptr;
                info.BasePoints = getCollectedPointList()->getClickPoints();
                info.lastSuccessfulPoints.clear();
                info.ClickPoint = info.BasePoints.back();
            }
        }
        return;
    case vxAktion::actCreateParallelShape2:
        // Building the parallel shape belongs to the finishing step.
        return;
    case vxAktion::actShowDistance:
        SetShowDistance(Point, Select1, false);
        return;
    case vxAktion::actMoveCardTo:
        SetInMoveCardTo(Point, UpdateMeasuredValues, 0);
        return;
    case vxAktion::actCopyAreaToOtherMode:
        SetInSelect(Point, true, true, false);
        SetAction(vxAktion::actSelect);
        return;
    case vxAktion::actInsertPoint2:
        SetInInsertPoint(Point, Select1, false);
        return;
    case vxAktion::actDeletePoint:
        SetInDeletePoint(Point, Select1, false);
        return;
    case vxAktion::actSelect:
    case vxAktion::actInsertPoint:
    case vxAktion::actDeleteEdge:
    case vxAktion::actModuleSingleDelete:
    case vxAktion::actConstructRolladenkasten:
    case vxAktion::actConstructFensterfaschen:
        SetInSelect(Point, Select1, false, false);
        return;
    case vxAktion::actMeasure:
        SetInSelect(Point, true, true, false);
        return;
    case vxAktion::actMoveAndPaste:
    case vxAktion::actMove:
    case vxAktion::actRotate:
    case vxAktion::actScale:
    case vxAktion::actMirror:
        if (ac)
            ac->SelectElementByPoint(Point);
        SetInMove(Point, UpdateMeasuredValues, 0);
        return;
    case vxAktion::actRotateScreen:
        SetInMove(Point, UpdateMeasuredValues, 0);
        return;
    default:
        break;
    }
    if (!isConstructAction(a))
        return;
    ResetRedo();
    twFrontEndClass *fe = getFrontEnd();
    if (fe && fe->AsReferencePoint()) {
        MPunkt offset;
        if (fe->getDeltaPoint(Point, offset))
            PlaceReferencePoint(Point, offset);
        else
            pm->DeleteLastElement();
        SetAction(vxAktion::actSelect);
        fe->SetFocus();
        fe->setLastMouseButtons({});
    } else {
        SetInAdd(Point);
    }
}

void twControlObjectX::PlaceReferencePoint(const MPunkt &Point, const MPunkt &dPoint)
{
    SetInAdd(MPunktXY(Point.x + dPoint.x, Point.y + dPoint.y));
}

void twControlObjectX::SetLastInAddPoint(const MPunkt &Point)
{
    if (twProjectManagementClass *pm = project())
        pm->ProjectVars.ProjectControlVars.LLastSetInAddPoint = Point;
}

bool twControlObjectX::islegalPoint(const MPunkt &Point) const
{
    const twCollectedPointList *CL = getCollectedPointList();
    if (!CL || CL->Count() == 0)
        return true;
    const twProjectManagementClass *pm = project();
    if (isPolygonKind(pm->LastAddedElement()) && CL->Count() >= 3)
        return true;
    const MPunkt last = CL->getPoint(CL->Count() - 1);
    return round3(last.x) != round3(Point.x) || round3(last.y) != round3(Point.y)
        || round3(last.z) != round3(Point.z);
}

void twControlObjectX::SetInAdd(const MPunkt &Point)
{
    twProjectManagementClass *pm = project();
    if (!pm || !islegalPoint(Point))
        return;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twCollectedPointList *CL = v.LCollectedPointList.get();
    twActionClass *ac = getActionClass();
    twvxDynamicSettingsClass *d = pm->DynamicSettings();
    twAttributObjekt *element = pm->LastAddedElement();
    const int collected = CL ? CL->Count() : 0;
    if (collected == 0 && ac)
        ac->startElementConstruction();

    if (v.LdontshowvxConstructionHelpnextTime) {
        v.LdontshowvxConstructionHelpnextTime = false;
    } else if (d && d->GetShowvxConstructionHelp() && !v.LnextElemisPoint) {
        // Info messages stay quiet while the lines are renewed.
        const bool quiet = d->dontShowInfo();
        d->setdontShowInfo(true);
        DelTempConst_Lines(4);
        showFirstConst_Lines();
        vxZeichenObjekt_InteractionClass *facade = pm->DrawObj();
        const twCatchObject *c = facade ? facade->CatchObject() : nullptr;
        // Without a catch the snapping object's point is an old one (a
        // click before its pass ran): the lines go through the point added.
        const bool caught = c && c->CatchTyp != CommonStructs::MFangTyp::catNone;
        const MPunkt at = caught ? c->LastWorldCatchPoint() : Point;
        InsertTempConst_Lines(false, at, true, false);
        InsertTempConst_Lines(true, at, true, false);
        d->setdontShowInfo(quiet);
    }

    if (collected > 0) {
        auto *room = dynamic_cast<twRoomelement *>(element);
        if (v.LRefferencedElem && room && twvxDynamicSettingsClass::checkElemReference_Point2toN(element)) {
            const MSurfaceTypeTyp t = element->abzug().Typ;
            const bool opening = t == MSurfaceTypeTyp::FlAbzug_derselbenFarbe
                || t == MSurfaceTypeTyp::FlAbzug_eineranderenFarbe;
            const bool module
                = element->getConstructionCommand() == CommonStructs::IEVect_vx10Command::vx10_SoModuleFree;
            const twFrontEndClass *fe = getFrontEnd();
            const bool occlusion = fe && fe->IsOcclusionConstruction();
            if (((opening && !occlusion) || module) && !insideOrOnEdge(v.LRefferencedElem, Point)) {
                showError(module ? tr("Das Solarmodul muss innerhalb der Dachflächen gezeichnet werden.")
                                 : tr("Die Öffnung muss innerhalb des Elements gezeichnet werden!"));
                if (twFrontEndClass *f = getFrontEnd())
                    f->setLastMouseButtons(f->LastMouseButtons() & ~Qt::MouseButtons(Qt::LeftButton));
                return;
            }
        }
        if (collected > 1 && !isPolygonKind(element) && equalRounded(Point, v.LLastSetInAddPoint, 1e5))
            return;
        v.LLastSetInAddPoint = Point;
        if (isPolygonOrSpline(element) && collected == 2
            && (equalRounded(Point, CL->getPoint(0), 1e5) || equalRounded(Point, CL->getPoint(1), 1e5)))
            return;
    } else {
        bool passed = true;
        const bool showMove = d ? d->showMoveWindow : false;
        if (d)
            d->showMoveWindow = false;
        if (twvxDynamicSettingsClass::checkElemReference_firstPoint(element))
            passed = SetInAdd_CheckElemReference1(Point) && SetInAdd_CheckElemReference2(Point, false)
                && SetInAdd_CheckElemReference_SoModulePolygon_Roof(Point);
        if (d)
            d->showMoveWindow = showMove;
        if (!passed) {
            Cleanup(false);
            pm->DeleteLastElement();
            SetAction(vxAktion::actSelect);
            return;
        }
    }

    if (twFrontEndClass *fe = getFrontEnd()) {
        if (!pm->CalibrationRunning()) {
            const QString hint = isPolygonOrSpline(element)
                ? QStringLiteral("[Tasten: ESC, ENTER, LEER, STRG+Z, STRG+Y, F2, F3, F8]")
                : element && element->getRaumelementeTyp() == MRaumElemente::reRechteck
                ? QStringLiteral("[Tasten: ESC, F2, F3]")
                : QStringLiteral("[Tasten: ESC, F2, F3, F8]");
            fe->SetStatusInfo(CL ? CL->Count() : 0, QLatin1Char(' ') + hint);
        }
    }
    FixLastXORLine(Point);
    const int count = CL ? CL->Count() : 0;
    if (count != v.LNumberOfConstructionPoints && !SetInAdd_FinishedPolyLine())
        return;
    FinishConstruction(true);
}

bool twControlObjectX::SetInAdd_CheckElemReference1(const MPunkt &Point)
{
    twProjectManagementClass *pm = project();
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twAttributObjekt *element = pm->LastAddedElement();
    if (!element)
        return true;
    const MRaumElemente kind = element->getRaumelementeTyp();
    if (kind != MRaumElemente::reLoch && kind != MRaumElemente::reKreisLoch)
        return true;
    v.LLastSetInAddPoint = Point;
    v.LRefferencedElem = nullptr;
    auto carrier = [](twAttributObjekt *e) {
        switch (e->getRaumelementeTyp()) {
        case MRaumElemente::reBoden:
        case MRaumElemente::reDecke:
        case MRaumElemente::reStuetze:
        case MRaumElemente::rePodest:
        case MRaumElemente::reUnterzug:
            return true;
        default:
            return false;
        }
    };
    twAttributObjekt *selected = onlySelected();
    if (selected && carrier(selected)) {
        v.LRefferencedElem = selected;
    } else if (twAttributObjekt *found = largestContaining(Point, element, carrier)) {
        v.LRefferencedElem = found;
        FlashElement(found);
    }
    if (!v.LRefferencedElem) {
        showError(tr("Die Öffnung kann nur in eine Decke oder einen Boden gezeichnet werden!\r\n"
                     "Bitte selektieren Sie zuerst das entsprechende Element!"));
        return false;
    }
    return true;
}

bool twControlObjectX::SetInAdd_CheckElemReference2(const MPunkt &Point, bool onlyElementswithsameKart)
{
    twProjectManagementClass *pm = project();
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twAttributObjekt *element = pm->LastAddedElement();
    v.LLastSetInAddPoint = Point;
    if (!element)
        return true;
    const MRaumElemente kind = element->getRaumelementeTyp();
    // Holes found their surface in the first check.
    if (kind == MRaumElemente::reLoch || kind == MRaumElemente::reKreisLoch)
        return true;
    const auto *room = dynamic_cast<twRoomelement *>(element);
    const bool deduction = room && !room->isPointObject() && element->abzug().Typ != MSurfaceTypeTyp::FlNormal
        && element->abzug().Typ != MSurfaceTypeTyp::FlUnbekannt;
    if (!deduction
        || element->getConstructionCommand() == CommonStructs::IEVect_vx10Command::vx10_Konstruktionslinie
        || !twvxDynamicSettingsClass::doCheckElemReference(element)) {
        v.LRefferencedElem = nullptr;
        return true;
    }
    twAttributObjekt *reference = onlySelected();
    if (!reference) {
        reference = largestContaining(Point, element, [&](twAttributObjekt *e) {
            return !onlyElementswithsameKart || e->getKartierungNr() == element->getKartierungNr();
        });
        if (reference)
            FlashElement(reference);
    }
    v.LRefferencedElem = reference;
    if (!reference) {
        showError(tr("Eine Öffnung kann nur von einer anderen Fläche abgezogen werden!"));
        return false;
    }
    if (!twvxDynamicSettingsClass::Oeffnungschneidenerlaubt(reference)) {
        showError(tr("Das Scheiden eines Loches ist bei diesem Elementtyp nicht erlaubt."));
        return false;
    }
    const auto *underConstruction = dynamic_cast<twRoomelement *>(element);
    const bool elementary = underConstruction && underConstruction->isElementaryForm();
    const bool arcRectangle = kind == MRaumElemente::reBogenRechteck;
    if (!dynamic_cast<twRoomelement *>(reference) || !(elementary || arcRectangle))
        return false;
    const MSurfaceTypeTyp t = element->abzug().Typ;
    auto takeMapping = [&] {
        if (reference->hasSonderKartierung())
            element->setsonderKartierung(reference->getsonderKartierung());
        else
            element->setKartierungNr(reference->getKartierungNr());
    };
    if (elementary) {
        if (t == MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe)
            element->Setabzug(twvxDynamicSettingsClass::handleFlNormal_plus_FlAbzug_eineranderenFarbe(
                element, element->abzug()));
        else if (t == MSurfaceTypeTyp::FlAbzug_eineranderenFarbe)
            element->Setabzug(
                twvxDynamicSettingsClass::handleFlAbzug_eineranderenFarbeElem(element, element->abzug()));
        else if (twvxDynamicSettingsClass::setKartfromReferencedElem(element))
            takeMapping();
    } else if (t == MSurfaceTypeTyp::FlAbzug_eineranderenFarbe) {
        element->Setabzug(
            twvxDynamicSettingsClass::handleFlAbzug_eineranderenFarbeElem(element, element->abzug()));
    } else {
        takeMapping();
    }
    element->setAuswertungsGruppierungsNr(reference->AuswertungsGruppierungsNr());
    element->SetreferencedElemGUID(reference->GUID());
    return true;
}

bool twControlObjectX::SetInAdd_FinishedPolyLine()
{
    twProjectManagementClass *pm = project();
    const vxAktion a = Aktion();
    if (!isConstructnOrFensterfascheAction(a) && !pm->CalibrationRunning())
        return false;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twCollectedPointList *CL = v.LCollectedPointList.get();
    if (!CL)
        return false;
    if (CL->Count() < 2) {
        clearHilfsPunktIndexList();
        return false;
    }
    const MPunkt last = CL->getPoint(CL->Count() - 1);
    if (equalRounded(last, CL->getPoint(0), 1e5)) {
        CL->deleteClickPoint(CL->Count() - 1);
        return true;
    }
    if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj()) {
        // The first marker is filled so that the starting point stands out.
        // In world coordinates, as every record the facade draws.
        CommonStructs::MZeichenpunkt marker;
        marker.P = last;
        marker.Params.Farbe = 0x000000;
        marker.Params.Kartierungsnummer = -1;
        marker.Params.Kartierungsnummer2 = -1;
        marker.FlParams.Fuellfarbe = 0xFFFFFF;
        marker.FlParams.Kartierungsnummer = -1;
        marker.FlParams.Kartierungsnummer2 = -1;
        marker.FlParams.Stil = v.LHilfsPunkteIndexList.empty() ? Qt::SolidPattern : Qt::NoBrush;
        marker.Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioAktiv;
        const int id = facade->Add(pm->LastAddedElement(), marker);
        if (id >= 0)
            v.LHilfsPunkteIndexList.push_back(id);
    }
    return false;
}

void twControlObjectX::FixLastXORLine(const MPunkt &Point)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twCollectedPointList *CL = v.LCollectedPointList.get();
    if (!CL)
        return;
    CL->addClickPoint(Point);
    setLocalUndoRedoButtonstate();
    vxZeichenObjekt_InteractionClass *facade = pm->DrawObj();
    if (facade)
        if (twCatchObject *c = facade->CatchObject()) {
            c->LastClickPoint = Point;
            c->LotFang = true;
        }
    if (twZoomObject *zoom = pm->ZoomObj()) {
        zoom->OrthoRefPoint = Point;
        zoom->OrthoRefPointUsable = true;
    }
    if (CL->Count() > 1 && facade) {
        facade->DelLastXOR(CommonStructs::MElementTyp::elemLinie);
        if (CL->Count() < v.LNumberOfConstructionPoints) {
            MPunkt a = CL->getPoint(CL->Count() - 2), b = CL->getPoint(CL->Count() - 1);
            if (twZoomObject *zoom = pm->ZoomObj()) {
                zoom->global2zoom(a);
                zoom->global2zoom(b);
            }
            CommonStructs::MLinie line;
            line.p1 = a;
            line.p2 = b;
            line.Params.Kartierungsnummer = -1;
            facade->AddXOR(line, false);
        }
    }
}

void twControlObjectX::SetInMove(const MPunkt &Point, bool &UpdateMeasuredValues, int key)
{
    Q_UNUSED(key);
    UpdateMeasuredValues = false;
    FixLastXORLine(Point);
    twProjectManagementClass *pm = project();
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    const twCollectedPointList *CL = v.LCollectedPointList.get();
    if (!CL)
        return;
    if (CL->Count() >= v.LNumberOfConstructionPoints) {
        UpdateMeasuredValues = CalibrationRectActivated();
        FinishOperation(key);
        return;
    }
    if (twFrontEndClass *fe = getFrontEnd()) {
        const vxAktion a = Aktion();
        if (CL->Count() == 1) {
            if (a == vxAktion::actRotate)
                fe->SetStatusInfo(1, tr("Drehen: 1. Drehwinkelpunkt setzen"));
            else if (a == vxAktion::actMove)
                fe->SetStatusInfo(1, tr("Verschieben: Endpunkt setzen"));
            else if (a == vxAktion::actMirror)
                fe->SetStatusInfo(1, tr("Spiegeln: Endpunkt der Spiegelgerade setzen"));
            else if (a == vxAktion::actMoveAndPaste)
                fe->SetStatusInfo(1, tr("Punkt-Punkt Kopieren: Endpunkt setzen und Kopieren"));
        } else if (CL->Count() == 2 && a == vxAktion::actRotate) {
            fe->SetStatusInfo(2, tr("Drehen: 2. Drehwinkelpunkt setzen"));
        }
    }
    v.LTransformationFollows = true;
}
