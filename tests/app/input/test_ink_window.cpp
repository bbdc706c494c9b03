// The ink window as a window: its panels and buttons, the fraction panel,
// strokes drawn on the writing area, attaching fields, and its picture.

#include "app/input/InkSettings.h"
#include "app/input/InkWindow2.h"
#include "app/input/Panel2.h"

#include "helpers/FakeInput.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

void drawStroke(QWidget *area, QPoint from, QPoint to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, area->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    QMouseEvent move(
        QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QMouseEvent release(
        QEvent::MouseButtonRelease, to, area->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &release);
}

} // namespace

TEST(InkWindow, BuildsItsPanelsAndButtons)
{
    InkSettingsGuard settings;
    InkWindow2::InkUnitSystem = 1;
    twInkWindow2 ink;
    ink.resize(500, 87);
    ink.ShowPanel();
    ASSERT_TRUE(ink.Created);
    EXPECT_EQ(ink.height(), 87);
    EXPECT_EQ(ink.writingArea()->geometry(), QRect(4, 2, 500 - 167, 83));
    EXPECT_EQ(ink.buttonBlock()->geometry().topLeft(), QPoint(350, 0));
    EXPECT_EQ(ink.button(QStringLiteral("CLOSE"))->geometry(), QRect(110, 27, 38, 57));
    EXPECT_EQ(ink.button(QStringLiteral("POINT5"))->text(), QStringLiteral(",5"));
    EXPECT_TRUE(ink.button(QStringLiteral("ENTER"))->isEnabled());
    EXPECT_FALSE(ink.fractionPanel()->isVisible());
    EXPECT_TRUE(SaveTestShot(ink, QStringLiteral("ink_window")));

    ink.SetButtonsOnLeftSide(true);
    EXPECT_EQ(ink.writingArea()->x(), 163);
    EXPECT_EQ(ink.buttonBlock()->x(), 4);
    EXPECT_EQ(ink.button(QStringLiteral("CLOSE"))->x(), 106);
    ink.SetButtonsVisible(false);
    EXPECT_FALSE(ink.buttonBlock()->isVisible());
    EXPECT_EQ(ink.writingArea()->width(), 500 - 167 + 146);

    ink.HidePanel();
    EXPECT_FALSE(ink.button(QStringLiteral("ENTER"))->isEnabled());
    ink.ShowPanel();
    bool canClose = false;
    ink.OnCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_FALSE(ink.button(QStringLiteral("ENTER"))->isEnabled());
    ink.DestroyPanel();
    EXPECT_FALSE(ink.Created);
    EXPECT_EQ(ink.button(QStringLiteral("ENTER")), nullptr);
}

TEST(InkWindow, HiddenOrDisabledPanelIsNeverBuilt)
{
    InkSettingsGuard settings;
    twInkWindow2 hidden;
    hidden.HiddenPanel = true;
    hidden.ShowPanel();
    EXPECT_FALSE(hidden.Created);
    twInkWindow2 disabled;
    disabled.TabletPanelEnabled = false;
    disabled.ShowPanel();
    EXPECT_FALSE(disabled.Created);
}

TEST(InkWindow, FractionPanelOfSixteenths)
{
    InkSettingsGuard settings;
    InkWindow2::InkUnitSystem = 3;
    InkWindow2::InkFractionDenominator = 16;
    QWidget form;
    auto *edit = new QLineEdit(&form);
    auto *ink = new twInkWindow2(&form);
    ink->setGeometry(0, 40, 500, 87);
    ink->SetAttachedControl(edit);
    ink->ShowPanel();
    EXPECT_EQ(ink->button(QStringLiteral("POINT5"))->text(), QStringLiteral("n/m"));
    EXPECT_EQ(ink->button(QStringLiteral("POINT"))->text(), QStringLiteral("'"));
    form.resize(500, 140);
    form.show();
    ink->clickButton(QStringLiteral("POINT5"));
    EXPECT_TRUE(ink->fractionPanel()->isVisible());
    EXPECT_FALSE(ink->buttonBlock()->isVisible());
    ASSERT_EQ(ink->fractionButtons().size(), 16);
    EXPECT_EQ(ink->fractionButtons().at(1)->text(), QStringLiteral("1/8"));
    EXPECT_TRUE(SaveTestShot(form, QStringLiteral("ink_window_fractions")));
    ink->fractionButtons().at(11)->click();
    EXPECT_EQ(edit->text(), QStringLiteral(" 12/16'"));
    EXPECT_FALSE(ink->fractionPanel()->isVisible());
    EXPECT_TRUE(ink->buttonBlock()->isVisible());
    // A new denominator is picked up when the panel is used again.
    InkWindow2::InkFractionDenominator = 2;
    ink->ShowPanel();
    EXPECT_EQ(ink->button(QStringLiteral("POINT5"))->text(), QStringLiteral("\u00BD"));
}

TEST(InkWindow, UnsetUnitSystemKeepsTheButtonBlockReachable)
{
    InkSettingsGuard settings;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget form;
    auto *edit = new QLineEdit(&form);
    auto *ink = new twInkWindow2(&form);
    ink->setGeometry(0, 40, 500, 87);
    ink->SetAttachedControl(edit);
    ink->ShowPanel();
    form.show();
    ink->clickButton(QStringLiteral("POINT5"));
    EXPECT_EQ(edit->text(), QStringLiteral(".5 "));
    EXPECT_TRUE(ink->buttonBlock()->isVisible());
    EXPECT_FALSE(ink->fractionPanel()->isVisible());
    QLocale::setDefault(QLocale::c());
}

