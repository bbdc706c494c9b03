// The picture-structure view: node texts with counts, filter and pass sets,
// renaming, dropping a picture onto another node, and its thumbnails.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/shell/ProjectModificationClass.h"
#include "project/tree/Structure.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QCoreApplication>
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

    view.SetshowFilenamesAtNode(false);
    view.SetshowNrOfAssignedFilesAtNode(false);
    view.update();
    EXPECT_EQ(texts(view.getTree()), QStringList({"Villa", "  Haus", "    EG", "      Küche"}));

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
    const MFileHeaderList files = access->getProjectFiles();
    QUuid h1;
    for (const MFileHeader &f : files)
        if (f[MFileResolution::resFull] == QStringLiteral("h1.jpg"))
            h1 = f.Guid;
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
