// Item groups: members by GUID, their stored form, duplicates, the members'
// elements through the project and the box around them.

#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/XMLObject.h"
#include "engine/view/ItemGroup.h"
#include "helpers/GroupFixture.h"

#include <pugixml.hpp>

using namespace CommonStructs;
using namespace projecttest;

namespace {

class ItemGroupTest : public GroupFixture
{
protected:
    Polygon *polygon(const CommonStructs::MPunktArray &points)
    {
        Polygon *p = add<Polygon>(MRaumElemente::reNeck);
        p->UpdateLast(points);
        return p;
    }
};

// A polygon whose box is its points' box.
class BoxPolygon : public Polygon
{
public:
    using Polygon::Polygon;
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint) override
    {
        MinPoint = lo;
        MaxPoint = hi;
    }
    MPunkt lo, hi;
};

} // namespace

TEST_F(ItemGroupTest, MembersJoinOnceAndLeaveOnce)
{
    twItemGroup g;
    EXPECT_EQ(g.Description(), QStringLiteral("itemgroup"));
    EXPECT_EQ(g.getConstructionCommand(), IEVect_vx10Command::vx10_Itemgroup);
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    EXPECT_TRUE(g.registerElem(a));
    EXPECT_FALSE(g.registerElem(a));
    EXPECT_TRUE(g.registerElem(b));
    EXPECT_EQ(g.GetCount(), 2);
    EXPECT_TRUE(g.contains(b));
    EXPECT_FALSE(g.unregisterElem(QUuid::createUuid())); // a stranger
    EXPECT_EQ(g.GetCount(), 2);
    EXPECT_TRUE(g.unregisterElem(a));
    EXPECT_FALSE(g.isElement(a));
    EXPECT_EQ(g.getGUID(0), b);
}

TEST_F(ItemGroupTest, LoadingStopsAtTheFirstMissingIndex)
{
    const QUuid g0 = QUuid::createUuid(), g1 = QUuid::createUuid(), g3 = QUuid::createUuid();
    vxstXMLarchive::MXmlArchive xml;
    ASSERT_TRUE(xml.LoadDomNode(QStringLiteral("<itemgroup guid_0=\"%1\" guid_1=\"%2\" guid_3=\"%3\"/>")
                                    .arg(GUIDToString(g0), GUIDToString(g1), GUIDToString(g3))));
    twItemGroup g;
    g.Load(xml);
    ASSERT_EQ(g.GetCount(), 2);
    EXPECT_EQ(g.getGUID(0), g0);
    EXPECT_EQ(g.getGUID(1), g1);

    // Saved: the two members, braced and upper-case, and nothing more.
    vxstXMLarchive::MXmlArchive out;
    ASSERT_TRUE(out.LoadDomNode(QStringLiteral("<itemgroup/>")));
    g.Save(out);
    const pugi::xml_node node = out.GetCurrNode();
    EXPECT_EQ(QString::fromUtf8(node.attribute("guid_0").value()), g0.toString(QUuid::WithBraces).toUpper());
    EXPECT_EQ(QString::fromUtf8(node.attribute("guid_1").value()), g1.toString(QUuid::WithBraces).toUpper());
    EXPECT_TRUE(node.attribute("guid_2").empty());
    EXPECT_TRUE(node.attribute("guid_3").empty());
}

TEST_F(ItemGroupTest, AGroupTravelsThroughTheClipboardText)
{
    Polygon *a = polygon({MPunktXY(0, 0)});
    auto made = std::make_unique<twItemGroup>();
    made->registerElem(a->GUID());
    twItemGroup *g = made.get();
    project->Add(std::move(made), false);
    QList<twAttributObjekt *> pasted;
    auto *copy = dynamic_cast<twItemGroup *>(twXMLObject::PasteClp(g->getXMLRepresentation(), pasted));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, g);
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_EQ(copy->getGUID(0), a->GUID());
    EXPECT_EQ(twXMLObject::PasteClp(QString(), pasted), nullptr);
}

