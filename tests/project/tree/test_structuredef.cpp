#include "project/tree/StructureDef.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using T = ProjectStructureElemType;
using S = MStructureState;

namespace {

QStringList titles(const QList<MStructureDef *> &defs)
{
    QStringList out;
    for (const MStructureDef *d : defs)
        out << d->Title;
    return out;
}

// root(project)
//   A(building)
//     A1(floor)
//     A2(room)
//   B(floor)
//     B1(room)
std::unique_ptr<MStructureDef> sampleTree()
{
    auto root = std::make_unique<MStructureDef>("root", "", nullptr, T::project, S::stateNormal);
    MStructureDef *a = root->GetChildDef(root->AddChild("A", T::building, S::stateNormal));
    a->AddChild("A1", T::floor, S::stateNormal);
    a->AddChild("A2", T::room, S::stateNormal);
    MStructureDef *b = root->GetChildDef(root->AddChild("B", T::floor, S::stateNormal));
    b->AddChild("B1", T::room, S::stateNormal);
    return root;
}

}  // namespace

TEST(StructureDefTypes, NamesAndDisplayTexts)
{
    struct Case {
        int ordinal;  // -1: no element type of its own
        const char *name;
        const char *display;
    } cases[] = {
        {0, "<project>", "Projekt"},
        {1, "<real_estate>", "Liegenschaft"},
        {2, "<site>", "Grundstück"},
        {3, "<field_sector>", "Flurstück"},
        {4, "<complex_of_buildings>", "Gebäudekomplex"},
        {5, "<building>", "Gebäude"},
        {6, "<building_part>", "Gebäudeteil"},
        {7, "<floor>", "Geschossebene"},
        {8, "<floor_zone>", "Geschosszone"},
        {9, "<area>", "Raumgruppe"},
        {10, "<room>", "Raum"},
        {11, "<room_zone>", "Raumzone"},
        {12, "<outdoor_installation>", "Freianlagen"},
        {13, "<fixing>", "Befestigung"},
        {14, "<planting>", "Bepflanzung"},
        {15, "<facilities>", "bauliche Anlage"},
        {16, "<enclosure>", "Einfriedung"},
        {17, "<usertype>", "Benutzertyp"},
        {18, "<data>", "Daten"},
        {19, "<date>", "Datum"},
        {20, "<photos>", "Fotos"},
        {21, "<videos>", "Videos"},
        {22, "<office>", "Office"},
        {23, "<unknown>", "unbekannt"},
        {24, "<projectfiles>", "Projektdateien"},
        {25, "<projectfile>", "Projektdatei"},
        {-1, "<door>", "Türen"},
        {-1, "<window>", "Fenster"},
        {-1, "<hole>", "Durchgänge"},
        {-1, "<niche>", "Nischen"},
        {-1, "<recess>", "Aufbauten"},
        {-1, "<radiator>", "Heizkörper"},
        {-1, "<library>", "Bibliothekselemente"},
        {-1, "<beam>", "Unterzüge"},
        {-1, "<pillar>", "Stützen"},
        {-1, "<platform>", "Podeste"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString display = QString::fromUtf8(c.display);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MStructureDef::Typename2String(name), display);
        EXPECT_EQ(MStructureDef::String2Typename(display), name);
        if (c.ordinal >= 0) {
            const auto type = static_cast<T>(c.ordinal);
            EXPECT_EQ(MStructureDef::ProjectStructureElemType2Typename(type), name);
            EXPECT_EQ(MStructureDef::Typename2ProjectStructureElemType(name), type);
            MStructureDef def("t", "", nullptr, type, S::stateNormal);
            EXPECT_EQ(def.GetGUITitle(), display);
            EXPECT_EQ(def.GetXMLTag(), name.mid(1, name.size() - 2));
        } else {
            EXPECT_EQ(MStructureDef::Typename2ProjectStructureElemType(name), T::unknown);
        }
    }
}

