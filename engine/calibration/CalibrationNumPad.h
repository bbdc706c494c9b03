#pragma once

// A numeric touch pad for the calibration's value boxes: digits, the
// decimal separator, backspace and Enter. A touch sends the key to the
// focused control of the pad's own window; the pad never takes the focus.

#include <QWidget>

class QPushButton;

class twCalibrationNumPad : public QWidget
{
    Q_OBJECT

public:
    explicit twCalibrationNumPad(QWidget *parent = nullptr);

    // The key buttons in reading order: 7 8 9 / 4 5 6 / 1 2 3 / 0 , <- /
    // Enter across the last row.
    const QList<QPushButton *> &keys() const { return m_keys; }
    // The button with the caption, null when there is none.
    QPushButton *key(const QString &caption) const;

private:
    void send(int key, const QString &text);

    QList<QPushButton *> m_keys;
};
