// The controller between clicks: cursor following, the live move, the
// precision circle and the help lines.

#include "engine/control/controller/ControlObjectX.h"

#include "engine/calibration/CalibrationObject.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/CatchObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <cmath>

using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;
using CommonStructs::vxAktion;

using controlaccess::catcher;
using controlaccess::project;
using controlaccess::vars;

namespace {

enum LockTag {
    tagHelpLines = 8109001,
    tagDelTempLines,
};

// The radius of the precision circle (of every help circle) in picture
// pixels.
constexpr double kPrecisionRadius = 6.0;
constexpr double kQuarterPi = 0.7853981633974483;

bool precisionCursorEnabled()
{
    const twSettings *s = GetSettings();
    return s && s->lglobalProgramSettings.vxConstructionHelpSettings.PrecisionCursorEnabled;
}

int precisionZoomLimit()
{
    const twSettings *s = GetSettings();
    return s ? s->lglobalProgramSettings.vxConstructionHelpSettings.PrecisionCursorZoomLimit : 0;
}

MPunkt rotated(const MPunkt &p, const MPunkt &centre, double angle)
{
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return MPunktXYZ(centre.x + dx * std::cos(angle) - dy * std::sin(angle),
        centre.y + dx * std::sin(angle) + dy * std::cos(angle), p.z);
}

} // namespace

void twControlObjectX::CursorMoved(const MPunkt &p, bool Koordinatenanzeige, bool Force, bool MoveObject,
    bool ConstructionFollows, bool mitFang)
{
    Q_UNUSED(Koordinatenanzeige);
    Q_UNUSED(Force);
    Q_UNUSED(MoveObject);
    Q_UNUSED(ConstructionFollows);
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    MPunkt q = p;
    if (twZoomObject *zoom = pm->ZoomObj())
        if (zoom->zoom2global(q))
            zoom->global2zoom(q);
    v.LTransformationFollows = MRPActionInProgress();
    if (precisionCursorEnabled())
        createPrecisionCircle();
    const twCollectedPointList *CL = v.LCollectedPointList.get();
    if (twConstructionObject *constr = pm->Constr())
        constr->setPreviewElem(Aktion(), v.LnextElemisPoint, pm->LastAddedElement(), CL ? CL->Count() : 0,
            v.LfirstBTCatchObject, v.LfirstDoorCatchObject, v.LfirstWindowCatchObject);
    vxZeichenObjekt_InteractionClass *facade = pm->DrawObj();
    const twFrontEndClass *fe = getFrontEnd();
    if (fe && fe->LastMouseButtons().testFlag(Qt::LeftButton)) {
        if (facade && v.LMouseEnabled)
            facade->CursorMoved(q, mitFang, CL, Aktion(), v.LTransformationFollows);
        liveMove(q);
    } else if (v.LMouseEnabled) {
        if (facade)
            facade->CursorMoved(q, mitFang, CL, Aktion(), v.LTransformationFollows);
        removePrecisionCircle();
    }
}

void twControlObjectX::liveMove(const MPunkt &p)
{
    twProjectManagementClass *pm = project();
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twActiveList *selection = pm->ActiveList();
    const twvxCalibrationClass *cal = pm->Calibration();
    const bool gridCalibration
        = cal && cal->lCalibrationMethod != MCalibrationMethod::CalibrationMethodByRectangle;
    const bool movingGrid = gridCalibration && cal->lCalibrationAction == vxCalibrationAction::calActMoveGrid;
    if (!twvxDynamicSettingsClass::islifemoveenabled() && !movingGrid)
        return;
    // The grid's handle the press took follows the mouse: the grid is the
    // one element moved.
    if (movingGrid && selection)
        if (twCalibrationObject *grid = cal->getCalibrationGrid(); grid && !selection->isActive(grid))
            SetActive(grid);
    if (!selection || selection->Count() == 0)
        return;
    if (MPunktEquals(p, v.LLastPPointObjectMovedTo))
        return;
    MPunkt world = p;
    if (twZoomObject *zoom = pm->ZoomObj())
        zoom->zoom2global(world);
    const twCatchObject *c = pm->DrawObj() ? pm->DrawObj()->CatchObject() : nullptr;
    if (v.LFirstMove) {
        v.LFirstMove = false;
        if (selection->Count() == 1) {
            twBase *e = selection->getFirstElement();
            CommonStructs::MStatusInfo si = e->State();
            si.FPunkt = c ? c->LastWorldCatchPoint() : world;
            si.ElementTyp = MElementTyp::elemAll;
            si.ZeichenID = 0;
            si.Status = MStatus::MSTactive;
            e->SetState(si);
        } else {
            SetActive(selection->getFirstElement());
        }
        v.LLastWPointObjectMovedTo = world;
    }
    const MPunkt vec = MPunktXYZ(world.x - v.LLastWPointObjectMovedTo.x,
        world.y - v.LLastWPointObjectMovedTo.y, world.z - v.LLastWPointObjectMovedTo.z);
    v.LLastWPointObjectMovedTo = world;
    v.LLastPPointObjectMovedTo = p;
    if (vec.x == 0 && vec.y == 0 && vec.z == 0)
        return;
    const twSettings *s = GetSettings();
    const bool status1 = gridCalibration && cal->lCalibrationAction == vxCalibrationAction::calActStatus1;
    const auto elements = selection->getElements();
    for (twBase *e : *elements) {
        const bool movable = !s || s->lMoveableObjects.contains(MRaumElemente::reAll)
            || s->lMoveableObjects.contains(e->getRaumelementeTyp());
        if (movable)
            e->Move(vec, !status1, world, 0);
    }
    twBase *last = selection->getElement(selection->Count() - 1);
    if (last && last->State().ElementTyp != MElementTyp::elemAll && !pm->CalibrationRunning())
        ShowElementStatus(last);
}