TEST(StructureDefTypes, TextsOutsideTheTables)
{
    // Exact, case-sensitive matching; anything else is unknown / unchanged / empty.
    for (const char *text : {"", "building", "<Building>", " <building>", "<building> "}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MStructureDef::Typename2ProjectStructureElemType(text), T::unknown);
        EXPECT_EQ(MStructureDef::Typename2String(text), QString(text));
    }
    for (const char *text : {"", "gebäude", "Gebaeude", "<building>"})
        EXPECT_EQ(MStructureDef::String2Typename(QString::fromUtf8(text)), QString()) << text;

    EXPECT_EQ(MStructureDef::ProjectStructureElemType2Typename(static_cast<T>(26)), QString());
    MStructureDef odd("t", "", nullptr, static_cast<T>(200), S::stateNormal);
    EXPECT_EQ(odd.GetXMLTag(), QString());
    EXPECT_EQ(odd.GetGUITitle(), QString());
}

namespace {

// An English UI language for two display texts.
class EnglishTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) != "MStructureDef")
            return {};
        const QString source = QString::fromUtf8(sourceText);
        if (source == u"Gebäude")
            return QStringLiteral("Building");
        if (source == u"Türen")
            return QStringLiteral("Doors");
        return {};
    }
};

}  // namespace

TEST(StructureDefTypes, DisplayTextsFollowTheUiLanguage)
{
    EnglishTexts english;
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    const MStructureDef house("h", "", nullptr, T::building, S::stateNormal);
    EXPECT_EQ(house.GetGUITitle(), "Building");
    EXPECT_EQ(MStructureDef::Typename2String("<door>"), "Doors");
    EXPECT_EQ(MStructureDef::String2Typename("Building"), "<building>");
    EXPECT_EQ(MStructureDef::String2Typename(QString::fromUtf8("Gebäude")), QString());
    EXPECT_EQ(MStructureDef::Typename2String("<room>"), "Raum");  // untranslated: the German default
    // Type names never change with the language.
    EXPECT_EQ(house.GetXMLTag(), "building");
    EXPECT_EQ(MStructureDef::Typename2ProjectStructureElemType("<building>"), T::building);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(house.GetGUITitle(), QString::fromUtf8("Gebäude"));
}

TEST(StructureDefTypes, KindsOfTypes)
{
    for (int i = 0; i <= 25; ++i) {
        const auto type = static_cast<T>(i);
        EXPECT_EQ(MStructureDef::IsStructuralElemType(type), i <= 16) << i;
        const bool notUser = i >= 18 && i <= 22 ? true : (i == 24 || i == 25);
        EXPECT_EQ(MStructureDef("", "", nullptr, type, S::stateNormal).isUserType(), !notUser) << i;
    }
}

TEST(StructureDefTypes, ElemTypeSetHoldsOrdinalsUpTo39)
{
    ProjectStructureElemTypeSet set{T::room, T::floor};
    EXPECT_TRUE(set.contains(T::room));
    EXPECT_TRUE(set.contains(7));
    EXPECT_FALSE(set.contains(T::building));
    set.include(39);
    set.include(40);
    set.include(-1);
    EXPECT_TRUE(set.contains(39));
    EXPECT_FALSE(set.contains(40));
    EXPECT_FALSE(set.contains(-1));
    EXPECT_FALSE(set.contains(static_cast<T>(40)));
    set.exclude(T::room);
    EXPECT_FALSE(set.contains(T::room));
    EXPECT_TRUE(ProjectStructureElemTypeSet().isEmpty());
}

