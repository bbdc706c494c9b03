#pragma once

// While an older project file loads, the elements that carried a numeric
// group ID register here; afterwards every such group becomes an item group
// of the project, with a new GUID.

#include "common/records/Enumerations.h"

#include <QUuid>

#include <functional>
#include <vector>

class twBase;

// What the migrator asks of the project object, which sets these when it
// creates the migrator. Without uniqueGroupGUID a fresh GUID is taken;
// without register2Group nothing is registered.
struct MGroupMigratorLinks
{
    std::function<QUuid()> getUniqueGroupGUID;
    std::function<bool(const QUuid &GroupGUID, const QUuid &elemGUID, CommonStructs::MRaumElemente MR)>
        register2Group;
};

class GroupMigrator
{
public:
    struct Member
    {
        QUuid GUID;
        twBase *Elem; // not owned
    };
    struct Group
    {
        int ID;
        std::vector<Member> members;
    };

    void setLinks(MGroupMigratorLinks links) { m_links = std::move(links); }

    // Negative IDs are ignored; an element whose GUID the group holds
    // already is not added again.
    void registerBasicObject(int GroupID, twBase *Elem);
    // One new group per registered ID; each member's construction command
    // goes to the action class before the member is registered.
    void registerGroups();
    void Clear() { theList.clear(); }
    const std::vector<Group> &groups() const { return theList; }

private:
    std::vector<Group> theList;
    MGroupMigratorLinks m_links;
};

// The one group migrator of the running engine; null outside it.
GroupMigrator *getGroupMigrator();
GroupMigrator *CreateGroupMigrator();
void FreeGroupMigrator();