TEST_F(ItemGroupTest, ADuplicateHasItsOwnMembers)
{
    vxZeichenObjekt_InteractionClass other;
    twItemGroup g(&other);
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    g.registerElem(a);
    g.registerElem(b);
    std::unique_ptr<twBase> d = g.Duplicate();
    auto *copy = dynamic_cast<twItemGroup *>(d.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->DrawObject(), &other);
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_EQ(copy->getGUID(0), a);
    EXPECT_EQ(copy->getGUID(1), b);
    copy->unregisterElem(a);
    EXPECT_EQ(g.GetCount(), 2);
    // Assign replaces the members.
    twItemGroup h;
    h.registerElem(QUuid::createUuid());
    h.Assign(copy);
    ASSERT_EQ(h.GetCount(), 1);
    EXPECT_EQ(h.getGUID(0), b);
}

TEST_F(ItemGroupTest, ItemsAreFoundThroughTheProject)
{
    Polygon *a = polygon({MPunktXY(0, 0)});
    twItemGroup g;
    g.registerElem(a->GUID());
    g.registerElem(QUuid::createUuid());
    EXPECT_EQ(g.Item(0), a);
    EXPECT_EQ(g.Item(1), nullptr);
    EXPECT_EQ(g.Item(2), nullptr);
}

TEST_F(ItemGroupTest, TheBoxSpansTheMembersFound)
{
    auto boxed = [&](MPunkt lo, MPunkt hi) {
        auto p = std::make_unique<BoxPolygon>();
        p->lo = lo;
        p->hi = hi;
        BoxPolygon *raw = p.get();
        project->Add(std::move(p), false);
        return raw;
    };
    BoxPolygon *a = boxed(MPunktXYZ(10, 20, 1), MPunktXYZ(30, 40, 2));
    BoxPolygon *b = boxed(MPunktXYZ(5, 25, 0), MPunktXYZ(20, 50, 1));
    struct Case
    {
        const char *name;
        QList<QUuid> members;
        MPunkt lo, hi;
    } cases[] = {
        {"empty", {}, MPunktNull, MPunktNull},
        {"one", {a->GUID()}, MPunktXYZ(10, 20, 1), MPunktXYZ(30, 40, 2)},
        {"two", {a->GUID(), b->GUID()}, MPunktXYZ(5, 20, 0), MPunktXYZ(30, 50, 2)},
        // A missing first member does not pull the origin into the box.
        {"first missing", {QUuid::createUuid(), a->GUID()}, MPunktXYZ(10, 20, 1), MPunktXYZ(30, 40, 2)},
        {"none found", {QUuid::createUuid()}, MPunktNull, MPunktNull},
    };
    for (const Case &c : cases) {
        twItemGroup g;
        for (const QUuid &m : c.members)
            g.registerElem(m);
        MPunkt lo = MPunktXY(-7, -7), hi = lo;
        g.GetConstraints(lo, hi);
        EXPECT_TRUE(MPunktEquals(lo, c.lo) && MPunktEquals(hi, c.hi))
            << c.name << ": " << lo.x << "," << lo.y << "," << lo.z << " .. " << hi.x << "," << hi.y << ","
            << hi.z;
    }
}

TEST_F(ItemGroupTest, TheProjectRegistersInGroupsAndDropsEmptyOnes)
{
    Polygon *a = polygon({MPunktXY(0, 0)});
    Polygon *b = polygon({MPunktXY(1, 0)});
    const QUuid groupGUID = QUuid::createUuid();
    twAttributObjekt *last = project->LastAddedElement();
    // The project has no such group: one is made with that GUID.
    EXPECT_TRUE(project->register2Group(groupGUID, a, MRaumElemente::reNone));
    auto *g = dynamic_cast<twItemGroup *>(project->GetItemByGUID(groupGUID));
    ASSERT_TRUE(g);
    EXPECT_EQ(project->LastAddedElement(), last);
    EXPECT_TRUE(project->register2Group(groupGUID, b, MRaumElemente::reNone));
    EXPECT_FALSE(project->register2Group(groupGUID, b, MRaumElemente::reNone)); // twice
    EXPECT_EQ(g->GetCount(), 2);

    EXPECT_TRUE(project->unregisterFromGroup(a));
    EXPECT_FALSE(project->unregisterFromGroup(a));
    EXPECT_TRUE(project->GetItemByGUID(groupGUID));
    EXPECT_TRUE(project->unregisterFromGroup(b));
    EXPECT_EQ(project->GetItemByGUID(groupGUID), nullptr); // left empty, deleted
}
