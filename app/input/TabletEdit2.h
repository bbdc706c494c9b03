#pragma once

// A single-line field that attaches the ink window when it gets the focus or
// is tapped, speaks its name and value, remembers where its value came from
// (laser values show in bold) and has an optional embedded calculator.

#include "app/input/TabletFeedback.h"
#include "common/records/Enumerations.h"

using CommonStructs::MMeasureOrigin;

#include <QLineEdit>
#include <QPointer>

class twTabletEdit2 : public QLineEdit
{
    Q_OBJECT

public:
    explicit twTabletEdit2(QWidget *parent = nullptr);

    twInkWindow2 *InkWindow() const { return LInkWindow; }
    void SetInkWindow(twInkWindow2 *window) { LInkWindow = window; }
    bool NumbersOnly = false;
    bool SpeakLetters = false;
    QPointer<QAbstractButton> FinalButton;
    bool HiddenPanel = false;
    QString SpeakTextOnEnter;
    bool EmbeddedCalculator = false;
    bool AlreadyCalced = false;

    MMeasureOrigin LastValueOrigin() const { return llastValueOrigin; }
    void SetLastValueOrigin(MMeasureOrigin origin);

    void SetFocus(bool panelInvisible = false);
    void HidePanel();
    void SetText(const QString &text, MMeasureOrigin origin);
    void SetSelText(const QString &text, MMeasureOrigin origin);
    // Runs the calculator; true when the text held a calculation (two
    // numbers or more), whose result then replaces the text.
    bool Calc();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MTabletInkLink link() const;
    void attach(bool show);
    void updateLook();

    QPointer<twInkWindow2> LInkWindow;
    MMeasureOrigin llastValueOrigin = MMeasureOrigin::moNotDefined;
};
