#include "app/acquisition/ProjektBildstrukturForm.h"

#include "app/acquisition/ProjectFileIndex.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/acquisition/ThumbSizeButtons.h"
#include "app/acquisition/UnreachableFiles.h"
#include "app/core/DBGuard.h"
#include "common/files/FileUtilities.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "project/tree/Structure.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSet>
#include <QSplitter>
#include <QToolButton>

namespace {

// The key (a structure node's number) is the item's user data, as the
// modification tracker reads it.
enum NodeRole { KeyRole = Qt::UserRole, KindRole };
constexpr int FileKind = 1;

QString trView(const char *text)
{
    return QCoreApplication::translate("TProjektBildstrukturForm", text);
}

// The node and its ancestors, root first.
QList<MStructure *> chainOf(MStructure *node)
{
    QList<MStructure *> chain;
    for (MStructure *n = node; n; n = n->Parent)
        chain.prepend(n);
    return chain;
}

} // namespace

TProjektBildstrukturForm::TProjektBildstrukturForm(
    QWidget *parent, TProjektBildstrukturFormDataAquisition *access)
    : QWidget(parent), m_access(access ? access : GetDataAquisition())
{
    setObjectName(QStringLiteral("ProjektBildstrukturForm"));
    setWindowTitle(tr("Bildstruktur"));
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("ProjektBildstrukturParentPanel"));
    m_panel->setMouseTracking(true);
    auto *layout = new QHBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, m_panel);
    m_splitter->setObjectName(QStringLiteral("HorizSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_treePanel = new QWidget(m_splitter);
    m_treePanel->setObjectName(QStringLiteral("StructureTreeParentPanel"));
    m_treePanel->setMinimumSize(284, 20);
    auto *treeLayout = new QVBoxLayout(m_treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(m_treePanel);
    m_tree->setObjectName(QStringLiteral("StructureTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(19);
    m_tree->setMinimumHeight(0);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *TreePopupMenu = new QMenu(m_tree);
    TreePopupMenu->setObjectName(QStringLiteral("TreePopupMenu"));
    TreePopupMenu->addAction(tr("umbennennen"), this, [this] { renameSelected(); });
    connect(m_tree, &QWidget::customContextMenuRequested, this,
        [this, TreePopupMenu](QPoint at) { TreePopupMenu->popup(m_tree->viewport()->mapToGlobal(at)); });
    treeLayout->addWidget(m_tree, 1);
    m_sizePanel = new QWidget(m_treePanel);
    buildSizePanel(m_sizePanel);
    treeLayout->addWidget(m_sizePanel);
    m_viewPanel = new QWidget(m_splitter);
    m_viewPanel->setObjectName(QStringLiteral("IEMViewParentPanel"));
    auto *viewLayout = new QVBoxLayout(m_viewPanel);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    m_view = new MThumbnailGrid(m_viewPanel);
    m_view->setObjectName(QStringLiteral("IEMView"));
    m_view->SetThumbSize(100, 100);
    viewLayout->addWidget(m_view);
    m_splitter->addWidget(m_treePanel);
    m_splitter->addWidget(m_viewPanel);
    m_splitter->setStretchFactor(1, 1);
    m_controlPanel = new QWidget(m_panel);
    m_controlPanel->setObjectName(QStringLiteral("ControlPanel"));
    m_controlPanel->setFixedWidth(36);
    auto *controlLayout = new QVBoxLayout(m_controlPanel);
    controlLayout->setContentsMargins(2, 2, 2, 2);
    m_filenamesButton = new QToolButton(m_controlPanel);
    m_filenamesButton->setObjectName(QStringLiteral("ShowFilenamesButton"));
    m_filenamesButton->setText(QStringLiteral("FNa"));
    m_filenamesButton->setCheckable(true);
    m_numbersButton = new QToolButton(m_controlPanel);
    m_numbersButton->setObjectName(QStringLiteral("ShowFilenumbersButton"));
    m_numbersButton->setText(QStringLiteral("FNu"));
    m_numbersButton->setCheckable(true);
    controlLayout->addWidget(m_filenamesButton);
    controlLayout->addWidget(m_numbersButton);
    controlLayout->addStretch();
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_controlPanel);
    auto *own = new QHBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(m_panel);

    connect(m_filenamesButton, &QToolButton::clicked, this, [this](bool on) {
        SetshowFilenamesAtNode(on);
        update();
    });
    connect(m_numbersButton, &QToolButton::clicked, this, [this](bool on) {
        SetshowNrOfAssignedFilesAtNode(on);
        update();
    });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { treeClicked(item); });
    connect(m_view, &QListWidget::currentRowChanged, this, [this](int row) { thumbnailSelected(row); });
    connect(m_splitter, &QSplitter::splitterMoved, this, [this](int pos) { SplitterMoved(pos); });
    m_view->OnStartDrag = [this] { beginViewDrag(); };
    m_tree->setAcceptDrops(true);
    m_tree->viewport()->setAcceptDrops(true);
    for (QObject *watched : std::initializer_list<QObject *> {
             m_tree->viewport(), m_tree, m_view, m_view->viewport(), m_sizePanel, m_panel})
        watched->installEventFilter(this);
}

void TProjektBildstrukturForm::buildSizePanel(QWidget *panel)
{
    panel->setObjectName(QStringLiteral("SFGroessenPanel"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    m_sizes = AddThumbSizeButtons(panel, row, {80, 100, 127}, [this](int size) { m_view->SetThumbSize(size, size); });
    row->addStretch();
    m_sizes[1]->setChecked(true);
    panel->hide();
}

bool TProjektBildstrukturForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && (watched == m_tree || watched == m_view))
        static_cast<QWidget *>(watched)->setFocus();
    if (event->type() == QEvent::MouseButtonRelease && (watched == m_view->viewport() || watched == m_sizePanel)
        && OnClicked)
        OnClicked(watched == m_sizePanel ? static_cast<QObject *>(m_sizePanel) : m_view);
    if (watched == m_panel && event->type() == QEvent::MouseMove && OnDraggingPicture)
        OnDraggingPicture(m_dragDropInformation);
    if (watched == m_tree && event->type() == QEvent::KeyPress)
        raiseNodeSelected();
    if (watched == m_tree->viewport() && treeEvent(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TProjektBildstrukturForm::treeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        m_pressed = press->button() == Qt::LeftButton;
        m_pressedAt = press->position().toPoint();
        if (m_pressed)
            raiseNodeSelected();
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        return false;
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        if (!m_pressed || !(move->buttons() & Qt::LeftButton)
            || (move->position().toPoint() - m_pressedAt).manhattanLength() < 3)
            return false;
        m_pressed = false;
        if (!beginTreeDrag())
            return false;
        auto *drag = new QDrag(m_tree);
        drag->setMimeData(MThumbnailGrid::PictureMimeData(m_dragDropInformation.SourceFileGUID));
        drag->exec(Qt::MoveAction);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (MThumbnailGrid::PictureOf(drag->mimeData()).isNull())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (dropOnTree(drop->mimeData(), drop->position().toPoint()))
            drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

void TProjektBildstrukturForm::raiseNodeSelected()
{
    QString text;
    if (OnNodeSelected)
        OnNodeSelected(m_tree->currentItem(), text);
}

void TProjektBildstrukturForm::init(QWidget *ParentPanel)
{
    if (ParentPanel && m_panel->parentWidget() == ParentPanel)
        return;
    if (ParentPanel) {
        m_panel->setParent(ParentPanel);
        if (!ParentPanel->layout())
            (new QHBoxLayout(ParentPanel))->setContentsMargins(0, 0, 0, 0);
        ParentPanel->layout()->addWidget(m_panel);
        m_panel->show();
    }
    m_showFilenames = true;
    m_showCounts = true;
    m_filenamesButton->setChecked(true);
    m_numbersButton->setChecked(true);
    m_lastShownNodeGUID = QUuid();
    doCheckDoubleFilesWhileCheckIn = true;
}

void TProjektBildstrukturForm::Execute(bool)
{
    if (!m_access->getProjectRoot())
        return;
    update();
}

void TProjektBildstrukturForm::SetshowFilenamesAtNode(bool Value)
{
    // Switched off, the tree is emptied for the caller to rebuild.
    if (!Value)
        clearTree();
    else if (!m_showFilenames)
        addFileNodes();
    m_showFilenames = Value;
    m_filenamesButton->setChecked(Value);
}

void TProjektBildstrukturForm::SetshowNrOfAssignedFilesAtNode(bool Value)
{
    m_showCounts = Value;
    m_numbersButton->setChecked(Value);
    writeCounts();
}

void TProjektBildstrukturForm::setFilterTreeNodeTypes(const ProjectStructureElemTypeSet &val)
{
    m_filter = val;
    m_pass = {};
}

void TProjektBildstrukturForm::setPassTreeNodeTypes(const ProjectStructureElemTypeSet &val)
{
    m_pass = val;
    m_filter = {};
}

bool TProjektBildstrukturForm::isFileNode(const QTreeWidgetItem *item)
{
    return item && item->data(0, KindRole).toInt() == FileKind;
}

QString TProjektBildstrukturForm::titleOf(MStructure *node) const
{
    return node == m_access->getProjectRoot() ? m_access->convert_NodeTitle(node->Title) : node->Title;
}

void TProjektBildstrukturForm::update()
{
    // A selected file node stands for the structure node it hangs under.
    QTreeWidgetItem *current = m_tree->currentItem();
    MStructure *selected = getSelectedStructureNode(isFileNode(current) ? current->parent() : current);
    const QUuid selectedGuid = selected ? selected->Guid : QUuid();
    buildTree();
    if (m_showFilenames)
        addFileNodes();
    writeCounts();
    m_tree->expandAll();
    if (QTreeWidgetItem *again = selectedGuid.isNull() ? nullptr : getTreeNodebyGUID(selectedGuid)) {
        m_tree->setCurrentItem(again);
        // The node's files may have changed since they were last shown.
        m_lastShownNodeGUID = QUuid();
        showPicturesOf(again);
    }
}

TProjektBildstrukturForm::~TProjektBildstrukturForm()
{
    clearTree();
}

void TProjektBildstrukturForm::clearTree()
{
    // Another view of the same project keeps its own items.
    if (MStructure *root = m_access->getProjectRoot()) {
        QList<MStructure *> nodes;
        root->getNodes(nodes);
        for (MStructure *node : nodes)
            if (node->TreeNode && node->TreeNode->treeWidget() == m_tree)
                node->TreeNode = nullptr;
    }
    m_tree->clear();
}

void TProjektBildstrukturForm::buildTree()
{
    clearTree();
    MStructure *root = m_access->getProjectRoot();
    if (!root)
        return;
    QList<MStructure *> nodes;
    root->getNodes(nodes);
    for (int nr = 0; nr < nodes.size(); ++nr) {
        MStructure *node = nodes.at(nr);
        if (node != root) {
            MStructure *top = node;
            while (top->Parent && top->Parent != root)
                top = top->Parent;
            if (!visibleElemType.isEmpty() && !visibleElemType.contains(top->Type_()))
                continue;
        }
        QList<MStructure *> chain = chainOf(node);
        if (doFilterTreeNodes()) {
            chain.removeIf([this](MStructure *entry) {
                return m_filter.isEmpty() ? !m_pass.contains(entry->Type_())
                                          : m_filter.contains(entry->Type_());
            });
        }
        if (chain.isEmpty())
            continue;
        if (chain.size() == 1 && chain.first() == root) {
            if (!getRootNode()) {
                auto *item = new QTreeWidgetItem(m_tree, {titleOf(root)});
                item->setData(0, KindRole, 0);
                item->setData(0, KeyRole, nr);
                root->TreeNode = item;
            }
            continue;
        }
        QTreeWidgetItem *at = getRootNode();
        if (!at)
            continue;
        for (int i = 1; i < chain.size(); ++i) {
            MStructure *entry = chain.at(i);
            if (!entry->isVisible())
                continue;
            QTreeWidgetItem *child = nullptr;
            for (int c = 0; c < at->childCount() && !child; ++c)
                if (!isFileNode(at->child(c))
                    && at->child(c)->data(0, Qt::UserRole + 2).toString() == entry->Title)
                    child = at->child(c);
            if (!child) {
                child = new QTreeWidgetItem(at, {entry->Title});
                child->setData(0, KindRole, 0);
                child->setData(0, KeyRole, nr);
                child->setData(0, Qt::UserRole + 2, entry->Title);
                entry->TreeNode = child;
            }
            at = child;
        }
    }
}

void TProjektBildstrukturForm::addFileNodes()
{
    QList<QTreeWidgetItem *> structureItems;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        structureItems.append(*it);
    const MFileHeaderList files = m_access->getProjectFiles();
    QTreeWidgetItem *root = getRootNode();
    for (QTreeWidgetItem *item : structureItems) {
        MStructure *node = getSelectedStructureNode(item);
        if (!node)
            continue;
        for (const MFileHeader &file : files) {
            for (const MFileAssignment &assignment : file.assignments) {
                if (assignment.AssignedGuid != node->Guid)
                    continue;
                auto *fileItem = new QTreeWidgetItem(item, {DisplayName(file)});
                fileItem->setData(0, KindRole, FileKind);
                fileItem->setData(0, KeyRole, file.Guid);
            }
        }
    }
    if (showFilenamesAtRootNode && root)
        for (const MFileHeader &file : files)
            if (file.assignments.isEmpty()) {
                auto *fileItem = new QTreeWidgetItem(root, {DisplayName(file)});
                fileItem->setData(0, KindRole, FileKind);
                fileItem->setData(0, KeyRole, file.Guid);
            }
}

void TProjektBildstrukturForm::writeCounts()
{
    const MProjectFileIndex index(m_access->getProjectFiles());
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        MStructure *node = getSelectedStructureNode(*it);
        if (!node)
            continue;
        const int n = m_showCounts ? index.AssignmentsOf(node->Guid) : 0;
        const QString title = titleOf(node);
        (*it)->setText(
            0, n > 0 ? title + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') : title);
    }
}

MStructure *TProjektBildstrukturForm::getSelectedStructureNode(QTreeWidgetItem *Node) const
{
    QTreeWidgetItem *item = Node ? Node : m_tree->currentItem();
    MStructure *root = m_access->getProjectRoot();
    if (!item || isFileNode(item) || !root)
        return nullptr;
    return root->getNodebyNr(item->data(0, KeyRole).toInt());
}

QTreeWidgetItem *TProjektBildstrukturForm::getTreeNodebyGUID(const QUuid &GUID) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        MStructure *node = getSelectedStructureNode(*it);
        if (node && node->Guid == GUID)
            return *it;
    }
    return nullptr;
}

void TProjektBildstrukturForm::showPicturesOf(QTreeWidgetItem *Node)
{
    QTreeWidgetItem *item = isFileNode(Node) ? Node->parent() : Node;
    MStructure *node = getSelectedStructureNode(item);
    if (!node || node->Guid == m_lastShownNodeGUID)
        return;
    m_view->clear();
    const bool atRoot = node == m_access->getProjectRoot();
    const QDir folder(m_access->getProjectDir());
    int position = 0;
    for (const MFileHeader &file : m_access->getProjectFiles()) {
        if (file.FileType != CommonStructs::MFileType::fileTypeImage)
            continue;
        int times = 0;
        for (const MFileAssignment &assignment : file.assignments)
            times += assignment.AssignedGuid == node->Guid ? 1 : 0;
        if (file.assignments.isEmpty() && atRoot)
            times = 1;
        for (int i = 0; i < times; ++i)
            m_view->AppendFile(folder.filePath(ThumbFilename(file)), file.Guid, position++);
    }
    m_lastShownNodeGUID = node->Guid;
}

void TProjektBildstrukturForm::renameSelected()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item)
        return;
    if (isFileNode(item)) {
        MFileHeader file = getSelectedFile(item);
        if (file.Guid.isNull())
            return;
        QString text = DisplayName(file);
        if (!prompt().inputText(trView("umbenennen"), trView("Neuer Name"), text, this) || text == DisplayName(file))
            return;
        file.Caption = text;
        setSelectedFile(file);
    } else if (MStructure *node = getSelectedStructureNode(item)) {
        QString text = node->Title;
        if (!prompt().inputText(trView("umbenennen"), trView("Neuer Name"), text, this)
            || text == node->Title)
            return;
        node->Title = text;
    }
    update();
}

bool TProjektBildstrukturForm::dropOnTree(const QMimeData *data, QPoint position)
{
    const QUuid picture = MThumbnailGrid::PictureOf(data);
    QTreeWidgetItem *target = m_tree->itemAt(position);
    if (picture.isNull() || !target)
        return false;
    return dropPicture(picture, target);
}

bool TProjektBildstrukturForm::dropPicture(const QUuid &fileGuid, QTreeWidgetItem *destination)
{
    MStructure *target
        = getSelectedStructureNode(isFileNode(destination) ? destination->parent() : destination);
    m_dragDropInformation.SourceFileGUID = fileGuid;
    m_dragDropInformation.DestinationNode = destination;
    m_dragDropInformation.DestinationNodeGUID = target ? target->Guid : QUuid();
    m_dragDropInformation.Typ = 0;
    m_dragDropInformation.DragDropType = CommonStructs::MDragDropType::drop;
    const MFileHeaderList files = m_access->getProjectFiles();
    const int at = files.Index(fileGuid);
    m_dragDropInformation.SourceFile
        = at < 0 ? QString() : QDir(m_access->getProjectDir()).filePath(ThumbFilename(files.at(at)));
    if (!target)
        return false;
    if (!GuardedDBCall(this, tr("Das Bild konnte nicht verschoben werden."), [&] {
            return m_access->DragDropPicture(m_dragDropInformation) ? MDBError::errNone : MDBError::errNothingDone;
        }))
        return false;
    if (m_access->DragDropPictureDoTreeChange() && OnTreeChange)
        OnTreeChange(destination);
    update();
    if (QTreeWidgetItem *again = getTreeNodebyGUID(target->Guid)) {
        m_tree->setCurrentItem(again);
        m_lastShownNodeGUID = QUuid();
        showPicturesOf(again);
    }
    return true;
}

bool TProjektBildstrukturForm::CheckInNewFiles(
    const QStringList &Files, QList<QUuid> *GUIDs, bool CalculateMD5CheckSums)
{
    MPictureCheckInRun run(*m_access);
    run.doCheckDoubleFilesWhileCheckIn = doCheckDoubleFilesWhileCheckIn;
    run.OnProceedEvent = OnProceedEvent;
    return run.CheckInNewFiles(Files, GUIDs, CalculateMD5CheckSums);
}

bool TProjektBildstrukturForm::CheckInNewFiles(const QString &ActivePath, bool CalculateMD5CheckSums)
{
    // A folder that is not there has nothing checked in: no success.
    if (ActivePath.isEmpty() || !QFileInfo(ActivePath).isDir())
        return false;
    QStringList files;
    FindFilesRecursive(files, ActivePath, QStringLiteral("*.*"));
    // Files whose names cannot be read are named among those not read.
    files.append(UnreachableFiles(ActivePath, true));
    return CheckInNewFiles(files, nullptr, CalculateMD5CheckSums);
}

bool TProjektBildstrukturForm::CheckInNewFile(const QString &Filename, QUuid &GUID, bool CalculateMD5CheckSums)
{
    GUID = QUuid();
    if (!QFileInfo(Filename).isFile())
        return false;
    QList<QUuid> guids;
    const bool ok = CheckInNewFiles(QStringList {Filename}, &guids, CalculateMD5CheckSums);
    if (ok && guids.size() == 1)
        GUID = guids.first();
    return ok;
}

MFileHeaderList TProjektBildstrukturForm::CheckOutFiles(
    const QString &, const MFileHeaderList &ProjectFiles, const MFileResolutions &FileSizes)
{
    using CommonStructs::MFileType;
    TDBInterface &db = m_access->getDB();
    db.SetTempPath(m_access->getProjectDir());
    MFileHeaderList files;
    GuardedDBWork(this, notCheckedOut(), [&] {
        files = db.CheckoutFiles({MFileType::fileTypeUnknown, MFileType::fileTypeImage, MFileType::fileTypeProject,
                                     MFileType::fileTypeProjectAdditional, MFileType::fileTypeReport},
            FileSizes, ProjectFiles);
    });
    return files;
}

MFileHeaderList TProjektBildstrukturForm::CheckOutFiles(const QString &Dir, const MFileResolutions &FileSizes)
{
    MFileHeaderList inProject;
    if (!GuardedDBWork(this, notCheckedOut(), [&] { inProject = m_access->GetFilesInProject(); }))
        return {};
    return CheckOutFiles(Dir, inProject, FileSizes);
}

QString TProjektBildstrukturForm::notCheckedOut() const
{
    return tr("Die Dateien des Projekts konnten nicht aus der Datenbank geholt werden.");
}

QStringList TProjektBildstrukturForm::PictorCheckOutFile(const QUuid &FileGUID,
    const MFileResolutions &Resolutions, const QString &DestinationDir, QStringList *FullFilenames)
{
    QStringList copied;
    // A failing database leaves nothing half copied behind in the list.
    if (!GuardedDBWork(this, tr("Das Bild konnte nicht aus der Datenbank geholt werden."),
            [&] { copied = checkOutPicture(FileGUID, Resolutions, DestinationDir, FullFilenames != nullptr); }))
        return {};
    if (FullFilenames)
        FullFilenames->append(copied);
    return copied;
}

QStringList TProjektBildstrukturForm::checkOutPicture(
    const QUuid &FileGUID, const MFileResolutions &Resolutions, const QString &DestinationDir, bool withSketch)
{
    TDBInterface &db = m_access->getDB();
    MFileHeader header;
    if (db.CheckoutFile(FileGUID, Resolutions, header) != MDBError::errNone)
        return {};
    const QDir from(QDir(db.TempPath()).filePath(header.Path));
    const QDir to(DestinationDir);
    QStringList copied;
    for (MFileResolution res : {MFileResolution::resFull, MFileResolution::resThumb, MFileResolution::resSmall}) {
        if (!Resolutions.contains(res))
            continue;
        QString name = header[res];
        if (name.isEmpty() && res != MFileResolution::resFull)
            name = res == MFileResolution::resThumb ? ThumbFilename(header) : SmallFilename(header);
        const QString source = from.filePath(name);
        const QString target = to.filePath(name);
        if (name.isEmpty() || !QFileInfo(source).isFile())
            continue;
        QFile::remove(target);
        if (!CopyFileChecked(source, target, false) || !QFileInfo(target).isFile())
            continue;
        if (res == MFileResolution::resFull && withSketch) {
            MFileHeader attached = header;
            db.readFileAttachments(attached);
            m_access->createFullVectorizedPicture(attached, target, target, 0, 0, true);
        }
        copied.append(target);
    }
    return copied;
}

bool TProjektBildstrukturForm::DeleteFilesInDB()
{
    const QString heading = tr("Diese Dateien konnten nicht aus der Datenbank gelöscht werden:");
    MFileHeaderList files;
    if (!GuardedDBWork(this, heading, [&] { files = m_access->GetFilesInProject(); }))
        return false;
    TDBInterface &db = m_access->getDB();
    QStringList kept;
    QString reason;
    for (const MFileHeader &header : files)
        if (guardedDBStep([&] { return db.DeleteFileDB(header); }, &reason) != MDBError::errNone)
            kept.append(header[MFileResolution::resFull]);
    if (kept.isEmpty())
        return true;
    prompt().error(DBFailureText(heading, kept, reason), QString(), this);
    return false;
}

bool TProjektBildstrukturForm::updateFileHeader(const MFileHeader &FileHeader)
{
    return GuardedDBCall(this, ReplaceParams(tr("Die Angaben der Datei \"%s1\" konnten nicht gespeichert werden."),
                                   FileHeader[MFileResolution::resFull]),
        [&] {
            // Checked in as the database's header update does, but with its answer.
            MFileHeader copy = FileHeader;
            return m_access->getDB().CheckInFile(copy, false, MFileResolutions(), QString());
        });
}

MFileHeader TProjektBildstrukturForm::getSelectedFile(QTreeWidgetItem *Node) const
{
    const QTreeWidgetItem *item = Node ? Node : m_tree->currentItem();
    if (!isFileNode(item))
        return {};
    const MFileHeaderList files = m_access->getProjectFiles();
    const int at = files.Index(item->data(0, KeyRole).toUuid());
    return at < 0 ? MFileHeader() : files.at(at);
}

bool TProjektBildstrukturForm::setSelectedFile(const MFileHeader &aFileHeader)
{
    MFileHeaderList files = m_access->getProjectFiles();
    const int at = files.Index(aFileHeader.Guid);
    if (at < 0)
        return false;
    // The list follows only what the database took.
    if (!updateFileHeader(aFileHeader))
        return false;
    files[at] = aFileHeader;
    m_access->setProjectFiles(files);
    return true;
}

void TProjektBildstrukturForm::setSelectedNode(QTreeWidgetItem *val)
{
    m_tree->setCurrentItem(val);
    if (val)
        showTreeNode(val);
}

void TProjektBildstrukturForm::showTreeNode(QTreeWidgetItem *Node)
{
    if (!Node)
        return;
    if (!isFileNode(Node)) {
        showPicturesOf(Node);
        return;
    }
    showPicturesOf(Node->parent());
    // The file node's text with "_thumb" before its extension.
    const QString text = Node->text(0);
    const int dot = text.lastIndexOf(u'.');
    const QString thumb = dot < 0 ? text + QStringLiteral("_thumb")
                                  : text.left(dot) + QStringLiteral("_thumb") + text.mid(dot);
    const int at = m_view->IndexOfFile(QDir(m_access->getProjectDir()).filePath(thumb));
    DireIEMViewImageSelectAllowed = false;
    m_view->clearSelection();
    if (at >= 0)
        m_view->setCurrentRow(at);
    DireIEMViewImageSelectAllowed = true;
}

void TProjektBildstrukturForm::treeClicked(QTreeWidgetItem *Node)
{
    QStringList path;
    for (QTreeWidgetItem *item = Node; item; item = item->parent())
        path.prepend(item->text(0));
    showTreeNode(Node);
    if (OnTreeItemSelected)
        OnTreeItemSelected(path);
}

void TProjektBildstrukturForm::thumbnailSelected(int index)
{
    if (!DireIEMViewImageSelectAllowed || index < 0)
        return;
    const QString shown = m_view->ImageFileName(index);
    const QDir folder(m_access->getProjectDir());
    for (const MFileHeader &file : m_access->getProjectFiles()) {
        if (folder.filePath(ThumbFilename(file)) != shown)
            continue;
        for (const MFileAssignment &assignment : file.assignments) {
            if (assignment.AssignedGuid.isNull())
                continue;
            QTreeWidgetItem *node = getTreeNodebyGUID(assignment.AssignedGuid);
            if (!node)
                return;
            QTreeWidgetItem *target = node;
            for (int c = 0; c < node->childCount(); ++c)
                if (isFileNode(node->child(c)) && node->child(c)->text(0) == file[MFileResolution::resFull]) {
                    target = node->child(c);
                    break;
                }
            // The tree follows without reloading the thumbnails.
            const QSignalBlocker quiet(m_tree);
            m_tree->setCurrentItem(target);
            return;
        }
        return;
    }
}

void TProjektBildstrukturForm::selectPicturePreviewbyGUID(const QUuid &aGUID)
{
    m_view->clearSelection();
    int at = m_view->IndexOfGuid(aGUID);
    if (at < 0) {
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
            if (isFileNode(*it) && (*it)->data(0, KeyRole).toUuid() == aGUID) {
                m_tree->setCurrentItem(*it);
                showTreeNode(*it);
                break;
            }
        }
        m_view->clearSelection();
        at = m_view->IndexOfGuid(aGUID);
    }
    if (at < 0)
        return;
    m_view->setCurrentRow(at);
    m_view->scrollToItem(m_view->item(at), QAbstractItemView::PositionAtCenter);
}

