#include "../plugins/helpers/PluginFixture.h"
#include "app/input/MultiEdit.h"
#include "app/shell/Hauptform.h"
#include "app/shell/LoeschenProjektF.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "helpers/MainWindowTest.h"
#include "support/TestShots.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ProjectDialogsTest : public MainWindowTest
{
protected:
    void openFirst()
    {
        main->startPages(true);
        projects->xPrjListBox3->setCurrentRow(0);
        projects->PrjOeffnenBB->click();
    }
};

} // namespace

TEST_F(ProjectDialogsTest, CreateButtonNeedsEditorNameAndConfiguration)
{
    writeFile(userConfigs() + "Wohnung.deu", config("Wohnung", "1.00"));
    main->newProjectPages();
    ASSERT_EQ(create->ConfigsCB->count(), 2);
    EXPECT_EQ(create->ConfigsCB->currentIndex(), 0);
    EXPECT_FALSE(create->ProjektanlegenSB->isEnabled());
    create->ProjektbearbeiterE->setText("Meier");
    create->ProjektbezeichnungE->setText("Haus");
    EXPECT_FALSE(create->ProjektanlegenSB->isEnabled());
    create->ConfigsCB->setCurrentIndex(1);
    EXPECT_TRUE(create->ProjektanlegenSB->isEnabled());
    EXPECT_EQ(create->getSelectedConfigurationsFile(), userConfigs() + "Wohnung.deu");
    create->ProjektbearbeiterE->setText("");
    EXPECT_FALSE(create->ProjektanlegenSB->isEnabled());
    SaveTestShot(*main, "create_project");
}

TEST_F(ProjectDialogsTest, CreatedProjectIsSelectedOnTheLastPage)
{
    addProjects(20);
    writeFile(userConfigs() + "Wohnung.deu", config("Wohnung", "1.00"));
    main->newProjectPages();
    create->ProjektbearbeiterE->setText("Meier");
    create->ProjektbezeichnungE->setText("Neubau");
    create->ConfigsCB->setCurrentIndex(1);
    create->ProjektanlegenSB->click();
    EXPECT_EQ(main->PC->tabText(0), "Projekte");
    EXPECT_EQ(access->createdConfig, userConfigs() + "Wohnung.deu");
    EXPECT_EQ(projects->getPrjListBoxItemStart(), 18);
    EXPECT_EQ(access->ProjectSelected(), 20);
    EXPECT_EQ(access->selectedProjectHeader().PName, "Neubau");
    EXPECT_EQ(projects->xPrjListBox3->currentItem()->text(), "Neubau");
}

TEST_F(ProjectDialogsTest, LeavingAsksOnlyWithText)
{
    main->newProjectPages();
    create->AnlegenAbbrechenSB->click();
    EXPECT_TRUE(prompt_->asked.isEmpty());
    EXPECT_EQ(main->PC->tabText(0), "Projekte");
    main->newProjectPages();
    create->ProjektbezeichnungE->setText("Haus");
    prompt_->buttons = {QMessageBox::No};
    create->AnlegenAbbrechenSB->click();
    EXPECT_EQ(prompt_->messages(), QStringList({"Wollen Sie das Anlegen des Projekts wirklich abbrechen?"}));
    EXPECT_EQ(main->PC->tabText(0), "Projekt neu");
}

TEST_F(ProjectDialogsTest, OpeningReachesTheEditPage)
{
    addProjects(2);
    openFirst();
    EXPECT_EQ(main->PC->tabText(0), "Projekt bearbeiten");
    EXPECT_EQ(edit->ProjektbezeichnungE->text(), "Haus 0");
    EXPECT_EQ(edit->ProjektbearbeiterE->text(), "Meier");
    EXPECT_FALSE(edit->ProjektstrukturL->isVisible());
    EXPECT_TRUE(edit->Page2CtrlProjektverweildauerL->text().startsWith(
        "Projektverweildauer: 12 Minute(n)\n\rp00.mdb - "));
    SaveTestShot(*main, "edit_project");
}

