#include "project/tree/Structure.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using T = ProjectStructureElemType;
using S = MStructureState;

namespace {

QStringList titles(const QList<MStructure *> &nodes)
{
    QStringList out;
    for (const MStructure *n : nodes)
        out << n->Title;
    return out;
}

QStringList childTitles(const MStructure &node)
{
    return titles(node.getChildren());
}

QDateTime at(int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 3, 5), QTime(hour, minute));
}

MProperty prop(const char *caption, MPropertyType type, const char *s, int i, QUuid guid = QUuid::createUuid())
{
    return MProperty{caption, type, s, i, guid};
}

// Definitions and a node tree over them:
// root(project) -> A(building) -> A1(floor), A2(room); B(floor) -> B1(room)
struct Sample {
    MStructureDef defs{"project", "", nullptr, T::project, S::stateNormal};
    MStructureDef *building = nullptr;
    MStructureDef *floor = nullptr;
    MStructureDef *room = nullptr;
    std::unique_ptr<MStructure> root;

    Sample()
    {
        building = defs.GetChildDef(defs.AddChild("building", T::building, S::stateNormal, {"EFH", "MFH"}));
        floor = building->GetChildDef(building->AddChild("floor", T::floor, S::stateInvisible));
        room = floor->GetChildDef(floor->AddChild("room", T::room, S::stateNormal));
        root = std::make_unique<MStructure>("root", "", nullptr, &defs);
        MStructure *a = node(root.get(), "A", building);
        node(a, "A1", floor);
        node(a, "A2", room);
        MStructure *b = node(root.get(), "B", floor);
        node(b, "B1", room);
    }
    static MStructure *node(MStructure *parent, const char *title, MStructureDef *def)
    {
        return parent->GetChildByIndex(parent->AddChild(title, def));
    }
    MStructure *byTitle(const char *title) { return root->find(QString(title)); }
};

}  // namespace

TEST(Structure, Constructors)
{
    MStructure plain;
    EXPECT_TRUE(plain.Title.isEmpty());
    EXPECT_TRUE(plain.Info.isEmpty());
    EXPECT_EQ(plain.Parent, nullptr);
    EXPECT_EQ(plain.Definition, nullptr);
    EXPECT_FALSE(plain.Guid.isNull());
    EXPECT_TRUE(plain.DefinitionGUID.isNull());
    EXPECT_EQ(plain.CategoryID, -1);
    EXPECT_EQ(plain.TreeNode, nullptr);
    EXPECT_EQ(plain.Count() + plain.PropertyCount() + plain.TimeSpanCount() + plain.TimeStampCount(), 0);

    MStructureDef def;
    MStructure node("n", "i", &plain, &def);
    EXPECT_EQ(node.Parent, &plain);
    EXPECT_EQ(node.Definition, &def);
    EXPECT_TRUE(node.DefinitionGUID.isNull());  // the definition's GUID is not copied
    EXPECT_EQ(plain.Count(), 0);
    EXPECT_EQ(node.Level(), 1);
}

TEST(Structure, ChildListOperations)
{
    Sample s;
    MStructure &root = *s.root;
    EXPECT_EQ(childTitles(root), QStringList({"A", "B"}));
    EXPECT_EQ(s.byTitle("A1")->Parent, s.byTitle("A"));
    EXPECT_EQ(s.byTitle("B1")->Level(), 2);

    // AddChild(child) keeps the child's own Parent link.
    auto loose = std::make_unique<MStructure>();
    loose->Title = "C";
    MStructure *c = loose.get();
    EXPECT_EQ(root.AddChild(std::move(loose)), 2);
    EXPECT_EQ(c->Parent, nullptr);
    EXPECT_EQ(c->index(), -1);

    EXPECT_EQ(root.IdxOf("B"), 1);
    EXPECT_EQ(root.IdxOf("b"), -1);
    EXPECT_EQ(root.IdxOf("A1"), -1);
    EXPECT_EQ(root.IndexOfChild(s.byTitle("B")->Guid), 1);
    EXPECT_EQ(root.IndexOfChild(root.Guid), -1);
    EXPECT_EQ(s.byTitle("B")->index(), 1);
    EXPECT_EQ(root.index(), -1);

    for (int i : {-1, 3}) {
        EXPECT_EQ(root.GetChildByIndex(i), nullptr);
        EXPECT_FALSE(root.SetChildAt(i, std::make_unique<MStructure>()));
    }
    EXPECT_TRUE(root.SetChildAt(2, std::make_unique<MStructure>("D", "", &root, nullptr)));
    EXPECT_EQ(childTitles(root), QStringList({"A", "B", "D"}));
}

