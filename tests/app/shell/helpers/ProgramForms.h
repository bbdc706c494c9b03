#pragma once

// The forms of a started base application, and the steps a user takes to
// reach the edit page of a new project.

#include "app/input/MultiEdit.h"
#include "app/shell/Hauptform.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "app/shell/QuiroProgram.h"

#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

// The program's form of that class; null when it has none.
template <typename T>
T *formOf(const MQuiroProgram &program)
{
    for (QWidget *form : program.forms())
        if (auto *match = qobject_cast<T *>(form))
            return match;
    return nullptr;
}

// Shows the main window, creates the project "Musterhaus" (editor "Meier")
// from the first shipped configuration and opens it; the edit page, or null
// when it was not reached.
inline TProjekteBearbeitenForm *OpenNewProject(MQuiroProgram &program)
{
    auto *projects = formOf<TProjekteFormular>(program);
    auto *create = formOf<TProjekteAnlegenForm>(program);
    auto *edit = formOf<TProjekteBearbeitenForm>(program);
    THauptform *main = program.mainWindow();
    if (!projects || !create || !edit || !main)
        return nullptr;
    main->show();
    main->FormActivate();
    projects->PrjNeuBB->click();
    create->ConfigsCB->setCurrentIndex(1);
    create->ProjektbezeichnungE->setText(QStringLiteral("Musterhaus"));
    create->ProjektbearbeiterE->setText(QStringLiteral("Meier"));
    create->ProjektanlegenSB->click();
    projects->PrjOeffnenBB->click();
    return main->PC->tabText(0) == u"Projekt bearbeiten" ? edit : nullptr;
}
