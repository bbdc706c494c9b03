#include "common/WidgetUtilities.h"
#include "support/QtTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WidgetUtilities, StyleToolButtonsStylesOnlyToolButtons)
{
    QWidget form;
    auto *tool = new QToolButton(&form);
    tool->setAutoRaise(true);
    auto *push = new QPushButton(&form);
    const int pushSize = push->font().pointSize();

    StyleToolButtons({tool, push, nullptr});
    EXPECT_FALSE(tool->autoRaise());
    EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(tool->palette().color(QPalette::ButtonText), QColor(0x00, 0x37, 0x7B));
    EXPECT_EQ(tool->font().pointSize(), 10);
    EXPECT_EQ(push->font().pointSize(), pushSize);

    StyleToolButton(nullptr); // ignored
}

TEST(WidgetUtilities, PlaceToolButtonInTheGrid)
{
    QWidget form;
    auto *button = new QToolButton(&form);
    PlaceToolButton(2, 1, button, QStringLiteral("Projekt öffnen"), true, QStringLiteral("Öffnen"));
    EXPECT_EQ(button->pos(), QPoint(2 * 82 + 6, 1 * 82 + 6));
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), QStringLiteral("Öffnen"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Projekt öffnen"));

    PlaceToolButton(0, 0, button, QString(), false, QStringLiteral("Neu"));
    EXPECT_EQ(button->pos(), QPoint(6, 6));
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(button->text(), QStringLiteral("Neu"));
    EXPECT_TRUE(button->toolTip().isEmpty());
}

TEST(WidgetUtilities, CollectControlsWalksTheTreeParentsFirst)
{
    QWidget form;
    form.setObjectName(QStringLiteral("form"));
    auto *panel = new QFrame(&form);
    panel->setObjectName(QStringLiteral("panel"));
    auto *inner = new QToolButton(panel);
    inner->setObjectName(QStringLiteral("inner"));
    auto *edit = new QLineEdit(&form);
    edit->setObjectName(QStringLiteral("edit"));

    QList<QWidget *> list;
    CollectControls(&form, &list);
    QStringList names;
    for (const QWidget *w : list)
        if (!w->objectName().isEmpty()) // skip the line edit's own inner widgets
            names.append(w->objectName());
    EXPECT_EQ(names, (QStringList{"form", "panel", "inner", "edit"}));
    CollectControls(&form, nullptr); // ignored
}

TEST(WidgetUtilities, EnablingAndReleasingControls)
{
    QWidget form;
    auto *tool = new QToolButton(&form);
    tool->setCheckable(true);
    tool->setChecked(true);
    QAction action(QStringLiteral("Raster"));
    action.setCheckable(true);
    action.setChecked(true);
    auto *slider = new QSlider(&form);
    auto *combo = new QComboBox(&form);
    auto *radio = new QRadioButton(&form);
    auto *push = new QPushButton(&form);

    // Nothing happens without apply.
    SetComponentEnabled(tool, false, false);
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_TRUE(tool->isChecked());

    for (QObject *c : std::initializer_list<QObject *>{tool, &action, slider, combo, radio, push})
        SetComponentEnabled(c, true, false);
    EXPECT_FALSE(tool->isEnabled());
    EXPECT_FALSE(tool->isChecked()); // released before it was disabled
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(action.isChecked());
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(radio->isEnabled());
    EXPECT_TRUE(push->isEnabled()); // not one of the switched kinds

    EXPECT_FALSE(GetComponentEnabled(tool));
    EXPECT_FALSE(GetComponentEnabled(&action));
    EXPECT_FALSE(GetComponentEnabled(push)); // unknown kinds answer false
    SetComponentEnabled(tool, true, true);
    SetComponentEnabled(&action, true, true);
    EXPECT_TRUE(GetComponentEnabled(tool));
    EXPECT_TRUE(GetComponentEnabled(&action));
    EXPECT_FALSE(GetComponentEnabled(nullptr));

    // Releasing: only for a disabled state, only with apply.
    tool->setChecked(true);
    action.setChecked(true);
    ReleaseDisabledComponent(tool, true, true);
    ReleaseDisabledComponent(&action, false, false);
    EXPECT_TRUE(tool->isChecked());
    EXPECT_TRUE(action.isChecked());
    ReleaseDisabledComponent(tool, true, false);
    ReleaseDisabledComponent(&action, true, false);
    EXPECT_FALSE(tool->isChecked());
    EXPECT_FALSE(action.isChecked());
}
