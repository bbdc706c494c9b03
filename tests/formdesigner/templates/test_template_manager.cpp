// The template manager's tab pages and grids: which nodes get a page, the
// rebuild of a page whose node changed its type, designer grids by type and
// the layout import from another type.

#include "helpers/FormDataFixture.h"
#include "support/ScriptedPrompt.h"

#include "common/system/Utilities.h"

#include <QTabWidget>

using QuillformTest::FormDataProject;

namespace {

class TemplateManager : public FormDataProject
{
protected:
    // Page and grid orders agree: page i shows the grid of index i.
    void expectParallel() const
    {
        ASSERT_EQ(vorlage->tabPages().size(), int(vorlage->GridControls.size()));
        for (int i = 0; i < vorlage->tabPages().size(); ++i) {
            const twGridControl &grid = *vorlage->GridControls[std::size_t(i)];
            ASSERT_NE(grid.lStructureRef, nullptr);
            EXPECT_EQ(vorlage->tabPages().at(i).hint, GUIDToString(grid.lStructureRef->Guid)) << i;
        }
    }
};

TEST_F(TemplateManager, NodeNamesFollowTheUserType)
{
    EXPECT_EQ(twQFVorlage::typeNameOf(nullptr), QString());
    EXPECT_EQ(twQFVorlage::typeNameOf(room1), QStringLiteral("< Standard >"));
    room1->CategoryID = room1->Definition->UserTypes.indexOf(QStringLiteral("Büro"), false);
    EXPECT_EQ(twQFVorlage::typeNameOf(room1), QStringLiteral("Büro"));
    EXPECT_EQ(twQFVorlage::tabNameOf(room1), QStringLiteral("Küche (Büro)"));
    room1->CategoryID = 99; // beyond the list: the standard type
    EXPECT_EQ(twQFVorlage::typeNameOf(room1), QStringLiteral("< Standard >"));

    const struct
    {
        ProjectStructureElemType kind;
        const char *text;
    } kinds[] = {{ProjectStructureElemType::project, ""},
        {ProjectStructureElemType::real_estate, "Liegenschaft"}, {ProjectStructureElemType::room, "Raum"},
        {ProjectStructureElemType::enclosure, "Einfriedung"}, {ProjectStructureElemType::usertype, ""}};
    for (const auto &k : kinds)
        EXPECT_EQ(twQFVorlage::mainTypeText(k.kind), QString::fromUtf8(k.text)) << k.text;
    EXPECT_EQ(twQFVorlage::getTypeByIndex(0), ProjectStructureElemType::real_estate);
    EXPECT_EQ(twQFVorlage::getTypeByIndex(15), ProjectStructureElemType::enclosure);
    EXPECT_EQ(twQFVorlage::getTypeByIndex(16), ProjectStructureElemType::unknown);
}

TEST_F(TemplateManager, ShowingANodeBuildsItsPageWithLayoutAndValues)
{
    vorlage->updateTabAndSetVisible(adapter->getProjectRoot());
    EXPECT_TRUE(vorlage->tabPages().isEmpty());
    EXPECT_TRUE(vorlage->GridControls.empty());

    vorlage->updateTabAndSetVisible(room1);
    ASSERT_EQ(vorlage->tabPages().size(), 1);
    EXPECT_EQ(vorlage->tabPages().at(0).caption, QStringLiteral("Küche (< Standard >)"));
    twGridControl *grid = vorlage->GetActiveGridControl();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->lStructureRef, room1);
    EXPECT_EQ(grid->lGuid, QuillformTest::RoomLayout);
    EXPECT_EQ(grid->lStructureElemMainType, QStringLiteral("Raum"));
    EXPECT_EQ(grid->lParentName, QStringLiteral("EG (< Standard >)"));
    EXPECT_GT(grid->cellCount(), 3);

    // Shown again: the same page, no second grid.
    vorlage->setAllGridsInvisible();
    vorlage->updateTabAndSetVisible(room1);
    EXPECT_EQ(vorlage->tabPages().size(), 1);
    EXPECT_TRUE(vorlage->tabPages().at(0).visible);
    EXPECT_EQ(vorlage->GridControls.size(), 1u);
}

TEST_F(TemplateManager, ChangedTypeRebuildsThePageInItsPlace)
{
    QTabWidget pages;
    vorlage->Init(&pages);
    vorlage->updateTabAndSetVisible(room1);
    vorlage->updateTabAndSetVisible(room2);
    vorlage->updateTabAndSetVisible(building);
    ASSERT_EQ(pages.count(), 3);

    room1->CategoryID = room1->Definition->UserTypes.indexOf(QStringLiteral("Büro"), false);
    vorlage->updateTabAndSetVisible(room1);

    ASSERT_EQ(vorlage->tabPages().size(), 3);
    expectParallel();
    EXPECT_EQ(vorlage->GridControls[0]->lStructureRef, room1);
    EXPECT_EQ(vorlage->GridControls[0]->lStructureElemType, QStringLiteral("Büro"));
    EXPECT_EQ(vorlage->GridControls[0]->lGuid, QuillformTest::OfficeLayout);
    EXPECT_EQ(vorlage->GetActiveGridControl(), vorlage->GridControls[0].get());
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.tabText(0), QStringLiteral("Küche (Büro)"));
    EXPECT_EQ(pages.tabText(1), QStringLiteral("Bad (< Standard >)"));

    // Hidden pages go with their grids; shown ones stay.
    vorlage->setAllGridsInvisible();
    vorlage->updateTabAndSetVisible(room2);
    vorlage->cleanupTabs();
    ASSERT_EQ(vorlage->tabPages().size(), 1);
    expectParallel();
    EXPECT_EQ(pages.count(), 1);
    vorlage->CleanupAll();
    EXPECT_EQ(pages.count(), 0);
    EXPECT_TRUE(vorlage->GridControls.empty());
}

