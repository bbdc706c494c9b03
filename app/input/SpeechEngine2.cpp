#include "app/input/SpeechEngine2.h"

#include "app/input/LanguageIds.h"
#include "app/input/SpeechSetupDialog.h"
#include "common/system/Prompt.h"

#include <QCoreApplication>

#include <algorithm>

MSpeechEngine2::MSpeechEngine2(QObject *parent) : QObject(parent)
{
    speaktimer.setInterval(10000);
    connect(&speaktimer, &QTimer::timeout, this, [this] { RestartEngine(); });
    PauseTimer.setInterval(50);
    connect(&PauseTimer, &QTimer::timeout, this, [this] { PauseElapsed(); });
}

MSpeechEngine2::~MSpeechEngine2()
{
    speaktimer.stop();
    PauseTimer.stop();
}

void MSpeechEngine2::SetSpeed(int value)
{
    // Clamped first: 801 - 40 x speed goes negative above 20.
    LSpeed = clampValue(value);
    PauseTimer.setInterval(801 - 40 * LSpeed);
}

void MSpeechEngine2::RestartEngine()
{
    speaktimer.stop();
    ForceExit = true;
    SpeakWordList.clear();
    ListQueueWorking = false;
    DSS.reset();
    DSSactive = false;
    Init();
    SetSpeaker(LSpeaker);
    SetSpeed(LSpeed);
    SetPitch(LPitch);
    SetVolume(LVolume);
}

void MSpeechEngine2::PauseElapsed()
{
    PauseTimer.stop();
}

bool MSpeechEngine2::Init()
{
    SpeakWordList.clear();
    ListQueueWorking = false;
    return false;
}

QString MSpeechEngine2::VoiceLanguageName(int index)
{
    if (!DSSactive || index < 0 || index >= voiceCount())
        return LanguageNameOfId(0);
    return LanguageNameOfId(LanguageIdOfLocale(DSS->voiceLocale(index)));
}

void MSpeechEngine2::AddVoices(QStringList &list)
{
    list.clear();
    if (!DSSactive)
        Init();
    if (DSSactive)
        list = DSS->voiceNames();
    if (list.isEmpty())
        list.append(noVoiceText());
    SetSpeaker(LSpeaker);
}

void MSpeechEngine2::SetEngineName(const QString &name)
{
    if (name == LEngineName)
        return;
    LEngineName = name;
    if (DSS)
        RestartEngine();
}

bool MSpeechEngine2::SetupAvailable()
{
    return true;
}

void MSpeechEngine2::ShowSetupDialog(QWidget *owner, const QString &title)
{
    MSpeechSetupDialog dialog(*this, owner);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (prompt().execDialog(dialog) == QDialog::Accepted)
        dialog.apply();
}

QString MSpeechEngine2::notActiveText()
{
    return QCoreApplication::translate("MSpeechEngine2", "Sprach-Engine nicht aktiv!");
}

QString MSpeechEngine2::noVoiceText()
{
    return QCoreApplication::translate("MSpeechEngine2", "<keine>");
}

int MSpeechEngine2::clampValue(int value)
{
    return std::clamp(value, 0, 20);
}

int MSpeechEngine2::voiceCount() const
{
    return DSS ? static_cast<int>(DSS->voiceNames().size()) : 0;
}

bool MSpeechEngine2::openBackend()
{
    DSS = createSpeechBackend(LEngineName);
    if (!DSS)
        return false;
    DSSactive = DSS->connected() && voiceCount() > 0;
    return true;
}

int MSpeechEngine2::clampSpeaker(int value, int voiceCount) const
{
    if (voiceCount <= 0 || value < 0)
        return 0;
    return std::min(value, voiceCount - 1);
}

void MSpeechEngine2::showNotActive()
{
    prompt().message(
        notActiveText(), QString(), MPromptIcon::None, QMessageBox::Ok, QMessageBox::Ok, nullptr);
}
