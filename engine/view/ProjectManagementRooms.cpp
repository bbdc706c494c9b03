#include "engine/view/ProjectManagementRooms.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>

using namespace CommonStructs;

namespace {

const QString kRoom = QStringLiteral("room");

// Render mode 2 draws textures: the front end renders the view instead of
// single elements.
bool texturedRenderMode()
{
    const twSettings *settings = GetSettings();
    return settings && settings->RenderMode == 2;
}

void renderTextured()
{
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->RenderTextured();
}

void structureChanged()
{
    if (twActionClass *action = getActionClass())
        action->ProjectStructureChanged();
}

MStatus statusFor(bool visible, bool active)
{
    if (!visible)
        return MStatus::MSTinvisible;
    return active ? MStatus::MSTnone : MStatus::MSTdisabled;
}

} // namespace

QList<twStructure *> twProjectManagementRoomControlClass::RoomList() const
{
    QList<twStructure *> rooms;
    const twAttributObjekt *current = ProjectVars.ProjectProjectVars.LCurrItem;
    const auto *owner = current ? dynamic_cast<const twStructure *>(current->Owner()) : nullptr;
    if (!owner)
        return rooms;
    for (int i = 0; i < owner->Count(); ++i) {
        if (auto *room = dynamic_cast<twStructure *>(owner->GetItem(i)))
            rooms.append(room);
    }
    return rooms;
}

int twProjectManagementRoomControlClass::RoomNr() const
{
    const twStructure *a = area();
    const twAttributObjekt *current = ProjectVars.ProjectProjectVars.LCurrItem;
    if (!a || !current || current->Description() != kRoom)
        return -1;
    return a->IndexOf(current);
}

int twProjectManagementRoomControlClass::RoomCount() const
{
    const twStructure *a = area();
    return a ? a->Count() : 0;
}

int twProjectManagementRoomControlClass::RoomIdx(const twStructure *room) const
{
    return int(RoomList().indexOf(const_cast<twStructure *>(room)));
}

int twProjectManagementRoomControlClass::NumberOfElementsinRoom() const
{
    const twStructure *current = CurrentWorkspace();
    return current ? current->Count(MRaumElemente::reAll) : 0;
}

int twProjectManagementRoomControlClass::RoomItemCount(int nr) const
{
    const twStructure *room = GetRoom(nr);
    return room ? room->Count() : -1;
}

twStructure *twProjectManagementRoomControlClass::GetRoom(int idx) const
{
    const twStructure *a = area();
    return a ? dynamic_cast<twStructure *>(a->GetItem(idx)) : nullptr;
}

twStructure *twProjectManagementRoomControlClass::GetRoom(const QUuid &GUID) const
{
    for (int i = 0; i < RoomCount(); ++i) {
        twStructure *room = GetRoom(i);
        if (room && room->SPGUID == GUID)
            return room;
    }
    return nullptr;
}

bool twProjectManagementRoomControlClass::ActualRoom(int nr)
{
    if (nr < 0 || nr >= RoomCount())
        return false;
    Browse(0, 0, 0, nr);
    return true;
}

void twProjectManagementRoomControlClass::ActualRoomAndStretch(int nr, bool bRender)
{
    if (!ActualRoom(nr))
        return;
    assignStretch(nr);
    if (bRender)
        DisableRoomElementVisibility();
}

void twProjectManagementRoomControlClass::setActualRoomAndStretch(int nr)
{
    ActualRoom(nr);
    if (twZoomObject *zoom = ZoomObj()) {
        zoom->setStretchIndex(nr);
        assignStretch(nr);
    }
}

void twProjectManagementRoomControlClass::RoomSet(int iNr)
{
    ActualRoom(iNr);
    assignStretch(iNr);
    DisableRoomElementActivation();
    if (twActionClass *action = getActionClass())
        action->RoomSelected(iNr);
}

int twProjectManagementRoomControlClass::NextRoom()
{
    const int nr = RoomNr();
    if (nr < 0)
        return 0;
    return Browse(0, 0, 0, (nr + 1) % RoomCount()) ? 1 : 0;
}

