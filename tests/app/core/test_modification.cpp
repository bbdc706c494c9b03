// Filing checked-in pictures, plug-in project files and structure
// configuration files, on both database engines where a database is used.

#include "helpers/ProjectsTest.h"

#include "app/core/QuiroActionClass.h"
#include "support/ScriptedPrompt.h"

#include "common/system/Utilities.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTreeWidgetItem>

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

TEST_F(ConfigurationFileTest, SavedAsUtf8AndReadInEitherEncoding)
{
    auto def = MProject::createStructureDef();
    const QString name = QStringLiteral("Gebäude größer");
    const QString file = path(QStringLiteral("u.deu"));
    ProjectModificationClass::saveData(file, nullptr, def.get(), name, 1.5, true, true);
    const QByteArray bytes = read(file);
    // UTF-8 (with or without its mark), not UTF-16.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    EXPECT_TRUE(body.startsWith("<")) << bytes.left(8).toHex().constData();
    EXPECT_TRUE(body.contains(name.toUtf8()));
    EXPECT_FALSE(body.contains('\0'));

    // A file written as UTF-16 LE with its mark, as earlier versions saved,
    // still loads, as does the UTF-8 one.
    const QString old = path(QStringLiteral("old.deu"));
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    QFile out(old);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(utf16.encode(QString::fromUtf8(body)));
    out.close();
    for (const QString &candidate : {file, old}) {
        std::unique_ptr<MStructure> root;
        std::unique_ptr<MStructureDef> loaded;
        QString loadedName;
        double version = 0;
        ASSERT_TRUE(
            ProjectModificationClass::LoadData(candidate, root, loaded, loadedName, version, true, true))
            << candidate.toStdString();
        EXPECT_EQ(loadedName, name) << candidate.toStdString();
        EXPECT_DOUBLE_EQ(version, 1.5) << candidate.toStdString();
        EXPECT_NE(loaded, nullptr) << candidate.toStdString();
    }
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

namespace {

class NodeFilesTest : public ModificationTest
{
protected:
    void SetUp() override
    {
        ModificationTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(open(create(QStringLiteral("Knoten"), shippedConfig())));
        const QString thumb = write(QStringLiteral("in/p_thumb.jpg"), "thumb");
        const QString full = write(QStringLiteral("in/p.jpg"), "full");
        ASSERT_EQ(db().CheckInNewFile(full, thumb, QString(), QStringLiteral("p"), QString(),
                      CommonStructs::MFileType::fileTypeImage, now, QString(), QString(), false, picture),
            MDBError::errNone);
        management->setProjectFiles(pictures());
    }
    // A tree item standing for the node numbered nr in pre-order.
    static std::unique_ptr<QTreeWidgetItem> item(int nr)
    {
        auto result = std::make_unique<QTreeWidgetItem>();
        result->setData(0, Qt::UserRole, nr);
        return result;
    }
    int number(MStructure *node)
    {
        QList<MStructure *> nodes;
        project().Root->getNodes(nodes);
        return static_cast<int>(nodes.indexOf(node));
    }
    QUuid picture;
};

TEST_P(NodeFilesTest, DroppedPictureMovesToTheNode)
{
    MStructure *room
        = at({QStringLiteral("Liegenschaft"), QStringLiteral("Gebäudekomplex"), QStringLiteral("Gebäude")});
    MStructure *estate = at({QStringLiteral("Liegenschaft")});
    ASSERT_TRUE(management->AssignFileToNode(management->ProjectFiles().at(0), estate));
    management->setProjectFiles(pictures());
    CommonStructs::TDragDropInformation drop;
    drop.SourceFile = path(QStringLiteral("view/p_thumb.jpg"));
    drop.Typ = static_cast<int>(MFileAssignmentType::assNode);
    const auto target = item(number(room));
    drop.DestinationNode = target.get();
    int changed = 0;
    tracker->OnProjectChanged = [&](ProjectModificationClass *) { ++changed; };
    // Twice on the same node: still exactly that one assignment.
    ASSERT_TRUE(tracker->DragDropPicture(drop));
    ASSERT_TRUE(tracker->DragDropPicture(drop));
    EXPECT_EQ(changed, 2);
    const MFileHeader stored = pictures().at(0);
    ASSERT_EQ(stored.assignments.size(), 1);
    EXPECT_EQ(stored.assignments.at(0).AssignedGuid, room->Guid);
    drop.SourceFile = path(QStringLiteral("view/unknown_thumb.jpg"));
    EXPECT_FALSE(tracker->DragDropPicture(drop));
}

TEST_P(NodeFilesTest, DeletingANodeDropsTheAssignmentsBelowIt)
{
    MStructure *building
        = at({QStringLiteral("Liegenschaft"), QStringLiteral("Gebäudekomplex"), QStringLiteral("Gebäude")});
    MStructure *floor = child(building, QStringLiteral("Gebäudeteil"));
    ASSERT_NE(floor, nullptr);
    MStructure *estate = at({QStringLiteral("Liegenschaft")});
    ASSERT_TRUE(management->AssignFileToNode(management->ProjectFiles().at(0), floor));
    management->setProjectFiles(pictures());
    ASSERT_TRUE(management->AssignFileToNode(management->ProjectFiles().at(0), estate));
    management->setProjectFiles(pictures());
    ASSERT_EQ(pictures().at(0).assignments.size(), 2);
    const auto selected = item(number(building));
    const auto rootItem = item(0);
    EXPECT_FALSE(tracker->deleteSelectedNode(rootItem.get(), rootItem.get()));
    ASSERT_TRUE(tracker->deleteSelectedNode(selected.get(), rootItem.get()));
    EXPECT_EQ(at({QStringLiteral("Liegenschaft"), QStringLiteral("Gebäudekomplex")})->Count(), 0);
    // The assignment to the node below goes; the one to the estate stays.
    for (const MFileHeader &header : {pictures().at(0), management->ProjectFiles().at(0)}) {
        ASSERT_EQ(header.assignments.size(), 1);
        EXPECT_EQ(header.assignments.at(0).AssignedGuid, estate->Guid);
    }
}

TEST_P(NodeFilesTest, DeletingTheOnlyNodeOfAPictureLeavesItWithoutAssignments)
{
    MStructure *building
        = at({QStringLiteral("Liegenschaft"), QStringLiteral("Gebäudekomplex"), QStringLiteral("Gebäude")});
    ASSERT_TRUE(management->AssignFileToNode(management->ProjectFiles().at(0), building));
    management->setProjectFiles(pictures());
    ASSERT_EQ(pictures().at(0).assignments.size(), 1);
    const auto selected = item(number(building));
    const auto rootItem = item(0);
    ASSERT_TRUE(tracker->deleteSelectedNode(selected.get(), rootItem.get()));
    // Also as stored: nothing points to the deleted node any more.
    for (const MFileHeader &header : {pictures().at(0), management->ProjectFiles().at(0)})
        EXPECT_TRUE(header.assignments.isEmpty());
}

TEST_P(NodeFilesTest, ThumbnailsOfPicturesAreCheckedOut)
{
    CreateQuiroActionClass();
    MFileHeaderList thumbs;
    QList<Strukturen::MFilenameGUID> names;
    const MFileHeaderList files = pictures();
    const QString folder = path(QStringLiteral("thumbs"));
    QDir().mkpath(folder);
    GetQuiroActionClass()->checkOutPictureThumbFiles(&files, folder, thumbs, names);
    ASSERT_EQ(thumbs.size(), 1);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names.at(0).GUID, picture);
    EXPECT_EQ(read(names.at(0).Filename), QByteArray("thumb"));
    FreeQuiroActionClass();
}

QD_INSTANTIATE_PROJECT_TESTS(NodeFilesTest);

} // namespace

