// The controller's selection and element editing.

#include "engine/control/controller/ControlObjectX.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/files/FangvxEinstellungen.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalBitmapElement.h"
#include "engine/model/QueryElement.h"
#include "engine/model/RoomElement.h"
#include "engine/model/TransformableElement.h"
#include "engine/view/CatchObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QTimer>

#include <algorithm>
#include <functional>

using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;
using CommonStructs::MStatusInfo;
using CommonStructs::vxAktion;

using controlaccess::catcher;
using controlaccess::project;
using controlaccess::vars;

namespace {

// Repaint lock tags of the call sites.
enum LockTag {
    tagSetActiveItem = 8107001,
    tagSetAllInactive,
    tagCatchObject,
    tagDeleteActive,
    tagInsertDeletePoint,
    tagDeleteEdge,
    tagFlash,
};

bool ctrlHeld(Qt::KeyboardModifiers m)
{
    return m.testFlag(Qt::ControlModifier);
}

bool leadsToElement(MElementTyp kind)
{
    switch (kind) {
    case MElementTyp::elemPunkt:
    case MElementTyp::elemLinie:
    case MElementTyp::elemBogen:
    case MElementTyp::elemText:
    case MElementTyp::elemFlaeche:
    case MElementTyp::elemBitmap:
    case MElementTyp::elemBemassung:
        return true;
    default:
        return false;
    }
}

void refresh()
{
    if (twProjectManagementClass *pm = project())
        if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
            facade->Refresh();
}

MStatusInfo plainState(const twBase *e, MStatus status)
{
    MStatusInfo si = e->State();
    si.FPunkt = MPunkt();
    si.ElementTyp = MElementTyp::elemAll;
    si.ZeichenID = -1;
    si.Status = status;
    si.MultiSelect = false;
    return si;
}

// The container owning a sub-element, else the element itself.
twBase *selectable(twBase *e)
{
    auto *owner = dynamic_cast<twRoomelement *>(e->Owner());
    return owner && owner->isRoomElementContainer() ? owner : e;
}

// Inserts or deletes a corner with history recording off, then records
// the edit as one package.
void editCorners(twProjectManagementClass *pm, twTransformableElement *polygon, twAttributObjekt *attributed,
    const std::function<void()> &edit)
{
    bool &allowed = pm->ProjectVars.ProjectUndoRedoVars.globalUndoRedoAllowed;
    const bool wasAllowed = allowed;
    QString before, after;
    {
        MUpdateLock lock(tagInsertDeletePoint);
        allowed = false;
        before = polygon->preEdit();
        edit();
        polygon->UpdateDrawObject(true);
        allowed = wasAllowed;
        after = polygon->pastEdit();
    }
    pm->saveEditObjectforUndo(attributed, before, after, twControlObjectX::tr("Punkt hinzufügen"));
}

} // namespace

MDrawItem *twControlObjectX::catchItem(bool forceCatchCalculate)
{
    twCatchObject *c = catcher();
    if (!c)
        return nullptr;
    MFangvxEinstellungen &fs = CurrentFangvxEinstellungen();
    const bool noCatchPoints = fs.NoCatchPoints;
    fs.NoCatchPoints = false;
    MDrawItem *item = nullptr;
    if (fs.ZoomFangweite != 0) {
        item = c->doCatchObject(forceCatchCalculate);
    } else {
        fs.ZoomFangweite = 20;
        item = c->doCatchObject(false);
        fs.ZoomFangweite = 0;
    }
    fs.NoCatchPoints = noCatchPoints;
    if (!item || !item->Element || !leadsToElement(item->Kind))
        return nullptr;
    return item;
}