bool twProjectManagementRoomControlClass::viewInUse(int nr) const
{
    const twZoomObject *zoom = ZoomObj();
    return zoom && nr >= 0 && nr < zoom->StretchParamsCount() && !zoom->StretchParamsByIndex(nr).bRemoved;
}

int twProjectManagementRoomControlClass::RoomNext(bool bVisibleOnly, bool bActiveOnly)
{
    const int count = RoomCount();
    if (count <= 1)
        return 0;
    MRepaintLock lock(DrawObj(), 1029);
    const int start = std::max(RoomNr(), 0);
    const twZoomObject *zoom = ZoomObj();
    auto matches = [&](int i) {
        if (!bVisibleOnly && !bActiveOnly)
            return true;
        if (!zoom || i >= zoom->StretchParamsCount())
            return false;
        const MStretchParams sp = zoom->StretchParamsByIndex(i);
        return (!bVisibleOnly || sp.bVisible) && (!bActiveOnly || sp.bActive);
    };
    int reached = start;
    for (int i = (start + 1) % count; i != start; i = (i + 1) % count) {
        if (matches(i)) {
            reached = i;
            break;
        }
    }
    ActualRoom(reached);
    assignStretch(reached);
    DisableRoomElementVisibility();
    if (reached != start)
        markProjectChanged();
    lock.release();
    return reached;
}

int twProjectManagementRoomControlClass::GetWorkingStretchAndRoom() const
{
    const twZoomObject *zoom = ZoomObj();
    for (int i = 0; zoom && i < RoomCount() && i < zoom->StretchParamsCount(); ++i) {
        if (zoom->IsWorkingStretch(i))
            return i;
    }
    return -1;
}

void twProjectManagementRoomControlClass::AddRoom()
{
    twStructure *a = area();
    if (!a)
        return;
    const int count = a->Count();
    auto room = std::make_unique<twStructure>(kRoom, DrawObj());
    room->Setname(tr("Raum") + QString::number(count + 1));
    a->Add(std::move(room));
    Browse(0, 0, 0, count);
    DisableRoomElementActivation();
    structureChanged();
}

void twProjectManagementRoomControlClass::DeleteRoom(int idx)
{
    twStructure *a = area();
    const int count = RoomCount();
    if (a && count > 1 && idx >= 0 && idx < count) {
        int current = RoomNr();
        if (current < 0)
            current = ProjectVars.ProjectProjectVars.LCurrIndex[4];
        // Nothing may point into the room while it goes.
        twStructure *room = GetRoom(idx);
        twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
        if (project.LactualElement && project.LactualElement->Owner() == room)
            setLastElement(nullptr);
        if (vxZeichenObjekt_InteractionClass *facade = DrawObj()) {
            twAttributObjekt *&snapped = facade->CatchObject()->LastObject;
            if (snapped && snapped->Owner() == room)
                snapped = nullptr;
        }
        setCurrent(a, 3);
        setCurrentUndoRedo(nullptr);
        a->Delete(idx);
        if (idx < current)
            --current;
        current = std::clamp(current, 0, count - 2);
        Browse(0, 0, 0, current);
    }
    DisableRoomElementActivation();
    structureChanged();
}

void twProjectManagementRoomControlClass::SetRoomName(int idx, const QString &Name)
{
    if (twStructure *room = GetRoom(idx))
        room->Setname(Name);
}

void twProjectManagementRoomControlClass::SetRoomName(const QString &Name)
{
    if (twAttributObjekt *current = ProjectVars.ProjectProjectVars.LCurrItem)
        current->Setname(Name);
    structureChanged();
}

QString twProjectManagementRoomControlClass::GetRoomName(int idx) const
{
    const twStructure *room = GetRoom(idx);
    return room ? room->getName() : QString();
}

// ---- default names --------------------------------------------------------------------

qint64 twProjectManagementRoomControlClass::nameNumber(const QString &name, const QString &baseName)
{
    QString rest = name;
    if (!baseName.isEmpty())
        rest.remove(baseName, Qt::CaseInsensitive);
    bool ok = false;
    const int number = rest.toInt(&ok);
    return ok ? number : -1;
}

