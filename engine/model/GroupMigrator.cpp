#include "engine/model/GroupMigrator.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/model/AttributObjekt.h"

#include <algorithm>

void GroupMigrator::registerBasicObject(int GroupID, twBase *Elem)
{
    if (GroupID < 0 || !Elem)
        return;
    auto group
        = std::find_if(theList.begin(), theList.end(), [GroupID](const Group &g) { return g.ID == GroupID; });
    if (group == theList.end())
        group = theList.insert(theList.end(), Group {GroupID, {}});
    const QUuid guid = Elem->GUID();
    const bool known = std::any_of(
        group->members.begin(), group->members.end(), [&guid](const Member &m) { return m.GUID == guid; });
    if (!known)
        group->members.push_back({guid, Elem});
}

void GroupMigrator::registerGroups()
{
    for (const Group &group : theList) {
        const QUuid groupGUID
            = m_links.getUniqueGroupGUID ? m_links.getUniqueGroupGUID() : QUuid::createUuid();
        for (const Member &member : group.members) {
            const auto *attributed = dynamic_cast<const twAttributObjekt *>(member.Elem);
            twActionClass *actions = getActionClass();
            if (actions && attributed)
                actions->ProjectMigartorConstructionCommand = attributed->getConstructionCommand();
            if (m_links.register2Group)
                m_links.register2Group(groupGUID, member.GUID, CommonStructs::MRaumElemente::reNone);
        }
    }
}

GroupMigrator *getGroupMigrator()
{
    return MEngineSingleton<GroupMigrator>::get();
}

GroupMigrator *CreateGroupMigrator()
{
    return MEngineSingleton<GroupMigrator>::create();
}

void FreeGroupMigrator()
{
    MEngineSingleton<GroupMigrator>::free();
}
