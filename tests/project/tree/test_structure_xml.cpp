// Both structure trees in XML: the element shapes written, round trips, and
// reading files with missing, misnamed and broken values.

#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include "common/xml/XmlArchive.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>

using stXMLarchive::MXmlArchive;
using T = ProjectStructureElemType;
using S = MStructureState;

namespace {

QUuid guid(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

QString dataFile(const char *name)
{
    return QDir(QStringLiteral(QD_TEST_DATA_DIR "/project")).filePath(QString::fromUtf8(name));
}

// Element by element: a value element holding exactly one CDATA section is
// name=value; any other element is name[children], children separated by
// blanks; text nodes are 'text', comments #.
std::string shape(pugi::xml_node node)
{
    switch (node.type()) {
    case pugi::node_pcdata:
        return std::string("'") + node.value() + "'";
    case pugi::node_cdata:
        return std::string("<![CDATA[") + node.value() + "]]>";
    case pugi::node_comment:
        return "#";
    default:
        break;
    }
    const pugi::xml_node first = node.first_child();
    if (first.type() == pugi::node_cdata && !first.next_sibling())
        return std::string(node.name()) + "=" + first.value();
    std::string out = std::string(node.name()) + "[";
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        if (child != first)
            out += " ";
        out += shape(child);
    }
    return out + "]";
}

// The written document as it goes to disk, parsed again.
std::string writtenShape(const MXmlArchive &xml)
{
    pugi::xml_document doc;
    const QByteArray text = xml.Get_xml().toUtf8();
    EXPECT_TRUE(doc.load_buffer(text.constData(), size_t(text.size())));
    return shape(doc.document_element());
}

// An archive loaded from text, with the root element entered.
MXmlArchive openText(const QString &text)
{
    MXmlArchive xml;
    EXPECT_TRUE(xml.LoadDomNode0(text, false));
    EXPECT_TRUE(xml.readElemOpen(u"root"));
    return xml;
}

// An archive read from a file, with the root element entered.
MXmlArchive openFile(const QString &path)
{
    bool ok = false;
    MXmlArchive xml = MXmlArchive::OpenFile(path, ok);
    EXPECT_TRUE(ok) << path.toStdString();
    EXPECT_TRUE(xml.readElemOpen(u"root"));
    return xml;
}

MXmlArchive openData(const char *name)
{
    return openFile(dataFile(name));
}

std::unique_ptr<MStructureDef> readDef(MXmlArchive &xml, bool vis, bool types)
{
    auto def = std::make_unique<MStructureDef>();
    EXPECT_TRUE(xml.readElemOpen(u"MStructureDef"));
    def->LoadFromXML(xml, vis, types);
    EXPECT_TRUE(xml.readElemClose());
    return def;
}

std::unique_ptr<MStructure> readNode(MXmlArchive &xml)
{
    auto node = std::make_unique<MStructure>();
    EXPECT_TRUE(xml.readElemOpen(u"Structure"));
    node->LoadFromXML(xml);
    EXPECT_TRUE(xml.readElemClose());
    return node;
}

// project "Projekt" {P} -> building "Haus" {EFH, MFH} (fixed) -> floor "EG";
//                       -> photos "Bilder" (invisible)
std::unique_ptr<MStructureDef> sampleDefs()
{
    auto root = std::make_unique<MStructureDef>("Projekt", "Wurzel", nullptr, T::project, S::stateNormal,
                                                QStringList{"P"});
    root->Guid = guid(1);
    MStructureDef *house = root->GetChildDef(root->AddChild("Haus", T::building, S::stateFixed, {"EFH", "MFH"}));
    house->Guid = guid(2);
    house->Info = "a & b <c> ]]> d";
    MStructureDef *floor = house->GetChildDef(house->AddChild("EG", T::floor, S::stateNormal));
    floor->Guid = guid(3);
    MStructureDef *photos = root->GetChildDef(root->AddChild("Bilder", T::photos, S::stateInvisible));
    photos->Guid = guid(4);
    return root;
}

QStringList typeNames(const MStructureDef &d)
{
    QStringList out;
    for (const MStructureType &t : d.UserTypes)
        out << t.name;
    return out;
}

}  // namespace