void twControlObjectX::createPrecisionCircle()
{
    twProjectManagementClass *pm = project();
    vxZeichenObjekt_InteractionClass *facade = pm ? pm->DrawObj() : nullptr;
    if (!facade || !precisionCursorEnabled())
        return;
    if (facade->getZoom() <= precisionZoomLimit() || facade->GetPrecisionCircleIndex() != -1)
        return;
    const twCatchObject *c = facade->CatchObject();
    const MPunkt centre = c ? c->CursorPos : MPunkt();
    CommonStructs::MBogen circle;
    circle.isCircle = true;
    circle.MP = centre;
    circle.radius = kPrecisionRadius;
    circle.p1 = MPunktXY(centre.x - kPrecisionRadius, centre.y - kPrecisionRadius);
    circle.p2 = MPunktXY(centre.x + kPrecisionRadius, centre.y + kPrecisionRadius);
    circle.p3 = circle.P4 = MPunktXY(centre.x + kPrecisionRadius, centre.y);
    // Border and fill are those of the precision cursor's mapping.
    const MKartierungEintrag card = twvxDynamicSettingsClass::PrecisionCursorCard();
    circle.Params.Breite = 0;
    circle.Params.Stil = Qt::SolidLine;
    circle.Params.Farbe = card.CommonData.Randfarbe;
    circle.Params.Kartierungsnummer = card.CommonData.Nr;
    circle.FlParams.Fuellfarbe = card.GDIDisplay.Fuellfarbe;
    circle.FlParams.Kartierungsnummer = card.CommonData.Nr;
    circle.FlParams.Stil = Qt::SolidPattern;
    circle.Steuerung.Owner = nullptr;
    facade->createPrecisionCircle(circle);
}

void twControlObjectX::removePrecisionCircle()
{
    twProjectManagementClass *pm = project();
    vxZeichenObjekt_InteractionClass *facade = pm ? pm->DrawObj() : nullptr;
    if (!facade || !precisionCursorEnabled())
        return;
    if (facade->getZoom() < precisionZoomLimit() && facade->GetPrecisionCircleIndex() != -1) {
        facade->removePrecisionCircle();
        facade->ForceUpdate();
    }
}

