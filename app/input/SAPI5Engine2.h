#pragma once

// The direct engine: a non-empty text is spoken at once (a new text cuts the
// old one off); there is no queue and no watchdog. Volume 0 .. 20 becomes
// 0 .. 100, speed 0 .. 20 a rate of -10 .. 10; pitch is only stored.

#include "app/input/SpeechEngine2.h"

class MSAPI5Engine2 : public MSpeechEngine2
{
    Q_OBJECT

public:
    explicit MSAPI5Engine2(QObject *parent = nullptr);
    ~MSAPI5Engine2() override;

    void SetSpeaker(int value) override;
    void SetVolume(int value) override;
    void SetPitch(int value) override;
    void SetSpeed(int value) override;
    bool Init() override;
    void Speak(const QString &text, bool wait) override;
    void StopSpeaking() override;
    // Only once the engine is active with a voice.
    bool SetupAvailable() override;

    // The values in the voice's own units.
    int VoiceVolume = 50;
    int VoiceRate = 0;
};
