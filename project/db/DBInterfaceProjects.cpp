// The project operations of the database interface object: listing,
// creating, opening, closing, adding, updating and deleting projects.

#include "project/db/DBInterface.h"

#include "common/system/Utilities.h"

#include <QDir>
#include <QFileInfo>

#include <type_traits>

namespace {

// Whether two database paths name the same project database (file name,
// any folder, any case), as a project is looked up by its file name.
bool sameDatabaseFile(const QString &a, const QString &b)
{
    return DatabaseFileKey(a) == DatabaseFileKey(b);
}

// Runs work and then restore, also when work throws. An error of restore
// after a failed work is dropped: the first error is the one the caller
// needs to see.
template <typename Work, typename Restore>
auto withRestore(Work work, Restore restore)
{
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            restore();
        } else {
            auto result = work();
            restore();
            return result;
        }
    } catch (...) {
        try {
            restore();
        } catch (const std::exception &) {
        }
        throw;
    }
}

} // namespace

void TDBInterface::readProjectRows(const QString &database, bool withEditor, MProjectHeaderList &result)
{
    // Without the editor column the rows are all of the old layout. Fields
    // by their place: a listing reads every row of every database.
    const QString editor = withEditor ? QStringLiteral("editor") : QStringLiteral("NULL AS editor");
    m_connection.SelectEach(QStringLiteral("SELECT id, project_name, pguid, created, modified, marker, ") + editor
            + QStringLiteral(", filesize FROM Quiro_Projects"),
        {}, [&](const TDBRow &row) {
            MProjectHeader header;
            header.Database = database;
            header.DBIndex = row.value(0).toInt();
            header.PName = row.value(1).toString();
            header.Marker = row.value(5).toString();
            const QVariant editorValue = row.value(6);
            // A row without an editor value dates from before the editor
            // column: it keeps the editor in project_name and the name in
            // marker. Rows written since always carry an editor text, empty
            // or not.
            if (editorValue.isNull()) {
                header.Editor = header.PName;
                header.PName = header.Marker;
                header.Marker.clear();
            } else {
                header.Editor = editorValue.toString();
            }
            header.Guid = TextToGUID(row.value(2).toString());
            header.SizeInBytes = DBInt64FromValue(row.value(7));
            header.CreationDate = DBDateFromValue(row.value(3));
            header.ModificationDate = DBDateFromValue(row.value(4));
            result.Append(header);
            LProjectList->Append(header);
        });
}

void TDBInterface::listDatabase(const QString &database, bool upgrade, MProjectHeaderList &result)
{
    SetConnection(database);
    m_connection.Connect();
    withRestore(
        [&]() {
            mustFixProjectName = false;
            // One read of the catalogue answers all: a database without
            // project tables (a fresh server database, another program's
            // file) lists nothing; an upgraded one has the editor column; a
            // server database is listed without an upgrade, so it may still
            // lack it.
            const UpgradePlan plan = plannedUpgrade();
            if (!plan.projectDatabase)
                return;
            if (upgrade)
                upgradeBy(plan);
            readProjectRows(database, upgrade || !plan.Lacks(DBSchema::Projects, QLatin1StringView("editor")),
                result);
        },
        [&]() { m_connection.Disconnect(); });
}

MProjectHeaderList TDBInterface::GetProjects()
{
    MProjectHeaderList result;
    if (LProjectList)
        LProjectList->Clear();
    else
        LProjectList = std::make_unique<MProjectHeaderList>();
    if (LProjectPath.isEmpty())
        LProjectPath = defaultProjectPath();

    if (settings().IsServerKind()) {
        // A listing never changes the shared server's schema; opening a
        // project upgrades it.
        listDatabase(serverDatabasePath(), false, result);
        return result;
    }
    const QString extension = settings().GetDatabaseExtension();
    if (extension.isEmpty())
        return result;
    const QFileInfoList entries =
        QDir(LProjectPath)
            .entryInfoList({QStringLiteral("*") + extension}, QDir::Files | QDir::Hidden | QDir::System,
                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        // One file that is no project database, damaged or locked must not
        // stop the listing; it is skipped and left as it is.
        try {
            listDatabase(joinPath(LProjectPath, entry.fileName()), true, result);
        } catch (const std::exception &) {
        }
    }
    return result;
}

