#include "formdesigner/media/MCIForm.h"

#include "FakeMediaBackend.h"
#include "formdesigner/media/CamClass.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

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

struct CameraScript
{
    int answer = -1;
    QString result;
};

class ScriptedCamera : public MCameraModule
{
public:
    explicit ScriptedCamera(const CameraScript &s) : script(s) { }
    const CameraScript &script;
    int starts = 0;
    int StartModul(QWidget *, QString &out, int mode, const QString &language, const QString &) override
    {
        ++starts;
        lastMode = mode;
        lastLanguage = language;
        if (script.answer != -1)
            out = script.result;
        return script.answer;
    }
    void EndModul() override { }
    bool ActiveModul() override { return false; }
    void ActivateModul(bool) override { }
    int lastMode = 0;
    QString lastLanguage;
};

class MCIFormTest : public ::testing::Test
{
protected:
    QTemporaryDir temp;
    QTemporaryDir media;
    EnvGuard tmpdir {"TMPDIR", temp.path()};
    ScriptedPromptGuard scripted;
    FakeMediaBackend *backend = nullptr;
    bool output = true;
    ScriptedCamera *camera = nullptr;
    CameraScript cameraScript;
    std::unique_ptr<twCamClass> previousCam;
    std::unique_ptr<TMCIForm> form;

    void SetUp() override
    {
        TMCIForm::setBackendFactory([this] {
            auto fake = std::make_unique<FakeMediaBackend>();
            fake->output = output;
            backend = fake.get();
            return std::unique_ptr<MMediaBackend>(std::move(fake));
        });
        previousCam = SetCamClass(std::make_unique<twCamClass>(nullptr, [this] {
            auto module = std::make_unique<ScriptedCamera>(cameraScript);
            camera = module.get();
            return std::unique_ptr<MCameraModule>(std::move(module));
        }));
        form = std::make_unique<TMCIForm>();
    }
    void TearDown() override
    {
        form.reset();
        TMCIForm::setBackendFactory(nullptr);
        SetCamClass(std::move(previousCam));
    }
    // Runs the form modally; body acts while it is open, then the user takes
    // (accept) or cancels.
    bool run(sMediaMode mode, MMultimediaFile &record, std::function<void()> body, bool take)
    {
        scripted->onDialog = [this, body, take](QDialog &) {
            form->player()->PlayDelayMs = 0;
            body();
            if (take)
                form->OkClick();
        };
        return form->Execute(mode, record);
    }
    QString wave(const QString &name, const QByteArray &bytes = "RIFF-a")
    {
        const QString path = QDir(media.path()).filePath(name);
        WriteFile(path, bytes);
        return path;
    }
};

TEST_F(MCIFormTest, WithoutSoundOutputExecuteFailsAndKeepsTheRecord)
{
    output = false;
    MMultimediaFile record {QStringLiteral("Ansage"), QStringLiteral("/nowhere/a.wav"), false};
    const MMultimediaFile before = record;
    EXPECT_FALSE(form->Execute(sMediaMode::exeAudio, record));
    EXPECT_EQ(record, before);
    EXPECT_EQ(scripted->messages(),
        QStringList({QStringLiteral("Das Multimediagerät konnte nicht erfolgreich initialisiert werden.")}));
    EXPECT_EQ(scripted->asked[0].icon, MPromptIcon::Error);
}

