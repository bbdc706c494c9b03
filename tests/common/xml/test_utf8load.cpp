// Valid UTF-8 is parsed as it was read, without the UTF-16 copy: the
// document, the well-formedness answer and its position must be what the
// decoded text gives.

#include "common/xml/VxXmlArchive.h"
#include "common/xml/XmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "common/xml/XmlSerializer.h"
#include "common/xml/XmlUtf8.h"
#include "common/xml/XmlWellFormed.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using stXMLarchive::MXmlArchive;

namespace {

struct Loaded
{
    bool ok = false;
    QString xml;
};

Loaded loadStream(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MXmlArchive archive;
    Loaded result;
    result.ok = archive.load(buffer);
    result.xml = archive.Get_xml();
    return result;
}

// The bytes through the decoded UTF-16 text, as every stream was read
// before: UTF-16 LE with its mark is parsed as text.
Loaded loadDecoded(const QByteArray &bytes)
{
    QString storage;
    const QStringView text = XmlFileText::viewForParser(bytes, storage);
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless);
    return loadStream(QByteArray("\xFF\xFE", 2) + QByteArray(encoder.encode(text)));
}

// Both ways give the same answers; true when the bytes took the UTF-8 way.
bool expectSameAnswers(const QByteArray &bytes, const std::string &name)
{
    const Loaded direct = loadStream(bytes);
    const Loaded decoded = loadDecoded(bytes);
    EXPECT_EQ(direct.ok, decoded.ok) << name;
    EXPECT_EQ(direct.xml, decoded.xml) << name;

    const QByteArrayView utf8 = XmlFileText::utf8ForParser(bytes);
    if (utf8.isNull())
        return false;
    QString storage;
    const QStringView text = XmlFileText::viewForParser(bytes, storage);
    EXPECT_EQ(XmlUtf8::toQString(utf8.data(), utf8.size()), text) << name;
    XmlWellFormed::Error fromUtf8, fromText;
    EXPECT_EQ(XmlWellFormed::checkUtf8(utf8, &fromUtf8), XmlWellFormed::check(text, &fromText)) << name;
    EXPECT_EQ(fromUtf8.reason, fromText.reason) << name;
    EXPECT_EQ(fromUtf8.offset, fromText.offset) << name;
    return true;
}