MDBError TDBInterface::openProjectWhere(const std::function<bool(const MProjectHeader &)> &match)
{
    m_connection.Disconnect();
    if (!LProjectList)
        GetProjects();
    const MProjectHeader *found = nullptr;
    for (const MProjectHeader &header : LProjectList->Items()) {
        if (match(header)) {
            found = &header;
            break;
        }
    }
    if (!found) {
        LOpenProjectDBIndex = -1;
        return MDBError::errNoDBOpenend;
    }
    const MProjectHeader header = *found;
    SetConnection(header.Database);
    LCurrDatabase = header.Database;
    try {
        m_connection.Connect();
        LOpenProjectDBIndex = header.DBIndex;
        if (!UpgradeTables()) {
            // The file no longer holds a project database.
            CloseProject();
            return MDBError::errNoDBOpenend;
        }
    } catch (...) {
        CloseProject();
        throw;
    }
    return MDBError::errNone;
}

MDBError TDBInterface::OpenProject(const QUuid &Guid)
{
    return openProjectWhere([&](const MProjectHeader &header) { return header.Guid == Guid; });
}

MDBError TDBInterface::OpenProject(const QUuid &Guid, const QString &Filename)
{
    return openProjectWhere([&](const MProjectHeader &header) {
        return header.Guid == Guid && sameDatabaseFile(header.Database, Filename);
    });
}

MDBError TDBInterface::CloseProject()
{
    m_connection.Disconnect();
    LOpenProjectDBIndex = -1;
    LCurrDatabase.clear();
    return MDBError::errNone;
}

MDBError TDBInterface::NewProjectFile(const QString &DBFilename, const QString &ProjectName,
                                      const QString &Editor, const QString &Marker, const QDateTime &Created,
                                      const QDateTime &Modified, const QUuid &Guid, MProjectHeader &header)
{
    const bool server = settings().IsServerKind();
    if (settings().DatabaseType == MDatabaseType::dbMSAccess && !QFileInfo::exists(DBFilename))
        TDBConnection::CreateDatabaseFile(DBFilename);
    if (LProjectPath.isEmpty())
        LProjectPath = defaultProjectPath();

    const QString database =
        server ? serverDatabasePath() : joinPath(LProjectPath, QFileInfo(DBFilename).fileName());
    m_connection.Disconnect();
    SetConnection(database);
    LCurrDatabase = database;
    m_connection.Connect();

    // One server database holds every project: its tables are made once,
    // by the first project, and kept up to date after that.
    if (!server || !UpgradeTables()) {
        TDBTransaction transaction(m_connection);
        CreateTables(0);
        transaction.Commit();
    }
    return AddProject(ProjectName, Editor, Marker, Created, Modified, Guid, header);
}

MDBError TDBInterface::AddProject(const QString &Name, const QString &Editor, const QString &Marker,
                                  const QDateTime &Created, const QDateTime &Modified, const QUuid &Guid,
                                  MProjectHeader &header)
{
    header = MProjectHeader();
    if (!m_connection.Connected())
        return MDBError::errNoDBOpenend;

    int id = 0;
    int inserted = 0;
    {
        // Others wait until the new row is in, so no id is given twice.
        TDBTransaction transaction(m_connection, {DBSchema::Projects});
        id = GetMaxProjectID() + 1;
        inserted = m_connection.Execute(
            QStringLiteral("INSERT INTO Quiro_Projects (id, project_name, editor, pguid, created, modified, "
                           "marker, filesize) VALUES(:pid, :pproject_name, :pproject_editor, :pguid, "
                           ":pcreated, :pmodified, :pmarker, :psize)"),
            {{QStringLiteral(":pid"), id},
             {QStringLiteral(":pproject_name"), DBTextValue(Name)},
             {QStringLiteral(":pproject_editor"), DBTextValue(Editor)},
             {QStringLiteral(":pguid"), GUIDToString(Guid)},
             {QStringLiteral(":pcreated"), DBDateValue(Created)},
             {QStringLiteral(":pmodified"), DBDateValue(Modified)},
             {QStringLiteral(":pmarker"), DBTextValue(Marker)},
             {QStringLiteral(":psize"), qint64(0)}});
        transaction.Commit();
    }
    if (inserted <= 0)
        return MDBError::errDBAccessError;

    header.PName = Name;
    header.Editor = Editor;
    header.Marker = Marker;
    header.Guid = Guid;
    header.Database = LCurrDatabase;
    header.SizeInBytes = 0;
    header.CreationDate = Created;
    header.ModificationDate = Modified;
    header.DBIndex = id;
    if (!LProjectList)
        LProjectList = std::make_unique<MProjectHeaderList>();
    LProjectList->Append(header);
    return MDBError::errNone;
}

