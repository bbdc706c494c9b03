#include "app/input/TabletEdit2.h"

#include "app/input/ChainCalculator.h"
#include "app/input/InkSettings.h"
#include "app/input/InkWindow2.h"
#include "common/enginehelpers/EngineNumbers.h"

#include <QKeyEvent>

#include <cmath>

twTabletEdit2::twTabletEdit2(QWidget *parent) : QLineEdit(parent) { }

MTabletInkLink twTabletEdit2::link() const
{
    return {LInkWindow, NumbersOnly, SpeakLetters, FinalButton};
}

void twTabletEdit2::attach(bool show)
{
    AttachInkWindow(link(), this, cursorPosition(), show);
}

void twTabletEdit2::SetLastValueOrigin(MMeasureOrigin origin)
{
    if (origin == llastValueOrigin)
        return;
    llastValueOrigin = origin;
    updateLook();
}

void twTabletEdit2::updateLook()
{
    QFont f = font();
    f.setBold(llastValueOrigin == MMeasureOrigin::moFromLaser);
    setFont(f);
    if (EmbeddedCalculator && InkWindow2::CalculatorColor != QColor(Qt::yellow)) {
        QPalette p = palette();
        p.setColor(QPalette::Base, InkWindow2::CalculatorColor);
        setPalette(p);
    }
    update();
}

void twTabletEdit2::SetFocus(bool panelInvisible)
{
    HiddenPanel = panelInvisible;
    attach(!panelInvisible);
    setFocus();
}

void twTabletEdit2::HidePanel()
{
    attach(false);
}

void twTabletEdit2::SetText(const QString &text, MMeasureOrigin origin)
{
    setText(text);
    SetLastValueOrigin(origin);
}

void twTabletEdit2::SetSelText(const QString &text, MMeasureOrigin origin)
{
    insert(text);
    SetLastValueOrigin(origin);
}

bool twTabletEdit2::Calc()
{
    const MChainResult result = EvaluateChain(text());
    if (result.numbers < 2)
        return false;
    AlreadyCalced = true;
    // A division by zero leaves the text as it was.
    if (std::isfinite(result.value))
        SetText(FloatToStrGeneral(result.value, QLocale()), MMeasureOrigin::moCalced);
    if (InkWindow2::SpeakCalculationResult) {
        QString spoken = tr("ist gleich");
        if (text().startsWith(QLatin1Char('-')))
            spoken += tr("minus");
        twInkWindow2::Speak(spoken + text());
    }
    return true;
}

bool twTabletEdit2::event(QEvent *event)
{
    // Tab stays in the field rather than moving the focus.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            SetLastValueOrigin(MMeasureOrigin::moFromInput);
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void twTabletEdit2::focusInEvent(QFocusEvent *event)
{
    AlreadyCalced = false;
    attach(true);
    QLineEdit::focusInEvent(event);
    selectAll();
    SpeakOnFocusChange(true, SpeakTextOnEnter, text(), true);
}

void twTabletEdit2::focusOutEvent(QFocusEvent *event)
{
    attach(false);
    const bool calculated = EmbeddedCalculator && (Calc() || AlreadyCalced);
    if (!calculated)
        SpeakOnFocusChange(false, SpeakTextOnEnter, text(), true);
    QLineEdit::focusOutEvent(event);
}

void twTabletEdit2::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        attach(true);
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit customContextMenuRequested(QPoint(0, 0));
}

void twTabletEdit2::keyPressEvent(QKeyEvent *event)
{
    SetLastValueOrigin(MMeasureOrigin::moFromInput);
    if (event->key() == Qt::Key_Escape && LInkWindow && LInkWindow->IsInkWindowVisible()) {
        LInkWindow->HidePanel();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && EmbeddedCalculator)
        Calc();
    QLineEdit::keyPressEvent(event);
    // Enter is the field's (returnPressed), never the dialog's default button.
    if (enter)
        event->accept();
}
