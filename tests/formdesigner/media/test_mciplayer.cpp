#include "formdesigner/media/MciPlayer.h"

#include "FakeMediaBackend.h"
#include "formdesigner/media/QtMediaBackend.h"
#include "support/QtTestSupport.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Note = std::pair<int, qint64>;

struct Recorder
{
    QList<Note> notes;
    QStringList errors;
    void attach(mciCentral &object)
    {
        QObject::connect(&object, &mciCentral::notify, [this, &object](int code, qint64 value) {
            notes.append({code, value});
            if (code == mciNotify::Error)
                errors.append(object.FError);
        });
    }
};

class PlayerTest : public ::testing::Test
{
protected:
    QTemporaryDir temp;
    EnvGuard tmpdir {"TMPDIR", temp.path()};
    FakeMediaBackend backend;
    mciPlayer player {backend};
    Recorder seen;
    void SetUp() override
    {
        player.PlayDelayMs = 0;
        seen.attach(player);
    }
};

TEST_F(PlayerTest, ModeFollowsTheLowerCasedExtension)
{
    const std::pair<const char *, mciMode> cases[] = {
        {"a.wav", mciMode::audio},
        {"a.MP3", mciMode::audio},
        {"a.avi", mciMode::video},
        {"a.MPG", mciMode::video},
        {"a.mov", mciMode::none},
        {"noext", mciMode::none},
    };
    for (const auto &[name, mode] : cases) {
        seen.notes.clear();
        player.setFilename(QString::fromLatin1(name));
        EXPECT_EQ(player.FMode, mode) << name;
        EXPECT_EQ(player.filename().isEmpty(), mode == mciMode::none) << name;
        EXPECT_EQ(seen.notes, QList<Note>({{mciNotify::FilenameChanged, 0}})) << name;
    }
}

TEST_F(PlayerTest, PlayPauseResumeAndStopSendTheirNotificationsInOrder)
{
    player.setFilename(QStringLiteral("/m/a.wav"));
    ASSERT_TRUE(player.Open());
    seen.notes.clear();
    ASSERT_TRUE(player.Play(0));
    EXPECT_TRUE(player.FPlaying);
    EXPECT_EQ(seen.notes, QList<Note>({{mciNotify::Length, 10000}, {mciNotify::Position, 0}}));

    backend.positionMs = 4200;
    seen.notes.clear();
    player.tracker().tick();
    EXPECT_EQ(seen.notes, QList<Note>({{mciNotify::Position, 4200}}));

    player.Pause();
    EXPECT_TRUE(player.FPaused);
    EXPECT_FALSE(player.FPlaying);
    backend.positionMs = 0; // the device may report anything meanwhile
    seen.notes.clear();
    player.tracker().tick(); // paused: silent
    EXPECT_TRUE(seen.notes.isEmpty());
    ASSERT_TRUE(player.Play(0));
    EXPECT_EQ(backend.positionMs, 4200); // resumed where it paused
    EXPECT_EQ(seen.notes.last(), Note(mciNotify::Position, 4200));

    seen.notes.clear();
    player.Stop();
    EXPECT_FALSE(player.FPlaying);
    EXPECT_EQ(seen.notes.last(), Note(mciNotify::Position, 0));
    EXPECT_EQ(backend.positionMs, 0);
}

TEST_F(PlayerTest, FailuresReportTheirTextsAndCodes)
{
    player.setFilename(QStringLiteral("/m/a.wav"));
    backend.failing = {"open"};
    EXPECT_FALSE(player.Open());
    EXPECT_FALSE(player.FOpened);
    EXPECT_EQ(seen.notes.last(), Note(mciNotify::Error, mciError::Player));

    backend.failing = {"play"};
    ASSERT_TRUE(player.Open());
    EXPECT_FALSE(player.Play(0));
    EXPECT_FALSE(player.FPlaying);
    EXPECT_EQ(seen.errors.last(), QStringLiteral("Das Abspielen konnte nicht gestartet werden."));

    backend.failing = {"length"};
    EXPECT_EQ(player.tracker().GetLength(), 0);
    EXPECT_EQ(seen.notes.last(), Note(mciNotify::Error, mciError::Length));
    backend.failing = {"seek"};
    player.tracker().setPosition(500);
    EXPECT_EQ(seen.notes.last(), Note(mciNotify::Error, mciError::Position));
    EXPECT_EQ(seen.errors.last(), QStringLiteral("Die Position konnte nicht gesetzt werden."));
    EXPECT_EQ(player.tracker().mPosition, 500u);
}

TEST_F(PlayerTest, WithoutSoundOutputEverythingIsBlocked)
{
    FakeMediaBackend silent;
    silent.output = false;
    mciPlayer blocked(silent);
    mciVolume volume(silent);
    blocked.PlayDelayMs = 0;
    EXPECT_TRUE(blocked.FBlocked);
    EXPECT_TRUE(volume.FBlocked);
    EXPECT_FALSE(volume.Timer.isActive());
    blocked.setFilename(QStringLiteral("a.wav"));
    EXPECT_FALSE(blocked.Open());
    EXPECT_FALSE(blocked.Play(0));
    blocked.StartRecord();
    blocked.Stop();
    volume.setLevel(100);
    EXPECT_EQ(volume.level(), 0);
    EXPECT_TRUE(silent.calls.isEmpty());
}

