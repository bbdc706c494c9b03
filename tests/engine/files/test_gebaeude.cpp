#include "engine/files/Gebaeude.h"

#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"

#include <gtest/gtest.h>

#include <stdexcept>

using vxstXMLarchive::MXmlArchive;

namespace {

// An archive on the opened element "s" of the text.
void open(MXmlArchive &xml, const QString &text)
{
    ASSERT_TRUE(xml.Set_xml(text));
    ASSERT_TRUE(xml.readElemOpen(u"s"));
}

} // namespace

TEST(Gebaeude, WritesNameGuidAndTemporaryInformationAndReadsThemBack)
{
    TGebaeude building;
    building.name = QString::fromUtf8("Scheune Süd");
    building.GUID = QUuid::fromString(QStringLiteral("{0A1B2C3D-0000-4000-8000-00000000000F}"));
    building.setTemporaryInformationValue(QStringLiteral("ModelRoomGUID"), QStringLiteral("{X}"));
    MXmlArchive out;
    ASSERT_TRUE(out.LoadDomNode(QStringLiteral("<s/>")));
    building.Save(out);
    const QString text = out.Get_xml();
    EXPECT_TRUE(text.contains(QStringLiteral("guid=\"{0A1B2C3D-0000-4000-8000-00000000000F}\"")))
        << qPrintable(text);

    MXmlArchive in;
    open(in, text);
    TGebaeude back;
    EXPECT_TRUE(back.Load(in));
    EXPECT_EQ(back.name, building.name);
    EXPECT_EQ(back.GUID, building.GUID);
    EXPECT_EQ(back.getTemporaryInformationValue(QStringLiteral("ModelRoomGUID")), QStringLiteral("{X}"));
    // The cursor is behind the element: the next load finds none.
    TGebaeude none;
    EXPECT_FALSE(none.Load(in));
}

TEST(Gebaeude, MissingAttributesKeepTheFieldsAndABadGuidThrows)
{
    struct Case
    {
        const char *text;
        const char *name;
        bool guidKept;
    };
    const Case cases[] = {
        {"<s><Gbde/></s>", "alt", true},
        {"<s><Gbde name=\"neu\"/></s>", "neu", true},
        {"<s><Gbde guid=\"{00000000-0000-0000-0000-000000000000}\"/></s>", "alt", false},
    };
    for (const Case &c : cases) {
        TGebaeude building;
        building.name = QStringLiteral("alt");
        building.GUID = QUuid::createUuid();
        const QUuid before = building.GUID;
        MXmlArchive in;
        open(in, QString::fromLatin1(c.text));
        EXPECT_TRUE(building.Load(in)) << c.text;
        EXPECT_EQ(building.name, QString::fromLatin1(c.name)) << c.text;
        EXPECT_EQ(building.GUID == before, c.guidKept) << c.text;
    }
    MXmlArchive other;
    open(other, QStringLiteral("<s><other/></s>"));
    TGebaeude building;
    EXPECT_FALSE(building.Load(other));

    MXmlArchive bad;
    open(bad, QStringLiteral("<s><Gbde guid=\"kein GUID\"/></s>"));
    EXPECT_THROW(building.Load(bad), std::invalid_argument);
}