namespace {

class StructureLoadTest : public ProjectsTest
{
};

TEST_P(StructureLoadTest, ConfigurationLoadsIntoFreeTreesOrTheOpenProject)
{
    CreateQuiroActionClass();
    QuiroActionClass &action = *GetQuiroActionClass();
    const FilenameTitlePairList list = {{QStringLiteral("Gebäude"), shippedConfig()},
        {QStringLiteral("Kopie"), path(QStringLiteral("copy.deu"))}};
    std::unique_ptr<MStructureDef> def;
    std::unique_ptr<MStructure> root;
    double version = 0;
    QString name;
    EXPECT_FALSE(action.LoadProjectStructure(list, 2, false, def, root, true, true, version, name));
    ASSERT_TRUE(action.LoadProjectStructure(list, 0, false, def, root, true, true, version, name));
    ASSERT_NE(def, nullptr);
    EXPECT_NE(def->find(T::real_estate), nullptr);
    EXPECT_DOUBLE_EQ(version, 2.0);
    ASSERT_TRUE(action.SaveProjectStructure(list, 1, false, def.get(), nullptr, true, true, 3.0, name));
    QuiroActionClass::CancelProjectStructure(root, def, false);
    EXPECT_EQ(def, nullptr);

    // Into the open project: its trees are replaced, its root bound to the
    // new definitions, and the save keeps them.
    ASSERT_TRUE(open(create(QStringLiteral("Laden"))));
    ASSERT_TRUE(action.LoadProjectStructure(list, 1, true, def, root, true, true, version, name));
    EXPECT_DOUBLE_EQ(version, 3.0);
    EXPECT_EQ(def, nullptr);
    ASSERT_NE(project().Root, nullptr);
    ASSERT_NE(project().Root->Definition, nullptr);
    EXPECT_EQ(project().Root->Definition, project().structureDef->find(T::project));
    EXPECT_NE(project().getStructureTypes(T::project, T::real_estate), nullptr);
    ASSERT_EQ(project().save(), MDBError::errNone);
    ASSERT_TRUE(management->SaveChanges());
    EXPECT_NE(project().getStructureTypes(T::project, T::real_estate), nullptr);
    FreeQuiroActionClass();
}

QD_INSTANTIATE_PROJECT_TESTS(StructureLoadTest);

} // namespace

namespace {

TEST_F(ConfigurationFileTest, PicturesOfAFolderTreeGetHeaders)
{
    write(QStringLiteral("pics/a.jpg"), "a");
    write(QStringLiteral("pics/notes.txt"), "n");
    write(QStringLiteral("pics/sub/c.png"), "c");
    const MFileHeaderList headers = QuiroActionClass::getAllfilesInFolder(path(QStringLiteral("pics")));
    ASSERT_EQ(headers.size(), 2);
    QStringList names;
    for (const MFileHeader &header : headers) {
        names << header[MFileResolution::resFull];
        EXPECT_FALSE(header.Guid.isNull());
        EXPECT_TRUE(QFileInfo::exists(QDir(header.Path).filePath(header[MFileResolution::resFull])));
    }
    names.sort();
    EXPECT_EQ(names, (QStringList {QStringLiteral("a.jpg"), QStringLiteral("c.png")}));
    EXPECT_NE(headers.at(0).Guid, headers.at(1).Guid);
}

} // namespace
