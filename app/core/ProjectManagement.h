#pragma once

// The base application's one project manager: the projects of the project
// folder (read once, filtered in memory for the projects page), the selected
// project and the one open project. It opens, closes, saves (close and
// reopen), creates and deletes projects, finds nodes of the open project and
// checks plug-in project files out of and into its database.
//
// Every list it hands out is a copy the caller owns; the lists it keeps are
// its own and only read through const references.

#include "project/db/DBInterface.h"
#include "project/db/DBRecords.h"
#include "project/db/ProjectHeaderList.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>

class MProject;
class MStructure;

class MProjectManagement
{
public:
    // Syncs the project folder of the settings and the database interface,
    // then reads the project list.
    MProjectManagement();
    // Frees (and thereby saves) the project object.
    ~MProjectManagement();
    MProjectManagement(const MProjectManagement &) = delete;
    MProjectManagement &operator=(const MProjectManagement &) = delete;

    void SetDBProjectPath(const QString &path);
    QString DBProjectPath() const;

    // Project list and selection.
    // The database listing, each database as a full path.
    MProjectHeaderList getProjects();
    // Reads the list from disk again, oldest first (equal dates keep their
    // listing order), and filters it again with the last filter.
    void getcompleteProjectList();
    // Year entries are numbers, month entries German month names, "*" is no
    // filter; the search text "*" keeps all, any other keeps the names that
    // contain it (any case; an empty text keeps none).
    static MProjectHeaderList getProjects(const MProjectHeaderList &list, const QStringList &Jahr,
        const QStringList &Monat, const QString &Suchtext);
    // Filters the list read last; reads nothing from disk.
    void filterProjects(
        const QStringList &FilterJahr, const QStringList &FilterMonat, const QString &FilterSuchtext);
    void selectFilteredProject(int idx);
    const MProjectHeaderList &completeProjects() const { return completeProjectList; }
    const MProjectHeaderList &filteredProjects() const { return filteredProjectList; }
    const MProjectHeader &selectedHeader() const { return selectedProjectHeader; }
    const MProjectHeader &openedHeader() const { return openedProjectHeader; }

    // Opening, closing, saving.
    bool OpenProject();
    // Opens the project of that GUID and database file; a project already
    // open is closed (and saved) first.
    bool OpenProject(const QUuid &ProjectGuid, const QString &Filename);
    bool CloseProject();
    bool CheckIfProjectToClose();
    bool SaveChanges();

    // Creating and deleting.
    // "2013_5_7" + extension, else with "_2", "_3" ... before it; a file
    // name in the project folder that does not exist yet.
    QString getUniqueFilename(const QDate &creationDate) const;
    QString getUniqueFilename(const QString &Extension) const;
    static QString getUniqueBakFilename(const QString &FN);
    // "no" stands for no configuration (or types) file. The new project is
    // neither selected nor open; on success the list is read again.
    MProject *newProject(const QString &DBFilename, const QString &selectedConfigurationsFile,
        const QString &selectedConfigurationsTypesFile, const QString &Projektbearbeiter,
        const QString &Projektbezeichnung, const QDateTime &ProjektDatum);
    // Name, editor and marker of the selected project; false when none is
    // selected or the database refused.
    bool updateProjectHeader(const QString &NewName, const QString &NewEditor, const QString &NewMarker,
        const MProjectHeader &theProjectHeader);
    // True only when the database deleted the project (and, for the file
    // kinds, its file is gone); lastError says what the database answered.
    bool deleteProject(const MProjectHeader &aProject);

    // Nodes and files of the open project.
    MStructure *getNode(const QUuid &Guid) const;
    // Removes every assignment of the project's files to the node.
    void deleteNode(const MStructure *Node);
    bool AssignFileToNode(const MFileHeader &afile, const MStructure *Node);
    QString getProjektverweildauer() const;

    // Plug-in project files.
    MStructure *getProjectStructureNode(const QString &name) const;
    MStructure *getForcedProjectStructureNode(const QString &name);
    bool isProjectFileExisting(const QString &name, const QUuid &PlugInGUID);
    QString CheckOutProjectFile(
        const QString &DestDir, const QString &name, const QUuid &PlugInGUID, bool CheckNameOfProjectFile);
    bool CheckInProjectFile(const QString &Filename, const QString &name,
        const MFileHeaderList &AttachedFiles, const QUuid &PlugInGUID);

    // State.
    MProject *actProject() const { return lactProject; }
    // A plug-in program opens its project itself: that project, which the
    // caller keeps, becomes the active one (null: none).
    void setActProject(MProject *project) { lactProject = project; }
    MDBError lastError() const { return llastError; }
    int ProjectSelected() const { return lProjectSelected; }
    void setProjectSelected(int value);
    bool ProjectOpened() const { return lProjectOpened; }
    void setProjectOpened(bool value);
    MFileHeaderList &ProjectFiles() { return lProjectFiles; }
    void setProjectFiles(const MFileHeaderList &files) { lProjectFiles = files; }
    const MFileHeaderList &ThumbFiles() const { return lThumbFiles; }
    void setThumbFiles(const MFileHeaderList &files) { lThumbFiles = files; }

    // Raised whenever ProjectSelected or ProjectOpened is written.
    std::function<void(MProjectManagement *sender)> ProjectStateChanged;
    QString ProjectDir;
    bool ThumbFilesCheckedOut = false;
    bool ProjectFilesCheckedOut = false;

private:
    static TDBInterface &db();
    QString uniqueFilename(const QDate &date, const QString &extension) const;
    void applyFilter();
    // The project's files of kind fileTypeProject that belong to the plug-in.
    MFileHeaderList pluginProjectFiles(const QUuid &PlugInGUID);

    MDBError llastError = MDBError::errNone;
    MProject *lactProject = nullptr; // not owned: the open project object
    int lProjectSelected = -1;
    bool lProjectOpened = false;
    MFileHeaderList lThumbFiles;
    MFileHeaderList lProjectFiles;
    MProjectHeader openedProjectHeader;
    MProjectHeader selectedProjectHeader;
    MProjectHeaderList completeProjectList;
    MProjectHeaderList filteredProjectList;
    std::unique_ptr<MProject> openedProjectObject;
    QStringList m_filterYear {QStringLiteral("*")};
    QStringList m_filterMonth {QStringLiteral("*")};
    QString m_filterText = QStringLiteral("*");
};

// The base application's one project management object. Its accessors live
// in a namespace of their own: the measuring engine, linked into the same
// programs, has a creator and a destructor of these names for its project.
namespace quiro {
MProjectManagement *GetProjectManagement();
MProjectManagement *CreateProjectManagement();
void FreeProjectManagement();
} // namespace quiro

// The getter has no namesake in the engine and is called throughout.
using quiro::GetProjectManagement;
