#include "common/enginehelpers/EngineHooks.h"
#include "common/files/FilerClass.h"
#include "helpers/TempTreeTest.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class FilerClassTest : public TempTreeTest
{
protected:
    void TearDown() override { ResetEngineStartValues(); }

    // A file of that size (sparse where the file system allows).
    QString writeSized(const QString &relative, qint64 size) const
    {
        const QString file = write(relative);
        if (!QFile::resize(file, size))
            ADD_FAILURE() << "cannot resize " << file.toStdString();
        return file;
    }
};

} // namespace

TEST(FilerClass, ExtensionAndPathTexts)
{
    EXPECT_EQ(twFilerClass::clearExtensionFromPoint(QStringLiteral(".jpg")), QStringLiteral("jpg"));
    EXPECT_EQ(twFilerClass::clearExtensionFromPoint(QStringLiteral("jpg")), QStringLiteral("jpg"));
    EXPECT_EQ(twFilerClass::clearExtensionFromPoint(QStringLiteral("..x")), QStringLiteral(".x"));
    EXPECT_TRUE(twFilerClass::isExtensionEqual(QStringLiteral("jpg"), QStringLiteral(".jpg")));
    EXPECT_FALSE(twFilerClass::isExtensionEqual(QStringLiteral("jpg"), QStringLiteral(".JPG")));

    struct Up {
        const char *folder, *parent;
    } ups[] = {
        {"/a/b/", "/a/"}, {"/a/b", "/a/"}, {"C:\\Daten\\Bilder\\", "C:/Daten/"}, {"/a/", "/"},
        {"/", ""},        {"name", ""},    {"", ""},
    };
    for (const auto &u : ups)
        EXPECT_EQ(twFilerClass::DirUp(QString::fromUtf8(u.folder)), QString::fromUtf8(u.parent)) << u.folder;

    struct Ext {
        const char *path, *fileName, *replacedPng, *removed;
    } exts[] = {
        {"/a/bild.jpg", "/a/bild", "/a/bild.png", "/a/bild"},
        {"C:\\a\\plan.tar.gz", "C:/a/plan.tar", "C:/a/plan.tar.png", "C:/a/plan.tar"},
        // A "." in a folder name is no extension.
        {"/a.b/datei", "", "/a.b/datei", "/a.b/datei"},
        {"datei", "", "datei", "datei"},
    };
    for (const auto &e : exts) {
        const QString p = QString::fromUtf8(e.path);
        EXPECT_EQ(twFilerClass::ExtractFileName(p), QString::fromUtf8(e.fileName)) << e.path;
        EXPECT_EQ(twFilerClass::ReplaceFileExt(p, QStringLiteral("png")), QString::fromUtf8(e.replacedPng)) << e.path;
        EXPECT_EQ(twFilerClass::ReplaceFileExt(p, QStringLiteral(".png")), QString::fromUtf8(e.replacedPng)) << e.path;
        EXPECT_EQ(twFilerClass::ReplaceFileExt(p, QString()), QString::fromUtf8(e.removed)) << e.path;
    }
    EXPECT_EQ(twFilerClass::ExtractFileNameWithoutExtension(QStringLiteral("C:\\x\\bild.jpg")),
              QStringLiteral("bild"));
}