TEST(Structure, RemoveChildren)
{
    Sample s;
    MStructure &root = *s.root;
    // Out of range does nothing and says so.
    for (int idx : {-1, 2, 50}) {
        EXPECT_FALSE(root.remove(idx)) << idx;
        EXPECT_EQ(root.Count(), 2);
    }
    EXPECT_FALSE(root.remove(QString("a")));
    EXPECT_FALSE(root.remove(QString("A1")));  // grandchildren are not removed
    EXPECT_FALSE(root.remove(QUuid::createUuid()));
    EXPECT_EQ(root.Count(), 2);

    EXPECT_TRUE(root.remove(QString("A")));
    EXPECT_EQ(childTitles(root), QStringList({"B"}));
    EXPECT_EQ(root.find(QString("A1")), nullptr);
    EXPECT_TRUE(root.remove(s.byTitle("B")->Guid));
    EXPECT_EQ(root.Count(), 0);

    Sample t;
    EXPECT_TRUE(t.root->remove(1));
    EXPECT_EQ(childTitles(*t.root), QStringList({"A"}));
}

TEST(Structure, RemoveFromParentHandsTheNodeOver)
{
    Sample s;
    MStructure *a = s.byTitle("A");
    std::unique_ptr<MStructure> taken = a->removeFromParent();
    ASSERT_EQ(taken.get(), a);
    EXPECT_EQ(a->Parent, s.root.get());  // the link stays as it was
    EXPECT_EQ(childTitles(*s.root), QStringList({"B"}));
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(a->removeFromParent(), nullptr);  // no longer listed
    EXPECT_EQ(s.root->removeFromParent(), nullptr);
}

TEST(Structure, MoveItem)
{
    struct Case {
        int from, to;
        bool done;
        QStringList order;
    } cases[] = {
        {0, 3, true, {"b", "c", "d", "a"}},
        {3, 0, true, {"d", "a", "b", "c"}},
        {1, 2, true, {"a", "c", "b", "d"}},
        {2, 2, true, {"a", "b", "c", "d"}},
        {-1, 0, false, {"a", "b", "c", "d"}},
        {0, 4, false, {"a", "b", "c", "d"}},
    };
    for (const auto &c : cases) {
        MStructure root;
        for (const char *t : {"a", "b", "c", "d"})
            root.AddChild(t, nullptr);
        EXPECT_EQ(root.moveItem(c.from, c.to), c.done);
        EXPECT_EQ(childTitles(root), c.order) << c.from << "->" << c.to;
    }
}

TEST(Structure, PreOrderListsAndNumbers)
{
    Sample s;
    EXPECT_EQ(titles(s.root->getAllChildrenRecursive()), QStringList({"A", "A1", "A2", "B", "B1"}));
    QList<MStructure *> nodes{s.root.get()};
    s.byTitle("B")->getNodes(nodes);
    EXPECT_EQ(titles(nodes), QStringList({"root", "B", "B1"}));

    struct Case {
        int nr;
        const char *title;  // nullptr: none
    } cases[] = {{0, "root"}, {1, "A"}, {2, "A1"}, {3, "A2"}, {4, "B"}, {5, "B1"}, {6, nullptr}, {-1, nullptr}};
    for (const auto &c : cases) {
        MStructure *n = s.root->getNodebyNr(c.nr);
        if (c.title) {
            ASSERT_NE(n, nullptr) << c.nr;
        }
        EXPECT_EQ(n ? n->Title : QString(), QString(c.title ? c.title : "")) << c.nr;
    }
    // Numbering starts at the node asked.
    EXPECT_EQ(s.byTitle("B")->getNodebyNr(0)->Title, "B");
    EXPECT_EQ(s.byTitle("B")->getNodebyNr(1)->Title, "B1");
    EXPECT_EQ(s.byTitle("B")->getNodebyNr(2), nullptr);
}

