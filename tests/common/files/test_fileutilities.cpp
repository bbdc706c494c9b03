#include "common/files/FileUtilities.h"
#include "helpers/TempTreeTest.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

namespace {

class FileUtilitiesTest : public TempTreeTest
{
};

} // namespace

TEST_F(FileUtilitiesTest, SizesOfFilesFoldersAndMissingPaths)
{
    write(QStringLiteral("three.bin"), "abc");
    write(QStringLiteral("empty.bin"));
    QDir().mkpath(path(QStringLiteral("folder")));

    struct Case {
        const char *name;
        qint64 size64, strict, found;
    } cases[] = {
        {"missing.bin", 0, -1, 0},
        {"three.bin", 3, 3, 3},
        {"empty.bin", 0, 0, 0},
        {"folder", 0, -1, 0}, // a folder is no file
        {"t*.bin", 0, -1, 3}, // only FindFileSize takes a mask
    };
    for (const auto &c : cases) {
        const QString p = path(QString::fromUtf8(c.name));
        EXPECT_EQ(GetFileSize64(p), c.size64) << c.name;
        EXPECT_EQ(GetFileSizeStrict(p), c.strict) << c.name;
        EXPECT_EQ(FindFileSize(p), c.found) << c.name;
    }
}

TEST_F(FileUtilitiesTest, SizesBeyondFourGigabytes)
{
    const qint64 big = 5LL * 1024 * 1024 * 1024 + 7;
    QFile file(path(QStringLiteral("big.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (!file.resize(big))
        GTEST_SKIP() << "file system cannot hold a sparse 5 GiB file";
    file.close();
    EXPECT_EQ(GetFileSize64(file.fileName()), big);
    EXPECT_EQ(GetFileSizeStrict(file.fileName()), big);
    EXPECT_EQ(FindFileSize(path(QStringLiteral("b?g.bin"))), big);
}

TEST_F(FileUtilitiesTest, MasksMatchAsTheDirectorySearchDoes)
{
    for (const char *name : {"Bild [1].jpg", "Bild 1.jpg", "b.txt", "A.TXT", "c.txt", "noext"})
        write(QString::fromUtf8(name));
    struct Case {
        const char *mask;
        QStringList names; // in listing order: by name, letter case ignored
    } cases[] = {
        {"*.*", {"A.TXT", "b.txt", "Bild 1.jpg", "Bild [1].jpg", "c.txt", "noext"}},
        {"", {"A.TXT", "b.txt", "Bild 1.jpg", "Bild [1].jpg", "c.txt", "noext"}},
        {"*.txt", {"A.TXT", "b.txt", "c.txt"}},
        // Brackets are part of the name, never a set of characters.
        {"Bild [1]*", {"Bild [1].jpg"}},
        {"Bild [1].jpg", {"Bild [1].jpg"}},
        {"Bild ?.jpg", {"Bild 1.jpg"}},
        {"bild*.JPG", {"Bild 1.jpg", "Bild [1].jpg"}},
        {"NOEXT", {"noext"}},
        {"*.png", {}},
    };
    for (const auto &c : cases) {
        QStringList names;
        for (const QFileInfo &entry : FindEntries(dir_.path(), QString::fromUtf8(c.mask), QDir::Files))
            names.append(entry.fileName());
        EXPECT_EQ(names, c.names) << c.mask;
    }
    EXPECT_EQ(FindFileSize(path(QStringLiteral("Bild [1]*"))), 0);
    write(QStringLiteral("Bild [1].jpg"), "12345");
    EXPECT_EQ(FindFileSize(path(QStringLiteral("Bild [1]*"))), 5);
}

TEST_F(FileUtilitiesTest, FindFilesRecursiveWalksTheTreeWithAMask)
{
    write(QStringLiteral("a.jpg"));
    write(QStringLiteral("b.txt"));
    write(QStringLiteral("noext"));
    write(QStringLiteral(".hidden.jpg"));
    write(QStringLiteral("sub/c.JPG"));
    write(QStringLiteral("sub/deeper/d.jpg"));
    write(QStringLiteral(".git/e.jpg")); // folders beginning with "." are skipped
    write(QStringLiteral("jpgfolder.jpg/f.txt")); // a folder matching the mask is no file
    // A link back to the root must not make the walk endless.
    ASSERT_TRUE(QFile::link(dir_.path(), path(QStringLiteral("sub/loop"))));

    QStringList jpgs;
    FindFilesRecursive(jpgs, dir_.path(), QStringLiteral("*.jpg"));
    EXPECT_EQ(relative(jpgs), (QStringList{".hidden.jpg", "a.jpg", "sub/c.JPG", "sub/deeper/d.jpg"}));

    QStringList all;
    FindFilesRecursive(all, root(), QStringLiteral("*.*"));
    EXPECT_EQ(relative(all), (QStringList{".hidden.jpg", "a.jpg", "b.txt", "noext", "jpgfolder.jpg/f.txt",
                                          "sub/c.JPG", "sub/deeper/d.jpg"}));

    // Backslashes of stored paths are accepted; the list is appended to.
    QStringList appended{QStringLiteral("keep")};
    FindFilesRecursive(appended, QString(root() + "sub").replace(u'/', u'\\'), QStringLiteral("*.jpg"));
    EXPECT_EQ(relative(appended), (QStringList{"keep", "sub/c.JPG", "sub/deeper/d.jpg"}));

    QStringList none;
    FindFilesRecursive(none, path(QStringLiteral("missing")), QStringLiteral("*.*"));
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(FileUtilitiesTest, FindFoldersRecursiveListsBothFormsParentsFirst)
{
    QDir().mkpath(path(QStringLiteral("a/b")));
    QDir().mkpath(path(QStringLiteral("c")));
    QDir().mkpath(path(QStringLiteral(".cache/x")));
    write(QStringLiteral("a/file.txt"));

    QStringList list;
    FindFoldersRecursive(list, dir_.path());
    EXPECT_EQ(relative(list), (QStringList{"", "a", "a/", "a/b", "a/b/", "c", "c/"}));

    QStringList missing;
    FindFoldersRecursive(missing, path(QStringLiteral("nope")));
    EXPECT_TRUE(missing.isEmpty());
}

TEST_F(FileUtilitiesTest, DeleteFolderFilesEmptiesTheTreeButKeepsFolders)
{
    write(QStringLiteral("tree/1.txt"));
    write(QStringLiteral("tree/sub/2.txt"));
    write(QStringLiteral("tree/sub/deep/3.txt"));
    const QString outside = write(QStringLiteral("outside/keep.txt"), "bleibt");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("tree/link"))));

    EXPECT_TRUE(DeleteFolderFiles(path(QStringLiteral("tree"))));
    QStringList left;
    FindFilesRecursive(left, path(QStringLiteral("tree")), QStringLiteral("*.*"));
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("tree/sub/deep"))).isDir());
    EXPECT_EQ(read(outside), "bleibt"); // a linked folder is not followed

    EXPECT_FALSE(DeleteFolderFiles(path(QStringLiteral("missing"))));
}

