// What the archive takes as a document: well-formed XML 1.0, as a
// conforming parser takes it (the cases were compared with expat and
// libxml2), with the exception of the control characters that earlier
// versions of the archive wrote (as references, and raw in CDATA sections,
// comments and processing instructions).

#include "common/xml/XmlArchive.h"
#include "common/xml/XmlWellFormed.h"

#include <gtest/gtest.h>

using stXMLarchive::MXmlArchive;

namespace {

// Loads the text; counts the parse errors reported on the way.
bool loads(const QString &text, int *reports)
{
    *reports = 0;
    const auto previous = MXmlArchiveBase::setParseErrorHandler([&](const QString &) { ++*reports; });
    MXmlArchive archive;
    const bool ok = archive.Set_xml(text);
    MXmlArchiveBase::setParseErrorHandler(previous);
    return ok;
}

// Each text loads (and reports nothing) or does not (and reports once).
template <size_t N>
void expectLoads(const char16_t *const (&cases)[N], bool wellFormed)
{
    for (const char16_t *text : cases) {
        int reports = 0;
        const QString t = QString::fromUtf16(text);
        EXPECT_EQ(loads(t, &reports), wellFormed) << t.toStdString();
        EXPECT_EQ(reports, wellFormed ? 0 : 1) << t.toStdString();
    }
}

} // namespace

TEST(XmlWellFormed, WellFormedDocumentsLoad)
{
    const char16_t *const cases[] = {
        u"<r/>",
        u"<?xml version=\"1.0\"?><r/>",
        u"<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<r a='1' b=\"2\"/>",
        u"<?xml version=\"1.1\"?><r/>",
        u"<!-- c --><?pi data?><r><!----><?p?><![CDATA[<&]]>]]&gt;&lt;&#60;&#x3C;</r><!-- after -->\n",
        u"<r>&amp;&apos;&quot;&gt;&lt;</r>",
        u"<!DOCTYPE r [<!ENTITY e \"x<b>y</b>\"><!ENTITY f \"&e;!\">]><r a=\"&#60;\">&e;&f;</r>",
        u"<!DOCTYPE r SYSTEM \"r.dtd\"><r>&undeclared;</r>",
        u"<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e 'v'>\"> %p;]><r>&e;</r>",
        u"<!DOCTYPE r [<!ELEMENT r (a|b)*><!ELEMENT a (#PCDATA)><!ELEMENT b (#PCDATA|a)*><!ELEMENT c ((a,b)?,c+)><!ELEMENT d EMPTY><!ELEMENT e ANY>]><r/>",
        u"<!DOCTYPE r [<!ATTLIST r a CDATA #IMPLIED b (x|y) \"x\" c NOTATION (n) #REQUIRED d ID #FIXED \"i\" e NMTOKENS '1 2'><!NOTATION n PUBLIC \"-//A//B\"><!NOTATION m SYSTEM \"m\">]><r/>",
        u"<!DOCTYPE r PUBLIC \"-//A//DTD x//EN\" \"r.dtd\" [<!ENTITY x SYSTEM \"x.xml\">]><r>&x;</r>",
        u"<r xml:space=\"preserve\" a:b=\"1\"><a:b/></r>",
        u"<Gr\u00f6\u00dfe \u00e4=\"\u00f6\">\U0001f600</Gr\u00f6\u00dfe>",
        u"<r>\t\r\n</r>",
        u"<r>&#1;&#x1F;</r>",
        u"<r a=\"&#1;\"/>",
        u"<r><![CDATA[\x01" u"\x1f" u"]]><!--\x02" u"--><?p \x03" u"?></r>",
        u"\ufeff<r/>",
        u"<r></r >",
        u"<r\n a = \"1\"\n/>",
        u"<!DOCTYPE r [<!ENTITY e \"&#38;#60;\">]><r>&e;</r>",
    };
    expectLoads(cases, true);
}

