#pragma once

// The choices of the speech settings dialog: engine, voice and speed. The
// voices of another engine are listed from a backend opened just for that;
// nothing reaches the speech engine before apply().

#include <QString>
#include <QStringList>

class MSpeechEngine2;

class MSpeechSetup
{
public:
    explicit MSpeechSetup(MSpeechEngine2 &engine);

    QStringList engines() const { return engines_; }
    int engineIndex() const { return engineIndex_; }
    // Lists the voices of that engine; the voice falls back to the first.
    void selectEngine(int index);

    // The voice names, or noVoiceText alone when the engine has none.
    QStringList voices() const { return voices_; }
    int voiceIndex() const { return voiceIndex_; }
    void selectVoice(int index);
    bool hasVoices() const { return hasVoices_; }

    int speed() const { return speed_; } // 0 .. 20
    void setSpeed(int value);

    // Gives the engine the chosen engine, voice and speed.
    void apply();

private:
    void setVoices(const QStringList &voices);

    MSpeechEngine2 &engine_;
    QStringList engines_;
    int engineIndex_ = -1;
    int startEngineIndex_ = -1;
    QStringList voices_;
    bool hasVoices_ = false;
    int voiceIndex_ = 0;
    int speed_ = 10;
};
