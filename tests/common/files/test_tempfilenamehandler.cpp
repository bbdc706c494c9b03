#include "common/files/TempFilenameHandler.h"
#include "helpers/TempTreeTest.h"
#include "support/QtTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each test gets a temporary area of its own (TMPDIR) and, beside it, a
// folder that lies outside that area.
class TempFilenameHandlerTest : public TempTreeTest
{
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(area_));
        ASSERT_TRUE(QDir().mkpath(outside_));
        ASSERT_EQ(QDir::cleanPath(QDir::tempPath()), QDir::cleanPath(area_));
    }

    const QString area_ = path(QStringLiteral("tmp"));
    const QString outside_ = path(QStringLiteral("outside"));
    const EnvGuard tmpdir_{"TMPDIR", area_};
};

} // namespace

TEST_F(TempFilenameHandlerTest, TempFilesAreNewEmptyPrivateAndGoTogether)
{
    twTempFilenameHandler handler;
    const QString a = handler.CreateTempFileName();
    const QString b = handler.CreateTempFileName();
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    expectNewTempFile(a, area_);
    expectNewTempFile(b, area_);
    EXPECT_EQ(handler.tempFilenames(), (QStringList{a, b}));

    handler.delTempFiles();
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_TRUE(handler.tempFilenames().isEmpty());
}

TEST_F(TempFilenameHandlerTest, TempFileInAGivenFolderIsItsOwn)
{
    twTempFilenameHandler handler;
    const QString name = handler.CreateTempFileName(outside_);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(QDir::cleanPath(QFileInfo(name).absolutePath()), QDir::cleanPath(outside_));
    handler.delTempFiles();
    EXPECT_FALSE(QFile::exists(name));

    EXPECT_TRUE(handler.CreateTempFileName(path(QStringLiteral("no/such"))).isEmpty());
    EXPECT_TRUE(handler.tempFilenames().isEmpty());
}

TEST_F(TempFilenameHandlerTest, TempFoldersArePrivateUniqueAndRemovedWhole)
{
    twTempFilenameHandler handler;
    QSet<QString> names;
    for (int i = 0; i < 20; ++i) {
        const QString folder = handler.CreateTempFolder();
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_FALSE(folder.endsWith(u'/'));
        EXPECT_EQ(QDir::cleanPath(QFileInfo(folder).absolutePath()), QDir::cleanPath(area_));
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir());
        EXPECT_EQ(info.permissions() & kGroupOrOther, QFile::Permissions());
        EXPECT_TRUE(info.permissions().testFlag(QFile::ExeOwner));
        names.insert(folder);
    }
    EXPECT_EQ(names.size(), 20);

    const QString work = *names.begin();
    writeFile(work + QStringLiteral("/a.txt"));
    writeFile(work + QStringLiteral("/sub/deeper/b.txt"));
    writeFile(work + QStringLiteral("/.hidden/c"));
    handler.delTempFiles();
    for (const QString &folder : names)
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(area_).isDir()); // the area itself stays
}

TEST_F(TempFilenameHandlerTest, CreateTempFolderCreatesAMissingTemporaryFolder)
{
    const QString deeper = area_ + QStringLiteral("/neu/tiefer");
    const EnvGuard tmpdir("TMPDIR", deeper);
    twTempFilenameHandler handler;
    const QString folder = handler.CreateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir::cleanPath(QFileInfo(folder).absolutePath()), QDir::cleanPath(deeper));
}

TEST_F(TempFilenameHandlerTest, SwitchedOffDeletesNothingUntilSwitchedOn)
{
    twTempFilenameHandler handler;
    const QString file = handler.CreateTempFileName();
    const QString folder = handler.CreateTempFolder();
    handler.doDelTempFiles = false;
    handler.delTempFiles();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(handler.tempFilenames(), (QStringList{file, folder}));

    handler.doDelTempFiles = true;
    handler.delTempFiles();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(TempFilenameHandlerTest, UnregisterRemovesOnlyTheFirstEqualEntry)
{
    twTempFilenameHandler handler;
    const QString file = writeFile(area_ + QStringLiteral("/plugin-start.xml"));
    const QString other = writeFile(area_ + QStringLiteral("/result.xml"));
    handler.registerFile(file);
    handler.registerFile(other);
    handler.registerFile(file);
    handler.unregisterFile(file);
    handler.unregisterFile(area_ + QStringLiteral("/never-registered"));
    handler.unregisterFile(file.toUpper()); // exact text only
    EXPECT_EQ(handler.tempFilenames(), (QStringList{other, file}));

    handler.delTempFiles();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(TempFilenameHandlerTest, DeletesOnlyInsideItsOwnArea)
{
    // Outside the area: a project folder, a file, a path that climbs out.
    const QString project = outside_ + QStringLiteral("/Projekt");
    writeFile(project + QStringLiteral("/daten.db"), "wertvoll");
    const QString outsideFile = writeFile(outside_ + QStringLiteral("/notiz.txt"));
    // Inside: a folder and a file registered by others, a link to the
    // project folder, a stored name with backslashes.
    const QString work = area_ + QStringLiteral("/arbeitsordner");
    writeFile(work + QStringLiteral("/sub/x.tmp"));
    const QString link = area_ + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(project, link));
    const QString stored = writeFile(area_ + QStringLiteral("/gespeichert.tmp"));

    twTempFilenameHandler handler;
    for (const QString &name :
         {project, outsideFile, area_ + QStringLiteral("/../outside/Projekt"), area_,
          QString(area_ + u'/'), work, link, QString(stored).replace(u'/', u'\\'),
          path(QStringLiteral("missing"))})
        handler.registerFile(name);
    handler.delTempFiles();

    EXPECT_TRUE(handler.tempFilenames().isEmpty());
    QFile kept(project + QStringLiteral("/daten.db"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "wertvoll");
    EXPECT_TRUE(QFile::exists(outsideFile));
    EXPECT_TRUE(QFileInfo(area_).isDir());

    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFile::exists(stored));
}

TEST_F(TempFilenameHandlerTest, DestructionDeletesAndTheSingletonCanBeRenewed)
{
    QString file;
    {
        twTempFilenameHandler handler;
        file = handler.CreateTempFileName();
        ASSERT_TRUE(QFile::exists(file));
    }
    EXPECT_FALSE(QFile::exists(file));

    {
        twTempFilenameHandler keeping;
        file = keeping.CreateTempFileName();
        keeping.doDelTempFiles = false;
    }
    EXPECT_TRUE(QFile::exists(file));

    EXPECT_EQ(GetTempFilenameHandler(), nullptr);
    CreateTempFilenameHandler();
    ASSERT_NE(GetTempFilenameHandler(), nullptr);
    const QString folder = GetTempFilenameHandler()->CreateTempFolder();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    FreeTempFilenameHandler();
    EXPECT_EQ(GetTempFilenameHandler(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(folder));
}
