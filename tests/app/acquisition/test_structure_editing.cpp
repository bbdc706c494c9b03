// The structure editing dialog and its rules on a project in memory.

#include "helpers/StructureFixture.h"

#include "../core/helpers/ShellTreeTest.h"
#include "app/acquisition/QuiroTreeView.h"
#include "app/acquisition/StructureEditing.h"
#include "app/acquisition/StrukturanpassenForm.h"
#include "app/core/ShellPaths.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace StructureFixture;

namespace {

class StructureEditingTest : public ShellTreeTest
{
protected:
    void SetUp() override
    {
        ShellTreeTest::SetUp();
        defs = build(project);
        editing = std::make_unique<MStructureEditing>(project);
    }
    MStructure *at(const QString &title) { return node(project, title); }

    MProject project;
    Defs defs;
    std::unique_ptr<MStructureEditing> editing;
};

QStringList titlesOf(const QList<MStructureEditing::ShownNode> &shown)
{
    QStringList titles;
    for (const auto &entry : shown)
        titles.append(entry.node->Title);
    return titles;
}

void click(QWidget *widget, const QPoint &at, QEvent::Type type = QEvent::MouseButtonPress)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(StructureEditingTest, TreeSkipsHiddenLevelsAndDataBranch)
{
    const auto shown = editing->shownNodes();
    EXPECT_EQ(titlesOf(shown), (QStringList {"root", "Liegenschaft", "Haus A", "EG", "Raum", "Küche", "OG"}));
    // The rooms of the hidden room group hang below the floor.
    EXPECT_EQ(shown.at(4).parent, 3);
    EXPECT_EQ(shown.at(5).parent, 3);

    TStrukturanpassenForm dialog;
    QStringList texts;
    QString rootText;
    prompt_->onDialog = [&](QDialog &) {
        for (const auto &pair : dialog.pairs())
            texts.append(pair.ATreeNode->text(0));
        rootText = dialog.StructureTree->topLevelItem(0)->text(0);
        EXPECT_EQ(dialog.selectedNode(), project.Root.get());
        EXPECT_EQ(dialog.windowTitle(), "Struktur bearbeiten - Musterhaus");
        EXPECT_FALSE(dialog.ESCBPanel->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.AcceptSB->text(), "Speichern && Übernehmen");
        SaveTestShot(dialog, QStringLiteral("structure_editing_dialog"));
    };
    dialog.Execute(project, QUuid(), true, true, false);
    EXPECT_EQ(rootText, "Musterhaus");
    EXPECT_EQ(texts, (QStringList {"Musterhaus", "Liegenschaft", "Haus A", "EG", "Raum", "Küche", "OG"}));
}

TEST_F(StructureEditingTest, EnablingRules)
{
    editing->copy(*at("Raum"));
    struct Row
    {
        const char *node;
        MStructureEditing::Input input;
        bool remove, copy, paste, accept, addSameLevel, addBelow, rename;
    };
    const auto in
        = [&](const char *same, const char *below, const MStructureDef *def, const char *rename, int type) {
              MStructureEditing::Input input;
              input.sameLevelName = QString::fromUtf8(same);
              input.belowName = QString::fromUtf8(below);
              input.belowDefinition = def;
              input.renameName = QString::fromUtf8(rename);
              input.renameUserType = type;
              return input;
          };
    const Row rows[] = {
        // The root: nothing but renaming with a new name.
        {"root", in("X", "X", defs.estate, "Neu", -1), false, false, false, false, false, false, true},
        // Directly below the root: deleted, not copied; no same-level real estate.
        {"Liegenschaft", in("X", "X", defs.building, "Liegenschaft", -1), true, false, false, true, false,
            true, false},
        {"Haus A", in("Haus B", "EG", defs.floor, "Haus A", 1), true, true, false, true, true, false, true},
        // A floor takes the copied room; a name of another type may be added.
        {"EG", in("OG", "Raum", defs.room, "OG", -1), true, true, true, true, false, false, false},
        {"EG", in("Haus A", "Bad", defs.room, "EG", 0), true, true, true, true, true, true, false},
        // Below a hidden level the same-level search starts at the floor.
        {"Raum", in("Küche", "", nullptr, "Küche", -1), true, true, false, true, false, false, false},
        {"Raum", in("Flur", "", nullptr, "Raum", -1), true, true, false, true, true, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.node);
        const auto e = editing->enabling(at(QString::fromUtf8(row.node)), row.input);
        EXPECT_EQ(e.remove, row.remove);
        EXPECT_EQ(e.copy, row.copy);
        EXPECT_EQ(e.paste, row.paste);
        EXPECT_EQ(e.accept, row.accept);
        EXPECT_EQ(e.addSameLevel, row.addSameLevel);
        EXPECT_EQ(e.addBelow, row.addBelow);
        EXPECT_EQ(e.rename, row.rename);
    }
    const auto none = editing->enabling(nullptr, in("X", "X", defs.room, "X", -1));
    EXPECT_FALSE(none.remove || none.copy || none.paste || none.accept || none.addSameLevel || none.rename);
}

TEST_F(StructureEditingTest, AddingBelowHiddenLevelCreatesStandardNodeOnce)
{
    // The box offers the room: the hidden room group is stepped over.
    const auto allowed = editing->allowedChildDefinitions(*at("OG"));
    ASSERT_EQ(allowed.size(), 1);
    EXPECT_EQ(allowed.first(), defs.room);

    MStructure *og = at("OG");
    EXPECT_TRUE(editing->addBelow(*og, *defs.room, "Bad", 1));
    EXPECT_TRUE(editing->addBelow(*og, *defs.room, "Flur", -1));
    ASSERT_EQ(og->Count(), 1);
    MStructure *group = og->GetChildByIndex(0);
    EXPECT_EQ(group->Title, "Standard Raumgruppe");
    EXPECT_EQ(group->Definition, defs.area);
    ASSERT_EQ(group->Count(), 2);
    EXPECT_EQ(group->GetChildByIndex(0)->Title, "Bad");
    EXPECT_EQ(group->GetChildByIndex(0)->CategoryID, 1);
    EXPECT_EQ(group->GetChildByIndex(1)->Title, "Flur");
    // On the same level as a room: into the existing room group.
    EXPECT_TRUE(editing->addSameLevel(*group->GetChildByIndex(0), "Abstellraum", -1));
    EXPECT_EQ(group->Count(), 3);
    // A target of the parent's own type adds nothing.
    EXPECT_FALSE(editing->addNodeChain(*og, *defs.floor, "DG", -1));
    EXPECT_EQ(at("Haus A")->Count(), 2);
}

TEST_F(StructureEditingTest, CopiedRoomPastedThreeTimesGetsNumberedTitles)
{
    MStructure *source = at("Raum");
    editing->copy(*source);
    MStructure *og = at("OG");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(editing->paste(*og), MStructureEditing::PasteResult::Pasted);
    ASSERT_NE(editing->clipboard(), nullptr);
    QList<MStructure *> rooms;
    og->find(T::room, rooms);
    QStringList titles;
    QSet<QUuid> guids {source->Guid};
    for (const MStructure *room : std::as_const(rooms)) {
        titles.append(room->Title);
        guids.insert(room->Guid);
        EXPECT_EQ(room->Parent, og);
    }
    EXPECT_EQ(titles, (QStringList {"Raum", "Raum (Kopie)", "Raum (Kopie1)"}));
    EXPECT_EQ(guids.size(), 4);
}

TEST_F(StructureEditingTest, CutAndPasteKeepsGuidsAndAssignedPictures)
{
    // A picture assigned to the room by its GUID.
    MStructure *room = at("Küche");
    room->AddChild(QStringLiteral("Nische"), defs.room);
    const QUuid pictureNode = room->Guid;
    const QUuid childGuid = room->GetChildByIndex(0)->Guid;
    editing->cut(*room);
    EXPECT_EQ(at("Küche"), nullptr);
    EXPECT_FALSE(editing->isCopyOperation());
    EXPECT_EQ(editing->ClipboardNodeTitle, "Küche");
    ASSERT_EQ(editing->paste(*at("OG")), MStructureEditing::PasteResult::Pasted);
    MStructure *moved = project.Root->find(pictureNode);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Title, "Küche");
    EXPECT_EQ(moved->CategoryID, 2);
    EXPECT_EQ(moved->Parent, at("OG"));
    ASSERT_EQ(moved->Count(), 1);
    EXPECT_EQ(moved->GetChildByIndex(0)->Guid, childGuid);
    EXPECT_EQ(editing->clipboard(), nullptr);
    EXPECT_EQ(editing->ClipboardNodeTitle, "-");
    EXPECT_EQ(editing->paste(*at("OG")), MStructureEditing::PasteResult::Empty);
}

