// The picture-structure view: node texts with counts, filter and pass sets,
// renaming, dropping a picture onto another node, and its thumbnails.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/core/ProjectModificationClass.h"
#include "project/tree/Structure.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QDir>
#include <QMimeData>

using namespace AcquisitionTest;
using T = ProjectStructureElemType;

namespace {

class PictureStructureViewTest : public AcquisitionProjectTest
{
protected:
    void SetUp() override
    {
        AcquisitionProjectTest::SetUp();
        projectDef = std::make_unique<MStructureDef>(
            "Projekt", "", nullptr, T::project, MStructureState::stateNormal);
        buildingDef = std::make_unique<MStructureDef>(
            "Gebäude", "", nullptr, T::building, MStructureState::stateNormal);
        floorDef
            = std::make_unique<MStructureDef>("Etage", "", nullptr, T::floor, MStructureState::stateNormal);
        roomDef = std::make_unique<MStructureDef>("Raum", "", nullptr, T::room, MStructureState::stateNormal);
        root = std::make_unique<MStructure>("root", "", nullptr, projectDef.get());
        house = add(root.get(), "Haus", buildingDef.get());
        ground = add(house, "EG", floorDef.get());
        add(house, "EG", floorDef.get());
        kitchen = add(ground, "Küche", roomDef.get());
        access->setOpenProject(root.get(), QStringLiteral("Villa"));

        QStringList files;
        for (const char *name : {"k1.jpg", "k2.jpg", "h1.jpg", "loose.jpg"})
            files.append(picture(QString::fromLatin1(name), 160, 120));
        MPictureCheckInRun run(*access);
        ASSERT_TRUE(run.CheckInNewFiles(files, &guids, false));
        MFileHeaderList stored = access->GetFilesInProject();
        for (MFileHeader &header : stored) {
            const QString name = header[MFileResolution::resFull];
            if (name.startsWith('k'))
                AddFileAssignment(header, kitchen->Guid, MFileAssignmentType::assNode);
            if (name.startsWith('h'))
                AddFileAssignment(header, house->Guid, MFileAssignmentType::assNode);
            access->getDB().WriteFileAssignments(header);
        }
        access->getDB().SetTempPath(checkout.path());
        access->setProjectDir(checkout.path());
        access->setProjectFiles(access->getDB().CheckoutFiles(
            {CommonStructs::MFileType::fileTypeImage}, {MFileResolution::resThumb}));
    }
    MStructure *add(MStructure *parent, const char *title, MStructureDef *def)
    {
        parent->AddChild(std::make_unique<MStructure>(QString::fromUtf8(title), QString(), parent, def));
        MStructure *child = parent->GetChildByIndex(parent->Count() - 1);
        child->Parent = parent;
        return child;
    }
    QUuid guidOf(const QString &name)
    {
        for (const MFileHeader &f : access->getProjectFiles())
            if (f[MFileResolution::resFull] == name)
                return f.Guid;
        return {};
    }
    // Every item's text, indented by depth.
    static QStringList texts(QTreeWidget *tree)
    {
        QStringList result;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
                ++depth;
            result.append(QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0));
        }
        return result;
    }

    std::unique_ptr<MStructureDef> projectDef, buildingDef, floorDef, roomDef;
    std::unique_ptr<MStructure> root;
    MStructure *house = nullptr;
    MStructure *ground = nullptr;
    MStructure *kitchen = nullptr;
    QList<QUuid> guids;
};

} // namespace

TEST_F(PictureStructureViewTest, NodeTextsCarryCountsAndFileNames)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    EXPECT_EQ(texts(view.getTree()),
        QStringList({"Villa", "  Haus (1)", "    EG", "      Küche (2)", "        k1.jpg", "        k2.jpg",
            "    h1.jpg"}));

    // Switching the file names off empties the tree until it is rebuilt.
    view.SetshowFilenamesAtNode(false);
    EXPECT_EQ(view.getTree()->topLevelItemCount(), 0);
    EXPECT_EQ(kitchen->TreeNode, nullptr);
    EXPECT_FALSE(view.findChild<QToolButton *>(QStringLiteral("ShowFilenamesButton"))->isChecked());
    view.SetshowNrOfAssignedFilesAtNode(false);
    view.update();
    EXPECT_EQ(texts(view.getTree()), QStringList({"Villa", "  Haus", "    EG", "      Küche"}));
    // Switched on, the file nodes are added to the tree as it stands.
    view.SetshowFilenamesAtNode(true);
    EXPECT_EQ(texts(view.getTree()),
        QStringList({"Villa", "  Haus", "    EG", "      Küche", "        k1.jpg", "        k2.jpg", "    h1.jpg"}));
    // The button switches and rebuilds.
    view.findChild<QToolButton *>(QStringLiteral("ShowFilenamesButton"))->click();
    EXPECT_EQ(texts(view.getTree()), QStringList({"Villa", "  Haus", "    EG", "      Küche"}));
    view.findChild<QToolButton *>(QStringLiteral("ShowFilenamesButton"))->click();
    EXPECT_EQ(texts(view.getTree()).size(), 7);

    view.showFilenamesAtRootNode = true;
    view.SetshowFilenamesAtNode(true);
    view.update();
    EXPECT_TRUE(texts(view.getTree()).contains(QStringLiteral("  loose.jpg")));
}