TEST(XmlWellFormed, OtherTextsAreParseErrors)
{
    const char16_t *const cases[] = {
        u"<r a=\"1\" a=\"2\"/>",
        u"<r>&undefined;</r>",
        u"<r a=\"&undefined;\"/>",
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"maybe\"?><r/>",
        u"<?xml encoding=\"UTF-8\"?><r/>",
        u"<?xml version=\"2.0\"?><r/>",
        u"<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><r/>",
        u" <?xml version=\"1.0\"?><r/>",
        u"<r/><?xml version=\"1.0\"?>",
        u"<?XML version=\"1.0\"?><r/>",
        u"<r><?xml-foo?><?XmL x?></r>",
        u"<r><!-- a -- b --></r>",
        u"<r><!-- a ---></r>",
        u"<r><!- a --></r>",
        u"<r><?pi?x?></r>",
        u"<r><? pi ?></r>",
        u"<!DOCTYPE r [<!ELEMENT r (a,|b)>]><r/>",
        u"<!DOCTYPE r [<!ELEMENT r (#PCDATA|a)>]><r/>",
        u"<!DOCTYPE r [<!ENTITY e \"<a>\">]><r>&e;</a></r>",
        u"<!DOCTYPE r [<!ENTITY e \"a&#60;b\">]><r x=\"&e;\"/>",
        u"<!DOCTYPE r [<!ENTITY e \"&e;\">]><r>&e;</r>",
        u"<!DOCTYPE r [<!ENTITY e SYSTEM \"e.xml\">]><r a=\"&e;\"/>",
        u"<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!ENTITY e SYSTEM \"e\" NDATA n>]><r>&e;</r>",
        u"<!DOCTYPE r [<!ENTITY e \"%p;\">]><r/>",
        u"<!DOCTYPE r [<!ENTITY e \"x\">] extra><r/>",
        u"<!DOCTYPE r [<!ELEMENT r ANY]><r/>",
        u"<!DOCTYPE r [<!ATTLIST r a CDATA>]><r/>",
        u"<!DOCTYPE r [<!ATTLIST r a BOGUS #IMPLIED>]><r/>",
        u"<!DOCTYPE r [<!ENTITY e PUBLIC \"bad\\u00e4\" \"x\">]><r/>",
        u"<!DOCTYPE r><!DOCTYPE r><r/>",
        u"<r/><!DOCTYPE r>",
        u"<r>\x01" u"</r>",
        u"<r a=\"\x1f" u"\"/>",
        u"<r>&#0;</r>",
        u"<r>&#xFFFE;</r>",
        u"<r>&#xD800;</r>",
        u"<r>\ufffe</r>",
        u"<r>]]></r>",
        u"<r a=\"<\"/>",
        u"<r a=1/>",
        u"<r a=\"1\"b=\"2\"/>",
        u"<1r/>",
        u"<r><-a/></r>",
        u"<r></s>",
        u"<r>",
        u"<r/>text",
        u"text<r/>",
        u"<r/><s/>",
        u"",
        u"<r>&;</r>",
        u"<r>& amp;</r>",
        u"<r>&amp</r>",
        u"<r>&#x;</r>",
        u"<r>&#12a;</r>",
        u"<r><![CDATA[x]></r>",
        u"<r><!DOCTYPE r></r>",
        u"<r><!ELEMENT r ANY></r>",
        u"<!DOCTYPE r [<!ENTITY e \"x\"]><r/>",
        u"<r a=\"1\" / >",
        u"<r a=\"x'/>",
        u"<?xml version=\"1.0\" encoding=\"UTF 8\"?><r/>",
        u"<?xml version=\"1.0\"encoding=\"UTF-8\"?><r/>",
        u"<?xml version=\"1.0\" ?><r/><!-- x --> junk",
        u"<!DOCTYPE r [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><r>&a;</r>",
        u"<!DOCTYPE r [<!ENTITY e \"<a>\"><!ENTITY f \"</a>\">]><r>&e;&f;</r>",
        u"<!DOCTYPE r [<!ENTITY e \"&\">]><r>&e;</r>",
        u"<?xml version=\"1.0\" standalone=\"yes\"?><!DOCTYPE r SYSTEM \"r.dtd\"><r>&undeclared;</r>",
        u"<r>&#X60;</r>",
        u"<r><![CDATA[</r>",
        u"<?xml version=\"1.0\"?><?xml version=\"1.0\"?><r/>",
        u"<!DOCTYPE r [<!ENTITY e \"<f a='&#38;'></f>\">]><r>&e;</r>",
        u"<!DOCTYPE r [<!NOTATION n PUBLIC \"x\" \"y\" \"z\">]><r/>",
        u"<!DOCTYPE r [<!ELEMENT r (a b)>]><r/>",
    };
    expectLoads(cases, false);
    // Lone surrogates are no characters.
    for (char16_t unit : {char16_t(0xD800), char16_t(0xDC00)}) {
        int reports = 0;
        EXPECT_FALSE(loads(QStringLiteral("<r>") + QChar(unit) + QStringLiteral("</r>"), &reports));
    }
}

