#include "engine/model/ElementStructure.h"

#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/LoadSaveClass.h"
#include "helpers/ContainerKinds.h"
#include "helpers/ProjectFixture.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

using namespace containertest;
using vxstXMLarchive::MXmlArchive;

namespace {

const QString kGuidA = QStringLiteral("{11111111-1111-1111-1111-111111111111}");
const QString kGuidB = QStringLiteral("{22222222-2222-2222-2222-222222222222}");

// Two rooms in "measurement"; the second holds a group whose own element
// keeps an "item" of its members, which must not become a room.
const QString kProjectFile
    = QStringLiteral("<project version=\"2013\"><measurement>"
                     "<stretchparams StrtchPrmGUID=\"%1\"/>"
                     "<item itemCount=\"4\" StrtchPrmGUID=\"%1\">"
                     "<point name=\"P1\" guid=\"{AAAAAAAA-0000-0000-0000-000000000001}\"/>"
                     "<polygone name=\"old\"/><polygon name=\"new\"/><wall name=\"skipped\"/>"
                     "</item>"
                     "<stretchparams StrtchPrmGUID=\"%2\"/>"
                     "<item itemCount=\"1\" StrtchPrmGUID=\"%2\">"
                     "<itemgroup name=\"G\"><item itemCount=\"1\"><point name=\"member\"/></item></itemgroup>"
                     "</item>"
                     "</measurement></project>")
          .arg(kGuidA, kGuidB);

class ContainerFiles : public ::testing::Test
{
protected:
    void SetUp() override { CreateLoadSaveClass(); }
    void TearDown() override { FreeLoadSaveClass(); }
    static MXmlArchive open(const QString &text)
    {
        MXmlArchive xml;
        EXPECT_TRUE(xml.LoadDomNode(text));
        return xml;
    }
    static twStructure *child(const twStructure &s, int i)
    {
        return dynamic_cast<twStructure *>(s.GetItem(i));
    }
    static twStructure *area(const twStructure &workspace)
    {
        return child(*child(*child(workspace, 0), 0), 0);
    }
    ScopedProject project;
    RegisteredKinds kinds;
};

QStringList names(const twStructure &room)
{
    QStringList list;
    for (int i = 0; i < room.Count(); ++i)
        list << room.GetItem(i)->getName();
    return list;
}

} // namespace

TEST_F(ContainerFiles, WorkspaceLoadsEachRoomFromItsOwnElement)
{
    MXmlArchive xml = open(kProjectFile);
    const pugi::xml_node root = xml.GetCurrNode();
    twStructure workspace(QStringLiteral("workspace"), nullptr);
    EXPECT_TRUE(workspace.Load(xml));
    EXPECT_EQ(xml.GetCurrNode(), root);

    twStructure *a = area(workspace);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Count(), 2); // the group's inner "item" is no room
    twStructure *room0 = child(*a, 0);
    twStructure *room1 = child(*a, 1);
    EXPECT_EQ(room0->Description(), QStringLiteral("room"));
    EXPECT_EQ(names(*room0), (QStringList {"P1", "old", "new"}));
    EXPECT_EQ(room0->GetItem(1)->Description(), QStringLiteral("polygon"));
    EXPECT_EQ(
        room0->GetItem(0)->GUID(), TextToGUID(QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}")));
    EXPECT_EQ(names(*room1), QStringList {"G"});
    EXPECT_TRUE(getLoadSaveClass()->LoadingResult);

    // The element read the document's own node, not a copy parsed again.
    pugi::xml_node point;
    ASSERT_TRUE(xml.getNode(QStringLiteral("/project/measurement/item/point"), point));
    const auto *p1 = dynamic_cast<const Point *>(room0->GetItem(0));
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->loadedFrom, point);
}

