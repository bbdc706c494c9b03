#pragma once

// The picture-structure view: the structure tree of the open project beside
// the thumbnails of the pictures assigned to the selected node. Hosts embed
// its main panel (init) and hear of selections through its events. Every
// project question goes through the data-access object.

#include "app/acquisition/PictureCheckIn.h"
#include "common/records/Records.h"
#include "platform/imageview/ThumbnailGrid.h"
#include "project/db/DBRecords.h"
#include "project/tree/StructureDef.h"

#include <QTreeWidget>

#include <array>
#include <QWidget>

class QMimeData;
class QSplitter;
class QToolButton;
class MStructure;
class TProjektBildstrukturFormDataAquisition;

class TProjektBildstrukturForm : public QWidget
{
    Q_OBJECT
public:
    // The data access defaults to the program's global one.
    explicit TProjektBildstrukturForm(
        QWidget *parent = nullptr, TProjektBildstrukturFormDataAquisition *access = nullptr);
    // The structure nodes forget their items in this tree.
    ~TProjektBildstrukturForm() override;

    void init(QWidget *ParentPanel);
    void Execute(bool doShowModal);
    void update();

    // File names and assignment counts at the nodes.
    void SetshowFilenamesAtNode(bool Value);
    void SetshowNrOfAssignedFilesAtNode(bool Value);
    void setFilterTreeNodeTypes(const ProjectStructureElemTypeSet &val);
    void setPassTreeNodeTypes(const ProjectStructureElemTypeSet &val);
    bool doFilterTreeNodes() const { return !m_filter.isEmpty() || !m_pass.isEmpty(); }
    ProjectStructureElemTypeSet visibleElemType;
    bool showFilenamesAtRootNode = false;
    bool doCheckDoubleFilesWhileCheckIn = true;

    QTreeWidget *getTree() const { return m_tree; }
    MThumbnailGrid *getPicturePreview() const { return m_view; }
    QTreeWidgetItem *getRootNode() const
    {
        return m_tree->topLevelItemCount() ? m_tree->topLevelItem(0) : nullptr;
    }
    // The structure node of the item (selected one without); null for a
    // file node.
    MStructure *getSelectedStructureNode(QTreeWidgetItem *Node = nullptr) const;
    QTreeWidgetItem *getTreeNodebyGUID(const QUuid &GUID) const;
    // Shows the pictures of the node's structure node.
    void showPicturesOf(QTreeWidgetItem *Node);

    // The project file of a file node (the selected one without); a header
    // with the null GUID for any other.
    MFileHeader getSelectedFile(QTreeWidgetItem *Node = nullptr) const;
    // Rewrites the project file of the header's GUID in the list and the
    // database; false when the list has none.
    bool setSelectedFile(const MFileHeader &aFileHeader);
    // Selects the item (null: none) as a change from outside and shows it.
    void setSelectedNode(QTreeWidgetItem *val);
    QTreeWidgetItem *getSelectedNode() const { return m_tree->currentItem(); }
    // A file node shows its structure node's pictures with its own
    // thumbnail selected; a structure node shows its pictures.
    void showTreeNode(QTreeWidgetItem *Node);
    // The tree click: raises OnTreeItemSelected with the texts of the node
    // and its ancestors, root first, and shows the node.
    void treeClicked(QTreeWidgetItem *Node);
    // The thumbnail selected in the view: the tree follows to the picture's
    // file node (or its structure node).
    void thumbnailSelected(int index);
    // Selects the thumbnail of that GUID; without one the file node of that
    // GUID is shown and the thumbnails tried once more.
    void selectPicturePreviewbyGUID(const QUuid &aGUID);
    // The first structure node, depth first, with a picture assigned; null
    // without project files.
    QTreeWidgetItem *getFirstPictureAssignedNode() const;
    void Try2setFirstPictureNode();

    // Thumbnails below the tree (vertical), or the tree alone (structure).
    void setViewModeVertical();
    void setViewModeStructure();
    // Height of the tree panel above the splitter (vertical mode): at least
    // 20 when set; a move under 60 snaps to 60.
    int SplitterPos() const;
    void setSplitterPos(int value);
    void SplitterMoved(int pos);
    // 80, 100 or 127 (any other width) through the three size buttons.
    int ThumbWidth() const;
    void setThumbWidth(int value);

    // Keys for hosts: arrow down or up to the focused control; one level
    // open (arrow right) or the subtree closed (arrow left).
    static void navDown();
    static void navUp();
    void zExpand();
    void zClose();