QTreeWidgetItem *TProjektBildstrukturForm::getFirstPictureAssignedNode() const
{
    const MFileHeaderList files = m_access->getProjectFiles();
    if (files.isEmpty())
        return nullptr;
    QSet<QUuid> withPictures;
    for (const MFileHeader &file : files)
        if (file.FileType == CommonStructs::MFileType::fileTypeImage)
            for (const MFileAssignment &assignment : file.assignments)
                withPictures.insert(assignment.AssignedGuid);
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const MStructure *node = getSelectedStructureNode(*it);
        if (node && withPictures.contains(node->Guid))
            return *it;
    }
    return nullptr;
}

void TProjektBildstrukturForm::Try2setFirstPictureNode()
{
    if (QTreeWidgetItem *node = getFirstPictureAssignedNode())
        setSelectedNode(node);
}

void TProjektBildstrukturForm::setViewModeVertical()
{
    m_splitter->setOrientation(Qt::Vertical);
    m_splitter->setObjectName(QStringLiteral("VertSplitter"));
    m_splitter->setHandleWidth(5);
    m_controlPanel->hide();
    m_viewPanel->show();
    m_sizePanel->show();
}

void TProjektBildstrukturForm::setViewModeStructure()
{
    m_controlPanel->hide();
    m_viewPanel->hide();
    m_sizePanel->hide();
}

