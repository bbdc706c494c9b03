#include "app/acquisition/ProjektBildstrukturForm.h"

#include "app/acquisition/ProjectFileIndex.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "common/files/FileUtilities.h"
#include "common/system/Prompt.h"
#include "project/tree/Structure.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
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
    auto *layout = new QHBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(m_panel);
    m_tree->setObjectName(QStringLiteral("StructureTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(19);
    m_tree->setMinimumWidth(284);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view = new MThumbnailGrid(m_panel);
    m_view->setObjectName(QStringLiteral("IEMView"));
    m_view->SetThumbSize(100, 100);
    auto *controls = new QWidget(m_panel);
    controls->setObjectName(QStringLiteral("ControlPanel"));
    controls->setFixedWidth(36);
    auto *controlLayout = new QVBoxLayout(controls);
    controlLayout->setContentsMargins(2, 2, 2, 2);
    m_filenamesButton = new QToolButton(controls);
    m_filenamesButton->setObjectName(QStringLiteral("ShowFilenamesButton"));
    m_filenamesButton->setText(QStringLiteral("FNa"));
    m_filenamesButton->setCheckable(true);
    m_numbersButton = new QToolButton(controls);
    m_numbersButton->setObjectName(QStringLiteral("ShowFilenumbersButton"));
    m_numbersButton->setText(QStringLiteral("FNu"));
    m_numbersButton->setCheckable(true);
    controlLayout->addWidget(m_filenamesButton);
    controlLayout->addWidget(m_numbersButton);
    controlLayout->addStretch();
    layout->addWidget(m_tree);
    layout->addWidget(m_view, 1);
    layout->addWidget(controls);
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
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { showPicturesOf(item); });
    m_tree->setAcceptDrops(true);
    m_tree->viewport()->setAcceptDrops(true);
    m_tree->viewport()->installEventFilter(this);
}

bool TProjektBildstrukturForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_tree->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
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
        return QWidget::eventFilter(watched, event);
    }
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
    MStructure *selected = getSelectedStructureNode();
    const QUuid selectedGuid = selected ? selected->Guid : QUuid();
    buildTree();
    if (m_showFilenames)
        addFileNodes();
    writeCounts();
    m_tree->expandAll();
    if (QTreeWidgetItem *again = selectedGuid.isNull() ? nullptr : getTreeNodebyGUID(selectedGuid))
        m_tree->setCurrentItem(again);
}

void TProjektBildstrukturForm::buildTree()
{
    m_tree->clear();
    MStructure *root = m_access->getProjectRoot();
    if (!root)
        return;
    QList<MStructure *> nodes;
    root->getNodes(nodes);
    for (int nr = 0; nr < nodes.size(); ++nr) {
        MStructure *node = nodes.at(nr);
        node->TreeNode = nullptr;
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
        MFileHeaderList files = m_access->getProjectFiles();
        const int at = files.Index(item->data(0, KeyRole).toUuid());
        if (at < 0)
            return;
        QString text = DisplayName(files.at(at));
        if (!prompt().inputText(trView("umbenennen"), trView("Neuer Name"), text, this)
            || text == DisplayName(files.at(at)))
            return;
        files[at].Caption = text;
        m_access->getDB().updateFileHeader(files.at(at));
        m_access->setProjectFiles(files);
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
    dropPicture(picture, target);
    return true;
}

void TProjektBildstrukturForm::dropPicture(const QUuid &fileGuid, QTreeWidgetItem *destination)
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
        return;
    m_access->DragDropPicture(m_dragDropInformation);
    if (m_access->DragDropPictureDoTreeChange() && OnTreeChange)
        OnTreeChange(destination);
    update();
    if (QTreeWidgetItem *again = getTreeNodebyGUID(target->Guid)) {
        m_tree->setCurrentItem(again);
        m_lastShownNodeGUID = QUuid();
        showPicturesOf(again);
    }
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
    if (ActivePath.isEmpty())
        return false;
    QStringList files;
    FindFilesRecursive(files, ActivePath, QStringLiteral("*.*"));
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
    return db.CheckoutFiles({MFileType::fileTypeUnknown, MFileType::fileTypeImage, MFileType::fileTypeProject,
                                MFileType::fileTypeProjectAdditional, MFileType::fileTypeReport},
        FileSizes, ProjectFiles);
}

MFileHeaderList TProjektBildstrukturForm::CheckOutFiles(const QString &Dir, const MFileResolutions &FileSizes)
{
    return CheckOutFiles(Dir, m_access->GetFilesInProject(), FileSizes);
}

QStringList TProjektBildstrukturForm::PictorCheckOutFile(const QUuid &FileGUID,
    const MFileResolutions &Resolutions, const QString &DestinationDir, QStringList *FullFilenames)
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
        if (res == MFileResolution::resFull && FullFilenames) {
            MFileHeader withSketch = header;
            db.readFileAttachments(withSketch);
            m_access->createFullVectorizedPicture(withSketch, target, target, 0, 0, true);
        }
        copied.append(target);
    }
    if (FullFilenames)
        FullFilenames->append(copied);
    return copied;
}

void TProjektBildstrukturForm::DeleteFilesInDB()
{
    TDBInterface &db = m_access->getDB();
    for (const MFileHeader &header : m_access->GetFilesInProject())
        db.DeleteFileDB(header);
}

void TProjektBildstrukturForm::updateFileHeader(const MFileHeader &FileHeader)
{
    m_access->getDB().updateFileHeader(FileHeader);
}