TEST_F(PictureStructureViewTest, FilterAndPassSetsHangNodesUnderTheNearestKeptAncestor)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.SetshowFilenamesAtNode(false);
    view.setFilterTreeNodeTypes({T::floor});
    view.Execute(false);
    EXPECT_EQ(texts(view.getTree()), QStringList({"Villa", "  Haus (1)", "    Küche (2)"}));

    view.setPassTreeNodeTypes({T::project, T::room});
    view.update();
    EXPECT_EQ(texts(view.getTree()), QStringList({"Villa", "  Küche (2)"}));
}

TEST_F(PictureStructureViewTest, ThumbnailsOfANodeAndTheRoot)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    view.showPicturesOf(view.getTreeNodebyGUID(kitchen->Guid));
    ASSERT_EQ(view.getPicturePreview()->ImageCount(), 2);
    EXPECT_EQ(view.getPicturePreview()->ImageFileName(0), QDir(checkout.path()).filePath("k1_thumb.jpg"));
    EXPECT_EQ(view.getPicturePreview()->ImageInfo(1), 1);
    view.showPicturesOf(view.getRootNode());
    ASSERT_EQ(view.getPicturePreview()->ImageCount(), 1);
    EXPECT_EQ(view.getPicturePreview()->ImageFileName(0), QDir(checkout.path()).filePath("loose_thumb.jpg"));

    view.resize(900, 400);
    view.getTree()->setCurrentItem(view.getTreeNodebyGUID(kitchen->Guid));
    view.showPicturesOf(view.getTreeNodebyGUID(kitchen->Guid));
    EXPECT_TRUE(SaveTestShot(view, QStringLiteral("picture-structure-view")));
}

TEST_F(PictureStructureViewTest, UpdateShowsTheSelectedNodesPicturesAgain)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    MThumbnailGrid *grid = view.getPicturePreview();
    view.setSelectedNode(view.getTreeNodebyGUID(kitchen->Guid));
    ASSERT_EQ(grid->ImageCount(), 2);

    // The house's picture is filed under the kitchen as well: the rebuilt
    // view shows the kitchen's three pictures, not the two it showed.
    MFileHeaderList files = access->getProjectFiles();
    for (MFileHeader &file : files)
        if (file[MFileResolution::resFull] == QStringLiteral("h1.jpg"))
            AddFileAssignment(file, kitchen->Guid, MFileAssignmentType::assNode);
    access->setProjectFiles(files);
    view.update();
    EXPECT_EQ(view.getSelectedNode(), view.getTreeNodebyGUID(kitchen->Guid));
    EXPECT_EQ(grid->ImageCount(), 3);

    // A selected file node stands for its node.
    view.setSelectedNode(view.getTreeNodebyGUID(house->Guid)->child(1));
    ASSERT_TRUE(TProjektBildstrukturForm::isFileNode(view.getSelectedNode()));
    ASSERT_EQ(grid->ImageCount(), 1);
    access->setProjectFiles({});
    view.update();
    EXPECT_EQ(view.getSelectedNode(), view.getTreeNodebyGUID(house->Guid));
    EXPECT_EQ(grid->ImageCount(), 0);
}

TEST_F(PictureStructureViewTest, ANodeKeepsOnlyItemsOfAViewThatStillExists)
{
    TProjektBildstrukturForm first(nullptr, access.get());
    first.init(nullptr);
    first.Execute(false);
    {
        auto second = std::make_unique<TProjektBildstrukturForm>(nullptr, access.get());
        second->init(nullptr);
        second->Execute(false);
        ASSERT_EQ(kitchen->TreeNode->treeWidget(), second->getTree());
        first.update();
        ASSERT_EQ(kitchen->TreeNode->treeWidget(), first.getTree());
    }
    // The second view leaves the first one's items alone.
    EXPECT_EQ(kitchen->TreeNode, first.getTreeNodebyGUID(kitchen->Guid));
    {
        TProjektBildstrukturForm third(nullptr, access.get());
        third.init(nullptr);
        third.Execute(false);
    }
    // Its own items are forgotten with it.
    EXPECT_EQ(kitchen->TreeNode, nullptr);
    EXPECT_EQ(root->TreeNode, nullptr);
}

