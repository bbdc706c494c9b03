#pragma once

// What the project pages need of the project management: the listing and
// filtering, the selection, opening and closing, creating, changing and
// deleting a project. The pages reach it through this one interface, so
// that they can be driven without project databases in tests.

#include "project/db/ProjectHeaderList.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class MProjectPageAccess
{
public:
    virtual ~MProjectPageAccess() = default;

    // Rebuilds the complete list and filters it ("*": no filter).
    virtual void filterProjects(const QStringList &years, const QStringList &months, const QString &text) = 0;
    virtual const MProjectHeaderList &completeProjectList() const = 0;
    virtual const MProjectHeaderList &filteredProjectList() const = 0;
    // Rebuilds the complete list from the project folder.
    virtual void getcompleteProjectList() = 0;
    // A fresh listing of the project folder.
    virtual MProjectHeaderList getProjects() = 0;

    virtual int ProjectSelected() const = 0;
    virtual void setProjectSelected(int index) = 0;
    virtual void selectFilteredProject(int index) = 0;
    virtual MProjectHeader selectedProjectHeader() const = 0;

    virtual bool ProjectOpened() const = 0;
    virtual MProjectHeader openedProjectHeader() const = 0;
    virtual bool OpenProject() = 0;
    virtual bool CheckIfProjectToClose() = 0;

    // Date names "year_month_day" made unique in the project folder.
    virtual QString getUniqueFilename(const QString &extension) = 0;
    virtual QString getUniqueFilename(const QDateTime &creationDate) = 0;
    // Editor, name, date and configuration come from the create dialog.
    virtual bool newProject(const QString &DBFilename) = 0;
    virtual bool deleteProject(const MProjectHeader &header) = 0;
    virtual void updateProjectHeader(
        const QString &name, const QString &editor, const QString &marker, const MProjectHeader &header)
        = 0;
    // Writes the header row into the project database.
    virtual bool UpdateProject(MProjectHeader &header, bool recalcSize) = 0;
    // Replaces the entry of the complete list with the same GUID and file.
    virtual void storeInCompleteList(const MProjectHeader &header) = 0;
    virtual QString getProjektverweildauer() = 0;
    // The open project's structure configuration; "-" when none.
    virtual QString selectedConfigOfOpenProject() = 0;

    // Raised whenever the selection or the open state changes.
    std::function<void()> ProjectStateChanged;
};

// The access in use: the installed one, else the one over the program's
// project management; null when neither exists.
MProjectPageAccess *GetProjectPageAccess();
// Installs an access (not owned); answers the previous one.
MProjectPageAccess *SetProjectPageAccess(MProjectPageAccess *access);
