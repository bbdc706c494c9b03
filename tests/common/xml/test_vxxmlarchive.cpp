#include "common/xml/VxXmlArchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vxstXMLarchive::MWriteMode;
using vxstXMLarchive::MXmlArchive;

namespace {

MXmlArchive forSave(const char *root)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.LoadDomNode(QLatin1Char('<') + QLatin1String(root) + QStringLiteral("/>")));
    return archive;
}

MXmlArchive parsed(const QString &xml)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.Set_xml(xml));
    return archive;
}

} // namespace

TEST(VxXmlArchive, ZeroAndEmptyValuesAreLeftOut)
{
    MXmlArchive archive = forSave("e");
    archive.saveDouble(u"d0", 0.0);
    archive.saveDouble(u"d1", 2.5);
    EXPECT_FALSE(archive.saveString(u"s0", u""));
    EXPECT_TRUE(archive.saveString(u"s1", u"x"));
    EXPECT_FALSE(archive.saveInteger(u"i0", 0));
    EXPECT_TRUE(archive.saveInteger(u"i1", -3));
    archive.saveBool(u"b0", false); // Booleans are always written
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<e d1=\"2.5\" s1=\"x\" i1=\"-3\" b0=\"False\"/>"));

    // Missing values read back as 0 and empty text, still answering false.
    MXmlArchive reader = parsed(archive.Get_xml());
    ASSERT_TRUE(reader.readElemOpen(u"e"));
    double d = 7;
    QString s = QStringLiteral("keep");
    int i = 7;
    bool b = true;
    EXPECT_FALSE(reader.readDouble(u"d0", d));
    EXPECT_FALSE(reader.readString(u"s0", s));
    EXPECT_FALSE(reader.readInteger(u"i0", i));
    EXPECT_FALSE(reader.readBool(u"missing", b));
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(b); // Booleans stay untouched as in the base archive
    EXPECT_TRUE(reader.readDouble(u"d1", d));
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(reader.readInteger(u"i1", i));
    EXPECT_EQ(i, -3);
}

TEST(VxXmlArchive, AlwaysWritesValuesWhoseReaderDefaultIsNotZero)
{
    // A reader that falls back to 1 for a missing factor and "cm" for a
    // missing unit needs the zero and the empty text on disk.
    MXmlArchive archive = forSave("settings");
    archive.saveDouble(u"factor", 0.0, MWriteMode::Always);
    EXPECT_TRUE(archive.saveString(u"unit", u"", MWriteMode::Always));
    EXPECT_TRUE(archive.saveInteger(u"count", 0, MWriteMode::Always));
    archive.saveDouble(u"offset", 0.0);
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<settings factor=\"0\" unit=\"\" count=\"0\"/>"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    archive.saveFile(path);
    MXmlArchive reader;
    ASSERT_TRUE(reader.LoadDomNode0(reader.ReadStrFromFile(path), false));
    ASSERT_TRUE(reader.readElemOpen(u"settings"));
    double factor = 1.0;
    QString unit = QStringLiteral("cm");
    int count = 5;
    double offset = 9;
    EXPECT_TRUE(reader.readDouble(u"factor", factor));
    EXPECT_TRUE(reader.readString(u"unit", unit));
    EXPECT_TRUE(reader.readInteger(u"count", count));
    EXPECT_FALSE(reader.readDouble(u"offset", offset));
    EXPECT_EQ(factor, 0.0);
    EXPECT_TRUE(unit.isEmpty());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(offset, 0.0);
}

TEST(VxXmlArchive, RemembersTheLastFileName)
{
    QTemporaryDir dir;
    MXmlArchive archive = forSave("p");
    const QString a = dir.filePath(QStringLiteral("a.xml"));
    archive.saveFile(a);
    EXPECT_EQ(archive.LastFilename, a);
    const QString b = dir.filePath(QStringLiteral("b.xml"));
    archive.saveToFile(pugi::xml_node(), b); // nothing written, name kept
    EXPECT_EQ(archive.LastFilename, b);
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_EQ(archive.ReadStrFromFile(a), QStringLiteral("<p/>\r\n"));
    EXPECT_EQ(archive.LastFilename, a);
    EXPECT_THROW(archive.ReadStrFromFile(b, MTextEncoding::Ansi), MXmlError); // b was never written
    EXPECT_EQ(archive.LastFilename, b);
}

TEST(VxXmlArchive, ParseErrorsAlwaysReachTheHandler)
{
    int count = 0;
    auto previous = MXmlArchiveBase::setParseErrorHandler([&](const QString &) { ++count; });
    stXMLarchive::ShowXMLParseErrors = false;
    MXmlArchive archive;
    EXPECT_FALSE(archive.LoadDomNode(QStringLiteral("<a><b></a>")));
    EXPECT_FALSE(archive.Set_xml(QStringLiteral("<a")));
    stXMLarchive::ShowXMLParseErrors = true;
    MXmlArchiveBase::setParseErrorHandler(previous);
    EXPECT_EQ(count, 2);
}

TEST(VxXmlArchive, SharesTheCursorOfTheBaseArchive)
{
    MXmlArchive archive = parsed(QStringLiteral("<r><a x=\"1\"/><b/></r>"));
    EXPECT_FALSE(archive.readElemOpen(u"a"));
    ASSERT_TRUE(archive.readElemOpen(u"r"));
    EXPECT_FALSE(archive.readElemOpen(u"b"));
    ASSERT_TRUE(archive.readElemOpen(u"a"));
    int x = 0;
    EXPECT_TRUE(archive.readInteger(u"x", x));
    EXPECT_EQ(x, 1);
    archive.readElemClose();
    EXPECT_TRUE(archive.readElemOpen(u"b"));
    EXPECT_EQ(archive.ToString(), QStringLiteral("<r><a x=\"1\"/><b/></r>"));
}
