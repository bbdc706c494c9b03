// The action class's element commands on the selection: selecting by a
// rectangle drawn with two clicks, the extent of element groups, the
// drawing order, deleting window parts, queries on the selection, moving
// group labels along, cutting and temporary construction lines.

#include "engine/control/actions/ActionClass.h"

#include "common/system/Utilities.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/elements/ElementModificationUnit.h"
#include "engine/files/ProjectMigrationClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/HistoryPaket.h"
#include "engine/model/RoomElement.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ItemGroup.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

using CommonStructs::vxAktion;

namespace {

enum LockTag { tagSelectByRectangle = 804 };

// The last mouse position (view) as a picture point.
QPoint lastMousePicturePoint(twProjectManagementClass &project)
{
    const QPoint screen = project.ProjectVars.ProjectControlVars.LLastMousePosition;
    MPunkt p = MPunktXY(screen.x(), screen.y());
    if (twZoomObject *zoom = project.ZoomObj())
        zoom->zoom2global(p);
    return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
}

} // namespace

bool twActionClass::SelectElementsByRectangle(Qt::KeyboardModifiers Shift)
{
    twProjectManagementClass *project = getProjectManagement();
    twControlObjectX *control = getControlObject();
    twFrontEndClass *fe = getFrontEnd();
    if (!project || !control || !fe || !(fe->LastMouseButtons() & Qt::LeftButton))
        return false;
    const vxAktion action = control->Aktion();
    const bool r = action == vxAktion::actSelectElementsByRectangle
        || action == vxAktion::actSelectElementsByRectangle2;
    QRect &rect = project->ProjectVars.ProjectActionClassVars.SelectionRec;
    if (action == vxAktion::actSelectElementsByRectangle) {
        rect.setTopLeft(lastMousePicturePoint(*project));
        control->SetAction(vxAktion::actSelectElementsByRectangle2);
    } else if (action == vxAktion::actSelectElementsByRectangle2) {
        rect.setBottomRight(lastMousePicturePoint(*project));
        {
            MUpdateLock lock(tagSelectByRectangle);
            control->SetAllInactive();
            // Drawn from left to right only what lies wholly inside.
            const bool complete = rect.left() < rect.right();
            control->setAllElementsinRectangleActive(
                MPunktXY(rect.left(), rect.top()), MPunktXY(rect.right(), rect.bottom()), complete, Shift);
            control->SetAction(vxAktion::actSelect);
            if (vxZeichenObjekt_InteractionClass *facade = project->DrawObj())
                facade->CleanUpXOR();
        }
        if (vxZeichenObjekt_InteractionClass *facade = project->DrawObj())
            facade->ForceUpdate();
        fe->Reset();
    } else {
        return r;
    }
    fe->clearStatus();
    return r;
}

