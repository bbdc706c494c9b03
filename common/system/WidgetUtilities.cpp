#include "common/system/WidgetUtilities.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QPalette>
#include <QPicture>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace {

// A plain frame: labels, lists, text editors and scroll areas derive from
// QFrame too, and are no panels.
bool isPanel(const QObject *component)
{
    return component && component->metaObject() == &QFrame::staticMetaObject;
}

// The widgets whose enabled state the engine reads and switches.
bool isSwitchable(const QObject *component)
{
    return qobject_cast<const QToolButton *>(component) || qobject_cast<const QSlider *>(component)
           || isPanel(component) || qobject_cast<const QComboBox *>(component);
}

// An image of the engine's forms is a label that shows a picture; a label
// that shows text is none.
bool isImage(const QObject *component)
{
    const auto *label = qobject_cast<const QLabel *>(component);
    return label && (!label->pixmap().isNull() || !label->picture().isNull() || label->movie());
}

void release(QToolButton *button)
{
    if (button->isCheckable())
        button->setChecked(false);
    button->setDown(false);
    button->update();
}

} // namespace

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
    // The blue is for enabled buttons only: a disabled one keeps the style's
    // grey, so that it looks disabled.
    QPalette palette = button->palette();
    const QColor blue(0x00, 0x37, 0x7B);
    palette.setColor(QPalette::Active, QPalette::ButtonText, blue);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, blue);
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

void CollectControls(QWidget *control, QList<QWidget *> *list)
{
    if (!list || !control)
        return;
    list->append(control);
    const QList<QWidget *> children =
        control->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        CollectControls(child, list);
}

bool GetComponentEnabled(const QObject *component)
{
    if (const auto *action = qobject_cast<const QAction *>(component))
        return action->isEnabled();
    if (isSwitchable(component))
        return static_cast<const QWidget *>(component)->isEnabled();
    return false;
}

void SetComponentEnabled(QObject *component, bool apply, bool enabled)
{
    if (!apply || !component)
        return;
    if (auto *button = qobject_cast<QToolButton *>(component)) {
        if (!enabled)
            release(button);
        if (button->isEnabled() != enabled)
            button->setEnabled(enabled);
    } else if (auto *action = qobject_cast<QAction *>(component)) {
        if (!enabled)
            action->setChecked(false);
        action->setEnabled(enabled);
    } else if (isSwitchable(component) || qobject_cast<QRadioButton *>(component) || isImage(component)) {
        static_cast<QWidget *>(component)->setEnabled(enabled);
    }
}

void ReleaseDisabledComponent(QObject *component, bool apply, bool enabled)
{
    if (!apply || enabled || !component)
        return;
    if (auto *button = qobject_cast<QToolButton *>(component)) {
        if (button->isDown() || button->isChecked())
            release(button);
    } else if (auto *action = qobject_cast<QAction *>(component)) {
        if (action->isChecked())
            action->setChecked(false);
    }
}
