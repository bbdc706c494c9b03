// Speech output engines on a fake backend: clamping, the value rules of both
// engines, the queue with its pauses and watchdog, and the failure texts.

#include "app/input/LanguageIds.h"
#include "app/input/SAPI4Engine2.h"
#include "app/input/SAPI5Engine.h"
#include "app/input/SAPI5Engine2.h"

#include "helpers/FakeInput.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

template <typename Engine>
std::unique_ptr<MSpeechEngine2> started()
{
    auto engine = std::make_unique<Engine>();
    engine->Init();
    return engine;
}

} // namespace

TEST(SpeechEngines, SettersClampInBothEngines)
{
    FakeSpeechGuard speech;
    std::unique_ptr<MSpeechEngine2> engines[] = {started<MSAPI4Engine2>(), started<MSAPI5Engine2>()};
    for (auto &engine : engines) {
        SCOPED_TRACE(engine->SAPIVersion);
        struct Case
        {
            int value, expected;
        } cases[] = {{25, 20}, {-3, 0}, {0, 0}, {20, 20}, {7, 7}};
        for (const Case &c : cases) {
            engine->SetVolume(c.value);
            engine->SetPitch(c.value);
            engine->SetSpeed(c.value);
            EXPECT_EQ(engine->Volume(), c.expected);
            EXPECT_EQ(engine->Pitch(), c.expected);
            EXPECT_EQ(engine->Speed(), c.expected);
        }
        engine->SetSpeaker(9);
        EXPECT_EQ(engine->Speaker(), 1);
        engine->SetSpeaker(-4);
        EXPECT_EQ(engine->Speaker(), 0);
    }
}

TEST(SpeechEngines, DirectEngineMapsVolumeAndRateAndKeepsPitchToItself)
{
    FakeSpeechGuard speech;
    MSAPI5Engine2 engine;
    ASSERT_TRUE(engine.Init());
    ASSERT_TRUE(engine.DSSactive);
    engine.SetVolume(25);
    EXPECT_EQ(engine.VoiceVolume, 100);
    EXPECT_DOUBLE_EQ(speech.log->volume, 1.0);
    engine.SetSpeed(0);
    EXPECT_EQ(engine.VoiceRate, -10);
    EXPECT_DOUBLE_EQ(speech.log->rate, -1.0);
    EXPECT_EQ(engine.PauseTimer.interval(), 801);
    engine.SetSpeed(20);
    EXPECT_EQ(engine.VoiceRate, 10);
    EXPECT_EQ(engine.PauseTimer.interval(), 1);
    engine.SetPitch(3);
    EXPECT_EQ(engine.Pitch(), 3);
    EXPECT_DOUBLE_EQ(speech.log->pitch, -2) << "the direct engine has no pitch";
    engine.Speak(QStringLiteral("Hallo"), false);
    engine.Speak(QString(), false);
    EXPECT_EQ(speech.log->said, QStringList {QStringLiteral("Hallo")});
    EXPECT_FALSE(engine.speaktimer.isActive()) << "no watchdog in the direct engine";
}

TEST(SpeechEngines, PauseComesFromTheClampedSpeed)
{
    FakeSpeechGuard speech;
    MSAPI4Engine2 engine;
    EXPECT_EQ(engine.PauseTimer.interval(), 50) << "until a speed is set";
    engine.SetSpeed(30);
    EXPECT_EQ(engine.Speed(), 20);
    EXPECT_EQ(engine.PauseTimer.interval(), 1) << "never negative above 20";
    engine.SetSpeed(-5);
    EXPECT_EQ(engine.PauseTimer.interval(), 801);
}

TEST(SpeechEngines, QueueingEngineMapsOntoItsControlRange)
{
    FakeSpeechGuard speech;
    MSAPI4Engine2 engine;
    ASSERT_TRUE(engine.Init());
    engine.SetVolume(15);
    EXPECT_EQ(engine.ControlVolume, 15);
    EXPECT_DOUBLE_EQ(speech.log->volume, 0.75);
    engine.SetSpeed(20);
    EXPECT_DOUBLE_EQ(speech.log->rate, 1.0);
    engine.SetPitch(0);
    EXPECT_DOUBLE_EQ(speech.log->pitch, -1.0);
    // Selecting a voice applies the values again.
    speech.log->volume = -1;
    engine.SetSpeaker(1);
    EXPECT_EQ(speech.log->selected.last(), 1);
    EXPECT_DOUBLE_EQ(speech.log->volume, 0.75);
}