void twControlObjectX::SetInSelect(const MPunkt &Point, bool Select1, bool Measure, bool forceCatchCalculate)
{
    Q_UNUSED(Point);
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    MFangvxEinstellungen &fs = CurrentFangvxEinstellungen();
    if (Aktion() == vxAktion::actSelectTwo && !fs.fangbareObjekte)
        fs.fangbareObjekte = QStringList();
    const bool ctrl = ctrlHeld(v.LLastClickShift);
    twCatchObject *c = catcher();
    if (MDrawItem *item = catchItem(forceCatchCalculate)) {
        twAttributObjekt *element = item->Element;
        twActiveList *selection = pm->ActiveList();
        const bool catchable
            = !element->isTemporaryInformation(QStringLiteral("it")) && pm->isinactualRoom(element);
        if (catchable) {
            const bool wasActive = selection->isActive(selectable(element));
            MStatusInfo si = element->State();
            if (Measure) {
                si.Status = MStatus::MSTmeasure;
                si.MultiSelect = false;
                SetAllInactive(false);
                si.ElementTyp = item->Kind;
            } else {
                si.Status = MStatus::MSTactive;
                si.MultiSelect = true;
                if (!wasActive && Select1 && !ctrl)
                    SetAllInactive(false);
                if (wasActive)
                    si.ElementTyp = item->Kind;
            }
            si.ZeichenID = item->ID;
            const twZoomObject *zoom = pm->ZoomObj();
            si.FPunkt = zoom ? zoom->LastNonOrthoPoint : Point;
            v.LLastElementClickedPoint = si.FPunkt;
            const bool right = pm->ProjectVars.ProjectFrontendVars.lastMouseButtonwasright;
            if (wasActive && !Measure && ctrl) {
                SetInactive(element);
            } else if (wasActive && !Measure && !Select1 && !right) {
                SetInactive(element);
            } else {
                if (wasActive && !ctrl)
                    if (const auto others = selection->getElements())
                        for (twBase *other : *others)
                            if (other != selectable(element))
                                SetInactive(other);
                SetActive(element, si);
            }
        }
        refresh();
        if (c) {
            v.LLastWPointObjectMovedTo = c->LastWorldCatchPoint();
            v.LLastPPointObjectMovedTo = c->CursorPos;
            c->DontCatch = dynamic_cast<twAttributObjekt *>(selection->getFirstElement());
        }
        v.LFirstMove = true;
    } else if (!ctrl) {
        SetAllInactive(false);
        if (twFrontEndClass *fe = getFrontEnd())
            fe->clearStatus();
    }
    if (fs.fangbareObjekte)
        fs.fangbareObjekte.reset();
}

void twControlObjectX::SetActive(twBase *Element, const MStatusInfo &si)
{
    twProjectManagementClass *pm = project();
    if (!pm || !Element)
        return;
    twActionClass *ac = getActionClass();
    QList<twBase *> set {Element};
    if (pm->isinactualRoom(Element)) {
        if (Element->Temporary)
            return;
        const twFrontEndClass *fe = getFrontEnd();
        auto *attributed = dynamic_cast<twAttributObjekt *>(Element);
        if (fe && fe->isGroupSelection() && attributed)
            if (MOptionalElementList group = pm->getallItemsBelongingToGroup(attributed)) {
                set.clear();
                for (twAttributObjekt *e : *group)
                    set.append(e);
                if (set.size() > 1 && ac)
                    ac->preGroupselected();
            }
        twActiveList *selection = pm->ActiveList();
        if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
            facade->CleanUpXOR();
        for (twBase *e : set) {
            twBase *target = selectable(e);
            if (target != e)
                target->SetState(si);
            else
                e->setzeStatus(si);
            if (!selection->isActive(target))
                selection->Add(target);
        }
    }
    if (ac)
        ac->ElementSelected(Element);
    ShowElementStatus(Element);
    if (set.size() > 1 && ac)
        ac->pastGroupselected();
}

void twControlObjectX::SetActive(twBase *oItem)
{
    if (!oItem)
        return;
    MUpdateLock lock(tagSetActiveItem);
    MStatusInfo si = plainState(oItem, MStatus::MSTactive);
    SetActive(oItem, si);
    refresh();
}

void twControlObjectX::SetActive(const QUuid &GUID)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    if (twAttributObjekt *e = pm->GetItemByGUID(GUID))
        SetActive(static_cast<twBase *>(e));
}

void twControlObjectX::SetActive(const QList<twBase *> &ElemList)
{
    for (twBase *e : ElemList)
        SetActive(e);
}

void twControlObjectX::removeFromSelection(twBase *element)
{
    twProjectManagementClass *pm = project();
    twActiveList *selection = pm ? pm->ActiveList() : nullptr;
    if (!selection)
        return;
    for (int i = 0; i < selection->Count(); ++i) {
        twBase *entry = selection->getElement(i);
        if (entry == element || entry == selectable(element)) {
            selection->Delete(i);
            entry->SetState(plainState(entry, MStatus::MSTnone));
            return;
        }
    }
}

void twControlObjectX::SetInactive(twBase *theElement)
{
    twProjectManagementClass *pm = project();
    if (!pm || !theElement || !pm->isinactualRoom(theElement))
        return;
    removeFromSelection(theElement);
    refresh();
}

