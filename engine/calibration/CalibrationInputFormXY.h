#pragma once

// The width with its matching height for a scale line laid along the
// calibration grid: the two boxes follow each other by the grid's aspect.

#include "engine/calibration/CalibrationInputForm.h"

class TCalibrationInputFormXY : public TCalibrationInputFormBase
{
    Q_OBJECT

public:
    explicit TCalibrationInputFormXY(QWidget *parent = nullptr);

    int Execute(MCalibrationMeasureType type, double dValue);

    // |q2 q3| / |q2 q1| of the project's calibration grid, 1 without one.
    static double GridRatio();

    QComboBox *MeasureCBX = nullptr;
    QComboBox *MeasureCBY = nullptr;
    QLabel *UnitLabelX = nullptr;
    QLabel *UnitLabelY = nullptr;

protected:
    QString valueText() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void MeasureCBXChange(const QString &text);
    void MeasureCBYChange(const QString &text);

    bool m_coupling = false;
};
