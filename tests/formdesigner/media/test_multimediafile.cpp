#include "formdesigner/media/MultimediaFile.h"

#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

void WriteFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MultimediaFileTest : public ::testing::Test
{
protected:
    QTemporaryDir temp;
    QTemporaryDir other;
    EnvGuard tmpdir {"TMPDIR", temp.path()};
    QString inTemp(const QString &name) const { return QDir(temp.path()).filePath(name); }
};

TEST_F(MultimediaFileTest, TemporaryNamesForRecordsWithoutFile)
{
    struct Case
    {
        const char *prefix;
        const char *extension;
        const char *existing; // already in the temporary folder
        const char *expected;
    };
    const Case cases[] = {
        {"Audio", ".wav", nullptr, "Audio.wav"},
        {"Audio", ".wav", "Audio.wav", "Audio(2).wav"},
        {"Video", "", nullptr, "Video.tmp"},
        {"Skizzen", ".ink", "Skizzen.ink", "Skizzen(2).ink"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        QDir(temp.path()).removeRecursively();
        QDir().mkpath(temp.path());
        if (c.existing)
            WriteFile(inTemp(QString::fromLatin1(c.existing)), "x");
        MMultimediaFile file;
        InitMultimediaFile(file, QStringLiteral("Caption"), QString(), false);
        MakeTemporaryMultimediaFile(file, QString::fromLatin1(c.prefix), QString::fromLatin1(c.extension));
        EXPECT_EQ(QFileInfo(file.Filename).absoluteFilePath(),
            QFileInfo(inTemp(QString::fromLatin1(c.expected))).absoluteFilePath());
        EXPECT_TRUE(file.isTemp);
        EXPECT_EQ(file.Caption, QStringLiteral("Caption"));
        // no file is made for a long prefix
        if (!c.existing) {
            EXPECT_FALSE(QFileInfo::exists(file.Filename));
        }
    }
}

TEST_F(MultimediaFileTest, ShortPrefixGetsASystemMadeNameWithTheExtensionReplaced)
{
    const QString name = MakeTempFileName(QStringLiteral("$"), QStringLiteral(".jpg"));
    const QFileInfo info(name);
    EXPECT_EQ(info.absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
    EXPECT_TRUE(info.fileName().startsWith(QLatin1Char('$')));
    EXPECT_EQ(info.suffix(), QStringLiteral("jpg"));
    // the created ".tmp" file stays, the returned name is not created
    EXPECT_TRUE(QFileInfo::exists(
        info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".tmp")));
    EXPECT_FALSE(info.exists());

    const QString plain = MakeTempFileName(QStringLiteral("wav"), QString());
    EXPECT_TRUE(QFileInfo(plain).fileName().startsWith(QStringLiteral("wav")));
    EXPECT_EQ(QFileInfo(plain).suffix(), QStringLiteral("tmp"));
    EXPECT_TRUE(QFileInfo::exists(plain));
    EXPECT_NE(plain, MakeTempFileName(QStringLiteral("wav"), QString()));
}

TEST_F(MultimediaFileTest, ExistingFileIsCopiedIntoTheTemporaryFolder)
{
    const QString source = QDir(other.path()).filePath(QStringLiteral("talk.mp3"));
    WriteFile(source, "sound");
    MMultimediaFile file;
    InitMultimediaFile(file, QStringLiteral("Talk"), source, false);
    MakeTemporaryMultimediaFile(file, QStringLiteral("Audio"), QStringLiteral(".wav"));
    EXPECT_EQ(file.Filename, inTemp(QStringLiteral("talk.mp3")));
    EXPECT_EQ(ReadFile(file.Filename), QByteArray("sound"));
    EXPECT_TRUE(QFileInfo::exists(source));

    // taken: numbered
    MMultimediaFile second;
    InitMultimediaFile(second, QString(), source, false);
    MakeTemporaryMultimediaFile(second, QStringLiteral("Audio"), QStringLiteral(".wav"));
    EXPECT_EQ(second.Filename, inTemp(QStringLiteral("talk(2).mp3")));
    EXPECT_EQ(ReadFile(second.Filename), QByteArray("sound"));

    // already temporary with a name: left alone
    MMultimediaFile done = second;
    MakeTemporaryMultimediaFile(done, QStringLiteral("Audio"), QStringLiteral(".wav"));
    EXPECT_EQ(done, second);
}

TEST_F(MultimediaFileTest, UniqueFileNameCountsFromTwo)
{
    const QString base = inTemp(QStringLiteral("a.txt"));
    EXPECT_EQ(UniqueFileName(base), base);
    WriteFile(base, "1");
    EXPECT_EQ(UniqueFileName(base), inTemp(QStringLiteral("a(2).txt")));
    WriteFile(inTemp(QStringLiteral("a(2).txt")), "2");
    EXPECT_EQ(UniqueFileName(base), inTemp(QStringLiteral("a(3).txt")));
    WriteFile(inTemp(QStringLiteral("plain")), "1");
    EXPECT_EQ(UniqueFileName(inTemp(QStringLiteral("plain"))), inTemp(QStringLiteral("plain(2)")));
}

TEST(MultimediaFileNames, FileNameWithoutExt)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/data/x.tar.gz", "x.tar"},
        {"/data/talk.mp3", "talk"},
        {"/data/folder.with.dots/name", ""},
        {"C:\\media\\Audio.wav", "Audio"},
        {"name", ""},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto &[path, expected] : cases)
        EXPECT_EQ(FileNameWithoutExt(QString::fromLatin1(path)), QString::fromLatin1(expected)) << path;
}