TEST_F(StructureEditingTest, RefusedPasteNamesBothTypes)
{
    editing->copy(*at("EG"));
    const QStringList before = StructureFixture::snapshot(project.Root.get());
    EXPECT_EQ(editing->paste(*at("Raum")), MStructureEditing::PasteResult::Refused);
    EXPECT_EQ(StructureFixture::snapshot(project.Root.get()), before);
    const QString message = editing->refusedPasteMessage(*at("Raum"));
    EXPECT_EQ(message,
        QStringLiteral("Es ist nicht möglich einen Knoten vom Typ %1 an einen Knoten vom Typ %2 anzuhängen!")
            .arg(defs.floor->GetGUITitle(), defs.room->GetGUITitle()));
    // Without a definition type name the general text.
    editing->ClipboardNodeType = QStringLiteral("-");
    EXPECT_EQ(editing->refusedPasteMessage(*at("Raum")),
        "Es ist nicht möglich den Knoten der Zwischenablage an dieser Stelle anzuhängen!");
}

TEST_F(StructureEditingTest, RenameAndUserTypes)
{
    MStructure *og = at("OG");
    ASSERT_TRUE(editing->addBelow(*og, *defs.room, "Bad", 0));
    MStructure *bad = og->find(QStringLiteral("Bad"));
    EXPECT_EQ(bad->CategoryID, 0);
    EXPECT_EQ(MStructureEditing::userTypeName(*bad), "< Standard >");
    EXPECT_TRUE(editing->rename(*bad, "Bad", 0));
    EXPECT_EQ(bad->CategoryID, -1);
    EXPECT_TRUE(editing->rename(*bad, "Bad", 2));
    EXPECT_EQ(MStructureEditing::userTypeName(*bad), "Küche");
    EXPECT_TRUE(editing->rename(*bad, "Gäste-WC", -1));
    EXPECT_EQ(bad->CategoryID, 2);
    // A sibling's title and an empty name are refused.
    EXPECT_FALSE(editing->rename(*at("Raum"), "Küche", -1));
    EXPECT_FALSE(editing->rename(*at("Raum"), "", -1));
    EXPECT_EQ(at("Raum")->Title, "Raum");
    // The user type counts as a change even under the same name.
    MStructureEditing::Input input;
    input.renameName = QStringLiteral("Küche");
    input.renameUserType = 2;
    EXPECT_FALSE(editing->enabling(at("Küche"), input).rename);
    input.renameUserType = 1;
    EXPECT_TRUE(editing->enabling(at("Küche"), input).rename);
}