const void *twProjectManagementRoomControlClass::roomsOwner() const
{
    const twAttributObjekt *current = ProjectVars.ProjectProjectVars.LCurrItem;
    return current ? current->Owner() : nullptr;
}

qint64 twProjectManagementRoomControlClass::largestNumber(
    const QList<twStructure *> &rooms, const QString &baseName)
{
    qint64 largest = 0;
    for (const twStructure *room : rooms) {
        for (int i = 0; i < room->Count(); ++i)
            largest = std::max(largest, nameNumber(room->GetItem(i)->getName(), baseName));
    }
    return largest;
}

QString twProjectManagementRoomControlClass::scanName(const QString &baseName) const
{
    return baseName + QString::number(largestNumber(RoomList(), baseName) + 1);
}

QString twProjectManagementRoomControlClass::getName(
    MRaumElemente rtype, MElementKategorie category, IEVect_vx10Command ConstructionCommand)
{
    ElementClassifyingClass *classifying = getElementClassifying();
    const QString baseName
        = classifying ? classifying->NameGenerator(rtype, category, ConstructionCommand) : QString();
    const void *roomsKey = roomsOwner();
    if (m_names.revision != twAttributObjekt::NamesRevision() || m_names.rooms != roomsKey) {
        m_names.largest.clear();
        m_names.revision = twAttributObjekt::NamesRevision();
        m_names.rooms = roomsKey;
    }
    auto it = m_names.largest.find(baseName);
    if (it == m_names.largest.end())
        it = m_names.largest.insert(baseName, largestNumber(RoomList(), baseName));
    return baseName + QString::number(*it + 1);
}

void twProjectManagementRoomControlClass::noteAddedName(const QString &name, quint64 revisionBefore)
{
    // Valid right before the element was named and added: the new name is
    // all that changed, and it joined a room of the list.
    if (m_names.revision != revisionBefore || m_names.rooms != roomsOwner()) {
        m_names.largest.clear();
        return;
    }
    for (auto it = m_names.largest.begin(); it != m_names.largest.end(); ++it)
        *it = std::max(*it, nameNumber(name, it.key()));
    m_names.revision = twAttributObjekt::NamesRevision();
}

// ---- queries -------------------------------------------------------------------------------

bool twProjectManagementRoomControlClass::areElemsInSameRoom(const QUuid &GUID1, const QUuid &GUID2) const
{
    for (const twStructure *room : RoomList()) {
        int first = -1;
        QUuid other;
        for (int i = 0; i < room->Count(); ++i) {
            const QUuid guid = room->GetItem(i)->GUID();
            if (first < 0 && (guid == GUID1 || guid == GUID2)) {
                first = i;
                other = guid == GUID1 ? GUID2 : GUID1;
            } else if (first >= 0 && guid == other) {
                return true;
            }
        }
    }
    return false;
}

bool twProjectManagementRoomControlClass::isinactualRoom(const twBase *baseelem) const
{
    const twStructure *current = CurrentWorkspace();
    if (!current || !baseelem)
        return false;
    return current->IndexOf(baseelem) >= 0 || (baseelem->Owner() && current->IndexOf(baseelem->Owner()) >= 0);
}

void twProjectManagementRoomControlClass::GetRoomNames(QList<std::pair<QString, int>> &Names) const
{
    const twZoomObject *zoom = ZoomObj();
    for (int i = 0; i < RoomCount(); ++i) {
        if (!viewInUse(i))
            continue;
        const MStretchParams sp = zoom->StretchParamsByIndex(i);
        if (sp.bVisible)
            Names.append({sp.KalibName, i});
    }
}

int twProjectManagementRoomControlClass::GetPreviousRoomUnremoved(int iNr)
{
    const int start = RoomNr();
    const int count = RoomCount();
    int result = start;
    int i = iNr;
    for (int step = 0; step <= count && count > 0; ++step) {
        i = i - 1 < 0 ? count - 1 : i - 1;
        ActualRoom(i);
        if (viewInUse(i)) {
            result = i;
            break;
        }
    }
    ActualRoom(start);
    assignStretch(start);
    return result;
}