TEST_F(FileUtilitiesTest, DeleteFilesInListSkipsWhatIsMissing)
{
    const QString a = write(QStringLiteral("a.txt"));
    const QString b = write(QStringLiteral("b.txt"));
    QDir().mkpath(path(QStringLiteral("folder")));
    DeleteFilesInList({a, path(QStringLiteral("missing.txt")), path(QStringLiteral("folder"))});
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder"))).isDir());
}

TEST_F(FileUtilitiesTest, CopyFileChecked)
{
    struct Case {
        bool failIfExists;
        bool targetPresent;
        bool result;
        QByteArray targetAfter;
    } cases[] = {
        {false, false, true, "neu"},
        {true, false, true, "neu"},
        {false, true, true, "neu"},
        {true, true, false, "alt"},
    };
    const QString source = write(QStringLiteral("source.txt"), "neu");
    for (const auto &c : cases) {
        const QString target = path(QStringLiteral("target.txt"));
        QFile::remove(target);
        if (c.targetPresent)
            write(QStringLiteral("target.txt"), "alt");
        EXPECT_EQ(CopyFileChecked(source, target, c.failIfExists), c.result)
            << c.failIfExists << c.targetPresent;
        EXPECT_EQ(read(target), c.targetAfter) << c.failIfExists << c.targetPresent;
    }
    // A missing source copies nothing and says so, also over an existing target.
    EXPECT_FALSE(CopyFileChecked(path(QStringLiteral("missing")), path(QStringLiteral("target.txt")), false));
    EXPECT_EQ(read(path(QStringLiteral("target.txt"))), "alt");
    // Into a folder that does not exist.
    EXPECT_FALSE(CopyFileChecked(source, path(QStringLiteral("no/such/target.txt")), false));
}