TEST_F(StructureEditingTest, MovesStepOverSiblingsTheTreeDoesNotShow)
{
    MStructure *estate = at("Liegenschaft");
    addNode(estate, QStringLiteral("Haus B"), defs.building);
    const auto order = [&] {
        QStringList titles;
        for (const MStructure *c : estate->getChildren())
            titles.append(c->Title);
        return titles;
    };
    ASSERT_EQ(order(), (QStringList {"Haus A", "Daten", "Haus B"}));
    MStructureEditing::moveUp(*at("Haus B"));
    EXPECT_EQ(order(), (QStringList {"Haus B", "Haus A", "Daten"}));
    MStructureEditing::moveDown(*at("Haus B"));
    EXPECT_EQ(order(), (QStringList {"Haus A", "Haus B", "Daten"}));
    MStructureEditing::moveDown(*at("Haus B"));
    EXPECT_EQ(order(), (QStringList {"Haus A", "Daten", "Haus B"}));
    MStructureEditing::moveUp(*project.Root);
    EXPECT_EQ(project.Root->Title, "root");
}

TEST_F(StructureEditingTest, NameSuggestionsFromStructureNamesFile)
{
    const QString file = path(QStringLiteral("names.xml"));
    writeFile(file,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<StructureNames>"
        "<room><name>Flur</name><name>Bad</name><name><b>x</b><c>y</c></name></room>"
        "<nonsense><name>Nie</name></nonsense><floor><name>EG</name></floor></StructureNames>\n");
    const auto lists = MStructureEditing::loadNameDefinitions(file);
    EXPECT_EQ(lists[static_cast<std::size_t>(T::room)], (QStringList {"Flur", "Bad"}));
    EXPECT_EQ(lists[static_cast<std::size_t>(T::floor)], QStringList {"EG"});
    int filled = 0;
    for (const QStringList &list : lists)
        filled += list.isEmpty() ? 0 : 1;
    EXPECT_EQ(filled, 2);
    for (const QStringList &list :
        MStructureEditing::loadNameDefinitions(path(QStringLiteral("missing.xml"))))
        EXPECT_TRUE(list.isEmpty());

    // The dialog offers the shipped names for the kind to be added.
    QDir().mkpath(shippedConfigs());
    ASSERT_TRUE(QFile::copy(file, GetPreDefinedStructureNamesFile()))
        << GetPreDefinedStructureNamesFile().toStdString();
    ASSERT_EQ(MStructureEditing::loadNameDefinitions(GetPreDefinedStructureNamesFile())[10].size(), 2);
    TStrukturanpassenForm dialog;
    prompt_->onDialog = [&](QDialog &) {
        dialog.clickNode(at("OG")->Guid);
        EXPECT_EQ(dialog.NewKnotenStrukturCB->currentText(), defs.room->GetGUITitle());
        EXPECT_EQ(dialog.NewKnotenBezeichnerE->currentText(), "Flur");
        EXPECT_EQ(dialog.NewKnotenBezeichnerE->count(), 2);
        EXPECT_EQ(dialog.AddNodeSB->text(), defs.room->GetGUITitle() + " hinzufügen");
        EXPECT_TRUE(dialog.AddNodeSB->isEnabled());
        dialog.AddNodeSB->click();
    };
    prompt_->dialogResults = {QDialog::Accepted};
    EXPECT_TRUE(dialog.Execute(project, QUuid(), true, true, false));
    ASSERT_NE(at("Flur"), nullptr);
    EXPECT_EQ(at("Flur")->Parent->Title, "Standard Raumgruppe");
}

