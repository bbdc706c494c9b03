// File assignments, sub-files and applications of the database interface
// object: what ties a stored file to nodes, time stamps, other files and the
// applications that own it.

#include "project/db/DBInterface.h"

#include "common/system/Utilities.h"

#include <algorithm>

using CommonStructs::MFileType;

namespace {

template <typename E>
E enumOf(int value, E fallback)
{
    if (value < 0 || value > 255)
        return fallback;
    return static_cast<E>(value);
}

} // namespace

MDBError TDBInterface::ReadFileAssignments(MFileHeader &header)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    const QList<TDBRow> rows = m_connection.Select(
        QStringLiteral("SELECT id, file_ref, assign_type, reference, reference_guid, comment "
                       "FROM Quiro_FileAssignments WHERE file_ref = :file_ref ORDER BY id"),
        {{QStringLiteral(":file_ref"), header.ID}});
    if (rows.isEmpty())
        return MDBError::errNothingDone;
    for (const TDBRow &row : rows) {
        MFileAssignment assignment;
        assignment.Typ
            = enumOf(row.value(QStringLiteral("assign_type")).toInt(), MFileAssignmentType::assUnknown);
        // A damaged GUID reads as the null GUID; the other rows still load.
        assignment.AssignedGuid = TextToGUID(row.value(QStringLiteral("reference_guid")).toString());
        assignment.Comment = row.value(QStringLiteral("comment")).toString();
        header.assignments.append(assignment);
    }
    return MDBError::errNone;
}

MDBError TDBInterface::readFileAttachments(MFileHeader &header)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    header.attachments.clear();
    const QList<TDBRow> rows = m_connection.Select(
        QStringLiteral(
            "SELECT filename, path, caption, checkindate, filetype, filesize, fileoriginalsize, id, fguid, "
            "created, exif, md5tag FROM Quiro_Files WHERE id IN (SELECT file_ref FROM "
            "Quiro_FileAssignments WHERE assign_type = :assign_type AND reference = :reference) "
            "ORDER BY id"),
        {{QStringLiteral(":assign_type"), static_cast<int>(MFileAssignmentType::assFileAttachment)},
            {QStringLiteral(":reference"), header.ID}});
    for (const TDBRow &row : rows)
        header.attachments.append(ReadFileHeader(row));
    return rows.isEmpty() ? MDBError::errNothingDone : MDBError::errNone;
}

MDBError TDBInterface::ReadFileApplications(MFileHeader &header)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    header.applications.clear();
    for (const MFileAssignment &assignment : std::as_const(header.assignments)) {
        if (assignment.Typ != MFileAssignmentType::assApplication)
            continue;
        const QList<TDBRow> rows = m_connection.Select(
            QStringLiteral("SELECT app_guid, id, app_name, app_version FROM Quiro_Applications "
                           "WHERE app_guid = :app_guid AND project_ref = :pref ORDER BY id"),
            {{QStringLiteral(":app_guid"), GUIDToString(assignment.AssignedGuid)},
                {QStringLiteral(":pref"), LOpenProjectDBIndex}});
        // An application whose row is missing stays an empty entry.
        MApplication app = MakeApplication(0, QString(), QUuid(), QString());
        if (!rows.isEmpty()) {
            const TDBRow &row = rows.first();
            app = MakeApplication(row.value(QStringLiteral("id")).toInt(),
                row.value(QStringLiteral("app_name")).toString(),
                TextToGUID(row.value(QStringLiteral("app_guid")).toString()),
                row.value(QStringLiteral("app_version")).toString());
        }
        header.applications.append(app);
    }
    if (header.applications.isEmpty() && header.FileType == MFileType::fileTypeProject)
        SetFileApplication(header, PictorAppEntry(QString(DefaultProjectFileAppVersion)), true);
    return MDBError::errNone;
}

MDBError TDBInterface::writeApplications(MFileHeader &header)
{
    if (header.applications.isEmpty())
        return MDBError::errNothingDone;
    MDBError result = MDBError::errNothingDone;
    const QString select = QStringLiteral("SELECT app_guid, id FROM Quiro_Applications "
                                          "WHERE project_ref = :pref AND app_guid = :app_guid ORDER BY id");
    for (MApplication &app : header.applications) {
        const TDBParams key = {{QStringLiteral(":pref"), LOpenProjectDBIndex},
            {QStringLiteral(":app_guid"), GUIDToString(app.Guid)}};
        QList<TDBRow> rows = m_connection.Select(select, key);
        if (rows.isEmpty()) {
            // Rows of this table take their ids from its counter.
            const int inserted = m_connection.Execute(
                QStringLiteral(
                    "INSERT INTO Quiro_Applications (project_ref, app_name, app_guid, app_version) "
                    "VALUES (:pref, :app_name, :app_guid, :app_version)"),
                {{QStringLiteral(":pref"), LOpenProjectDBIndex},
                    {QStringLiteral(":app_name"), DBTextValue(app.Name)},
                    {QStringLiteral(":app_guid"), GUIDToString(app.Guid)},
                    {QStringLiteral(":app_version"), DBTextValue(app.Version)}});
            if (inserted <= 0)
                return MDBError::errDBAccessError;
            rows = m_connection.Select(select, key);
            result = MDBError::errNone;
        }
        if (!rows.isEmpty())
            app.ID = rows.first().value(QStringLiteral("id")).toInt();
    }
    return result;
}

