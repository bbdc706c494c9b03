// Filing checked-in pictures, plug-in project files and structure
// configuration files, on both database engines where a database is used.

#include "helpers/ProjectsTest.h"

#include "app/shell/QuiroActionClass.h"
#include "support/ScriptedPrompt.h"

#include "common/system/Utilities.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringDecoder>

using T = ProjectStructureElemType;

namespace {

class ModificationTest : public ProjectsTest
{
protected:
    // A picture checked in with that creation time; its GUID.
    QUuid checkInPicture(const QString &name, const QDateTime &created)
    {
        const QString file = write(QStringLiteral("in/") + name, QByteArray("picture ") + name.toUtf8());
        QUuid guid;
        EXPECT_EQ(db().CheckInNewFile(file, QString(), QString(), name, QString(),
                      CommonStructs::MFileType::fileTypeImage, created, QString(), QString(), false, guid),
            MDBError::errNone);
        return guid;
    }
    MFileHeaderList pictures()
    {
        return db().GetFilesInProject(CommonStructs::MFileTypes {CommonStructs::MFileType::fileTypeImage});
    }
};

TEST_P(ModificationTest, CheckedInPictureIsFiledUnderItsDay)
{
    ASSERT_TRUE(open(create(QStringLiteral("Fotos"), shippedConfig())));
    const QUuid guid = checkInPicture(QStringLiteral("a.jpg"), QDateTime(QDate(2013, 5, 3), QTime(23, 30)));
    MFileHeaderList headers = pictures();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_FALSE(tracker->checkNewCheckedInFiles({guid}, headers, false, true));
    const QString estate = QStringLiteral("Liegenschaft");
    MStructure *photos
        = at({estate, QStringLiteral("Daten"), QStringLiteral("03.05.2013"), QStringLiteral("Fotos")});
    ASSERT_NE(photos, nullptr);
    ASSERT_EQ(headers.at(0).assignments.size(), 1);
    EXPECT_EQ(headers.at(0).assignments.at(0).AssignedGuid, photos->Guid);
    // A second picture of that day goes to the same node; the filed one
    // keeps its one assignment.
    const QUuid second = checkInPicture(QStringLiteral("b.jpg"), QDateTime(QDate(2013, 5, 3), QTime(8, 0)));
    headers = pictures();
    tracker->checkNewCheckedInFiles({second}, headers, false, true);
    EXPECT_EQ(at({estate, QStringLiteral("Daten")})->Count(), 1);
    const QUuid photosGuid = photos->Guid;
    ASSERT_TRUE(management->SaveChanges());
    for (const MFileHeader &header : pictures()) {
        ASSERT_EQ(header.assignments.size(), 1) << header.Caption.toStdString();
        EXPECT_EQ(header.assignments.at(0).AssignedGuid, photosGuid);
    }
    EXPECT_NE(management->getNode(photosGuid), nullptr);
}

TEST_P(ModificationTest, WithoutEstateKindTheDataChainBelowTheRootServes)
{
    ASSERT_TRUE(open(create(QStringLiteral("Ohne Liegenschaft"))));
    const QUuid guid = checkInPicture(QStringLiteral("c.jpg"), QDateTime(QDate(2012, 11, 30), QTime(12, 0)));
    MFileHeaderList headers = pictures();
    tracker->checkNewCheckedInFiles({guid}, headers, false, true);
    MStructure *photos = at({QStringLiteral("Daten"), QStringLiteral("30.11.2012"), QStringLiteral("Fotos")});
    ASSERT_NE(photos, nullptr);
    ASSERT_EQ(pictures().at(0).assignments.size(), 1);
    EXPECT_EQ(pictures().at(0).assignments.at(0).AssignedGuid, photos->Guid);
}

TEST_P(ModificationTest, ProjectFileOfAPlugInIsReplacedNotAdded)
{
    ASSERT_TRUE(open(create(QStringLiteral("Plugin"), shippedConfig())));
    const QUuid plugin = QUuid::createUuid();
    const QString name = QStringLiteral("Formulare");
    EXPECT_FALSE(management->isProjectFileExisting(name, plugin));
    const QString file = write(QStringLiteral("plugin/forms.xml"), "<forms/>");
    ASSERT_TRUE(management->CheckInProjectFile(file, name, {}, plugin));
    write(QStringLiteral("plugin/forms.xml"), "<forms changed=\"1\"/>");
    ASSERT_TRUE(management->CheckInProjectFile(file, name, {}, plugin));
    MStructure *node = management->getProjectStructureNode(name);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Parent->Title, QStringLiteral("Projektdateien"));
    EXPECT_EQ(node->Parent->Parent->Title, QStringLiteral("Liegenschaft"));
    int ofPlugin = 0;
    for (const MFileHeader &header : db().GetProjectFiles()) {
        const bool belongs = std::any_of(header.applications.cbegin(), header.applications.cend(),
            [&](const MApplication &app) { return app.Guid == plugin; });
        if (!belongs)
            continue;
        ++ofPlugin;
        EXPECT_TRUE(HasAssignment(header, node->Guid));
    }
    EXPECT_EQ(ofPlugin, 1);
    EXPECT_TRUE(management->isProjectFileExisting(QString(), plugin));
    // The one stored file checks out with the second content.
    const QString out
        = management->CheckOutProjectFile(path(QStringLiteral("out")), QStringLiteral("forms"), plugin, true);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(read(out), QByteArray("<forms changed=\"1\"/>"));
    EXPECT_TRUE(
        management->CheckOutProjectFile(path(QStringLiteral("out2")), QStringLiteral("other"), plugin, true)
            .isEmpty());
}

