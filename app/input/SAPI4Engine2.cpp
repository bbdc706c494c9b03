#include "app/input/SAPI4Engine2.h"

#include "common/system/Prompt.h"

#include <QCoreApplication>

#include <cmath>

MSAPI4Engine2::MSAPI4Engine2(QObject *parent) : MSpeechEngine2(parent)
{
    SAPIVersion = 4;
}

MSAPI4Engine2::~MSAPI4Engine2()
{
    DSS.reset();
}

int MSAPI4Engine2::toControl(int value)
{
    return static_cast<int>(std::lround(value * double(MaxValue - MinValue) / 20.0 + MinValue));
}

bool MSAPI4Engine2::Init()
{
    if (DSS)
        return DSSactive;
    if (!openBackend())
        return false;
    DSS->onStopped = [this] { SpeakNextQueued(); };
    DSS->onError = [](const QString &text) { prompt().error(text); };
    if (DSSactive)
        DSS->selectVoice(0);
    return true;
}

void MSAPI4Engine2::SetSpeaker(int value)
{
    LSpeaker = clampSpeaker(value, voiceCount());
    if (!DSS)
        return;
    const int volume = LVolume, speed = LSpeed, pitch = LPitch;
    DSS->selectVoice(LSpeaker);
    // Selecting a voice resets its values.
    SetVolume(volume);
    SetSpeed(speed);
    SetPitch(pitch);
}

void MSAPI4Engine2::SetVolume(int value)
{
    LVolume = clampValue(value);
    ControlVolume = toControl(LVolume);
    if (DSS)
        DSS->setVolume(double(ControlVolume - MinValue) / (MaxValue - MinValue));
}

void MSAPI4Engine2::SetPitch(int value)
{
    LPitch = clampValue(value);
    ControlPitch = toControl(LPitch);
    if (DSS)
        DSS->setPitch(2.0 * (ControlPitch - MinValue) / (MaxValue - MinValue) - 1.0);
}

void MSAPI4Engine2::SetSpeed(int value)
{
    MSpeechEngine2::SetSpeed(value);
    ControlSpeed = toControl(LSpeed);
    if (DSS)
        DSS->setRate(2.0 * (ControlSpeed - MinValue) / (MaxValue - MinValue) - 1.0);
}

void MSAPI4Engine2::PauseElapsed()
{
    PauseTimer.stop();
    SpeakNextQueued();
}

void MSAPI4Engine2::Speak(const QString &text, bool wait)
{
    if (!DSSactive || !DSS) {
        showNotActive();
        return;
    }
    if (wait && DSS->isSpeaking())
        RestartEngine();
    if (!DSS)
        return;
    speaktimer.stop();
    speaktimer.start();
    SpeakWordList.append(text);
    if (!DSS->isSpeaking())
        ListQueueWorking = false;
    if (!ListQueueWorking)
        SpeakNextQueued();
    if (!wait)
        return;
    ForceExit = false;
    // Keeps the user interface alive; the watchdog's restart sets ForceExit.
    while (((DSS && DSS->isSpeaking()) || PauseTimer.isActive()) && !ForceExit)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
}

void MSAPI4Engine2::SpeakNextQueued()
{
    if (PauseTimer.isActive())
        return;
    if (SpeakWordList.isEmpty()) {
        ListQueueWorking = false;
        speaktimer.stop();
        return;
    }
    ListQueueWorking = true;
    const QString next = SpeakWordList.takeFirst();
    if (next.isEmpty())
        PauseTimer.start();
    else if (DSS)
        DSS->say(next);
}

void MSAPI4Engine2::StopSpeaking()
{
    SpeakWordList.clear();
    PauseTimer.stop();
    if (DSS)
        DSS->stop();
}
