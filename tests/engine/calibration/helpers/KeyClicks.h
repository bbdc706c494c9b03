#pragma once

// Key presses as the user types them, sent to one widget.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace keys {

inline void click(QWidget *target, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

inline void type(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : c == u'.' ? Qt::Key_Period : c == u',' ? Qt::Key_Comma : Qt::Key_A;
        click(target, key, QString(c));
    }
}

} // namespace keys
