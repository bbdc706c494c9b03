#include "common/system/WidgetUtilities.h"
#include "support/QtTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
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
    EXPECT_EQ(tool->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0x00, 0x37, 0x7B));
    // A disabled button keeps the style's grey.
    EXPECT_EQ(tool->palette().color(QPalette::Disabled, QPalette::ButtonText),
        QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
    EXPECT_EQ(tool->font().pointSize(), 10);
    EXPECT_EQ(push->font().pointSize(), pushSize);

    StyleToolButton(nullptr); // ignored
}

// What the user sees: the styled caption is blue while the button is
// enabled and drawn in the style's disabled colour while it is not.
TEST(WidgetUtilities, AStyledButtonIsDrawnDisabledWhenDisabled)
{
    QWidget form;
    form.resize(200, 100);
    auto *button = new QToolButton(&form);
    button->setText(QStringLiteral("MMMMMM"));
    button->setGeometry(0, 0, 120, 60);
    StyleToolButton(button);
    form.show();
    const auto bluePixels = [&] {
        const QImage shot = button->grab().toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                count += c.blue() > 90 && c.blue() - c.red() > 60 && c.blue() - c.green() > 40;
            }
        return count;
    };
    EXPECT_GT(bluePixels(), 20);
    button->setEnabled(false);
    EXPECT_EQ(bluePixels(), 0);
    // Also when the window is not the active one.
    button->setEnabled(true);
    form.setWindowState(Qt::WindowMinimized);
    button->setEnabled(false);
    EXPECT_EQ(bluePixels(), 0);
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

TEST(WidgetUtilities, OnlyTheEngineKindsAreSwitched)
{
    QWidget form;
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    auto *image = new QLabel(&form);
    image->setPixmap(pixmap);
    QPicture drawing;
    QPainter(&drawing).drawLine(0, 0, 3, 3);
    auto *drawn = new QLabel(&form);
    drawn->setPicture(drawing);
    auto *text = new QLabel(QStringLiteral("Fläche"), &form);
    // A picture label that later shows text is a text label.
    auto *replaced = new QLabel(&form);
    replaced->setPixmap(pixmap);
    replaced->setText(QStringLiteral("Länge"));
    struct Case {
        const char *kind;
        QWidget *widget;
        bool read;     // GetComponentEnabled answers its state
        bool switched; // SetComponentEnabled changes it
    } cases[] = {
        {"panel", new QFrame(&form), true, true},
        {"slider", new QSlider(&form), true, true},
        {"combo box", new QComboBox(&form), true, true},
        {"radio button", new QRadioButton(&form), false, true},
        {"image", image, false, true},
        {"drawn image", drawn, false, true},
        {"text label", text, false, false},
        {"label that turned to text", replaced, false, false},
        {"empty label", new QLabel(&form), false, false},
        // Widgets built on QFrame or QAbstractSlider that are none of these.
        {"push button", new QPushButton(&form), false, false},
        {"list", new QListWidget(&form), false, false},
        {"text editor", new QTextEdit(&form), false, false},
        {"scroll area", new QScrollArea(&form), false, false},
        {"scroll bar", new QScrollBar(&form), false, false},
        {"group box", new QGroupBox(&form), false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GetComponentEnabled(c.widget), c.read) << c.kind;
        SetComponentEnabled(c.widget, true, false);
        EXPECT_EQ(c.widget->isEnabled(), !c.switched) << c.kind;
        EXPECT_FALSE(GetComponentEnabled(c.widget)) << c.kind;
        SetComponentEnabled(c.widget, true, true);
        EXPECT_TRUE(c.widget->isEnabled()) << c.kind;
    }
    EXPECT_FALSE(GetComponentEnabled(nullptr));
    SetComponentEnabled(nullptr, true, false); // ignored
}

TEST(WidgetUtilities, EnablingAndReleasingToolButtonsAndActions)
{
    QWidget form;
    auto *tool = new QToolButton(&form);
    tool->setCheckable(true);
    tool->setChecked(true);
    QAction action(QStringLiteral("Raster"));
    action.setCheckable(true);
    action.setChecked(true);

    // Nothing happens without apply.
    SetComponentEnabled(tool, false, false);
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_TRUE(tool->isChecked());

    SetComponentEnabled(tool, true, false);
    SetComponentEnabled(&action, true, false);
    EXPECT_FALSE(tool->isEnabled());
    EXPECT_FALSE(tool->isChecked()); // released before it was disabled
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(action.isChecked());

    EXPECT_FALSE(GetComponentEnabled(tool));
    EXPECT_FALSE(GetComponentEnabled(&action));
    SetComponentEnabled(tool, true, true);
    SetComponentEnabled(&action, true, true);
    EXPECT_TRUE(GetComponentEnabled(tool));
    EXPECT_TRUE(GetComponentEnabled(&action));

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
