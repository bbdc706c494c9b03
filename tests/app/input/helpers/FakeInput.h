#pragma once

// Test stand-ins for the speech library and the handwriting recogniser, and
// a guard that puts the input module's settings back.

#include "app/input/InkRecognizer.h"
#include "app/input/InkSettings.h"
#include "app/input/SpeechBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>

#include <functional>
#include <memory>

// What the fake engine was told, shared with the test after the engine took
// the backend (and survives a restart).
struct MFakeSpeechLog
{
    QStringList said;
    QList<int> selected;
    double volume = -1, rate = -2, pitch = -2;
    int created = 0;
    int stops = 0;
    // The engines on offer (the first is the default), the voices of those
    // that differ from the guard's, and the engine of each backend made.
    QStringList engines {QStringLiteral("standard")};
    QHash<QString, QStringList> voicesOf;
    QStringList createdOn;
};

class MFakeSpeechBackend : public MSpeechBackend
{
public:
    MFakeSpeechBackend(std::shared_ptr<MFakeSpeechLog> log, const QString &engine, QStringList voices,
        QList<QLocale> locales)
        : log_(std::move(log)), engine_(engine.isEmpty() ? log_->engines.value(0) : engine),
          voices_(log_->voicesOf.value(engine_, std::move(voices))), locales_(std::move(locales))
    {
        ++log_->created;
        log_->createdOn.append(engine_);
        current() = this;
    }
    ~MFakeSpeechBackend() override
    {
        if (current() == this)
            current() = nullptr;
    }

    // The backend the engine holds now.
    static MFakeSpeechBackend *&current()
    {
        static MFakeSpeechBackend *backend = nullptr;
        return backend;
    }

    bool connected() const override { return true; }
    QStringList engineNames() const override { return log_->engines; }
    QString engineName() const override { return engine_; }
    QStringList voiceNames() const override { return voices_; }
    QLocale voiceLocale(int index) const override { return locales_.value(index, QLocale::c()); }
    void selectVoice(int index) override { log_->selected.append(index); }
    void setVolume(double v) override { log_->volume = v; }
    void setRate(double r) override { log_->rate = r; }
    void setPitch(double p) override { log_->pitch = p; }
    void say(const QString &text) override
    {
        log_->said.append(text);
        speaking_ = true;
    }
    bool isSpeaking() const override { return speaking_; }
    void stop() override
    {
        ++log_->stops;
        finish();
    }

    // The library reports a failure.
    void fail(const QString &text)
    {
        if (onError)
            onError(text);
    }

    // The text has been spoken.
    void finish()
    {
        if (!speaking_)
            return;
        speaking_ = false;
        if (onStopped)
            onStopped();
    }

private:
    std::shared_ptr<MFakeSpeechLog> log_;
    QString engine_;
    QStringList voices_;
    QList<QLocale> locales_;
    bool speaking_ = false;
};

// Installs fake speech for its lifetime; voices empty = no engine.
class FakeSpeechGuard
{
public:
    explicit FakeSpeechGuard(QStringList voices = {QStringLiteral("Anna"), QStringLiteral("Tom")},
        QList<QLocale> locales
        = {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)})
        : log(std::make_shared<MFakeSpeechLog>())
    {
        auto shared = log;
        previous_ = setSpeechBackendFactory([shared, voices, locales](const QString &engine) {
            return std::make_unique<MFakeSpeechBackend>(shared, engine, voices, locales);
        });
    }
    ~FakeSpeechGuard()
    {
        InkWindow2::freeSpeechEngine();
        setSpeechBackendFactory(std::move(previous_));
    }
    FakeSpeechGuard(const FakeSpeechGuard &) = delete;
    FakeSpeechGuard &operator=(const FakeSpeechGuard &) = delete;

    std::shared_ptr<MFakeSpeechLog> log;

private:
    MSpeechBackendFactory previous_;
};

// A recogniser that answers from a script and records what it was given.
struct MRecognizerScript
{
    QList<MInkRecognition> answers; // taken in order; empty: a failed recognition
    QList<MInkContext> contexts;
    QList<int> strokeCounts;
    QStringList words;
};

class MScriptedInkRecognizer : public MInkRecognizer
{
public:
    explicit MScriptedInkRecognizer(std::shared_ptr<MRecognizerScript> script)
        : script_(std::move(script)) { }
    bool installed() const override { return true; }
    void setTextWordList(const QStringList &words) override { script_->words = words; }
    MInkRecognition recognize(const MInkStrokes &strokes, MInkContext context) override
    {
        script_->contexts.append(context);
        script_->strokeCounts.append(static_cast<int>(strokes.size()));
        return script_->answers.isEmpty() ? MInkRecognition {} : script_->answers.takeFirst();
    }

private:
    std::shared_ptr<MRecognizerScript> script_;
};

class ScriptedRecognizerGuard
{
public:
    ScriptedRecognizerGuard() : script(std::make_shared<MRecognizerScript>())
    {
        auto shared = script;
        previous_ = setInkRecognizerFactory([shared] {
            MInkRecognizerList list;
            list.push_back(std::make_unique<MScriptedInkRecognizer>(shared));
            return list;
        });
    }
    ~ScriptedRecognizerGuard() { setInkRecognizerFactory(std::move(previous_)); }
    ScriptedRecognizerGuard(const ScriptedRecognizerGuard &) = delete;
    ScriptedRecognizerGuard &operator=(const ScriptedRecognizerGuard &) = delete;

    // A recognition whose top string is the first candidate.
    void answer(const QStringList &candidates)
    {
        script->answers.append({true, candidates.value(0), candidates});
    }

    std::shared_ptr<MRecognizerScript> script;

private:
    MInkRecognizerFactory previous_;
};

// The module's settings back to their initial values around a test.
class InkSettingsGuard
{
public:
    InkSettingsGuard() { InkWindow2::resetSettings(); }
    ~InkSettingsGuard() { InkWindow2::resetSettings(); }
};

// Runs the event loop until the condition holds or a generous limit passes.
inline bool WaitUntil(const std::function<bool()> &condition, int limitMs = 5000)
{
    const QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A stroke big enough for any size filter, in ink-space units.
inline QPolygonF BigStroke()
{
    return QPolygonF {QPointF(0, 0), QPointF(5000, 5000)};
}