TEST(Structure, ChangeGuidsRenewsTheWholeSubtree)
{
    Sample s;
    QSet<QUuid> before;
    for (MStructure *n : s.root->getAllChildrenRecursive())
        before.insert(n->Guid);
    before.insert(s.root->Guid);
    s.root->changeGUIDS();
    QList<MStructure *> all;
    s.root->getNodes(all);
    QSet<QUuid> after;
    for (MStructure *n : all) {
        EXPECT_FALSE(before.contains(n->Guid)) << n->Title.toStdString();
        after.insert(n->Guid);
    }
    EXPECT_EQ(after.size(), 6);
}

TEST(Structure, Searches)
{
    Sample s;
    MStructure &root = *s.root;
    // A second node titled "A2" below B: the earlier branch wins.
    MStructure *late = Sample::node(s.byTitle("B"), "A2", s.floor);
    EXPECT_EQ(root.find(QString("A2"))->Parent->Title, "A");
    EXPECT_EQ(root.find(QString("root")), &root);
    EXPECT_EQ(root.find(QString("a2")), nullptr);
    EXPECT_EQ(root.find(late->Guid), late);
    EXPECT_EQ(root.find(QUuid::createUuid()), nullptr);

    QList<MStructure *> floors;
    root.find(T::floor, floors);
    EXPECT_EQ(titles(floors), QStringList({"A1", "B", "A2"}));
    QList<MStructure *> projects;
    root.find(T::project, projects);
    EXPECT_EQ(titles(projects), QStringList({"root"}));

    // Post-order: children before their parent.
    QList<MStructure *> byDef;
    root.AddIfInHasDefinition("floor", T::floor, byDef);
    EXPECT_EQ(titles(byDef), QStringList({"A1", "A2", "B"}));
    byDef.clear();
    root.AddIfInHasDefinition("Floor", T::floor, byDef);
    EXPECT_TRUE(byDef.isEmpty());
}

TEST(Structure, GetChildMatchesDefinitions)
{
    Sample s;
    MStructure &root = *s.root;
    MStructure *noDef = Sample::node(&root, "B", nullptr);
    MStructureDef floorLookalike("floor", "", nullptr, T::floor, S::stateInvisible);
    MStructureDef otherFloor("floor", "x", nullptr, T::floor, S::stateInvisible);

    EXPECT_EQ(root.getChild(s.floor), s.byTitle("B"));
    EXPECT_EQ(root.getChild(&floorLookalike), s.byTitle("B"));  // by equals, not identity
    EXPECT_EQ(root.getChild(&otherFloor), nullptr);
    EXPECT_EQ(root.getChild(static_cast<const MStructureDef *>(nullptr)), nullptr);
    EXPECT_EQ(root.getChild("B", T::floor), s.byTitle("B"));
    EXPECT_EQ(root.getChild("B", T::building), nullptr);
    EXPECT_EQ(root.getChild("A1", T::floor), nullptr);  // direct children only
    EXPECT_EQ(root.getChild("B", &floorLookalike), s.byTitle("B"));
    EXPECT_EQ(root.getChild("A", &floorLookalike), nullptr);
    EXPECT_NE(root.getChild("B", s.floor), noDef);
}

