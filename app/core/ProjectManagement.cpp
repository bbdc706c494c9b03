#include "app/core/ProjectManagement.h"

#include "app/core/NewProjectEntries.h"
#include "app/core/Project.h"
#include "app/core/ProjectClock.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "common/files/TempFilenameHandler.h"
#include "common/system/Utilities.h"
#include "project/db/DBSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MProjectManagement", text);
}

using T = ProjectStructureElemType;

bool isServerKind()
{
    const TDBSettings *settings = GetDBSettings();
    return settings && settings->IsServerKind();
}

QString databaseExtension()
{
    const TDBSettings *settings = GetDBSettings();
    return settings ? settings->GetDatabaseExtension() : QString();
}

// Entries other than "*" are filters; a project passes without any, or when
// one of them equals its value. An entry that converts to nothing (-1 or
// below) matches nothing.
bool passes(const QList<int> &filters, int value)
{
    return filters.isEmpty() || filters.contains(value);
}

QList<int> yearFilters(const QStringList &entries)
{
    QList<int> result;
    for (const QString &entry : entries) {
        if (entry == QLatin1String("*"))
            continue;
        bool ok = false;
        const int year = entry.trimmed().toInt(&ok);
        result.append(ok ? year : -1);
    }
    return result;
}

QList<int> monthFilters(const QStringList &entries)
{
    QList<int> result;
    for (const QString &entry : entries) {
        if (entry == QLatin1String("*"))
            continue;
        const int month = MonthFromName(entry);
        result.append(month >= 1 && month <= 12 ? month : -1);
    }
    return result;
}

bool belongsTo(const MFileHeader &header, const QUuid &plugin)
{
    return std::any_of(header.applications.cbegin(), header.applications.cend(),
        [&](const MApplication &app) { return app.Guid == plugin; });
}

} // namespace

TDBInterface &MProjectManagement::db()
{
    return MProject::getDB();
}

MProjectManagement::MProjectManagement()
{
    const QString folder = GetProjectFolder(true);
    if (!folder.isEmpty())
        db().SetProjectPath(folder);
    else if (Settings *settings = GetQuiroSettings())
        settings->setDatabaseProjectPath(db().ProjectPath());
    getcompleteProjectList();
}

MProjectManagement::~MProjectManagement()
{
    lactProject = nullptr;
    openedProjectObject.reset();
}

void MProjectManagement::SetDBProjectPath(const QString &path)
{
    db().SetProjectPath(path);
}

QString MProjectManagement::DBProjectPath() const
{
    return db().ProjectPath();
}

void MProjectManagement::setProjectSelected(int value)
{
    lProjectSelected = value;
    if (ProjectStateChanged)
        ProjectStateChanged(this);
}

void MProjectManagement::setProjectOpened(bool value)
{
    lProjectOpened = value;
    if (ProjectStateChanged)
        ProjectStateChanged(this);
}

MProjectHeaderList MProjectManagement::getProjects()
{
    MProjectHeaderList list;
    try {
        list = db().GetProjects();
    } catch (const std::exception &) {
        return {};
    }
    if (!isServerKind())
        for (int i = 0; i < list.Count(); ++i)
            list[i].Database = QFileInfo(list[i].Database).absoluteFilePath();
    return list;
}

void MProjectManagement::getcompleteProjectList()
{
    QList<MProjectHeader> items = getProjects().Items();
    std::stable_sort(items.begin(), items.end(),
        [](const MProjectHeader &a, const MProjectHeader &b) { return a.CreationDate < b.CreationDate; });
    completeProjectList.Clear();
    for (const MProjectHeader &header : std::as_const(items))
        completeProjectList.Append(header);
    applyFilter();
}

MProjectHeaderList MProjectManagement::getProjects(const MProjectHeaderList &list, const QStringList &Jahr,
    const QStringList &Monat, const QString &Suchtext)
{
    const QList<int> years = yearFilters(Jahr);
    const QList<int> months = monthFilters(Monat);
    const bool allTexts = Suchtext == QLatin1String("*");
    const QString text = Suchtext.toLower();
    MProjectHeaderList result;
    for (const MProjectHeader &header : list.Items()) {
        const QDate modified = header.ModificationDate.date();
        if (!passes(years, modified.year()) || !passes(months, modified.month()))
            continue;
        if (!allTexts && (text.isEmpty() || !header.PName.toLower().contains(text)))
            continue;
        result.Append(header);
    }
    return result;
}