TEST_F(FileUtilitiesTest, CopyFileIfMissing)
{
    const QString source = write(QStringLiteral("source.txt"), "neu");
    const QString present = write(QStringLiteral("present.txt"), "alt");
    EXPECT_TRUE(CopyFileIfMissing(source, present));
    EXPECT_EQ(read(present), "alt");
    EXPECT_TRUE(CopyFileIfMissing(path(QStringLiteral("missing")), present));

    const QString fresh = path(QStringLiteral("fresh.txt"));
    EXPECT_FALSE(CopyFileIfMissing(path(QStringLiteral("missing")), fresh));
    EXPECT_TRUE(CopyFileIfMissing(source, fresh));
    EXPECT_EQ(read(fresh), "neu");
    EXPECT_FALSE(CopyFileIfMissing(source, path(QStringLiteral("no/such/fresh.txt"))));
}

TEST_F(FileUtilitiesTest, CanCreateFileKeepsExistingContent)
{
    const QString existing = write(QStringLiteral("existing.txt"), "Inhalt");
    EXPECT_TRUE(CanCreateFile(existing));
    EXPECT_EQ(read(existing), "Inhalt");

    const QString fresh = path(QStringLiteral("fresh.txt"));
    EXPECT_TRUE(CanCreateFile(fresh));
    EXPECT_TRUE(QFile::exists(fresh));

    EXPECT_FALSE(CanCreateFile(path(QStringLiteral("no/such/folder/x.txt"))));
    EXPECT_FALSE(CanCreateFile(dir_.path()));
}

TEST(FileUtilities, PathTexts)
{
    const QString cwd = QDir::currentPath();
    struct Case {
        const char *folder, *name, *combined;
    } combine[] = {
        {"", "x\\y.txt", "x\\y.txt"}, // empty folder: the name unchanged
        {"/data", "a.txt", "/data/a.txt"},
        {"/data/", "a.txt", "/data/a.txt"},
        {"\\data\\bilder\\", "..\\a.txt", "/data/a.txt"},
        {"/data", "sub/", "/data/sub/"},
    };
    for (const auto &c : combine)
        EXPECT_EQ(CombinePath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.combined))
            << c.folder << " + " << c.name;
    EXPECT_EQ(CombinePath(QStringLiteral("rel"), QStringLiteral("a")), cwd + "/rel/a");

    struct Stem {
        const char *path, *stem;
    } stems[] = {
        {"/a/b/bild.jpg", "bild"},   {"C:\\Bilder\\bild.tar.gz", "bild.tar"},
        {"/a.b/datei", "datei"},     {"datei.", "datei"},
        {"/a/.profile", ""},         {"", ""},
    };
    for (const auto &s : stems)
        EXPECT_EQ(FilenameWithoutExt(QString::fromUtf8(s.path)), QString::fromUtf8(s.stem)) << s.path;

    EXPECT_EQ(ExpandFileName(QStringLiteral("/a/./b/../c/")), QStringLiteral("/a/c/"));
    EXPECT_EQ(NormalizeSeparators(QStringLiteral("..\\data\\images\\start.jpg")),
              QStringLiteral("../data/images/start.jpg"));
}

