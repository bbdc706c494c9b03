#include "common/xml/XmlArchive.h"

#include "common/system/Utilities.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using stXMLarchive::MXmlArchive;

namespace {

QString dataFile(const char *name)
{
    return QStringLiteral(QD_TEST_DATA_DIR "/xml/") + QLatin1String(name);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The UTF-16 LE bytes of a text, with the byte-order mark.
QByteArray utf16le(const char16_t *text)
{
    const QString s = QString::fromUtf16(text);
    QByteArray bytes("\xFF\xFE");
    for (QChar c : s) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Counts parse errors handed to the handler while it lives.
class ParseErrorCounter
{
public:
    ParseErrorCounter()
    {
        m_previous = MXmlArchiveBase::setParseErrorHandler([this](const QString &reason) {
            ++count;
            lastReason = reason;
        });
    }
    ~ParseErrorCounter() { MXmlArchiveBase::setParseErrorHandler(m_previous); }

    int count = 0;
    QString lastReason;

private:
    MXmlArchiveBase::ParseErrorHandler m_previous;
};

MXmlArchive parsed(const char *xml)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.Set_xml(QString::fromUtf8(xml)));
    return archive;
}

} // namespace

TEST(XmlArchiveNames, BlanksBecomeUnderscores)
{
    MXmlArchive archive = MXmlArchive::OpenForSave(u"root");
    ASSERT_TRUE(archive.writeElemOpen(u"a b"));
    ASSERT_TRUE(archive.WriteAttrib(u"x y", 5));
    ASSERT_TRUE(archive.writeElemClose());
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<root><a_b x_y=\"5\"/></root>"));

    MXmlArchive reader = parsed(archive.Get_xml().toUtf8().constData());
    ASSERT_TRUE(reader.readElemOpen(u"root"));
    // nextIsElemOpen compares the name as given, without the replacement.
    EXPECT_FALSE(reader.nextIsElemOpen(u"a b"));
    EXPECT_TRUE(reader.nextIsElemOpen(u"a_b"));
    ASSERT_TRUE(reader.readElemOpen(QStringLiteral("a b")));
    QString value;
    EXPECT_TRUE(reader.ReadAttrib("x y", value));
    EXPECT_EQ(value, QStringLiteral("5"));
    EXPECT_TRUE(reader.readElemClose());
}

TEST(XmlArchiveNames, NonAsciiNamesAndAllStringKinds)
{
    MXmlArchive archive = MXmlArchive::OpenForSave(u"root");
    ASSERT_TRUE(archive.writeElemOpen(QStringLiteral("Größe")));
    ASSERT_TRUE(archive.WriteAttrib(QLatin1String("h\xF6he"), QStringLiteral("ä€")));
    ASSERT_TRUE(archive.WriteAttrib("breite", "\xE2\x82\xAC")); // UTF-8 text
    archive.writeElemClose();

    MXmlArchive reader = parsed(archive.Get_xml().toUtf8().constData());
    ASSERT_TRUE(reader.readElemOpen(u"root"));
    ASSERT_TRUE(reader.readElemOpen("Gr\xC3\xB6\xC3\x9F" "e"));
    QString value;
    EXPECT_TRUE(reader.ReadAttrib(u"h\u00F6he", value));
    EXPECT_EQ(value, QStringLiteral("ä€"));
    EXPECT_TRUE(reader.ReadAttrib(u"breite", value));
    EXPECT_EQ(value, QStringLiteral("€"));
}

TEST(XmlArchiveNames, InvalidNamesRaiseDomErrors)
{
    MXmlArchive archive = MXmlArchive::OpenForSave(u"root");
    for (const char *bad : {"1abc", "", "a<b", "-x"}) {
        try {
            archive.writeElemOpen(bad);
            ADD_FAILURE() << "accepted element name " << bad;
        } catch (const MXmlError &e) {
            EXPECT_EQ(e.kind(), MXmlError::Kind::Dom) << bad;
        }
        EXPECT_THROW(archive.WriteAttrib(bad, 1), MXmlError) << bad;
    }
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<root/>"));
}

TEST(XmlArchiveCursor, ReadersNeverSearch)
{
    MXmlArchive archive = parsed("<root><a/><b/></root>");
    // After a load the position is the root; the current node is null.
    EXPECT_TRUE(archive.GetCurrNode().empty());
    EXPECT_FALSE(archive.readElemOpen(u"a"));
    ASSERT_TRUE(archive.readElemOpen(u"root"));
    const pugi::xml_node position = archive.GetCurrChildNode();
    EXPECT_FALSE(archive.readElemOpen(u"b"));
    EXPECT_EQ(archive.GetCurrChildNode(), position); // nothing moved
    EXPECT_EQ(archive.GetCurrNode().name(), std::string("root"));
    ASSERT_TRUE(archive.readElemOpen(u"a"));
    ASSERT_TRUE(archive.readElemClose());
    ASSERT_TRUE(archive.readElemOpen(u"b"));
    ASSERT_TRUE(archive.readElemClose());
    EXPECT_FALSE(archive.nextElemAvailable());
    ASSERT_TRUE(archive.readElemClose());      // leaves root
    EXPECT_TRUE(archive.readElemClose());      // leaves the document node
    EXPECT_FALSE(archive.readElemClose());     // nothing open any more
}

TEST(XmlArchiveCursor, CommentAtPositionBlocksUntilMovedPast)
{
    MXmlArchive archive = parsed("<root><a/><!-- note --><b/><?pi data?><c/></root>");
    ASSERT_TRUE(archive.readElemOpen(u"root"));
    EXPECT_TRUE(archive.skipNextElem()); // passes a
    EXPECT_FALSE(archive.readElemOpen(u"b"));
    EXPECT_FALSE(archive.skipNextElem()); // only elements are skipped
    EXPECT_TRUE(archive.nextElemAvailable());
    archive.SetCurrNode(archive.GetCurrNode(), u"b");
    EXPECT_TRUE(archive.nextIsElemOpen(u"b"));
    ASSERT_TRUE(archive.readElemOpen(u"b"));
    archive.readElemClose();
    EXPECT_FALSE(archive.readElemOpen(u"c")); // the processing instruction
    archive.SetCurrNode(archive.GetCurrNode(), u"nothere");
    EXPECT_TRUE(archive.nextIsElemOpen(u"a")); // falls back to the first child
    // Nodes other than elements go by the DOM's names.
    archive.SetCurrNode(archive.GetCurrNode(), u"#comment");
    EXPECT_EQ(archive.GetCurrChildNode().type(), pugi::node_comment);
    archive.SetCurrNode(archive.GetCurrNode(), u"");
    EXPECT_TRUE(archive.nextIsElemOpen(u"a"));
}

TEST(XmlArchiveCursor, WritesInsertBeforeThePosition)
{
    MXmlArchive archive = parsed("<root><a/><b/></root>");
    pugi::xml_node root;
    ASSERT_TRUE(archive.getNode(QStringLiteral("/root"), root));
    archive.SetCurrNode(root, u"b");
    ASSERT_TRUE(archive.writeElemOpen(u"x"));
    ASSERT_TRUE(archive.writeElemClose());
    // After the close the position is b again: the next element goes in front of it too.
    ASSERT_TRUE(archive.writeElemOpen(u"y"));
    ASSERT_TRUE(archive.writeElemOpen(u"inner"));
    archive.writeElemClose();
    archive.writeElemClose();
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<root><a/><x/><y><inner/></y><b/></root>"));
}