void MProjectManagement::applyFilter()
{
    filteredProjectList = getProjects(completeProjectList, m_filterYear, m_filterMonth, m_filterText);
}

void MProjectManagement::filterProjects(
    const QStringList &FilterJahr, const QStringList &FilterMonat, const QString &FilterSuchtext)
{
    m_filterYear = FilterJahr;
    m_filterMonth = FilterMonat;
    m_filterText = FilterSuchtext;
    applyFilter();
}

void MProjectManagement::selectFilteredProject(int idx)
{
    if (idx >= 0 && idx < filteredProjectList.Count()) {
        selectedProjectHeader = filteredProjectList[idx];
        setProjectSelected(idx);
    } else {
        setProjectSelected(-1);
    }
}

bool MProjectManagement::OpenProject()
{
    if (lProjectSelected == -1)
        return false;
    const bool result = OpenProject(selectedProjectHeader.Guid, selectedProjectHeader.Database);
    if (twTempFilenameHandler *temp = GetTempFilenameHandler())
        ProjectDir = temp->CreateTempFolder();
    ThumbFilesCheckedOut = false;
    ProjectFilesCheckedOut = false;
    return result;
}

bool MProjectManagement::OpenProject(const QUuid &ProjectGuid, const QString &Filename)
{
    // Two project objects never share the connection: the one open is
    // saved and closed before another opens.
    if (lProjectOpened)
        CloseProject();
    lactProject = nullptr;
    openedProjectObject.reset();
    const QString key = DatabaseFileKey(Filename);
    const auto matches = [&](const MProjectHeader &h) {
        return h.Guid == ProjectGuid && DatabaseFileKey(h.Database) == key;
    };
    const QList<MProjectHeader> &known = completeProjectList.Items();
    auto found = std::find_if(known.cbegin(), known.cend(), matches);
    MProjectHeader header;
    if (found != known.cend()) {
        header = *found;
    } else {
        const MProjectHeaderList listed = getProjects();
        const auto again = std::find_if(listed.Items().cbegin(), listed.Items().cend(), matches);
        if (again == listed.Items().cend())
            return false;
        header = *again;
    }
    openedProjectHeader = header;
    openedProjectObject = MProject::open(openedProjectHeader);
    llastError = openedProjectObject->lastError;
    if (!openedProjectObject->opened || openedProjectObject->lastError != MDBError::errNone) {
        // A half-opened project is neither active nor saved when freed.
        openedProjectObject->opened = false;
        guardedDBStep([] { return db().CloseProject(); });
        openedProjectObject.reset();
        return false;
    }
    lactProject = openedProjectObject.get();
    setProjectOpened(true);
    return true;
}

bool MProjectManagement::CloseProject()
{
    if (!lProjectOpened)
        return false;
    lactProject = nullptr;
    openedProjectObject.reset();
    setProjectOpened(false);
    ProjectDir.clear();
    ThumbFilesCheckedOut = false;
    ProjectFilesCheckedOut = false;
    if (twTempFilenameHandler *temp = GetTempFilenameHandler())
        temp->delTempFiles();
    return true;
}

bool MProjectManagement::CheckIfProjectToClose()
{
    if (!lProjectOpened)
        return false;
    CloseProject();
    return true;
}

bool MProjectManagement::SaveChanges()
{
    if (!CloseProject())
        return false;
    return OpenProject();
}

QString MProjectManagement::getUniqueFilename(const QDate &creationDate) const
{
    return uniqueFilename(creationDate, databaseExtension());
}

QString MProjectManagement::getUniqueFilename(const QString &Extension) const
{
    return uniqueFilename(ProjectNow().date(), Extension.isEmpty() ? databaseExtension() : Extension);
}

QString MProjectManagement::uniqueFilename(const QDate &date, const QString &extension) const
{
    const QString base = QStringLiteral("%1_%2_%3").arg(date.year()).arg(date.month()).arg(date.day());
    const QDir folder(DBProjectPath());
    QString name = base + extension;
    for (int i = 2; QFileInfo::exists(folder.filePath(name)); ++i)
        name = QStringLiteral("%1_%2%3").arg(base).arg(i).arg(extension);
    return name;
}

QString MProjectManagement::getUniqueBakFilename(const QString &FN)
{
    const QFileInfo info(FN);
    const QDir folder = info.dir();
    const QString base = info.completeBaseName();
    QString candidate = folder.filePath(base + QStringLiteral(".bak"));
    for (int i = 2; QFileInfo::exists(candidate); ++i)
        candidate = folder.filePath(QStringLiteral("%1_%2.bak").arg(base).arg(i));
    return candidate;
}

