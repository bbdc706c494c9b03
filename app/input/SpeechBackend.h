#pragma once

// The speech engines' way to a text-to-speech library. The engines keep the
// queue, pauses and clamping; a backend only lists voices, applies values in
// the library's ranges and says one text at a time.

#include <QLocale>
#include <QStringList>

#include <functional>
#include <memory>

class QTextToSpeech;

class MSpeechBackend
{
public:
    virtual ~MSpeechBackend() = default;

    // False when no engine could be reached.
    virtual bool connected() const = 0;
    // The library's engines and the one this backend speaks through.
    virtual QStringList engineNames() const = 0;
    virtual QString engineName() const = 0;
    virtual QStringList voiceNames() const = 0;
    virtual QLocale voiceLocale(int index) const = 0;
    virtual void selectVoice(int index) = 0;
    // Volume 0 .. 1, rate and pitch -1 .. 1 (the library's ranges).
    virtual void setVolume(double volume) = 0;
    virtual void setRate(double rate) = 0;
    virtual void setPitch(double pitch) = 0;
    // Speaks a text; one said while another is spoken follows it.
    virtual void say(const QString &text) = 0;
    virtual bool isSpeaking() const = 0;
    virtual void stop() = 0;

    // Raised when a text has been spoken or speaking was stopped.
    std::function<void()> onStopped;
    // Raised with the library's text when speaking fails.
    std::function<void(const QString &)> onError;
};

// Makes a backend on the named engine; an empty name is the library's default.
using MSpeechBackendFactory = std::function<std::unique_ptr<MSpeechBackend>(const QString &engine)>;

// Qt TextToSpeech on the named engine, or its default one.
class MQtSpeechBackend : public MSpeechBackend
{
public:
    explicit MQtSpeechBackend(const QString &engine = QString());
    ~MQtSpeechBackend() override;

    bool connected() const override;
    QStringList engineNames() const override;
    QString engineName() const override;
    QStringList voiceNames() const override;
    QLocale voiceLocale(int index) const override;
    void selectVoice(int index) override;
    void setVolume(double volume) override;
    void setRate(double rate) override;
    void setPitch(double pitch) override;
    void say(const QString &text) override;
    bool isSpeaking() const override;
    void stop() override;

private:
    std::unique_ptr<QTextToSpeech> speech_;
    // Set by say() at once: the library reports its state a little later.
    bool speaking_ = false;
    // Texts said while another is spoken follow it, as asynchronous speech
    // did; the library itself would cut the current text off.
    QStringList pending_;
};

// The factory every engine's Init uses: Qt TextToSpeech until another is
// installed. Answers the previous one so that a test can put it back.
MSpeechBackendFactory setSpeechBackendFactory(MSpeechBackendFactory factory);
std::unique_ptr<MSpeechBackend> createSpeechBackend(const QString &engine = QString());
