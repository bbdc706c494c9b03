#include "engine/files/XMLObject.h"

#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/Konstanten.h"
#include "engine/model/helpers/CurrentRoom.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace containertest;
using vxstXMLarchive::MXmlArchive;

namespace {

// A point whose Save fails half-way.
class BrokenPoint : public Point
{
public:
    void Save(MXmlArchive &xml) override
    {
        Point::Save(xml);
        throw std::runtime_error("cannot write");
    }
};

class ClipboardText : public ::testing::Test
{
protected:
    static pugi::xml_node root(MXmlArchive &xml, const QString &text)
    {
        EXPECT_TRUE(xml.LoadDomNode(text)) << text.toStdString();
        return xml.GetCurrNode();
    }
    static QStringList childNames(pugi::xml_node node)
    {
        QStringList names;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
            names << QString::fromUtf8(c.name());
        return names;
    }

    CurrentRoom current;
    twStructure &room = current.room;
};

} // namespace

TEST_F(ClipboardText, OneElementUnderTheProjectRoot)
{
    Point *p = add<Point>(room, QStringLiteral("P1"));
    const QString text = twXMLObject::CopyClp({p}, QStringLiteral("clipboard"));

    EXPECT_TRUE(text.startsWith(QStringLiteral("<project "))) << text.toStdString();
    MXmlArchive xml;
    const pugi::xml_node project = root(xml, text);
    EXPECT_STREQ(project.name(), "project");
    EXPECT_STREQ(project.attribute("version").value(), "2013");
    EXPECT_EQ(
        QString::fromUtf8(project.attribute("application").value()), vxKonstanten::GetApplicationName());
    EXPECT_EQ(childNames(project), QStringList {QStringLiteral("item")});
    const pugi::xml_node item = project.child("item");
    EXPECT_STREQ(item.attribute("itemCount").value(), "1");
    EXPECT_EQ(QString::fromUtf8(item.attribute("StrtchPrmGUID").value()), GUIDToString(room.SPGUID));
    EXPECT_EQ(childNames(item), QStringList {QStringLiteral("point")});
    EXPECT_EQ(QString::fromUtf8(item.child("point").attribute("guid").value()), GUIDToString(p->GUID()));
}

TEST_F(ClipboardText, SeveralElementsInListOrderEveryKindIncluded)
{
    // Kinds a room file leaves out (help lines, help-line points) are copied.
    Polygon *polygon = add<Polygon>(room, QStringLiteral("poly"));
    Point *helpPoint = add<Point>(room, QStringLiteral("help"));
    helpPoint->HelpLinePoint = true;
    HelpLine *line = add<HelpLine>(room, QStringLiteral("line"));
    ItemGroup *group = add<ItemGroup>(room, QStringLiteral("group"));
    add<Point>(room, QStringLiteral("not listed"));

    const QString text = twXMLObject::CopyClp({line, polygon, group, helpPoint}, QStringLiteral("clipboard"));
    MXmlArchive xml;
    const pugi::xml_node item = root(xml, text).child("item");
    EXPECT_STREQ(item.attribute("itemCount").value(), "4");
    EXPECT_EQ(childNames(item),
        (QStringList {QStringLiteral("construction_line"), QStringLiteral("polygon"),
            QStringLiteral("itemgroup"), QStringLiteral("point")}));
    EXPECT_FALSE(text.contains(QStringLiteral("not listed")));
}

TEST_F(ClipboardText, WithoutAContainerOnlyTheRootIsWritten)
{
    Point *p = add<Point>(room);
    current.project->ProjectVars.ProjectProjectVars.LCurrItem = nullptr;
    MXmlArchive xml;
    const pugi::xml_node r = root(xml, twXMLObject::CopyClp({p}, QStringLiteral("clipboard")));
    EXPECT_STREQ(r.attribute("version").value(), "2013");
    EXPECT_TRUE(childNames(r).isEmpty());

    FreeProjectManagement();
    const QString alone = twXMLObject::CopyClp({p}, QStringLiteral("clipboard"));
    EXPECT_TRUE(alone.startsWith(QStringLiteral("<project ")));
    EXPECT_FALSE(alone.contains(QStringLiteral("<item")));
}

TEST_F(ClipboardText, AnElementThatCannotBeWrittenGivesNoText)
{
    Point *good = add<Point>(room, QStringLiteral("good"));
    auto broken = std::make_unique<BrokenPoint>();
    BrokenPoint *raw = broken.get();
    room.Add(std::move(broken));
    EXPECT_TRUE(twXMLObject::CopyClp({good, raw}, QStringLiteral("clipboard")).isEmpty());
    // The container is fine afterwards.
    EXPECT_FALSE(twXMLObject::CopyClp({good}, QStringLiteral("clipboard")).isEmpty());
}

TEST_F(ClipboardText, ElementsComeBackFromTheText)
{
    Point *p = add<Point>(room, QStringLiteral("Ecke Süd"));
    p->setAnzahl(3);
    p->XCMID = QStringLiteral("x-1");
    p->SetreferencedElemGUID(QUuid::createUuid());
    p->setTemporaryInformationValue(QStringLiteral("note"), QStringLiteral("a=b"));
    Polygon *polygon = add<Polygon>(room, QStringLiteral("poly"));
    const QString text = twXMLObject::CopyClp({p, polygon}, QStringLiteral("clipboard"));

    twStructure target(QStringLiteral("room"), nullptr);
    MXmlArchive xml;
    ASSERT_TRUE(xml.LoadDomNode(text));
    ASSERT_TRUE(target.Load(xml));
    ASSERT_EQ(target.Count(), 2);
    auto *back = dynamic_cast<Point *>(target.GetItem(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getName(), p->getName());
    EXPECT_EQ(back->Anzahl(), 3);
    EXPECT_EQ(back->GUID(), p->GUID());
    EXPECT_EQ(back->XCMID, p->XCMID);
    EXPECT_EQ(back->GetreferencedElemGUID(), p->GetreferencedElemGUID());
    EXPECT_EQ(back->getTemporaryInformationValue(QStringLiteral("note")), QStringLiteral("a=b"));
    ASSERT_NE(dynamic_cast<Polygon *>(target.GetItem(1)), nullptr);
    EXPECT_EQ(target.GetItem(1)->getName(), QStringLiteral("poly"));
    // The copy writes the same text again.
    EXPECT_EQ(twXMLObject::CopyClp({back, target.GetItem(1)}, QStringLiteral("clipboard")), text);
}