MProject *MProjectManagement::newProject(const QString &DBFilename, const QString &selectedConfigurationsFile,
    const QString &selectedConfigurationsTypesFile, const QString &Projektbearbeiter,
    const QString &Projektbezeichnung, const QDateTime &ProjektDatum)
{
    // What is left empty comes from the create page.
    const MNewProjectEntries entries = CurrentNewProjectEntries();
    const QString editor = Projektbearbeiter.isEmpty() ? entries.Projektbearbeiter : Projektbearbeiter;
    const QString name = Projektbezeichnung.isEmpty() ? entries.Projektbezeichnung : Projektbezeichnung;
    QString configFile = selectedConfigurationsFile;
    QString configName;
    if (configFile == QLatin1String("no")) {
        configFile.clear();
        configName = QStringLiteral("-");
    } else if (configFile.isEmpty()) {
        configFile = entries.selectedConfigurationsFile;
        configName = entries.selectedConfig;
    }
    QString typesFile = selectedConfigurationsTypesFile;
    if (typesFile == QLatin1String("no"))
        typesFile.clear();
    else if (typesFile.isEmpty())
        typesFile = GetTypesFile();
    const QDateTime created = ProjektDatum.isValid() ? ProjektDatum
        : entries.Projektdatum.isValid()             ? entries.Projektdatum
                                                     : ProjectNow();
    // The creation works on the connection: an open project is saved and
    // closed first.
    CloseProject();
    openedProjectObject
        = MProject::create(DBFilename, configFile, configName, typesFile, name, editor, QString(), created);
    llastError = openedProjectObject->lastError;
    if (llastError == MDBError::errNone)
        getcompleteProjectList();
    return openedProjectObject.get();
}

bool MProjectManagement::updateProjectHeader(const QString &NewName, const QString &NewEditor,
    const QString &NewMarker, const MProjectHeader &theProjectHeader)
{
    if (lProjectSelected == -1)
        return false;
    MProjectHeader header = theProjectHeader;
    header.PName = NewName;
    header.Editor = NewEditor;
    header.Marker = NewMarker;
    llastError = guardedDBStep([&] { return db().UpdateProject(header, false); });
    return llastError == MDBError::errNone;
}

bool MProjectManagement::deleteProject(const MProjectHeader &aProject)
{
    const QString key = DatabaseFileKey(aProject.Database);
    if (lProjectOpened && openedProjectHeader.Guid == aProject.Guid
        && DatabaseFileKey(openedProjectHeader.Database) == key)
        CloseProject();
    llastError = guardedDBStep([&] { return db().DeleteProject(aProject); });
    bool deleted = llastError == MDBError::errNone;
    // A database that refused the deletion keeps its file.
    if (deleted && !isServerKind() && QFileInfo::exists(aProject.Database))
        deleted = QFile::remove(aProject.Database);
    setProjectSelected(-1);
    getcompleteProjectList();
    return deleted;
}

MStructure *MProjectManagement::getNode(const QUuid &Guid) const
{
    if (!lactProject || !lactProject->Root)
        return nullptr;
    QList<MStructure *> nodes;
    lactProject->Root->getNodes(nodes);
    for (MStructure *node : std::as_const(nodes))
        if (node->Guid == Guid)
            return node;
    return nullptr;
}

void MProjectManagement::deleteNode(const MStructure *Node)
{
    if (!Node)
        return;
    for (MFileHeader &header : lProjectFiles) {
        bool changed = false;
        for (int i = static_cast<int>(header.assignments.size()) - 1; i >= 0; --i) {
            if (header.assignments.at(i).AssignedGuid == Node->Guid) {
                DeleteFileAssignment(header, i);
                changed = true;
            }
        }
        if (changed) {
            try {
                db().updateFileHeader(header);
            } catch (const std::exception &) {
            }
        }
    }
}

bool MProjectManagement::AssignFileToNode(const MFileHeader &afile, const MStructure *Node)
{
    if (!Node)
        return false;
    MFileHeader header = afile;
    header.assignments.removeIf([&](const MFileAssignment &a) {
        return a.Typ == MFileAssignmentType::assNode && a.AssignedGuid == Node->Guid;
    });
    header.assignments.append({MFileAssignmentType::assNode, Node->Guid, QString()});
    return guardedDBStep([&] { return db().CheckInFile(header, false, MFileResolutions(), QString()); })
        == MDBError::errNone;
}