TEST_F(StructureEditingTest, ClosingWithoutAcceptRestoresTreeNodeByNode)
{
    const QStringList before = StructureFixture::snapshot(project.Root.get());
    TStrukturanpassenForm dialog;
    prompt_->onDialog = [&](QDialog &) {
        dialog.clickNode(at("OG")->Guid);
        dialog.NewKnotenBezeichnerE->setEditText(QStringLiteral("Bad"));
        ASSERT_TRUE(dialog.AddNodeSB->isEnabled());
        dialog.AddNodeSB->click();
        EXPECT_NE(at("Standard Raumgruppe"), nullptr);
        dialog.clickNode(at("Raum")->Guid);
        dialog.AsusschneidenSB->click();
        EXPECT_EQ(dialog.ClipboardL1->text(), "Raum");
        dialog.clickNode(at("Küche")->Guid);
        dialog.actKnotenBezeichnerE->setEditText(QStringLiteral("Kochen"));
        dialog.RenameNodeSB->click();
        dialog.clickNode(at("Haus A")->Guid);
        dialog.DelNodeSB->click();
        EXPECT_EQ(dialog.selectedNode(), nullptr);
    };
    EXPECT_FALSE(dialog.Execute(project, QUuid(), true, false, false));
    EXPECT_EQ(StructureFixture::snapshot(project.Root.get()), before);
    // The restored nodes still point to the project's definitions.
    EXPECT_EQ(at("Raum")->Definition, defs.room);
}

