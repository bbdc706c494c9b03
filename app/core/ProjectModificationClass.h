#pragma once

// The one object through which the base application changes the structure
// of the open project and reports it: structure configuration files (a
// definition tree and a node tree), chains of nodes inserted into the
// project's tree (default structure, project-file node, the date node of
// imported pictures), dropped pictures, deleted nodes and definition chains.

#include "project/db/DBRecords.h"
#include "project/tree/StructureDef.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MProject;
class MStructure;
class QTreeWidgetItem;
namespace CommonStructs {
class TDragDropInformation;
}

// One node of a chain to create: title name, bound to the definition of
// kind toType directly below one of kind fromType.
struct ProjectstructureCreateElem
{
    ProjectStructureElemType fromType = ProjectStructureElemType::project;
    ProjectStructureElemType toType = ProjectStructureElemType::project;
    QString name;
};

// Template nodes of a chain, each naming the one before as its parent; none
// is in a child list.
using MStructureChain = std::vector<std::unique_ptr<MStructure>>;

class ProjectModificationClass
{
public:
    std::function<void(const QString &message, double value)> OnProceedEvent;
    std::function<void(ProjectModificationClass *sender)> OnProjectChanged;

    // Nothing (false) when the file is missing, unreadable or has another
    // root. Otherwise name and version are read, and each stored tree
    // replaces the one passed; a part the file lacks leaves its tree alone.
    // Loaded nodes are bound to the definitions of their GUIDs. The version
    // element is read as "version" or "Version" and written "version".
    static bool LoadData(const QString &Filename, std::unique_ptr<MStructure> &root,
        std::unique_ptr<MStructureDef> &Def, QString &name, double &version, bool loadVisibility,
        bool loadTypes);
    // Writes the file with the trees that are given (null: left out).
    // Throws MXmlError when the file cannot be written.
    static void saveData(const QString &Filename, const MStructure *root, const MStructureDef *Def,
        const QString &name, double version, bool saveVisibility, bool saveTypes);

    void fireProjectChanged();
    void fireProceedEvent(const QString &Msg, double val);
    void ModificationStart() { }
    void ModificationStop() { fireProjectChanged(); }
    // Shows the message and value in the progress window.
    static void OnProceedEventHandler(const QString &Msg, double val);

    // Inserts the chain below structure (null: the root) of project (null:
    // the active one). True only when a node was created and no step
    // failed; path receives the root and the nodes passed; the node titled
    // name (when given) becomes the project's lastNode.
    bool AddStructure(const MStructureChain &list, const QString &name, MProject *project,
        MStructure *structure, QList<MStructure *> *path);
    // AddStructure, then a time span from time2 to time on the node reached.
    bool initNode(const MStructureChain &list, MStructure *structure, MProject *project,
        QList<MStructure *> *path, const QString &name, const QDateTime &time, const QDateTime &time2);
    // Template nodes of the entries, or nothing when a definition is missing.
    static MStructureChain buildChain(const QList<ProjectstructureCreateElem> &entries, MProject &project);
    // Builds and inserts a chain below the root at the current time.
    bool insertChain(const QList<ProjectstructureCreateElem> &entries, MProject &project);
    bool createDefaultProjectStructure(MProject *actProject);
    bool createProjectFileStructure(const QString &name, MStructureDef *structureDef = nullptr);
    // Files newly checked in are filed under "Daten" > day > "Fotos" of the
    // day of the first new file (its check-in or creation date as asked;
    // now otherwise). Always false.
    bool checkNewCheckedInFiles(
        const QList<QUuid> &FileGUIDs, MFileHeaderList &headers, bool useCheckInDate, bool useCreationDate);
    bool DragDropPicture(const CommonStructs::TDragDropInformation &info);
    bool deleteSelectedNode(QTreeWidgetItem *SelectedTN, QTreeWidgetItem *RootNode);
    // Walks (and completes) a chain of definitions below def. Always true.
    static bool AddDefinitionStructure(QList<TPSETNamePair> &list, MStructureDef *def, bool clearList);

    // The text a filing date gets as a node title: day, month and year
    // with leading zeros ("07.05.2013"), whatever the user's locale.
    static QString DateNodeTitle(const QDate &date);
    // The number of the structure node a tree item stands for; -1 when none.
    static int TreeNodeNumber(const QTreeWidgetItem *item);
};

ProjectModificationClass *GetProjectModification();
ProjectModificationClass *CreateProjectModification();
void FreeProjectModification();
