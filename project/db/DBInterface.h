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
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class MDBError : std::uint8_t {
    errNone,
    errNoDBOpenend,
    errDBAccessError,
    errNotImplemented,
    errNothingDone,
    errUnknown,
};

using CommonStructs::TProceedEvent;

// The versions of a new file as bytes the caller has read already. Name is
// the file's name without folder; an empty version is not stored.
struct MNewFileContents
{
    QString Name;
    QByteArray Full;
    QByteArray Thumb;
    QByteArray Small;
};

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

    // Structure definitions and node data of the open project. A save
    // replaces the project's rows as a whole, in one transaction: a failure
    // leaves the previous tree. Row ids are new on every save; GUIDs stay.
    MDBError GetProjectStructureDef(std::unique_ptr<MStructureDef> &hierarchy);
    // Also sets every definition's DBIndex (and its user types' references).
    MDBError SetProjectStructureDef(MStructureDef *hierarchy);
    // Nodes bound by row id to definitionRoot (none: no node has one).
    MDBError GetProjectData(std::unique_ptr<MStructure> &hierarchy, const MStructureDef *definitionRoot);
    // With one slot per stored time span; a span of no node in the tree has
    // none as its node.
    MDBError GetProjectData(std::unique_ptr<MStructure> &hierarchy, QList<MTimeSlot> &timeSlots,
                            const MStructureDef *definitionRoot);
    // The definitions must be saved first: nodes find theirs by GUID among
    // the stored ones (and their DBIndex is set from there).
    MDBError SetProjectData(const MStructure *hierarchy);
    // Replaces the stored rows of one node and its subtree.
    MDBError StoreNode(const MStructure *Node2Save);
    std::unique_ptr<MStructure> GetNodeWithoutParamsAndTime(const QUuid &Guid);
    // Row ids in the open project; 0 when not open or not found.
    int GetNodeDBIndex(const QUuid &Guid, int &sortid);
    int GetNodeDBIndex(const QUuid &Guid);
    int GetFileDBIndex(const QUuid &Guid);
    int GetAppDBIndex(const QUuid &Guid);

    // Files of the open project (DBInterfaceFiles.cpp). The lists are new.
    MFileHeaderList GetFilesInProject(const QUuid &appGuid, const QUuid &FileGUID, const CommonStructs::MFileTypes &types);
    MFileHeaderList GetFilesInProject(const CommonStructs::MFileTypes &types);
    MFileHeaderList GetFilesInProject(const QUuid &FileGUID);
    MFileHeaderList GetProjectFiles();
    MFileHeaderList GetProjectFiles(const QUuid &appGuid);
    // Check-outs write into TempPath + the file's relative folder; a row
    // whose folder or name would lead elsewhere is refused with
    // errDBAccessError and writes nothing.
    MDBError CheckoutFile(MFileHeader &header, MFileResolutions Resolutions);
    MDBError CheckoutFile(const QUuid &FileGUID, MFileResolutions Resolutions, MFileHeader &header);
    MFileHeaderList CheckoutFiles(const CommonStructs::MFileTypes &types, MFileResolutions Resolutions);
    MFileHeaderList CheckoutFiles(const CommonStructs::MFileTypes &types, MFileResolutions Resolutions,
                                  const MFileHeaderList &FilesInProject);
    // Path: the folder of the files; empty for the header's check-out folder.
    MDBError CheckInFile(MFileHeader &header, bool UpdateSize, MFileResolutions UpdateContent,
                         const QString &Path);
    void updateFileHeader(const MFileHeader &FileHeader);
    MDBError CheckInFiles(MFileHeaderList *files, bool UpdateSize, MFileResolutions UpdateContent);
    // Path is the folder relative to the check-out folder that the row keeps.
    // With deleteFiles a source file goes once its stored copy has been read
    // back at its full size.
    MDBError CheckInNewFile(const QString &Filename_Full, const QString &FileName_Thumb,
                            const QString &FileName_Small, const QString &Caption, const QString &Path,
                            CommonStructs::MFileType FileType, const QDateTime &CreationDate, const QString &EXIF,
                            const QString &MD5Tag, bool deleteFiles, QUuid &FileGUID);
    MDBError CheckInNewFile(const QString &Filename_Full, const QString &FileName_Thumb,
                            const QString &FileName_Small, const QString &Caption, const QString &Path,
                            CommonStructs::MFileType FileType, const QDateTime &CreationDate, const QString &EXIF,
                            const QString &MD5Tag, bool deleteFiles);
    // The same from bytes in memory: nothing is read from disk, so what was
    // read once is what is stored.
    MDBError CheckInNewFile(const MNewFileContents &Contents, const QString &Caption, const QString &Path,
        CommonStructs::MFileType FileType, const QDateTime &CreationDate, const QString &EXIF,
        const QString &MD5Tag, QUuid &FileGUID);
    MDBError CheckInNewFiles(const QStringList &Filenames, const QStringList &FileNames_Thumb,
                             const QStringList &FileNames_Small, const QStringList *Captions, const QString &Path,
                             CommonStructs::MFileType FileType, const QList<QDateTime> *CreationDates,
                             const QStringList *EXIFs, const QStringList *MD5Tags, QList<QUuid> *FileGUIDs,
                             bool deleteFiles);
    // The file's row and its assignment rows, together.
    MDBError DeleteFileDB(const MFileHeader &header);
    // One write transaction of the files table around several check-ins
    // made while it lives (each becomes a savepoint of it), so that a long
    // import commits once; rolled back unless committed. Null without an
    // open project.
    std::unique_ptr<TDBTransaction> BeginFilesBatch()
    {
        if (!IsProjectOpen())
            return nullptr;
        return std::make_unique<TDBTransaction>(m_connection, QList<QLatin1StringView> {DBSchema::Files});
    }

    // Assignments, sub-files and applications of files
    // (DBInterfaceAssignments.cpp).
    MDBError ReadFileAssignments(MFileHeader &header);
    MDBError readFileAttachments(MFileHeader &header);
    MDBError ReadFileApplications(MFileHeader &header);
    MDBError WriteFileApplications(MFileHeader &header);
    // Replaces the file's assignment rows in one transaction.
    MDBError WriteFileAssignments(const MFileHeader &header);
    bool SetSubFiles(const MFileHeader &MainFile, MFileHeaderList &SubFiles, bool RemoveOldSubfiles, bool SaveToDB);
    bool SetSubFiles(const QUuid &MainFile, MFileHeaderList &SubFiles);
    bool SetFileParentApp(MFileHeader &header, const MApplication &app);

    // Every file a check-out wrote; they go when the object does.
    const QStringList &TempFiles() const { return LTempFiles; }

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
    void AddMissingColumn(QLatin1StringView table, QLatin1StringView column);
    // What an upgrade of the connected database has to add, from one read
    // of its catalogue.
    struct UpgradePlan {
        bool projectDatabase = false; // it holds the projects table
        std::optional<int> tableLevel; // for CreateTables
        QList<DBSchema::MUpgradeColumn> columns;
        bool IsEmpty() const { return !tableLevel && columns.isEmpty(); }
        bool Lacks(QLatin1StringView table, QLatin1StringView column) const;
    };
    UpgradePlan plannedUpgrade();
    // Whether the database has every table and column already, told from
    // the texts its tables were made with; false also where that cannot be
    // told this way.
    bool schemaIsCurrent();
    // Brings a project database up to date in one transaction. False, with
    // nothing changed, when the database is no project database.
    bool UpgradeTables();
    // The same after the plan was made already.
    bool upgradeBy(const UpgradePlan &needed);
    // The schema's column of that name; throws for any other name.
    static const DBSchema::MColumnDef &schemaColumn(QLatin1StringView table, QLatin1StringView column);
    // The only field of the first row, when there is such a row.
    static std::optional<QVariant> singleValue(const QList<TDBRow> &rows);

    // The rows of the projects table; withEditor when it has that column.
    void readProjectRows(const QString &database, bool withEditor, MProjectHeaderList &result);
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

    // Node data (DBInterfaceStructure.cpp).
    struct NodeCounters {
        int node = 0;
        int span = 0;
        int integer = 0;
        int string = 0;
        int stamp = 0;
        int sort = 0;
    };
    NodeCounters nodeCounters(int firstSortId);
    // Pre-order from root; the first failing node insert stops the walk.
    MDBError insertSubtree(const MStructure &root, int parentId, NodeCounters &counters);
    void insertNodeRows(const MStructure &node, int nodeId, NodeCounters &counters);
    // Copies the stored definition ids into the nodes' definitions.
    void resolveDefinitionIds(const MStructure &hierarchy);
    void deleteProjectRows(QLatin1StringView table);
    void deleteRowsOfNodes(const QList<int> &nodeIds, const MStructure &subtree);
    TDBParams projectParam() const;

    // Files (DBInterfaceFiles.cpp).
    MFileHeader ReadFileHeader(const TDBRow &row) const;
    // Writes the stored contents of one row into the header's check-out
    // folder; false (nothing written) when the row's folder or name is not
    // safe.
    bool WriteContentFiles(MFileHeader &header, const TDBRow &row, MFileResolutions Resolutions);
    void readFileDetails(MFileHeader &header);
    void proceed(const TProceedEvent &event, const QString &message, int index, int count) const;
    void addTempFile(const QString &path);
    // Applications and assignments of a header, in the caller's transaction.
    MDBError writeApplications(MFileHeader &header);
    MDBError writeAssignments(const MFileHeader &header);
    // The stored sources of a new file, deleted once read back in full.
    struct StoredSource {
        QLatin1StringView column;
        QString file;
        qint64 size = 0;
    };
    struct StoredFile {
        int id = 0;
        QList<StoredSource> sources;
    };
    void deleteStoredSources(const StoredFile &file);
    // The row of a new file, in a transaction (a savepoint within a batch);
    // id is the new row's.
    MDBError insertNewFile(const MNewFileContents &Contents, const QString &Caption, const QString &Path,
        CommonStructs::MFileType FileType, const QDateTime &CreationDate, const QString &EXIF,
        const QString &MD5Tag, const QUuid &FileGUID, int &id);
    std::vector<StoredFile> *m_deferredDeletions = nullptr; // while a batch runs

    QString LTempPath;
    QString LProjectPath;
    QString LCurrDatabase;
    std::unique_ptr<MProjectHeaderList> LProjectList;
    QStringList LTempFiles;
    qint32 LOpenProjectDBIndex = -1;
    bool mustFixProjectName = false;

    TDBConnection m_connection;
};