// The node a cut or a delete frees is never read again: the tree is rebuilt
// without a selection, and the next command works on what is there.
TEST_F(StructureEditingTest, CuttingOrDeletingTheSelectedNodeLeavesNoSelection)
{
    for (const char *command : {"cut", "delete"}) {
        SCOPED_TRACE(command);
        TStrukturanpassenForm dialog;
        prompt_->onDialog = [&](QDialog &) {
            dialog.clickNode(at("Raum")->Guid);
            (QByteArray(command) == "cut" ? dialog.AsusschneidenSB : dialog.DelNodeSB)->click();
            EXPECT_EQ(dialog.selectedNode(), nullptr);
            EXPECT_EQ(at("Raum"), nullptr);
            EXPECT_TRUE(dialog.StructureTree->findItems(QStringLiteral("Raum"), Qt::MatchRecursive).isEmpty());
            dialog.clickNode(at("OG")->Guid);
            EXPECT_EQ(dialog.selectedNode()->Title, "OG");
        };
        EXPECT_FALSE(dialog.Execute(project, QUuid(), true, false, false));
    }
}

TEST_F(StructureEditingTest, AcceptingKeepsEditsAndSelection)
{
    TStrukturanpassenForm dialog;
    const QUuid eg = at("EG")->Guid;
    prompt_->onDialog = [&](QDialog &) {
        EXPECT_EQ(dialog.selectedNode()->Guid, eg);
        dialog.KopierenSB->click();
        dialog.clickNode(at("OG")->Guid);
        ASSERT_FALSE(dialog.EinfuegenSB->isEnabled()); // a floor does not go below a floor
        dialog.clickNode(at("Haus A")->Guid);
        ASSERT_TRUE(dialog.EinfuegenSB->isEnabled());
        dialog.EinfuegenSB->click();
        dialog.EinfuegenSB->click();
        dialog.clickNode(at("OG")->Guid);
        dialog.SortUpSB->click();
        EXPECT_EQ(dialog.selectedNode()->Title, "OG");
    };
    prompt_->dialogResults = {QDialog::Accepted};
    EXPECT_TRUE(dialog.Execute(project, eg, true, false, false));
    QStringList floors;
    for (const MStructure *c : at("Haus A")->getChildren())
        floors.append(c->Title);
    EXPECT_EQ(floors, (QStringList {"OG", "EG", "EG (Kopie)", "EG (Kopie1)"}));
    EXPECT_EQ(dialog.getselectedNodeGUID(), at("OG")->Guid);
}

TEST_F(StructureEditingTest, SelectModeReturnsTheChosenNode)
{
    TStrukturanpassenForm dialog;
    prompt_->onDialog = [&](QDialog &) {
        EXPECT_TRUE(dialog.SelectPanel->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.EditPanel->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.EditBar->isVisibleTo(&dialog));
        dialog.clickNode(at("EG")->Guid);
        EXPECT_EQ(dialog.selectedStructureNodeL->text(), "selektierte Struktur : EG");
    };
    EXPECT_TRUE(dialog.selectNodeforPicture(true).isNull()); // no open project
    prompt_->dialogResults = {QDialog::Accepted};
    EXPECT_EQ(dialog.selectNodeforPicture(project, true), at("EG")->Guid);
    // Cancelled: no node.
    EXPECT_TRUE(dialog.selectNodeforPicture(project, true).isNull());
    // Without the selection panel the edit panels show.
    prompt_->onDialog = [&](QDialog &) { EXPECT_TRUE(dialog.EditPanel->isVisibleTo(&dialog)); };
    dialog.selectNodeforPicture(project, false);
}