TEST_F(PlayerTest, CenterStretchesAndCentresTheVideo)
{
    player.setFilename(QStringLiteral("/m/v.avi"));
    ASSERT_TRUE(player.Open());
    EXPECT_EQ(player.FView, QPoint(320, 240));
    EXPECT_EQ(player.Center(640, 400, true), QRect(57, 4, 529, 396));
    EXPECT_EQ(player.Center(640, 400, false), QRect(164, 84, 316, 236));

    backend.nativeSize = QSize();
    ASSERT_TRUE(player.Open());
    EXPECT_EQ(player.FView, QPoint(0, 0));
    EXPECT_EQ(seen.errors.last(), QStringLiteral("Die Videobildgrösse konnte nicht ausgelesen werden."));
}

TEST_F(PlayerTest, RecordingGoesToTwaudioAndStopSavesIt)
{
    player.FTempDirectory = temp.path();
    player.StartRecord();
    const QString fixed = QDir(temp.path()).filePath(QStringLiteral("twaudio.wav"));
    EXPECT_EQ(player.filename(), fixed);
    EXPECT_TRUE(player.FRecording);
    EXPECT_TRUE(player.FOpened);
    EXPECT_TRUE(player.FileIsTemporary);
    EXPECT_EQ(backend.calls.last(), QStringLiteral("record 500000"));
    // no stray "wav*.tmp" or ".wav" files stay behind
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList({QStringLiteral("twaudio.wav")}));

    player.Stop(); // = save
    EXPECT_FALSE(player.FRecording);
    EXPECT_FALSE(player.FOpened);
    EXPECT_EQ(player.FMode, mciMode::audio);
    QFile file(fixed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), backend.recordedBytes);
    file.close();

    // a second recording while the temporary file is current uses it again
    player.StartRecord();
    EXPECT_EQ(player.filename(), fixed);
    player.Stop();
}

TEST_F(PlayerTest, SaveToFileRefusesAnExistingTarget)
{
    player.FTempDirectory = temp.path();
    player.StartRecord();
    player.Stop();
    const QString target = QDir(temp.path()).filePath(QStringLiteral("kept.wav"));
    ASSERT_TRUE(player.SaveToFile(target));
    EXPECT_EQ(player.filename(), target);
    EXPECT_FALSE(player.FileIsTemporary);
    EXPECT_FALSE(QFileInfo::exists(QDir(temp.path()).filePath(QStringLiteral("twaudio.wav"))));
    EXPECT_FALSE(player.SaveToFile(target));
}

TEST_F(PlayerTest, VolumePollerReportsChangesOnly)
{
    mciVolume volume(backend);
    Recorder heard;
    heard.attach(volume);
    EXPECT_TRUE(volume.Timer.isActive());
    EXPECT_EQ(volume.Timer.interval(), 1500);
    volume.poll();
    volume.poll();
    backend.level = 100;
    volume.poll();
    EXPECT_EQ(heard.notes, QList<Note>({{mciNotify::VolumeChanged, 40000}, {mciNotify::VolumeChanged, 100}}));
    volume.setLevel(70000);
    EXPECT_EQ(backend.level, 65535);
    backend.failing = {"volume"};
    EXPECT_EQ(volume.level(), 0);
    EXPECT_EQ(heard.notes.last(), Note(mciNotify::Error, mciError::Volume));
}

TEST(MciTime, MinutesAndSecondsWithTwoDigitsAtLeast)
{
    const std::pair<qint64, const char *> cases[] = {
        {0, "00:00"},
        {999, "00:00"},
        {9000, "00:09"},
        {61000, "01:01"},
        {500000, "08:20"},
        {6000000, "100:00"},
    };
    for (const auto &[ms, text] : cases)
        EXPECT_EQ(MciTimeText(ms), QString::fromLatin1(text)) << ms;
}

TEST(MciRealBackend, BlockedWithoutOutputOrPlaysAGeneratedWave)
{
    MQtMediaBackend backend;
    mciPlayer player(backend);
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        EXPECT_TRUE(player.FBlocked);
        player.setFilename(QStringLiteral("x.wav"));
        EXPECT_FALSE(player.Open());
        GTEST_SKIP() << "no sound output on this machine: only the blocked path was checked";
    }
    QTemporaryDir dir;
    const QString wav = QDir(dir.path()).filePath(QStringLiteral("tone.wav"));
    {
        // half a second of 8-bit silence at 8 kHz
        const int samples = 4000;
        QByteArray data = "RIFF";
        auto le32 = [&data](quint32 v) {
            for (int i = 0; i < 4; ++i)
                data.append(char((v >> (8 * i)) & 0xFF));
        };
        auto le16 = [&data](quint16 v) {
            data.append(char(v & 0xFF));
            data.append(char(v >> 8));
        };
        le32(36 + samples);
        data += "WAVEfmt ";
        le32(16);
        le16(1);
        le16(1);
        le32(8000);
        le32(8000);
        le16(1);
        le16(8);
        data += "data";
        le32(samples);
        data += QByteArray(samples, char(0x80));
        QFile f(wav);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    player.PlayDelayMs = 0;
    if (!player.Open(wav))
        GTEST_SKIP() << "the media system cannot open a wave file here: " << player.FError.toStdString();
    EXPECT_TRUE(player.Play(0));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2000)
        QCoreApplication::processEvents();
    player.Stop();
    player.Close();
}

} // namespace
