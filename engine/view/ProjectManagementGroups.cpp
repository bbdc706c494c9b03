// The group operations of the project object.

#include "engine/view/ProjectManagement.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/view/ItemGroup.h"

using namespace CommonStructs;

bool twProjectManagementClass::register2Group(
    const QUuid &GroupGUID, twAttributObjekt *elem, MRaumElemente MR)
{
    return elem && register2Group(GroupGUID, elem->GUID(), MR);
}

bool twProjectManagementClass::register2Group(const QUuid &GroupGUID, const QUuid &elemGUID, MRaumElemente MR)
{
    twAttributObjekt *found = GetItemByGUID(GroupGUID);
    if (!found) {
        twActionClass *actions = getActionClass();
        if (!actions)
            return false;
        twAttributObjekt *last = LastAddedElement();
        found = actions->AddElement(MR == MRaumElemente::reNone ? actions->getGroupItemType() : MR, 255);
        if (auto *made = dynamic_cast<twItemGroup *>(found))
            made->SetGUID(GroupGUID);
        setLastElement(last);
    }
    auto *group = dynamic_cast<twItemGroup *>(found);
    return group && group->registerElem(elemGUID);
}

bool twProjectManagementClass::unregisterFromGroup(twAttributObjekt *elem)
{
    twItemGroup *group = elem ? getGroupwhithGroupElement(elem->GUID(), nullptr) : nullptr;
    if (!group)
        return false;
    const bool result = group->unregisterElem(elem->GUID());
    if (group->GetCount() == 0) {
        if (twControlObjectX *controller = getControlObject())
            controller->DeleteElement(group, false);
    }
    return result;
}

twItemGroup *twProjectManagementRoomControlClass::getGroupwhithGroupElement(
    const QUuid &ElementGUID, twStructure *room) const
{
    Q_UNUSED(room);
    const QList<twStructure *> rooms = RoomList();
    if (rooms.isEmpty())
        return twProjectManagementGetElementsbyAttributeClass::getGroupwhithGroupElement(
            ElementGUID, nullptr);
    for (twStructure *r : rooms) {
        if (twItemGroup *group
            = twProjectManagementGetElementsbyAttributeClass::getGroupwhithGroupElement(ElementGUID, r))
            return group;
    }
    return nullptr;
}
