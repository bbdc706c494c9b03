#include "engine/calibration/CalibrationNumPad.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>

twCalibrationNumPad::twCalibrationNumPad(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TouchKeyboard1"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    auto add = [&](const QString &caption, int key, const QString &text, int row, int column, int span = 1) {
        auto *button = new QPushButton(caption, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QFont font = button->font();
        font.setPointSizeF(font.pointSizeF() * 1.4);
        button->setFont(font);
        connect(button, &QPushButton::clicked, this, [this, key, text] { send(key, text); });
        grid->addWidget(button, row, column, 1, span);
        m_keys.append(button);
    };
    const char *digits[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3"};
    for (int i = 0; i < 9; ++i) {
        const QString d = QLatin1String(digits[i]);
        add(d, Qt::Key_0 + d.toInt(), d, i / 3, i % 3);
    }
    add(QStringLiteral("0"), Qt::Key_0, QStringLiteral("0"), 3, 0);
    const QString separator = QLocale().decimalPoint();
    add(separator, separator == QLatin1String(",") ? Qt::Key_Comma : Qt::Key_Period, separator, 3, 1);
    add(QStringLiteral("\u2190"), Qt::Key_Backspace, QString(), 3, 2);
    add(tr("Enter"), Qt::Key_Return, QStringLiteral("\r"), 4, 0, 3);
}

QPushButton *twCalibrationNumPad::key(const QString &caption) const
{
    for (QPushButton *button : m_keys)
        if (button->text() == caption)
            return button;
    return nullptr;
}

void twCalibrationNumPad::send(int key, const QString &text)
{
    QWidget *target = window() ? window()->focusWidget() : nullptr;
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}
