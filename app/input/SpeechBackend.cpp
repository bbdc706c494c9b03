#include "app/input/SpeechBackend.h"

#include <QTextToSpeech>
#include <QVoice>

namespace {

MSpeechBackendFactory &currentFactory()
{
    static MSpeechBackendFactory factory;
    return factory;
}

} // namespace

MQtSpeechBackend::MQtSpeechBackend(const QString &engine)
    : speech_(engine.isEmpty() ? std::make_unique<QTextToSpeech>() : std::make_unique<QTextToSpeech>(engine))
{
    QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking)
            return;
        if (state == QTextToSpeech::Ready && !pending_.isEmpty()) {
            speech_->say(pending_.takeFirst());
            return;
        }
        pending_.clear();
        const bool wasSpeaking = speaking_;
        speaking_ = false;
        if (wasSpeaking && onStopped)
            onStopped();
    });
    QObject::connect(speech_.get(), &QTextToSpeech::errorOccurred,
        [this](QTextToSpeech::ErrorReason, const QString &text) {
            if (onError)
                onError(text);
        });
}

MQtSpeechBackend::~MQtSpeechBackend()
{
    // No state change may reach the handlers while the members go.
    QObject::disconnect(speech_.get(), nullptr, nullptr, nullptr);
    speech_.reset();
}

bool MQtSpeechBackend::connected() const
{
    return speech_->state() != QTextToSpeech::Error;
}

QStringList MQtSpeechBackend::engineNames() const
{
    return QTextToSpeech::availableEngines();
}

QString MQtSpeechBackend::engineName() const
{
    return speech_->engine();
}

QStringList MQtSpeechBackend::voiceNames() const
{
    QStringList names;
    for (const QVoice &voice : speech_->availableVoices())
        names.append(voice.name());
    return names;
}

QLocale MQtSpeechBackend::voiceLocale(int index) const
{
    const QList<QVoice> voices = speech_->availableVoices();
    if (index < 0 || index >= voices.size())
        return QLocale::c();
    return voices.at(index).locale();
}

void MQtSpeechBackend::selectVoice(int index)
{
    const QList<QVoice> voices = speech_->availableVoices();
    if (index >= 0 && index < voices.size())
        speech_->setVoice(voices.at(index));
}

void MQtSpeechBackend::setVolume(double volume)
{
    speech_->setVolume(volume);
}

void MQtSpeechBackend::setRate(double rate)
{
    speech_->setRate(rate);
}

void MQtSpeechBackend::setPitch(double pitch)
{
    speech_->setPitch(pitch);
}

void MQtSpeechBackend::say(const QString &text)
{
    if (isSpeaking()) {
        pending_.append(text);
        return;
    }
    speaking_ = true;
    speech_->say(text);
}

bool MQtSpeechBackend::isSpeaking() const
{
    return speaking_ || speech_->state() == QTextToSpeech::Speaking;
}

void MQtSpeechBackend::stop()
{
    pending_.clear();
    speech_->stop();
}

MSpeechBackendFactory setSpeechBackendFactory(MSpeechBackendFactory factory)
{
    MSpeechBackendFactory previous = std::move(currentFactory());
    currentFactory() = std::move(factory);
    return previous;
}

std::unique_ptr<MSpeechBackend> createSpeechBackend(const QString &engine)
{
    if (currentFactory())
        return currentFactory()(engine);
    return std::make_unique<MQtSpeechBackend>(engine);
}
