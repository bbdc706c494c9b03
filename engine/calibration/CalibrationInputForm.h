#pragma once

// The two touch dialogs that ask the real length of a calibration
// reference: one value (horizontal, vertical or scale line) and a width
// with its matching height (a scale line along the grid). Both keep the
// accepted values in centimetres between questions.

#include "engine/calibration/vxCalibrationClass.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class twCalibrationNumPad;

enum class MCalibrationMeasureType : std::uint8_t {
    cmNone,
    cmWidth,
    cmHeight,
};

// What both dialogs share: the stored values, the calibration list with the
// measure button, the value lists and the key filter of the value boxes.
class TCalibrationInputFormBase : public QDialog
{
    Q_OBJECT

public:
    // Modal results of the buttons.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;
    static constexpr int mrMeasure = 4;

    double cWidth() const { return dWidth; }
    double cHeight() const { return dHeight; }
    // The stretch chosen in the calibration list, or -1.
    int StretchIndex() const;

    void Reset();
    // The text of the value box, in the user's unit, lies in 0.1 .. 100000 cm.
    bool IsCalibrationValueValid() const;
    // The stored values fit the step of the project's calibration.
    bool AreCalibrationValuesValid() const;
    static bool AreCalibrationValuesValid(
        vxCalibrationAction step, MCalibrationMeasureType cmType, double dWidth, double dHeight);
    static bool IsInRange(double cm);

    double dWidth = 0;
    double dHeight = 0;
    MCalibrationMeasureType cmType = MCalibrationMeasureType::cmNone;

    QLabel *MeasureLabel = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *MeasureBtn = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *CalibrationCB = nullptr;
    twCalibrationNumPad *TouchKeyboard1 = nullptr;

protected:
    explicit TCalibrationInputFormBase(QWidget *parent);

    // The box whose text IsCalibrationValueValid reads.
    virtual QString valueText() const = 0;
    // The distinct reference values of all stretches, then dValue (> 0) as
    // the box's text, else 0.
    static void fillValueList(QComboBox *box, double dValue);
    // Enabled (with "Messen") only for a project of more than one room.
    void fillCalibrationList();
    // The modal loop through the prompt, told to the action class; then the
    // result: 0 with the value stored, 1 for "Messen", -1 otherwise.
    int runModal();
    // Passes a typed character through the unit's input filter; true when
    // the event was handled here.
    static bool filterKey(QWidget *box, const QString &text, QKeyEvent *event);
    void buildButtons(QWidget *parent);

    virtual void afterModal() { }
};

class TCalibrationInputForm : public TCalibrationInputFormBase
{
    Q_OBJECT

public:
    explicit TCalibrationInputForm(QWidget *parent = nullptr);

    int Execute(MCalibrationMeasureType type, double dValue, const QString &CLabel);

    QLineEdit *MeasureE = nullptr;
    QLabel *UnitLabel = nullptr;
    QComboBox *MeasureCB = nullptr;

protected:
    QString valueText() const override;
    void afterModal() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