TEST(FileUtilities, IsImageExtension)
{
    struct Case {
        const char *text;
        bool image;
    } cases[] = {
        {"*.jpg", true}, {"jpg", true},   {".jpeg", true}, {"tiff", true}, {"*.wmf", true},
        {"JPG", false},  {"*.JPG", false}, {"txt", false}, {"*.x", false}, {"**.jpg", false},
        {"", true},      {"*.", true},    {"ab", true}, // two characters or fewer
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsImageExtension(QString::fromUtf8(c.text)), c.image) << c.text;
}

TEST_F(FileUtilitiesTest, FileDatesOfExistingAndMissingFiles)
{
    const QString file = write(QStringLiteral("dated.txt"), "x");
    const QDateTime stamp(QDate(2023, 5, 17), QTime(10, 20, 31, 450));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(GetFileDate(file), QDateTime(QDate(2023, 5, 17), QTime(10, 20, 30)));
    EXPECT_FALSE(GetFileDate(path(QStringLiteral("missing"))).isValid());
    EXPECT_FALSE(GetFileDate(dir_.path()).isValid());

    EXPECT_TRUE(GetFileCreationTime(file).isValid());
    EXPECT_TRUE(GetFileCreationTime(path(QStringLiteral("d*.txt"))).isValid());
    EXPECT_FALSE(GetFileCreationTime(path(QStringLiteral("missing*"))).isValid());
}

TEST_F(FileUtilitiesTest, DriveLetterAndFreeSpace)
{
    struct Case {
        const char *text;
        char letter;
    } cases[] = {{"C:\\Daten", 'C'}, {"  1:d", 'd'}, {"\\\\server", 's'}, {"1234", '\0'}, {"", '\0'}};
    for (const auto &c : cases)
        EXPECT_EQ(DriveLetterOf(QString::fromUtf8(c.text)), QChar(c.letter)) << c.text;

    EXPECT_GT(GetDriveFreeSpace(dir_.path()), 0);
    EXPECT_EQ(GetDriveFreeSpace(path(QStringLiteral("no/such/folder"))), -1);
    EXPECT_EQ(GetDriveFreeSpace(QString()), -1);
}

