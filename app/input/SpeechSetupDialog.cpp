#include "app/input/SpeechSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

MSpeechSetupDialog::MSpeechSetupDialog(MSpeechEngine2 &engine, QWidget *parent)
    : QDialog(parent), setup_(engine)
{
    setObjectName(QStringLiteral("SpeechSetupDialog"));
    setWindowTitle(tr("Sprachausgabe"));

    EngineCombo = new QComboBox(this);
    EngineCombo->setObjectName(QStringLiteral("EngineCombo"));
    EngineCombo->addItems(setup_.engines());
    EngineCombo->setCurrentIndex(setup_.engineIndex());
    EngineCombo->setEnabled(setup_.engines().size() > 1);

    VoiceCombo = new QComboBox(this);
    VoiceCombo->setObjectName(QStringLiteral("VoiceCombo"));
    VoiceCombo->setMinimumContentsLength(24);
    fillVoices();

    SpeedSlider = new QSlider(Qt::Horizontal, this);
    SpeedSlider->setObjectName(QStringLiteral("SpeedSlider"));
    SpeedSlider->setRange(0, 20);
    SpeedSlider->setPageStep(5);
    SpeedSlider->setTickPosition(QSlider::TicksBelow);
    SpeedSlider->setTickInterval(5);
    SpeedSlider->setValue(setup_.speed());
    SpeedValue = new QLabel(QString::number(setup_.speed()), this);
    SpeedValue->setMinimumWidth(SpeedValue->fontMetrics().horizontalAdvance(QStringLiteral("20")) + 4);
    auto *speedRow = new QHBoxLayout;
    speedRow->addWidget(SpeedSlider, 1);
    speedRow->addWidget(SpeedValue);

    auto *form = new QFormLayout;
    form->addRow(tr("Engine:"), EngineCombo);
    form->addRow(tr("Stimme:"), VoiceCombo);
    form->addRow(tr("Geschwindigkeit:"), speedRow);

    auto *buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(EngineCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        setup_.selectEngine(index);
        fillVoices();
    });
    connect(VoiceCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            setup_.selectVoice(index);
    });
    connect(SpeedSlider, &QSlider::valueChanged, this, [this](int value) {
        setup_.setSpeed(value);
        SpeedValue->setNum(setup_.speed());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void MSpeechSetupDialog::fillVoices()
{
    const QSignalBlocker block(VoiceCombo);
    VoiceCombo->clear();
    VoiceCombo->addItems(setup_.voices());
    VoiceCombo->setCurrentIndex(setup_.voiceIndex());
    VoiceCombo->setEnabled(setup_.hasVoices());
}
