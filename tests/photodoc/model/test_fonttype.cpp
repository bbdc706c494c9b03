// Font types in their XML form, the style bits, and the look-ups on lists of
// GUID and file name records.

#include "photodoc/model/FontType.h"

#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"

#include <gtest/gtest.h>

using namespace photodoc;
using stXMLarchive::MXmlArchive;

namespace {

QStringList attributeNames(const MXmlArchive &xml, const char *element)
{
    QStringList names;
    pugi::xml_node node;
    if (!xml.getNode(QStringLiteral("//") + QLatin1String(element), node))
        return names;
    for (pugi::xml_attribute a : node.attributes())
        names << QString::fromUtf8(a.name());
    return names;
}

QString attribute(const MXmlArchive &xml, const char *element, const char *name)
{
    pugi::xml_node node;
    xml.getNode(QStringLiteral("//") + QLatin1String(element), node);
    return QString::fromUtf8(node.attribute(name).value());
}

// Writes the font type into a document and opens its element for reading.
MXmlArchive roundTrip(const TFontType &font, int no, TFontType &read)
{
    MXmlArchive xml = MXmlArchive::OpenForSave("FontTypes");
    font.toXML(xml, no);
    MXmlArchive in;
    in.Set_xml(xml.Get_xml());
    in.readElemOpen("FontTypes");
    in.readElemOpen(QStringLiteral("FontType%1").arg(no));
    read.fromXML(in);
    return xml;
}

} // namespace

TEST(FontType, DefaultsOfANewFontType)
{
    const TFontType a, b;
    EXPECT_FALSE(a.lGuid.isNull());
    EXPECT_NE(a.lGuid, b.lGuid);
    EXPECT_EQ(a.lName, QStringLiteral("new"));
    EXPECT_EQ(a.lFontName, QStringLiteral("Segoe UI"));
    EXPECT_EQ(a.lSize, 12);
    EXPECT_TRUE(a.lFontStyle.isEmpty());
    EXPECT_EQ(a.lAlignment, TIEAlignment::iejLeft);
    EXPECT_EQ(a.lColor, 0x000000u);
    EXPECT_EQ(a.lBackgroundColor, 0xFFFFFFu);
    EXPECT_EQ(a.lTransparency, 0);
}

TEST(FontType, WritesItsAttributesInOrderAndReadsThemBack)
{
    TFontType font;
    font.lName = QStringLiteral("Überschrift mit einem Namen, der länger als einunddreißig Zeichen ist");
    font.lFontName = QStringLiteral("DejaVu Sans Condensed Bold Oblique Extra");
    font.lSize = 28;
    font.lFontStyle = {TFontStyle::fsItalic, TFontStyle::fsStrikeOut};
    font.lAlignment = TIEAlignment::iejJustify;
    font.lColor = 0x0000FF; // red
    font.lBackgroundColor = 0x123456;
    font.lTransparency = 77;
    TFontType read;
    const MXmlArchive xml = roundTrip(font, 3, read);

    EXPECT_EQ(attributeNames(xml, "FontType3"),
        (QStringList {"Guid", "Name", "FontName", "Size", "FontStyle", "Alignment", "ColorR", "ColorG",
            "ColorB", "BackgroundColorR", "BackgroundColorG", "BackgroundColorB", "Transparency",
            "BackgroundTransparency"}));
    EXPECT_EQ(attribute(xml, "FontType3", "Guid"), GUIDToString(font.lGuid));
    EXPECT_EQ(attribute(xml, "FontType3", "FontStyle"), QStringLiteral("10"));
    EXPECT_EQ(attribute(xml, "FontType3", "Alignment"), QStringLiteral("3"));
    EXPECT_EQ(attribute(xml, "FontType3", "ColorR"), QStringLiteral("255"));
    EXPECT_EQ(attribute(xml, "FontType3", "BackgroundColorR"), QStringLiteral("86"));
    EXPECT_EQ(attribute(xml, "FontType3", "BackgroundColorG"), QStringLiteral("52"));
    EXPECT_EQ(attribute(xml, "FontType3", "BackgroundColorB"), QStringLiteral("18"));
    EXPECT_EQ(attribute(xml, "FontType3", "Transparency"), QStringLiteral("77"));
    EXPECT_EQ(attribute(xml, "FontType3", "BackgroundTransparency"), QStringLiteral("77"));

    EXPECT_EQ(read.lGuid, font.lGuid);
    EXPECT_EQ(read.lName, font.lName);
    EXPECT_EQ(read.lFontName, font.lFontName);
    EXPECT_EQ(read.lSize, 28);
    EXPECT_EQ(read.lFontStyle, font.lFontStyle);
    EXPECT_EQ(read.lAlignment, TIEAlignment::iejJustify);
    EXPECT_EQ(read.lColor, 0x0000FFu);
    EXPECT_EQ(read.lBackgroundColor, 0x123456u);
    EXPECT_EQ(read.lTransparency, 77);
    EXPECT_EQ(toQColor(read.lBackgroundColor), QColor(0x56, 0x34, 0x12));
}

