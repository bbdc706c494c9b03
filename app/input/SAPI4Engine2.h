#pragma once

// The queueing engine: texts are spoken one after the other, an empty text
// in the queue is a pause of 801 - 40 x speed ms, and a watchdog restarts the
// engine when a text has not finished within 10 s. Values 0 .. 20 are mapped
// onto a control range, as the old control took them.

#include "app/input/SpeechEngine2.h"

class MSAPI4Engine2 : public MSpeechEngine2
{
    Q_OBJECT

public:
    explicit MSAPI4Engine2(QObject *parent = nullptr);
    ~MSAPI4Engine2() override;

    void SetSpeaker(int value) override;
    void SetVolume(int value) override;
    void SetPitch(int value) override;
    void SetSpeed(int value) override;
    void PauseElapsed() override;
    bool Init() override;
    void Speak(const QString &text, bool wait) override;
    void StopSpeaking() override;

    // The handler of the engine's "audio stopped" event.
    void SpeakNextQueued();

    // The control's range and its current values.
    static constexpr int MinValue = 0;
    static constexpr int MaxValue = 20;
    int ControlVolume = 0;
    int ControlPitch = 0;
    int ControlSpeed = 0;

private:
    static int toControl(int value);
};
