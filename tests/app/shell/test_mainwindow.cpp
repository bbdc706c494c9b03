#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/acquisition/ProjektstrukturFormular.h"
#include "app/shell/Hauptform.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "helpers/MainWindowTest.h"
#include "support/TestShots.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QToolButton>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// A key as the window system delivers it: press and release.
void keyClick(QWidget *widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

class MainWindowPagesTest : public MainWindowTest
{
protected:
    QStringList tabs() const
    {
        QStringList captions;
        for (int i = 0; i < main->PC->count(); ++i)
            captions.append(main->PC->tabText(i));
        return captions;
    }
    bool closeWindow()
    {
        QCloseEvent event;
        QCoreApplication::sendEvent(main.get(), &event);
        return event.isAccepted();
    }
};

} // namespace

TEST_F(MainWindowPagesTest, PageSetsShowTheirPagesInOrder)
{
    main->startPages(false);
    EXPECT_EQ(tabs(), QStringList({"Projekte", "Einstellungen", "Updates", "Handbuch", "Info"}));
    EXPECT_EQ(main->PC->currentIndex(), 0);
    SaveTestShot(*main, "main_start_pages");
    main->editProjectPages();
    EXPECT_EQ(tabs(), QStringList({"Projekt bearbeiten", "Info"}));
    main->newProjectPages();
    EXPECT_EQ(tabs(), QStringList({"Projekt neu", "Info"}));
    SaveTestShot(*main, "main_new_project");
    main->StrukturerfassenPages();
    EXPECT_EQ(tabs(), QStringList({"Struktur erfassen", "Info"}));
    main->FotoserfassenPages();
    EXPECT_EQ(tabs(), QStringList({"Bilder einlesen", "Bilder im Projekt anzeigen", "Info"}));
    main->SachdatenerfassenPages();
    EXPECT_EQ(tabs(), QStringList({"Bilder einlesen", "Bilder im Projekt anzeigen", "Info"}));
    main->endPages();
    EXPECT_EQ(tabs(),
        QStringList({"Projekte", "Projekt bearbeiten", "Projekt neu", "Einstellungen", "Struktur erfassen",
            "Sachdaten", "Bilder einlesen", "Updates", "Handbuch", "Info"}));
}

TEST_F(MainWindowPagesTest, OnlyTheUpdatesPageGetsAnImage)
{
    main->startPages(false);
    for (int i = 0; i < main->PC->count(); ++i)
        EXPECT_TRUE(main->PC->tabIcon(i).isNull());
    main->setVersionUpdaterQueryResult(true);
    for (int i = 0; i < main->PC->count(); ++i)
        EXPECT_EQ(main->PC->tabIcon(i).isNull(), main->PC->tabText(i) != "Updates") << i;
    main->editProjectPages();
    for (int i = 0; i < main->PC->count(); ++i)
        EXPECT_TRUE(main->PC->tabIcon(i).isNull());
    SaveTestShot(*main, "main_updates_flag");
}

TEST_F(MainWindowPagesTest, CloseRulesWithoutAnOpenProject)
{
    main->startPages(false);
    main->PC->setCurrentIndex(1);
    EXPECT_FALSE(closeWindow());
    EXPECT_EQ(main->PC->currentIndex(), 0);
    EXPECT_FALSE(GetQuiroActionClass()->isProgramEnding());
    EXPECT_TRUE(closeWindow());
    EXPECT_TRUE(GetQuiroActionClass()->isProgramEnding());
}