TEST(StructureDefXml, WrittenShape)
{
    auto defs = sampleDefs();
    defs->GetChildDef(0)->Info = "a & b <c>";  // "]]>" would split the CDATA section
    MXmlArchive xml = MXmlArchive::OpenForSave(u"root");
    defs->saveToXML(xml, true, true);
    EXPECT_EQ(writtenShape(xml),
              "root[MStructureDef[type=<project> state=0 title=Projekt info=Wurzel "
              "guid={00000000-0000-0000-0000-000000000001} UserTypes[item=P] MStructureDefChildren["
              "MStructureDef[type=<building> state=2 title=Haus info=a & b <c> "
              "guid={00000000-0000-0000-0000-000000000002} UserTypes[item=EFH item=MFH] MStructureDefChildren["
              "MStructureDef[type=<floor> state=0 title=EG info= guid={00000000-0000-0000-0000-000000000003} "
              "UserTypes[] MStructureDefChildren[]]]] "
              "MStructureDef[type=<photos> state=1 title=Bilder info= guid={00000000-0000-0000-0000-000000000004} "
              "UserTypes[] MStructureDefChildren[]]]]]");

    // Without the flags the state and the type lists are left out.
    MXmlArchive bare = MXmlArchive::OpenForSave(u"root");
    defs->GetChildDef(1)->saveToXML(bare, false, false);
    EXPECT_EQ(writtenShape(bare), "root[MStructureDef[type=<photos> title=Bilder info= "
                                  "guid={00000000-0000-0000-0000-000000000004} MStructureDefChildren[]]]");

    // An element type outside the table is written as an empty type.
    MStructureDef odd("x", "", nullptr, static_cast<T>(99), S::stateNormal);
    odd.Guid = guid(5);
    MXmlArchive oddXml = MXmlArchive::OpenForSave(u"root");
    odd.saveToXML(oddXml, false, false);
    EXPECT_EQ(writtenShape(oddXml).rfind("root[MStructureDef[type= title=x", 0), 0u) << writtenShape(oddXml);
}

TEST(StructureDefXml, RoundTripWithEveryFlag)
{
    auto defs = sampleDefs();
    struct Case {
        bool saveVis, saveTypes, loadVis, loadTypes;
        S houseState, photosState;
        bool typesBack;
    } cases[] = {
        {true, true, true, true, S::stateFixed, S::stateInvisible, true},
        {true, true, false, false, S::stateInvisible, S::stateInvisible, false},
        {false, true, true, true, S::stateNormal, S::stateNormal, true},  // no state written: normal
        {false, true, false, true, S::stateInvisible, S::stateInvisible, true},  // a structure type file
        {true, false, true, true, S::stateFixed, S::stateInvisible, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.saveVis << c.saveTypes << c.loadVis << c.loadTypes);
        MXmlArchive out = MXmlArchive::OpenForSave(u"root");
        defs->saveToXML(out, c.saveVis, c.saveTypes);
        MXmlArchive in = openText(out.Get_xml());
        auto back = readDef(in, c.loadVis, c.loadTypes);

        const QList<MStructureDef *> src = defs->getAsList();
        const QList<MStructureDef *> got = back->getAsList();
        ASSERT_EQ(got.size(), src.size());
        for (qsizetype i = 0; i < src.size(); ++i) {
            EXPECT_EQ(got[i]->Title, src[i]->Title);
            EXPECT_EQ(got[i]->Info, src[i]->Info);
            EXPECT_EQ(got[i]->Guid, src[i]->Guid);
            EXPECT_EQ(got[i]->Type_, src[i]->Type_);
            EXPECT_EQ(got[i]->DBIndex, -1);
            EXPECT_EQ(got[i]->Count(), src[i]->Count());
            EXPECT_EQ(typeNames(*got[i]), c.typesBack ? typeNames(*src[i]) : QStringList());
            if (i > 0) {
                EXPECT_EQ(got[i]->Parent->Guid, src[i]->Parent->Guid);
            }
        }
        EXPECT_EQ(back->Parent, nullptr);
        EXPECT_EQ(back->GetChildDef(0)->state, c.houseState);
        EXPECT_EQ(back->GetChildDef(1)->state, c.photosState);
    }
}

