#pragma once

// The page fixture with a main window hosting the projects, edit and create
// pages (nine rows to a page of the projects list).

#include "PageTest.h"

#include "app/shell/Hauptform.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"

class MainWindowTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        main = std::make_unique<THauptform>();
        projects = std::make_unique<TProjekteFormular>();
        projects->setInjectedRowCount(9);
        edit = std::make_unique<TProjekteBearbeitenForm>();
        create = std::make_unique<TProjekteAnlegenForm>();
        main->setPageForm(THauptform::Projekte, projects.get());
        main->setPageForm(THauptform::Projektbearbeiten, edit.get());
        main->setPageForm(THauptform::Projektneu, create.get());
    }
    void TearDown() override
    {
        main.reset();
        create.reset();
        edit.reset();
        projects.reset();
        PageTest::TearDown();
    }
    std::unique_ptr<TProjekteFormular> projects;
    std::unique_ptr<TProjekteBearbeitenForm> edit;
    std::unique_ptr<TProjekteAnlegenForm> create;
    std::unique_ptr<THauptform> main;
};
