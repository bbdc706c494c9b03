#pragma once

// The template manager: the one owner of the designer's grids. A grid per
// shown structure node sits on a tab page of the main window's page control
// (pages and grids stand in the same order); designer grids sit on a panel.
// It forwards the editing commands to the active grid, owns the design set,
// stores the entered values as node properties and writes the export
// document.

#include "formdesigner/grid/GridControl.h"
#include "formdesigner/templates/DesignSet.h"
#include "formdesigner/templates/QFPatterns.h"
#include "formdesigner/templates/QFPrintDocument.h"

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MStructure;
struct MProperty;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace stXMLarchive {
class MXmlArchive;
}

// What the manager needs of the open project: its tree, the node selected
// in the project tree, and the database write. The designer's adapter
// implements it; tests use a fake.
class MQFProjectAccess
{
public:
    virtual ~MQFProjectAccess() = default;
    // The project's structure root; null without a project.
    virtual MStructure *projectRoot() = 0;
    // The node selected in the project tree; null when none.
    virtual MStructure *selectedNode() = 0;
    // Selects the node in the project tree.
    virtual void selectNode(MStructure *node) = 0;
    // Writes the whole project (nodes and properties) to the database.
    virtual void writeProject(MStructure *root) = 0;
    virtual QString projectName() = 0;
    virtual QDateTime creationDate() = 0;
    // A structure dialog may free the tree's nodes: before it, the access
    // notes the GUIDs of the nodes it points to; after it, it finds them
    // again under the current root.
    virtual void beginTreeChange() { }
    virtual void endTreeChange() { }
};

// What is exported, and how.
struct MQFExportDef
{
    MQFExportType_ Typ = MQFExportType_::exportXMLFile;
    bool CompleteProject = false;
    bool InOneSheet = true;
    ProjectStructureElemType SeparateStructs = ProjectStructureElemType::room;
};

// A tab page of a node grid as the manager keeps it; the page control
// mirrors these when there is one.
struct MQFTabPage
{
    QString caption;
    QString hint; // the node's GUID, registry form
    bool visible = true;
    QWidget *page = nullptr; // the page control's page; null without one
};

class twQFVorlage : public MDesignGrids
{
public:
    // dataFolder and programFolder hold the local and factory design sets.
    twQFVorlage(const QString &dataFolder = QString(), const QString &programFolder = QString());
    ~twQFVorlage() override;
    twQFVorlage(const twQFVorlage &) = delete;
    twQFVorlage &operator=(const twQFVorlage &) = delete;

    void Init(QTabWidget *pctrl);
    void setProjectAccess(MQFProjectAccess *access) { lProject = access; }
    void setDesignStore(MDesignStore *store);
    twQFDesignSet &designSet() { return *lDesignSet; }
    // The older list-based form model beside the grids.
    twQFPatterns &patterns() { return lPatterns; }
    const QString &dataFolder() const { return lDataFolder; }

    std::vector<std::unique_ptr<twGridControl>> GridControls;
    int lActiveGrid = 0;
    QString lTypeName;
    std::function<void()> OnGridSelectionChanged;
    // Rebuilds the main window's tabs for a node reselected by LoadData.
    std::function<void(MStructure *)> OnRefreshTabsAfterNodeSelect;
    // Who edits the project (the start values), for the spreadsheet export.
    QString lProjectEditor;
    // The text of a system field's placeholder at a node; system fields
    // stay empty without it.
    std::function<QString(const QString &placeholder, const MStructure *node)> SystemText;
    MCellExportSettings lExportSettings;
    // The form-data file of the last full save; empty before.
    QString lLastDataFile;
    // Tells the progress of an export or of a save that checks media files
    // in: message and fraction done (above 1 hides the window).
    std::function<void(const QString &, double)> OnProgress;

    const QList<MQFTabPage> &tabPages() const { return lTabs; }
    int activeTabIndex() const { return lActiveTab; }

    // Names derived from a node.
    static QString typeNameOf(const MStructure *node);
    static QString tabNameOf(const MStructure *node);
    static QString mainTypeText(ProjectStructureElemType kind);
    static ProjectStructureElemType getTypeByIndex(int index);

    // Tab pages and node grids.
    void updateTabAndSetVisible(MStructure *node);
    void addTabPage(const QString &TabName, const QString &ParentName, const QString &mainType,
        const QString &elemType, MStructure *structure_ref);
    void delTabPage();
    void cleanupTabs();
    void CleanupAll();
    void cleanupGridControls();
    void setAllGridsInvisible();
    void selectTab(const QString &caption, const QString &elemType, const QString &guidstr);
    twGridControl *GetActiveGridControl() const;

    // Designer grids.
    twGridControl *addGrid(QWidget *panel);
    void setGridVisibleByType(QWidget *panel, const QString &mainType, const QString &elemType) override;