TEST(XmlArchiveCursor, WritingWithoutOpenElementChangesNothing)
{
    MXmlArchive empty;
    EXPECT_FALSE(empty.writeElemOpen(u"a"));
    EXPECT_FALSE(empty.WriteAttrib(u"a", 1));
    EXPECT_FALSE(empty.writeElemText(u"t"));
    EXPECT_FALSE(empty.writeElemClose());
    EXPECT_FALSE(empty.readElemClose());
    EXPECT_FALSE(empty.CleanElem());
    EXPECT_FALSE(empty.writesomething(u"x"));
    QString value = QStringLiteral("old");
    EXPECT_FALSE(empty.ReadAttrib(u"a", value));
    EXPECT_TRUE(value.isEmpty());
    EXPECT_TRUE(empty.Get_xml().isEmpty());

    // A second root is refused as the DOM refuses it.
    MXmlArchive archive = MXmlArchive::OpenForSave(u"root");
    archive.writeElemClose();
    EXPECT_THROW(archive.writeElemOpen(u"second"), MXmlError);
    EXPECT_THROW(archive.WriteCDATA(u"top-level text"), MXmlError);
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<root/>"));
}

TEST(XmlArchiveCursor, CleanElemAndChildQueries)
{
    MXmlArchive archive = parsed("<root keep=\"1\">text<a/><b>t</b></root>");
    ASSERT_TRUE(archive.readElemOpen(u"root"));
    EXPECT_TRUE(archive.isChildElem(u"b"));
    EXPECT_FALSE(archive.isChildElem(u"B"));
    EXPECT_FALSE(archive.isChildElem(u"")); // the text node has a name of its own
    EXPECT_TRUE(archive.isChildElem(u"#text"));
    EXPECT_TRUE(archive.read_CDATA(u"").isEmpty());
    EXPECT_TRUE(archive.CleanElem());
    EXPECT_FALSE(archive.nextElemAvailable());
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<root keep=\"1\"/>"));
}

TEST(XmlArchiveValues, AttributeTextForms)
{
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    archive.saveBool(u"t", true);
    archive.saveBool(u"f", false);
    archive.WriteAttrib(u"vb", true);
    archive.saveInteger(u"i", -42);
    archive.WriteAttrib(u"big", qint64(1) << 40);
    archive.WriteAttrib(u"u", 7u);
    archive.saveString(u"s", u"a&b<\"c\">");
    archive.saveString(u"empty", u"");
    archive.WriteAttrib(u"g", QUuid(QStringLiteral("{6fa459ea-ee8a-3ca4-894e-db77e160355e}")));
    archive.saveDouble(u"zero", 0.0);
    EXPECT_EQ(archive.Get_xml(),
              QStringLiteral("<r t=\"True\" f=\"False\" vb=\"True\" i=\"-42\" big=\"1099511627776\" u=\"7\" "
                             "s=\"a&amp;b&lt;&quot;c&quot;>\" empty=\"\" "
                             "g=\"{6FA459EA-EE8A-3CA4-894E-DB77E160355E}\" zero=\"0\"/>"));
    // Writing an attribute again replaces its value.
    archive.saveInteger(u"i", 3);
    QString value;
    archive.ReadAttrib(u"i", value);
    EXPECT_EQ(value, QStringLiteral("3"));
}

TEST(XmlArchiveValues, DateTimesInTheLocaleShortDateAndLongTime)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    archive.WriteAttrib(u"d", QDateTime(QDate(2026, 12, 31), QTime(14, 30, 5)));
    archive.WriteAttrib(u"none", QDateTime());
    QLocale::setDefault(before);
    QString value;
    ASSERT_TRUE(archive.ReadAttrib(u"d", value));
    EXPECT_TRUE(value.startsWith(QStringLiteral("31.12.26 14:30:05"))) << value.toStdString();
    ASSERT_TRUE(archive.ReadAttrib(u"none", value));
    EXPECT_TRUE(value.isEmpty());
}

