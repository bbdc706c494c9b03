#pragma once

// One project of the base application while it is open or being created:
// its header, its node tree with the time management over it, and its
// definition tree. Freeing an opened project adds the time it was open,
// saves the node tree and closes the database.

#include "app/core/DBGuard.h"
#include "project/db/DBInterface.h"
#include "project/db/DBRecords.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"
#include "project/tree/TimeManagement.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>

class MProject
{
public:
    // The caption of the root's integer property that holds the seconds
    // spent in the project, and of its string property naming the
    // configuration it was made from.
    static inline const QString ProjectTimeCaption = QStringLiteral("ProjectTime");
    static inline const QString SelectedConfigCaption = QStringLiteral("selectedConfig");

    MProject() = default;
    ~MProject();
    MProject(const MProject &) = delete;
    MProject &operator=(const MProject &) = delete;

    // Opens the project's database and loads both trees; lastError tells
    // how it went, opened whether the project is open.
    static std::unique_ptr<MProject> open(const MProjectHeader &header);
    // The first listed project with that GUID (and, when given, a database
    // of that file name, any case); errNoDBOpenend when none is listed.
    static std::unique_ptr<MProject> open(const QUuid &PrjGUID);
    static std::unique_ptr<MProject> open(const QUuid &PrjGUID, const QString &Filename);
    // Creates the database file (DBFilename, in the project folder) with
    // the project row and its first structure, then closes it again.
    static std::unique_ptr<MProject> create(const QString &DBFilename,
        const QString &selectedConfigurationsFile, const QString &selectedConfig,
        const QString &selectedConfigurationsTypesFile, const QString &neuesProjektFName,
        const QString &neuesProjektFBearbeiter, const QString &neuesProjektFMarker,
        const QDateTime &CreatinDateTime);

    // Definitions, then nodes.
    MDBError save();
    static TDBInterface &getDB();

    int ProjectTime() const;
    void setProjectTime(int seconds);
    // "1 Minute(n)", "1 Stunde(n) 2 Minute(n)".
    QString getProjektverweildauer() const;
    void EnterNode();
    void ExitNode(MStructure *Struct);

    static QString getLevelString(int i);
    // Every node below structure (not itself) whose definition has that
    // kind, parents before descendants.
    static void getAllNodesFromType(
        MStructure *structure, ProjectStructureElemType type, QList<MStructure *> *list);
    // The definition of kind directly below one of parentKind (the child
    // found under the last such parent); with parentKind unknown the first
    // of kind anywhere. Null when none.
    MStructureDef *getStructureTypes(
        ProjectStructureElemType parentKind, ProjectStructureElemType kind) const;
    // "root" bound to the first project definition of def; null without.
    static std::unique_ptr<MStructure> createRootNode(MStructureDef *def);
    static std::unique_ptr<MStructureDef> createStructureDef();
    // A bound root whose definition is not one of def's (a bare root made for
    // definitions a file replaced) is bound to def's first project
    // definition.
    static void rebindRoot(MStructure *root, MStructureDef *def);
    // Every definition without user types gets "< Standard >".
    static void CheckTypes(MStructureDef *def);
    static QStringList getDefaultTypes(ProjectStructureElemType kind);
    // The built-in definition tree below def; then the types are checked
    // and the project is saved.
    void createDefaultDefinition(MStructureDef *def);
    // The built-in definition tree below def, types checked; saves nothing.
    static void fillDefaultDefinition(MStructureDef *def);
    // Makes root the node tree (and the time management follow it).
    void setRoot(std::unique_ptr<MStructure> root);

    MProjectHeader Header;
    std::unique_ptr<MTimeManagement> TimeMngmt;
    std::unique_ptr<MStructure> Root;
    MDBError lastError = MDBError::errNone;
    MStructure *lastNode = nullptr; // not owned
    std::unique_ptr<MStructureDef> structureDef;
    bool opened = false;

protected:
    QDateTime OpenTime;
    QDateTime CloseTime;

private:
    void openHeader(const MProjectHeader &header);
    // A found listing entry opened, or errNoDBOpenend.
    static std::unique_ptr<MProject> openListed(const QUuid &PrjGUID, const QString *Filename);
};