TEST(Structure, AddIfInTimeSpanAddsOnlyANodeWhoseSpanHoldsTheTime)
{
    Sample s;
    s.root->AddTimeSpan({"", at(8), at(18)});
    s.byTitle("A")->AddTimeSpan({"", at(9), at(12)});
    s.byTitle("A1")->AddTimeSpan({"", at(9), at(10)});
    s.byTitle("A2")->AddTimeSpan({"", at(10), at(11)});
    s.byTitle("B")->AddTimeSpan({"", at(13), at(15)});

    struct Case {
        QDateTime time;
        bool found;
        const char *title;
    } cases[] = {
        {at(9, 30), true, "A1"},
        {at(10, 30), true, "A2"},
        {at(10), true, "A"},      // both children's spans end/start there: strict
        {at(11, 30), true, "A"},
        {at(14), true, "B"},      // B1 has no span
        {at(16), true, "root"},
        {at(8), false, nullptr},  // the root's start is not inside
        {at(20), false, nullptr},
    };
    for (const auto &c : cases) {
        QList<MStructure *> list;
        EXPECT_EQ(s.root->AddIfInTimeSpan(c.time, list), c.found) << c.time.toString().toStdString();
        EXPECT_EQ(titles(list), c.title ? QStringList{c.title} : QStringList{})
            << c.time.toString().toStdString();
    }
}

TEST(Structure, PropertiesByIndexAndGuid)
{
    MStructure n;
    const QUuid g1 = QUuid::createUuid();
    EXPECT_EQ(n.AddProperty(prop("a", MPropertyType::propString, "x", 0, g1)), 0);
    EXPECT_EQ(n.AddProperty(prop("b", MPropertyType::propInteger, "", 3)), 1);
    n.InsertProperty(0, prop("first", MPropertyType::propInteger, "", 1));
    n.InsertProperty(3, prop("last", MPropertyType::propInteger, "", 2));
    EXPECT_EQ(n.PropertyCount(), 4);
    for (int bad : {-1, 5}) {
        try {
            n.InsertProperty(bad, MProperty());
            ADD_FAILURE() << "no error for " << bad;
        } catch (const std::out_of_range &e) {
            EXPECT_EQ(QString::fromStdString(e.what()), "Argument außerhalb des Bereichs");
        }
    }
    EXPECT_EQ(n.PropertyCount(), 4);

    EXPECT_TRUE(n.HasProperty(g1));
    EXPECT_EQ(n.getProperty(g1).svalue, "x");
    EXPECT_EQ(n.UpdateProperty(prop("a2", MPropertyType::propString, "y", 0, g1)), 1);
    EXPECT_EQ(n.GetPropertyAt(1).Caption, "a2");
    EXPECT_EQ(n.UpdateProperty(prop("new", MPropertyType::propString, "", 0)), 4);

    const QUuid stranger = QUuid::createUuid();
    EXPECT_FALSE(n.HasProperty(stranger));
    for (const MProperty &empty : {n.getProperty(stranger), n.GetPropertyAt(-1), n.GetPropertyAt(5)}) {
        EXPECT_TRUE(empty.Caption.isEmpty());
        EXPECT_EQ(empty.ptype, MPropertyType::propInteger);
        EXPECT_EQ(empty.ivalue, 0);
        EXPECT_TRUE(empty.Guid.isNull());
    }
    EXPECT_FALSE(n.SetPropertyAt(5, MProperty()));
    EXPECT_TRUE(n.SetPropertyAt(4, prop("set", MPropertyType::propInteger, "", 9)));
    EXPECT_EQ(n.GetPropertyAt(4).ivalue, 9);

    for (int idx : {-1, 5, 99}) {
        EXPECT_FALSE(n.removeProperty(idx)) << idx;
        EXPECT_EQ(n.PropertyCount(), 5);
    }
    EXPECT_TRUE(n.removeProperty(0));
    EXPECT_EQ(n.GetPropertyAt(0).Caption, "a2");
}