    // MDesignGrids.
    QList<twGridControl *> grids() override;
    twGridControl *activeGrid() override { return GetActiveGridControl(); }

    // Editing the active grid.
    void addHeadline(const QString &Text, bool AddInSameRow);
    void addEdit(const QString &Text, int LineCount, bool MustHave, bool Enabled, bool AddInSameRow);
    void addFlow(const QString &Name, const QStringList &Texts, bool Radio, bool MustHave, bool Enabled,
        bool HasEdit, bool AddInSameRow);
    void addEmptyLine(int Height, bool AddInSameRow);
    void addComboBox(
        const QString &Name, const QStringList &Texts, bool MustHave, bool Enabled, bool AddInSameRow);
    void addMultimedia(
        const QString &Name, MMultimediaType type, bool MustHave, bool Enabled, bool AddInSameRow);
    void deleteSelected();
    void deleteAll();
    void moveLine(int step);
    void moveCell(int step);
    bool canAddToRow() const;
    void getSelectionPos(int &x, int &y) const;
    void setDesignerMode(bool designerMode);
    void updateGrid();
    void updateAllGrids();

    // Fonts.
    void SetFontHeadline(const MQFFont &font);
    void SetFontText(const MQFFont &font);
    MQFFont GetFontHeadline() const;
    MQFFont GetFontText() const;

    // Values handed in from outside.
    void sendValue2ActiveEdit(double value);
    void speakValueOnActiveEdit();

    // Design sets.
    void SaveDesigns(const QString &fileName = QString(), int gridIndex = -1);
    void LoadDesigns();
    void LoadDesign(twGridControl &grid, const QString &path, bool skipTypeTest, bool skipLevelTest);
    void ImportDesignFromOtherType(const QString &TypeName);

    // Form data (QFFormData.cpp).
    void SaveData(bool TabsOnly);
    void LoadData();
    void LoadData(twGridControl &grid);
    // Fills the grid's system fields for its node.
    void fillSystemFields(twGridControl &grid);
    void CheckMustHaveProperties();
    void toXML(const MQFExportDef &ExportType, stXMLarchive::MXmlArchive &xml);
    // The printed form data of the node, and with withChildren of every
    // node below it (in display order): a section per node with a form.
    MQFPrintDocument printDocument(MStructure *node, bool withChildren);
    // A node's path for titles: the texts from the root down, the root
    // shown as the project's name.
    QString nodePath(const MStructure *node) const;

    // Around a structure dialog: the grids' nodes are noted by GUID and
    // found again afterwards (a grid whose node is gone keeps no node), so
    // that no grid keeps a pointer into a freed tree.
    void beginTreeChange();
    void endTreeChange();

    static const QUuid &CompleteGuid();
    static const QUuid &LastNodeGuid();
    static void writeProperty(MStructure &node, const MProperty &prop);

private:
    twGridControl *createGrid(QScrollArea *parent, const QString &name, const QString &ParentName);
    twGridControl *createGrid(QScrollArea *parent, const QString &name, const QString &ParentName,
        const QString &mainType, const QString &elemType, MStructure *node);
    void insertTab(int index, const MQFTabPage &tab);
    void removeTab(int index);
    void freeGrid(int index);
    int indexOfGrid(const twGridControl *grid) const;
    // Builds a node's page and grid without showing them (the page control
    // is left alone): layout from the local design set, values from the node.
    // Not laid out, the grid serves only for its cells' values and checks.
    std::unique_ptr<twGridControl> temporaryGrid(MStructure *node, bool laidOut = true);
    void writeCompleteness(MStructure &node, twGridControl &grid);
    bool addGuarded(const std::function<void(twGridControl &)> &add);
    // Export parts.
    void exportXMLNode(MStructure *node, stXMLarchive::MXmlArchive &xml);
    void exportExcelWithControls(const MQFExportDef &def, stXMLarchive::MXmlArchive &xml);
    void exportExcelData(const MQFExportDef &def, stXMLarchive::MXmlArchive &xml);
    void writeHeaderAttributes(stXMLarchive::MXmlArchive &xml);
    void progress(int done, int total);
    static int mediaFilesOnDisk(const twGridControl &grid);

    // The local design set's blocks, read once for the temporary grids of
    // one check or export; unset outside them.
    std::optional<QList<QStringList>> lBlocks;
    // The grids' node GUIDs while a structure dialog runs.
    std::vector<std::pair<twGridControl *, QUuid>> lBoundNodes;

    QTabWidget *pc = nullptr;
    QMetaObject::Connection lTabConnection;
    QList<MQFTabPage> lTabs;
    int lActiveTab = -1;
    MQFFont lFontHeadline;
    MQFFont lFontText;
    bool lHasFonts = false;
    MQFProjectAccess *lProject = nullptr;
    std::unique_ptr<twQFDesignSet> lDesignSet;
    twQFPatterns lPatterns;
    QString lDataFolder;
    QString lProgramFolder;
};
