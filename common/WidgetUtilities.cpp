#include "common/WidgetUtilities.h"

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

void StyleToolButton(QAbstractButton *button)
{
    if (!button)
        return;
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        tool->setAutoRaise(false);
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else if (auto *push = qobject_cast<QPushButton *>(button)) {
        push->setFlat(false);
    }
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor(0x00, 0x37, 0x7B));
    button->setPalette(palette);
    QFont font = button->font();
    font.setPointSize(10);
    button->setFont(font);
}

void StyleToolButtons(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls)
        if (auto *tool = qobject_cast<QToolButton *>(control))
            StyleToolButton(tool);
}

void PlaceToolButton(int column, int row, QAbstractButton *button, const QString &hint,
                     bool visible, const QString &caption)
{
    if (!button)
        return;
    button->move(column * 82 + 6, row * 82 + 6);
    button->setVisible(visible);
    button->setText(caption);
    // An empty tool tip is never shown.
    button->setToolTip(hint);
}
