#include "common/WidgetUtilities.h"

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

// Readable values in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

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