TEST(StructureDefXml, ReadingMisnamedAndBrokenValues)
{
    MXmlArchive xml = openData("structuredef_odd.xml");
    auto root = readDef(xml, true, true);
    EXPECT_EQ(root->Title, "Wurzel");
    EXPECT_EQ(root->Type_, T::building);  // values found in any order
    EXPECT_EQ(root->state, S::stateFixed);
    EXPECT_TRUE(root->Guid.isNull());      // malformed: null, not a new GUID
    EXPECT_EQ(typeNames(*root), QStringList({"Altbau", "Neubau"}));  // up to the first non-item
    ASSERT_EQ(root->Count(), 2);           // the comment ends the children

    const MStructureDef *upper = root->GetChildDef(0);
    EXPECT_EQ(upper->Type_, T::unknown);  // "Type" is not "type"
    EXPECT_TRUE(upper->Guid.isNull());    // nor "GUID" "guid"
    EXPECT_EQ(upper->state, S::stateNormal);  // "x" is no number
    EXPECT_EQ(upper->Title, "names in upper case are not found");
    EXPECT_TRUE(upper->Info.isEmpty());
    EXPECT_EQ(upper->Parent, root.get());

    const MStructureDef *door = root->GetChildDef(1);
    EXPECT_EQ(door->Type_, T::unknown);   // a further type name has no element type
    EXPECT_EQ(door->state, S::stateNormal);  // 7 is no state
    EXPECT_TRUE(door->Guid.isNull());     // unbraced
    EXPECT_EQ(door->Title, "Tür");        // plain text works as well as CDATA
    EXPECT_EQ(door->Info, "a & b <c>");

    // The archive is back on the root element: the next read finds nothing more.
    EXPECT_FALSE(xml.readElemOpen(u"MStructureDef"));
}

TEST(StructureDefXml, ReadWithoutVisibilityOrTypesKeepsTheDefaults)
{
    MXmlArchive xml = openData("structuredef_odd.xml");
    auto root = std::make_unique<MStructureDef>();
    root->UserTypes.addName("before");
    ASSERT_TRUE(xml.readElemOpen(u"MStructureDef"));
    root->LoadFromXML(xml, false, false);
    EXPECT_EQ(root->state, S::stateInvisible);
    EXPECT_EQ(typeNames(*root), QStringList({"before"}));
    EXPECT_EQ(root->GetChildDef(1)->state, S::stateInvisible);

    // An empty definition element reads as the defaults; missing containers
    // leave children and types alone.
    MXmlArchive empty = openText("<root><MStructureDef/></root>");
    auto bare = std::make_unique<MStructureDef>();
    bare->UserTypes.addName("kept");
    ASSERT_TRUE(empty.readElemOpen(u"MStructureDef"));
    bare->LoadFromXML(empty, true, true);
    EXPECT_EQ(bare->Type_, T::unknown);
    EXPECT_EQ(bare->state, S::stateNormal);
    EXPECT_TRUE(bare->Title.isEmpty());
    EXPECT_TRUE(bare->Guid.isNull());
    EXPECT_EQ(bare->Count(), 0);
    EXPECT_EQ(typeNames(*bare), QStringList({"kept"}));
}

TEST(StructureDefXml, RoundTripThroughAFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Struktur.xml");
    auto defs = sampleDefs();
    {
        MXmlArchive out = MXmlArchive::OpenForSave(u"root");
        defs->saveToXML(out, true, true);
        out.saveFile(file);
    }
    MXmlArchive back = openFile(file);
    auto read = readDef(back, true, true);
    EXPECT_EQ(read->GetChildDef(0)->Info, "a & b <c> ]]> d");
    EXPECT_EQ(typeNames(*read->GetChildDef(0)), QStringList({"EFH", "MFH"}));
    EXPECT_EQ(read->GetChildDef(0)->GetChildDef(0)->Guid, guid(3));
}

namespace {

// root (project, no category) -> A (building, category 1) -> A1 (no definition)
//                             -> B (building)
struct Nodes {
    std::unique_ptr<MStructureDef> defs = sampleDefs();
    std::unique_ptr<MStructure> root;