TEST(MultimediaFileNames, ShellNamespacePaths)
{
    const std::pair<const char *, bool> cases[] = {
        {"::", false},
        {"::0", true},
        {"::31.12.2026 20:00:00", true},
        {":x:", false},
        {"", false},
        {"a::b", false},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(IsShellNamespacePath(QString::fromLatin1(text)), expected) << text;
}

TEST_F(MultimediaFileTest, FileBlockCountInBlocksOf128Bytes)
{
    const std::pair<int, qint64> cases[] = {{0, 0}, {1, 1}, {128, 1}, {129, 2}, {1000, 8}};
    for (const auto &[size, blocks] : cases) {
        const QString path = inTemp(QStringLiteral("b%1").arg(size));
        WriteFile(path, QByteArray(size, 'x'));
        EXPECT_EQ(FileBlockCount(path), blocks) << size;
    }
    EXPECT_THROW(FileBlockCount(inTemp(QStringLiteral("missing"))), std::runtime_error);
}

TEST(MultimediaFileNames, FilterPairsAreCompletePairsOnly)
{
    EXPECT_EQ(FilterPairs(QStringLiteral("Bilder|*.jpg|Rest")).size(), 1);
    const auto pairs = FilterPairs(QStringLiteral("Musik (*.mp3)|*.mp3|Wave|*.wav"));
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[1].first, QStringLiteral("Wave"));
    EXPECT_EQ(pairs[1].second, QStringLiteral("*.wav"));
    EXPECT_TRUE(FilterPairs(QString()).isEmpty());
}

TEST(MultimediaFileNames, OpenDialogKeepsTheNameWhenCancelled)
{
    ScriptedPromptGuard scripted;
    QString name = QStringLiteral("old.wav");
    EXPECT_FALSE(ExecuteOpenDialog(
        QStringLiteral("A|*.a|B"), QStringLiteral("wav"), QStringLiteral("Titel"), nullptr, name, QString()));
    EXPECT_EQ(name, QStringLiteral("old.wav"));
    ASSERT_EQ(scripted->asked.size(), 1);
    EXPECT_EQ(scripted->asked[0].caption, QStringLiteral("A|*.a")); // the filter: one pair
    scripted->texts = {QStringLiteral("/x/new.wav")};
    EXPECT_TRUE(ExecuteOpenDialog(QStringLiteral("A|*.a"), QString(), QString(), nullptr, name, QString()));
    EXPECT_EQ(name, QStringLiteral("/x/new.wav"));
}

TEST(MultimediaFileNames, MultimediaFolderBelowTheCommonDataFolder)
{
    QTemporaryDir common;
    EnvGuard guard("QD_COMMON_APPDATA_DIR", common.path());
    EXPECT_TRUE(GetMultimediaFolder().endsWith(QStringLiteral("/Tarnwick-software/Quiro/2013/Multimedia/")));
    EXPECT_TRUE(GetMultimediaFolder().startsWith(QDir(common.path()).absolutePath())
        || GetMultimediaFolder().startsWith(common.path()));
}

} // namespace