TEST_F(TemplateManager, SelectTabMatchesCaptionAndNode)
{
    vorlage->updateTabAndSetVisible(room1);
    vorlage->updateTabAndSetVisible(room2);
    const QString caption = twQFVorlage::tabNameOf(room1);
    vorlage->selectTab(caption, QString(), GUIDToString(room2->Guid));
    EXPECT_EQ(vorlage->GetActiveGridControl()->lStructureRef, room2); // no match: unchanged
    vorlage->selectTab(caption, QString(), GUIDToString(room1->Guid));
    EXPECT_EQ(vorlage->GetActiveGridControl()->lStructureRef, room1);
    EXPECT_EQ(vorlage->activeTabIndex(), 0);
    vorlage->lActiveGrid = 7;
    EXPECT_EQ(vorlage->GetActiveGridControl(), nullptr);
}

TEST_F(TemplateManager, GridVisibleByTypeAddsExactlyOneGrid)
{
    vorlage->setGridVisibleByType(nullptr, QStringLiteral("Raum"), QStringLiteral("Büro"));
    ASSERT_EQ(vorlage->GridControls.size(), 1u);
    twGridControl *office = vorlage->GetActiveGridControl();
    EXPECT_EQ(office->lStructureElemType, QStringLiteral("Büro"));
    EXPECT_EQ(office->lName, QStringLiteral("unknown Name"));

    vorlage->setGridVisibleByType(nullptr, QStringLiteral("Raum"), QStringLiteral("< Standard >"));
    vorlage->setGridVisibleByType(nullptr, QStringLiteral("Raum"), QStringLiteral("Büro"));
    EXPECT_EQ(vorlage->GridControls.size(), 2u);
    EXPECT_EQ(vorlage->GetActiveGridControl(), office);
    EXPECT_TRUE(office->lGrid.visible);
    EXPECT_FALSE(vorlage->GridControls[1]->lGrid.visible);
}

TEST_F(TemplateManager, ImportFromOtherTypeAsksOnlyOverCells)
{
    ScriptedPromptGuard prompt;
    vorlage->setGridVisibleByType(nullptr, QStringLiteral("Raum"), QStringLiteral("Büro"));
    vorlage->LoadDesign(*vorlage->GetActiveGridControl(), QString(), false, false);
    const int officeCells = vorlage->GetActiveGridControl()->cellCount();
    ASSERT_GT(officeCells, 0);

    vorlage->setGridVisibleByType(nullptr, QStringLiteral("Raum"), QStringLiteral("< Standard >"));
    twGridControl *target = vorlage->GetActiveGridControl();
    vorlage->ImportDesignFromOtherType(QStringLiteral("Gibt es nicht"));
    EXPECT_EQ(target->cellCount(), 0);
    vorlage->ImportDesignFromOtherType(QStringLiteral("Büro"));
    EXPECT_TRUE(prompt->asked.isEmpty());
    EXPECT_EQ(target->cellCount(), officeCells);
    EXPECT_EQ(target->lGuid, QuillformTest::OfficeLayout);
    EXPECT_EQ(target->lStructureElemType, QStringLiteral("< Standard >"));
    EXPECT_EQ(target->lStructureElemMainType, QStringLiteral("Raum"));

    // Over cells it asks; Cancel keeps them.
    target->deleteCell(0, 0);
    const int left = target->cellCount();
    prompt->buttons = {QMessageBox::Cancel};
    vorlage->ImportDesignFromOtherType(QStringLiteral("Büro"));
    EXPECT_EQ(prompt->messages(),
        QStringList({QStringLiteral("Vorhandene Daten im aktuellen Blatt werden gelöscht.")}));
    EXPECT_EQ(target->cellCount(), left);
    prompt->buttons = {QMessageBox::Ok};
    vorlage->ImportDesignFromOtherType(QStringLiteral("Büro"));
    EXPECT_EQ(target->cellCount(), officeCells);
    // The transfer file went with its private folder.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("tmp"))).isEmpty());
}

TEST_F(TemplateManager, EditingCommandsGoToTheActiveGrid)
{
    ScriptedPromptGuard prompt;
    vorlage->setGridVisibleByType(nullptr, QStringLiteral("Raum"), QStringLiteral("< Standard >"));
    twGridControl *grid = vorlage->GetActiveGridControl();
    vorlage->addHeadline(QStringLiteral("Kopf"), false);
    vorlage->addEdit(QStringLiteral("Notiz"), 1, true, true, true);
    vorlage->addComboBox(
        QStringLiteral("Art"), {QStringLiteral("a"), QStringLiteral("b")}, false, true, false);
    EXPECT_EQ(grid->cellCount(), 3);
    EXPECT_EQ(grid->getElemCount(0), 2); // the edit joined the headline's row
    vorlage->deleteSelected();
    EXPECT_EQ(grid->cellCount(), 2);
    vorlage->deleteAll();
    ASSERT_NE(vorlage->GetActiveGridControl(), nullptr);
    EXPECT_EQ(vorlage->GetActiveGridControl()->cellCount(), 0);
    EXPECT_EQ(vorlage->GridControls.size(), 1u);
    EXPECT_TRUE(prompt->asked.isEmpty());
}

} // namespace
