#pragma once

// The speech settings dialog: engine, voice and speed of a speech engine,
// thin over MSpeechSetup.

#include "app/input/SpeechSetup.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

class MSpeechSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MSpeechSetupDialog(MSpeechEngine2 &engine, QWidget *parent = nullptr);

    // Gives the engine what the dialog shows.
    void apply() { setup_.apply(); }
    const MSpeechSetup &setup() const { return setup_; }

    QComboBox *EngineCombo = nullptr;
    QComboBox *VoiceCombo = nullptr;
    QSlider *SpeedSlider = nullptr;
    QLabel *SpeedValue = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;

private:
    void fillVoices();

    MSpeechSetup setup_;
};
