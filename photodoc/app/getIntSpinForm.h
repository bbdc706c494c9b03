#pragma once

// A whole-number input from 1 to 999 (start 1). The caller sets the caption
// and the start value, calls selectAll and shows it modally; after OK it
// reads Value. Enter is OK, Escape is Cancel.

#include <QDialog>
#include <QString>

class QSpinBox;
class QPushButton;

class TgetIntSpinForm : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MinValue = 1;
    static constexpr int MaxValue = 999;

    explicit TgetIntSpinForm(QWidget *parent = nullptr);

    int Value() const;
    // Kept within MinValue .. MaxValue.
    void setValue(int value);
    void setFormCaption(const QString &caption) { setWindowTitle(caption); }
    void selectAll();

    QSpinBox *LMDSE_Value = nullptr;
    QPushButton *sbOK = nullptr;
    QPushButton *sbAbort = nullptr;
};
