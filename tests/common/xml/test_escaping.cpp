#include "common/xml/Escaping.h"
#include "common/xml/XmlError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString u16(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

TEST(Escaping, TableHasTheSuitesSixtyFourPairs)
{
    const auto &pairs = SpecialCharPairs();
    ASSERT_EQ(pairs.size(), 64);
    // Entities 1..22 stand for the UTF-8 bytes of these characters read as Windows-1252.
    const char16_t sources[] = u"äöüÄÖÜµß´²³§°¯¼½¾€–„“‰";
    for (int k = 0; k < 22; ++k) {
        EXPECT_EQ(pairs[k].second, QStringLiteral("&KVO#%1;").arg(k + 1));
        EXPECT_EQ(pairs[k].first, Windows1252ToString(QString(QChar(sources[k])).toUtf8())) << k + 1;
    }
    // The others are single characters numbered by their code point.
    for (int k = 22; k < 64; ++k) {
        ASSERT_EQ(pairs[k].first.size(), 1);
        EXPECT_EQ(pairs[k].second, QStringLiteral("&KVO#%1;").arg(pairs[k].first[0].unicode()));
    }
    EXPECT_EQ(pairs[22].second, QStringLiteral("&KVO#171;"));
    EXPECT_EQ(pairs[63].second, QStringLiteral("&KVO#376;"));
}

TEST(Escaping, EscapeAndUnescape)
{
    struct Case {
        QString text;
        QString escaped;
    } cases[] = {
        {u16(u"\u00C3\u00A4"), QStringLiteral("&KVO#1;")},
        {u16(u"\u00C2"), QStringLiteral("&KVO#194;")},
        {u16(u"\u00C2\u00B5"), QStringLiteral("&KVO#7;")}, // not the entity of Â followed by µ
        {u16(u"\u00E2\u20AC\u201C"), QStringLiteral("&KVO#19;")},
        {u16(u"\u00E2x"), QStringLiteral("&KVO#226;x")},
        {u16(u"«ŒœŸ»"), QStringLiteral("&KVO#171;&KVO#338;&KVO#339;&KVO#376;&KVO#187;")},
        {u16(u"ä Ö ñ µ"), u16(u"ä Ö ñ µ")}, // single characters outside the table pass
        {QStringLiteral("plain &KVO#100; text"), QStringLiteral("plain &KVO#100; text")},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EscapeSpecialChars(c.text), c.escaped) << c.text.toStdString();
        EXPECT_EQ(UnescapeSpecialChars(c.escaped), c.text) << c.escaped.toStdString();
    }
    EXPECT_EQ(UnescapeSpecialChars(QStringLiteral("&KVO#1;")), u16(u"\u00C3\u00A4"));
    EXPECT_EQ(UnescapeSpecialChars(QStringLiteral("&KVO#100;&KVO#;&kvo#1;")),
              QStringLiteral("&KVO#100;&KVO#;&kvo#1;"));

    // Every table text survives the round trip, also next to each other.
    QString all;
    for (const auto &[text, entity] : SpecialCharPairs())
        all += text + QLatin1Char('|');
    const QString escaped = EscapeSpecialChars(all);
    for (QChar c : escaped)
        EXPECT_LT(c.unicode(), 0x80);
    EXPECT_EQ(UnescapeSpecialChars(escaped), all);
}

TEST(Encodings, ByteOrderMarks)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        MTextEncoding encoding;
    } cases[] = {
        {QByteArray("\xFF\xFE<\0", 4), MTextEncoding::Utf16LE},
        {QByteArray("\xFE\xFF\0<", 4), MTextEncoding::Utf16BE},
        {"\xEF\xBB\xBF<r/>", MTextEncoding::Utf8},
        {"\xEF\xBB", MTextEncoding::None}, // shorter than the mark
        {"<r/>", MTextEncoding::None},
        {"", MTextEncoding::None},
        {"\xFF", MTextEncoding::None},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::number(n++));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(DetectFileEncoding(path), c.encoding) << n;
        EXPECT_EQ(DetectEncodingByPreamble(Windows1252ToString(c.bytes)), c.encoding) << n;
    }
    try {
        DetectFileEncoding(dir.filePath(QStringLiteral("missing")));
        ADD_FAILURE() << "no error for a missing file";
    } catch (const MXmlError &e) {
        EXPECT_EQ(e.kind(), MXmlError::Kind::InputOutput);
    }
    // Only the low 8 bits of each character count.
    EXPECT_TRUE(HasPreamble(u16(u"\u01FF\u02FE"), MTextEncoding::Utf16LE));
    EXPECT_FALSE(HasPreamble(u16(u"\u00FF"), MTextEncoding::Utf16LE));
    EXPECT_FALSE(HasPreamble(u16(u"abc"), MTextEncoding::Ansi));
}

TEST(Encodings, Windows1252)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Windows1252ToString(all);
    EXPECT_EQ(StringToWindows1252(text), all); // every byte comes back
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xE4], QChar(0x00E4));
    EXPECT_EQ(StringToWindows1252(u16(u"€ä\u0100\U0001F600")), QByteArray("\x80\xE4???"));
}

TEST(Encodings, LenientUtf8KeepsValidSequences)
{
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"a\xC3\xA4" "b", u16(u"aäb")},
        {"\xE4", u16(u"ä")},                      // a stray Windows-1252 byte
        {"\x80 \xE2\x82\xAC", u16(u"€ €")},       // stray and valid euro signs
        {"\xC3", u16(u"Ã")},                      // truncated sequence
        {"\xC0\xAF", u16(u"À¯")},                 // overlong form is no character
        {"\xED\xA0\x80", u16(u"í\u00A0€")},       // encoded surrogate
        {"\xF0\x9F\x98\x80", u16(u"\U0001F600")}, // four bytes
        {"\xEF\xBB\xBFx\r\ny", u16(u"x\r\ny")},   // the mark goes, line breaks stay
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeUtf8Lenient(c.bytes), c.text) << c.bytes.toHex().constData();

    bool ok = true;
    for (const char *invalid : {"\xE4", "a\xC0\xAF", "\xED\xA0\x80", "\xC3"}) {
        EXPECT_TRUE(DecodeUtf8Strict(invalid, &ok).isEmpty()) << invalid;
        EXPECT_FALSE(ok) << invalid;
    }
    EXPECT_EQ(DecodeUtf8Strict("\xEF\xBB\xBF\xC3\xA4", &ok), u16(u"ä"));
    EXPECT_TRUE(ok);
}