// Every XML file of the tests and every document of the fuzz corpora.
QStringList testFilesAndCorpora()
{
    const QString data = QStringLiteral(QD_TEST_DATA_DIR);
    QStringList files;
    for (QDirIterator it(data, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    const QDir fuzz(data + QStringLiteral("/../../fuzz"));
    for (const QString &target : fuzz.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (QDirIterator it(fuzz.filePath(target + QStringLiteral("/corpus")), QDir::Files); it.hasNext();)
            files << it.next();
    return files;
}

// What an archive answers and reports when it reads a file.
struct FileLoad
{
    bool threw = false;
    bool ok = false;
    QString xml;
    QStringList messages;
    bool cursorCleared = false;
    QString position;
};

template <typename Read>
FileLoad loadFile(Read read)
{
    FileLoad result;
    const auto previous
        = MXmlArchiveBase::setParseErrorHandler([&](const QString &reason) { result.messages << reason; });
    MXmlArchive archive;
    try {
        result.ok = read(archive);
    } catch (const MXmlError &) {
        result.threw = true;
    }
    MXmlArchiveBase::setParseErrorHandler(previous);
    result.xml = archive.Get_xml();
    result.cursorCleared = !archive.GetCurrNode();
    result.position = QString::fromUtf8(archive.GetCurrChildNode().name());
    return result;
}

// LoadFile0 answers as LoadDomNode0 of the text ReadStrFromFile reads; true
// when the file's bytes are that text.
bool expectFileLoadsAsItsText(const QString &fileName, const std::string &name)
{
    for (const bool skip : {false, true}) {
        const FileLoad text
            = loadFile([&](MXmlArchive &a) { return a.LoadDomNode0(a.ReadStrFromFile(fileName), skip); });
        const FileLoad bytes = loadFile([&](MXmlArchive &a) { return a.LoadFile0(fileName, skip); });
        EXPECT_EQ(bytes.threw, text.threw) << name;
        EXPECT_EQ(bytes.ok, text.ok) << name;
        EXPECT_EQ(bytes.xml, text.xml) << name;
        EXPECT_EQ(bytes.messages, text.messages) << name;
        EXPECT_EQ(bytes.cursorCleared, text.cursorCleared) << name;
        EXPECT_EQ(bytes.position, text.position) << name;
    }
    if (!QFileInfo(fileName).isFile())
        return false;
    const QByteArray read = XmlFileText::readTolerantBytes(fileName);
    const QByteArrayView utf8 = XmlFileText::utf8AsTolerantText(read);
    if (utf8.isNull())
        return false;
    EXPECT_EQ(XmlUtf8::toQString(utf8.data(), utf8.size()), XmlFileText::tolerantText(read)) << name;
    return true;
}

bool writeBytes(const QString &fileName, QByteArrayView bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

TEST(Utf8Load, EveryTestFileAndCorpusDocumentLoadsAsFromTheDecodedText)
{
    const QStringList files = testFilesAndCorpora();
    ASSERT_GT(files.size(), 50);
    int viaUtf8 = 0;
    for (const QString &fileName : files) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
        viaUtf8 += expectSameAnswers(file.readAll(), fileName.toStdString());
    }
    EXPECT_GT(viaUtf8, 20); // the comparison is not empty
}

TEST(Utf8Load, MarksLineBreaksAndCharactersOutsideAsciiGiveTheSameAnswers)
{
    // Parameter entity text read 2000 times: within the expansion budget in
    // UTF-16 units, over it when counted in UTF-8 bytes.
    QByteArray budget = "<!DOCTYPE r [<!ENTITY % p \"<!-- "
        + QByteArray(1000 * 3, 'x').replace("xxx", "\xE2\x82\xAC") + " -->\">";
    for (int i = 0; i < 2000; ++i)
        budget += "%p;";
    budget += "]><r/>";

    const struct
    {
        const char *name;
        QByteArray bytes;
        bool utf8; // takes the UTF-8 way
    } cases[] = {
        {"plain", "<r a=\"1\">t</r>", true},
        {"mark", "\xEF\xBB\xBF<r/>", true},
        {"two marks", "\xEF\xBB\xBF\xEF\xBB\xBF<r/>", true},
        {"three marks", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF<r/>", true},
        {"leading line breaks", "\r\n\n\r<?xml version=\"1.0\"?><r/>", true},
        {"mark then line breaks then mark", "\xEF\xBB\xBF\r\n\xEF\xBB\xBF<r/>", true},
        {"line breaks only", "\r\n\r\n", true},
        {"empty", "", true},
        {"declared encoding is dropped", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>", true},
        {"names and text outside ASCII",
            "<r\xC3\xA4 \xE6\x97\xA5=\"\xF0\x9F\x98\x80\">\xF0\x9F\x98\x80\xC3\xA4</r\xC3\xA4>", true},
        {"name outside the BMP", "<r\xF0\x90\x80\x80/>", true},
        {"error after characters outside the BMP", "<r>\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xC3\xA4<</r>", true},
        {"mismatched end tag", "<\xC3\xA4\xC3\xA4></\xC3\xA4\xC3\xB6>", true},
        {"duplicate attribute outside ASCII", "<r \xC3\xA4=\"1\" \xC3\xA4=\"2\"/>", true},
        {"U+FFFE in text", "<r>\xC3\xA4\xEF\xBF\xBE</r>", true},
        {"U+FFFF in an attribute", "<r a=\"\xEF\xBF\xBF\"/>", true},
        {"U+FFFD is a character", "<r>\xEF\xBF\xBD</r>", true},
        {"control character in CDATA", "<r><![CDATA[\x01\xC3\xA4]]></r>", true},
        {"NUL in text", QByteArray("<r>\0</r>", 8), true},
        {"entity outside ASCII with references outside the BMP",
            "<!DOCTYPE r [<!ENTITY e \"\xC3\xA4&#x1F600;&#xE4;<b>&#x10000;</b>\">]><r a=\"&e;\">&e;&e;</r>",
            true},
        {"entity with an error inside",
            "<!DOCTYPE r [<!ENTITY e \"\xC3\xA4\xC3\xA4<b>\">]><r>\xC3\xA4&e;</r>", true},
        {"reference to U+FFFE", "<r>&#xFFFE;</r>", true},
        {"private escapes", "<r a=\"\xEE\x80\x81\">\xEE\x80\x80\xEE\x80\x82</r>", true},
        {"pubid with a character outside ASCII", "<!DOCTYPE r PUBLIC \"\xC3\xA4\" \"s\"><r/>", true},
        {"processing instruction XmL", "<r><?XmL x?></r>", true},
        {"expansion budget in UTF-16 units", budget, true},
        {"Windows-1252", "<r a=\"\xE4\">\x80</r>", false},
        {"damaged UTF-8 after a mark", "\xEF\xBB\xBF<r>\xC3\xA4\xE4</r>", false},
        {"encoded surrogate", "<r>\xED\xA0\x80</r>", false},
        {"overlong form", "<r>\xC0\xBC</r>", false},
        {"beyond U+10FFFF", "<r>\xF4\x90\x80\x80</r>", false},
        {"cut sequence at the end", "<r/>\xE2\x82", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(expectSameAnswers(c.bytes, c.name), c.utf8) << c.name;
}

TEST(Utf8Load, PositionsCountTheDecodedCharacters)
{
    // "<r>", 😀 (two UTF-16 units, four bytes), "ä" (one unit, two bytes)
    // and a stray "<": the name it lacks is missing at 7, not at 10.
    XmlWellFormed::Error error;
    EXPECT_FALSE(XmlWellFormed::checkUtf8("<r>\xF0\x9F\x98\x80\xC3\xA4<</r>", &error));
    EXPECT_EQ(error.offset, 7);
    EXPECT_EQ(error.reason, QStringLiteral("name expected"));
}

TEST(Utf8Load, EveryTestFileAndCorpusDocumentLoadsFromItsFileAsFromItsText)
{
    const QStringList files = testFilesAndCorpora();
    ASSERT_GT(files.size(), 50);
    // Each also with its lines ending in CR LF, as the archive writes them,
    // so that damaged documents take the way of the bytes too.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString crLfCopy = dir.filePath(QStringLiteral("crlf.xml"));
    int asRead = 0;
    for (const QString &fileName : files) {
        asRead += expectFileLoadsAsItsText(fileName, fileName.toStdString());
        QFile source(fileName);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll().replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
        if (!bytes.endsWith("\r\n"))
            bytes += "\r\n";
        ASSERT_TRUE(writeBytes(crLfCopy, bytes));
        asRead += expectFileLoadsAsItsText(crLfCopy, fileName.toStdString() + " with CR LF");
    }
    EXPECT_GT(asRead, 50); // the comparison is not empty
}

TEST(Utf8Load, OnlyFilesWhoseLinesEndInCrLfAreParsedAsRead)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool asRead;
    } cases[] = {
        {"as the archive writes it", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"\xC3\xA4\"/>\r\n",
            true},
        {"several lines", "<r>\r\n<a/>\r\n<![CDATA[x\r\ny]]></r>\r\n", true},
        {"mark and leading empty lines", "\xEF\xBB\xBF\r\n\n<r/>\r\n", true},
        {"not well-formed", "<r><a></r>\r\n", true},
        {"no line end", "<r/>", false},
        {"line feeds", "<r>\n<a/>\n</r>\n", false},
        {"carriage returns", "<r>\r<a/></r>\r", false},
        {"a lone carriage return inside", "<r a=\"x\ry\"/>\r\n", false},
        {"a lone line feed inside", "<r>x\ny</r>\r\n", false},
        {"line breaks only", "\r\n\r\n", false},
        {"UTF-16 LE", QByteArray("\xFF\xFE<\0r\0/\0>\0\r\0\n\0", 12), false},
        {"Windows-1252", "<r a=\"\xE4\"/>\r\n", false},
        {"damaged UTF-8 after a mark", "\xEF\xBB\xBF<r>\xE4</r>\r\n", false},
        {"empty", "", false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        const QString fileName = dir.filePath(QStringLiteral("case.xml"));
        ASSERT_TRUE(writeBytes(fileName, c.bytes));
        EXPECT_EQ(expectFileLoadsAsItsText(fileName, c.name), c.asRead) << c.name;
    }
    EXPECT_FALSE(expectFileLoadsAsItsText(dir.filePath(QStringLiteral("missing.xml")), "missing"));
    EXPECT_FALSE(expectFileLoadsAsItsText(dir.path(), "a folder"));
}

TEST(Utf8Load, TheEngineArchiveRemembersTheFileItLoaded)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("p.xml"));
    ASSERT_TRUE(writeBytes(fileName, "<project version=\"2013\"/>\r\n"));
    vxstXMLarchive::MXmlArchive archive;
    ASSERT_TRUE(archive.LoadFile0(fileName, false));
    EXPECT_EQ(archive.LastFilename, fileName);
    ASSERT_TRUE(archive.readElemOpen(u"project"));
    QString version;
    EXPECT_TRUE(archive.readString(u"version", version));
    EXPECT_EQ(version, QStringLiteral("2013"));
}

namespace {

// UTF-16 text as the archive parsed it before it encoded checked text as
// UTF-8 itself: pugixml decoding the UTF-16.
FileLoad parsedByPugixmlFromUtf16(const QString &text)
{
    FileLoad result;
    XmlWellFormed::Error error;
    if (!XmlWellFormed::check(text, &error)) {
        result.messages << QStringLiteral("%1 (Position %2)").arg(error.reason).arg(error.offset);
        return result;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed
        = doc.load_buffer(text.utf16(), size_t(text.size()) * 2, pugi::parse_full, pugi::encoding_utf16);
    if (!parsed) {
        result.messages << QStringLiteral("%1 (Position %2)")
                               .arg(QString::fromUtf8(parsed.description()))
                               .arg(parsed.offset);
        return result;
    }
    if (XmlSerializer::mayHoldPrivateEscapes(text))
        XmlSerializer::restorePrivateEscapes(doc);
    for (pugi::xml_node child = doc.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_declaration)
            child.remove_attribute("encoding");
    result.ok = true;
    result.xml = XmlSerializer::toText(doc);
    return result;
}

void expectParsedAsPugixmlDecodesUtf16(const QString &text, const std::string &name)
{
    const FileLoad before = parsedByPugixmlFromUtf16(text);
    const FileLoad now = loadFile([&](MXmlArchive &a) { return a.LoadDomNode0(text, false); });
    EXPECT_EQ(now.ok, before.ok) << name;
    EXPECT_EQ(now.xml, before.xml) << name;
    EXPECT_EQ(now.messages, before.messages) << name;
}

} // namespace

TEST(Utf16Parse, CheckedTextParsesAsPugixmlDecodesIt)
{
    for (const QString &fileName : testFilesAndCorpora()) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        expectParsedAsPugixmlDecodesUtf16(MXmlArchiveBase::ReadStrFromFile(fileName), fileName.toStdString());
    }
    const struct
    {
        const char *name;
        const char16_t *text;
    } cases[] = {
        {"plain", u"<r a=\"1\">t</r>"},
        {"empty", u""},
        {"leading U+FEFF", u"\uFEFF<r/>"},
        {"U+FEFF inside", u"<r>\uFEFF</r>"},
        {"pairs in names, values and text",
            u"<r\U00010000 a=\"\U0001F600\">\U0010FFFF\u00E4\u20AC</r\U00010000>"},
        {"lone high surrogate", u"<r>\xD800x</r>"},
        {"lone low surrogate", u"<r a=\"\xDC00\"/>"},
        {"pair reversed", u"<r>\xDC00\xD800</r>"},
        {"U+FFFD and U+FFFF", u"<r>\uFFFD\uFFFF</r>"},
        {"private escapes", u"<r a=\"\uE000\uE001\">\uE000\uE002</r>"},
        {"line breaks",
            u"<r a=\"x\r\ny\rz\">a\r\nb\rc\nd<![CDATA[e\r\nf]]><!--g\r\nh--><?p i\r\nj?></r>\r\n"},
        {"declaration with an encoding", u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><r/>"},
        {"entities and references",
            u"<!DOCTYPE r [<!ENTITY e \"\u00E4&#x1F600;\">]><r a=\"&e;&amp;&#233;\">&e;&lt;</r>"},
        {"not well-formed", u"<r><a></r>"},
        {"two roots", u"<r/><s/>"},
    };
    for (const auto &c : cases)
        expectParsedAsPugixmlDecodesUtf16(QString::fromUtf16(c.text), c.name);
}
