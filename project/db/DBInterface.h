#pragma once

// The one object through which the application reads and writes project
// databases: projects, files, structure definitions and nodes. It keeps one
// connection, used from the main thread only, so calls never overlap.
//
// Results are MDBError values. What the database itself reports (a file
// that cannot be opened, a failed statement, a lost connection) is thrown
// as EDBError (DBConnection.h) and reaches the caller, except where a
// listing skips a file that is not a usable project database.

#include "common/records/Records.h"
#include "project/db/DBConnection.h"
#include "project/db/DBRecords.h"
#include "project/db/DBSchema.h"
#include "project/db/ProjectHeaderList.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

enum class MDBError : std::uint8_t {
    errNone,
    errNoDBOpenend,
    errDBAccessError,
    errNotImplemented,
    errNothingDone,
    errUnknown,
};

using CommonStructs::TProceedEvent;

class TDBInterface
{
public:
    TDBInterface();
    virtual ~TDBInterface();
    TDBInterface(const TDBInterface &) = delete;
    TDBInterface &operator=(const TDBInterface &) = delete;

    // The all-users documents folder + "Quiro/2013/".
    static QString defaultProjectPath();

    // The check-out folder when it exists, else the system's temporary
    // folder + "Quiro".
    QString TempPath() const;
    void SetTempPath(const QString &path) { LTempPath = path; }
    QString ProjectPath() const { return LProjectPath; }
    void SetProjectPath(const QString &path) { LProjectPath = path; }

    // Points the connection at a database file of the current kind (the
    // server database for the server kind); closes nothing.
    void SetConnection(const QString &file);

    // A project is open: a project row is chosen and the connection is up.
    bool IsProjectOpen() const;

    // Largest id of a column of the schema; 0 unless a project is open.
    int GetMaxID(QLatin1StringView table, QLatin1StringView column);
    int GetMaxFileID();
    // Largest project id; 0 when not connected.
    int GetMaxProjectID();

    // Projects (listing upgrades each project database file it reads; the
    // server database is upgraded when a project is opened).
    MProjectHeaderList GetProjects();
    MDBError OpenProject(const QUuid &Guid);
    MDBError OpenProject(const QUuid &Guid, const QString &Filename);
    MDBError CloseProject();
    MDBError NewProjectFile(const QString &DBFilename, const QString &ProjectName, const QString &Editor,
                            const QString &Marker, const QDateTime &Created, const QDateTime &Modified,
                            const QUuid &Guid, MProjectHeader &header);
    MDBError AddProject(const QString &Name, const QString &Editor, const QString &Marker,
                        const QDateTime &Created, const QDateTime &Modified, const QUuid &Guid,
                        MProjectHeader &header);
    MDBError UpdateProject(MProjectHeader &data, bool RecalcSize);
    MDBError DeleteProject(const MProjectHeader &header);

    // Set when the last upgrade had to add the editor column of the project
    // table: that database keeps its project names in the old layout.
    bool MustFixProjectName() const { return mustFixProjectName; }

    TProceedEvent OnCheckInProceedEvent;
    TProceedEvent OnCheckOutProceedEvent;
    TProceedEvent OnGetFileProceedEvent;
    TProceedEvent OnGetFileDataProceedEvent;

private:
    const TDBSettings &settings() const;
    // folder + separator + name; one separator when the folder ends in one.
    static QString joinPath(const QString &folder, const QString &name);

    // Schema of the connected database.
    void CreateTables(int level);
    bool TableExists(QLatin1StringView table);
    bool ColumnExists(QLatin1StringView table, QLatin1StringView column);
    void AddMissingColumn(QLatin1StringView table, QLatin1StringView column);
    // Brings a project database up to date in one transaction. False, with
    // nothing changed, when the database is no project database.
    bool UpgradeTables();
    // What an upgrade of the connected database has to add.
    struct UpgradePlan {
        std::optional<int> tableLevel; // for CreateTables
        QList<DBSchema::MUpgradeColumn> columns;
        bool IsEmpty() const { return !tableLevel && columns.isEmpty(); }
    };
    UpgradePlan plannedUpgrade();
    // The schema's column of that name; throws for any other name.
    static const DBSchema::MColumnDef &schemaColumn(QLatin1StringView table, QLatin1StringView column);
    // The only field of the first row, when there is such a row.
    static std::optional<QVariant> singleValue(const QList<QSqlRecord> &rows);

    void readProjectRows(const QString &database, MProjectHeaderList &result);
    // Connects to one database, upgrades it when asked, reads its rows,
    // disconnects.
    void listDatabase(const QString &database, bool upgrade, MProjectHeaderList &result);
    // The UPDATE of the open project's row (with the size sum when asked);
    // the number of rows changed.
    int writeProjectRow(MProjectHeader &data, bool RecalcSize);
    // Opens the listed project with that row id and database file.
    void reopenProject(qint32 index, const QString &database);
    MDBError openProjectWhere(const std::function<bool(const MProjectHeader &)> &match);
    QString serverDatabasePath() const;

    QString LTempPath;
    QString LProjectPath;
    QString LCurrDatabase;
    std::unique_ptr<MProjectHeaderList> LProjectList;
    QStringList LTempFiles;
    qint32 LOpenProjectDBIndex = -1;
    bool mustFixProjectName = false;

    TDBConnection m_connection;
};
