#include "engine/files/TempFilenameHandler.h"

#include "common/files/TempFilenameHandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using EngineHandler = vxTempFilenameHandlerU::twTempFilenameHandler;

namespace {

void touch(const QString &fileName)
{
    QFile f(fileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(EngineTempFiles, NewFilesAndFoldersArePrivateAndInsideTheCommonArea)
{
    CreateTempFilenameHandler();
    {
        EngineHandler handler;
        const QString file = handler.CreateTempFileName();
        const QString folder = handler.CreateTempFolder();
        ASSERT_FALSE(file.isEmpty());
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_TRUE(QFileInfo(file).fileName().startsWith(u'$'));
        EXPECT_EQ(QFileInfo(file).size(), 0);
        EXPECT_EQ(QFileInfo(file).permissions() & 0x0077, 0) << "group and others have no access";
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_FALSE(folder.endsWith(u'/'));
        const QString area = QFileInfo(handler.area()).canonicalFilePath();
        EXPECT_TRUE(QFileInfo(file).canonicalFilePath().startsWith(area + u'/'));
        EXPECT_TRUE(QFileInfo(area).canonicalFilePath().startsWith(
            QFileInfo(GetTempFilenameHandler()->area()).canonicalFilePath() + u'/'));
        EXPECT_EQ(QFile::permissions(area)
                & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
            QFileDevice::Permissions());
        EXPECT_EQ(handler.tempFilenames, (QStringList {file, folder}));

        // A folder that does not exist: the empty name, registered all the same.
        EXPECT_TRUE(handler.CreateTempFileName(QStringLiteral("/no/such/folder")).isEmpty());
        EXPECT_EQ(handler.tempFilenames.size(), 3);
    }
    FreeTempFilenameHandler();
}

TEST(EngineTempFiles, DeletesRegisteredFilesAndWholeTrees)
{
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("tree"));
    ASSERT_TRUE(QDir().mkpath(tree + QStringLiteral("/a/b/c")));
    touch(tree + QStringLiteral("/top.txt"));
    touch(tree + QStringLiteral("/a/b/c/deep.txt"));
    touch(tree + QStringLiteral("/a/.hidden"));
    const QString single = dir.filePath(QStringLiteral("a.xml.bak"));
    touch(single);
    const QString kept = dir.filePath(QStringLiteral("kept.txt"));
    touch(kept);

    EngineHandler handler;
    handler.registerFile(tree);
    handler.addTempFile(single);
    handler.registerFile(tree); // the second entry finds nothing
    handler.registerFile(dir.filePath(QStringLiteral("missing")));
    handler.delTempFiles();
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_FALSE(QFileInfo::exists(single));
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_TRUE(handler.tempFilenames.isEmpty());
}

TEST(EngineTempFiles, LinksAreRemovedNeverFollowed)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    touch(outside + QStringLiteral("/precious.txt"));
    const QString registered = dir.filePath(QStringLiteral("registered"));
    ASSERT_TRUE(QDir().mkpath(registered));
    ASSERT_TRUE(QFile::link(outside, registered + QStringLiteral("/link")));
    const QString directLink = dir.filePath(QStringLiteral("direct"));
    ASSERT_TRUE(QFile::link(outside, directLink));

    EngineHandler handler;
    handler.registerFile(registered);
    handler.registerFile(directLink);
    handler.delTempFiles();
    EXPECT_FALSE(QFileInfo::exists(registered));
    EXPECT_FALSE(QFileInfo(directLink).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious.txt")));
}

TEST(EngineTempFiles, RemovingFromTheListMatchesTextOrPath)
{
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("photo.jpg"));
    touch(full);
    EngineHandler handler;
    handler.registerFile(full);
    handler.registerFile(QStringLiteral("other.jpg"));
    handler.registerFile(full);

    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    handler.removeFileFromList(QStringLiteral("photo.jpg"));
    QDir::setCurrent(previous);
    EXPECT_EQ(handler.tempFilenames, QStringList {QStringLiteral("other.jpg")});
    handler.delTempFiles();
    EXPECT_TRUE(QFileInfo::exists(full));
}

TEST(EngineTempFiles, FreeingTheHandlersDeletesWhatTheyHold)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("1.tmp"));
    const QString second = dir.filePath(QStringLiteral("2.tmp"));
    touch(first);
    touch(second);
    vxTempFilenameHandlerU::CreateEngineTempHandlers();
    vxTempFilenameHandlerU::GetFirstEngineTempHandler()->registerFile(first);
    vxTempFilenameHandlerU::GetSecondEngineTempHandler()->registerFile(second);
    const QString area = vxTempFilenameHandlerU::GetFirstEngineTempHandler()->area();
    vxTempFilenameHandlerU::FreeEngineTempHandlers();
    EXPECT_EQ(vxTempFilenameHandlerU::GetFirstEngineTempHandler(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_FALSE(QFileInfo::exists(area));
}
