// The speech settings dialog opened from the engine: engine, voice and speed
// reach the engine on OK only, and an engine without voices says so.

#include "app/input/SAPI5Engine2.h"
#include "app/input/SpeechSetupDialog.h"

#include "helpers/FakeInput.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

QStringList itemsOf(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

// Two engines; the second has three voices of its own.
void offerTwoEngines(FakeSpeechGuard &speech)
{
    speech.log->engines = {QStringLiteral("standard"), QStringLiteral("zweite")};
    speech.log->voicesOf.insert(
        QStringLiteral("zweite"), {QStringLiteral("Eva"), QStringLiteral("Max"), QStringLiteral("Ute")});
}

} // namespace

TEST(SpeechSetup, OkGivesTheEngineTheChosenEngineVoiceAndSpeed)
{
    FakeSpeechGuard speech;
    offerTwoEngines(speech);
    MSAPI5Engine2 engine;
    ASSERT_TRUE(engine.Init());
    engine.SetSpeaker(1);
    engine.SetVolume(4);
    ASSERT_TRUE(engine.SetupAvailable());

    ScriptedPromptGuard prompt;
    prompt->dialogResults = {QDialog::Accepted};
    bool shown = false;
    prompt->onDialog = [&](QDialog &dialog) {
        auto *setup = qobject_cast<MSpeechSetupDialog *>(&dialog);
        ASSERT_NE(setup, nullptr);
        shown = true;
        EXPECT_EQ(setup->windowTitle(), QStringLiteral("Sprachausgabe"));
        EXPECT_EQ(itemsOf(*setup->EngineCombo), speech.log->engines);
        EXPECT_EQ(setup->EngineCombo->currentText(), QStringLiteral("standard"));
        EXPECT_EQ(itemsOf(*setup->VoiceCombo), QStringList({QStringLiteral("Anna"), QStringLiteral("Tom")}));
        EXPECT_EQ(setup->VoiceCombo->currentText(), QStringLiteral("Tom"));
        EXPECT_EQ(setup->SpeedSlider->value(), 10);
        EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("speech_setup")));

        setup->EngineCombo->setCurrentIndex(1);
        EXPECT_EQ(itemsOf(*setup->VoiceCombo),
            QStringList({QStringLiteral("Eva"), QStringLiteral("Max"), QStringLiteral("Ute")}));
        EXPECT_EQ(setup->VoiceCombo->currentIndex(), 0) << "a new engine starts at its first voice";
        setup->VoiceCombo->setCurrentIndex(2);
        setup->SpeedSlider->setValue(15);
        EXPECT_EQ(setup->SpeedValue->text(), QStringLiteral("15"));
        EXPECT_EQ(engine.EngineName(), QString()) << "nothing reaches the engine before OK";
        EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("speech_setup_changed")));
    };
    engine.ShowSetupDialog(nullptr, QStringLiteral("Sprachausgabe"));
    ASSERT_TRUE(shown);

    EXPECT_EQ(engine.EngineName(), QStringLiteral("zweite"));
    EXPECT_EQ(speech.log->createdOn.last(), QStringLiteral("zweite")) << "the engine speaks through the new one";
    EXPECT_TRUE(engine.DSSactive);
    EXPECT_EQ(engine.Speaker(), 2);
    EXPECT_EQ(speech.log->selected.last(), 2);
    EXPECT_EQ(engine.Speed(), 15);
    EXPECT_DOUBLE_EQ(speech.log->rate, 0.5);
    EXPECT_EQ(engine.Volume(), 4);
    EXPECT_DOUBLE_EQ(speech.log->volume, 0.2) << "the restart keeps the volume";
    engine.Speak(QStringLiteral("Hallo"), false);
    EXPECT_EQ(speech.log->said, QStringList {QStringLiteral("Hallo")});
}