TEST_F(ProjectDialogsTest, LargeDatabaseColoursThePanel)
{
    addProjects(1);
    openFirst();
    const struct
    {
        qint64 size;
        QColor colour;
    } cases[] = {{1600000000, Qt::yellow}, {1500000000, Qt::white}};
    for (const auto &c : cases) {
        QFile file(access->selectedProjectHeader().Database);
        ASSERT_TRUE(file.resize(c.size));
        edit->updateDwellTime();
        EXPECT_EQ(edit->Panel25->palette().color(QPalette::Window), c.colour) << c.size;
    }
    QFile(access->selectedProjectHeader().Database).resize(10);
}

TEST_F(ProjectDialogsTest, ClosingWritesOnlyWhatChanged)
{
    addProjects(1);
    openFirst();
    edit->ProjektbearbeiterE->setText("Meier");
    edit->AnlegenAbbrechenSB->click();
    EXPECT_TRUE(access->headerWrites.isEmpty());
    EXPECT_TRUE(access->updatedRows.isEmpty());
    EXPECT_FALSE(access->ProjectOpened());
    EXPECT_EQ(main->PC->tabText(0), "Projekte");

    // Only the date: both dates of the entry and the row.
    projects->xPrjListBox3->setCurrentRow(0);
    projects->PrjOeffnenBB->click();
    const QDate newDate(2023, 7, 14);
    edit->ProjektdatumE->setText(QLocale().toString(newDate, QLocale::ShortFormat));
    edit->AnlegenAbbrechenSB->click();
    ASSERT_EQ(access->updatedRows.size(), 1);
    EXPECT_EQ(access->updatedRows[0].CreationDate.date(), newDate);
    EXPECT_EQ(access->updatedRows[0].ModificationDate.date(), newDate);
    EXPECT_EQ(access->headerWrites, QStringList({"Haus 0|Meier||Haus 0"}));
}

TEST_F(ProjectDialogsTest, DeleteAsksThenDeletesAndRefreshes)
{
    addProjects(2);
    main->startPages(true);
    projects->xPrjListBox3->setCurrentRow(1);
    const QString file = access->selectedProjectHeader().Database;
    prompt_->onDialog = [](QDialog &dialog) {
        auto &del = static_cast<TLoeschenProjektF &>(dialog);
        EXPECT_EQ(del.NameL->text(), "Haus 1");
        EXPECT_TRUE(del.WarningL->text().startsWith("Wenn Sie das Projekt \"Haus 1\"\n\r"));
        SaveTestShot(dialog, "delete_project");
    };
    prompt_->dialogResults = {QDialog::Rejected};
    projects->PrjLoeschenBB->click();
    EXPECT_TRUE(QFileInfo::exists(file));
    prompt_->dialogResults = {QDialog::Accepted};
    projects->PrjLoeschenBB->click();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(projects->ProjectsCount(), 1);
    EXPECT_EQ(projects->filteredProjectsL->text(), "1 Projekt angezeigt");
}

TEST_F(ProjectDialogsTest, DeleteDialogRefusesWithoutSelection)
{
    TLoeschenProjektF dialog;
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(prompt_->asked.isEmpty());
}

TEST_F(ProjectDialogsTest, ConfigurationLineOnlyWithAConfiguration)
{
    addProjects(1);
    access->config = QStringLiteral("Einfamilienhaus");
    openFirst();
    EXPECT_EQ(edit->ProjektstrukturL->text(), "Projektstruktur : Einfamilienhaus");
    EXPECT_FALSE(edit->ProjektstrukturL->isHidden());
}

TEST_F(ProjectDialogsTest, EditPageShowsTheInstalledPlugIns)
{
    CreatePlugInManager();
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PlugIns>";
    xml += PluginXml(QStringLiteral("Sachdaten"), FormDesignerGUID().toString(QUuid::WithBraces).toUpper())
               .element();
    xml += PluginXml(QStringLiteral("Fotobericht"), QStringLiteral("{11111111-2222-3333-4444-555555555555}"))
               .element();
    writeFile(GetPlugInManager()->localPluginManifestFile(), xml + "</PlugIns>\n");
    addProjects(1);
    openFirst();
    QStringList shown;
    for (QToolButton *button : edit->PluginSBs)
        if (!button->isHidden())
            shown.append(button->text());
    EXPECT_EQ(shown, QStringList({"Sachdaten", "Fotobericht"}));
    SaveTestShot(*main, "edit_project_plugins");
    FreePlugInManager();
}