TEST_F(MainWindowPagesTest, CloseRulesWithAnOpenProject)
{
    access->add("a.mdb", "Haus", QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    main->startPages(true);
    projects->xPrjListBox3->setCurrentRow(0);
    ASSERT_TRUE(access->OpenProject());

    main->StrukturerfassenPages();
    EXPECT_FALSE(closeWindow());
    EXPECT_EQ(main->PC->tabText(0), "Projekt bearbeiten");
    EXPECT_TRUE(access->ProjectOpened());

    // On the edit page the project closes and the start pages return.
    EXPECT_FALSE(closeWindow());
    EXPECT_FALSE(access->ProjectOpened());
    EXPECT_EQ(main->PC->tabText(0), "Projekte");
    EXPECT_FALSE(GetQuiroActionClass()->isProgramEnding());
}

TEST_F(MainWindowPagesTest, SelectProjectPagesToIt)
{
    addProjects(25);
    main->startPages(true);
    const MProjectHeader target = access->filteredProjectList()[20];
    main->selectProject(target.Guid, target.Database);
    EXPECT_EQ(projects->getPrjListBoxItemStart(), 18);
    EXPECT_EQ(access->selectedProjectHeader().PName, "Haus 20");
}

TEST_F(MainWindowPagesTest, TabAndEnterMoveBetweenTheCreatePageFields)
{
    main->show();
    main->activateWindow();
    QCoreApplication::processEvents();
    main->newProjectPages();
    QCoreApplication::processEvents();
    if (!create->ProjektbearbeiterE->hasFocus())
        GTEST_SKIP() << "no keyboard focus on this platform";
    keyClick(create->ProjektbearbeiterE, Qt::Key_Tab);
    EXPECT_TRUE(create->ProjektbezeichnungE->hasFocus());
    keyClick(create->ProjektbezeichnungE, Qt::Key_Tab);
    EXPECT_TRUE(create->ProjektbearbeiterE->hasFocus());
    keyClick(create->ProjektbearbeiterE, Qt::Key_Return);
    EXPECT_TRUE(create->ProjektbezeichnungE->hasFocus());
    // Enter with the save button disabled goes back to the editor field.
    keyClick(create->ProjektbezeichnungE, Qt::Key_Return);
    EXPECT_TRUE(create->ProjektbearbeiterE->hasFocus());
}

TEST_F(MainWindowPagesTest, EscapeClearsTheSelectionWithoutAnOpenProject)
{
    addProjects(3);
    main->startPages(true);
    projects->xPrjListBox3->setCurrentRow(1);
    ASSERT_EQ(access->ProjectSelected(), 1);
    keyClick(main.get(), Qt::Key_Escape);
    EXPECT_EQ(access->ProjectSelected(), -1);
    EXPECT_EQ(projects->xPrjListBox2->currentRow(), -1);
}

TEST_F(MainWindowPagesTest, EndingWaitsForARunningDownload)
{
    main->startPages(false);
    main->show();
    int polls = 0;
    QList<bool> visibleWhileWaiting;
    main->downloadPollMs = 1;
    main->DownloadsInProgress = [&] {
        if (polls > 0)
            visibleWhileWaiting.append(main->isVisible());
        return ++polls < 4;
    };
    main->PrgrEnde();
    EXPECT_EQ(prompt_->messages(),
        QStringList(
            {"Es wird gerade ein Update heruntergeladen.\n\rDas Programm beendet sich automatisch."}));
    // The close that follows asks once more.
    EXPECT_EQ(polls, 5);
    EXPECT_EQ(visibleWhileWaiting.mid(0, 3), QList<bool>({false, false, false}));
    EXPECT_TRUE(GetQuiroActionClass()->isProgramEnding());
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowPagesTest, StructurePageIsHostedAndClosesToTheStartPages)
{
    CreateDataAquisition();
    QDir().mkpath(userConfigs());
    writeFile(userConfigs() + QStringLiteral("a.deu"), config(QStringLiteral("Gebäude mit Geschossen"), "2.00"));
    TProjektstrukturFormular structure;
    main->setPageForm(THauptform::Strukturerfassen, &structure);
    // The first showing brings the start pages.
    main->show();
    QCoreApplication::processEvents();
    main->StrukturerfassungClick();
    EXPECT_EQ(tabs(), QStringList({"Struktur erfassen", "Info"}));
    // The page's panel sits in the main window's page, its list filled.
    EXPECT_EQ(structure.StrukturerfassenParentPanel->parentWidget(), main->page(THauptform::Strukturerfassen));
    EXPECT_EQ(structure.ConfigsCB->count(), 2);
    structure.ConfigsCB->setCurrentIndex(1);
    SaveTestShot(*main, "main_structure_page");
    // No project opens: the start pages with the settings page come back.
    structure.AnlegenAbbrechenSB->click();
    EXPECT_EQ(tabs(), QStringList({"Projekte", "Einstellungen", "Updates", "Handbuch", "Info"}));
    EXPECT_EQ(main->PC->currentWidget(), main->page(THauptform::Einstellungen));
    main.reset();
    FreeDataAquisition();
}