TEST_F(PictureStructureViewTest, RenameAndDropMovePicturesAndTitles)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    {
        ScriptedPromptGuard prompts;
        prompts->texts = {QStringLiteral("Wohnküche")};
        view.getTree()->setCurrentItem(view.getTreeNodebyGUID(kitchen->Guid));
        view.renameSelected();
        EXPECT_EQ(kitchen->Title, QStringLiteral("Wohnküche"));
        ASSERT_EQ(prompts->asked.size(), 1);
        EXPECT_EQ(prompts->asked.first().text, QStringLiteral("Neuer Name"));
        EXPECT_EQ(prompts->asked.first().caption, QStringLiteral("umbenennen"));
    }
    // h1 from the house to the kitchen.
    const QUuid h1 = guidOf(QStringLiteral("h1.jpg"));
    // Dragged from the thumbnails and dropped onto the kitchen's item.
    view.resize(900, 400);
    view.show();
    QCoreApplication::processEvents();
    QTreeWidgetItem *kitchenItem = view.getTreeNodebyGUID(kitchen->Guid);
    // The modification tracker finds the node of an item by its user data.
    EXPECT_EQ(access->getProjectRoot()->getNodebyNr(ProjectModificationClass::TreeNodeNumber(kitchenItem)),
        kitchen);
    const std::unique_ptr<QMimeData> dragged(MThumbnailGrid::PictureMimeData(h1));
    const auto foreign = std::make_unique<QMimeData>();
    foreign->setText(QStringLiteral("h1.jpg"));
    EXPECT_FALSE(view.dropOnTree(foreign.get(), view.getTree()->visualItemRect(kitchenItem).center()));
    EXPECT_FALSE(view.dropOnTree(dragged.get(), QPoint(5, 390))); // below every item
    EXPECT_TRUE(view.dropOnTree(dragged.get(), view.getTree()->visualItemRect(kitchenItem).center()));
    EXPECT_TRUE(texts(view.getTree()).contains(QStringLiteral("      Wohnküche (3)")));
    EXPECT_TRUE(texts(view.getTree()).contains(QStringLiteral("  Haus")));
    EXPECT_EQ(view.getPicturePreview()->ImageCount(), 3);
    // Stored as well.
    for (const MFileHeader &f : access->GetFilesInProject())
        if (f.Guid == h1) {
            MFileHeader copy = f;
            access->getDB().ReadFileAssignments(copy);
            EXPECT_TRUE(HasAssignment(copy, kitchen->Guid));
            EXPECT_FALSE(HasAssignment(copy, house->Guid));
        }
}

TEST_F(PictureStructureViewTest, ADropTheDatabaseRefusesIsReportedAndMovesNothing)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    const QUuid h1 = guidOf(QStringLiteral("h1.jpg"));
    const MFileHeaderList before = access->getProjectFiles();
    ASSERT_EQ(access->getDB().CloseProject(), MDBError::errNone);
    ScriptedPromptGuard prompts;
    EXPECT_FALSE(view.dropPicture(h1, view.getTreeNodebyGUID(kitchen->Guid)));
    EXPECT_EQ(prompts->messages(), QStringList({QStringLiteral("Das Bild konnte nicht verschoben werden.")}));
    // The list the view shows keeps the picture where it was.
    const MFileHeaderList after = access->getProjectFiles();
    ASSERT_GE(after.Index(h1), 0);
    const MFileHeader &dropped = after.at(after.Index(h1));
    EXPECT_FALSE(HasAssignment(dropped, kitchen->Guid));
    EXPECT_EQ(dropped.assignments.size(), before.at(before.Index(h1)).assignments.size());
}