int TProjektBildstrukturForm::SplitterPos() const
{
    return m_splitter->sizes().value(0);
}

void TProjektBildstrukturForm::setSplitterPos(int value)
{
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int top = std::max(value, 20);
    m_splitter->setSizes({top, std::max(total - top, 0)});
}

void TProjektBildstrukturForm::SplitterMoved(int pos)
{
    if (pos < 60)
        setSplitterPos(60);
}

int TProjektBildstrukturForm::ThumbWidth() const
{
    return m_view->ThumbSize().width();
}

void TProjektBildstrukturForm::setThumbWidth(int value)
{
    QToolButton *button = value == 80 ? m_sizes[0] : value == 100 ? m_sizes[1] : m_sizes[2];
    button->click();
    button->setChecked(true);
}

namespace {

void sendKey(int key)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &release);
}

void collapseAll(QTreeWidgetItem *item)
{
    for (int c = 0; c < item->childCount(); ++c)
        collapseAll(item->child(c));
    item->setExpanded(false);
}

} // namespace

void TProjektBildstrukturForm::navDown()
{
    sendKey(Qt::Key_Down);
}

void TProjektBildstrukturForm::navUp()
{
    sendKey(Qt::Key_Up);
}

void TProjektBildstrukturForm::zExpand()
{
    if (QTreeWidgetItem *item = m_tree->currentItem())
        item->setExpanded(true);
    sendKey(Qt::Key_Right);
}