TEST_F(ContainerFiles, RoomsFromItemAndItemsElements)
{
    // Every "item" child first, then every "items" child.
    MXmlArchive xml = open(QStringLiteral("<project><items itemCount=\"1\"><point name=\"late\"/></items>"
                                          "<item itemCount=\"1\"><point name=\"early\"/></item></project>"));
    twStructure workspace(QStringLiteral("workspace"), nullptr);
    EXPECT_TRUE(workspace.Load(xml));
    twStructure *a = area(workspace);
    ASSERT_EQ(a->Count(), 2);
    EXPECT_EQ(names(*child(*a, 0)), QStringList {"early"});
    EXPECT_EQ(names(*child(*a, 1)), QStringList {"late"});
    EXPECT_EQ(child(*child(workspace, 0), 0)->Description(), QStringLiteral("floor"));
    EXPECT_EQ(child(workspace, 0)->Description(), QStringLiteral("project"));
}

TEST_F(ContainerFiles, RoomOfAStretchView)
{
    MXmlArchive xml = open(kProjectFile);
    twStructure areaLevel(QStringLiteral("area"), nullptr);

    MStretchParams none;
    EXPECT_EQ(areaLevel.LoadRoom(xml, nullptr, none), 0);
    EXPECT_EQ(areaLevel.Count(), 0);

    MStretchParams sp;
    sp.GUID = TextToGUID(kGuidB);
    EXPECT_EQ(areaLevel.LoadRoom(xml, nullptr, sp), 1);
    ASSERT_EQ(areaLevel.Count(), 1);
    EXPECT_EQ(child(areaLevel, 0)->SPGUID, sp.GUID);
    EXPECT_EQ(names(*child(areaLevel, 0)), QStringList {"G"});

    // Rooms by index: the last itemCount read counts the skipped wall too.
    twStructure other(QStringLiteral("area"), nullptr);
    EXPECT_EQ(other.LoadRooms(xml, nullptr, 0), 4);
    ASSERT_EQ(other.Count(), 1);
    EXPECT_EQ(child(other, 0)->Count(), 3);
}

