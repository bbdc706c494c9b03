#pragma once

// A memo that attaches the ink window when it gets the focus or is tapped
// and speaks its name (and, with SpeakContent, its text).

#include "app/input/TabletFeedback.h"

#include <QPlainTextEdit>
#include <QPointer>

class twTabletMemo2 : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit twTabletMemo2(QWidget *parent = nullptr);

    twInkWindow2 *InkWindow() const { return LInkWindow; }
    void SetInkWindow(twInkWindow2 *window) { LInkWindow = window; }
    bool NumbersOnly = false;
    bool SpeakLetters = false;
    QPointer<QAbstractButton> FinalButton;
    bool HiddenPanel = false;
    QString SpeakTextOnEnter;
    bool SpeakContent = false;

    void SetFocus(bool panelInvisible = false);
    void HidePanel();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void attach(bool show);

    QPointer<twInkWindow2> LInkWindow;
};