void twControlObjectX::SetAllInactive(bool bRemoveTemporaryLines)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    twActiveList *selection = pm->ActiveList();
    {
        MUpdateLock lock(tagSetAllInactive);
        const twvxCalibrationClass *cal = pm->Calibration();
        const bool status1 = cal && cal->lCalibrationAction == vxCalibrationAction::calActStatus1;
        if (selection && !status1)
            for (int i = 0; i < selection->Count(); ++i) {
                twBase *e = selection->getElement(i);
                if (!e || e->State().Status == MStatus::MSTdisabled)
                    continue;
                try {
                    MStatusInfo si = e->State();
                    si.Status = MStatus::MSTnone;
                    si.ElementTyp = MElementTyp::elemAll;
                    si.FPunkt = MPunkt();
                    e->SetState(si);
                } catch (...) {
                    // One element's failure does not stop the others.
                }
            }
        // The list is emptied without touching the elements' states again.
        if (selection)
            while (selection->Count() > 0)
                selection->Delete(selection->Count() - 1);
        if (bRemoveTemporaryLines)
            DelTempConst_Lines(0);
    }
    refresh();
    if (twActionClass *ac = getActionClass())
        ac->AllElementsDeselected();
    if (twFrontEndClass *fe = getFrontEnd())
        fe->clearStatus();
    pm->ProjectVars.ProjectControlVars.LOperationStackEnabled = true;
}

void twControlObjectX::setAllElementsinRectangleActive(
    const MPunkt &firstPoint, const MPunkt &secondPoint, bool complete, Qt::KeyboardModifiers Shift)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    bool &inStatusBar = pm->ProjectVars.ProjectFrontendVars.showElementInfoInStatusBar;
    inStatusBar = false;
    if (!ctrlHeld(Shift))
        SetAllInactive(false);
    const double left = std::min(firstPoint.x, secondPoint.x), right = std::max(firstPoint.x, secondPoint.x);
    const double bottom = std::min(firstPoint.y, secondPoint.y), top = std::max(firstPoint.y, secondPoint.y);
    if (twStructure *room = pm->CurrentWorkspace())
        for (int i = 0; i < room->Count(); ++i) {
            auto *e = dynamic_cast<twRoomelement *>(room->GetItem(i));
            if (!e)
                continue;
            // By the element's extent: wholly inside, or touching.
            MPunkt lo, hi;
            e->GetConstraints(lo, hi);
            const bool inside = complete ? lo.x >= left && hi.x <= right && lo.y >= bottom && hi.y <= top
                                         : lo.x <= right && hi.x >= left && lo.y <= top && hi.y >= bottom;
            if (inside)
                SetActive(static_cast<twBase *>(e));
        }
    inStatusBar = true;
    if (twFrontEndClass *fe = getFrontEnd())
        fe->clearStatus();
}

twAttributObjekt *twControlObjectX::Catch_Object(const MPunkt &Point, bool Select1, bool Measure)
{
    Q_UNUSED(Point);
    twProjectManagementClass *pm = project();
    if (!pm)
        return nullptr;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    twAttributObjekt *answer = nullptr;
    MDrawItem *item = catchItem(false);
    {
        MUpdateLock lock(tagCatchObject);
        if (item) {
            twAttributObjekt *element = item->Element;
            if (Measure)
                SetAllInactive(false);
            else if (!pm->ActiveList()->isActive(element) && Select1 && !ctrlHeld(v.LLastClickShift))
                SetAllInactive(false);
            const twZoomObject *zoom = pm->ZoomObj();
            v.LLastElementClickedPoint = zoom ? zoom->LastNonOrthoPoint : Point;
            if (dynamic_cast<twRoomelement *>(element))
                answer = element;
        }
    }
    if (twCatchObject *c = catcher()) {
        v.LLastWPointObjectMovedTo = c->LastWorldCatchPoint();
        v.LLastPPointObjectMovedTo = c->CursorPos;
        v.LFirstMove = true;
        c->LastObject = dynamic_cast<twAttributObjekt *>(pm->ActiveList()->getFirstElement());
    }
    return answer;
}

