#include "engine/model/GroupMigrator.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/model/AttributObjekt.h"

#include <gtest/gtest.h>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MRaumElemente;

namespace {

class Element : public twAttributObjekt
{
public:
    using twAttributObjekt::twAttributObjekt;
};

struct Registration
{
    QUuid group;
    QUuid element;
    MRaumElemente kind;
    IEVect_vx10Command commandAtThatTime;
};

} // namespace

TEST(GroupMigrator, RegistersEachElementOncePerGroupAndIgnoresNegativeIds)
{
    GroupMigrator migrator;
    Element a, b, c;
    migrator.registerBasicObject(3, &a);
    migrator.registerBasicObject(3, &a);
    migrator.registerBasicObject(3, &b);
    migrator.registerBasicObject(-1, &c);
    migrator.registerBasicObject(7, &c);
    ASSERT_EQ(migrator.groups().size(), 2u);
    EXPECT_EQ(migrator.groups()[0].ID, 3);
    ASSERT_EQ(migrator.groups()[0].members.size(), 2u);
    EXPECT_EQ(migrator.groups()[0].members[1].Elem, &b);
    EXPECT_EQ(migrator.groups()[1].members[0].GUID, c.GUID());
    migrator.Clear();
    EXPECT_TRUE(migrator.groups().empty());
}

TEST(GroupMigrator, ElementsRegisterTheirObsoleteGroup)
{
    GroupMigrator migrator;
    Element withoutGroup;
    withoutGroup.registerAtGroupMigrator(migrator);
    EXPECT_TRUE(migrator.groups().empty());
}

TEST(GroupMigrator, EveryGroupGetsANewGuidAndEveryMemberItsCommand)
{
    twActionClass *actions = CreateActionClass();
    std::vector<Registration> registered;
    int guids = 0;
    GroupMigrator migrator;
    migrator.setLinks({[&guids] {
                           ++guids;
                           return QUuid::createUuid();
                       },
        [&](const QUuid &group, const QUuid &element, MRaumElemente kind) {
            registered.push_back({group, element, kind, actions->ProjectMigartorConstructionCommand});
            return true;
        }});
    Element wall, window, roof;
    wall.setConstructionCommand(IEVect_vx10Command::vx10_HFWandPolygon);
    window.setConstructionCommand(IEVect_vx10Command::vx10_HFFensterRechteck);
    roof.setConstructionCommand(IEVect_vx10Command::vx10_HFDachPolygone);
    migrator.registerBasicObject(1, &wall);
    migrator.registerBasicObject(1, &window);
    migrator.registerBasicObject(2, &roof);
    migrator.registerGroups();

    EXPECT_EQ(guids, 2);
    ASSERT_EQ(registered.size(), 3u);
    EXPECT_EQ(registered[0].group, registered[1].group);
    EXPECT_NE(registered[1].group, registered[2].group);
    EXPECT_EQ(registered[1].element, window.GUID());
    EXPECT_EQ(registered[2].kind, MRaumElemente::reNone);
    EXPECT_EQ(registered[0].commandAtThatTime, IEVect_vx10Command::vx10_HFWandPolygon);
    EXPECT_EQ(registered[1].commandAtThatTime, IEVect_vx10Command::vx10_HFFensterRechteck);
    EXPECT_EQ(registered[2].commandAtThatTime, IEVect_vx10Command::vx10_HFDachPolygone);
    FreeActionClass();

    // Without links nothing is registered and nothing fails.
    GroupMigrator unlinked;
    unlinked.registerBasicObject(1, &wall);
    unlinked.registerGroups();
}