TEST_F(MCIFormTest, PlaysAnExistingFileAndFollowsItsPositions)
{
    MMultimediaFile record {QStringLiteral("Ansage"), wave(QStringLiteral("talk.wav")), false};
    const bool taken = run(
        sMediaMode::exeAudio, record,
        [this] {
            SCOPED_TRACE("while open");
            // played at once, from a working copy
            EXPECT_TRUE(form->player()->FPlaying);
            EXPECT_EQ(form->player()->filename(), QDir(temp.path()).filePath(QStringLiteral("talk.wav")));
            EXPECT_EQ(form->TrackLen->text(), QStringLiteral("00:10"));
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Audio - talk.wav"));
            EXPECT_FALSE(form->PlaySB->isEnabled());
            EXPECT_TRUE(form->StopSB->isEnabled());
            EXPECT_TRUE(form->PauseSB->isEnabled());

            form->OnNotify(mciNotify::Position, 61000 % 10000 + 1000); // 2 s
            EXPECT_EQ(form->TrackPos->text(), QStringLiteral("00:02"));
            EXPECT_EQ(form->TrackTB->value(), 2000);

            backend->positionMs = 2000;
            form->PauseClick();
            EXPECT_TRUE(form->PlaySB->isEnabled());
            EXPECT_FALSE(form->PauseSB->isEnabled());
            form->PlayClick(); // resumes
            EXPECT_EQ(backend->positionMs, 2000);
            EXPECT_TRUE(form->player()->FPlaying);

            form->StopClick();
            EXPECT_EQ(form->TrackPos->text(), QStringLiteral("00:00"));
            EXPECT_EQ(form->TrackTB->value(), 0);
            EXPECT_FALSE(form->player()->FPlaying);

            // the end: with loop it starts again, without it stops
            form->PlayClick();
            form->ToggleLoop();
            EXPECT_TRUE(form->LoopAction->isChecked());
            const qsizetype plays = backend->calls.count(QStringLiteral("play"));
            form->OnNotify(mciNotify::Position, 10000);
            EXPECT_EQ(backend->calls.count(QStringLiteral("play")), plays + 1);
            EXPECT_TRUE(form->player()->FPlaying);
            form->ToggleLoop();
            form->OnNotify(mciNotify::Position, 10000);
            EXPECT_FALSE(form->player()->FPlaying);
            EXPECT_EQ(form->TrackPos->text(), QStringLiteral("00:00"));
        },
        true);
    EXPECT_TRUE(taken);
    EXPECT_EQ(record.Filename, QDir(temp.path()).filePath(QStringLiteral("talk.wav")));
    EXPECT_EQ(record.Caption, QStringLiteral("Ansage"));
    EXPECT_TRUE(record.isTemp);
}

TEST_F(MCIFormTest, VolumeBarIsInverted)
{
    MMultimediaFile record;
    run(
        sMediaMode::exeAudio, record,
        [this] {
            EXPECT_EQ(form->VolumeTB->value(), 65535 - 40000);
            form->OnNotify(mciNotify::VolumeChanged, 65535);
            EXPECT_EQ(form->VolumeTB->value(), 0);
            form->MinusClick();
            EXPECT_EQ(form->VolumeTB->value(), 13107);
            EXPECT_EQ(backend->level, 65535 - 13107);
            form->PlusClick();
            form->PlusClick(); // not beyond the top
            EXPECT_EQ(form->VolumeTB->value(), 0);
            EXPECT_EQ(backend->level, 65535);
        },
        false);
}

TEST_F(MCIFormTest, RecordingStopsIntoAnAudioFileThatPlaysBack)
{
    MMultimediaFile record;
    const bool taken = run(
        sMediaMode::exeAudio, record,
        [this] {
            EXPECT_TRUE(form->RecordSB->isEnabled());
            const QString title = form->windowTitle();
            EXPECT_EQ(title, QStringLiteral("Audio anlegen"));
            form->RecordClick();
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Aufnahme läuft ..."));
            EXPECT_FALSE(form->SymNameEdit->text().isEmpty()); // date and time
            EXPECT_TRUE(form->StopSB->isEnabled());
            EXPECT_FALSE(form->PlaySB->isEnabled());
            EXPECT_FALSE(form->RecordSB->isEnabled());
            form->StopClick();
            const QString audio = QDir(temp.path()).filePath(QStringLiteral("Audio.wav"));
            EXPECT_EQ(form->MultimediaFile.Filename, audio);
            EXPECT_EQ(ReadFile(audio), backend->recordedBytes);
            EXPECT_EQ(form->player()->filename(), audio);
            EXPECT_TRUE(form->player()->FPlaying);
            EXPECT_FALSE(QFileInfo::exists(QDir(temp.path()).filePath(QStringLiteral("twaudio.wav"))));
        },
        true);
    EXPECT_TRUE(taken);
    EXPECT_EQ(record.Filename, QDir(temp.path()).filePath(QStringLiteral("Audio.wav")));
    EXPECT_FALSE(record.Caption.isEmpty());
}