int twControlObjectX::DeleteElement(twAttributObjekt *Element, bool bSilent)
{
    twProjectManagementClass *pm = project();
    if (!pm || !Element || !twvxDynamicSettingsClass::isElementdeleteable(Element) || !Element->deleteable())
        return 0;
    if (Element->getName() == tr("Kalibrierungsrechteck") && !pm->CalibrationRunning())
        return 0;
    pm->unregisterFromGroup(Element);
    if (twActiveList *selection = pm->ActiveList())
        selection->ClearFromList(Element);
    int removed = 1;
    auto *container = dynamic_cast<twRoomelement *>(Element->Owner());
    if (container && container->isRoomElementContainer()) {
        removed = 0;
        if (auto *structure = dynamic_cast<twStructure *>(container))
            removed = structure->Count();
        pm->DeleteElement(container);
    } else {
        if (twCatchObject *c = catcher(); c && c->LastObject == Element)
            c->LastObject = nullptr;
        // The project tells the action class and deletes the referring
        // elements with it.
        pm->DeleteElement(Element);
    }
    if (!bSilent)
        if (twActionClass *ac = getActionClass())
            ac->ElementRemoved();
    return removed;
}

bool twControlObjectX::Delete(bool CanUndo)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return false;
    twActiveList *selection = pm->ActiveList();
    twCatchObject *c = catcher();
    const bool catching = c ? c->Fangenabled : false;
    if (c)
        c->Fangenabled = false;

    // The elements that refer to the selected ones (holes of a surface)
    // go with them.
    MElementList selected;
    for (int i = 0; i < selection->Count(); ++i)
        if (auto *e = dynamic_cast<twAttributObjekt *>(selection->getElement(i)))
            selected.append(e);
    if (MOptionalElementList referring = pm->getReferencedElems(selected))
        for (twAttributObjekt *e : *referring)
            if (!selection->isActive(e)) {
                selection->Add(e);
                selected.append(e);
            }
    if (CanUndo && !selected.isEmpty())
        pm->saveDeleteListForUndo(selected);

    QList<QUuid> guids;
    for (twAttributObjekt *e : selected)
        guids.append(e->GUID());
    SetAllInactive(true);
    bool deleted = false;
    for (const QUuid &guid : guids) {
        twAttributObjekt *e = pm->GetItemByGUID(guid);
        if (!e)
            continue;
        const QUuid referred = e->GetreferencedElemGUID();
        const bool wasReportingToHistory = e->ReportToHistory();
        e->setReportToHistory(false);
        const int n = DeleteElement(e, true);
        if (n == 0)
            e->setReportToHistory(wasReportingToHistory);
        deleted = deleted || n > 0;
        if (twAttributObjekt *surface = referred.isNull() ? nullptr : pm->GetItemByGUID(referred)) {
            surface->SetAppearanceChanged(true);
            if (auto *bitmap = dynamic_cast<twGraphicalBitmapElement *>(surface))
                bitmap->freeCachedBitmaps();
            if (twActionClass *ac = getActionClass())
                ac->ElementChanged(surface);
        }
    }
    if (twActionClass *ac = getActionClass())
        ac->ElementRemoved();
    SetAllInactive(true);
    refresh();
    if (c)
        c->Fangenabled = catching;
    return deleted;
}

bool twControlObjectX::DeleteActiveElements()
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return false;
    bool result = false;
    {
        MUpdateLock lock(tagDeleteActive);
        pm->ProjectVars.ProjectActionClassVars.doRenderView = false;
        result = Delete(true);
        pm->ProjectVars.ProjectActionClassVars.doRenderView = true;
    }
    if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
        facade->ForceUpdate();
    return result;
}

void twControlObjectX::SetInInsertPoint(const MPunkt &Point, bool Select1, bool Measure)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    if (!twvxDynamicSettingsClass::CanSetInInsertOrDeletePoint()) {
        SetAction(vxAktion::actInsertPoint);
        if (twFrontEndClass *fe = getFrontEnd())
            fe->Enable_actInsertPoint();
        return;
    }
    auto *polygon = dynamic_cast<twTransformableElement *>(pm->ActiveList()->getFirstElement());
    if (!polygon || polygon->getRaumelementeTyp() != MRaumElemente::reNeck)
        return;
    Q_UNUSED(Select1);
    Q_UNUSED(Measure);
    auto *attributed = dynamic_cast<twAttributObjekt *>(polygon);
    if (attributed)
        editCorners(pm, polygon, attributed, [&] { polygon->insertPoint(Point); });
    if (twActionClass *ac = getActionClass())
        ac->Pointinserted(polygon);
    SetAllInactive(true);
    SetActive(static_cast<twBase *>(polygon));
    SetAction(vxAktion::actSelect);
    if (twFrontEndClass *fe = getFrontEnd())
        fe->Enable_actInsertPoint();
    if (twActionClass *ac = getActionClass())
        ac->ESC(1);
}