TEST(StructureDef, Constructors)
{
    MStructureDef plain;
    EXPECT_FALSE(plain.Guid.isNull());
    EXPECT_EQ(plain.Count(), 0);
    EXPECT_EQ(plain.DBIndex, -1);
    EXPECT_TRUE(plain.Title.isEmpty());
    EXPECT_TRUE(plain.Info.isEmpty());
    EXPECT_EQ(plain.Parent, nullptr);
    EXPECT_EQ(plain.Type_, T::unknown);
    EXPECT_EQ(plain.state, S::stateInvisible);
    EXPECT_FALSE(plain.Visible());
    EXPECT_TRUE(plain.UserTypes.isEmpty());
    EXPECT_NE(MStructureDef().Guid, plain.Guid);

    MStructureDef parent;
    auto def = std::make_unique<MStructureDef>("Haus", "info", &parent, T::building, S::stateFixed,
                                               QStringList{"EFH", "MFH"});
    EXPECT_EQ(def->Parent, &parent);
    EXPECT_EQ(parent.Count(), 0);  // not entered in the parent's list
    EXPECT_TRUE(def->Visible());
    ASSERT_EQ(def->UserTypes.size(), 2);
    EXPECT_EQ(def->UserTypes[1].name, "MFH");
    EXPECT_EQ(def->UserTypes[1].id, 0);
    EXPECT_EQ(def->UserTypes[1].definition_ref_id, 0);
    EXPECT_EQ(def->Level(), 1);

    // AddChild(child) keeps the child's own Parent link.
    MStructureDef *raw = def.get();
    EXPECT_EQ(parent.AddChild(std::move(def)), 0);
    EXPECT_EQ(parent.GetChildDef(0), raw);
    auto orphan = std::make_unique<MStructureDef>();
    MStructureDef *orphanRaw = orphan.get();
    EXPECT_EQ(parent.AddChild(std::move(orphan)), 1);
    EXPECT_EQ(orphanRaw->Parent, nullptr);
    EXPECT_EQ(orphanRaw->Level(), 0);
}

TEST(StructureDef, DefaultTree)
{
    for (int depth : {0, 5}) {
        auto root = MStructureDef::Default(depth);
        EXPECT_EQ(root->Title, "project");
        EXPECT_EQ(root->Type_, T::project);
        EXPECT_EQ(root->state, S::stateNormal);
        ASSERT_EQ(root->Count(), 1);
        const MStructureDef *b = root->GetChildDef(0);
        EXPECT_EQ(b->Title, "building");
        EXPECT_EQ(b->Type_, T::building);
        EXPECT_EQ(b->state, S::stateNormal);
        EXPECT_EQ(b->Parent, root.get());
        EXPECT_EQ(b->Count(), 0);
        EXPECT_EQ(b->Level(), 1);
    }
}

TEST(StructureDef, ChildAccessAndRemovalOutOfRange)
{
    auto root = sampleTree();
    for (int idx : {-1, 2, 100}) {
        EXPECT_EQ(root->GetChildDef(idx), nullptr) << idx;
        EXPECT_FALSE(root->removeChild(idx)) << idx;
        EXPECT_EQ(root->Count(), 2);
    }
    EXPECT_TRUE(root->removeChild(0));
    ASSERT_EQ(root->Count(), 1);
    EXPECT_EQ(root->GetChildDef(0)->Title, "B");
    EXPECT_EQ(root->find(T::building), nullptr);  // the subtree went with it
}

TEST(StructureDef, SearchesWalkPreOrder)
{
    auto root = sampleTree();
    // The first floor met in pre-order is A's child, not the later sibling B.
    EXPECT_EQ(root->find(T::floor)->Title, "A1");
    EXPECT_EQ(root->find(T::room)->Title, "A2");
    EXPECT_EQ(root->find(T::project), root.get());
    EXPECT_EQ(root->find(T::site), nullptr);
    EXPECT_EQ(root->GetChildDef(1)->find(T::room)->Title, "B1");  // only its own subtree

    QList<MStructureDef *> rooms;
    root->getAllDefsFromType(T::room, rooms);
    root->GetChildDef(1)->getAllDefsFromType(T::floor, rooms);  // appends
    EXPECT_EQ(titles(rooms), QStringList({"A2", "B1", "B"}));

    EXPECT_EQ(titles(root->getAsList()), QStringList({"root", "A", "A1", "A2", "B", "B1"}));
    EXPECT_EQ(titles(root->GetChildDef(0)->getAsList()), QStringList({"A", "A1", "A2"}));

    MStructureDef *b1 = root->GetChildDef(1)->GetChildDef(0);
    EXPECT_EQ(root->find(b1->Guid), b1);
    EXPECT_EQ(root->Search(b1->Guid), b1);
    EXPECT_EQ(root->find(QUuid::createUuid()), nullptr);
    EXPECT_EQ(b1->Level(), 2);

    // Two definitions sharing a GUID: both listed, the first found.
    MStructureDef *a1 = root->GetChildDef(0)->GetChildDef(0);
    a1->Guid = b1->Guid;
    EXPECT_EQ(root->find(b1->Guid), a1);
    EXPECT_EQ(titles(root->getAsList(b1->Guid)), QStringList({"A1", "B1"}));

    root->GetChildDef(0)->DBIndex = 7;
    b1->DBIndex = 7;
    EXPECT_EQ(root->Search(7)->Title, "A");
    EXPECT_EQ(root->Search(-1), root.get());  // never stored
    EXPECT_EQ(root->Search(8), nullptr);
}