TEST_F(PictureStructureViewTest, VerticalAndStructureModesSplitterAndThumbWidth)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    view.resize(400, 700);
    view.show();
    view.setViewModeVertical();
    QCoreApplication::processEvents();
    auto *sizes = view.findChild<QWidget *>(QStringLiteral("SFGroessenPanel"));
    auto *controls = view.findChild<QWidget *>(QStringLiteral("ControlPanel"));
    ASSERT_TRUE(sizes && controls);
    EXPECT_TRUE(sizes->isVisible());
    EXPECT_FALSE(controls->isVisible());
    view.setSplitterPos(300);
    EXPECT_EQ(view.SplitterPos(), 300);
    view.setSplitterPos(10);
    EXPECT_EQ(view.SplitterPos(), 20);
    view.setSplitterPos(40);
    view.SplitterMoved(view.SplitterPos());
    EXPECT_EQ(view.SplitterPos(), 60);

    const struct
    {
        int asked, width;
        const char *button;
    } widths[] = {{80, 80, "SFKlein"}, {100, 100, "SFMittel"}, {90, 127, "SFGross"}, {127, 127, "SFGross"}};
    for (const auto &w : widths) {
        view.setThumbWidth(w.asked);
        EXPECT_EQ(view.ThumbWidth(), w.width) << w.asked;
        EXPECT_TRUE(view.findChild<QToolButton *>(QString::fromLatin1(w.button))->isChecked()) << w.asked;
    }
    view.setThumbWidth(100);
    view.setSplitterPos(260);
    view.showPicturesOf(view.getTreeNodebyGUID(kitchen->Guid));
    QCoreApplication::processEvents();
    EXPECT_TRUE(SaveTestShot(view, QStringLiteral("picture-structure-view-vertical")));

    view.setViewModeStructure();
    EXPECT_FALSE(view.findChild<QWidget *>(QStringLiteral("IEMViewParentPanel"))->isVisible());
    EXPECT_FALSE(sizes->isVisible());
    EXPECT_TRUE(view.getTree()->isVisible());
}

TEST_F(PictureStructureViewTest, TreeAndThumbnailsFollowEachOther)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    // Depth first, the house is the first node with a picture.
    EXPECT_EQ(view.getFirstPictureAssignedNode(), view.getTreeNodebyGUID(house->Guid));
    view.Try2setFirstPictureNode();
    EXPECT_EQ(view.getSelectedNode(), view.getTreeNodebyGUID(house->Guid));
    EXPECT_EQ(view.getPicturePreview()->ImageCount(), 1);

    QTreeWidgetItem *kitchenItem = view.getTreeNodebyGUID(kitchen->Guid);
    ASSERT_EQ(kitchenItem->childCount(), 2);
    QTreeWidgetItem *k2 = kitchenItem->child(1);
    ASSERT_EQ(k2->text(0), QStringLiteral("k2.jpg"));
    QStringList path;
    view.OnTreeItemSelected = [&](const QStringList &p) { path = p; };
    view.treeClicked(k2);
    EXPECT_EQ(path, QStringList({"Villa", "Haus (1)", "EG", "Küche (2)", "k2.jpg"}));
    // The file node shows its node's pictures with its own selected.
    MThumbnailGrid *grid = view.getPicturePreview();
    ASSERT_EQ(grid->ImageCount(), 2);
    ASSERT_EQ(grid->SelectedIndexes().size(), 1);
    EXPECT_EQ(QFileInfo(grid->ImageFileName(grid->SelectedIndexes().first())).fileName(),
        QStringLiteral("k2_thumb.jpg"));

    // Picking a thumbnail moves the tree to the picture's file node.
    grid->setCurrentRow(grid->IndexOfFile(QDir(checkout.path()).filePath(QStringLiteral("k1_thumb.jpg"))));
    EXPECT_EQ(view.getSelectedNode(), kitchenItem->child(0));
    EXPECT_EQ(grid->ImageCount(), 2);

    // A picture not shown: its file node is shown first.
    const QUuid h1 = guidOf(QStringLiteral("h1.jpg"));
    view.selectPicturePreviewbyGUID(h1);
    ASSERT_EQ(grid->ImageCount(), 1);
    EXPECT_EQ(grid->ImageGuid(0), h1);
    EXPECT_TRUE(grid->item(0)->isSelected());
    EXPECT_EQ(view.getSelectedNode()->text(0), QStringLiteral("h1.jpg"));

    access->setProjectFiles({});
    EXPECT_EQ(view.getFirstPictureAssignedNode(), nullptr);
}

