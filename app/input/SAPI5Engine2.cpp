#include "app/input/SAPI5Engine2.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

MSAPI5Engine2::MSAPI5Engine2(QObject *parent) : MSpeechEngine2(parent)
{
    SAPIVersion = 5;
}

MSAPI5Engine2::~MSAPI5Engine2()
{
    DSS.reset();
}

bool MSAPI5Engine2::Init()
{
    if (DSS)
        return DSSactive;
    return openBackend();
}

void MSAPI5Engine2::SetSpeaker(int value)
{
    LSpeaker = clampSpeaker(value, voiceCount());
    if (DSS && voiceCount() > 0)
        DSS->selectVoice(LSpeaker);
}

void MSAPI5Engine2::SetVolume(int value)
{
    LVolume = clampValue(value);
    VoiceVolume = LVolume * 5;
    if (DSS)
        DSS->setVolume(VoiceVolume / 100.0);
}

void MSAPI5Engine2::SetPitch(int value)
{
    LPitch = clampValue(value);
}

void MSAPI5Engine2::SetSpeed(int value)
{
    MSpeechEngine2::SetSpeed(value);
    VoiceRate = LSpeed - 10;
    if (DSS)
        DSS->setRate(VoiceRate / 10.0);
}

void MSAPI5Engine2::Speak(const QString &text, bool wait)
{
    if (!DSSactive || !DSS) {
        showNotActive();
        return;
    }
    if (text.isEmpty())
        return;
    DSS->say(text);
    if (!wait)
        return;
    const QDeadlineTimer deadline(10000);
    while (DSS && DSS->isSpeaking() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
}

void MSAPI5Engine2::StopSpeaking() { }

bool MSAPI5Engine2::SetupAvailable()
{
    return DSS && DSSactive;
}
