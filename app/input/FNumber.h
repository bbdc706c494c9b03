#pragma once

// The number entry dialog: a right-aligned field, an ink window for numbers
// and the touch keyboard in its "NumPad" layout, whose decimal key is there
// only for non-integers.

#include "app/input/FormCreated.h"

#include <QDialog>

class QPushButton;
class twInkWindow2;
class twTabletEdit2;
class twTouchKeyboard;

class TFNumber : public QDialog
{
    Q_OBJECT

public:
    explicit TFNumber(QWidget *parent = nullptr);

    static bool Execute(QString &value, bool isInteger, bool withInk, const TFormCreated &formCreated = {},
        QWidget *parent = nullptr);

    twTabletEdit2 *EValue = nullptr;
    twInkWindow2 *InkWindow = nullptr;
    twTouchKeyboard *Keyboard = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *OkButton = nullptr; // invisible: the ink window's final button

    void fill(const QString &value, bool isInteger, bool withInk);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