TEST(FontType, StyleBits)
{
    struct Case
    {
        int value;
        TFontStyles styles;
        int writtenBack;
    };
    const std::vector<Case> cases {
        {0, {}, 0},
        {1, {TFontStyle::fsBold}, 1},
        {15, {TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut},
            15},
        {21, {TFontStyle::fsBold, TFontStyle::fsUnderline}, 5}, // only the low four bits count
        {-16, {}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TFontType::intToFontStyle(c.value), c.styles) << c.value;
        EXPECT_EQ(TFontType::fontStyleToInt(TFontType::intToFontStyle(c.value)), c.writtenBack) << c.value;
    }
}

TEST(FontType, ReadsAStoredElementAndKeepsDefaultsForBadValues)
{
    MXmlArchive xml;
    ASSERT_TRUE(xml.Set_xml(QStringLiteral(
        "<FontTypes><FontType0 Guid=\"{0C2E3A1B-0000-4000-8000-00000000ABCD}\" Name=\"Text\" "
        "FontStyle=\"21\" "
        "Size=\"zwölf\" Alignment=\"9\" ColorR=\"1\" ColorG=\"2\" ColorB=\"3\"/></FontTypes>")));
    xml.readElemOpen("FontTypes");
    ASSERT_TRUE(xml.readElemOpen("FontType0"));
    const TFontType font(xml);
    EXPECT_EQ(GUIDToString(font.lGuid), QStringLiteral("{0C2E3A1B-0000-4000-8000-00000000ABCD}"));
    EXPECT_EQ(font.lName, QStringLiteral("Text"));
    EXPECT_EQ(font.lFontName, QStringLiteral("Segoe UI"));
    EXPECT_EQ(font.lSize, 12);
    EXPECT_EQ(font.lFontStyle, (TFontStyles {TFontStyle::fsBold, TFontStyle::fsUnderline}));
    EXPECT_EQ(font.lAlignment, TIEAlignment::iejLeft);
    EXPECT_EQ(font.lColor, 0x030201u);
    EXPECT_EQ(font.lBackgroundColor, 0xFFFFFFu);
}

TEST(GuidStringPair, LookUps)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), missing = QUuid::createUuid();
    const MGuidStringPairList list {NewGuidStringPair(a, "small_a.jpg", "full_a.jpg"),
        NewGuidStringPair(b, "small_b.jpg", ""), NewGuidStringPair(a, "second_a.jpg", "")};
    EXPECT_EQ(IndexOfGuidStringPair(&list, a), 0);
    EXPECT_EQ(IndexOfGuidStringPair(&list, b), 1);
    EXPECT_EQ(IndexOfGuidStringPair(&list, missing), -1);
    EXPECT_EQ(IndexOfGuidStringPair(nullptr, a), -1);
    EXPECT_TRUE(ContainsGuidStringPair(&list, b));
    EXPECT_FALSE(ContainsGuidStringPair(nullptr, b));
    const MGuidStringPair first = GetGuidStringPair(&list, a);
    EXPECT_EQ(first.Str, QStringLiteral("small_a.jpg"));
    EXPECT_EQ(first.ExtData, QStringLiteral("full_a.jpg"));
    const MGuidStringPair none = GetGuidStringPair(&list, missing);
    EXPECT_EQ(GUIDToString(none.Guid), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_TRUE(none.Str.isEmpty());
    EXPECT_TRUE(none.ExtData.isEmpty());
}
