#include "app/input/TabletMemo2.h"

#include "app/input/InkWindow2.h"

#include <QKeyEvent>

twTabletMemo2::twTabletMemo2(QWidget *parent) : QPlainTextEdit(parent) { }

void twTabletMemo2::attach(bool show)
{
    AttachInkWindow(
        {LInkWindow, NumbersOnly, SpeakLetters, FinalButton}, this, textCursor().position(), show);
}

void twTabletMemo2::SetFocus(bool panelInvisible)
{
    HiddenPanel = panelInvisible;
    attach(!panelInvisible);
    setFocus();
}

void twTabletMemo2::HidePanel()
{
    attach(false);
}

void twTabletMemo2::focusInEvent(QFocusEvent *event)
{
    attach(true);
    QPlainTextEdit::focusInEvent(event);
    selectAll();
    SpeakOnFocusChange(true, SpeakTextOnEnter, toPlainText(), SpeakContent);
}

void twTabletMemo2::focusOutEvent(QFocusEvent *event)
{
    attach(false);
    SpeakOnFocusChange(false, SpeakTextOnEnter, toPlainText(), SpeakContent);
    QPlainTextEdit::focusOutEvent(event);
}

void twTabletMemo2::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        attach(true);
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit customContextMenuRequested(QPoint(0, 0));
}

void twTabletMemo2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && LInkWindow && LInkWindow->IsInkWindowVisible()) {
        LInkWindow->HidePanel();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    // Keys stay in the memo: no default or cancel button of the form.
    if (event->key() != Qt::Key_Escape)
        event->accept();
}