TEST(StructureDef, IndexOfDirectChildren)
{
    auto root = sampleTree();
    struct Case {
        T type;
        const char *title;
        int index;
    } cases[] = {
        {T::building, "A", 0}, {T::floor, "B", 1}, {T::floor, "A", -1},
        {T::floor, "b", -1},   {T::room, "A2", -1},  // grandchildren do not count
    };
    for (const auto &c : cases)
        EXPECT_EQ(root->indexOf(c.type, c.title), c.index) << c.title;
    EXPECT_EQ(root->indexOf(root->GetChildDef(1)->Guid), 1);
    EXPECT_EQ(root->indexOf(root->Guid), -1);
}

TEST(StructureDef, DuplicateCopiesTheWholeSubtreeWithoutUserTypes)
{
    MStructureDef outside;
    auto source = sampleTree();
    source->Parent = &outside;
    source->DBIndex = 3;
    source->Info = "root info";
    source->UserTypes.addName("T1");
    source->GetChildDef(0)->UserTypes.addName("T2");

    for (bool duplicateChildren : {false, true}) {
        auto copy = source->Duplicate(duplicateChildren);
        EXPECT_EQ(copy->Parent, &outside);
        EXPECT_EQ(copy->DBIndex, 3);
        EXPECT_EQ(copy->Info, "root info");
        EXPECT_EQ(copy->Guid, source->Guid);
        EXPECT_TRUE(copy->UserTypes.isEmpty());
        EXPECT_TRUE(copy->GetChildDef(0)->UserTypes.isEmpty());
        const QList<MStructureDef *> src = source->getAsList();
        const QList<MStructureDef *> dup = copy->getAsList();
        ASSERT_EQ(dup.size(), src.size());
        for (qsizetype i = 0; i < src.size(); ++i) {
            EXPECT_NE(dup[i], src[i]);
            EXPECT_TRUE(dup[i]->equals(src[i]));
            EXPECT_EQ(dup[i]->Guid, src[i]->Guid);
            if (i > 0) {
                EXPECT_TRUE(dup.contains(dup[i]->Parent)) << "parent link leaves the copy";
                EXPECT_EQ(dup[i]->Parent->Title, src[i]->Parent->Title);
            }
        }
    }

    // The copy must stand on its own once the source is gone.
    auto copy = source->Duplicate(true);
    source.reset();
    const MStructureDef *b1 = copy->GetChildDef(1)->GetChildDef(0);
    EXPECT_EQ(b1->Level(), 3);  // the copy's root still names `outside`
    EXPECT_EQ(b1->Parent->Parent, copy.get());
    EXPECT_EQ(b1->Parent->Title, "B");
}

TEST(StructureDef, CloneWithoutChildren)
{
    MStructureDef parent;
    MStructureDef def("Haus", "i", &parent, T::building, S::stateFixed, {"EFH"});
    def.DBIndex = 4;
    def.AddChild("child", T::floor, S::stateNormal);
    auto clone = def.CloneWithoutChildren();
    EXPECT_EQ(clone->Parent, nullptr);
    EXPECT_EQ(clone->Count(), 0);
    EXPECT_EQ(clone->Guid, def.Guid);
    EXPECT_EQ(clone->DBIndex, 4);
    EXPECT_TRUE(clone->equals(&def));
    ASSERT_EQ(clone->UserTypes.size(), 1);
    EXPECT_EQ(clone->UserTypes[0].name, "EFH");
}

