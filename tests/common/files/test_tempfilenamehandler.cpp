#include "common/files/ShellFolders.h"
#include "common/files/TempFilenameHandler.h"
#include "helpers/TempTreeTest.h"
#include "support/QtTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each test gets a temporary folder of its own (TMPDIR) and, beside it, a
// folder that lies outside it.
class TempFilenameHandlerTest : public TempTreeTest
{
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(tmp_));
        ASSERT_TRUE(QDir().mkpath(outside_));
        ASSERT_EQ(QDir::cleanPath(QDir::tempPath()), QDir::cleanPath(tmp_));
    }

    const QString tmp_ = path(QStringLiteral("tmp"));
    const QString outside_ = path(QStringLiteral("outside"));
    const EnvGuard tmpdir_ {"TMPDIR", tmp_};
};

} // namespace

TEST_F(TempFilenameHandlerTest, TempFilesAreNewEmptyPrivateAndGoTogether)
{
    twTempFilenameHandler handler;
    const QString a = handler.CreateTempFileName();
    const QString b = handler.CreateTempFileName();
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    const QString area = handler.area();
    expectNewTempFile(a, area);
    expectNewTempFile(b, area);
    EXPECT_EQ(handler.tempFilenames(), (QStringList{a, b}));

    // The area is a private folder directly in the temporary folder.
    EXPECT_EQ(QDir::cleanPath(QFileInfo(area).absolutePath()), QFileInfo(tmp_).canonicalFilePath());
    EXPECT_EQ(QFileInfo(area).permissions() & kGroupOrOther, QFile::Permissions());
    EXPECT_EQ(handler.area(), area);

    handler.delTempFiles();
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_TRUE(handler.tempFilenames().isEmpty());
    // Emptied, the area goes too; the next one is new.
    EXPECT_FALSE(QFileInfo::exists(area));
    const QString next = handler.CreateTempFileName();
    EXPECT_TRUE(QFile::exists(next));
    EXPECT_TRUE(QFileInfo(handler.area()).isDir());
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
        EXPECT_EQ(QDir::cleanPath(QFileInfo(folder).absolutePath()), handler.area());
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
    EXPECT_TRUE(QFileInfo(tmp_).isDir()); // the temporary folder itself stays
}

TEST_F(TempFilenameHandlerTest, CreateTempFolderCreatesAMissingTemporaryFolder)
{
    const QString deeper = tmp_ + QStringLiteral("/neu/tiefer");
    const EnvGuard tmpdir("TMPDIR", deeper);
    twTempFilenameHandler handler;
    const QString folder = handler.CreateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(folder).dir().absolutePath(), handler.area());
    EXPECT_EQ(
        QDir::cleanPath(QFileInfo(handler.area()).absolutePath()), QFileInfo(deeper).canonicalFilePath());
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
    const QString file = writeFile(handler.area() + QStringLiteral("/plugin-start.xml"));
    const QString other = writeFile(handler.area() + QStringLiteral("/result.xml"));
    handler.registerFile(file);
    handler.registerFile(other);
    handler.registerFile(file);
    handler.unregisterFile(file);
    handler.unregisterFile(handler.area() + QStringLiteral("/never-registered"));
    handler.unregisterFile(file.toUpper()); // exact text only
    EXPECT_EQ(handler.tempFilenames(), (QStringList{other, file}));

    handler.delTempFiles();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(TempFilenameHandlerTest, DeletesOnlyInsideItsOwnArea)
{
    twTempFilenameHandler handler;
    const QString area = handler.area();
    ASSERT_FALSE(area.isEmpty());
    // Outside the area: a project folder, a file, a path that climbs out,
    // and another program's folder and file in the same temporary folder.
    const QString project = outside_ + QStringLiteral("/Projekt");
    writeFile(project + QStringLiteral("/daten.db"), "wertvoll");
    const QString outsideFile = writeFile(outside_ + QStringLiteral("/notiz.txt"));
    const QString neighbour = tmp_ + QStringLiteral("/andere-anwendung");
    writeFile(neighbour + QStringLiteral("/sub/sitzung.dat"), "fremd");
    const QString neighbourFile = writeFile(tmp_ + QStringLiteral("/fremd.tmp"));
    // Inside: a folder and a file registered by others, a link to the
    // project folder, a stored name with backslashes.
    const QString work = area + QStringLiteral("/arbeitsordner");
    writeFile(work + QStringLiteral("/sub/x.tmp"));
    const QString link = area + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(project, link));
    const QString stored = writeFile(area + QStringLiteral("/gespeichert.tmp"));

    for (const QString &name : {project, outsideFile, area + QStringLiteral("/../../outside/Projekt"), tmp_,
             QString(tmp_ + u'/'), neighbour, neighbourFile, area, work, link,
             QString(stored).replace(u'/', u'\\'), path(QStringLiteral("missing"))})
        handler.registerFile(name);
    handler.delTempFiles();

    EXPECT_TRUE(handler.tempFilenames().isEmpty());
    EXPECT_EQ(read(project + QStringLiteral("/daten.db")), "wertvoll");
    EXPECT_TRUE(QFile::exists(outsideFile));
    EXPECT_EQ(read(neighbour + QStringLiteral("/sub/sitzung.dat")), "fremd");
    EXPECT_TRUE(QFile::exists(neighbourFile));
    EXPECT_TRUE(QFileInfo(tmp_).isDir());

    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFile::exists(stored));
    EXPECT_FALSE(QFileInfo::exists(area));
}

TEST_F(TempFilenameHandlerTest, WithoutTmpdirAFolderElsewhereInTheTemporaryFolderStays)
{
    // With TMPDIR unset the temporary folder is /tmp, where other programs
    // keep their folders too.
    const EnvGuard unset("TMPDIR", QString());
    ASSERT_EQ(GetSystemTempFolder(), QStringLiteral("/tmp/"));
    QTemporaryDir foreign(QStringLiteral("/tmp/fremd-XXXXXX"));
    ASSERT_TRUE(foreign.isValid());
    const QString kept = writeFile(foreign.filePath(QStringLiteral("sub/daten.txt")), "bleibt");

    twTempFilenameHandler handler;
    const QString own = handler.CreateTempFolder();
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(own.startsWith(handler.area() + u'/'));
    handler.registerFile(foreign.path());
    handler.registerFile(kept);
    handler.delTempFiles();

    EXPECT_EQ(read(kept), "bleibt");
    EXPECT_FALSE(QFileInfo::exists(own));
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
