#include "app/shell/ProjectPageAccess.h"

#include "app/core/Project.h"
#include "app/core/ProjectManagement.h"
#include "app/core/QuiroActionClass.h"
#include "app/input/MultiEdit.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "project/tree/Structure.h"

namespace {

// The pages' access over the program's one project management.
class MProjectManagementAccess : public MProjectPageAccess
{
public:
    // Follows the management in use; its state events reach the pages.
    void bind(MProjectManagement *management)
    {
        if (management == m_pm && management->ProjectStateChanged)
            return;
        m_pm = management;
        m_pm->ProjectStateChanged = [this](MProjectManagement *) {
            if (ProjectStateChanged)
                ProjectStateChanged();
        };
    }

    void filterProjects(const QStringList &years, const QStringList &months, const QString &text) override
    {
        m_pm->getcompleteProjectList();
        m_pm->filterProjects(years, months, text);
    }
    const MProjectHeaderList &completeProjectList() const override { return m_pm->completeProjects(); }
    const MProjectHeaderList &filteredProjectList() const override { return m_pm->filteredProjects(); }
    void getcompleteProjectList() override { m_pm->getcompleteProjectList(); }
    MProjectHeaderList getProjects() override { return m_pm->getProjects(); }

    int ProjectSelected() const override { return m_pm->ProjectSelected(); }
    void setProjectSelected(int index) override { m_pm->setProjectSelected(index); }
    void selectFilteredProject(int index) override { m_pm->selectFilteredProject(index); }
    MProjectHeader selectedProjectHeader() const override { return m_pm->selectedHeader(); }

    bool ProjectOpened() const override { return m_pm->ProjectOpened(); }
    MProjectHeader openedProjectHeader() const override { return m_pm->openedHeader(); }
    bool OpenProject() override { return m_pm->OpenProject(); }
    bool CheckIfProjectToClose() override { return m_pm->CheckIfProjectToClose(); }

    QString getUniqueFilename(const QString &extension) override
    {
        return m_pm->getUniqueFilename(extension);
    }
    QString getUniqueFilename(const QDateTime &creationDate) override
    {
        return m_pm->getUniqueFilename(creationDate.date());
    }
    bool newProject(const QString &DBFilename) override
    {
        if (!TProjekteAnlegenForm::instance())
            return false;
        // Everything empty: the management takes editor, name, date and the
        // structure configuration (file and name) from the create page.
        const MProject *project
            = m_pm->newProject(DBFilename, QString(), QString(), QString(), QString(), {});
        return project && project->lastError == MDBError::errNone;
    }
    bool deleteProject(const MProjectHeader &header) override { return m_pm->deleteProject(header); }
    void updateProjectHeader(const QString &name, const QString &editor, const QString &marker,
        const MProjectHeader &header) override
    {
        m_pm->updateProjectHeader(name, editor, marker, header);
    }
    bool UpdateProject(MProjectHeader &header, bool recalcSize) override
    {
        return guardedDBStep([&] { return MProject::getDB().UpdateProject(header, recalcSize); })
            == MDBError::errNone;
    }
    // The management keeps its list to itself; it reads the written row
    // back at its next listing.
    void storeInCompleteList(const MProjectHeader &) override { }
    QString getProjektverweildauer() override { return m_pm->getProjektverweildauer(); }
    QString selectedConfigOfOpenProject() override
    {
        const MProject *project = m_pm->actProject();
        if (!project || !project->Root || !project->Root->isPropertyS(MProject::SelectedConfigCaption))
            return QStringLiteral("-");
        const QString config = project->Root->GetPropertyText(MProject::SelectedConfigCaption);
        return config.isEmpty() ? QStringLiteral("-") : config;
    }

private:
    MProjectManagement *m_pm = nullptr;
};

MProjectPageAccess *g_access = nullptr;
MProjectManagementAccess g_managementAccess;

} // namespace

MProjectPageAccess *GetProjectPageAccess()
{
    if (g_access)
        return g_access;
    MProjectManagement *management = GetProjectManagement();
    if (!management)
        return nullptr;
    g_managementAccess.bind(management);
    return &g_managementAccess;
}

MProjectPageAccess *SetProjectPageAccess(MProjectPageAccess *access)
{
    MProjectPageAccess *previous = g_access;
    g_access = access;
    return previous;
}
