// Form data per structure node in the list-based model: the node's stored
// attributes, initial lines, emptiness, completeness over the tree, and the
// copying between a node's lines and the shown data table.

#include "formdesigner/templates/QFVerwaltung.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

MQFStructure *addNode(MStructure &parent, const QString &title, twQFLevel level, const QString &type,
    const QStringList &lines = {})
{
    auto node = std::make_unique<MQFStructure>(title, QString(), &parent, level, type);
    node->setQFData(lines);
    MQFStructure *raw = node.get();
    parent.AddChild(std::move(node));
    return raw;
}

TEST(QFStructureNode, AttributesLiveInTheNodesProperties)
{
    MQFStructure node(QStringLiteral("Büro"), QString(), nullptr, qfLevRaum, QStringLiteral("Büro"));
    EXPECT_EQ(node.GetIntProperty(QStringLiteral("qflevel")), int(qfLevRaum));
    EXPECT_EQ(node.GetPropertyText(QStringLiteral("qftype")), QStringLiteral("Büro"));
    EXPECT_EQ(node.CompleteState(), qfUndefined);
    EXPECT_TRUE(node.isPropertyI(QStringLiteral("qfcompletestate")));
    EXPECT_TRUE(node.QFData().isEmpty()); // no "qfdata" yet reads as empty

    node.setCompleteState(qfIncomplete);
    node.setQFLevel(qfLevDoor);
    EXPECT_EQ(node.GetIntProperty(QStringLiteral("qfcompletestate")), int(qfIncomplete));
    EXPECT_EQ(node.QFLevel(), qfLevDoor);

    // Empty lines survive the stored text, also a lone empty one.
    const QList<QStringList> lineSets {{}, {QString()}, {"12", "", "-", ""}, {"a", "b"}};
    for (const QStringList &lines : lineSets) {
        node.setQFData(lines);
        EXPECT_EQ(node.QFData(), lines) << lines.join(QLatin1Char(',')).toStdString();
    }
    EXPECT_EQ(node.GetPropertyText(QStringLiteral("qfdata")), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(node.GetResolvedQFData(true), QStringLiteral("a\r\nb\r\n"));

    // The same list each time, refilled from the property; other breaks read too.
    QStringList &first = node.QFData();
    node.SetStringProperty(QStringLiteral("qfdata"), QStringLiteral("x\ny"));
    EXPECT_EQ(&node.QFData(), &first);
    EXPECT_EQ(first, (QStringList {"x", "y"}));

    QStringList exported {"vorher"};
    node.ExportQF(exported);
    EXPECT_EQ(exported, (QStringList {"vorher", ""}));
    EXPECT_FALSE(node.HasMustQF());
    EXPECT_TRUE(node.CheckIfCompleteQF());
}

TEST(QFStructureNode, ForeignLevelValuesReadAsTheProject)
{
    MQFStructure node(QStringLiteral("x"), QString(), nullptr, qfLevRaum, QString());
    node.SetIntProperty(QStringLiteral("qflevel"), 99);
    node.SetIntProperty(QStringLiteral("qfcompletestate"), 7);
    EXPECT_EQ(node.QFLevel(), qfLevProjekt);
    EXPECT_EQ(node.CompleteState(), qfUndefined);
}

class NodeData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        patterns.ActiveLevel = qfLevRaum;
        patterns.Add(QStringLiteral("Fläche"), twQFTyp::qftypEingabe, qfstatErforderlich, qfformNumber,
            qfvarNone, false);
        twQFItem list;
        list.Bezeichner = QStringLiteral("Boden");
        list.Typ = twQFTyp::qftypAuswahl;
        list.Strings = QStringList {QStringLiteral("-"), QStringLiteral("Holz")};
        patterns.Add(list);
        patterns.Add(QString(), twQFTyp::qftypNone, qfstatSystem, qfformNone, qfvarRaumnummer, false);
        patterns.ApplyList();
    }
    twQFPatterns patterns;
    twQFVerwaltung admin {nullptr, &patterns, [](twQFVar var, const twQFVarElemData &) {
                              return var == qfvarRaumnummer ? QStringLiteral("R 1.04") : QString();
                          }};
    const QString standard = QStringLiteral("< Standard >");
};

TEST_F(NodeData, InitialLinesFollowThePattern)
{
    QStringList memo {QStringLiteral("alt")};
    admin.InitQF(qfLevRaum, standard, memo);
    EXPECT_EQ(memo, (QStringList {QString(), QStringLiteral("-"), QStringLiteral("R 1.04")}));
    admin.InitQF(qfLevRaum, QStringLiteral("Unbekannt"), memo);
    EXPECT_TRUE(memo.isEmpty());
}