int TDBInterface::writeProjectRow(MProjectHeader &data, bool RecalcSize)
{
    if (RecalcSize) {
        const QString sql = QStringLiteral("SELECT SUM(filesize) FROM Quiro_Files WHERE project_ref = :pprjid");
        const TDBParams byProject = {{QStringLiteral(":pprjid"), LOpenProjectDBIndex}};
        // The sum over no files is NULL, which reads as 0.
        if (const auto sum = singleValue(m_connection.Select(sql, byProject)))
            data.SizeInBytes = DBInt64FromValue(*sum);
    }
    QString sql = QStringLiteral("UPDATE Quiro_Projects SET project_name = :pname, editor = :peditor, "
                                 "created = :pcreated, modified = :pmodified, ");
    if (RecalcSize)
        sql += QStringLiteral("filesize = :psize, ");
    sql += QStringLiteral("marker = :pmarker WHERE pguid = :pguid");
    TDBParams params = {{QStringLiteral(":pname"), DBTextValue(data.PName)},
                        {QStringLiteral(":peditor"), DBTextValue(data.Editor)},
                        {QStringLiteral(":pcreated"), DBDateValue(data.CreationDate)},
                        {QStringLiteral(":pmodified"), DBDateValue(data.ModificationDate)},
                        {QStringLiteral(":pmarker"), DBTextValue(data.Marker)},
                        {QStringLiteral(":pguid"), GUIDToString(data.Guid)}};
    if (RecalcSize)
        params.append({QStringLiteral(":psize"), data.SizeInBytes});
    return m_connection.Execute(sql, params);
}

void TDBInterface::reopenProject(qint32 index, const QString &database)
{
    if (!LProjectList)
        return;
    for (const MProjectHeader &header : LProjectList->Items()) {
        if (header.DBIndex == index && header.Database == database) {
            const MProjectHeader previous = header;
            OpenProject(previous.Guid, previous.Database);
            return;
        }
    }
}

MDBError TDBInterface::UpdateProject(MProjectHeader &data, bool RecalcSize)
{
    // Within a file kind every project has row id 1: the database file
    // tells which project is meant.
    if (IsProjectOpen() && data.DBIndex == LOpenProjectDBIndex
        && sameDatabaseFile(data.Database, LCurrDatabase))
        return writeProjectRow(data, RecalcSize) <= 0 ? MDBError::errNothingDone : MDBError::errNone;

    const bool wasOpen = IsProjectOpen();
    const qint32 previousIndex = LOpenProjectDBIndex;
    const QString previousDatabase = LCurrDatabase;
    if (wasOpen)
        CloseProject();
    if (OpenProject(data.Guid, data.Database) != MDBError::errNone || !IsProjectOpen())
        return MDBError::errNoDBOpenend;
    const int changed = withRestore([&]() { return writeProjectRow(data, RecalcSize); },
                                    [&]() {
                                        CloseProject();
                                        if (wasOpen)
                                            reopenProject(previousIndex, previousDatabase);
                                    });
    return changed <= 0 ? MDBError::errNothingDone : MDBError::errNone;
}

MDBError TDBInterface::DeleteProject(const MProjectHeader &header)
{
    const bool wasConnected = m_connection.Connected();
    const TDBTarget previous = m_connection.Target();
    m_connection.Disconnect();
    SetConnection(header.Database);
    const int deleted = withRestore(
        [&]() {
            m_connection.Connect();
            return m_connection.Execute(QStringLiteral("DELETE FROM Quiro_Projects WHERE id = :pid"),
                                        {{QStringLiteral(":pid"), header.DBIndex}});
        },
        [&]() {
            m_connection.Disconnect();
            m_connection.SetTarget(previous);
            if (wasConnected)
                m_connection.Connect();
        });
    return deleted <= 0 ? MDBError::errDBAccessError : MDBError::errNone;
}