MDBError TDBInterface::WriteFileApplications(MFileHeader &header)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    // Checked and added under the lock, so no application is added twice.
    TDBTransaction transaction(m_connection, {DBSchema::Applications});
    MFileHeader stored = header;
    const MDBError result = writeApplications(stored);
    if (result == MDBError::errDBAccessError)
        return result;
    transaction.Commit();
    header = stored;
    return result;
}

MDBError TDBInterface::writeAssignments(const MFileHeader &header)
{
    const int fileId = header.ID != 0 ? header.ID : GetFileDBIndex(header.Guid);
    const int removed
        = m_connection.Execute(QStringLiteral("DELETE FROM Quiro_FileAssignments WHERE file_ref = :file_ref"),
            {{QStringLiteral(":file_ref"), fileId}});
    // A header without assignments stores as no rows, so that removing the
    // last one (or deleting its node) is not lost.
    if (header.assignments.isEmpty())
        return removed > 0 ? MDBError::errNone : MDBError::errNothingDone;
    int id = GetMaxID(DBSchema::FileAssignments, QLatin1StringView("id")) + 1;
    for (const MFileAssignment &assignment : header.assignments) {
        int reference = 0;
        QString comment = assignment.Comment;
        switch (assignment.Typ) {
        case MFileAssignmentType::assNode:
            reference = GetNodeDBIndex(assignment.AssignedGuid);
            break;
        case MFileAssignmentType::assFileAttachment:
            reference = GetFileDBIndex(assignment.AssignedGuid);
            break;
        case MFileAssignmentType::assApplication: {
            reference = GetAppDBIndex(assignment.AssignedGuid);
            const auto app = std::find_if(header.applications.cbegin(), header.applications.cend(),
                [&](const MApplication &a) { return a.Guid == assignment.AssignedGuid; });
            if (app != header.applications.cend())
                comment = app->Name;
            break;
        }
        case MFileAssignmentType::assTimeStamp:
        case MFileAssignmentType::assUnknown:
            break;
        }
        const int inserted = m_connection.Execute(
            QStringLiteral("INSERT INTO Quiro_FileAssignments (id, file_ref, assign_type, reference, "
                           "reference_guid, comment) VALUES (:id, :file_ref, :assign_type, :reference, "
                           ":reference_guid, :comment)"),
            {{QStringLiteral(":id"), id++}, {QStringLiteral(":file_ref"), fileId},
                {QStringLiteral(":assign_type"), static_cast<int>(assignment.Typ)},
                {QStringLiteral(":reference"), reference},
                {QStringLiteral(":reference_guid"), GUIDToString(assignment.AssignedGuid)},
                {QStringLiteral(":comment"), DBTextValue(comment)}});
        if (inserted <= 0)
            return MDBError::errDBAccessError;
    }
    return MDBError::errNone;
}

MDBError TDBInterface::WriteFileAssignments(const MFileHeader &header)
{
    if (!IsProjectOpen())
        return MDBError::errNoDBOpenend;
    // All rows of the file or none: a failed insert leaves the old ones.
    TDBTransaction transaction(m_connection, {DBSchema::FileAssignments});
    const MDBError result = writeAssignments(header);
    if (result == MDBError::errDBAccessError)
        return result;
    transaction.Commit();
    return result;
}

bool TDBInterface::SetSubFiles(
    const MFileHeader &MainFile, MFileHeaderList &SubFiles, bool RemoveOldSubfiles, bool SaveToDB)
{
    const auto inList = [](const QList<MFileHeader> &list, const QUuid &guid) {
        return std::any_of(list.cbegin(), list.cend(), [&](const MFileHeader &h) { return h.Guid == guid; });
    };
    // A sub-file as read with its main file carries no assignments of its
    // own: they are read before one is changed, so that storing the header
    // keeps the others.
    const auto completed = [&](MFileHeader &header) {
        if (SaveToDB && header.assignments.isEmpty() && IsProjectOpen()) {
            if (header.ID == 0)
                header.ID = GetFileDBIndex(header.Guid);
            ReadFileAssignments(header);
        }
    };
    QList<MFileHeader> old = MainFile.attachments;
    for (qsizetype i = old.size() - 1; i >= 0; --i) {
        MFileHeader &previous = old[i];
        if (inList(SubFiles, previous.Guid) || !RemoveOldSubfiles)
            continue;
        completed(previous);
        for (qsizetype a = previous.assignments.size() - 1; a >= 0; --a) {
            const MFileAssignment &assignment = previous.assignments.at(a);
            if (assignment.Typ == MFileAssignmentType::assFileAttachment
                && assignment.AssignedGuid == MainFile.Guid)
                previous.assignments.removeAt(a);
        }
        if (SaveToDB && IsProjectOpen())
            WriteFileAssignments(previous);
    }
    for (MFileHeader &sub : SubFiles) {
        if (inList(old, sub.Guid))
            continue;
        completed(sub);
        AddFileAssignment(sub, MainFile.Guid, MFileAssignmentType::assFileAttachment);
        if (SaveToDB)
            WriteFileAssignments(sub);
    }
    return true;
}

bool TDBInterface::SetSubFiles(const QUuid &MainFile, MFileHeaderList &SubFiles)
{
    MFileHeader header;
    header.Guid = MainFile;
    header.ID = GetFileDBIndex(MainFile);
    readFileAttachments(header);
    return SetSubFiles(header, SubFiles, true, true);
}

bool TDBInterface::SetFileParentApp(MFileHeader &header, const MApplication &app)
{
    SetFileApplication(header, app, true);
    const MDBError result = CheckInFile(header, false, MFileResolutions(), QString());
    return result == MDBError::errNone || result == MDBError::errNothingDone;
}