TEST(XmlArchiveValues, GeneralFloatFormat)
{
    struct Case {
        double value;
        const char *text;
    } cases[] = {
        {0.5, "0.5"},
        {1e-6, "1E-6"},
        {1.5e20, "1.5E20"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {-2.5, "-2.5"},
        {-1e-7, "-1E-7"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.00001, "0.00001"},
        {0.0000099, "9.9E-6"},
        {0.000012345, "0.000012345"},
        {100.0, "100"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123.456, "123.456"},
        {1.7976931348623157e308, "1.79769313486232E308"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GeneralFloatText(c.value), QString::fromLatin1(c.text)) << c.text;
        // and back through the reader (the largest value rounds beyond the range)
        if (c.value < 1e308) {
            EXPECT_DOUBLE_EQ(MXmlArchiveBase::TextToDouble(GeneralFloatText(c.value)),
                         QString::fromLatin1(c.text).toDouble())
            << c.text;
        }
    }
}

TEST(XmlArchiveValues, NumbersIgnoreTheUserLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may not exist; the Qt default switch suffices then
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    archive.saveDouble(u"d", 1234.5);
    archive.WriteAttrib(u"i", 1234567);
    const QString xml = archive.Get_xml();
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    QLocale::setDefault(before);
    EXPECT_EQ(xml, QStringLiteral("<r d=\"1234.5\" i=\"1234567\"/>"));
}

TEST(XmlArchiveValues, IntegerTexts)
{
    struct Case {
        const char16_t *text;
        bool ok;
        int value;
    } cases[] = {
        {u"0", true, 0},          {u"-5", true, -5},       {u"+7", true, 7},
        {u"123456789", true, 123456789}, {u"-123456789", true, -123456789},
        {u"1234567890", true, 1234567890}, {u"-2147483648", true, -2147483647 - 1},
        {u"2147483648", false, 0}, {u" 12 ", true, 12},    {u"0012", true, 12},
        {u"12a", false, 0},       {u"", false, 0},         {u"-", false, 0},
        {u"+", false, 0},         {u"1.5", false, 0},      {u"--1", false, 0},
    };
    for (const Case &c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(MXmlArchive::TextToInt(QStringView(c.text), &ok), c.value) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(ok, c.ok) << QString::fromUtf16(c.text).toStdString();
    }
}

// The archive reads GUIDs from its stored bytes: the same answers as the
// general text reading, and only the exact braced form is taken.
TEST(XmlArchiveValues, StoredGuidTextsReadAsTheGeneralReadingDoes)
{
    const char *const texts[] = {
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6F7}", // upper case
        "{0c2e5f1a-3b4d-4e6f-8091-a2b3c4d5e6f7}", // lower case
        "{0c2E5f1A-3b4D-4e6F-8091-a2B3c4D5e6F7}", // mixed
        "{00000000-0000-0000-0000-000000000000}", // the null GUID itself
        "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}",
        "0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6F7",   // no braces
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6F7",  // no closing brace
        "(0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6F7)", // other brackets
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6F7}x", // text after it
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6F}",  // one digit short
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6F70}", // one digit long
        "{0C2E5F1A3B4D-4E6F-8091-A2B3C4D5E6F7-}", // dash misplaced
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6G7}", // not a hex digit
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6:7}", // just after '9'
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6@7}", // just before 'A'
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6`7}", // just before 'a'
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6 7}", // a blank
        "{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E\xC3\xA9}", // non-ASCII, 38 bytes
        "{0C2E5F1A+3B4D-4E6F-8091-A2B3C4D5E6F7}", // other separator
        "{}",
        "{",
        "",
    };
    for (const char *text : texts) {
        const QUuid expected = TextToGUID(QUtf8StringView(text));
        EXPECT_EQ(StoredTextToGUID(text), expected) << text;
        MXmlArchive archive = parsed(("<r g=\"" + std::string(text) + "\"/>").c_str());
        ASSERT_TRUE(archive.readElemOpen(u"r"));
        QUuid read = QUuid::createUuid();
        EXPECT_TRUE(archive.readGUID(u"g", read));
        EXPECT_EQ(read, expected) << text;
    }
    // The first five are GUIDs, the rest are not.
    EXPECT_EQ(StoredTextToGUID(texts[0]), QUuid(QStringLiteral("{0C2E5F1A-3B4D-4E6F-8091-A2B3C4D5E6F7}")));
    EXPECT_EQ(StoredTextToGUID(texts[1]), StoredTextToGUID(texts[0]));
    EXPECT_EQ(StoredTextToGUID(texts[2]), StoredTextToGUID(texts[0]));
    EXPECT_FALSE(StoredTextToGUID(texts[4]).isNull());
    for (std::size_t i = 5; i < std::size(texts); ++i)
        EXPECT_TRUE(StoredTextToGUID(texts[i]).isNull()) << texts[i];
    // A text cut short right after its brace is not read past its end.
    const char cut[] = {'{', '\0', 'x'};
    EXPECT_TRUE(StoredTextToGUID(cut).isNull());
}

TEST(XmlArchiveValues, TypedReaders)
{
    MXmlArchive archive = parsed("<r d1=\"0,5\" d2=\"0.5\" d3=\"12.5abc\" d4=\"1E-6\" d5=\"-3,25E2\" d6=\"abc\" d7=\"\" "
                                 "b1=\"True\" b2=\"false\" b3=\"TRUE\" b4=\"-1\" b5=\"0\" b6=\"2\" b7=\"yes\" "
                                 "i1=\"12\" i2=\"-7\" i3=\"abc\" i4=\"1.5\" s=\" text \"/>");
    ASSERT_TRUE(archive.readElemOpen(u"r"));

    struct DoubleCase {
        const char *tag;
        double value;
    } doubles[] = {{"d1", 0.5}, {"d2", 0.5}, {"d3", 12.5}, {"d4", 1e-6}, {"d5", -325.0}, {"d6", 0.0}, {"d7", 0.0}};
    for (const auto &c : doubles) {
        double v = 99;
        EXPECT_TRUE(archive.readDouble(c.tag, v)) << c.tag;
        EXPECT_DOUBLE_EQ(v, c.value) << c.tag;
    }

    struct BoolCase {
        const char *tag;
        bool value;
    } bools[] = {{"b1", true}, {"b2", false}, {"b3", true}, {"b4", true}, {"b5", false}, {"b6", true}};
    for (const auto &c : bools) {
        bool v = !c.value;
        EXPECT_TRUE(archive.readBool(c.tag, v)) << c.tag;
        EXPECT_EQ(v, c.value) << c.tag;
    }
    bool b = true;
    try {
        archive.readBool(u"b7", b);
        ADD_FAILURE() << "yes read as a Boolean";
    } catch (const MXmlError &e) {
        EXPECT_EQ(e.kind(), MXmlError::Kind::Conversion);
    }

    int i = 0;
    EXPECT_TRUE(archive.readInteger(u"i1", i));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(archive.readInteger(u"i2", i));
    EXPECT_EQ(i, -7);
    EXPECT_THROW(archive.readInteger(u"i3", i), MXmlError);
    EXPECT_THROW(archive.readInteger(u"i4", i), MXmlError);
    EXPECT_EQ(i, -7);

    // Missing attributes: false, values untouched.
    double d = 4.5;
    QString s = QStringLiteral("keep");
    i = 9;
    b = true;
    EXPECT_FALSE(archive.readDouble(u"none", d));
    EXPECT_FALSE(archive.readString(u"none", s));
    EXPECT_FALSE(archive.readInteger(u"none", i));
    EXPECT_FALSE(archive.readBool(u"none", b));
    EXPECT_EQ(d, 4.5);
    EXPECT_EQ(s, QStringLiteral("keep"));
    EXPECT_EQ(i, 9);
    EXPECT_TRUE(b);
    EXPECT_TRUE(archive.readString(u"s", s));
    EXPECT_EQ(s, QStringLiteral(" text "));
}

TEST(XmlArchiveValues, CdataElements)
{
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    archive.write_bool(u"Flag", true);
    archive.write_bool(u"Off", false);
    archive.write_int(u"Count", -12);
    archive.write_CDATA(u"Name", u"a<b]]>c");
    archive.write_CDATA(u"Name", u"second");
    archive.write_CDATA(u"Empty", u"");
    EXPECT_TRUE(archive.WriteCDataAttrib(u"Raw", u"x&y"));
    EXPECT_EQ(archive.Get_xml(),
              QStringLiteral("<r><flag><![CDATA[-1]]></flag><off><![CDATA[0]]></off><count><![CDATA[-12]]></count>"
                             "<name><![CDATA[a<b]]]]><![CDATA[>c]]></name><name><![CDATA[second]]></name>"
                             "<empty><![CDATA[]]></empty><Raw><![CDATA[x&y]]></Raw></r>"));

    MXmlArchive reader = parsed(archive.Get_xml().toUtf8().constData());
    ASSERT_TRUE(reader.readElemOpen(u"r"));
    reader.skipNextElem();
    EXPECT_TRUE(reader.read_bool(u"FLAG"));
    EXPECT_FALSE(reader.read_bool(u"off"));
    EXPECT_FALSE(reader.read_bool(u"missing"));
    EXPECT_EQ(reader.read_int(u"count"), -12);
    EXPECT_EQ(reader.read_int(u"empty"), -1);
    EXPECT_EQ(reader.read_int(u"missing"), -1);
    EXPECT_EQ(reader.read_CDATA(u"name"), QStringLiteral("a<b]]>c"));
    // read_CDATA puts the position back on the first child.
    EXPECT_TRUE(reader.nextIsElemOpen(u"flag"));
    QString res;
    EXPECT_TRUE(reader.read_CDATA(u"name", 1, res));
    EXPECT_EQ(res, QStringLiteral("second"));
    EXPECT_FALSE(reader.read_CDATA(u"name", 2, res));
    EXPECT_TRUE(reader.readElemText(u"flag", res));
    EXPECT_EQ(res, QStringLiteral("-1"));

    // Named reads by position: ReadCDataAttrib opens the element at the position.
    reader.SetCurrNode(reader.GetCurrNode(), u"Raw");
    EXPECT_TRUE(reader.ReadCDataAttrib(u"Raw", res));
    EXPECT_EQ(res, QStringLiteral("x&y"));

    // read_bool understands the Boolean words as well.
    MXmlArchive words = parsed("<r><a>True</a><b>fAlSe</b></r>");
    words.readElemOpen(u"r");
    EXPECT_TRUE(words.read_bool(u"a"));
    EXPECT_FALSE(words.read_bool(u"b"));
}

TEST(XmlArchiveValues, ElementTextAndNodeValues)
{
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    archive.writeElemOpen(u"a");
    archive.moretext(u"old");
    archive.writeElemOpen(u"child");
    archive.writeElemClose();
    EXPECT_TRUE(archive.writeElemText(u"x < y")); // replaces all children
    archive.writeElemClose();
    archive.writeElemOpen(u"b");
    archive.writeElemText(u"one", false, true);
    archive.moretext(u" two");
    archive.writeElemClose();
    archive.AddText(archive.GetCurrNode(), u"added", u"v");
    EXPECT_EQ(archive.Get_xml(),
              QStringLiteral("<r><a>x &lt; y</a><b><![CDATA[one]]> two</b><added>v</added></r>"));

    MXmlArchive reader = parsed(archive.Get_xml().toUtf8().constData());
    reader.readElemOpen(u"r");
    reader.skipNextElem();
    QString text;
    EXPECT_TRUE(reader.readElemText(u"b", text));
    EXPECT_EQ(text, QStringLiteral("one two"));

    // Node values go to text nodes only.
    pugi::xml_node textNode;
    ASSERT_TRUE(reader.getNode(QStringLiteral("/r/a/text()"), textNode));
    reader.SetCurrNode(textNode);
    EXPECT_TRUE(reader.writesomething(12));
    reader.SetCurrNode(textNode.parent());
    EXPECT_THROW(reader.writesomething(u"x"), MXmlError);
    EXPECT_TRUE(reader.Get_xml().contains(QStringLiteral("<a>12</a>")));
}

// A text may begin with U+FEFF (a zero-width no-break space): every reader
// keeps it, beside characters of every UTF-8 length.
TEST(XmlArchiveValues, TextsKeepALeadingZeroWidthNoBreakSpace)
{
    const QString values[] = {QStringLiteral("\uFEFFx"), QStringLiteral("\uFEFFä😀")};
    for (const QString &value : values) {
        MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
        archive.WriteAttrib(u"a", value);
        archive.write_CDATA(u"c", value);
        archive.writeElemOpen(u"t");
        archive.writeElemText(value);
        archive.writeElemClose();
        MXmlArchive reader = parsed(archive.Get_xml().toUtf8().constData());
        ASSERT_TRUE(reader.readElemOpen(u"r"));
        QString text;
        EXPECT_TRUE(reader.ReadAttrib(u"a", text));
        EXPECT_EQ(text, value);
        EXPECT_TRUE(MXmlArchive::getAttributeValue(u"a", reader.GetCurrNode(), text));
        EXPECT_EQ(text, value);
        EXPECT_EQ(reader.read_CDATA(u"c"), value);
        EXPECT_EQ(reader.read_CDATA(u"t"), value);
    }
}

TEST(XmlArchiveDocument, DeclarationAndProcessingInstructions)
{
    MXmlArchive archive = MXmlArchive::OpenForSave(u"root");
    archive.encoding(u"xml", u"version=\"1.0\" encoding=\"UTF-8\"");
    archive.encoding(u"xml-stylesheet", u"href=\"a.xsl\"");
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.xsl\"?><root/>"));
    // A declaration read from a text loses its encoding too: the text is UTF-16 in memory.
    MXmlArchive read = parsed("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n<!-- c -->\n<r/>");
    EXPECT_EQ(read.Get_xml(), QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?><!-- c --><r/>"));
}

TEST(XmlArchiveDocument, XPathLookups)
{
    MXmlArchive archive = parsed("<r><a id=\"1\"><b/></a><a id=\"2\"/></r>");
    pugi::xml_node node;
    EXPECT_TRUE(archive.getNode(QStringLiteral("//a[@id='2']"), node));
    EXPECT_EQ(std::string(node.attribute("id").value()), "2");
    MXmlArchive::NodeList list;
    EXPECT_TRUE(archive.getNodeList(QStringLiteral("//a"), list));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(archive.getNodeList(QStringLiteral("//none"), list));
    EXPECT_FALSE(archive.getNode(QStringLiteral("//none"), node));
    EXPECT_THROW(archive.getNode(QStringLiteral("//a[@"), node), MXmlError);

    EXPECT_FALSE(archive.CurrNodegetNode(QStringLiteral("b"), node)); // no current node yet
    archive.readElemOpen(u"r");
    archive.readElemOpen(u"a");
    EXPECT_TRUE(archive.CurrNodegetNode(QStringLiteral("b"), node));
    EXPECT_TRUE(archive.CurrNodegetNodeList(QStringLiteral("../a"), list));
    EXPECT_EQ(list.size(), 2u);

    QString value = QStringLiteral("x");
    EXPECT_TRUE(MXmlArchive::getAttributeValue(u"id", list[1], value));
    EXPECT_EQ(value, QStringLiteral("2"));
    EXPECT_FALSE(MXmlArchive::getAttributeValue_V2(u"none", list[1], value));
    EXPECT_EQ(value, QStringLiteral("2"));
    MXmlArchive empty = parsed("<r a=\"\"/>");
    pugi::xml_node r;
    empty.getNode(QStringLiteral("/r"), r);
    EXPECT_FALSE(MXmlArchive::getAttributeValue(u"a", r, value)); // present but empty
    EXPECT_TRUE(value.isEmpty());
}

TEST(XmlArchiveFiles, SavedFileIsOneLineOfUtf16WithMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    MXmlArchive archive = MXmlArchive::OpenForSave(u"root");
    archive.encoding(u"xml", u"version=\"1.0\" encoding=\"UTF-8\"");
    archive.saveInteger(u"a", 1);
    archive.saveString(u"b", u"x&y <\"");
    archive.writeElemOpen(u"c");
    archive.writeElemClose();
    archive.writeElemOpen(u"d");
    archive.writeElemText(u"Ä & ü");
    archive.writeElemClose();
    archive.WriteCDataAttrib(u"e", u"<raw>");
    archive.saveFile(path);

    EXPECT_EQ(fileBytes(path), fileBytes(dataFile("saved_golden.xml")));
    EXPECT_EQ(archive.GetXmlString() + QStringLiteral("\r\n"),
              MXmlArchive::ReadStrFromFile(dataFile("saved_golden.xml")));

    bool erg = false;
    MXmlArchive back = MXmlArchive::OpenFile(path, erg);
    ASSERT_TRUE(erg);
    EXPECT_EQ(back.Get_xml(), archive.Get_xml());
}

TEST(XmlArchiveFiles, SaveReplacesAtomicallyAndRemovesStaleCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.xml"));
    writeBytes(path, "old");
    writeBytes(path + QLatin1Char('_'), "stale");
    MXmlArchive archive = MXmlArchive::OpenForSave(u"root");
    archive.saveFile(path);
    EXPECT_TRUE(fileBytes(path).startsWith("\xFF\xFE<\0r\0"));
    EXPECT_FALSE(QFile::exists(path + QLatin1Char('_')));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.xml")});

    // Another node is saved alone, the same way.
    archive.writeElemOpen(u"child");
    archive.saveBool(u"b", true);
    const QString part = dir.filePath(QStringLiteral("part.xml"));
    archive.saveToFile(archive.GetCurrNode(), part);
    EXPECT_EQ(fileBytes(part), utf16le(u"<child b=\"True\"/>\r\n"));
    EXPECT_EQ(archive.GetXmlString(), QStringLiteral("<child b=\"True\"/>"));

    // A null node writes nothing.
    archive.saveToFile(pugi::xml_node(), dir.filePath(QStringLiteral("none.xml")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.xml"))));
}

TEST(XmlArchiveFiles, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    // The name is so long that no temporary file can be made beside it.
    const QString path = dir.filePath(QString(250, QLatin1Char('n')));
    writeBytes(path, "old content");
    MXmlArchive archive = MXmlArchive::OpenForSave(u"root");
    try {
        archive.saveFile(path);
        ADD_FAILURE() << "save reported success";
    } catch (const MXmlError &e) {
        EXPECT_EQ(e.kind(), MXmlError::Kind::InputOutput);
    }
    EXPECT_EQ(fileBytes(path), QByteArray("old content"));
    EXPECT_EQ(archive.GetXmlString(), QStringLiteral("<root/>"));
    EXPECT_THROW(archive.saveFile(dir.filePath(QStringLiteral("missing/sub.xml"))), MXmlError);
}

TEST(XmlArchiveFiles, EveryEncodingReadsTheSameDocument)
{
    for (const char *name : {"utf16le_bom.xml", "utf16be_bom.xml", "utf8_bom.xml", "utf8_nobom.xml", "cp1252.xml",
                             "leading_blank_lines.xml"}) {
        bool erg = false;
        MXmlArchive archive = MXmlArchive::OpenFile(dataFile(name), erg);
        ASSERT_TRUE(erg) << name;
        ASSERT_TRUE(archive.readElemOpen(u"root")) << name;
        QString value;
        EXPECT_TRUE(archive.ReadAttrib(u"name", value)) << name;
        EXPECT_EQ(value, QStringLiteral("Größe äöüß €")) << name;
        archive.skipNextElem();
        EXPECT_TRUE(archive.readElemText(u"b", value)) << name;
        EXPECT_EQ(value, QStringLiteral("Text ÄÖÜ")) << name;
    }
}

TEST(XmlArchiveFiles, ReadStrFromFileJoinsLinesWithCrLf)
{
    EXPECT_EQ(MXmlArchive::ReadStrFromFile(dataFile("leading_blank_lines.xml")),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<root name=\"Größe äöüß €\"><a/><b>Text ÄÖÜ</b></root>\r\n"));
    EXPECT_EQ(MXmlArchive::ReadStrFromFile(dataFile("utf8_nobom.xml")).right(9), QStringLiteral("</root>\r\n"));
    EXPECT_TRUE(MXmlArchive::ReadStrFromFile(dataFile("empty.xml")).isEmpty());
    EXPECT_TRUE(MXmlArchive::ReadStrFromFile(dataFile("does-not-exist.xml")).isEmpty());

    // With a given encoding.
    EXPECT_EQ(MXmlArchive::ReadStrFromFile(dataFile("cp1252.xml"), MTextEncoding::Ansi),
              MXmlArchive::ReadStrFromFile(dataFile("utf16le_bom.xml"), MTextEncoding::Utf16LE)
                  .replace(QStringLiteral("UTF-16"), QStringLiteral("windows-1252")));
    EXPECT_TRUE(MXmlArchive::ReadStrFromFile(dataFile("cp1252.xml"), MTextEncoding::Utf8).isEmpty());
    EXPECT_EQ(MXmlArchive::ReadStrFromFile(dataFile("utf16be_bom.xml"), MTextEncoding::None),
              MXmlArchive::ReadStrFromFile(dataFile("utf16le_bom.xml")));
    EXPECT_THROW(MXmlArchive::ReadStrFromFile(dataFile("does-not-exist.xml"), MTextEncoding::Utf8), MXmlError);
}

TEST(XmlArchiveFiles, DamagedUtf8KeepsItsValidText)
{
    const QString expected = QStringLiteral("<root a=\"Größe\">\r\n<b>€ €</b>\r\n</root>\r\n");
    EXPECT_EQ(MXmlArchive::trytoRecoverFile(dataFile("damaged_utf8.xml")), expected);
    EXPECT_EQ(MXmlArchive::ReadStrFromFile(dataFile("damaged_utf8.xml")), expected);
    EXPECT_TRUE(MXmlArchive::trytoRecoverFile(dataFile("cp1252.xml")).isEmpty()); // no UTF-8 mark
    bool erg = false;
    MXmlArchive archive = MXmlArchive::OpenFile(dataFile("damaged_utf8.xml"), erg);
    ASSERT_TRUE(erg);
    archive.readElemOpen(u"root");
    QString value;
    archive.ReadAttrib(u"a", value);
    EXPECT_EQ(value, QStringLiteral("Größe"));
}

TEST(XmlArchiveFiles, TruncatedUtf16KeepsItsWholeCharacters)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.xml"));
    writeBytes(path, utf16le(u"<r a=\"\u00E4\"/>\r\n") + QByteArray("\x20", 1));
    bool erg = false;
    MXmlArchive archive = MXmlArchive::OpenFile(path, erg);
    ASSERT_TRUE(erg);
    ASSERT_TRUE(archive.readElemOpen(u"r"));
    QString value;
    EXPECT_TRUE(archive.ReadAttrib(u"a", value));
    EXPECT_EQ(value, QStringLiteral("ä"));
    EXPECT_EQ(MXmlArchive::ReadStrFromFile(path), QStringLiteral("<r a=\"ä\"/>\r\n"));
}

TEST(XmlArchiveFiles, ParseErrorsReachTheHandlerOnce)
{
    ParseErrorCounter errors;
    bool erg = true;
    MXmlArchive broken = MXmlArchive::OpenFile(dataFile("broken.xml"), erg);
    EXPECT_FALSE(erg);
    EXPECT_EQ(errors.count, 1);
    EXPECT_FALSE(errors.lastReason.isEmpty());
    EXPECT_FALSE(broken.readElemOpen(u"root"));
    EXPECT_TRUE(broken.Get_xml().isEmpty()); // no half-parsed tree remains

    MXmlArchive missing = MXmlArchive::OpenFile(dataFile("does-not-exist.xml"), erg);
    EXPECT_FALSE(erg);
    EXPECT_EQ(errors.count, 1); // a missing file is no parse error

    stXMLarchive::ShowXMLParseErrors = false;
    MXmlArchive quiet = MXmlArchive::OpenFile(dataFile("broken.xml"), erg);
    stXMLarchive::ShowXMLParseErrors = true;
    EXPECT_FALSE(erg);
    EXPECT_EQ(errors.count, 1);

    // SkipDTDErrors: no report, true, but nothing to read.
    MXmlArchive skipped;
    EXPECT_TRUE(skipped.LoadDomNode0(QStringLiteral("<a><b></a>"), true));
    EXPECT_FALSE(skipped.nextElemAvailable());
    EXPECT_FALSE(skipped.readElemOpen(u"a"));
    EXPECT_EQ(errors.count, 1);

    MXmlArchive forSave = MXmlArchive::OpenForSave(u"a b"); // not a name
    EXPECT_EQ(errors.count, 2);
    EXPECT_FALSE(forSave.writeElemOpen(u"x"));
}

TEST(XmlArchiveFiles, AppendEncodingKeepsTheFileEncoding)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray bytes;
        QByteArray expected;
    } cases[] = {
        {"le.xml", utf16le(u"<?xml version=\"1.0\"?>\r\n<r a=\"ä\"/>\r\n"),
         utf16le(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r a=\"ä\"/>\r\n")},
        {"ansi.xml", "<?xml version=\"1.0\"?>\n<r a=\"\xE4\"/>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r a=\"\xE4\"/>\r\n"},
        {"utf8.xml", "\xEF\xBB\xBF<?xml version=\"1.0\"?><r a=\"\xC3\xA4\"/>",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"\xC3\xA4\"/>\r\n"},
        {"plain.xml", "<r/>", "<r/>"}, // no declaration: untouched
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        writeBytes(path, c.bytes);
        MXmlArchive::AppendEncoding(path, u"UTF-8");
        EXPECT_EQ(fileBytes(path), c.expected) << c.name;
    }
    MXmlArchive::AppendEncoding(dir.filePath(QStringLiteral("missing.xml")), u"UTF-8"); // nothing happens
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.xml"))));
}

TEST(XmlArchiveFiles, LoadTakesLocalFilesAndStreamsOnly)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.load(dataFile("utf16le_bom.xml")));
    EXPECT_TRUE(archive.Get_xml().contains(QStringLiteral("Größe")));
    EXPECT_TRUE(archive.load(QUrl::fromLocalFile(dataFile("utf8_bom.xml")).toString()));
    EXPECT_FALSE(archive.load(QStringLiteral("http://127.0.0.1:9/x.xml")));
    EXPECT_FALSE(archive.load(QStringLiteral("ftp://127.0.0.1/x.xml")));
    EXPECT_FALSE(archive.load(dataFile("broken.xml")));

    QBuffer buffer;
    buffer.setData("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"\xE4\"/>");
    buffer.open(QIODevice::ReadOnly);
    EXPECT_TRUE(archive.load(buffer));
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<?xml version=\"1.0\"?><r a=\"ä\"/>"));
}

TEST(XmlArchiveFiles, AFolderIsNoFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sub.xml"));
    ASSERT_TRUE(QDir().mkdir(folder));
    bool erg = true;
    MXmlArchive archive = MXmlArchive::OpenFile(folder, erg);
    EXPECT_FALSE(erg);
    EXPECT_TRUE(MXmlArchive::ReadStrFromFile(folder).isEmpty());
    MXmlArchive::AppendEncoding(folder, u"UTF-8");
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(XmlArchiveFiles, LoadDecodesStreamsAsFilesAreDecoded)
{
    // Windows-1252 without a declaration, as OpenFile reads it.
    QBuffer buffer;
    buffer.setData("<Fl\xE4\x63he a=\"Gr\xF6\xDF\x65 \x80\"/>");
    buffer.open(QIODevice::ReadOnly);
    MXmlArchive archive;
    ASSERT_TRUE(archive.load(buffer));
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<Fläche a=\"Größe €\"/>"));
    MXmlArchive back = parsed(archive.Get_xml().toUtf8().constData());
    EXPECT_TRUE(back.readElemOpen(u"Fläche"));

    // What is not well-formed is refused, not cut.
    QBuffer broken;
    broken.setData("\xEF\xBB\xBF<r><a></r>");
    broken.open(QIODevice::ReadOnly);
    EXPECT_FALSE(archive.load(broken));
}

// Saved to a file and opened again.
MXmlArchive savedAndOpened(MXmlArchive &archive)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("again.xml"));
    archive.saveFile(path);
    bool erg = false;
    MXmlArchive back = MXmlArchive::OpenFile(path, erg);
    EXPECT_TRUE(erg);
    return back;
}

TEST(XmlArchiveFiles, WhatLoadsIsSavedSoThatItLoadsBackTheSame)
{
    struct Case {
        const char *xml;
        const char16_t *text; // of the element b
    } cases[] = {
        {"<r><b>&#32;</b></r>", u" "},
        {"<r><b>&#9;&#10; </b></r>", u"\t\n "},
        {"<r><b>&#13;</b></r>", u"\r"},
        {"<r><b>a&#13;&#10;b&#13;</b></r>", u"a\r\nb\r"},
        {"<r><b> <c/>&#32;</b></r>", u" "},
        {"<r><b>&#13;<![CDATA[x]]></b></r>", u"\rx"},
    };
    for (const Case &c : cases) {
        MXmlArchive archive = parsed(c.xml);
        MXmlArchive back = savedAndOpened(archive);
        EXPECT_EQ(back.Get_xml(), archive.Get_xml()) << c.xml;
        ASSERT_TRUE(back.readElemOpen(u"r"));
        QString text;
        EXPECT_TRUE(back.readElemText(u"b", text));
        EXPECT_EQ(text, QString::fromUtf16(c.text)) << c.xml;
    }
}

TEST(XmlArchiveFiles, ControlCharactersStayWellFormedAndReadBack)
{
    const QString controls = QStringLiteral("a\x01\x08\x0B\x1F\r\tz") + QChar(0xFFFE) + QChar(0xFFFF);
    const QString escapeLike = QString(QChar(0xE000)) + QChar(0xE001) + QChar(0xE000) + u'x';
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    archive.WriteAttrib(u"a", controls);
    archive.WriteAttrib(u"p", escapeLike);
    archive.writeElemOpen(u"t");
    archive.writeElemText(controls);
    archive.writeElemClose();
    archive.WriteCDataAttrib(u"c", controls);
    archive.encoding(u"pi", controls);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.xml"));
    archive.saveFile(path);
    // A strict reader takes the file.
    QXmlStreamReader strict(MXmlArchive::ReadStrFromFile(path));
    while (!strict.atEnd())
        strict.readNext();
    EXPECT_FALSE(strict.hasError()) << strict.errorString().toStdString();

    bool erg = false;
    MXmlArchive back = MXmlArchive::OpenFile(path, erg);
    ASSERT_TRUE(erg);
    EXPECT_EQ(back.Get_xml(), archive.Get_xml());
    ASSERT_TRUE(back.readElemOpen(u"r"));
    QString value;
    EXPECT_TRUE(back.ReadAttrib(u"a", value));
    EXPECT_EQ(value, controls);
    EXPECT_TRUE(back.ReadAttrib(u"p", value));
    EXPECT_EQ(value, escapeLike);
    EXPECT_TRUE(back.readElemText(u"t", value));
    EXPECT_EQ(value, controls);
    EXPECT_TRUE(back.ReadCDataAttrib(u"c", value));
    EXPECT_EQ(value, controls);
    pugi::xml_node pi;
    ASSERT_TRUE(back.getNode(QStringLiteral("/processing-instruction('pi')"), pi));
    EXPECT_EQ(QString::fromUtf8(pi.value()), controls);

    // What earlier versions wrote still reads: references, raw characters in
    // CDATA, and a private-use character.
    MXmlArchive oldCdata = parsed("<r><c><![CDATA[\x05]]></c></r>");
    oldCdata.readElemOpen(u"r");
    EXPECT_EQ(oldCdata.read_CDATA(u"c"), QStringLiteral("\x05"));
    MXmlArchive old = parsed("<r a=\"&#1;&#31;\">&#2;\xEE\x80\x80x</r>");
    old.readElemOpen(u"r");
    EXPECT_TRUE(old.ReadAttrib(u"a", value));
    EXPECT_EQ(value, QStringLiteral("\x01\x1F"));
    EXPECT_EQ(MXmlArchive::XML2String(old.Get_xml()), QStringLiteral("<r a=\"")
              + QChar(0xE000) + QChar(0xE001) + QChar(0xE000) + QChar(0xE01F) + QStringLiteral("\">")
              + QChar(0xE000) + QChar(0xE002) + QChar(0xE000) + QChar(0xE000) + QStringLiteral("x</r>"));
}

TEST(XmlArchiveFiles, ProcessingInstructionsAndCommentsKeepTheirValues)
{
    const char16_t *const values[] = {u"  lead", u"\tlead", u"a?", u"?", u"x?>y", u"", u"a\rb"};
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    for (const char16_t *v : values)
        archive.encoding(u"t", v);
    archive.writeElemOpen(u"c");
    archive.writeElemClose();
    pugi::xml_node comment = archive.GetCurrNode().append_child(pugi::node_comment);
    archive.SetCurrNode(comment);
    archive.writesomething(u"a--b-");
    EXPECT_THROW(archive.encoding(u"XmL", u"x"), MXmlError); // a reserved name

    MXmlArchive back = savedAndOpened(archive);
    MXmlArchive::NodeList nodes;
    ASSERT_TRUE(back.getNodeList(QStringLiteral("/processing-instruction('t')"), nodes));
    ASSERT_EQ(nodes.size(), std::size(values));
    for (size_t i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(QString::fromUtf8(nodes[i].value()), QString::fromUtf16(values[i]));
    pugi::xml_node node;
    ASSERT_TRUE(back.getNode(QStringLiteral("/r/comment()"), node));
    EXPECT_EQ(QString::fromUtf8(node.value()), QStringLiteral("a--b-"));
}

TEST(XmlArchiveFiles, TextConversions)
{
    EXPECT_EQ(MXmlArchive::String2XMLName(u"a b  c"), QStringLiteral("a_b__c"));
    EXPECT_EQ(MXmlArchive::String2XML(u"ä€"), QStringLiteral("ä€"));
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    EXPECT_EQ(MXmlArchive::String2XML(lone), QStringLiteral("a\uFFFDb"));
    EXPECT_EQ(MXmlArchive::AnsiString2XML("\xE4\x80"), QStringLiteral("ä€"));
}

TEST(XmlArchiveValues, AttributeLookupsInAnyOrderAndAnyText)
{
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    archive.writeElemOpen(u"e");
    archive.WriteAttrib(u"a", u"€");
    archive.WriteAttrib(u"b", QString::fromUtf16(u"\U0001F600 and more text than eight"));
    archive.WriteAttrib(u"c", u"a long plain ASCII value, longer than a word");
    archive.WriteAttrib(u"d", u"");
    // An attribute added through the node itself is still found by name.
    archive.GetCurrNode().append_attribute("x").set_value("outside");
    archive.WriteAttrib(u"x", u"replaced");
    archive.WriteAttrib(u"a", u"ä again");
    archive.writeElemClose();
    archive.writeElemOpen(u"f");
    archive.WriteAttrib(u"b", 2);
    archive.writeElemClose();
    EXPECT_EQ(archive.Get_xml().count(QStringLiteral(" x=")), 1);

    MXmlArchive reader = parsed(archive.Get_xml().toUtf8().constData());
    reader.readElemOpen(u"r");
    ASSERT_TRUE(reader.readElemOpen(u"e"));
    struct Case {
        const char16_t *name;
        QString value;
    } order[] = {
        {u"c", QStringLiteral("a long plain ASCII value, longer than a word")},
        {u"a", QStringLiteral("ä again")},
        {u"b", QString::fromUtf16(u"\U0001F600 and more text than eight")},
        {u"b", QString::fromUtf16(u"\U0001F600 and more text than eight")},
        {u"x", QStringLiteral("replaced")},
        {u"d", QString()},
        {u"a", QStringLiteral("ä again")},
    };
    QString value = QStringLiteral("some earlier, longer text in the same variable");
    for (const auto &c : order) {
        EXPECT_TRUE(reader.ReadAttrib(c.name, value)) << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(value, c.value) << QString::fromUtf16(c.name).toStdString();
    }
    EXPECT_FALSE(reader.ReadAttrib(u"zz", value));
    EXPECT_TRUE(value.isEmpty());
    EXPECT_TRUE(reader.hasAttribute(u"d")); // empty, yet there
    EXPECT_FALSE(reader.hasAttribute(u"zz"));
    reader.readElemClose();
    ASSERT_TRUE(reader.readElemOpen(u"f"));
    EXPECT_TRUE(reader.ReadAttrib(u"b", value)); // another element, same name
    EXPECT_EQ(value, QStringLiteral("2"));
    EXPECT_FALSE(reader.ReadAttrib(u"a", value));

    // Attributes added after a read of the same element are found, whether
    // written through the archive or through the node; blanks read as "_".
    reader.WriteAttrib(u"a", u"written");
    EXPECT_TRUE(reader.ReadAttrib(u"a", value));
    EXPECT_EQ(value, QStringLiteral("written"));
    reader.GetCurrNode().append_attribute("y_z").set_value("node");
    EXPECT_TRUE(reader.ReadAttrib(u"y z", value));
    EXPECT_EQ(value, QStringLiteral("node"));
    EXPECT_TRUE(reader.hasAttribute(u"y z"));
    EXPECT_TRUE(reader.ReadAttrib(u"b", value));
    EXPECT_EQ(value, QStringLiteral("2"));
}

// Look-ups remember the element read last: moving the cursor to a text, to
// no node or to an element without attributes finds nothing, and back on
// the element finds its attributes again.
TEST(XmlArchiveValues, AttributeLookupsFollowTheCursorToOtherNodes)
{
    MXmlArchive reader = parsed("<r><e a=\"1\" b=\"2\">text</e><bare/></r>");
    pugi::xml_node e;
    ASSERT_TRUE(reader.getNode(QStringLiteral("/r/e"), e));
    const pugi::xml_node nodes[] = {e.first_child(), pugi::xml_node(), e.next_sibling(), e};
    const bool found[] = {false, false, false, true};
    QString value;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(nodes); ++i) {
            reader.SetCurrNode(e);
            ASSERT_TRUE(reader.ReadAttrib(u"b", value));
            reader.SetCurrNode(nodes[i]);
            EXPECT_EQ(reader.ReadAttrib(u"a", value), found[i]) << i;
            EXPECT_EQ(reader.ReadAttrib(u"b", value), found[i]) << i;
            EXPECT_EQ(value, found[i] ? QStringLiteral("2") : QString()) << i;
            EXPECT_EQ(reader.hasAttribute(u"a"), found[i]) << i;
            EXPECT_FALSE(reader.hasAttribute(u"c")) << i;
        }
    }
}

TEST(XmlArchiveFiles, LargeDocumentsWithMarkupInValuesLoadBackTheSame)
{
    // Far more text than the writer's first buffer, and values that grow
    // most when written: every character a reference.
    const QString quotes(50, u'"');
    const QString value = quotes + QStringLiteral("&<>\t\n\u00E4\U0001F600");
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    for (int i = 0; i < 3000; ++i) {
        archive.writeElemOpen(u"e");
        archive.WriteAttrib(u"v", value);
        archive.writeElemText(QStringLiteral("a]]>b <&>"));
        archive.writeElemClose();
    }
    const QString xml = archive.Get_xml();
    const QString one = QStringLiteral("<e v=\"") + QStringLiteral("&quot;").repeated(50)
                        + QStringLiteral("&amp;&lt;>&#09;&#10;\u00E4\U0001F600\">a]]&gt;b &lt;&amp;&gt;</e>");
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<r>") + one + one));
    EXPECT_EQ(xml.size(), 7 + 3000 * one.size());

    MXmlArchive back;
    ASSERT_TRUE(back.Set_xml(xml));
    EXPECT_EQ(back.Get_xml(), xml);
    back.readElemOpen(u"r");
    ASSERT_TRUE(back.readElemOpen(u"e"));
    QString read;
    EXPECT_TRUE(back.readString(u"v", read));
    EXPECT_EQ(read, value);
}

TEST(XmlArchiveValues, IntegerAttributesInEveryForm)
{
    MXmlArchive archive = parsed("<r a=\"12\" b=\"-7\" c=\" 12 \" d=\"0012\" e=\"1234567890\" f=\"-2147483648\" "
                                 "g=\"+5\" h=\"-\" k=\"12a\" l=\"\"/>");
    ASSERT_TRUE(archive.readElemOpen(u"r"));
    struct Case {
        const char16_t *tag;
        int value; // 99: not an integer
    } cases[] = {{u"a", 12},         {u"b", -7},          {u"c", 12}, {u"d", 12}, {u"e", 1234567890},
                 {u"f", -2147483647 - 1}, {u"g", 5}, {u"h", 99}, {u"k", 99}, {u"l", 99}};
    for (const Case &c : cases) {
        int v = 99;
        if (c.value == 99)
            EXPECT_THROW(archive.readInteger(c.tag, v), MXmlError) << QString::fromUtf16(c.tag).toStdString();
        else
            EXPECT_TRUE(archive.readInteger(c.tag, v)) << QString::fromUtf16(c.tag).toStdString();
        EXPECT_EQ(v, c.value) << QString::fromUtf16(c.tag).toStdString();
    }
}

TEST(XmlArchiveValues, AttributeNamesOfEveryLengthAndAlphabet)
{
    // Names whose first byte and length in bytes agree with others', names
    // beyond 255 bytes, and names outside ASCII asked for in every string kind.
    const QString longName = QStringLiteral("n").repeated(300);
    const QString longerName = longName + u'x';
    const QString otherLongName = longName + u'y';
    MXmlArchive archive = MXmlArchive::OpenForSave(u"r");
    archive.writeElemOpen(u"e");
    archive.WriteAttrib(u"a\u00E9", u"accent");   // 3 bytes in UTF-8
    archive.WriteAttrib(u"abc", u"plain");         // same first byte and length
    archive.WriteAttrib(longName, u"long");
    archive.WriteAttrib(longerName, u"longer");
    archive.WriteAttrib(u"m", u"one");           // a name of one byte
    archive.WriteAttrib(u"mapping2", u"two");    // first bytes shared with shorter and longer names
    archive.writeElemClose();

    MXmlArchive reader = parsed(archive.Get_xml().toUtf8().constData());
    reader.readElemOpen(u"r");
    ASSERT_TRUE(reader.readElemOpen(u"e"));
    struct Case {
        QAnyStringView name;
        const char *value; // null: not there
    } cases[] = {
        {u"abc", "plain"},
        {u"a\u00E9", "accent"},
        {QLatin1StringView("a\xE9"), "accent"},
        {QUtf8StringView("a\xC3\xA9"), "accent"},
        {u"ab", nullptr},
        {u"abd", nullptr},
        {u"a\u00E8", nullptr},
        {longName, "long"},
        {longerName, "longer"},
        {otherLongName, nullptr},
        {u"m", "one"},
        {u"mm", nullptr},
        {u"mapping", nullptr},
        {u"mapping2", "two"},
        {u"mapping22", nullptr},
        {u"abcd", nullptr},
        {QUtf8StringView("ab\0", 3), nullptr},
        {QStringView(u"m\0", 2), nullptr},
    };
    for (const Case &c : cases) {
        QString value;
        const std::string label = c.name.toString().left(8).toStdString();
        EXPECT_EQ(reader.readString(c.name, value), c.value != nullptr) << label;
        EXPECT_EQ(value, QString::fromUtf8(c.value ? c.value : "")) << label;
    }
}

TEST(XmlArchiveValues, BooleanTextsReadAsTheNumberParserReadsThem)
{
    // The reading before short integers were taken without the number
    // parser.
    const auto general = [](QStringView text, bool *ok) {
        const QString t = text.trimmed().toString().toLower();
        if (t == u"true" || t == u"false")
            return *ok = true, t == u"true";
        return QString(t).replace(u',', u'.').toDouble(ok) != 0 && *ok;
    };
    const char16_t *const texts[] = {u"0", u"-1", u"1", u"+1", u"-0", u"+0", u"007", u"000000000", u"999999999",
        u"1234567890", u" 0 ", u"\t-1\r\n", u"", u" ", u"+", u"-", u"--1", u"1-", u"1e3", u"0e5", u"0x1",
        u"1,5", u"0,0", u"0.0", u".5", u"True", u" false ", u"TRUE", u"yes", u"\u0663", u"1\u00A0", u"NaN",
        u"inf", u"0 1"};
    for (const char16_t *text : texts) {
        bool okBefore = false;
        bool okNow = false;
        const bool before = general(text, &okBefore);
        const bool now = MXmlArchiveBase::TextToBool(text, &okNow);
        const std::string label = QString::fromUtf16(text).toStdString();
        EXPECT_EQ(okNow, okBefore) << label;
        EXPECT_EQ(now, before) << label;
    }
}