TEST(FilerClass, FileNameshortedString)
{
    const QString text = QStringLiteral("/home/anna/Projekte/Haus/bild.jpg"); // 33 characters
    struct Case {
        int characters;
        const char *result;
    } cases[] = {
        {33, "/home/anna/Projekte/Haus/bild.jpg"},
        {100, "/home/anna/Projekte/Haus/bild.jpg"},
        {32, "/home/anna/ ... us/bild.jpg"}, // 32 / 2 - 5 = 11
        {20, "/home ... d.jpg"},
        {10, " ... "},
        // Below 10 the part kept around the dots would be negative: nothing is kept.
        {9, " ... "},
        {3, " ... "},
        {0, " ... "},
        {-7, " ... "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(twFilerClass::FileNameshortedString(text, c.characters), QString::fromUtf8(c.result))
            << c.characters;
}

TEST_F(FilerClassTest, PathExistsAnswersForFolders)
{
    write(QStringLiteral("datei.txt"));
    QDir().mkpath(path(QStringLiteral("Ordner")));
    struct Case {
        QString path;
        bool exists;
    } cases[] = {
        {path(QStringLiteral("Ordner")), true},
        {path(QStringLiteral("Ordner/")), true},
        {QString(path(QStringLiteral("Ordner\\"))).replace(u'/', u'\\'), true},
        {dir_.path(), true},
        {QStringLiteral("/"), true},
        {path(QStringLiteral("datei.txt")), false},
        {path(QStringLiteral("fehlt")), false},
        {QString(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(twFilerClass::PathExists(c.path), c.exists) << c.path.toStdString();
}

TEST_F(FilerClassTest, NumberedFileNamesRoundTrip)
{
    const QString picture = write(QStringLiteral("Haus 1/bild.jpg"));
    EXPECT_EQ(twFilerClass::CreateFilename(picture, 3), path(QStringLiteral("Haus 1/bild#3.jpg")));
    EXPECT_EQ(twFilerClass::CreateFilename(picture, 1), picture);
    EXPECT_EQ(twFilerClass::CreateFilename(picture, 0), picture);
    EXPECT_EQ(twFilerClass::CreateFilename(path(QStringLiteral("ohne")), 2), path(QStringLiteral("ohne#2")));

    struct Case {
        QString name;
        QString resultName;
        int resultIndex;
    } cases[] = {
        {path(QStringLiteral("Haus 1/bild#3.jpg")), picture, 3},
        {path(QStringLiteral("Haus 1/bild#x.jpg")), picture, 1}, // no number: 1
        {path(QStringLiteral("Haus 1/andere#3.jpg")), path(QStringLiteral("Haus 1/andere#3.jpg")), -9},
        {picture, picture, -9},
    };
    for (const auto &c : cases) {
        QString name = c.name;
        int index = -9;
        twFilerClass::AnalyseFilename(name, index);
        EXPECT_EQ(name, c.resultName) << c.name.toStdString();
        EXPECT_EQ(index, c.resultIndex) << c.name.toStdString();
    }

    // A "#" in a folder is no number of the file.
    write(QStringLiteral("Raum.jpg"));
    QString inFolder = path(QStringLiteral("Raum#2/x.jpg"));
    int index = -9;
    twFilerClass::AnalyseFilename(inFolder, index);
    EXPECT_EQ(index, -9);
}

TEST_F(FilerClassTest, UnifiedFileNamesAvoidExistingFiles)
{
    const QString plan = path(QStringLiteral("plan.xml"));
    EXPECT_EQ(twFilerClass::UnifiedFilename(plan), plan);
    EXPECT_EQ(twFilerClass::GetUnifiedFileName(plan, {QStringLiteral("mdb")}), plan);

    write(QStringLiteral("plan.mdb"));
    EXPECT_EQ(twFilerClass::GetUnifiedFileName(plan), plan);
    EXPECT_EQ(twFilerClass::GetUnifiedFileName(plan, {QStringLiteral("mdb")}), path(QStringLiteral("plan0.xml")));
    write(QStringLiteral("plan0.mdb"));
    EXPECT_EQ(twFilerClass::GetUnifiedFileName(plan, {QStringLiteral(".mdb")}), path(QStringLiteral("plan1.xml")));

    write(QStringLiteral("plan.xml"));
    write(QStringLiteral("plan1.xml"));
    EXPECT_EQ(twFilerClass::UnifiedFilename(plan), path(QStringLiteral("plan2.xml")));
    EXPECT_EQ(twFilerClass::GetUnifiedFileName(plan), path(QStringLiteral("plan0.xml")));

    // Without an extension the number goes at the end, in the same folder.
    write(QStringLiteral("README"));
    EXPECT_EQ(twFilerClass::GetUnifiedFileName(path(QStringLiteral("README"))), path(QStringLiteral("README0")));
}

TEST_F(FilerClassTest, CanOpenFileAnswersTheTruth)
{
    QString existing = write(QStringLiteral("offen.txt"));
    const QString before = existing;
    EXPECT_TRUE(twFilerClass::CanOpenFile(existing));
    EXPECT_EQ(existing, before);

    QString missing = path(QStringLiteral("fehlt.txt"));
    EXPECT_FALSE(twFilerClass::CanOpenFile(missing));
    EXPECT_EQ(missing, path(QStringLiteral("fehlt.txt")));
    EXPECT_FALSE(QFile::exists(missing)); // opening creates nothing

    if (geteuid() != 0) {
        QString locked = write(QStringLiteral("gesperrt.txt"));
        QFile::setPermissions(locked, QFile::ReadOwner);
        EXPECT_FALSE(twFilerClass::CanOpenFile(locked));
        EXPECT_EQ(locked, path(QStringLiteral("gesperrt0.txt")));
    }
}

TEST_F(FilerClassTest, GetAllFilesListsNamesOfFilesOnly)
{
    write(QStringLiteral("b.jpg"));
    write(QStringLiteral("a.JPG"));
    write(QStringLiteral("c.txt"));
    QDir().mkpath(path(QStringLiteral("ordner.jpg")));
    const auto jpgs = twFilerClass::getAllFiles(dir_.path() + u'/', QStringLiteral("*.jpg"));
    ASSERT_TRUE(jpgs);
    EXPECT_EQ(*jpgs, (QStringList{"a.JPG", "b.jpg"}));
    const auto all = twFilerClass::getAllFiles(dir_.path() + u'/', QStringLiteral("*.*"));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 3);
    EXPECT_FALSE(twFilerClass::getAllFiles(dir_.path() + u'/', QStringLiteral("*.png")));
    EXPECT_FALSE(twFilerClass::getAllFiles(path(QStringLiteral("fehlt/")), QStringLiteral("*.*")));
}

TEST_F(FilerClassTest, ProjectDataPathFollowsTheCurrentProjectFile)
{
    const EnvGuard program("QD_PROGRAM_DIR", path(QStringLiteral("bin")));
    EXPECT_EQ(twFilerClass::GetPrjDataPath(), path(QStringLiteral("bin/tmp/")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("bin/tmp"))).isDir());

    const QString project = QString(path(QStringLiteral("Projekte/Haus Meier.prj"))).replace(u'/', u'\\');
    GetEngineStartValues().currentFileName = [project] { return project; };
    EXPECT_EQ(twFilerClass::GetPrjDataPath(), path(QStringLiteral("Projekte/Haus Meier Dateien/")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Projekte/Haus Meier Dateien"))).isDir());
}

TEST_F(FilerClassTest, GetSFileSizeTexts)
{
    struct Case {
        qint64 size;
        const char *text;
    } cases[] = {
        {0, "0 B"},
        {1024, "1024 B"},
        {1025, "1 kB"},
        {1024 * 1024 + 1023, "1024 kB"},
        {1024 * 1025, "1 MB"}, // 1025 kB is above 1024: on to MB
        {1024 * 1024 * 1025 + 1, "1025 MB"},
        {5LL * 1024 * 1024 * 1024, "5120 MB"}, // beyond 32 bits
    };
    for (const auto &c : cases) {
        const QString file = writeSized(QStringLiteral("groesse.bin"), c.size);
        QString text = QStringLiteral("alt");
        EXPECT_EQ(twFilerClass::GetSFileSize(text, file), 0);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.size;
    }
    QString text = QStringLiteral("alt");
    EXPECT_EQ(twFilerClass::GetSFileSize(text, path(QStringLiteral("fehlt"))), 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(FilerClassTest, CopyDataTreeCopiesIntoTheDestination)
{
    write(QStringLiteral("quelle/a.txt"));
    write(QStringLiteral("quelle/sub/b.txt"));
    EXPECT_TRUE(twFilerClass::CopyDataTree(nullptr, path(QStringLiteral("quelle")), path(QStringLiteral("ziel/neu"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("ziel/neu/quelle/sub/b.txt"))));
    EXPECT_TRUE(twFilerClass::CopyDataTree(nullptr, path(QStringLiteral("quelle")), path(QStringLiteral("ziel/neu"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("ziel/neu/quelle - Kopie/a.txt"))));
    EXPECT_FALSE(twFilerClass::CopyDataTree(nullptr, path(QStringLiteral("fehlt")), path(QStringLiteral("ziel"))));

    EXPECT_TRUE(twFilerClass::CopyFileEx(path(QStringLiteral("quelle/a.txt")), path(QStringLiteral("a2.txt")), false));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("a2.txt"))));
}