TEST(Structure, PropertyCaptionsSeeOnlyTheirKind)
{
    MStructure n;
    n.AddProperty(prop("x", MPropertyType::propInteger, "int's text", 5));
    n.AddProperty(prop("s", MPropertyType::propString, "one", 7));
    n.AddProperty(prop("s", MPropertyType::propString, "two", 0));
    n.AddProperty(prop("i", MPropertyType::propInteger, "", 1));
    n.AddProperty(prop("i", MPropertyType::propInteger, "", 2));

    struct Case {
        const char *caption;
        bool isS, isI;
        const char *text;
        int value;
    } cases[] = {
        {"x", false, true, "", 5},
        {"s", true, false, "two", 0},  // the last one counts
        {"i", false, true, "", 2},
        {"S", false, false, "", 0},
        {"", false, false, "", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(n.isPropertyS(c.caption), c.isS) << c.caption;
        EXPECT_EQ(n.isPropertyI(c.caption), c.isI) << c.caption;
        EXPECT_EQ(n.GetPropertyText(c.caption), QString(c.text)) << c.caption;
        EXPECT_EQ(n.GetIntProperty(c.caption), c.value) << c.caption;
    }

    // Setting touches every property of its kind with that caption ...
    n.SetStringProperty("s", "three");
    EXPECT_EQ(n.GetPropertyAt(1).svalue, "three");
    EXPECT_EQ(n.GetPropertyAt(2).svalue, "three");
    n.SetIntProperty("i", 4);
    EXPECT_EQ(n.GetPropertyAt(3).ivalue, 4);
    EXPECT_EQ(n.GetPropertyAt(4).ivalue, 4);
    EXPECT_EQ(n.PropertyCount(), 5);

    // ... and appends one when only the other kind has the caption.
    n.SetStringProperty("x", "text");
    ASSERT_EQ(n.PropertyCount(), 6);
    MProperty added = n.GetPropertyAt(5);
    EXPECT_EQ(added.Caption, "x");
    EXPECT_EQ(added.ptype, MPropertyType::propString);
    EXPECT_EQ(added.svalue, "text");
    EXPECT_EQ(added.ivalue, 0);
    EXPECT_TRUE(added.Guid.isNull());
    EXPECT_EQ(n.GetPropertyAt(0).svalue, "int's text");  // the integer one is untouched

    n.SetIntProperty("s", 8);
    ASSERT_EQ(n.PropertyCount(), 7);
    added = n.GetPropertyAt(6);
    EXPECT_EQ(added.ptype, MPropertyType::propInteger);
    EXPECT_EQ(added.ivalue, 8);
    EXPECT_TRUE(added.svalue.isEmpty());
    EXPECT_EQ(n.GetPropertyText("s"), "three");
}

TEST(Structure, TimeRecordsByIndex)
{
    MStructure n;
    EXPECT_EQ(n.AddTimeSpan({"a", at(9), at(10)}), 0);
    EXPECT_EQ(n.AddTimeSpan({"b", at(11), at(12)}), 1);
    EXPECT_TRUE(n.SetTimeSpanAt(1, {"c", at(13), at(14)}));
    EXPECT_FALSE(n.SetTimeSpanAt(2, {"d", at(13), at(14)}));
    EXPECT_EQ(n.GetTimeSpanAt(1).Caption, "c");
    EXPECT_EQ(n.GetTimeSpanAt(1).EndTime, at(14));
    const MTimeSpan none = n.GetTimeSpanAt(2);
    EXPECT_TRUE(none.Caption.isEmpty());
    EXPECT_FALSE(none.StartTime.isValid());
    EXPECT_FALSE(none.EndTime.isValid());

    n.lTimeStamps.append({at(9), QUuid::createUuid(), "stamp"});
    EXPECT_EQ(n.GetTimeStampAt(0).Info, "stamp");
    EXPECT_TRUE(n.GetTimeStampAt(1).Guid.isNull());
    EXPECT_FALSE(n.GetTimeStampAt(-1).Time.isValid());
}

TEST(Structure, DefinitionAndNaming)
{
    Sample s;
    MStructure *a = s.byTitle("A");  // building, user types EFH, MFH
    MStructure *a1 = s.byTitle("A1");  // floor, invisible
    MStructure bare;
    EXPECT_EQ(a->Type_(), T::building);
    EXPECT_EQ(bare.Type_(), T::unknown);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a1->isVisible());
    EXPECT_TRUE(bare.isVisible());
    EXPECT_TRUE(bare.isUsertype());
    MStructureDef photos("p", "", nullptr, T::photos, S::stateNormal);
    MStructure photoNode("ph", "", nullptr, &photos);
    EXPECT_FALSE(photoNode.isUsertype());
    EXPECT_TRUE(a->isUsertype());

    struct Case {
        int category;
        const char *type;
    } cases[] = {{-1, ""}, {0, "EFH"}, {1, "MFH"}, {2, ""}};
    for (const auto &c : cases) {
        a->CategoryID = c.category;
        EXPECT_EQ(a->getType(), QString(c.type)) << c.category;
        bare.CategoryID = c.category;
        EXPECT_EQ(bare.getType(), QString()) << c.category;
    }

    EXPECT_EQ(a->getTitle(), "A");
    a->SetStringProperty(constMStructureNewName, "");
    EXPECT_EQ(a->getTitle(), "A");
    a->SetStringProperty(constMStructureNewName, "Haus 1");
    EXPECT_EQ(a->getTitle(), "Haus 1");
    EXPECT_EQ(a->Title, "A");
    a->SetStringProperty(constMStructureNewName, "");
    a->SetIntProperty(constMStructureNewName, 3);
    EXPECT_EQ(a->getTitle(), "A");
}

