#pragma once

// The modal dialog that edits the node tree of a project: add a node on
// the same level or below, rename it and give it a user type, copy, cut,
// paste, delete and move nodes. It edits the project's tree in place and
// keeps a copy: accepting keeps the edits, any other close puts the copy
// back. Saving is the caller's job. Also runs as a node picker.

#include "app/acquisition/StructureEditing.h"

#include <QDialog>
#include <QList>
#include <QUuid>

#include <memory>

class MProject;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;
class QWidget;
class TQuiroTreeView;
class twTouchKeyboard;

struct TTreeNodeStructurePair
{
    QTreeWidgetItem *ATreeNode = nullptr;
    MStructure *aMNode = nullptr;
};

class TTreeNodeStructurePairList : public QList<TTreeNodeStructurePair>
{
public:
    // The first pair whose node has that GUID; -1.
    int IdxOf(const QUuid &aGUID) const;
};

class TStrukturanpassenForm : public QDialog
{
    Q_OBJECT
public:
    explicit TStrukturanpassenForm(QWidget *parent = nullptr);
    ~TStrukturanpassenForm() override;

    // Runs on the open project; false without one.
    bool Execute(const QUuid &selectedNode, bool doShowTypes, bool handleNameDefinitions,
        bool ShowCompleteImagesInTree);
    // Runs on the given project (the open one or a private one).
    bool Execute(MProject &project, const QUuid &selectedNode, bool doShowTypes, bool handleNameDefinitions,
        bool ShowCompleteImagesInTree);
    QUuid getselectedNodeGUID() const { return lastSelectedNodeGUID; }
    QUuid selectNodeforPicture(bool showSelectionGUIDGUI);
    QUuid selectNodeforPicture(MProject &project, bool showSelectionGUIDGUI);

    // While the dialog runs.
    MStructureEditing *editing() const { return m_editing.get(); }
    MStructure *selectedNode() const;
    // Selects the shown node of that GUID (none: no selection) and runs
    // the full refresh, as a click on it does.
    void clickNode(const QUuid &guid);
    const TTreeNodeStructurePairList &pairs() const { return TreeNodeStructurePairList; }

    TQuiroTreeView *StructureTree = nullptr;
    QTabWidget *PageControl = nullptr;
    QComboBox *NewKnotenBezeichnerSameLevelE = nullptr;
    QComboBox *NewKnotenTypSameLevelCB = nullptr;
    QToolButton *AddNodeSameLevelSB = nullptr;
    QComboBox *NewKnotenStrukturCB = nullptr;
    QComboBox *NewKnotenBezeichnerE = nullptr;
    QComboBox *NewKnotenTypCB = nullptr;
    QToolButton *AddNodeSB = nullptr;
    QComboBox *actKnotenBezeichnerE = nullptr;
    QComboBox *RenameKnotenTypCB = nullptr;
    QToolButton *RenameNodeSB = nullptr;
    QWidget *EditBar = nullptr;
    QToolButton *SortUpSB = nullptr;
    QToolButton *SortDownSB = nullptr;
    QToolButton *KopierenSB = nullptr;
    QToolButton *AsusschneidenSB = nullptr;
    QToolButton *EinfuegenSB = nullptr;
    QToolButton *DelNodeSB = nullptr;
    QToolButton *TastaturAnAusSB = nullptr;
    QLabel *ClipboardL1 = nullptr;
    QLabel *ClipboardL2 = nullptr;
    QToolButton *AcceptSB = nullptr;
    QWidget *ESCBPanel = nullptr;
    QToolButton *ESCSB = nullptr;
    QWidget *virtTastaturPanel = nullptr;
    twTouchKeyboard *Keyboard = nullptr;
    QLabel *aktuelleStrukturL = nullptr;
    QLabel *selectedStructureNodeL = nullptr;
    QLabel *ProjektConfigL = nullptr;
    QWidget *EditPanel = nullptr;
    QWidget *SelectPanel = nullptr;
    QWidget *SameLevelTypePanel = nullptr;
    QWidget *BelowTypePanel = nullptr;
    QMenu *KontextMenu = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildTree();
    void selectByGuid(const QUuid &guid);
    // Rebuilds the tree and selects the node of that GUID, or none when it
    // is gone; a node that the edit freed is never read again.
    void rebuildKeepingSelection();
    void rebuildSelecting(const QUuid &guid);
    void fullRefresh();
    void lightRefresh();
    void refresh(bool full);
    void refreshSameLevel(MStructure &S, bool full);
    void refreshBelow(MStructure &S);
    void refreshRename(MStructure &S);
    void applyEnabling();
    void refreshSelectLabel();
    void fillUserTypes(QComboBox *box, const MStructureDef *def);
    void loadSuggestions(QComboBox *box, ProjectStructureElemType type);
    void chooseBelowDefinition();
    const MStructureDef *chosenBelowDefinition() const;
    void showClipboard();
    void setKeyboardVisible(bool visible);

    void onAddSameLevel();
    void onAddBelow();
    void onRename();
    void onCopy();
    void onCut();
    void onPaste();
    void onDelete();
    void onMove(bool up);

    MProject *m_project = nullptr;
    std::unique_ptr<MStructure> root; // the backup
    std::unique_ptr<MStructureEditing> m_editing;
    TTreeNodeStructurePairList TreeNodeStructurePairList;
    QList<MStructureDef *> m_belowDefinitions;
    MStructureEditing::NameLists NameDefinitions;
    bool handleNameDefinitions = false;
    bool ldoShowTypes = true;
    bool lShowCompleteImagesInTree = false;
    bool inSelectNodeforPicture = false;
    bool m_showSelectionPanel = false;
    QUuid lastSelectedNodeGUID;
};