TEST(SpeechSetup, CancelLeavesTheEngineAsItWas)
{
    FakeSpeechGuard speech;
    offerTwoEngines(speech);
    MSAPI5Engine2 engine;
    ASSERT_TRUE(engine.Init());
    engine.SetSpeed(8);
    const QList<int> selected = speech.log->selected;

    ScriptedPromptGuard prompt;
    prompt->dialogResults = {QDialog::Rejected};
    prompt->onDialog = [](QDialog &dialog) {
        auto &setup = static_cast<MSpeechSetupDialog &>(dialog);
        setup.EngineCombo->setCurrentIndex(1);
        setup.VoiceCombo->setCurrentIndex(1);
        setup.SpeedSlider->setValue(20);
    };
    engine.ShowSetupDialog(nullptr, QString());

    EXPECT_EQ(engine.EngineName(), QString());
    EXPECT_EQ(engine.Speed(), 8);
    EXPECT_EQ(engine.Speaker(), 0);
    EXPECT_EQ(speech.log->selected, selected);
}

TEST(SpeechSetup, AnEngineWithoutVoicesOffersNoneAndLeavesSpeechInactive)
{
    FakeSpeechGuard speech;
    speech.log->engines = {QStringLiteral("standard"), QStringLiteral("stumm")};
    speech.log->voicesOf.insert(QStringLiteral("stumm"), {});
    MSAPI5Engine2 engine;
    ASSERT_TRUE(engine.Init());

    ScriptedPromptGuard prompt;
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &dialog) {
        auto &setup = static_cast<MSpeechSetupDialog &>(dialog);
        setup.EngineCombo->setCurrentIndex(1);
        EXPECT_EQ(itemsOf(*setup.VoiceCombo), QStringList {QStringLiteral("<keine>")});
        EXPECT_FALSE(setup.VoiceCombo->isEnabled());
        EXPECT_TRUE(setup.OkButton->isEnabled());
    };
    engine.ShowSetupDialog(nullptr, QString());

    EXPECT_EQ(engine.EngineName(), QStringLiteral("stumm"));
    EXPECT_FALSE(engine.DSSactive);
    engine.Speak(QStringLiteral("nichts"), false);
    EXPECT_EQ(prompt->messages(), QStringList {QStringLiteral("Sprach-Engine nicht aktiv!")});
    EXPECT_TRUE(speech.log->said.isEmpty());
}

TEST(SpeechSetup, OnTheInstalledEngineTheButtonsWork)
{
    MQtSpeechBackend probe;
    if (!probe.connected() || probe.voiceNames().isEmpty())
        GTEST_SKIP() << "no speech engine with a voice is installed here";
    MSAPI5Engine2 engine;
    ASSERT_TRUE(engine.Init());
    const int lastVoice = static_cast<int>(probe.voiceNames().size()) - 1;

    ScriptedPromptGuard prompt;
    prompt->dialogResults = {QDialog::Accepted, QDialog::Rejected};
    int accepted = -1;
    prompt->onDialog = [&](QDialog &dialog) {
        auto &setup = static_cast<MSpeechSetupDialog &>(dialog);
        EXPECT_EQ(setup.EngineCombo->currentText(), probe.engineName());
        EXPECT_EQ(itemsOf(*setup.VoiceCombo), probe.voiceNames());
        EXPECT_TRUE(setup.VoiceCombo->isEnabled());
        setup.VoiceCombo->setCurrentIndex(lastVoice);
        setup.SpeedSlider->setValue(setup.SpeedSlider->value() + 3);
        EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("speech_setup_installed")));
        (accepted < 0 ? setup.OkButton : setup.CancelButton)->click();
        accepted = dialog.result();
    };
    engine.ShowSetupDialog(nullptr, QString());
    EXPECT_EQ(accepted, QDialog::Accepted);
    EXPECT_EQ(engine.Speaker(), lastVoice);
    EXPECT_EQ(engine.Speed(), 13);
    EXPECT_EQ(engine.EngineName(), QString()) << "the default engine stays the default";

    engine.ShowSetupDialog(nullptr, QString());
    EXPECT_EQ(accepted, QDialog::Rejected);
    EXPECT_EQ(engine.Speed(), 13);
    engine.Speak(QStringLiteral("Eins"), true);
    EXPECT_TRUE(prompt->messages().isEmpty());
}