void twProjectManagementRoomControlClass::SetRoomRemoved(int iNr, bool bRemoved)
{
    twZoomObject *zoom = ZoomObj();
    if (RoomNr() < 0 || !zoom || iNr < 0 || iNr >= zoom->StretchParamsCount())
        return;
    MStretchParams sp = zoom->StretchParamsByIndex(iNr);
    sp.bRemoved = bRemoved;
    zoom->setStretchParam(iNr, sp);
}

void twProjectManagementRoomControlClass::DisableRoomAndStretchRemovedState()
{
    MRepaintLock lock(DrawObj(), 1434);
    const int start = RoomNr();
    twZoomObject *zoom = ZoomObj();
    for (int i = 0; zoom && i < RoomCount() && i < zoom->StretchParamsCount(); ++i) {
        ActualRoom(i);
        MStretchParams sp = zoom->StretchParamsByIndex(i);
        sp.bRemoved = false;
        zoom->setStretchParam(i, sp);
    }
    ActualRoom(start);
    assignStretch(start);
    lock.release();
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->ForceUpdate();
}

// ---- visibility and activation ------------------------------------------------------------

void twProjectManagementRoomControlClass::setRoomElementsStatus(
    twStructure &room, MStatus status, bool redraw)
{
    Q_UNUSED(redraw); // setting the state redraws the element
    for (int i = 0; i < room.Count(); ++i) {
        twAttributObjekt *item = room.GetItem(i);
        MStatusInfo state = item->State();
        state.Status = status;
        item->setzeStatus(state);
    }
}

void twProjectManagementRoomControlClass::setRoomViewFlags(int iNr, bool bVisible, const bool *bActive)
{
    twStructure *room = GetRoom(iNr);
    if (!room || !viewInUse(iNr))
        return;
    twZoomObject *zoom = ZoomObj();
    MStretchParams sp = zoom->StretchParamsByIndex(iNr);
    sp.bVisible = bVisible;
    if (bActive)
        sp.bActive = *bActive;
    room->visible = bVisible;
    const bool textured = texturedRenderMode();
    setRoomElementsStatus(*room, statusFor(bVisible, !bActive || *bActive), !textured);
    zoom->setStretchParam(iNr, sp);
    if (textured)
        renderTextured();
}

void twProjectManagementRoomControlClass::SetRoomAndElementVisibility(int iNr, bool bVisible)
{
    setRoomViewFlags(iNr, bVisible, nullptr);
}

void twProjectManagementRoomControlClass::SetRoomAndElementVisibilityAndActivation(
    int iNr, bool bVisible, bool bActive)
{
    setRoomViewFlags(iNr, bVisible, &bActive);
}

void twProjectManagementRoomControlClass::SetRoomAndElementActivation(int iNr, bool bActive)
{
    twStructure *room = GetRoom(iNr);
    if (RoomNr() < 0 || !room || !viewInUse(iNr))
        return;
    twZoomObject *zoom = ZoomObj();
    MStretchParams sp = zoom->StretchParamsByIndex(iNr);
    sp.bActive = bActive;
    const bool textured = texturedRenderMode();
    if (sp.bVisible)
        setRoomElementsStatus(*room, bActive ? MStatus::MSTnone : MStatus::MSTdisabled, !textured);
    zoom->setStretchParam(iNr, sp);
    if (textured)
        renderTextured();
}

void twProjectManagementRoomControlClass::DisableRoomElementActivation()
{
    if (RoomCount() >= 2)
        onlyCurrentRoom(1431, &twProjectManagementRoomControlClass::SetRoomAndElementActivation);
}

void twProjectManagementRoomControlClass::DisableRoomElementVisibility()
{
    onlyCurrentRoom(1433, &twProjectManagementRoomControlClass::SetRoomAndElementVisibility);
}