    Nodes()
    {
        MStructureDef *house = defs->GetChildDef(0);
        root = std::make_unique<MStructure>("Projekt 1", "Wurzel", nullptr, defs.get());
        MStructure *a = root->GetChildByIndex(root->AddChild("A", house));
        a->Info = "Info <A>";
        a->CategoryID = 1;
        a->AddChild("A1", nullptr);
        root->AddChild("B", house);
        for (MStructure *n : root->getAllChildrenRecursive()) {
            n->SetStringProperty("p", "v");
            n->AddTimeSpan({"", QDateTime::currentDateTime(), QDateTime::currentDateTime()});
            n->lTimeStamps.append({QDateTime::currentDateTime(), QUuid::createUuid(), "s"});
        }
    }
};

}  // namespace

TEST(StructureXml, WrittenShape)
{
    Nodes n;
    n.root->DefinitionGUID = guid(9);  // only the bound definition's GUID is written
    MXmlArchive xml = MXmlArchive::OpenForSave(u"root");
    n.root->saveToXML(xml);
    EXPECT_EQ(writtenShape(xml),
              "root[Structure[title=Projekt 1 info=Wurzel definitionguid={00000000-0000-0000-0000-000000000001} "
              "categoryid=-1 StructureChildren["
              "Structure[title=A info=Info <A> definitionguid={00000000-0000-0000-0000-000000000002} categoryid=1 "
              "StructureChildren[Structure[title=A1 info= definitionguid={00000000-0000-0000-0000-000000000000} "
              "categoryid=-1 StructureChildren[]]]] "
              "Structure[title=B info= definitionguid={00000000-0000-0000-0000-000000000002} categoryid=-1 "
              "StructureChildren[]]]]]");
}

TEST(StructureXml, RoundTripKeepsTheShapeAndDropsTheRest)
{
    Nodes n;
    MXmlArchive out = MXmlArchive::OpenForSave(u"root");
    n.root->saveToXML(out);
    MXmlArchive in = openText(out.Get_xml());
    auto back = readNode(in);

    QList<MStructure *> src, got;
    n.root->getNodes(src);
    back->getNodes(got);
    ASSERT_EQ(got.size(), src.size());
    for (qsizetype i = 0; i < src.size(); ++i) {
        SCOPED_TRACE(src[i]->Title.toStdString());
        EXPECT_EQ(got[i]->Title, src[i]->Title);
        EXPECT_EQ(got[i]->Info, src[i]->Info);
        EXPECT_EQ(got[i]->CategoryID, src[i]->CategoryID);
        EXPECT_EQ(got[i]->DefinitionGUID, src[i]->Definition ? src[i]->Definition->Guid : QUuid());
        EXPECT_EQ(got[i]->Definition, nullptr);  // bound later by the caller
        EXPECT_NE(got[i]->Guid, src[i]->Guid);
        EXPECT_FALSE(got[i]->Guid.isNull());
        EXPECT_EQ(got[i]->PropertyCount() + got[i]->TimeSpanCount() + got[i]->TimeStampCount(), 0);
        EXPECT_EQ(got[i]->Count(), src[i]->Count());
        if (i > 0) {
            EXPECT_EQ(got[i]->Parent->Title, src[i]->Parent->Title);
        }
    }
    EXPECT_EQ(back->Parent, nullptr);
    EXPECT_EQ(back->getNodebyNr(2)->Title, "A1");
}

TEST(StructureXml, ReadingMissingAndBrokenValues)
{
    MXmlArchive xml = openData("structure_odd.xml");
    auto root = readNode(xml);
    EXPECT_EQ(root->Title, "Haus");
    EXPECT_TRUE(root->Info.isEmpty());
    EXPECT_EQ(root->CategoryID, 2);
    EXPECT_EQ(root->DefinitionGUID, QUuid("{0C2E6A51-9B7D-4F0E-8A43-5D1E2F3A4B5C}"));
    ASSERT_EQ(root->Count(), 2);  // <Other/> ends the children

    const MStructure *eg = root->GetChildByIndex(0);
    EXPECT_EQ(eg->Title, "EG");
    EXPECT_EQ(eg->CategoryID, -1);           // "abc"
    EXPECT_TRUE(eg->DefinitionGUID.isNull());  // cut short
    EXPECT_EQ(eg->Parent, root.get());
    ASSERT_EQ(eg->Count(), 1);
    const MStructure *kitchen = eg->GetChildByIndex(0);
    EXPECT_EQ(kitchen->Title, "Küche");
    EXPECT_EQ(kitchen->CategoryID, -1);
    EXPECT_TRUE(kitchen->DefinitionGUID.isNull());
    EXPECT_EQ(kitchen->Level(), 2);

    const MStructure *og = root->GetChildByIndex(1);
    EXPECT_TRUE(og->Title.isEmpty());  // "Title" is not "title"
    EXPECT_EQ(og->Info, "only info");
    EXPECT_TRUE(og->DefinitionGUID.isNull());  // a GUID followed by more text
    EXPECT_EQ(og->Count(), 0);

    EXPECT_FALSE(xml.readElemOpen(u"Structure"));  // back on the root element
}

