#include "engine/control/controller/LogicalFrontendLookup.h"

#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"

#include <QAction>
#include <QWidget>

namespace logicalfrontend {

bool isEnabled(const QObject *c)
{
    if (const auto *action = qobject_cast<const QAction *>(c))
        return action->isEnabled();
    if (const auto *widget = qobject_cast<const QWidget *>(c))
        return widget->isEnabled();
    return false;
}

void setEnabled(QObject *c, bool enabled)
{
    if (auto *action = qobject_cast<QAction *>(c))
        action->setEnabled(enabled);
    else if (auto *widget = qobject_cast<QWidget *>(c))
        widget->setEnabled(enabled);
}

void release(QObject *c)
{
    if (auto *button = qobject_cast<MSpeedButton *>(c))
        button->setDown(false);
    else if (auto *action = qobject_cast<QAction *>(c); action && action->isCheckable())
        action->setChecked(false);
}

bool isDownOrChecked(const QObject *c)
{
    if (const auto *button = qobject_cast<const MSpeedButton *>(c))
        return button->Down();
    const auto *action = qobject_cast<const QAction *>(c);
    return action && action->isChecked();
}

void press(QObject *c)
{
    if (auto *button = qobject_cast<MSpeedButton *>(c))
        button->setDown(true);
    else if (auto *action = qobject_cast<QAction *>(c); action && action->isCheckable())
        action->setChecked(true);
}

void setVisible(QObject *c, bool visible)
{
    if (auto *action = qobject_cast<QAction *>(c))
        action->setVisible(visible);
    else if (auto *widget = qobject_cast<QWidget *>(c))
        widget->setVisible(visible);
}

QObject *findControl(
    const TGUIControlForm *main, const TGUIControlFormOutSourced *toolForm, const QString &name)
{
    if (toolForm)
        if (QObject *c = toolForm->control<QObject>(name))
            return c;
    if (!main)
        return nullptr;
    if (MSpeedButton *button = main->speedButton(name))
        return button;
    if (QAction *item = main->menuItem(name))
        return item;
    return main->component(name);
}

QObject *control(const QString &name)
{
    return findControl(TGUIControlForm::instance(), TGUIControlFormOutSourced::instance(), name);
}

} // namespace logicalfrontend
