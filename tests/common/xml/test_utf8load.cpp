// Valid UTF-8 is parsed as it was read, without the UTF-16 copy: the
// document, the well-formedness answer and its position must be what the
// decoded text gives.

#include "common/xml/XmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "common/xml/XmlUtf8.h"
#include "common/xml/XmlWellFormed.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>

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

} // namespace

TEST(Utf8Load, EveryTestFileAndCorpusDocumentLoadsAsFromTheDecodedText)
{
    const QString data = QStringLiteral(QD_TEST_DATA_DIR);
    QStringList files;
    for (QDirIterator it(data, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    const QDir fuzz(data + QStringLiteral("/../../fuzz"));
    for (const QString &target : fuzz.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (QDirIterator it(fuzz.filePath(target + QStringLiteral("/corpus")), QDir::Files); it.hasNext();)
            files << it.next();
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
    QByteArray budget = "<!DOCTYPE r [<!ENTITY % p \"<!-- " + QByteArray(1000 * 3, 'x').replace("xxx", "\xE2\x82\xAC")
                        + " -->\">";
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
        {"names and text outside ASCII", "<r\xC3\xA4 \xE6\x97\xA5=\"\xF0\x9F\x98\x80\">\xF0\x9F\x98\x80\xC3\xA4</r\xC3\xA4>", true},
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
            "<!DOCTYPE r [<!ENTITY e \"\xC3\xA4&#x1F600;&#xE4;<b>&#x10000;</b>\">]><r a=\"&e;\">&e;&e;</r>", true},
        {"entity with an error inside", "<!DOCTYPE r [<!ENTITY e \"\xC3\xA4\xC3\xA4<b>\">]><r>\xC3\xA4&e;</r>", true},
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
