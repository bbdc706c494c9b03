#include "engine/model/TemporaryInformationClass.h"

#include "common/xml/VxXmlArchive.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using vxstXMLarchive::MXmlArchive;

namespace {

QString q(const char *text)
{
    return QString::fromLatin1(text);
}

temporaryInformationClass withEntries(std::initializer_list<const char *> entries)
{
    temporaryInformationClass info;
    for (const char *entry : entries)
        info.addTemporaryInformation(q(entry));
    return info;
}

// Counts the entries handed to addTemporaryInformation.
class CountingInformation : public temporaryInformationClass
{
public:
    int added = 0;
    void addTemporaryInformation(const QString &Value) override
    {
        ++added;
        temporaryInformationClass::addTemporaryInformation(Value);
    }
};

MXmlArchive parsed(const char *xml)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.Set_xml(q(xml)));
    EXPECT_TRUE(archive.readElemOpen(u"e"));
    return archive;
}

} // namespace

TEST(TemporaryInformation, FlagsAreKeptOnceLetterCaseIgnored)
{
    temporaryInformationClass info = withEntries({"im", "IM", "doUtlz"});
    EXPECT_EQ(info.temporaryInformationCount(), 2);
    EXPECT_TRUE(info.isTemporaryInformation(q("im")));
    EXPECT_FALSE(info.isTemporaryInformation(q("IM"))); // looking up is exact
    info.deleteTemporaryInformation(q("IM"));
    EXPECT_EQ(info.temporaryInformationCount(), 2);
    info.deleteTemporaryInformation(q("im"));
    EXPECT_EQ(info.temporaryInformation(), QStringList {q("doUtlz")});
    info.clearTemporaryInformation();
    EXPECT_EQ(info.temporaryInformationCount(), 0);
}

TEST(TemporaryInformation, AKeyMatchesOnlyItself)
{
    temporaryInformationClass info = withEntries({"abc=1", "abcd=2", "flag"});
    struct Case
    {
        const char *key;
        bool found;
        const char *value;
    } cases[] = {
        {"abc", true, "1"},
        {"abcd", true, "2"},
        {"ab", false, ""},
        {"abcde", false, ""},
        {"ABC", false, ""},
        {"flag", true, ""},
        {"fla", false, ""},
        {"", false, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(info.isTemporaryInformationValue(q(c.key)), c.found) << c.key;
        EXPECT_EQ(info.getTemporaryInformationValue(q(c.key)), q(c.value)) << c.key;
    }

    EXPECT_EQ(info.setTemporaryInformationValue(q("abc"), q("5")), q("abc=5"));
    EXPECT_EQ(info.temporaryInformation(), (QStringList {q("abc=5"), q("abcd=2"), q("flag")}));
    // A key that only begins an entry is a key of its own.
    EXPECT_EQ(info.setTemporaryInformationValue(q("ab"), q("7")), QString());
    EXPECT_EQ(info.getTemporaryInformationValue(q("ab")), q("7"));
    info.addTemporaryInformationValue(q("abc"), q("9")); // abc has an entry
    EXPECT_EQ(info.getTemporaryInformationValue(q("abc")), q("5"));
    EXPECT_EQ(info.temporaryInformationCount(), 4);

    EXPECT_TRUE(info.deleteTemporaryInformationValue(q("abcd")));
    EXPECT_FALSE(info.deleteTemporaryInformationValue(q("abcd")));
    EXPECT_EQ(info.getTemporaryInformationValue(q("abc")), q("5"));
}

TEST(TemporaryInformation, BooleanEntries)
{
    temporaryInformationClass info;
    info.addTemporaryInformationValueBool(q("trFlmiRa"), true);
    EXPECT_TRUE(info.isTemporaryInformation(q("trFlmiRabool=-1")));
    EXPECT_TRUE(info.getTemporaryInformationValueBool(0)); // the key's cache slot
    EXPECT_EQ(info.setTemporaryInformationValueBool(q("trFlmiRa"), false), q("trFlmiRabool=0"));
    EXPECT_FALSE(info.getTemporaryInformationValueBool(0));
    EXPECT_FALSE(info.getTemporaryInformationValueBool(q("trFlmiRa")));

    info.addTemporaryInformationValueBool(q("other"), true);
    EXPECT_TRUE(info.isTemporaryInformationValueBool(q("other")));
    EXPECT_TRUE(info.getTemporaryInformationValueBool(q("other")));
    EXPECT_FALSE(info.getTemporaryInformationValueBool(0)); // no slot of its own
    EXPECT_FALSE(info.getTemporaryInformationValueBool(q("missing")));
    EXPECT_TRUE(info.deleteTemporaryInformationValueBool(q("other")));
    EXPECT_FALSE(info.isTemporaryInformationValueBool(q("other")));
    EXPECT_THROW(info.getTemporaryInformationValueBool(16), std::out_of_range);
    EXPECT_THROW(info.getTemporaryInformationValueBool(-1), std::out_of_range);

    temporaryInformationClass texts
        = withEntries({"abool=True", "bbool=false", "cbool=2", "dbool=", "ebool=ja"});
    EXPECT_TRUE(texts.getTemporaryInformationValueBool(q("a")));
    EXPECT_FALSE(texts.getTemporaryInformationValueBool(q("b")));
    EXPECT_TRUE(texts.getTemporaryInformationValueBool(q("c")));
    EXPECT_FALSE(texts.getTemporaryInformationValueBool(q("d")));
    EXPECT_THROW(texts.getTemporaryInformationValueBool(q("e")), std::invalid_argument);
}

TEST(TemporaryInformation, AssignAndCopy)
{
    const temporaryInformationClass source = withEntries({"x=1", "flag"});
    temporaryInformationClass target = withEntries({"old"});
    target.Assign(&source);
    EXPECT_EQ(target.temporaryInformation(), source.temporaryInformation());

    CountingInformation counting;
    counting.addTemporaryInformation(q("old"));
    counting.added = 0;
    counting.copytemporaryInformationfrom(source);
    EXPECT_EQ(counting.added, 2); // through the overridable add
    EXPECT_EQ(counting.temporaryInformation(), source.temporaryInformation());
}

TEST(TemporaryInformation, XmlAttributes)
{
    MXmlArchive archive;
    ASSERT_TRUE(archive.LoadDomNode(q("<e/>")));
    temporaryInformationClass info = withEntries({"cutsElems", "k=v"});
    info.Save(archive);
    EXPECT_EQ(archive.Get_xml(), q("<e tInf_0=\"cutsElems\" tInf_1=\"k=v\"/>"));

    MXmlArchive reader = parsed("<e tInf_0=\"cutsElems\" tInf_1=\"k=v\" tInf_3=\"gap\"/>");
    temporaryInformationClass read;
    EXPECT_TRUE(read.Load(reader));
    EXPECT_EQ(read.temporaryInformation(), (QStringList {q("cutsElems"), q("k=v")}));

    MXmlArchive single = parsed("<e tInf=\"only\" tInf_0=\"ignored\"/>");
    temporaryInformationClass one;
    EXPECT_TRUE(one.Load(single));
    EXPECT_EQ(one.temporaryInformation(), QStringList {q("only")});

    MXmlArchive none = parsed("<e tInf_1=\"no first\"/>");
    temporaryInformationClass empty;
    EXPECT_FALSE(empty.Load(none));
    EXPECT_EQ(empty.temporaryInformationCount(), 0);
}
