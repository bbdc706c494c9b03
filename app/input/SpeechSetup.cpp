#include "app/input/SpeechSetup.h"

#include "app/input/SpeechBackend.h"
#include "app/input/SpeechEngine2.h"

#include <algorithm>

namespace {

QStringList voicesOf(const MSpeechBackend *backend)
{
    return backend && backend->connected() ? backend->voiceNames() : QStringList();
}

} // namespace

MSpeechSetup::MSpeechSetup(MSpeechEngine2 &engine) : engine_(engine), speed_(engine.Speed())
{
    // The engine's own backend answers for its engine: a second instance of
    // the same library engine may share and free its voices.
    engine.Init();
    QString current = engine.EngineName();
    if (const MSpeechBackend *backend = engine.Backend()) {
        engines_ = backend->engineNames();
        if (current.isEmpty())
            current = backend->engineName();
    }
    if (!current.isEmpty() && !engines_.contains(current))
        engines_.prepend(current);
    engineIndex_ = static_cast<int>(engines_.indexOf(current));
    startEngineIndex_ = engineIndex_;
    setVoices(voicesOf(engine.Backend()));
    selectVoice(engine.Speaker());
}

void MSpeechSetup::selectEngine(int index)
{
    if (index < 0 || index >= engines_.size() || index == engineIndex_)
        return;
    engineIndex_ = index;
    if (index == startEngineIndex_ && engine_.Backend())
        setVoices(voicesOf(engine_.Backend()));
    else
        setVoices(voicesOf(createSpeechBackend(engines_.at(index)).get()));
    voiceIndex_ = 0;
}

void MSpeechSetup::selectVoice(int index)
{
    voiceIndex_ = std::clamp(index, 0, std::max(0, static_cast<int>(voices_.size()) - 1));
}

void MSpeechSetup::setSpeed(int value)
{
    speed_ = std::clamp(value, 0, 20);
}

void MSpeechSetup::apply()
{
    // Naming the default engine would restart it for nothing.
    if (engineIndex_ >= 0 && engineIndex_ != startEngineIndex_)
        engine_.SetEngineName(engines_.at(engineIndex_));
    engine_.SetSpeaker(voiceIndex_);
    engine_.SetSpeed(speed_);
}

void MSpeechSetup::setVoices(const QStringList &voices)
{
    voices_ = voices;
    hasVoices_ = !voices_.isEmpty();
    if (!hasVoices_)
        voices_.append(MSpeechEngine2::noVoiceText());
}