TEST_F(ContainerFiles, LoadedItemsGetNewGUIDs)
{
    MXmlArchive xml = open(kProjectFile);
    pugi::xml_node item;
    ASSERT_TRUE(xml.getNode(QStringLiteral("/project/measurement/item"), item));
    xml.SetCurrNode(item);
    twStructure room(QStringLiteral("room"), nullptr);
    twStructure::ItemList loaded;
    twAttributObjekt *last = room.Load(xml, &loaded);
    ASSERT_EQ(loaded.size(), 3);
    EXPECT_EQ(last, loaded.last());
    EXPECT_NE(loaded.first()->GUID(), TextToGUID(QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}")));
    EXPECT_EQ(room.Count(), 3);
}

TEST_F(ContainerFiles, FailedElementsAreReportedAndLeftOut)
{
    const struct
    {
        const char *bad;
    } cases[] = {{"throw"}, {"false"}};
    for (const auto &c : cases) {
        getLoadSaveClass()->LoadingResult = true;
        MXmlArchive xml = open(QStringLiteral("<project><item itemCount=\"3\"><point name=\"a\"/>"
                                              "<triangle bad=\"%1\"/><point name=\"b\"/></item></project>")
                                   .arg(QLatin1String(c.bad)));
        twStructure workspace(QStringLiteral("workspace"), nullptr);
        EXPECT_FALSE(workspace.Load(xml)) << c.bad;
        EXPECT_FALSE(getLoadSaveClass()->LoadingResult) << c.bad;
        EXPECT_EQ(names(*child(*area(workspace), 0)), (QStringList {"a", "b"})) << c.bad;

        // The list of loaded items goes on after the failed element.
        twStructure room(QStringLiteral("room"), nullptr);
        twStructure::ItemList loaded;
        xml.SetCurrNode(xml.GetCurrNode());
        room.Load(xml, &loaded);
        ASSERT_EQ(loaded.size(), 2) << c.bad;
        EXPECT_EQ(loaded.last()->getName(), QStringLiteral("b")) << c.bad;
    }
}

TEST_F(ContainerFiles, SaveWritesEveryRoomAndLoadsBack)
{
    const twZoomObject *zoom = project->ZoomObj();
    // One stretch view for two rooms: the second has none and is saved too.
    twStructure workspace(QStringLiteral("workspace"), nullptr);
    auto projectLevel = std::make_unique<twStructure>(QStringLiteral("project"), nullptr);
    projectLevel->init();
    twStructure *a = child(*child(*projectLevel, 0), 0);
    workspace.Add(std::move(projectLevel));
    for (int r = 0; r < 2; ++r) {
        auto room = std::make_unique<twStructure>(QStringLiteral("room"), nullptr);
        room->SPGUID = r == 0 ? zoom->StretchParamsByIndex(0).GUID : QUuid();
        add<Point>(*room, QStringLiteral("p%1").arg(r));
        add<Point>(*room, QStringLiteral("crossing"))->HelpLinePoint = true; // counted, not written
        add<Polygon>(*room, QStringLiteral("q%1").arg(r));
        add<ItemGroup>(*room, QStringLiteral("g%1").arg(r));
        a->Add(std::move(room));
    }

    MXmlArchive out = open(QStringLiteral("<project/>"));
    out.writeElemOpen(u"measurement");
    workspace.Save(out);
    out.writeElemClose();
    const QString text = out.Get_xml();
    EXPECT_EQ(text.count(QStringLiteral("<item ")), 2) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("<item itemCount=\"4\" StrtchPrmGUID=\"")
        + GUIDToString(zoom->StretchParamsByIndex(0).GUID) + QStringLiteral("\"><point")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("StrtchPrmGUID=\"{00000000-0000-0000-0000-000000000000}\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("<polygon ")));
    EXPECT_TRUE(text.contains(QStringLiteral("<itemgroup ")));
    EXPECT_FALSE(text.contains(QStringLiteral("crossing")));

    MXmlArchive in = open(text);
    twStructure reloaded(QStringLiteral("workspace"), nullptr);
    EXPECT_TRUE(reloaded.Load(in));
    twStructure *ra = area(reloaded);
    ASSERT_EQ(ra->Count(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(names(*child(*ra, r)),
            (QStringList {
                QStringLiteral("p%1").arg(r), QStringLiteral("q%1").arg(r), QStringLiteral("g%1").arg(r)}));
        EXPECT_EQ(child(*ra, r)->GetItem(0)->GUID(), child(*a, r)->GetItem(0)->GUID());
        // Each room keeps the GUID of its stretch view.
        EXPECT_EQ(child(*ra, r)->SPGUID, child(*a, r)->SPGUID) << r;
    }
    // Saved again, the file is the same but for the help-line points, which
    // were counted and not written.
    MXmlArchive again = open(QStringLiteral("<project/>"));
    again.writeElemOpen(u"measurement");
    reloaded.Save(again);
    again.writeElemClose();
    EXPECT_EQ(again.Get_xml(),
        QString(text).replace(QStringLiteral("itemCount=\"4\""), QStringLiteral("itemCount=\"3\"")));
}

TEST_F(ContainerFiles, ClipboardWritesEveryEntry)
{
    twStructure room(QStringLiteral("room"), nullptr);
    add<Point>(room)->HelpLinePoint = true;
    add<HelpLine>(room);
    MXmlArchive out = open(QStringLiteral("<clipboard/>"));
    twStructure::ItemList all {room.GetItem(0), room.GetItem(1)};
    room.SaveItems(all, out, QStringLiteral("clipboard"));
    const QString text = out.Get_xml();
    EXPECT_TRUE(text.contains(QStringLiteral("<point ")));
    EXPECT_TRUE(text.contains(QStringLiteral("<construction_line ")));
}
