// Form data as node properties: the full save with database, flat file and
// last node, the save of the tabs alone, loading back, and the completeness
// of nodes never shown.

#include "helpers/FormDataFixture.h"
#include "support/ScriptedPrompt.h"

#include "common/system/Utilities.h"
#include "formdesigner/startup/QFValues.h"

#include <QFileInfo>

using QuillformTest::FormDataProject;
using QuillformTest::LengthCell;
using QuillformTest::RoomLayout;
using QuillformTest::WidthCell;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FormData : public FormDataProject
{
protected:
    // Both rooms shown; the kitchen gets its mandatory length, the bath
    // only a width.
    void fillBothRooms()
    {
        vorlage->updateTabAndSetVisible(room1);
        vorlage->updateTabAndSetVisible(room2);
        editOf(*gridOf(room1), LengthCell)->setEditText(QStringLiteral("4,5"));
        for (const auto &cell : gridOf(room1)->CellElements)
            if (auto *list = dynamic_cast<twCellElementCombobox *>(cell.get()))
                list->setSelected(1);
        editOf(*gridOf(room2), WidthCell)->setEditText(QStringLiteral("Größe ß"));
    }
    int complete(const MStructure *node) const
    {
        return node->HasProperty(twQFVorlage::CompleteGuid())
            ? node->getProperty(twQFVorlage::CompleteGuid()).ivalue
            : -1;
    }
};

TEST_F(FormData, FullSaveStoresPropertiesDatabaseAndFlatFile)
{
    ScriptedPromptGuard prompt;
    ClearQFValues();
    fillBothRooms();
    stores->selectNode(room2);
    const QByteArray database = bytesOf(header.Database);
    vorlage->SaveData(false);
    EXPECT_NE(bytesOf(header.Database), database); // written now, not only at closing

    ASSERT_TRUE(room1->HasProperty(RoomLayout));
    const MProperty data = room1->getProperty(RoomLayout);
    EXPECT_EQ(data.Caption, QStringLiteral("QFData"));
    EXPECT_TRUE(data.svalue.contains(QStringLiteral("4,5")));
    EXPECT_TRUE(data.svalue.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(complete(room1), 1);
    EXPECT_EQ(complete(room2), 0);
    MStructure *root = adapter->getProjectRoot();
    ASSERT_TRUE(root->HasProperty(twQFVorlage::LastNodeGuid()));
    EXPECT_EQ(root->getProperty(twQFVorlage::LastNodeGuid()).Caption, QStringLiteral("last_node"));
    EXPECT_EQ(root->getProperty(twQFVorlage::LastNodeGuid()).svalue, GUIDToString(room2->Guid));

    // A new folder of the temporary folder, named by a number, reported to
    // the result file.
    const QFileInfo flat(vorlage->lLastDataFile);
    EXPECT_EQ(flat.fileName(), QStringLiteral("QF-Designer.xml"));
    EXPECT_EQ(flat.dir().absolutePath(), QFileInfo(flat.dir().absolutePath()).absoluteFilePath());
    bool numeric = false;
    flat.dir().dirName().toInt(&numeric);
    EXPECT_TRUE(numeric);
    EXPECT_EQ(QFileInfo(flat.dir().absolutePath()).dir().absolutePath(),
        QFileInfo(dir.filePath(QStringLiteral("tmp"))).absoluteFilePath());
    EXPECT_EQ(QFResultValues().FormDataFile, vorlage->lLastDataFile);
    const QByteArray bytes = bytesOf(vorlage->lLastDataFile);
    EXPECT_TRUE(bytes.contains("4,5|\r\n"));
    EXPECT_TRUE(bytes.contains("Gr\xF6\xDF"
                               "e \xDF")); // Windows-1252, not UTF-8
    const QString first = vorlage->lLastDataFile;

    // Every full save writes a new file.
    vorlage->SaveData(false);
    EXPECT_NE(vorlage->lLastDataFile, first);
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(prompt->asked.isEmpty());
}

TEST_F(FormData, SavingMediaFilesShowsItsProgressAndClosesIt)
{
    ScriptedPromptGuard prompt;
    QList<std::pair<QString, double>> told;
    vorlage->OnProgress = [&told](const QString &message, double done) { told.append({message, done}); };
    fillBothRooms();
    vorlage->SaveData(true);
    EXPECT_TRUE(told.isEmpty()) << "no media file, no progress";

    const QString file = dir.filePath(QStringLiteral("tmp/foto.jpg"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("jpeg");
    out.close();
    auto media = std::make_unique<twCellElementMultimedia>();
    media->setFilename({QStringLiteral("Foto"), file, false});
    gridOf(room1)->CellElements.push_back(std::move(media));
    vorlage->SaveData(true);
    ASSERT_GE(told.size(), 3);
    EXPECT_EQ(told.first(), std::make_pair(QStringLiteral("Daten werden gespeichert."), 0.0));
    EXPECT_EQ(told.at(told.size() - 2), std::make_pair(QStringLiteral("Daten werden gespeichert."), 1.0));
    EXPECT_GT(told.last().second, 1.0); // closes the window
}

TEST_F(FormData, ReopeningRestoresValuesAndLastNode)
{
    fillBothRooms();
    stores->selectNode(room2);
    vorlage->SaveData(false);
    reopen();

    MStructure *refreshed = nullptr;
    vorlage->OnRefreshTabsAfterNodeSelect = [&](MStructure *node) { refreshed = node; };
    vorlage->updateTabAndSetVisible(room1);
    EXPECT_EQ(editOf(*gridOf(room1), LengthCell)->EditText(), QStringLiteral("4,5"));
    EXPECT_EQ(complete(room1), 1);
    EXPECT_EQ(complete(room2), 0);
    vorlage->LoadData();
    EXPECT_EQ(stores->selectedNode(), room2);
    EXPECT_EQ(refreshed, room2);
}

TEST_F(FormData, TabsOnlyTouchesNeitherDatabaseNorFlatFileNorLastNode)
{
    ClearQFValues();
    fillBothRooms();
    stores->selectNode(room2);
    const QByteArray database = bytesOf(header.Database);
    ASSERT_FALSE(database.isEmpty());
    vorlage->SaveData(true);
    EXPECT_EQ(bytesOf(header.Database), database);
    EXPECT_TRUE(room1->HasProperty(RoomLayout)); // the node properties are updated
    EXPECT_FALSE(adapter->getProjectRoot()->HasProperty(twQFVorlage::LastNodeGuid()));
    EXPECT_TRUE(vorlage->lLastDataFile.isEmpty());
    EXPECT_TRUE(QFResultValues().FormDataFile.isEmpty());
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("tmp"))).isEmpty());
}