TEST_F(MCIFormTest, DropsAreFilteredByExtensionAndOnlyTheFirstIsTaken)
{
    MMultimediaFile record;
    const QString first = wave(QStringLiteral("first.WAV"), "first");
    const QString second = wave(QStringLiteral("two.wav"), "second");
    const QString video = wave(QStringLiteral("clip.avi"), "video");
    run(
        sMediaMode::exeAudio, record,
        [&] {
            form->DropFiles({video, first, second});
            EXPECT_EQ(form->player()->filename(), QDir(temp.path()).filePath(QStringLiteral("first.WAV")));
            EXPECT_EQ(ReadFile(form->player()->filename()), QByteArray("first"));
            EXPECT_TRUE(form->player()->FPlaying);
        },
        false);

    MMultimediaFile videoRecord;
    run(
        sMediaMode::exeVideo, videoRecord,
        [&] {
            const QString before = form->player()->filename();
            form->DropFiles({wave(QStringLiteral("song.mp3"))});
            EXPECT_EQ(form->player()->filename(), before);
            EXPECT_FALSE(form->player()->FPlaying);
        },
        false);
}

TEST_F(MCIFormTest, CancelRestoresTheRecord)
{
    MMultimediaFile record {QStringLiteral("Alt"), wave(QStringLiteral("old.wav")), false};
    const MMultimediaFile before = record;
    EXPECT_FALSE(run(
        sMediaMode::exeAudio, record,
        [this] {
            form->SymNameEdit->setText(QStringLiteral("Neu"));
            form->DropFiles({wave(QStringLiteral("new.wav"))});
        },
        false));
    EXPECT_EQ(record, before);
}

TEST_F(MCIFormTest, OpenUsesTheKindsFilter)
{
    MMultimediaFile record;
    const QString chosen = wave(QStringLiteral("picked.mp3"), "picked");
    scripted->texts = {chosen};
    run(
        sMediaMode::exeAudio, record,
        [&] {
            form->OpenClick();
            EXPECT_EQ(ReadFile(form->player()->filename()), QByteArray("picked"));
            EXPECT_EQ(
                form->MultimediaFile.Filename, QDir(temp.path()).filePath(QStringLiteral("picked.mp3")));
        },
        false);
    ASSERT_EQ(scripted->asked.size(), 2); // the form, then the file dialog
    EXPECT_EQ(scripted->asked[1].caption, QStringLiteral("Musik-Dateien (*.mp3;*.wav)|*.mp3;*.wav"));
}

TEST_F(MCIFormTest, CameraWithoutDeviceWarnsOnceThenRecordIsDisabled)
{
    MMultimediaFile record;
    run(
        sMediaMode::exeVideo, record,
        [this] {
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Video anlegen"));
            EXPECT_TRUE(form->RecordSB->isEnabled());
            form->RecordClick();
            EXPECT_FALSE(form->RecordSB->isEnabled());
            EXPECT_FALSE(form->RecordAction->isEnabled());
            form->RecordClick(); // nothing more
        },
        false);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->starts, 1);
    EXPECT_EQ(camera->lastMode, 2);
    EXPECT_EQ(camera->lastLanguage, QStringLiteral("DEU"));
    EXPECT_EQ(scripted->messages(),
        QStringList({QStringLiteral("Die \"USB-Kamera\" kann nicht initialisiert werden.\n"
                                    "Bitte überprüfen Sie die Installation.")}));
    EXPECT_EQ(scripted->asked[1].icon, MPromptIcon::Warning);

    MMultimediaFile again;
    run(
        sMediaMode::exeVideo, again, [this] { EXPECT_FALSE(form->RecordSB->isEnabled()); }, false);
    EXPECT_EQ(scripted->messages().size(), 1);
}

TEST_F(MCIFormTest, CameraFolderAnswerIsCompletedWithTwVideo)
{
    QDir(media.path()).mkpath(QStringLiteral("cam"));
    const QString folder = QDir(media.path()).filePath(QStringLiteral("cam"));
    WriteFile(folder + QStringLiteral("/twVideo.avi"), "avi");
    MMultimediaFile record;
    const bool taken = run(
        sMediaMode::exeVideo, record,
        [&] {
            cameraScript.answer = 0;
            cameraScript.result = folder;
            form->RecordClick();
            EXPECT_EQ(form->player()->filename(), folder + QStringLiteral("/twVideo.avi"));
            EXPECT_EQ(ReadFile(form->MultimediaFile.Filename), QByteArray("avi"));
            EXPECT_FALSE(form->SymNameEdit->text().isEmpty());
        },
        true);
    EXPECT_TRUE(taken);
    EXPECT_EQ(QFileInfo(record.Filename).fileName(), QStringLiteral("Video.avi"));
}