TEST_F(StructureEditingTest, CompletenessImages)
{
    const QUuid complete = MStructureEditing::completePropertyGuid();
    const auto mark = [&](MStructure *n, int value) {
        MProperty prop;
        prop.Caption = QStringLiteral("complete");
        prop.ptype = MPropertyType::propInteger;
        prop.ivalue = value;
        prop.Guid = complete;
        n->UpdateProperty(prop);
    };
    EXPECT_TRUE(MStructureEditing::isComplete(*project.Root));
    mark(at("Raum"), 1);
    EXPECT_TRUE(MStructureEditing::isComplete(*at("EG")));
    mark(at("Küche"), 0);
    EXPECT_FALSE(MStructureEditing::isComplete(*at("EG")));
    EXPECT_FALSE(MStructureEditing::isComplete(*project.Root));
    EXPECT_TRUE(MStructureEditing::isComplete(*at("OG")));
    // A node marked incomplete stays so whatever its children are.
    mark(at("Küche"), 1);
    mark(at("EG"), 2);
    EXPECT_FALSE(MStructureEditing::isComplete(*at("EG")));

    TStrukturanpassenForm dialog;
    QList<bool> icons;
    prompt_->onDialog = [&](QDialog &) {
        for (const auto &pair : dialog.pairs())
            icons.append(!pair.ATreeNode->icon(0).isNull());
    };
    dialog.Execute(project, QUuid(), true, false, true);
    EXPECT_EQ(icons, QList<bool>(7, true));
    icons.clear();
    dialog.Execute(project, QUuid(), true, false, false);
    EXPECT_EQ(icons, QList<bool>(7, false));
}

TEST_F(StructureEditingTest, KeyboardPanelToggles)
{
    TStrukturanpassenForm dialog;
    prompt_->onDialog = [&](QDialog &) {
        EXPECT_FALSE(dialog.virtTastaturPanel->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.TastaturAnAusSB->text(), "Tastatur\n\ran");
        dialog.TastaturAnAusSB->click();
        EXPECT_TRUE(dialog.virtTastaturPanel->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.TastaturAnAusSB->text(), "Tastatur\n\raus");
        dialog.clickNode(at("Raum")->Guid);
        SaveTestShot(dialog, QStringLiteral("structure_editing_dialog_keyboard"));
    };
    dialog.Execute(project, QUuid(), true, false, false);
}

TEST(QuiroTreeViewTest, ClickReportsNodeOrNoneAndDoubleClickNeverToggles)
{
    TQuiroTreeView tree;
    tree.resize(300, 300);
    auto *top = new QTreeWidgetItem(&tree, QStringList {"oben"});
    new QTreeWidgetItem(top, QStringList {"unten"});
    tree.expandAll();
    tree.show();
    QApplication::processEvents();
    QList<QTreeWidgetItem *> clicked;
    int doubleClicks = 0;
    tree.LOnQuiroNodeClick = [&](QTreeWidgetItem *item) { clicked.append(item); };
    tree.LOnMyQuiroTreeViewClick = [&](QObject *sender) {
        EXPECT_EQ(sender, &tree);
        ++doubleClicks;
    };
    const QPoint onTop = tree.visualItemRect(top).center();
    click(tree.viewport(), onTop);
    click(tree.viewport(), QPoint(150, 280));
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked.at(0), top);
    EXPECT_EQ(tree.currentItem(), top);
    EXPECT_EQ(clicked.at(1), nullptr);
    click(tree.viewport(), onTop, QEvent::MouseButtonDblClick);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_TRUE(top->isExpanded());
}