TEST(Structure, ParentSortSkipsSiblingsTheTreeDoesNotShow)
{
    MStructureDef room("room", "", nullptr, T::room, S::stateNormal);
    MStructureDef photos("photos", "", nullptr, T::photos, S::stateNormal);
    const ProjectStructureElemTypeSet shown{T::room};
    // Children: r1(room) p1(photos) p2(photos) r2(room) x(no definition) r3(room)
    auto makeRoot = [&]() {
        auto root = std::make_unique<MStructure>();
        const std::pair<const char *, MStructureDef *> kids[] = {
            {"r1", &room}, {"p1", &photos}, {"p2", &photos}, {"r2", &room}, {"x", nullptr}, {"r3", &room}};
        for (const auto &[title, def] : kids)
            root->AddChild(title, def);
        return root;
    };
    struct Case {
        const char *node;
        bool down;
        QStringList order;
    } cases[] = {
        {"r1", true, {"p1", "p2", "r2", "r1", "x", "r3"}},  // past the photos, stops after r2
        {"r2", true, {"r1", "p1", "p2", "x", "r2", "r3"}},  // passing x (no definition) stops
        {"x", true, {"r1", "p1", "p2", "r2", "r3", "x"}},
        {"r3", true, {"r1", "p1", "p2", "r2", "x", "r3"}},  // last child: nothing
        {"r2", false, {"r2", "r1", "p1", "p2", "x", "r3"}},
        {"p2", true, {"r1", "p1", "r2", "p2", "x", "r3"}},
        {"p1", false, {"p1", "r1", "p2", "r2", "x", "r3"}},
        {"r1", false, {"r1", "p1", "p2", "r2", "x", "r3"}},  // first child: nothing
        {"r3", false, {"r1", "p1", "p2", "r2", "r3", "x"}},
    };
    for (const auto &c : cases) {
        auto root = makeRoot();
        MStructure *node = root->find(QString(c.node));
        if (c.down)
            node->ParentsortDownwards(shown);
        else
            node->ParentsortUpwards(shown);
        EXPECT_EQ(childTitles(*root), c.order) << c.node << (c.down ? " down" : " up");
    }
    MStructure orphan;
    orphan.ParentsortDownwards(shown);  // no parent: nothing, no crash
}