TEST(SpeechEngines, QueueSpeaksThenPausesThenSpeaksTheNext)
{
    FakeSpeechGuard speech;
    MSAPI4Engine2 engine;
    ASSERT_TRUE(engine.Init());
    engine.SetSpeed(20);
    engine.Speak(QStringLiteral("eins"), false);
    engine.Speak(QString(), false);
    engine.Speak(QStringLiteral("zwei"), false);
    EXPECT_EQ(speech.log->said, QStringList {QStringLiteral("eins")});
    EXPECT_TRUE(engine.ListQueueWorking);
    EXPECT_TRUE(engine.speaktimer.isActive());
    EXPECT_EQ(engine.SpeakWordList.size(), 2);

    MFakeSpeechBackend::current()->finish();
    EXPECT_TRUE(engine.PauseTimer.isActive()) << "the empty entry is a pause";
    EXPECT_EQ(speech.log->said.size(), 1);
    ASSERT_TRUE(WaitUntil([&] { return speech.log->said.size() == 2; }));
    EXPECT_EQ(speech.log->said.last(), QStringLiteral("zwei"));
    EXPECT_FALSE(engine.PauseTimer.isActive());

    MFakeSpeechBackend::current()->finish();
    EXPECT_FALSE(engine.ListQueueWorking);
    EXPECT_FALSE(engine.speaktimer.isActive()) << "an empty queue stops the watchdog";
}

TEST(SpeechEngines, WatchdogRestartDropsTheQueueAndKeepsTheSettings)
{
    FakeSpeechGuard speech;
    MSAPI4Engine2 engine;
    ASSERT_TRUE(engine.Init());
    engine.SetVolume(4);
    engine.SetSpeaker(1);
    engine.Speak(QStringLiteral("lang"), false);
    engine.Speak(QStringLiteral("danach"), false);
    EXPECT_EQ(engine.speaktimer.interval(), 10000);

    engine.RestartEngine(); // what the watchdog's timeout runs
    EXPECT_TRUE(engine.ForceExit);
    EXPECT_TRUE(engine.SpeakWordList.isEmpty());
    EXPECT_FALSE(engine.ListQueueWorking);
    EXPECT_FALSE(engine.speaktimer.isActive());
    EXPECT_EQ(speech.log->created, 2);
    EXPECT_TRUE(engine.DSSactive);
    EXPECT_EQ(engine.Speaker(), 1);
    EXPECT_EQ(speech.log->selected.last(), 1);
    EXPECT_DOUBLE_EQ(speech.log->volume, 0.2);
}

TEST(SpeechEngines, WaitingSpeakReturnsWhenTheTextIsDone)
{
    FakeSpeechGuard speech;
    MSAPI4Engine2 engine;
    ASSERT_TRUE(engine.Init());
    QTimer::singleShot(0, [] {
        if (MFakeSpeechBackend::current())
            MFakeSpeechBackend::current()->finish();
    });
    engine.Speak(QStringLiteral("warten"), true);
    EXPECT_EQ(speech.log->said, QStringList {QStringLiteral("warten")});
    EXPECT_FALSE(MFakeSpeechBackend::current()->isSpeaking());

    // A waiting Speak that finds the engine busy restarts it first.
    engine.Speak(QStringLiteral("eins"), false);
    QTimer::singleShot(0, [] {
        if (MFakeSpeechBackend::current())
            MFakeSpeechBackend::current()->finish();
    });
    engine.Speak(QStringLiteral("zwei"), true);
    EXPECT_EQ(speech.log->created, 2);
    EXPECT_EQ(speech.log->said.last(), QStringLiteral("zwei"));
}

TEST(SpeechEngines, QueueingEngineShowsTheEnginesErrors)
{
    FakeSpeechGuard speech;
    ScriptedPromptGuard prompt;
    MSAPI4Engine2 engine;
    ASSERT_TRUE(engine.Init());
    MFakeSpeechBackend::current()->fail(QStringLiteral("Audio device busy"));
    ASSERT_EQ(prompt->asked.size(), 1);
    EXPECT_EQ(prompt->asked[0].text, QStringLiteral("Audio device busy"));
    EXPECT_EQ(prompt->asked[0].icon, MPromptIcon::Error);
}