TEST(InkWindow, StrokesOnTheWritingAreaWithoutRecognizerAreDeletedAndTheUserIsTold)
{
    InkSettingsGuard settings;
    ScriptedPromptGuard prompts;
    InkWindow2::InkInputEnabled = true;
    QWidget form;
    auto *edit = new QLineEdit(QStringLiteral("12"), &form);
    auto *ink = new twInkWindow2(&form);
    ink->setGeometry(0, 40, 500, 87);
    ink->SetAttachedControl(edit);
    ink->ShowPanel();
    form.show();
    EXPECT_TRUE(ink->IsInkWindowVisible());
    drawStroke(ink->writingArea(), QPoint(10, 10), QPoint(60, 60));
    EXPECT_EQ(ink->input().strokes().size(), 1);
    EXPECT_TRUE(ink->RecognizeText());
    EXPECT_TRUE(ink->input().strokes().isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(prompts->messages().size(), 1);
    ink->HidePanel();
    EXPECT_FALSE(ink->IsInkWindowVisible());
    drawStroke(ink->writingArea(), QPoint(10, 10), QPoint(60, 60));
    EXPECT_TRUE(ink->input().strokes().isEmpty()) << "a disabled collector takes no ink";
}

TEST(InkWindow, RecognisedTextReachesTheAttachedField)
{
    InkSettingsGuard settings;
    ScriptedRecognizerGuard recognizer;
    InkWindow2::InkInputEnabled = true;
    QWidget form;
    auto *memo = new QPlainTextEdit(QStringLiteral("ab"), &form);
    auto *ink = new twInkWindow2(&form);
    ink->setGeometry(0, 80, 500, 87);
    ink->SetAttachedControl(memo);
    QStringList candidates;
    QObject::connect(ink, &twInkWindow2::OnTextRecognized,
        [&](QObject *, const QString &texts) { candidates.append(texts); });
    ink->ShowPanel();
    form.show();
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::End);
    memo->setTextCursor(cursor);
    recognizer.answer({QStringLiteral("cd"), QStringLiteral("ed")});
    drawStroke(ink->writingArea(), QPoint(10, 10), QPoint(60, 60));
    ink->clickButton(QStringLiteral("ENTER"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcd "));
    EXPECT_EQ(candidates, QStringList {QStringLiteral("cd\ncd\ned")});
    ink->clickButton(QStringLiteral("ENTER"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcd \n"));
}

TEST(InkWindow, FieldsItReadsAndWrites)
{
    InkSettingsGuard settings;
    twInkWindow2 ink;
    QComboBox box;
    box.setEditable(true);
    box.setEditText(QStringLiteral("Wand"));
    ink.SetAttachedControl(&box);
    ink.SetSelStart(1);
    ink.SetSelLength(2);
    EXPECT_EQ(ink.SelText(), QStringLiteral("an"));
    ink.SetSelText(QStringLiteral("i"));
    EXPECT_EQ(box.currentText(), QStringLiteral("Wid"));
    QSpinBox other;
    ink.SetAttachedControl(&other);
    EXPECT_EQ(ink.Text(), QString());
    EXPECT_EQ(ink.SelStart(), 0);
    ink.SetText(QStringLiteral("x"));
    EXPECT_EQ(ink.Text(), QString());
}

TEST(InkWindow, FinalButtonCompletesApplyValue)
{
    InkSettingsGuard settings;
    QWidget form;
    auto *edit = new QLineEdit(&form);
    QPushButton ok;
    int clicks = 0;
    QObject::connect(&ok, &QPushButton::clicked, [&] { ++clicks; });
    twInkWindow2 ink;
    ink.SetAttachedControl(edit);
    ink.SetFinalButton(&ok);
    ink.ApplyValue(QStringLiteral("42"));
    EXPECT_EQ(edit->text(), QStringLiteral("42"));
    EXPECT_EQ(clicks, 1);
}

TEST(Panel2, BorderLinesOfTheDrawModes)
{
    const QColor b(128, 128, 128);
    EXPECT_TRUE(kvoPanel2::BorderLines(0, 10, 10, b, false).isEmpty());
    const auto right = kvoPanel2::BorderLines(9, 146, 85, b, false);
    ASSERT_EQ(right.size(), 2);
    EXPECT_EQ(right[0].from, QPoint(145, 0));
    EXPECT_EQ(right[1].from, QPoint(144, 0));
    const auto hover = kvoPanel2::BorderLines(1, 20, 10, b, true);
    EXPECT_EQ(hover[0].color, QColor(Qt::black));
    const auto plain = kvoPanel2::BorderLines(1, 20, 10, b, false);
    EXPECT_EQ(plain[0].color, b);
    EXPECT_EQ(kvoPanel2::BorderLines(5, 20, 10, b, false)[0].to, QPoint(17, 0));
    EXPECT_EQ(kvoPanel2::BorderLines(6, 20, 10, b, false).size(), 9);
}