TEST_F(NodeData, EmptinessWithAndWithoutComment)
{
    const struct
    {
        QStringList memo;
        bool skipComment;
        bool empty;
    } cases[] = {
        {{"", "-", "R1"}, false, true}, // first entry of a list counts as empty
        {{"", "-", "R1", "", ""}, false, true}, // trailing empty lines are no comment
        {{"", "-", "R1", "Notiz"}, false, false}, // a comment after the items
        {{"", "-", "R1", "Notiz"}, true, true}, {{"", "Holz", "R1"}, false, false},
        {{"12", "-", ""}, false, false}, {{"12"}, false, true}, // fewer lines than items
    };
    for (const auto &c : cases)
        EXPECT_EQ(admin.IsEmpty(qfLevRaum, standard, c.memo, c.skipComment), c.empty)
            << c.memo.join(QLatin1Char(',')).toStdString() << c.skipComment;
    EXPECT_TRUE(admin.IsEmpty(qfLevRaum, QStringLiteral("Unbekannt"), {"x"}, false));
}

// A project with a building of three rooms and a second, empty building.
class NodeTree : public NodeData
{
protected:
    void SetUp() override
    {
        NodeData::SetUp();
        building = addNode(root, QStringLiteral("Haus A"), qfLevGebauede, standard);
        for (int i = 0; i < 3; ++i)
            rooms[i] = addNode(*building, QStringLiteral("Raum %1").arg(i + 1), qfLevRaum, standard,
                {QStringLiteral("12"), QStringLiteral("Holz"), QString()});
        otherBuilding = addNode(root, QStringLiteral("Haus B"), qfLevGebauede, standard);
        admin.lTopNode = &root;
        admin.fGetSelectedNode = [this]() { return selected; };
    }
    MQFStructure root {QStringLiteral("Projekt"), QString(), nullptr, qfLevProjekt, standard};
    MQFStructure *building = nullptr;
    MQFStructure *rooms[3] = {};
    MQFStructure *otherBuilding = nullptr;
    MStructure *selected = nullptr;
};

TEST_F(NodeTree, CheckStopsAtTheFirstIncompleteChild)
{
    rooms[1]->setQFData({QString(), QStringLiteral("Holz"), QString()}); // area missing
    rooms[2]->ImageIndex = rooms[2]->SelectedIndex = 7;
    EXPECT_FALSE(admin.CheckIfComplete(&root, true, true));
    EXPECT_EQ(root.CompleteState(), qfIncomplete);
    EXPECT_EQ(building->CompleteState(), qfIncomplete);
    EXPECT_EQ(rooms[0]->CompleteState(), qfComplete);
    EXPECT_EQ(rooms[1]->CompleteState(), qfIncomplete);
    EXPECT_EQ(rooms[2]->CompleteState(), qfUndefined); // never visited
    EXPECT_EQ(otherBuilding->CompleteState(), qfUndefined);
    EXPECT_EQ(std::pair(rooms[0]->ImageIndex, rooms[0]->SelectedIndex), std::pair(2, 3));
    EXPECT_EQ(std::pair(rooms[1]->ImageIndex, rooms[1]->SelectedIndex), std::pair(0, 1));
    EXPECT_EQ(std::pair(building->ImageIndex, building->SelectedIndex), std::pair(0, 1));
    EXPECT_EQ(rooms[2]->ImageIndex, 7);

    // Mended and selected, its branch is worked out anew and the whole tree
    // is complete; without images they stay.
    rooms[1]->setQFData({QStringLiteral("8"), QStringLiteral("Holz"), QString()});
    selected = rooms[1];
    EXPECT_TRUE(admin.CheckIfComplete(&root, false, true));
    for (MQFStructure *node : {&root, building, rooms[1], rooms[2], otherBuilding})
        EXPECT_EQ(node->CompleteState(), qfComplete) << node->Title.toStdString();
    EXPECT_EQ(rooms[1]->ImageIndex, 0);
    EXPECT_EQ(rooms[2]->ImageIndex, 7);
}

TEST_F(NodeTree, StoredStateHoldsOnlyOffTheSelectedBranch)
{
    // The building's second room is incomplete, so working it out gives false.
    rooms[1]->setQFData({QString(), QStringLiteral("-"), QString()});
    enum Sel { None, Itself, AChild, Elsewhere };
    const struct
    {
        MQFCompletestate stored;
        bool force;
        bool mustUpdate;
        Sel sel;
        bool result;
    } cases[] = {
        {qfComplete, false, false, None, true},
        {qfIncomplete, false, false, None, false},
        {qfUndefined, false, false, None, false},
        {qfComplete, false, false, Elsewhere, true},
        {qfComplete, true, false, None, false},
        {qfComplete, false, true, None, false},
        {qfComplete, false, false, Itself, false},
        {qfComplete, false, false, AChild, false},
    };
    for (const auto &c : cases) {
        for (MQFStructure *room : rooms)
            room->setCompleteState(qfUndefined);
        building->setCompleteState(c.stored);
        patterns.MustUpdate = c.mustUpdate;
        selected = c.sel == Itself ? building
            : c.sel == AChild      ? static_cast<MStructure *>(rooms[0])
            : c.sel == Elsewhere   ? otherBuilding
                                   : nullptr;
        const bool trusted
            = !c.force && !c.mustUpdate && c.stored != qfUndefined && (c.sel == None || c.sel == Elsewhere);
        EXPECT_EQ(admin.CheckIfComplete(building, false, c.force), c.result)
            << c.stored << c.force << c.mustUpdate << c.sel;
        // A worked-out answer is stored; a trusted one leaves the rooms alone.
        EXPECT_EQ(building->CompleteState(), c.result ? qfComplete : qfIncomplete);
        EXPECT_EQ(rooms[0]->CompleteState(), trusted ? qfUndefined : qfComplete);
    }
}