TEST(Structure, DuplicateFlags)
{
    Sample s;
    MStructure *a = s.byTitle("A");
    a->CategoryID = 1;
    a->Info = "info";
    a->DefinitionGUID = s.building->Guid;
    a->AddTimeSpan({"w", at(9), at(10)});
    a->lTimeStamps.append({at(9), QUuid::createUuid(), "stamp"});
    const QUuid propGuid = QUuid::createUuid();
    a->AddProperty(prop("p", MPropertyType::propString, "v", 0, propGuid));

    struct Case {
        bool children, dupDef, changeGuid, changeParents;
    } cases[] = {
        {false, false, false, false}, {true, false, false, false}, {true, true, false, true},
        {true, false, true, false},   {false, true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.children << c.dupDef << c.changeGuid << c.changeParents);
        auto copy = a->Duplicate(c.children, c.dupDef, c.changeGuid, c.changeParents);
        EXPECT_EQ(copy->Title, "A");
        EXPECT_EQ(copy->Info, "info");
        EXPECT_EQ(copy->CategoryID, 1);
        EXPECT_EQ(copy->DefinitionGUID, s.building->Guid);
        EXPECT_EQ(copy->Parent, s.root.get());
        EXPECT_EQ(copy->Guid == a->Guid, !c.changeGuid);
        EXPECT_EQ(copy->TimeSpanCount(), 1);
        EXPECT_EQ(copy->GetTimeSpanAt(0).EndTime, at(10));
        EXPECT_EQ(copy->GetTimeStampAt(0).Info, "stamp");
        EXPECT_EQ(copy->getProperty(propGuid).svalue, "v");
        ASSERT_NE(copy->Definition, nullptr);
        EXPECT_EQ(copy->Definition == s.building, !c.dupDef);
        EXPECT_TRUE(copy->Definition->equals(s.building));
        EXPECT_EQ(copy->Definition->Guid, s.building->Guid);
        if (!c.children) {
            EXPECT_EQ(copy->Count(), 0);
            continue;
        }
        ASSERT_EQ(childTitles(*copy), QStringList({"A1", "A2"}));
        for (const MStructure *child : copy->getChildren()) {
            EXPECT_EQ(child->Parent, copy.get());  // whatever changeParents says
            EXPECT_EQ(child->Guid == a->find(child->Title)->Guid, !c.changeGuid);
            EXPECT_EQ(child->Definition == a->find(child->Title)->Definition, !c.dupDef);
        }
    }
}

TEST(Structure, DuplicateOutlivesItsSource)
{
    auto s = std::make_unique<Sample>();
    s->byTitle("A1")->SetStringProperty("note", "kept");
    auto copy = s->root->Duplicate(true, true, true, false);
    s.reset();  // frees the source nodes and definitions

    MStructure *a1 = copy->find(QString("A1"));
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->Level(), 2);
    EXPECT_EQ(a1->Parent->Parent, copy.get());
    EXPECT_EQ(a1->index(), 0);
    EXPECT_EQ(a1->GetPropertyText("note"), "kept");
    EXPECT_EQ(a1->Type_(), T::floor);
    EXPECT_EQ(a1->Definition->Title, "floor");
    EXPECT_EQ(a1->Definition->Parent, a1->Parent->Definition);  // the copied building
    EXPECT_EQ(a1->Definition->Parent->Title, "building");
    EXPECT_EQ(copy->getNodebyNr(5)->Title, "B1");
    EXPECT_EQ(copy->find(QString("B1"))->Parent->Parent, copy.get());
}

TEST(Structure, CopiedDefinitionOutlivesEveryNodeBoundToIt)
{
    auto s = std::make_unique<Sample>();
    auto copy = s->byTitle("A")->Duplicate(true, true, true, true);
    MStructureDef *copiedDef = copy->Definition;
    ASSERT_NE(copiedDef, s->building);
    auto copyOfCopy = copy->Duplicate(true, false, true, true);
    MStructure other;
    MStructure *bound = Sample::node(&other, "bound", copiedDef);
    copy.reset();
    s.reset();  // the source's definitions too

    // Freed memory is handed out again at once: a dangling link would now
    // read one of these.
    std::vector<std::unique_ptr<MStructureDef>> fresh;
    for (int i = 0; i < 64; ++i)
        fresh.push_back(std::make_unique<MStructureDef>("other", "", nullptr, T::room, S::stateFixed));

    for (const MStructure *n : {copyOfCopy.get(), bound}) {
        ASSERT_EQ(n->Definition, copiedDef);
        EXPECT_EQ(n->Definition->Title, "building");
        EXPECT_EQ(n->Type_(), T::building);
    }
    EXPECT_EQ(copiedDef->Parent, nullptr);  // not the freed project definition
    EXPECT_EQ(copiedDef->Level(), 0);
    const MStructure *a1 = copyOfCopy->GetChildByIndex(0);
    EXPECT_EQ(a1->Definition->Title, "floor");
    EXPECT_EQ(a1->Definition->Parent, copiedDef);
    EXPECT_EQ(a1->Definition->Level(), 1);
}