TEST_F(FileUtilitiesTest, TemporaryFileNamesAreNewEmptyAndPrivate)
{
    const QString a = GetTempFileNameIn(dir_.path());
    const QString b = GetTempFileNameIn(dir_.path());
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    expectNewTempFile(a, dir_.path());
    expectNewTempFile(b, dir_.path());
    EXPECT_TRUE(GetTempFileNameIn(path(QStringLiteral("no/such"))).isEmpty());

    const QString inTemp = NewTempFileName();
    EXPECT_TRUE(QFileInfo(inTemp).isFile());
    EXPECT_EQ(QFileInfo(inTemp).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    QFile::remove(inTemp);
}

TEST_F(FileUtilitiesTest, ShellCopyFilesCopiesFilesTreesAndMasks)
{
    const QString file = write(QStringLiteral("src/bild.jpg"), "jpg");
    write(QStringLiteral("src/notiz.txt"), "txt");
    write(QStringLiteral("src/sub/tief.jpg"), "tief");

    // A file under a new name, then over it, then beside it.
    const QString copy = path(QStringLiteral("kopie.jpg"));
    EXPECT_TRUE(ShellCopyFiles(file, copy, false));
    EXPECT_EQ(read(copy), "jpg");
    write(QStringLiteral("kopie.jpg"), "alt");
    EXPECT_TRUE(ShellCopyFiles(file, copy, false));
    EXPECT_EQ(read(copy), "jpg");
    EXPECT_TRUE(ShellCopyFiles(file, copy, true));
    EXPECT_TRUE(ShellCopyFiles(file, copy, true));
    EXPECT_EQ(read(path(QStringLiteral("kopie - Kopie.jpg"))), "jpg");
    EXPECT_EQ(read(path(QStringLiteral("kopie - Kopie (2).jpg"))), "jpg");

    // A whole tree.
    EXPECT_TRUE(ShellCopyFiles(path(QStringLiteral("src")), path(QStringLiteral("tree")), false));
    EXPECT_EQ(read(path(QStringLiteral("tree/sub/tief.jpg"))), "tief");

    // The matches of a mask into a folder (created); subfolders do not match.
    EXPECT_TRUE(ShellCopyFiles(QString(path(QStringLiteral("src/*.jpg"))).replace(u'/', u'\\'),
                               path(QStringLiteral("masked")), false));
    QStringList masked;
    FindFilesRecursive(masked, path(QStringLiteral("masked")), QStringLiteral("*.*"));
    EXPECT_EQ(relative(masked), QStringList{"masked/bild.jpg"});

    // A file onto an existing folder lands inside it.
    EXPECT_TRUE(ShellCopyFiles(copy, path(QStringLiteral("tree")), false));
    EXPECT_EQ(read(path(QStringLiteral("tree/kopie.jpg"))), "jpg");

    EXPECT_FALSE(ShellCopyFiles(path(QStringLiteral("missing")), path(QStringLiteral("x")), false));
    EXPECT_FALSE(ShellCopyFiles(path(QStringLiteral("src/*.png")), path(QStringLiteral("x")), false));
    // Never into itself.
    EXPECT_FALSE(ShellCopyFiles(path(QStringLiteral("src")), path(QStringLiteral("src/sub/x")), false));
}

TEST_F(FileUtilitiesTest, CopyIntoFolderRenamesOnCollision)
{
    write(QStringLiteral("daten/a.txt"), "a");
    write(QStringLiteral("ziel/daten/a.txt"), "vorher");
    EXPECT_TRUE(CopyIntoFolder(path(QStringLiteral("daten")), path(QStringLiteral("ziel")), true));
    EXPECT_EQ(read(path(QStringLiteral("ziel/daten/a.txt"))), "vorher");
    EXPECT_EQ(read(path(QStringLiteral("ziel/daten - Kopie/a.txt"))), "a");

    EXPECT_TRUE(CopyIntoFolder(path(QStringLiteral("daten/*.*")), path(QStringLiteral("neu/tief")), false));
    EXPECT_EQ(read(path(QStringLiteral("neu/tief/a.txt"))), "a");
}

TEST_F(FileUtilitiesTest, ResizePictureFileKeepsTheAspectRatio)
{
    struct Case {
        QSize source;
        int newWidth, newHeight;
        QSize result;
    } cases[] = {
        {{400, 200}, 100, 100, {100, 50}}, // landscape: to the new width
        {{200, 400}, 100, 100, {50, 100}}, // portrait: to the new height
        {{300, 300}, 90, 60, {60, 60}},    // square counts as portrait
        {{1000, 3}, 100, 0, {100, 1}},     // never a zero side
        {{3, 7}, 0, 10, {4, 10}},          // 4.29 rounds to 4
    };
    for (const auto &c : cases) {
        QImage picture(c.source, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString source = path(QStringLiteral("quelle.png"));
        ASSERT_TRUE(picture.save(source));
        const QString target = path(QStringLiteral("ziel.jpg"));
        QFile::remove(target);

        QImage view;
        EXPECT_TRUE(ResizePictureFile(view, source, target, c.newWidth, c.newHeight,
                                      Qt::SmoothTransformation, true));
        EXPECT_EQ(view.size(), c.result);
        EXPECT_EQ(QImage(target).size(), c.result);
    }

    // Without the load flag the picture already in the view is used.
    QImage view(QSize(80, 40), QImage::Format_RGB32);
    view.fill(Qt::red);
    EXPECT_TRUE(ResizePictureFile(view, QString(), path(QStringLiteral("held.png")), 40, 40,
                                  Qt::FastTransformation, false));
    EXPECT_EQ(QImage(path(QStringLiteral("held.png"))).size(), QSize(40, 20));

    QImage empty;
    EXPECT_FALSE(ResizePictureFile(empty, path(QStringLiteral("missing.png")),
                                   path(QStringLiteral("never.png")), 10, 10,
                                   Qt::FastTransformation, true));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("never.png"))));
    EXPECT_FALSE(ResizePictureFile(view, QString(), path(QStringLiteral("no/such/x.png")), 10, 10,
                                   Qt::FastTransformation, false));
}