TEST_P(ModificationTest, ProjectFileNodeNeedsTheProjectFileKind)
{
    // Built-in definitions: project files only below room zones, and no
    // estate kind: no node for a plug-in.
    ASSERT_TRUE(open(create(QStringLiteral("Ohne Projektdatei"))));
    EXPECT_EQ(management->getProjectStructureNode(QStringLiteral("X")), nullptr);
    EXPECT_FALSE(tracker->createProjectFileStructure(QStringLiteral("X")));
}

QD_INSTANTIATE_PROJECT_TESTS(ModificationTest);

class ConfigurationFileTest : public ShellTreeTest
{
protected:
    // A file's text in the encoding its byte order mark names.
    static QString text(const QString &file)
    {
        const QByteArray data = read(file);
        QStringDecoder decoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
        return decoder.decode(data);
    }
};

TEST_F(ConfigurationFileTest, SavesAndLoadsUnchanged)
{
    std::unique_ptr<MStructure> root;
    std::unique_ptr<MStructureDef> def;
    QString name;
    double version = 0;
    ASSERT_TRUE(ProjectModificationClass::LoadData(ShippedConfig(), root, def, name, version, true, true));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(root, nullptr);
    EXPECT_DOUBLE_EQ(version, 2.0);
    // A node tree joins the definitions.
    root = MProject::createRootNode(def.get());
    root->AddChild(QStringLiteral("Liegenschaft"), def->find(T::real_estate));
    root->GetChildByIndex(0)->DefinitionGUID = def->find(T::real_estate)->Guid;
    const QString first = path(QStringLiteral("a.deu"));
    const QString second = path(QStringLiteral("b.deu"));
    ProjectModificationClass::saveData(first, root.get(), def.get(), name, 2.5, true, true);
    std::unique_ptr<MStructure> root2;
    std::unique_ptr<MStructureDef> def2;
    QString name2;
    double version2 = 0;
    ASSERT_TRUE(ProjectModificationClass::LoadData(first, root2, def2, name2, version2, true, true));
    ProjectModificationClass::saveData(second, root2.get(), def2.get(), name2, version2, true, true);
    // Loading gives the nodes new GUIDs; all else reads back as written.
    const QString saved = text(first);
    EXPECT_EQ(text(second).replace(GUIDToString(root2->Guid), GUIDToString(root->Guid)), saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("<version><![CDATA[2.50]]></version>")));
    EXPECT_EQ(name2, name);
}

TEST_F(ConfigurationFileTest, VersionIsReadInBothSpellings)
{
    for (const char *element : {"version", "Version"}) {
        const QString file = write(QStringLiteral("c.deu"),
            QStringLiteral("<kvoQuiroProjectStructureConfig><name>N</name><%1>1,25</%1></"
                           "kvoQuiroProjectStructureConfig>")
                .arg(QLatin1String(element))
                .toUtf8());
        std::unique_ptr<MStructure> root;
        std::unique_ptr<MStructureDef> def;
        QString name;
        double version = 0;
        ASSERT_TRUE(ProjectModificationClass::LoadData(file, root, def, name, version, false, false))
            << element;
        EXPECT_DOUBLE_EQ(version, 1.25) << element;
    }
}

TEST_F(ConfigurationFileTest, ChooserListsTheLanguagesConfigurationsByTitle)
{
    CreateQuiroActionClass();
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/z.deu"),
        config(QStringLiteral("Zeta"), QStringLiteral("1.00")));
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/sub/a.deu"),
        config(QStringLiteral("Alpha"), QStringLiteral("1.00")));
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/m.eng"),
        config(QStringLiteral("Mu"), QStringLiteral("1.00")));
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/StructureNames.deu"), "<StructureNames/>");
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/Types.deu"),
        config(QStringLiteral("Typen"), QStringLiteral("1.00")));
    FilenameTitlePairList list;
    QComboBox combo;
    QListWidget box;
    GetQuiroActionClass()->fillConfigFileTo(list, &combo, &box);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).Title, QStringLiteral("Alpha"));
    EXPECT_EQ(list.at(1).Title, QStringLiteral("Zeta"));
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Bitte wählen Sie eine Konfiguration ... "));
    EXPECT_EQ(box.count(), 2);
    FreeQuiroActionClass();
}

} // namespace
