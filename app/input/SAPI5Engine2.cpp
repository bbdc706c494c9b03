#include "app/input/SAPI5Engine2.h"

#include "app/input/LanguageIds.h"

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

int MSAPI5Engine2::voiceCount() const
{
    return DSS ? static_cast<int>(DSS->voiceNames().size()) : 0;
}

bool MSAPI5Engine2::Init()
{
    if (DSS)
        return DSSactive;
    DSS = createSpeechBackend();
    if (!DSS)
        return false;
    DSSactive = DSS->connected() && voiceCount() > 0;
    return true;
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

QString MSAPI5Engine2::VoiceLanguageName(int index)
{
    if (!DSSactive || index < 0 || index >= voiceCount())
        return LanguageNameOfId(0);
    return LanguageNameOfId(LanguageIdOfLocale(DSS->voiceLocale(index)));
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

void MSAPI5Engine2::AddVoices(QStringList &list)
{
    list.clear();
    if (!DSS)
        Init();
    if (DSSactive)
        list = DSS->voiceNames();
    if (list.isEmpty())
        list.append(noVoiceText());
    SetSpeaker(LSpeaker);
}

bool MSAPI5Engine2::SetupAvailable()
{
    return false;
}

void MSAPI5Engine2::ShowSetupDialog(QWidget *, const QString &) { }

void MSAPI5Engine2::StopSpeaking() { }