TEST(StructureDef, Equals)
{
    const MStructureDef base("Haus", "i", nullptr, T::building, S::stateNormal);
    struct Case {
        const char *title, *info;
        T type;
        S state;
        bool equal;
    } cases[] = {
        {"Haus", "i", T::building, S::stateNormal, true},
        {"haus", "i", T::building, S::stateNormal, false},
        {"Haus", "I", T::building, S::stateNormal, false},
        {"Haus", "i", T::floor, S::stateNormal, false},
        {"Haus", "i", T::building, S::stateFixed, false},
    };
    for (const auto &c : cases) {
        MStructureDef other(c.title, c.info, nullptr, c.type, c.state, {"differs"});
        other.AddChild("child", T::room, S::stateNormal);  // children do not count
        EXPECT_EQ(base.equals(&other), c.equal) << c.title << c.info;
    }
    EXPECT_FALSE(base.equals(nullptr));
}

TEST(StructureDef, TypeListOperations)
{
    MStructureTypeList list;
    EXPECT_EQ(list.addName("Altbau"), 0);
    EXPECT_EQ(list.addName("Neubau"), 1);
    EXPECT_EQ(list.indexOf("Neubau", false), 1);
    EXPECT_EQ(list.indexOf("neubau", false), -1);
    EXPECT_EQ(list.indexOf("NEUBAU", true), 1);
    EXPECT_EQ(list.indexOf("Anbau", true), -1);

    MStructureTypeList other;
    other.addName("x");
    other.Assign(list);
    ASSERT_EQ(other.size(), 2);
    EXPECT_EQ(other[0].name, "Altbau");
    other.Assign(other);
    EXPECT_EQ(other.size(), 2);
}

TEST(StructureDef, FillUserTypesTakesOnlyItsOwnRows)
{
    MStructureDef def("d", "", nullptr, T::room, S::stateNormal, {"kept"});
    def.DBIndex = 5;
    QList<MStructureType> rows = {
        {1, "a", 5, T::room}, {2, "b", 6, T::room}, {3, "c", 5, T::floor}};
    def.FillUserTypes(&rows);
    def.FillUserTypes(nullptr);
    ASSERT_EQ(def.UserTypes.size(), 3);
    EXPECT_EQ(def.UserTypes[0].name, "kept");
    EXPECT_EQ(def.UserTypes[1].id, 1);
    EXPECT_EQ(def.UserTypes[2].name, "c");
    EXPECT_EQ(def.UserTypes[2].structType, T::floor);
}

TEST(StructureDef, AssignUserTypesRecursivByType)
{
    auto project = sampleTree();
    project->GetChildDef(1)->UserTypes.addName("own floor type");

    // Types as a structure type file delivers them: one definition per type.
    MStructureDef types("types", "", nullptr, T::project, S::stateInvisible, {"P"});
    types.AddChild("room types", T::room, S::stateInvisible, {"Bad", "Küche"});
    types.AddChild("building types", T::building, S::stateInvisible, {"EFH"});

    project->AssignUserTypesRecursiv(&types);
    project->AssignUserTypesRecursiv(nullptr);
    auto names = [](const MStructureDef *d) {
        QStringList out;
        for (const MStructureType &t : d->UserTypes)
            out << t.name;
        return out;
    };
    EXPECT_EQ(names(project.get()), QStringList({"P"}));
    EXPECT_EQ(names(project->find(T::building)), QStringList({"EFH"}));
    EXPECT_EQ(names(project->GetChildDef(0)->GetChildDef(1)), QStringList({"Bad", "Küche"}));
    EXPECT_EQ(names(project->GetChildDef(1)->GetChildDef(0)), QStringList({"Bad", "Küche"}));
    // No floor among the types: a floor keeps its own.
    EXPECT_EQ(names(project->GetChildDef(1)), QStringList({"own floor type"}));
}

TEST(StructureDef, MakePSETNamePair)
{
    const TPSETNamePair p = MakePSETNamePair(T::floor, "EG", S::stateFixed, {"a", "b"});
    EXPECT_EQ(p.PSET, T::floor);
    EXPECT_EQ(p.Name, "EG");
    EXPECT_EQ(p.state, S::stateFixed);
    EXPECT_EQ(p.Types, QStringList({"a", "b"}));
}
