#pragma once

// The text entry dialog: a memo, an ink window below it and the touch
// keyboard in its "Standard" layout; three buttons type "@", "€" and "\".

#include "app/input/FormCreated.h"

#include <QDialog>

class QPushButton;
class QWidget;
class twInkWindow2;
class twTabletMemo2;
class twTouchKeyboard;

class TFString : public QDialog
{
    Q_OBJECT

public:
    explicit TFString(QWidget *parent = nullptr);

    static bool Execute(
        QString &value, bool withInk, const TFormCreated &formCreated = {}, QWidget *parent = nullptr);

    twTabletMemo2 *EValue = nullptr;
    twInkWindow2 *InkWindow = nullptr;
    twTouchKeyboard *Keyboard = nullptr;
    QWidget *Bar = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *ApplyButton = nullptr;
    QPushButton *AtButton = nullptr;
    QPushButton *EuroButton = nullptr;
    QPushButton *BackslashButton = nullptr;

    void fill(const QString &value, bool withInk);
    // Types a character into the memo as the keyboard would.
    void typeCharacter(const QString &character);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSpecialButtons();
};