TEST_F(NodeTree, NodesWithoutFormDataAreNeverComplete)
{
    EXPECT_FALSE(admin.CheckIfComplete(nullptr, true, true));
    building->AddChild(std::make_unique<MStructure>(QStringLiteral("Notiz"), QString(), building, nullptr));
    EXPECT_FALSE(admin.CheckIfComplete(building->GetChildByIndex(3), true, true));
}

TEST_F(NodeTree, ReInitialisingWalksTheWholeTreeInOrder)
{
    // A node without form data is passed over, its children are not.
    building->AddChild(std::make_unique<MStructure>(QStringLiteral("Ordner"), QString(), building, nullptr));
    MQFStructure *deep
        = addNode(*building->GetChildByIndex(3), QStringLiteral("Abstellraum"), qfLevRaum, standard, {"alt"});
    root.setQFData({QStringLiteral("Bemerkung")});
    admin.ReInitAllQFData();
    const QStringList initial {QString(), QStringLiteral("-"), QStringLiteral("R 1.04")};
    for (MQFStructure *room : {rooms[0], rooms[1], rooms[2], deep})
        EXPECT_EQ(room->QFData(), initial) << room->Title.toStdString();
    EXPECT_TRUE(root.QFData().isEmpty()); // the project's pattern has no items
    EXPECT_EQ(root.GetPropertyText(QStringLiteral("qfdata")), QString());

    QStringList order;
    for (MStructure *n = &root; n; n = twQFVerwaltung::nextInTree(n))
        order << n->Title;
    EXPECT_EQ(order.join(QLatin1Char(',')),
        QStringLiteral("Projekt,Haus A,Raum 1,Raum 2,Raum 3,Ordner,Abstellraum,Haus B"));
}

TEST_F(NodeTree, UsedTypesPerLevelOnceEach)
{
    rooms[0]->setQFType(QStringLiteral("Büro"));
    rooms[1]->setQFType(QStringLiteral("Flur"));
    rooms[2]->setQFType(QStringLiteral("Büro"));
    QStringList types {QStringLiteral("Flur")};
    admin.GetAllUsedQFTypes(qfLevRaum, types);
    EXPECT_EQ(types, (QStringList {QStringLiteral("Flur"), QStringLiteral("Büro")}));
    QStringList doors;
    admin.GetAllUsedQFTypes(qfLevDoor, doors);
    EXPECT_TRUE(doors.isEmpty());
}

TEST_F(NodeData, LinesGoThroughTheShownTable)
{
    QStringList lines {QStringLiteral("unverändert")};
    // No table shown: nothing happens.
    admin.PrepareGrid();
    admin.UpdateQF({QStringLiteral("5")});
    admin.StoreQFData(lines);
    EXPECT_EQ(lines, QStringList {QStringLiteral("unverändert")});

    MQFTable table;
    admin.fGetActiveGrid = [&table]() { return &table; };
    patterns.ActiveLevel = qfLevRaum;
    admin.PrepareGrid();
    ASSERT_EQ(table.rows.size(), 4); // three items and the remark
    admin.UpdateQF({QStringLiteral("12,5"), QStringLiteral("Holz"), QStringLiteral("x"),
        QStringLiteral("Notiz"), QStringLiteral("zweite Zeile")});
    EXPECT_EQ(table.rows[0].value, QStringLiteral("12,5"));
    admin.StoreQFData(lines);
    EXPECT_EQ(lines,
        (QStringList {QStringLiteral("12,5"), QStringLiteral("Holz"), QStringLiteral("%room_number%"),
            QStringLiteral("Notiz\r\nzweite Zeile")}));
}

TEST(NodeDataLevels, DisplayNames)
{
    EXPECT_EQ(twQFVerwaltung::QFLevel2String(qfLevDoor, true), QStringLiteral("Tür"));
    EXPECT_EQ(twQFVerwaltung::QFLevel2String(qfLevHole, false), QStringLiteral("Durchgänge"));
    EXPECT_EQ(twQFVerwaltung::QFLevel2String(qfLevRaum, true), QString());
}

} // namespace
