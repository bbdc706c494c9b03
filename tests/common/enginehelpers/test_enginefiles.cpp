#include "common/enginehelpers/EngineFiles.h"
#include "common/enginehelpers/EngineHooks.h"
#include "helpers/TempTreeTest.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

namespace {

class EngineFilesTest : public TempTreeTest
{
protected:
    void TearDown() override { ResetEngineStartValues(); }
};

} // namespace

TEST(EngineFiles, JoinPathSimple)
{
    EXPECT_EQ(BackslashStr(), QStringLiteral("/"));
    struct Case {
        const char *folder, *name, *joined;
    } cases[] = {
        {"/data", "a.txt", "/data/a.txt"},
        {"/data/", "a.txt", "/data/a.txt"}, // with and without the separator alike
        {"C:\\data\\", "sub\\a.txt", "C:/data/sub/a.txt"},
        {"/data/bilder", "../a.txt", "/data/a.txt"},
    };
    for (const auto &c : cases) {
        QString expected = QString::fromUtf8(c.joined);
        if (!expected.startsWith(u'/'))
            expected = QDir::currentPath() + u'/' + expected;
        EXPECT_EQ(JoinPathSimple(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)), expected)
            << c.folder << " + " << c.name;
    }
    // An empty folder joins nothing: the name as a full path.
    EXPECT_EQ(JoinPathSimple(QString(), QStringLiteral("a.txt")), QDir::currentPath() + "/a.txt");
}

TEST_F(EngineFilesTest, TwinsOfTheCommonRoutines)
{
    const QString file = write(QStringLiteral("bild.jpeg"), "12345");
    EXPECT_EQ(ExtractFileNameWithoutExt(file), QStringLiteral("bild"));
    EXPECT_EQ(FileSize64(file), 5);
    EXPECT_EQ(FileSize64(path(QStringLiteral("fehlt"))), -1);

    QDir().mkpath(path(QStringLiteral("a/b")));
    QStringList list;
    ListFiles(list, dir_.path());
    EXPECT_EQ(relative(list), (QStringList{"", "a", "a/", "a/b", "a/b/"}));
}

TEST_F(EngineFilesTest, ListFilesByMaskListsFilesAndFoldersEverywhere)
{
    write(QStringLiteral("a.jpg"));
    write(QStringLiteral("b.txt"));
    write(QStringLiteral(".versteckt.jpg"));
    write(QStringLiteral("ordner.jpg/c.jpg"));
    write(QStringLiteral(".cache/d.JPG"));
    write(QStringLiteral("sub/tief/e.jpg"));
    ASSERT_TRUE(QFile::link(dir_.path(), path(QStringLiteral("sub/schleife"))));

    QStringList list;
    ListFilesByMask(list, dir_.path(), QStringLiteral("*.jpg"));
    EXPECT_EQ(relative(list), (QStringList{".versteckt.jpg", "a.jpg", "ordner.jpg", ".cache/d.JPG",
                                           "ordner.jpg/c.jpg", "sub/tief/e.jpg"}));
}

TEST_F(EngineFilesTest, StartPictureComparedWithoutLetterCase)
{
    const EnvGuard program("QD_PROGRAM_DIR", path(QStringLiteral("Quiro/Bin")));
    const QString start = GetStartPicturePath();
    EXPECT_EQ(start, path(QStringLiteral("Quiro/Bin/../data/images/start.jpg")));
    // The path to open keeps its letters.
    EXPECT_TRUE(start.contains(QStringLiteral("Quiro/Bin")));

    struct Case {
        QString path;
        bool isStart;
    } cases[] = {
        {start, true},
        {path(QStringLiteral("Quiro/data/images/start.jpg")), true},
        {path(QStringLiteral("QUIRO/DATA/Images/Start.JPG")), true},
        {QString(path(QStringLiteral("Quiro/data/images/start.jpg"))).replace(u'/', u'\\'), true},
        {path(QStringLiteral("Quiro/data/images/start2.jpg")), false},
        {path(QStringLiteral("Quiro/Bin/start.jpg")), false},
        {QString(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsStartPicturePath(c.path), c.isStart) << c.path.toStdString();
    EXPECT_TRUE(IsDefaultStartPicture(QString()));
    EXPECT_TRUE(IsDefaultStartPicture(start));
    EXPECT_FALSE(IsDefaultStartPicture(path(QStringLiteral("x.jpg"))));
}

TEST_F(EngineFilesTest, ContainsProgramParentFolder)
{
    const EnvGuard program("QD_PROGRAM_DIR", QStringLiteral("/opt/Quiro/bin"));
    struct Case {
        const char *text;
        bool contains;
    } cases[] = {
        {"/opt/Quiro/data/images/a.jpg", true},
        {"Datei: /opt/Quiro/", true},
        {"\\opt\\Quiro\\data", true},
        {"/opt/quiro/data", false}, // letter case counts
        {"/opt/Quiro", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ContainsProgramParentFolder(QString::fromUtf8(c.text)), c.contains) << c.text;
}

TEST_F(EngineFilesTest, SystemQueries)
{
    EXPECT_TRUE(StartProgramShown(QStringLiteral("/bin/true"), {}, QString(), true));
    EXPECT_FALSE(StartProgramShown(path(QStringLiteral("fehlt")), {}, QString(), true));
    EXPECT_TRUE(CheckXMLInterface(true));
    EXPECT_TRUE(CheckXMLInterface(false));
    EXPECT_TRUE(IsNormalDPI()); // the offscreen screen has 96 dpi
    DisableGhosting();
}

TEST_F(EngineFilesTest, BasePathFromTheRegistryFile)
{
    const QString ini = write(QStringLiteral("registry.ini"),
                              "[SOFTWARE\\Tarnwick-software\\Quiro\\2013]\n"
                              "base_path=\\\\opt\\\\quiro\\\\\n" // doubled: INI escaping
                              "[SOFTWARE\\Tarnwick-software\\Leer]\n"
                              "base_path=\n"
                              "[SOFTWARE\\Tarnwick-software\\Ohne]\n"
                              "anderes=1\n");
    const EnvGuard registry("QD_REGISTRY_FILE", ini);

    QString base = QStringLiteral("unverändert");
    EXPECT_FALSE(GetBasePathFromRegistry(base)); // no key before engine start
    EXPECT_EQ(base, QStringLiteral("unverändert"));

    struct Case {
        QString key;
        bool found;
        const char *path;
    } cases[] = {
        {QString::fromUtf16(kEngineRegistryKey), true, "/opt/quiro/"},
        {QStringLiteral("SOFTWARE\\Tarnwick-software\\Leer"), false, "unverändert"},
        {QStringLiteral("SOFTWARE\\Tarnwick-software\\Ohne"), false, "unverändert"},
        {QStringLiteral("SOFTWARE\\Tarnwick-software\\Fehlt"), false, "unverändert"},
    };
    for (const auto &c : cases) {
        GetEngineStartValues().registryKey = c.key;
        QString value = QStringLiteral("unverändert");
        EXPECT_EQ(GetBasePathFromRegistry(value), c.found) << c.key.toStdString();
        EXPECT_EQ(value, QString::fromUtf8(c.path)) << c.key.toStdString();
    }

    const EnvGuard missing("QD_REGISTRY_FILE", path(QStringLiteral("fehlt.ini")));
    GetEngineStartValues().registryKey = QString::fromUtf16(kEngineRegistryKey);
    EXPECT_FALSE(GetBasePathFromRegistry(base));
}
