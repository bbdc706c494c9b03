#include "engine/model/Base.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/files/XMLObject.h"
#include "helpers/CurrentRoom.h"

#include <gtest/gtest.h>

using namespace containertest;
using vxstXMLarchive::MXmlArchive;

namespace {

class XmlRepresentation : public ::testing::Test
{
protected:
    CurrentRoom current;
    twStructure &room = current.room;
};

} // namespace

TEST_F(XmlRepresentation, IsTheClipboardTextOfTheElementAlone)
{
    Point *p = add<Point>(room, QStringLiteral("P1"));
    add<Point>(room, QStringLiteral("other"));
    twBase &base = *p;
    const QString text = base.getXMLRepresentation();
    EXPECT_EQ(text, twXMLObject::CopyClp({p}, QStringLiteral("clipboard")));
    EXPECT_EQ(base.preEdit(), text);
    EXPECT_EQ(base.pastEdit(), text);

    MXmlArchive xml;
    ASSERT_TRUE(xml.LoadDomNode(text));
    const pugi::xml_node item = xml.GetCurrNode().child("item");
    EXPECT_STREQ(item.attribute("itemCount").value(), "1");
    EXPECT_EQ(QString::fromUtf8(item.child("point").attribute("name").value()), QStringLiteral("P1"));
    EXPECT_FALSE(text.contains(QStringLiteral("other")));
}

TEST_F(XmlRepresentation, BeforeAndAfterAnEditDifferByTheEdit)
{
    Point *p = add<Point>(room, QStringLiteral("before"));
    const QString pre = p->preEdit();
    p->Setname(QStringLiteral("after"));
    const QString past = p->pastEdit();
    EXPECT_NE(pre, past);
    QString expected = pre;
    expected.replace(QStringLiteral("\"before\""), QStringLiteral("\"after\""));
    EXPECT_EQ(past, expected);

    // The text before the edit gives the element back as it was.
    twStructure restored(QStringLiteral("room"), nullptr);
    MXmlArchive xml;
    ASSERT_TRUE(xml.LoadDomNode(pre));
    ASSERT_TRUE(restored.Load(xml));
    ASSERT_EQ(restored.Count(), 1);
    EXPECT_EQ(restored.GetItem(0)->getName(), QStringLiteral("before"));
    EXPECT_EQ(restored.GetItem(0)->GUID(), p->GUID());
}