TEST_F(FormData, NoLastNodeSelectsNothing)
{
    MStructure *refreshed = nullptr;
    vorlage->OnRefreshTabsAfterNodeSelect = [&](MStructure *node) { refreshed = node; };
    vorlage->LoadData();
    EXPECT_EQ(refreshed, nullptr);
    MProperty stale;
    stale.Caption = QStringLiteral("last_node");
    stale.ptype = MPropertyType::propString;
    stale.svalue = GUIDToString(QUuid::createUuid());
    stale.Guid = twQFVorlage::LastNodeGuid();
    adapter->getProjectRoot()->UpdateProperty(stale);
    vorlage->LoadData();
    EXPECT_EQ(refreshed, nullptr);
    EXPECT_EQ(stores->selectedNode(), nullptr);
}

TEST_F(FormData, TwoLayoutsOnOneNodeKeepBothProperties)
{
    vorlage->updateTabAndSetVisible(room1);
    editOf(*gridOf(room1), LengthCell)->setEditText(QStringLiteral("3"));
    // A second layout shown for the same node.
    vorlage->setGridVisibleByType(nullptr, QStringLiteral("Raum"), QStringLiteral("Büro"));
    twGridControl *office = vorlage->GetActiveGridControl();
    vorlage->LoadDesign(*office, QString(), false, false);
    office->lStructureRef = room1;
    ASSERT_EQ(office->lGuid, QuillformTest::OfficeLayout);
    editOf(*office, QUuid(QStringLiteral("{31111111-0000-0000-0000-000000000003}")))
        ->setEditText(QStringLiteral("hell"));

    vorlage->SaveData(true);
    const QList<MProperty> data = propertiesNamed(*room1, QStringLiteral("QFData"));
    ASSERT_EQ(data.size(), 2);
    EXPECT_TRUE(room1->getProperty(RoomLayout).svalue.contains(QStringLiteral("3|")));
    EXPECT_TRUE(room1->getProperty(QuillformTest::OfficeLayout).svalue.contains(QStringLiteral("hell")));
    // Saved again: replaced, not added.
    vorlage->SaveData(true);
    EXPECT_EQ(propertiesNamed(*room1, QStringLiteral("QFData")).size(), 2);
    EXPECT_EQ(propertiesNamed(*room1, QStringLiteral("complete")).size(), 1);
}

TEST_F(FormData, GridWithoutValuesMarksItsNodeComplete)
{
    vorlage->updateTabAndSetVisible(floor); // the fixture has no floor layout
    ASSERT_NE(gridOf(floor), nullptr);
    EXPECT_EQ(gridOf(floor)->cellCount(), 0);
    vorlage->SaveData(true);
    EXPECT_EQ(complete(floor), 1);
    EXPECT_TRUE(propertiesNamed(*floor, QStringLiteral("QFData")).isEmpty());
}

TEST_F(FormData, CompletenessOfNodesNeverShown)
{
    MProperty kept;
    kept.Caption = QStringLiteral("complete");
    kept.ivalue = 1;
    kept.Guid = twQFVorlage::CompleteGuid();
    room1->UpdateProperty(kept); // has one: left alone although "Länge" is empty
    vorlage->CheckMustHaveProperties();
    EXPECT_EQ(complete(room1), 1);
    EXPECT_EQ(complete(room2), 0);
    EXPECT_EQ(complete(building), 1);
    EXPECT_EQ(complete(floor), 1);
    EXPECT_FALSE(adapter->getProjectRoot()->HasProperty(twQFVorlage::CompleteGuid()));
    EXPECT_TRUE(vorlage->GridControls.empty());
    EXPECT_TRUE(vorlage->tabPages().isEmpty());
}

} // namespace