    // The drag from the thumbnails or from a file node of the tree: fills
    // the drag information and raises OnStartDrag; false when the tree's
    // selection allows no drag.
    void beginViewDrag();
    bool beginTreeDrag();
    const CommonStructs::TDragDropInformation &dragDropInformation() const { return m_dragDropInformation; }
    bool isDragSource(const QObject *Source) const { return Source == m_tree || Source == m_view; }

    // Renames the selected node (its title, or a file's caption).
    void renameSelected();
    // A picture dropped onto a tree item from the thumbnails; false (and
    // the user told) when it could not be moved there.
    bool dropPicture(const QUuid &fileGuid, QTreeWidgetItem *destination);
    // Drag data dropped at a point of the tree's viewport; false when it
    // carries no picture, misses every item or the move failed.
    bool dropOnTree(const QMimeData *data, QPoint position);

    bool CheckInNewFiles(const QStringList &Files, QList<QUuid> *GUIDs, bool CalculateMD5CheckSums);
    // Every file of the folder and its sub-folders; false for an empty path
    // or a missing folder.
    bool CheckInNewFiles(const QString &ActivePath, bool CalculateMD5CheckSums);
    // GUID: the new file's, null unless exactly one was stored.
    bool CheckInNewFile(const QString &Filename, QUuid &GUID, bool CalculateMD5CheckSums);
    // Checks the files (all of all kinds without a list) out into the
    // project folder; Dir is not consulted.
    MFileHeaderList CheckOutFiles(
        const QString &Dir, const MFileHeaderList &ProjectFiles, const MFileResolutions &FileSizes);
    MFileHeaderList CheckOutFiles(const QString &Dir, const MFileResolutions &FileSizes);
    // Copies the versions of one file into DestinationDir (full, thumbnail,
    // mid-resolution); with FullFilenames the full copy gets its sketch drawn
    // in and every copy is listed there too. Empty when the check-out fails.
    QStringList PictorCheckOutFile(const QUuid &FileGUID, const MFileResolutions &Resolutions,
        const QString &DestinationDir, QStringList *FullFilenames);
    // False (the user told which files and why) when the database kept some.
    bool DeleteFilesInDB();
    // False (the user told) when the database refused the header.
    bool updateFileHeader(const MFileHeader &FileHeader);

    CommonStructs::TProceedEvent OnProceedEvent;
    std::function<void(QTreeWidgetItem *Node)> OnTreeChange;
    std::function<void(const QStringList &ItemPath)> OnTreeItemSelected;
    std::function<void(QObject *Sender)> OnClicked;
    std::function<void(const CommonStructs::TDragDropInformation &Inf)> OnDraggingPicture;
    std::function<void(QTreeWidgetItem *Node, QString &S)> OnNodeSelected;
    std::function<void(QObject *Sender)> OnStartDrag;

    static bool isFileNode(const QTreeWidgetItem *item);

protected:
    // Drops of thumbnails onto the tree.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Empties the tree; no structure node keeps an item of it.
    void clearTree();
    void buildTree();
    void addFileNodes();
    void writeCounts();
    QString titleOf(MStructure *node) const;
    void buildSizePanel(QWidget *panel);
    bool treeEvent(QEvent *event);
    void raiseNodeSelected();
    void fillDragStart(int at, QTreeWidgetItem *source, QObject *sender);
    QString notCheckedOut() const;
    QStringList checkOutPicture(
        const QUuid &FileGUID, const MFileResolutions &Resolutions, const QString &DestinationDir, bool withSketch);

    TProjektBildstrukturFormDataAquisition *m_access;
    QWidget *m_panel;
    QTreeWidget *m_tree;
    MThumbnailGrid *m_view;
    QSplitter *m_splitter;
    QWidget *m_treePanel;
    QWidget *m_viewPanel;
    QWidget *m_controlPanel;
    QWidget *m_sizePanel;
    std::array<QToolButton *, 3> m_sizes {}; // SFKlein, SFMittel, SFGross
    QPoint m_pressedAt;
    bool m_pressed = false;
    bool DireIEMViewImageSelectAllowed = true;
    QToolButton *m_filenamesButton;
    QToolButton *m_numbersButton;
    ProjectStructureElemTypeSet m_filter;
    ProjectStructureElemTypeSet m_pass;
    bool m_showFilenames = false;
    bool m_showCounts = false;
    QUuid m_lastShownNodeGUID;
    CommonStructs::TDragDropInformation m_dragDropInformation;
};