TEST(SpeechEngines, StopSpeakingEmptiesTheQueue)
{
    FakeSpeechGuard speech;
    MSAPI4Engine2 engine;
    ASSERT_TRUE(engine.Init());
    engine.Speak(QStringLiteral("a"), false);
    engine.Speak(QStringLiteral("b"), false);
    engine.StopSpeaking();
    EXPECT_TRUE(engine.SpeakWordList.isEmpty());
    EXPECT_EQ(speech.log->stops, 1);
    EXPECT_EQ(speech.log->said, QStringList {QStringLiteral("a")});
}

TEST(SpeechEngines, WithoutAnEngineTheVoiceListSaysNoneAndSpeakTellsSo)
{
    FakeSpeechGuard speech(QStringList {}, {});
    ScriptedPromptGuard prompt;
    MSAPI5Engine settingsEngine;
    MSAPI4Engine2 queueing;
    for (MSpeechEngine2 *engine :
        {static_cast<MSpeechEngine2 *>(&settingsEngine), static_cast<MSpeechEngine2 *>(&queueing)}) {
        QStringList voices {QStringLiteral("alt")};
        engine->AddVoices(voices);
        EXPECT_EQ(voices, QStringList {QStringLiteral("<keine>")});
        EXPECT_FALSE(engine->DSSactive);
        engine->Speak(QStringLiteral("nichts"), false);
        EXPECT_EQ(engine->VoiceLanguageName(0), QStringLiteral("unbekannt"));
    }
    EXPECT_EQ(prompt->messages(),
        QStringList(
            {QStringLiteral("Sprach-Engine nicht aktiv!"), QStringLiteral("Sprach-Engine nicht aktiv!")}));
    EXPECT_TRUE(speech.log->said.isEmpty());
    settingsEngine.stopTimers();
    EXPECT_FALSE(settingsEngine.SetupAvailable());
}

TEST(SpeechEngines, VoicesAndTheirLanguages)
{
    FakeSpeechGuard speech({QStringLiteral("Anna"), QStringLiteral("Tom"), QStringLiteral("Juma")},
        {QLocale(QLocale::German, QLocale::Austria), QLocale(QLocale::English, QLocale::UnitedStates),
            QLocale(QLocale::Swahili, QLocale::Kenya)});
    MSAPI5Engine2 engine;
    QStringList voices;
    engine.AddVoices(voices);
    EXPECT_EQ(voices, QStringList({QStringLiteral("Anna"), QStringLiteral("Tom"), QStringLiteral("Juma")}));
    EXPECT_EQ(engine.VoiceLanguageName(0), QStringLiteral("Deutsch"));
    EXPECT_EQ(engine.VoiceLanguageName(1), QStringLiteral("Englisch"));
    EXPECT_EQ(engine.VoiceLanguageName(2), QStringLiteral("unbekannt"));
    EXPECT_EQ(engine.VoiceLanguageName(7), QStringLiteral("unbekannt"));
}

TEST(LanguageIds, LocalesMapToTheirIdentifiersAndNames)
{
    struct Case
    {
        QLocale locale;
        int id;
        const char *name;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), 1031, "Deutsch"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 0x409, "Englisch"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 2057, "Englisch"},
        {QLocale(QLocale::Spanish, QLocale::Spain), 3082, "Spanisch"},
        {QLocale(QLocale::Chinese, QLocale::China), 2052, "Chinesisch (vereinfacht)"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 1046, "Portugiesisch (Brasilien)"},
        {QLocale(QLocale::Italian, QLocale::Italy), 1040, "Italienisch"},
        {QLocale(QLocale::Swahili, QLocale::Kenya), 0, "unbekannt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(LanguageIdOfLocale(c.locale), c.id);
        EXPECT_EQ(LanguageNameOfId(c.id), QString::fromUtf8(c.name));
    }
}

TEST(SpeechEngines, SpeaksThroughTheInstalledSpeechEngine)
{
    MQtSpeechBackend probe;
    if (!probe.connected() || probe.voiceNames().isEmpty())
        GTEST_SKIP() << "no speech engine with a voice is installed here";
    ScriptedPromptGuard prompt;
    MSAPI5Engine2 engine;
    ASSERT_TRUE(engine.Init());
    EXPECT_TRUE(engine.DSSactive);
    QStringList voices;
    engine.AddVoices(voices);
    EXPECT_FALSE(voices.isEmpty());
    EXPECT_NE(voices.first(), QStringLiteral("<keine>"));
    engine.Speak(QStringLiteral("Eins"), false);
    engine.Speak(QStringLiteral("Zwei"), true);
    EXPECT_TRUE(prompt->messages().isEmpty());
}
