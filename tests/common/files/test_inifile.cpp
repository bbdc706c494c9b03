#include "common/files/IniFile.h"
#include "helpers/TempTreeTest.h"

#include <gtest/gtest.h>

namespace {

class IniFileTest : public TempTreeTest
{
};

QByteArray bytesOf(const char *text)
{
    return QByteArray(text);
}

} // namespace

TEST(IniFile, SectionsAndKeysKeepFileOrderAndNamesStandAsWritten)
{
    MIniFile ini;
    ini.parse(bytesOf("[zeta]\nz=1\na=2\n[EOS 5D;28]\nname=EOS 5D\nf35=28\n[alpha]\n"));
    EXPECT_EQ(ini.sections(), (QStringList {"zeta", "EOS 5D;28", "alpha"}));
    EXPECT_EQ(ini.keys("zeta"), (QStringList {"z", "a"}));
    EXPECT_EQ(ini.value("EOS 5D;28", "f35"), "28");
    EXPECT_TRUE(ini.hasSection("alpha"));
    EXPECT_TRUE(ini.keys("alpha").isEmpty());

    // Lookups ignore letter case, as the profile functions did; spelling stays.
    EXPECT_EQ(ini.value("eos 5d;28", "NAME"), "EOS 5D");
    ini.setValue("ZETA", "Z", "9");
    EXPECT_EQ(ini.keys("zeta"), (QStringList {"z", "a"}));
    EXPECT_EQ(ini.value("zeta", "z"), "9");

    // New sections and keys go to the end.
    ini.setValue("zeta", "new", "x");
    ini.setValue("beta", "b", 5);
    EXPECT_EQ(ini.keys("zeta"), (QStringList {"z", "a", "new"}));
    EXPECT_EQ(ini.sections().last(), "beta");
    EXPECT_EQ(ini.toBytes(),
        bytesOf("[zeta]\nz=9\na=2\nnew=x\n[EOS 5D;28]\nname=EOS 5D\nf35=28\n[alpha]\n[beta]\nb=5\n"));
}

TEST(IniFile, EmptyValuesMissingKeysAndNumbers)
{
    MIniFile ini;
    ini.parse(bytesOf("[s]\nempty=\n  spaced  =  two words  \ncount= 12 \nbad=1x\nnoequals\n=novalue\n"));
    struct Case
    {
        const char *key;
        bool present;
        const char *text; // with the default "def"
        int number; // with the default -7
    } cases[] = {
        {"empty", true, "", -7},
        {"spaced", true, "two words", -7},
        {"count", true, "12", 12},
        {"bad", true, "1x", -7},
        {"missing", false, "def", -7},
        {"noequals", false, "def", -7},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ini.hasKey("s", c.key), c.present) << c.key;
        EXPECT_EQ(ini.value("s", c.key, "def"), QString::fromUtf8(c.text)) << c.key;
        EXPECT_EQ(ini.intValue("s", c.key, -7), c.number) << c.key;
    }
    EXPECT_EQ(ini.value("nosection", "empty", "def"), "def");
    EXPECT_EQ(ini.keys("s"), (QStringList {"empty", "spaced", "count", "bad"}));
}

TEST(IniFile, LineEndsCommentsAndBlankLinesSurviveARoundTrip)
{
    const QByteArray crlf = "; list of cameras\r\n\r\n[a]\r\nk=1\r\n# note\r\n\r\n[b]\r\nk=2\r\n";
    MIniFile ini;
    ini.parse(crlf);
    EXPECT_EQ(ini.value("a", "k"), "1");
    EXPECT_EQ(ini.value("b", "k"), "2");
    EXPECT_EQ(ini.toBytes(MIniFile::LineEnding::CRLF), crlf);
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    EXPECT_EQ(ini.toBytes(MIniFile::LineEnding::LF), lf);

    // A key added to "a" stays inside it, before the blank line that parts it
    // from "b".
    ini.setValue("a", "e", "3");
    EXPECT_EQ(ini.toBytes(), bytesOf("; list of cameras\n\n[a]\nk=1\ne=3\n# note\n\n[b]\nk=2\n"));

    // Keys before the first section belong to the unnamed section.
    MIniFile loose;
    loose.parse(bytesOf("top=1\n[s]\nk=2"));
    EXPECT_EQ(loose.value("", "top"), "1");
    EXPECT_EQ(loose.value("s", "k"), "2");
    EXPECT_EQ(loose.toBytes(), bytesOf("top=1\n[s]\nk=2\n"));
}

TEST(IniFile, ReadsUtf8ElseWindows1252AndWritesUtf8)
{
    MIniFile utf8;
    utf8.parse(QByteArray("\xEF\xBB\xBF[Caf\xC3\xA9]\nname=M\xC3\xBCller\n"));
    EXPECT_EQ(utf8.value(QString::fromUtf8("Café"), "name"), QString::fromUtf8("Müller"));

    MIniFile ansi;
    ansi.parse(QByteArray("[Caf\xE9]\nname=M\xFCller \x80\n"));
    EXPECT_EQ(ansi.value(QString::fromUtf8("Café"), "name"), QString::fromUtf8("Müller €"));
    EXPECT_EQ(ansi.toBytes(), QByteArray("[Caf\xC3\xA9]\nname=M\xC3\xBCller \xE2\x82\xAC\n"));
}

TEST(IniFile, RemovingAndRepeatedHeaders)
{
    MIniFile ini;
    ini.parse(bytesOf("[a]\nk=1\n[b]\nx=1\n[A]\ne=2\n"));
    // A repeated header continues the first section of its name.
    EXPECT_EQ(ini.sections(), (QStringList {"a", "b"}));
    EXPECT_EQ(ini.keys("a"), (QStringList {"k", "e"}));

    EXPECT_TRUE(ini.removeKey("a", "K"));
    EXPECT_FALSE(ini.removeKey("a", "k"));
    EXPECT_FALSE(ini.removeKey("none", "k"));
    EXPECT_TRUE(ini.removeSection("B"));
    EXPECT_FALSE(ini.removeSection("b"));
    EXPECT_EQ(ini.toBytes(), bytesOf("[a]\ne=2\n"));
}

TEST_F(IniFileTest, SavesAtomicallyAndLoadsBack)
{
    const QString file = path("list.ini");
    MIniFile ini;
    ini.setValue("common", "count", 1);
    ini.setValue("example1", "name", "Haus");
    ASSERT_TRUE(ini.save(file, MIniFile::LineEnding::CRLF));
    EXPECT_EQ(read(file), bytesOf("[common]\r\ncount=1\r\n[example1]\r\nname=Haus\r\n"));

    MIniFile back;
    ASSERT_TRUE(back.load(file));
    EXPECT_EQ(back.intValue("common", "count", 0), 1);
    EXPECT_EQ(back.value("example1", "name"), "Haus");

    // A file that cannot be written leaves nothing behind; a missing file
    // loads as empty.
    EXPECT_FALSE(ini.save(path("no/such/folder/list.ini")));
    EXPECT_FALSE(back.load(path("missing.ini")));
    EXPECT_TRUE(back.sections().isEmpty());
    // A save over a folder fails and keeps the folder.
    QDir().mkpath(path("dir.ini"));
    EXPECT_FALSE(ini.save(path("dir.ini")));
    EXPECT_TRUE(QFileInfo(path("dir.ini")).isDir());
}