TEST_F(MCIFormTest, DeviceErrorsBlockTheFailingPart)
{
    MMultimediaFile record {QString(), wave(QStringLiteral("talk.wav")), false};
    run(
        sMediaMode::exeAudio, record,
        [this] {
            backend->failing = {QStringLiteral("volume")};
            form->volume()->poll();
            EXPECT_FALSE(form->VolumeTB->isEnabled());
            EXPECT_TRUE(form->volume()->FBlocked);

            backend->failing = {QStringLiteral("position")};
            form->player()->tracker().tick();
            EXPECT_FALSE(form->TrackTB->isEnabled());
            EXPECT_FALSE(form->TrackPos->isEnabled());
            EXPECT_TRUE(form->player()->tracker().FBlocked);
            EXPECT_FALSE(form->player()->FBlocked);

            backend->failing = {QStringLiteral("stop")};
            form->StopClick();
            EXPECT_TRUE(form->player()->FBlocked);
            EXPECT_FALSE(form->PlaySB->isEnabled());
            EXPECT_FALSE(form->RecordSB->isEnabled());
        },
        false);
    const QStringList shown = scripted->messages();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1], QStringLiteral("Die Medialänge konnte nicht ermittelt werden."));
    EXPECT_EQ(shown[2], QStringLiteral("Das Gerät konnte nicht gestoppt werden."));
}

TEST_F(MCIFormTest, PositionBarSeeksExceptForARunningVideo)
{
    MMultimediaFile audio {QString(), wave(QStringLiteral("talk.wav")), false};
    run(
        sMediaMode::exeAudio, audio,
        [this] {
            form->TrackTB->setValue(7000); // the user drags
            EXPECT_EQ(backend->positionMs, 7000);
            EXPECT_TRUE(form->player()->FPlaying);
            EXPECT_EQ(form->TrackPos->text(), QStringLiteral("00:07"));
        },
        false);

    MMultimediaFile video {QString(), wave(QStringLiteral("clip.avi")), false};
    run(
        sMediaMode::exeVideo, video,
        [this] {
            backend->calls.clear();
            form->TrackTB->setValue(3000);
            EXPECT_FALSE(backend->calls.contains(QStringLiteral("seek 3000")));
            backend->positionMs = 1000;
            form->PauseClick();
            form->TrackTB->setValue(5000);
            EXPECT_TRUE(backend->calls.contains(QStringLiteral("seek 5000")));
            EXPECT_TRUE(form->player()->FPaused); // stays paused
        },
        false);
}

TEST_F(MCIFormTest, NewGivesAFreshNameAndNothingToPlay)
{
    MMultimediaFile record;
    run(
        sMediaMode::exeAudio, record,
        [this] {
            form->RecordClick();
            form->StopClick();
            const QString recorded = form->MultimediaFile.Filename;
            form->NewClick();
            EXPECT_NE(form->MultimediaFile.Filename, recorded);
            EXPECT_FALSE(QFileInfo::exists(form->MultimediaFile.Filename));
            EXPECT_TRUE(form->SymNameEdit->text().isEmpty());
            EXPECT_FALSE(form->player()->FPlaying);
            EXPECT_FALSE(form->PlaySB->isEnabled());
            EXPECT_TRUE(form->RecordSB->isEnabled());
        },
        false);
}

TEST(MCIFormCamera, MissingModuleIsReportedAsNotUsable)
{
    ScriptedPromptGuard scripted;
    twCamClass cam(nullptr, [] { return std::unique_ptr<MCameraModule>(); });
    EXPECT_FALSE(cam.CamModulIsActive());
    EXPECT_FALSE(cam.Enabled());
    EXPECT_EQ(scripted->messages(),
        QStringList({QStringLiteral("Das Aufnahmegerät \"Kamera\" kann nicht verwendet werden.\n"
                                    "Bitte überprüfen Sie die Installation.")}));
}

TEST_F(MCIFormTest, Picture)
{
    MMultimediaFile record {QStringLiteral("Ansage"), wave(QStringLiteral("talk.wav")), false};
    run(
        sMediaMode::exeAudio, record,
        [this] {
            form->OnNotify(mciNotify::Position, 4000);
            EXPECT_TRUE(SaveTestShot(*form, QStringLiteral("mciform_audio")));
        },
        false);
}

} // namespace