TEST(StructureXml, BothTreesInOneFileBindBackByDefinitionGuid)
{
    // A project structure file: the definitions, then the nodes, side by side.
    QTemporaryDir dir;
    const QString file = dir.filePath("Projekt.xml");
    {
        Nodes n;
        MXmlArchive out = MXmlArchive::OpenForSave(u"root");
        n.defs->saveToXML(out, true, true);
        n.root->saveToXML(out);
        out.saveFile(file);
    }
    MXmlArchive in = openFile(file);
    auto defs = readDef(in, true, true);
    auto root = readNode(in);
    EXPECT_TRUE(in.readElemClose());

    QList<MStructure *> nodes;
    root->getNodes(nodes);
    for (MStructure *node : nodes)
        node->Definition = defs->find(node->DefinitionGUID);
    EXPECT_EQ(root->Type_(), T::project);
    const MStructure *a = root->find(QString("A"));
    EXPECT_EQ(a->Type_(), T::building);
    EXPECT_EQ(a->getType(), "MFH");
    EXPECT_EQ(a->Definition->state, S::stateFixed);
    EXPECT_EQ(root->find(QString("A1"))->Definition, nullptr);
    EXPECT_EQ(root->find(QString("B"))->Definition, a->Definition);
}

namespace {

// <root> and in it `levels` elements `element`, each holding the next in its
// child container.
QString nestedText(const QString &element, const QString &container, int levels)
{
    const QString open = "<" + element + "><" + container + ">";
    const QString close = "</" + container + "></" + element + ">";
    return "<root>" + open.repeated(levels) + close.repeated(levels) + "</root>";
}

template <typename Node> int depthOf(const Node &root)
{
    int levels = 1;
    for (const Node *n = &root; n->Count() > 0; n = n->lChildren.front().get())
        ++levels;
    return levels;
}

// Collects what reaches the parse error handler while it lives.
struct ErrorCatcher {
    QStringList reasons;
    MXmlArchive::ParseErrorHandler previous = MXmlArchive::setParseErrorHandler(
        [this](const QString &reason) { reasons.append(reason); });
    ~ErrorCatcher() { MXmlArchive::setParseErrorHandler(previous); }
};

}  // namespace

TEST(StructureTreeXml, TreesDeeperThanAnyRealOneAreRefused)
{
    struct Case {
        int levels;
        bool accepted;
    } cases[] = {{1, true}, {256, true}, {257, false}, {100000, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.levels);
        {
            ErrorCatcher errors;
            MXmlArchive xml = openText(nestedText("MStructureDef", "MStructureDefChildren", c.levels));
            auto def = std::make_unique<MStructureDef>();
            ASSERT_TRUE(xml.readElemOpen(u"MStructureDef"));
            EXPECT_EQ(def->LoadFromXML(xml, true, true), c.accepted);
            EXPECT_TRUE(xml.readElemClose());
            EXPECT_EQ(depthOf(*def), c.accepted ? c.levels : 1);
            ASSERT_EQ(errors.reasons.size(), c.accepted ? 0 : 1);
            if (!c.accepted) {
                EXPECT_TRUE(errors.reasons.front().contains("256")) << errors.reasons.front().toStdString();
            }
        }
        {
            ErrorCatcher errors;
            MXmlArchive xml = openText(nestedText("Structure", "StructureChildren", c.levels));
            auto node = std::make_unique<MStructure>();
            ASSERT_TRUE(xml.readElemOpen(u"Structure"));
            EXPECT_EQ(node->LoadFromXML(xml), c.accepted);
            EXPECT_TRUE(xml.readElemClose());
            EXPECT_EQ(depthOf(*node), c.accepted ? c.levels : 1);
            EXPECT_EQ(errors.reasons.size(), c.accepted ? 0 : 1);
        }
    }
}