void TProjektBildstrukturForm::zClose()
{
    sendKey(Qt::Key_Left);
    if (QTreeWidgetItem *item = m_tree->currentItem())
        collapseAll(item);
}

void TProjektBildstrukturForm::fillDragStart(int at, QTreeWidgetItem *source, QObject *sender)
{
    m_dragDropInformation.SourceFile = at < 0 ? QString() : m_view->ImageFileName(at);
    m_dragDropInformation.SourceFileGUID = at < 0 ? QUuid() : m_view->ImageGuid(at);
    m_dragDropInformation.SourceNode = source;
    m_dragDropInformation.DestinationNodeGUID = QUuid();
    m_dragDropInformation.DestinationNode = nullptr;
    m_dragDropInformation.DragDropType = CommonStructs::MDragDropType::startDrag;
    if (OnStartDrag)
        OnStartDrag(sender);
}

void TProjektBildstrukturForm::beginViewDrag()
{
    const int at = m_view->currentRow();
    fillDragStart(at, getTreeNodebyGUID(at < 0 ? QUuid() : m_view->ImageGuid(at)), m_view);
}

bool TProjektBildstrukturForm::beginTreeDrag()
{
    QTreeWidgetItem *selected = m_tree->currentItem();
    const int at = m_view->currentRow();
    if (!isFileNode(selected) || !selected->parent() || isFileNode(selected->parent()) || at < 0
        || !m_view->item(at)->isSelected())
        return false;
    fillDragStart(at, selected, m_tree);
    return true;
}