TEST(XmlWellFormed, ReasonAndPositionOfTheFault)
{
    XmlWellFormed::Error error;
    EXPECT_FALSE(XmlWellFormed::check(u"<r a=\"1\" a=\"2\"/>", &error));
    EXPECT_EQ(error.reason, QStringLiteral("duplicate attribute"));
    EXPECT_EQ(error.offset, 9);
    // A fault inside an entity's text is reported at the reference.
    EXPECT_FALSE(XmlWellFormed::check(u"<!DOCTYPE r [<!ENTITY e \"<a>\">]><r>&e;</r>", &error));
    EXPECT_EQ(error.offset, 35);
}

TEST(XmlWellFormed, DeepAndExpandingDocuments)
{
    // Elements nest to any depth.
    const int depth = 100000;
    QString deep = QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth);
    EXPECT_TRUE(XmlWellFormed::check(deep, nullptr));
    deep.chop(4);
    EXPECT_FALSE(XmlWellFormed::check(deep, nullptr));

    // Each entity is checked once, however often it is referenced.
    QString laughs = QStringLiteral("<!DOCTYPE r [<!ENTITY e0 \"ha\">");
    for (int i = 1; i < 40; ++i)
        laughs += QStringLiteral("<!ENTITY e%1 \"&e%2;&e%2;&e%2;\">").arg(i).arg(i - 1);
    laughs += QStringLiteral("]><r a=\"&e39;\">&e39;</r>");
    EXPECT_TRUE(XmlWellFormed::check(laughs, nullptr));

    // Parameter entities are read at every reference, within bounds.
    QString parameters = QStringLiteral("<!DOCTYPE r [<!ENTITY % p0 \"<!-- x -->\">");
    for (int i = 1; i < 40; ++i)
        parameters += QStringLiteral("<!ENTITY % p%1 \"&#37;p%2;&#37;p%2;\">").arg(i).arg(i - 1);
    parameters += QStringLiteral("%p39;]><r/>");
    XmlWellFormed::Error error;
    EXPECT_FALSE(XmlWellFormed::check(parameters, &error));
    EXPECT_EQ(error.reason, QStringLiteral("entities expand too far"));

    QString chain = QStringLiteral("<!DOCTYPE r [<!ENTITY e0 \"x\">");
    for (int i = 1; i < 1000; ++i)
        chain += QStringLiteral("<!ENTITY e%1 \"&e%2;\">").arg(i).arg(i - 1);
    chain += QStringLiteral("]><r>&e999;</r>");
    EXPECT_FALSE(XmlWellFormed::check(chain, &error));
    EXPECT_EQ(error.reason, QStringLiteral("entities nested too deeply"));
}

TEST(XmlWellFormed, DocumentsWithAnInternalSubsetLoadAsBefore)
{
    MXmlArchive archive;
    ASSERT_TRUE(archive.Set_xml(QStringLiteral(
        "<!DOCTYPE r [<!ENTITY e \"x\"><!ATTLIST r a CDATA \"d\">]><r b=\"1\"><c>t</c></r>")));
    ASSERT_TRUE(archive.readElemOpen(u"r"));
    QString value;
    EXPECT_TRUE(archive.ReadAttrib(u"b", value));
    EXPECT_TRUE(archive.readElemText(u"c", value));
    EXPECT_EQ(value, QStringLiteral("t"));
}
