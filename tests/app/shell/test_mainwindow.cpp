#include "app/shell/Hauptform.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "helpers/MainWindowTest.h"
#include "support/TestShots.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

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
