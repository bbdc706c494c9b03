#include "engine/files/EnergyType.h"

#include <QComboBox>
#include <QTreeWidget>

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

#include "common/xml/VxXmlArchive.h"
#include "engine/files/Settings.h"
#include "support/QtTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using vxstXMLarchive::MXmlArchive;

namespace {

const char *const kGroupXml
    = "<s><energytypegroups>"
      "<wallenergytypegroup>"
      "<energytype><name>AW1</name><description>Außenwand &amp; Putz</description></energytype>"
      "<energytype><name>AW2</name></energytype>"
      "</wallenergytypegroup>"
      "<roofenergytypegroup><energytype><name>DA</name><description/></energytype>"
      "</roofenergytypegroup>"
      "</energytypegroups></s>";

} // namespace

TEST(EnergyTypes, XmlFormAndLoadingTwiceAddsNothing)
{
    MXmlArchive xa;
    ASSERT_TRUE(xa.Set_xml(QString::fromUtf8(kGroupXml)));
    vmEnergyTypeGroupClass group;
    group.Load(xa);
    group.Load(xa);
    ASSERT_EQ(group.oWalls.Count(), 2);
    EXPECT_EQ(group.oWalls.GetItem(0).sDescription, QString::fromUtf8("Außenwand & Putz"));
    EXPECT_EQ(group.oWalls.GetItem(1).sDescription, QString()) << "a missing child leaves the field";
    EXPECT_EQ(group.oRoofs.Count(), 1);
    EXPECT_EQ(group.oWindows.Count(), 0);
    EXPECT_TRUE(group.oWalls.contains(QStringLiteral("AW2")));
    EXPECT_FALSE(group.oWalls.contains(QStringLiteral("DA")));

    QStringList texts;
    group.oWalls.Assign(texts);
    EXPECT_EQ(texts, (QStringList {QString::fromUtf8("AW1 - Außenwand & Putz"), QStringLiteral("AW2")}));

    MXmlArchive out;
    out.LoadDomNode(QStringLiteral("<energytypegroups/>"));
    group.Save(out);
    const QString xml = out.Get_xml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<wallenergytypegroup><energytype><name>AW1</name>")))
        << xml.toStdString();
    EXPECT_LT(xml.indexOf(QStringLiteral("<windowenergytypegroup")),
        xml.indexOf(QStringLiteral("<doorenergytypegroup")));
    EXPECT_LT(xml.indexOf(QStringLiteral("<roofenergytypegroup")),
        xml.indexOf(QStringLiteral("<shutterenergytypegroup")));
    vmEnergyTypeGroupClass back;
    back.Load(out);
    EXPECT_EQ(back.oWalls.Count(), 2);
    EXPECT_EQ(back.oRoofs.GetItem(0).sName, QStringLiteral("DA"));
}

TEST(EnergyTypes, KeptInTheSettingsFile)
{
    QTemporaryDir dir;
    const EnvGuard program {"QD_PROGRAM_DIR", dir.filePath("bin")};
    const EnvGuard commonData {"QD_COMMON_APPDATA_DIR", dir.filePath("alle")};
    const QString file = dir.filePath("settings.xml");
    {
        twSettings settings;
        settings.oEnergyTypeGroup.oWalls.Add(QStringLiteral("AW1"), QString::fromUtf8("Außenwand <24>"));
        settings.oEnergyTypeGroup.oShutters.Add(QStringLiteral("RK"), QString());
        settings.Save(file);
        // The archive form and the text form are the same document.
        MXmlArchive xa;
        settings.Save_Settings(xa);
        MXmlArchive text;
        ASSERT_TRUE(text.Set_xml(settings.ToString()));
        EXPECT_EQ(text.Get_xml(), xa.Get_xml());
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // After the settings' own elements.
    EXPECT_GT(text.indexOf(QStringLiteral("<energytypegroups>")), text.indexOf(QStringLiteral("<tInf")));

    twSettings back;
    back.oEnergyTypeGroup.oWalls.Add(QStringLiteral("old"), QString());
    ASSERT_TRUE(back.Load(file));
    ASSERT_EQ(back.oEnergyTypeGroup.oWalls.Count(), 1);
    EXPECT_EQ(back.oEnergyTypeGroup.oWalls.GetItem(0).sDescription, QString::fromUtf8("Außenwand <24>"));
    EXPECT_EQ(back.oEnergyTypeGroup.oShutters.GetItem(0).sName, QStringLiteral("RK"));

    // An older file without the element reads as empty lists.
    QFile older(file);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
    older.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quirosettings><common/></Quirosettings>");
    older.close();
    ASSERT_TRUE(back.Load(file));
    EXPECT_EQ(back.oEnergyTypeGroup.oWalls.Count(), 0);
    EXPECT_EQ(back.oEnergyTypeGroup.oShutters.Count(), 0);
}

TEST(EnergyTypes, ListViewsAndComboBoxesAreFilledAfresh)
{
    vmEnergyTypeListClass list;
    list.Add(QStringLiteral("Gas"), QStringLiteral("Erdgas"));
    list.Add(QStringLiteral("Holz"), QString());
    QTreeWidget view;
    view.setColumnCount(2);
    new QTreeWidgetItem(&view, QStringList {QStringLiteral("alt")});
    list.Assign(&view);
    ASSERT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(view.topLevelItem(0)->text(0), QStringLiteral("Gas"));
    EXPECT_EQ(view.topLevelItem(0)->text(1), QStringLiteral("Erdgas"));
    EXPECT_EQ(view.topLevelItem(1)->text(1), QString());

    QComboBox combo;
    combo.addItem(QStringLiteral("alt"));
    list.Assign(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Gas - Erdgas"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Holz")) << "no dash without a description";
}