void twControlObjectX::SetInDeletePoint(const MPunkt &Point, bool Select1, bool Measure)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    if (!twvxDynamicSettingsClass::CanSetInInsertOrDeletePoint()) {
        SetAction(vxAktion::actDeletePoint);
        if (twFrontEndClass *fe = getFrontEnd())
            fe->Enable_actDeletePoint();
        return;
    }
    twAttributObjekt *caught = Catch_Object(Point, Select1, Measure);
    auto *polygon = dynamic_cast<twTransformableElement *>(caught);
    if (!polygon || polygon->getRaumelementeTyp() != MRaumElemente::reNeck || polygon->PointCount() <= 3)
        return;
    editCorners(pm, polygon, caught, [&] { polygon->deletePoint(Point); });
    if (twActionClass *ac = getActionClass())
        ac->Pointdeleted();
    SetAllInactive(true);
    SetActive(static_cast<twBase *>(polygon));
    if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
        facade->ForceUpdate();
    SetAction(vxAktion::actSelect);
    if (twFrontEndClass *fe = getFrontEnd())
        fe->Enable_actDeletePoint();
    if (twActionClass *ac = getActionClass())
        ac->ESC(1);
}

bool twControlObjectX::CanSetInDeleteEdge(const twAttributObjekt *oRoomItem)
{
    if (!oRoomItem || oRoomItem->getRaumelementeTyp() != MRaumElemente::reNeck)
        return false;
    const CommonStructs::MElementKategorie k = oRoomItem->ElementCategory();
    return k != CommonStructs::MElementKategorie::KatFassade
        && k != CommonStructs::MElementKategorie::KatSolar;
}

void twControlObjectX::SetInDeleteEdge(twAttributObjekt *oRoomItem, int i)
{
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    SetAction(vxAktion::actDeleteEdge);
    if (twFrontEndClass *fe = getFrontEnd())
        fe->clearStatus();
    auto *element = dynamic_cast<twTransformableElement *>(oRoomItem);
    if (!element || !CanSetInDeleteEdge(oRoomItem))
        return;
    QString before, after;
    {
        MUpdateLock lock(tagDeleteEdge);
        before = element->preEdit();
        element->deleteEdge(i);
        after = element->pastEdit();
    }
    pm->saveEditObjectforUndo(oRoomItem, before, after, tr("Kante löschen"));
    if (twActionClass *ac = getActionClass())
        ac->Edgedeleted();
    refresh();
}

void twControlObjectX::Cleanup(bool freeList)
{
    Q_UNUSED(freeList);
    twProjectManagementClass *pm = project();
    if (!pm)
        return;
    if (twCollectedPointList *CL = pm->CollectedPointList())
        CL->clear();
    SetAllInactive(false);
    if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
        facade->CleanUpXOR();
    DelTempConst_Lines(0);
    clearHilfsPunktIndexList();
}

void twControlObjectX::FlashElement(twBase *element)
{
    twProjectManagementClass *pm = project();
    if (!pm || !element)
        return;
    // A second flash ends the first one first.
    if (m_flashed && m_flashTimer && m_flashTimer->isActive()) {
        m_flashTimer->stop();
        SetInactive(m_flashed);
    }
    SetActive(element);
    if (vxZeichenObjekt_InteractionClass *facade = pm->DrawObj())
        facade->ForceUpdate();
    SetMouseEnabled(false);
    m_flashed = element;
    if (!m_flashTimer) {
        m_flashTimer = std::make_unique<QTimer>();
        m_flashTimer->setSingleShot(true);
        QObject::connect(m_flashTimer.get(), &QTimer::timeout, [this] {
            twProjectManagementClass *p = project();
            if (!p)
                return;
            // The element may be gone by now (its construction was undone).
            if (m_flashed && p->ActiveList() && p->ActiveList()->isActive(m_flashed))
                SetInactive(m_flashed);
            m_flashed = nullptr;
            if (vxZeichenObjekt_InteractionClass *facade = p->DrawObj())
                facade->ForceUpdate();
            SetMouseEnabled(true);
        });
    }
    m_flashTimer->start(FlashMilliseconds);
}

bool twControlObjectX::flashRunning() const
{
    return m_flashTimer && m_flashTimer->isActive();
}