QList<twAttributObjekt *> twControlObjectX::insertHelpLines(
    bool Waagerechte, const MPunkt &Point, bool useOnlyPoint, bool temporary)
{
    QList<twAttributObjekt *> made;
    twProjectManagementClass *pm = project();
    if (!pm)
        return made;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twvxDynamicSettingsClass *d = pm->DynamicSettings();
    const twCatchObject *c = pm->DrawObj() ? pm->DrawObj()->CatchObject() : nullptr;
    const bool caught = c && c->CatchTyp != CommonStructs::MFangTyp::catNone;
    const MPunkt B = caught || useOnlyPoint || !c ? Point : c->globalPos;
    MPunkt second = MPunktXYZ(B.x + 100, B.y, B.z);
    const twFrontEndClass *fe = getFrontEnd();
    const CommonStructs::IEVect_vx10Command cc = temporary
        ? CommonStructs::IEVect_vx10Command::vx10_tempKonstruktionslinie
        : CommonStructs::IEVect_vx10Command::vx10_unbekannt;
    const int mapping = temporary ? twvxDynamicSettingsClass::getInsertTempConst_LinesKart()
                                  : (fe ? fe->getLineMappingNr() : 0);
    const bool dontShow = d ? d->dontShowInfo() : false;
    v.LDrawingTmpConstLines = true;
    if (d)
        d->setdontShowInfo(true);
    {
        MUpdateLock lock(tagHelpLines);
        twAttributObjekt *before = pm->LastAddedElement();
        for (int step = 0; step < 4; ++step) {
            // Even steps are 0 and 90 degrees, odd ones the diagonals.
            if ((step % 2 == 0) == Waagerechte) {
                const QString name = getElementClassifying()
                    ? getElementClassifying()->NameGenerator(MRaumElemente::reHLinie,
                        CommonStructs::MElementKategorie::KatUndefiniert, fe ? fe->getCommand() : cc)
                    : QString();
                if (pm->Add(MRaumElemente::reHLinie, MFlEigenschaften {}, mapping, -1, name,
                        CommonStructs::MElementKategorie::KatUndefiniert, 0, cc)) {
                    twAttributObjekt *line = pm->LastAddedElement();
                    line->Temporary = temporary;
                    pm->UpdateLast({B, second}, line);
                    made.append(line);
                    if (temporary) {
                        v.LtemporaryElementList.push_back(line);
                        line->UpdateDrawObject(true);
                    } else {
                        ShowElementStatus(line);
                    }
                }
            }
            second = rotated(second, B, kQuarterPi);
        }
        pm->setLastElement(before);
    }
    if (d)
        d->setdontShowInfo(dontShow);
    v.LDrawingTmpConstLines = false;
    return made;
}

void twControlObjectX::InsertConst_Lines(bool Waagerechte, const MPunkt &Point, bool useOnlyPoint, bool byKey)
{
    Q_UNUSED(byKey);
    twProjectManagementClass *pm = project();
    if (!pm || !pm->DynamicSettings() || !pm->DynamicSettings()->GetShowvxConstructionHelp())
        return;
    const QList<twAttributObjekt *> lines = insertHelpLines(Waagerechte, Point, useOnlyPoint, false);
    if (lines.size() == 2)
        pm->saveAddListForUndo(lines);
}

void twControlObjectX::InsertTempConst_Lines(
    bool Waagerechte, const MPunkt &Point, bool useOnlyPoint, bool byKey)
{
    twProjectManagementClass *pm = project();
    const twSettings *s = GetSettings();
    if (!pm || !pm->DynamicSettings() || !pm->DynamicSettings()->GetShowvxConstructionHelp())
        return;
    const bool dynamicLines
        = s && s->lglobalProgramSettings.vxConstructionHelpSettings.ShowDynamicvxConstructionHelplines;
    const bool keyLines
        = s && s->lglobalProgramSettings.vxConstructionHelpSettings.ShowF2F3vxConstructionHelplines;
    if (!(dynamicLines || byKey) || (byKey && !keyLines))
        return;
    insertHelpLines(Waagerechte, Point, useOnlyPoint, true);
}

void twControlObjectX::DelTempConst_Lines(int startindex)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    if (v.LDrawingTmpConstLines || int(v.LtemporaryElementList.size()) <= startindex)
        return;
    MUpdateLock lock(tagDelTempLines);
    std::vector<twAttributObjekt *> keep(
        v.LtemporaryElementList.begin(), v.LtemporaryElementList.begin() + std::max(0, startindex));
    for (std::size_t i = std::size_t(std::max(0, startindex)); i < v.LtemporaryElementList.size(); ++i) {
        twAttributObjekt *line = v.LtemporaryElementList[i];
        if (line && dynamic_cast<twStructure *>(line->Owner())) {
            if (pm->LastAddedElement() == line)
                pm->setLastElement(nullptr);
            pm->DeleteElement(line);
        } else {
            keep.push_back(line);
        }
    }
    v.LtemporaryElementList = keep;
}

void twControlObjectX::showFirstConst_Lines()
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    const auto &lines = pm->ProjectVars.ProjectControlVars.LtemporaryElementList;
    for (std::size_t i = 0; i < lines.size() && i < 4; ++i) {
        lines[i]->SetAppearanceChanged(true);
        lines[i]->UpdateDrawObject(true);
    }
}

void twControlObjectX::clearHilfsPunktIndexList()
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    auto &markers = pm->ProjectVars.ProjectControlVars.LHilfsPunkteIndexList;
    if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
        for (int id : markers)
            facade->Delete(id);
    markers.clear();
}

QList<twAttributObjekt *> twControlObjectX::temporaryLines() const
{
    QList<twAttributObjekt *> lines;
    if (const twProjectManagementClass *pm = project())
        for (twAttributObjekt *e : pm->ProjectVars.ProjectControlVars.LtemporaryElementList)
            lines.append(e);
    return lines;
}