TEST_F(PictureStructureViewTest, DragsStartFromThumbnailsAndFileNodesAndHostsHearTheTree)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    QStringList senders;
    view.OnStartDrag = [&](QObject *sender) { senders.append(sender->objectName()); };
    int nodeSelected = 0;
    view.OnNodeSelected = [&](QTreeWidgetItem *, QString &) { ++nodeSelected; };

    QTreeWidgetItem *kitchenItem = view.getTreeNodebyGUID(kitchen->Guid);
    // A structure node starts no drag.
    view.setSelectedNode(kitchenItem);
    EXPECT_FALSE(view.beginTreeDrag());
    view.setSelectedNode(kitchenItem->child(0));
    ASSERT_TRUE(view.beginTreeDrag());
    const CommonStructs::TDragDropInformation &inf = view.dragDropInformation();
    EXPECT_EQ(inf.SourceFile, QDir(checkout.path()).filePath(QStringLiteral("k1_thumb.jpg")));
    EXPECT_EQ(inf.SourceNode, kitchenItem->child(0));
    EXPECT_EQ(inf.DragDropType, CommonStructs::MDragDropType::startDrag);
    EXPECT_TRUE(inf.DestinationNodeGUID.isNull());
    const QUuid k1 = inf.SourceFileGUID;
    EXPECT_FALSE(k1.isNull());

    view.getPicturePreview()->setCurrentRow(1);
    view.beginViewDrag();
    EXPECT_NE(view.dragDropInformation().SourceFileGUID, k1);
    EXPECT_EQ(QFileInfo(view.dragDropInformation().SourceFile).fileName(), QStringLiteral("k2_thumb.jpg"));
    EXPECT_EQ(senders, QStringList({"StructureTree", "IEMView"}));
    EXPECT_TRUE(view.isDragSource(view.getTree()));
    EXPECT_FALSE(view.isDragSource(&view));

    // A left press and a key on the tree tell the host first.
    QWidget *viewport = view.getTree()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), viewport->mapToGlobal(QPointF(2, 2)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(view.getTree(), &key);
    EXPECT_EQ(nodeSelected, 2);

    // Clicks on the thumbnails and the size panel, and a move over the
    // main panel with the drag information.
    QStringList clicked;
    view.OnClicked = [&](QObject *sender) { clicked.append(sender->objectName()); };
    QList<CommonStructs::MDragDropType> dragging;
    view.OnDraggingPicture = [&](const CommonStructs::TDragDropInformation &i) { dragging.append(i.DragDropType); };
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(view.getPicturePreview()->viewport(), &release);
    QCoreApplication::sendEvent(view.findChild<QWidget *>(QStringLiteral("SFGroessenPanel")), &release);
    EXPECT_EQ(clicked, QStringList({"IEMView", "SFGroessenPanel"}));
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.findChild<QWidget *>(QStringLiteral("ProjektBildstrukturParentPanel")), &move);
    EXPECT_EQ(dragging, QList<CommonStructs::MDragDropType>({CommonStructs::MDragDropType::startDrag}));
}

TEST_F(PictureStructureViewTest, KeysForHostsMoveOpenAndClose)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    view.resize(700, 400);
    view.show();
    view.activateWindow();
    view.getTree()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), view.getTree());
    QTreeWidgetItem *rootItem = view.getRootNode();
    view.getTree()->setCurrentItem(rootItem);
    TProjektBildstrukturForm::navDown();
    EXPECT_EQ(view.getSelectedNode(), view.getTreeNodebyGUID(house->Guid));
    TProjektBildstrukturForm::navUp();
    EXPECT_EQ(view.getSelectedNode(), rootItem);
    view.zClose();
    EXPECT_FALSE(rootItem->isExpanded());
    EXPECT_FALSE(view.getTreeNodebyGUID(house->Guid)->isExpanded());
    view.zExpand();
    EXPECT_TRUE(rootItem->isExpanded());
    EXPECT_FALSE(view.getTreeNodebyGUID(house->Guid)->isExpanded());
}

TEST_F(PictureStructureViewTest, SelectedFileIsReadAndRewrittenByItsGuid)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    QTreeWidgetItem *kitchenItem = view.getTreeNodebyGUID(kitchen->Guid);
    EXPECT_TRUE(view.getSelectedFile(kitchenItem).Guid.isNull());
    MFileHeader k1 = view.getSelectedFile(kitchenItem->child(0));
    ASSERT_EQ(k1.Guid, guidOf(QStringLiteral("k1.jpg")));
    k1.Caption = QStringLiteral("Spüle");
    EXPECT_TRUE(view.setSelectedFile(k1));
    EXPECT_EQ(view.getSelectedFile(kitchenItem->child(0)).Caption, QStringLiteral("Spüle"));
    for (const MFileHeader &f : access->GetFilesInProject()) {
        if (f.Guid == k1.Guid) {
            EXPECT_EQ(f.Caption, QStringLiteral("Spüle"));
        }
    }
    MFileHeader stranger = k1;
    stranger.Guid = QUuid::createUuid();
    EXPECT_FALSE(view.setSelectedFile(stranger));
}
