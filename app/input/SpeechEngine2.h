#pragma once

// Speech output: the engine base that all spoken feedback of the input
// controls goes through. The engines only read texts aloud. A backend
// (SpeechBackend.h) stands for the text-to-speech library; the engine owns it
// from Init until it is destroyed or restarted.

#include "app/input/SpeechBackend.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class QWidget;

class MSpeechEngine2 : public QObject
{
    Q_OBJECT

public:
    explicit MSpeechEngine2(QObject *parent = nullptr);
    ~MSpeechEngine2() override;

    int Speaker() const { return LSpeaker; }
    int Volume() const { return LVolume; }
    int Pitch() const { return LPitch; }
    int Speed() const { return LSpeed; }
    // The text-to-speech engine the backend uses; empty is the default one.
    QString EngineName() const { return LEngineName; }
    // Restarts on the new engine, keeping speaker, speed, pitch and volume.
    void SetEngineName(const QString &name);
    // The backend Init opened; null before.
    MSpeechBackend *Backend() const { return DSS.get(); }

    virtual void SetSpeaker(int value) = 0;
    virtual void SetVolume(int value) = 0;
    virtual void SetPitch(int value) = 0;
    // Clamps the speed and sets the pause between queued texts from it.
    virtual void SetSpeed(int value);
    // The language of voice index; "unknown" without an active engine.
    virtual QString VoiceLanguageName(int index);
    virtual void RestartEngine();
    virtual void PauseElapsed();
    virtual bool Init();
    virtual void Speak(const QString &text, bool wait) = 0;
    // The voice names, starting the engine first; noVoiceText alone when
    // there is none.
    virtual void AddVoices(QStringList &list);
    virtual bool SetupAvailable();
    // The settings dialog for engine, voice and speed.
    virtual void ShowSetupDialog(QWidget *owner, const QString &title);
    virtual void StopSpeaking() = 0;

    bool ListQueueWorking = false;
    bool ForceExit = false;
    bool DSSactive = false;
    QStringList SpeakWordList;
    int SAPIVersion = 0;
    QTimer PauseTimer;
    QTimer speaktimer;

    // The text a missing engine answers to Speak, and the voice list's only
    // line without an engine.
    static QString notActiveText();
    static QString noVoiceText();

protected:
    static int clampValue(int value); // 0 .. 20
    int clampSpeaker(int value, int voiceCount) const;
    int voiceCount() const;
    // Makes the backend; false when there is none. Active when it is
    // connected and has a voice.
    bool openBackend();
    void showNotActive();

    int LSpeaker = 0;
    int LVolume = 10;
    int LPitch = 10;
    int LSpeed = 10;
    QString LEngineName;
    std::unique_ptr<MSpeechBackend> DSS;
};