QString MProjectManagement::getProjektverweildauer() const
{
    if (!lactProject)
        return QStringLiteral("0 ") + tr("Minute(n)");
    return lactProject->getProjektverweildauer();
}

MStructure *MProjectManagement::getProjectStructureNode(const QString &name) const
{
    MProject *project = lactProject;
    if (!project || !project->Root || !project->getStructureTypes(T::projectfiles, T::projectfile))
        return nullptr;
    MStructure *holder = project->Root.get();
    if (project->getStructureTypes(T::project, T::real_estate)) {
        QList<MStructure *> estates;
        for (MStructure *child : holder->getChildren())
            if (child->Type_() == T::real_estate)
                estates.append(child);
        holder = estates.isEmpty() ? nullptr : estates.first();
    }
    if (!holder)
        return nullptr;
    MStructure *files = nullptr;
    for (MStructure *child : holder->getChildren()) {
        if (child->Type_() == T::projectfiles) {
            files = child;
            break;
        }
    }
    if (!files)
        return nullptr;
    MStructure *result = nullptr;
    for (MStructure *child : files->getChildren())
        if (child->Title == name)
            result = child;
    return result;
}

MStructure *MProjectManagement::getForcedProjectStructureNode(const QString &name)
{
    if (MStructure *node = getProjectStructureNode(name))
        return node;
    if (!lactProject)
        return nullptr;
    ProjectModificationClass local;
    ProjectModificationClass *tracker = GetProjectModification();
    (tracker ? tracker : &local)->createProjectFileStructure(name, lactProject->structureDef.get());
    lactProject->save();
    return getProjectStructureNode(name);
}

MFileHeaderList MProjectManagement::pluginProjectFiles(const QUuid &PlugInGUID)
{
    MFileHeaderList result;
    try {
        for (const MFileHeader &header : db().GetProjectFiles())
            if (header.FileType == CommonStructs::MFileType::fileTypeProject && belongsTo(header, PlugInGUID))
                result.append(header);
    } catch (const std::exception &) {
    }
    return result;
}

bool MProjectManagement::isProjectFileExisting(const QString &, const QUuid &PlugInGUID)
{
    return !pluginProjectFiles(PlugInGUID).isEmpty();
}

QString MProjectManagement::CheckOutProjectFile(
    const QString &DestDir, const QString &name, const QUuid &PlugInGUID, bool CheckNameOfProjectFile)
{
    QString result;
    // The check-out writes only into a folder that exists.
    QDir().mkpath(DestDir);
    for (MFileHeader header : pluginProjectFiles(PlugInGUID)) {
        if (CheckNameOfProjectFile && !header[MFileResolution::resFull].contains(name))
            continue;
        db().SetTempPath(DestDir);
        if (guardedDBStep(
                [&] { return db().CheckoutFile(header, MFileResolutions {MFileResolution::resFull}); })
            != MDBError::errNone)
            continue;
        const QString path = QDir(DestDir).filePath(header[MFileResolution::resFull]);
        if (QFileInfo::exists(path))
            result = path;
    }
    return result;
}

bool MProjectManagement::CheckInProjectFile(const QString &Filename, const QString &name,
    const MFileHeaderList &AttachedFiles, const QUuid &PlugInGUID)
{
    MStructure *node = getForcedProjectStructureNode(name);
    if (node)
        for (const MFileHeader &old : pluginProjectFiles(PlugInGUID))
            guardedDBStep([&] { return db().DeleteFileDB(old); });
    node = getForcedProjectStructureNode(name);
    QUuid guid;
    const MDBError added = guardedDBStep([&] {
        return db().CheckInNewFile(Filename, QString(), QString(), QFileInfo(Filename).fileName(), QString(),
            CommonStructs::MFileType::fileTypeProject, ProjectNow(), QString(), QString(), false, guid);
    });
    llastError = added;
    if (added != MDBError::errNone)
        return false;
    try {
        MFileHeaderList files = db().GetProjectFiles();
        const int idx = files.Index(guid);
        if (idx < 0)
            return false;
        MFileHeader header = files.at(idx);
        MFileHeaderList attached = AttachedFiles;
        db().SetSubFiles(header, attached, true, true);
        if (node) {
            AddFileAssignment(header, node->Guid, MFileAssignmentType::assNode);
            db().updateFileHeader(header);
            db().SetFileParentApp(header, MakeApplication(-1, QString(), PlugInGUID, QStringLiteral("-1")));
        }
    } catch (const std::exception &) {
        return false;
    }
    return true;
}