void twProjectManagementRoomControlClass::onlyCurrentRoom(
    int tag, void (twProjectManagementRoomControlClass::*set)(int, bool))
{
    MRepaintLock lock(DrawObj(), tag);
    const int current = RoomNr();
    for (int i = 0; i < RoomCount(); ++i)
        (this->*set)(i, i == current);
    lock.release();
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->ForceUpdate();
}

void twProjectManagementRoomControlClass::AssignRoomFromStretchVisibilityAndActivation()
{
    assignRoomVisibility(true);
}

bool twProjectManagementRoomControlClass::roomElementsStatus(int nr, MStatus &status) const
{
    if (!GetRoom(nr) || !viewInUse(nr))
        return false;
    const MStretchParams sp = ZoomObj()->StretchParamsByIndex(nr);
    status = statusFor(sp.bVisible, sp.bActive);
    return true;
}

void twProjectManagementRoomControlClass::assignRoomVisibility(bool setElementStates)
{
    Browse(0, 0, 0);
    const twZoomObject *zoom = ZoomObj();
    int lastVisible = 0;
    for (int i = 0; i < RoomCount(); ++i) {
        twStructure *room = GetRoom(i);
        if (!room || !viewInUse(i))
            continue;
        const MStretchParams sp = zoom->StretchParamsByIndex(i);
        room->visible = sp.bVisible;
        if (setElementStates)
            setRoomElementsStatus(*room, statusFor(sp.bVisible, sp.bActive), true);
        if (sp.bVisible)
            lastVisible = i;
    }
    ActualRoom(lastVisible);
    assignStretch(lastVisible);
}

void twProjectManagementRoomControlClass::SetElementVisibility(
    const std::vector<twViewRecord> &L, bool bVisible)
{
    QHash<QUuid, MStatus> recorded;
    for (const twViewRecord &record : L)
        recorded.insert(record.iGUID, record.iStatus);
    for (int r = 0; r < RoomCount(); ++r) {
        twStructure *room = GetRoom(r);
        if (!room || !viewInUse(r))
            continue;
        for (int i = 0; i < room->Count(); ++i) {
            twAttributObjekt *item = room->GetItem(i);
            const auto it = recorded.constFind(item->GUID());
            if (it == recorded.constEnd())
                continue;
            MStatusInfo state = item->State();
            state.Status = bVisible ? *it : MStatus::MSTinvisible;
            item->setzeStatus(state);
        }
    }
}

void twProjectManagementRoomControlClass::SetElementVisibleByList(const QList<twBase *> &L)
{
    for (int r = 0; r < RoomCount(); ++r) {
        twStructure *room = GetRoom(r);
        if (!room || !viewInUse(r))
            continue;
        for (int i = 0; i < room->Count(); ++i) {
            twAttributObjekt *item = room->GetItem(i);
            MStatusInfo state = item->State();
            state.Status = L.contains(item) ? MStatus::MSTnone : MStatus::MSTinvisible;
            item->setzeStatus(state);
        }
        renderTextured();
    }
}

void twProjectManagementRoomControlClass::HideRoomsAndElements(const QList<twBase *> &excludeElements,
    QList<int> &hiddenRooms, std::vector<twViewRecord> &hiddenElements)
{
    if (!area())
        return;
    QList<QUuid> excluded;
    for (const twBase *element : excludeElements)
        excluded.append(element->GUID());
    const int current = RoomNr();
    for (int r = 0; r < RoomCount(); ++r) {
        twStructure *room = GetRoom(r);
        if (r != current)
            hiddenRooms.append(r);
        for (int i = 0; room && i < room->Count(); ++i) {
            const twAttributObjekt *item = room->GetItem(i);
            if (!excluded.contains(item->GUID()))
                hiddenElements.emplace_back(item->GUID(), item->State().Status);
        }
    }
    SetElementVisibility(hiddenElements, false);
}

void twProjectManagementRoomControlClass::ShowRoomsAndElements(
    const QList<int> &, const std::vector<twViewRecord> &hiddenElements)
{
    if (!hiddenElements.empty())
        SetElementVisibility(hiddenElements, true);
}
