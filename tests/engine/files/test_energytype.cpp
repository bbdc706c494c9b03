#include "engine/files/EnergyType.h"

#include <gtest/gtest.h>

TEST(EnergyTypes, ListsKeepOneOfEqualTypesAndAnswerEveryIndex)
{
    vmEnergyTypeListClass list;
    EXPECT_EQ(list.GetItem(0).sName, QStringLiteral("noname"));
    EXPECT_EQ(list.GetItem(0).sDescription, QStringLiteral("na"));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Add(QStringLiteral("AW1"), QStringLiteral("Außenwand")));
    EXPECT_FALSE(list.Add(QStringLiteral("AW1"), QStringLiteral("Außenwand")));
    EXPECT_TRUE(list.Add(QStringLiteral("AW1"), QStringLiteral("Innenwand")));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(5).sDescription, QStringLiteral("Außenwand"));
    EXPECT_EQ(list.GetItem(1).sDescription, QStringLiteral("Innenwand"));
}

TEST(EnergyTypes, IndexOfATwoLetterName)
{
    vmEnergyTypeGroupClass group;
    group.oWalls.Add(QStringLiteral("AW1"), QString());
    group.oWalls.Add(QStringLiteral("IW2"), QString());
    group.oWindows.Add(QStringLiteral("FE1"), QString());
    group.oWindows.Add(QStringLiteral("FE2"), QString());
    group.oShutters.Add(QStringLiteral("RK"), QString());
    EXPECT_EQ(FindEnergyTypeIndex(QStringLiteral("IW"), group), 1);
    EXPECT_EQ(FindEnergyTypeIndex(QStringLiteral("FE"), group), 0);
    // Shutter boxes are not searched.
    EXPECT_EQ(FindEnergyTypeIndex(QStringLiteral("RK"), group), 0);
    EXPECT_EQ(FindEnergyTypeIndex(QStringLiteral("ZZ"), group), 0);
}

TEST(EnergyTypes, GroupCopiesAreDeepAndRemovalKeepsOrder)
{
    vmEnergyTypeGroupClass group;
    group.oWalls.Add(QStringLiteral("AW1"), QStringLiteral("a"));
    group.oWalls.Add(QStringLiteral("AW2"), QStringLiteral("b"));
    group.oRoofs.Add(QStringLiteral("DA"), QString());
    group.oPhotovoltaicModules.Add(QStringLiteral("PV"), QString());
    vmEnergyTypeGroupClass copy(group);
    EXPECT_EQ(copy.oPhotovoltaicModules.Count(), 0) << "module lists are not copied";
    EXPECT_TRUE(group.oWalls.DeleteByIndex(0));
    EXPECT_FALSE(group.oWalls.DeleteByIndex(1));
    EXPECT_EQ(group.oWalls.GetItem(0).sName, QStringLiteral("AW2"));
    EXPECT_EQ(copy.oWalls.Count(), 2);

    group.Assign(copy);
    EXPECT_EQ(group.oWalls.Count(), 2);
    EXPECT_EQ(group.oWalls.GetItem(0).sName, QStringLiteral("AW1"));
    EXPECT_EQ(group.oPhotovoltaicModules.Count(), 1) << "module lists stay";
    EXPECT_EQ(group.ComponentList(3), &group.oRoofs);
    EXPECT_EQ(group.ComponentList(5), nullptr);
}