namespace {

// The extent of the room elements of the list; their number.
int roomExtent(const QList<twAttributObjekt *> &list, double &w, double &h)
{
    MPunkt lo = MPunktXY(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    MPunkt hi = MPunktXY(-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max());
    int rooms = 0;
    for (twAttributObjekt *e : list) {
        if (!dynamic_cast<twRoomelement *>(e))
            continue;
        MPunkt a, b;
        e->GetConstraints(a, b);
        lo = MPunktXY(std::min({lo.x, a.x, b.x}), std::min({lo.y, a.y, b.y}));
        hi = MPunktXY(std::max({hi.x, a.x, b.x}), std::max({hi.y, a.y, b.y}));
        ++rooms;
    }
    if (rooms > 0) {
        w = std::abs(hi.x - lo.x);
        h = std::abs(hi.y - lo.y);
    }
    return rooms;
}

} // namespace

int twActionClass::GroupConstraints(twAttributObjekt *elem, double &w, double &h) const
{
    w = h = 0;
    twProjectManagementClass *project = getProjectManagement();
    if (!elem || !project)
        return -1;
    const MOptionalElementList group = project->getallItemsBelongingToGroup(elem);
    if (group && !(group->size() == 1 && group->first() == elem))
        return roomExtent(*group, w, h);
    if (!dynamic_cast<twRoomelement *>(elem))
        return -1;
    return roomExtent({elem}, w, h);
}

int twActionClass::GroupConstraints(const QUuid &GroupGUID, double &w, double &h) const
{
    w = h = 0;
    twProjectManagementClass *project = getProjectManagement();
    const MOptionalElementList group
        = project ? project->getallItemsBelongingToGroup(GroupGUID) : std::nullopt;
    return group ? roomExtent(*group, w, h) : 0;
}

// ---- ordering, deleting and queries on the selection -----------------------------

namespace {

twProjectManagementClass *projectOrNull()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

// Each active room element and its openings reordered.
void reorderActive(bool toFront)
{
    twProjectManagementClass *project = projectOrNull();
    if (!project)
        return;
    auto reorder = [toFront](twAttributObjekt *e) {
        auto *graphical = dynamic_cast<twGraphicalElement *>(e);
        if (!graphical)
            return;
        if (toFront) {
            graphical->BringToFront();
            graphical->UpdateDrawObject(true);
        } else {
            graphical->MoveToBack();
        }
    };
    for (twBase *b : twActionClass::activeElements()) {
        auto *room = dynamic_cast<twRoomelement *>(b);
        if (!room)
            continue;
        reorder(room);
        if (const auto holes = project->GetRoomItemHoles(room))
            for (twAttributObjekt *hole : *holes)
                reorder(hole);
    }
}

bool deleteActiveOfKind(CommonStructs::MRaumElemente kind)
{
    twControlObjectX *control = getControlObject();
    if (!control)
        return false;
    bool deleted = false;
    for (twBase *b : twActionClass::activeElements()) {
        auto *room = dynamic_cast<twRoomelement *>(b);
        if (room && room->getRaumelementeTyp() == kind) {
            control->DeleteElement(room, false);
            deleted = true;
        }
    }
    return deleted;
}

bool isWall(CommonStructs::MRaumElemente kind)
{
    using K = CommonStructs::MRaumElemente;
    return kind == K::reWand || kind == K::reGiebelWand || kind == K::reBogenWand;
}

} // namespace

bool twActionClass::BringToFront()
{
    reorderActive(true);
    return false;
}

bool twActionClass::MoveToBack()
{
    reorderActive(false);
    return false;
}

bool twActionClass::deleteActiveHFRolladenkasten()
{
    return deleteActiveOfKind(CommonStructs::MRaumElemente::reRolladenkasten);
}

bool twActionClass::deleteActiveHFFensterfasche()
{
    return deleteActiveOfKind(CommonStructs::MRaumElemente::reFensterfasche);
}

void twActionClass::setElementCategoryToActiveElement0(CommonStructs::MElementKategorie cat)
{
    const QList<twBase *> active = twActionClass::activeElements();
    if (auto *first = active.isEmpty() ? nullptr : dynamic_cast<twAttributObjekt *>(active.first()))
        first->SetElementCategory(cat);
}

bool twActionClass::HasCutSelection()
{
    const QList<twBase *> active = twActionClass::activeElements();
    twControlObjectX *control = getControlObject();
    if (active.isEmpty() || !control)
        return false;
    bool deselected = false;
    for (twBase *b : active) {
        if (isWall(b->getRaumelementeTyp()))
            continue;
        control->SetInactive(b);
        deselected = true;
    }
    return deselected;
}

bool twActionClass::HasCornerPointSelection(const twBase *anElement) const
{
    const twSettings *settings = GetSettings();
    const int mode = settings ? settings->GetRenderMode() : 0;
    const bool r = mode == 0 || mode == 1;
    const auto *room = dynamic_cast<const twRoomelement *>(anElement);
    if (!room)
        return r;
    using C = CommonStructs::IEVect_vx10Command;
    const C cc = room->getConstructionCommand();
    const bool solarGroup = room->ElementCategory() == CommonStructs::MElementKategorie::KatSolar
        && (cc == C::vx10_SoModuleGroup || cc == C::vx10_SoModuleSingle);
    return r && !solarGroup;
}

bool twActionClass::ModuleGroupSelected() const
{
    const QList<twBase *> active = twActionClass::activeElements();
    const auto *first = active.isEmpty() ? nullptr : dynamic_cast<const twRoomelement *>(active.first());
    return first && first->getRaumelementeTyp() == CommonStructs::MRaumElemente::reItemGroup;
}

bool twActionClass::IsMoveCardElement(const twBase *oItem) const
{
    const auto *room = dynamic_cast<const twRoomelement *>(oItem);
    if (!room)
        return false;
    const CommonStructs::MRaumElemente kind = room->getRaumelementeTyp();
    if (kind == CommonStructs::MRaumElemente::reNeck || kind == CommonStructs::MRaumElemente::reSpline)
        return room->Closed();
    return true;
}

bool twActionClass::HasOcclusions()
{
    const twProjectManagementClass *project = projectOrNull();
    if (!project)
        return false;
    const MOptionalElementList found = project->getallItemsWithConstructionCommand(
        CommonStructs::IEVect_vx10Command::vx10_SoModuleOcclusion, false);
    return found && !found->isEmpty();
}

CommonStructs::MRaumElemente twActionClass::getGroupItemType() const
{
    using K = CommonStructs::MRaumElemente;
    const ProjectMigartionClass *migration = getProjectMigartionClass();
    int c = 0;
    if (migration && migration->LwhileProjectMigartionClassLoad)
        c = int(ProjectMigartorConstructionCommand);
    else if (const twFrontEndClass *fe = getFrontEnd())
        c = int(fe->getCommand());
    if (c == 39)
        return K::refreeSolarItemGroup;
    if (c == 40 || c == 41)
        return K::reSolarItemGroup;
    return K::reItemGroup;
}

// ---- groups moved together ---------------------------------------------------------

void twActionClass::elemListmoved(const QList<twAttributObjekt *> &ActiveList, const MPunkt &Vektor)
{
    twProjectManagementClass *project = projectOrNull();
    twControlObjectX *control = getControlObject();
    if (!project || !control)
        return;
    QList<QUuid> handled;
    for (twAttributObjekt *e : ActiveList) {
        const twItemGroup *group = project->getGroupwhithGroupElement(e->GUID(), nullptr);
        if (!group || handled.contains(group->GUID()))
            continue;
        handled.append(group->GUID());
        const MOptionalElementList labels = project->getallElemsWithTemporaryInformations(
            {QStringLiteral("rt=") + GUIDToString(group->GUID()), QStringLiteral("it")});
        if (!labels)
            continue;
        QList<twAttributObjekt *> moved;
        for (twAttributObjekt *label : *labels)
            control->moveElement(label, moved, Vektor, false, MPunktNull, 0);
        // One history step takes back every label of the group.
        const int n = int(moved.size());
        for (int c = 0; c < n; ++c)
            if (MHistoryPaket *packet = moved[c]->lastHistoryPakt()) {
                packet->NumberOfNextRecords = c;
                packet->NumberOfNextRecordsInvers = n - 1 - c;
            }
    }
    for (twAttributObjekt *e : ActiveList)
        services().renderElement(e);
    project->UpdateAllDrawObjects(true);
}

// ---- cutting and construction lines ---------------------------------------------------

void twActionClass::cutElement(twAttributObjekt *El1, twAttributObjekt *El2)
{
    twvxElementModificationUnit::cutElement(El1, El2, QStringLiteral("ishole"));
}

void twActionClass::cutElements(twAttributObjekt *anElement)
{
    const auto *graphical = dynamic_cast<const twGraphicalElement *>(anElement);
    if (graphical && graphical->PointCount() >= 3
        && !anElement->isTemporaryInformation(twvxElementModificationUnit::mirrorKey()))
        anElement->CreateMirror();
}

void twActionClass::aKreuzHExecute(bool waagerecht)
{
    twProjectManagementClass *project = projectOrNull();
    twControlObjectX *control = getControlObject();
    vxZeichenObjekt_InteractionClass *facade = project ? project->DrawObj() : nullptr;
    twvxDynamicSettingsClass *dynamic = project ? project->DynamicSettings() : nullptr;
    if (!control || !facade)
        return;
    if (dynamic)
        dynamic->setdontShowInfo(true);
    // The key asks for the cross itself: the construction help, which
    // nothing else switches on, is on for it (a running calibration and a
    // window reveal still keep it off), and the user's setting for these
    // keys decides.
    const bool help = dynamic && dynamic->GetShowvxConstructionHelp();
    if (dynamic)
        dynamic->SetShowvxConstructionHelp(true);
    control->InsertTempConst_Lines(waagerecht, facade->CatchObject()->LastWorldCatchPoint(), true, true);
    if (dynamic) {
        dynamic->SetShowvxConstructionHelp(help);
        dynamic->setdontShowInfo(false);
    }
    services().repaint();
}
