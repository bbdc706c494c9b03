// Tablet edit and memo: the ink window attached on focus, laser values in
// bold, the calculator, spoken feedback, and Tab, Enter and Escape.

#include "app/input/ChainCalculator.h"
#include "app/input/InkSettings.h"
#include "app/input/InkWindow2.h"
#include "app/input/TabletEdit2.h"
#include "app/input/TabletMemo2.h"

#include "helpers/FakeInput.h"
#include "support/QtTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void press(QWidget *target, int key, const QString &text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

struct FieldForm
{
    FieldForm()
    {
        auto *layout = new QVBoxLayout(&dialog);
        edit = new twTabletEdit2(&dialog);
        second = new twTabletEdit2(&dialog);
        memo = new twTabletMemo2(&dialog);
        ink = new twInkWindow2(&dialog);
        ink->setFixedHeight(87);
        edit->SetInkWindow(ink);
        memo->SetInkWindow(ink);
        defaultButton = new QPushButton(QStringLiteral("OK"), &dialog);
        defaultButton->setDefault(true);
        layout->addWidget(edit);
        layout->addWidget(second);
        layout->addWidget(memo);
        layout->addWidget(ink);
        layout->addWidget(defaultButton);
        QObject::connect(&dialog, &QDialog::finished, [this](int) { ++finished; });
        dialog.resize(500, 300);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
    }
    QDialog dialog;
    twTabletEdit2 *edit = nullptr;
    twTabletEdit2 *second = nullptr;
    twTabletMemo2 *memo = nullptr;
    twInkWindow2 *ink = nullptr;
    QPushButton *defaultButton = nullptr;
    int finished = 0;
};

} // namespace

TEST(ChainCalculator, EvaluatesLeftToRight)
{
    struct Case
    {
        const char *text;
        double value;
        int numbers;
    } cases[] = {
        {"3+4*2", 14, 3},
        {"-5+2", -3, 3},
        {"7", 7, 1},
        {"", 0, 0},
        {"10/4", 2.5, 2},
        {"1,5*2", 3, 2},
        {"2.5 m+1", 3.5, 2},
        {"x+2", 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const MChainResult r = EvaluateChain(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(r.value, c.value);
        EXPECT_EQ(r.numbers, c.numbers);
    }
}

TEST(TabletEdit, LaserValuesAreBoldUntilTheNextKey)
{
    InkSettingsGuard settings;
    twTabletEdit2 edit;
    EXPECT_EQ(edit.LastValueOrigin(), MMeasureOrigin::moNotDefined);
    edit.SetText(QStringLiteral("3,45"), MMeasureOrigin::moFromLaser);
    EXPECT_TRUE(edit.font().bold());
    press(&edit, Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(edit.LastValueOrigin(), MMeasureOrigin::moFromInput);
    EXPECT_FALSE(edit.font().bold());
    edit.SetSelText(QStringLiteral("9"), MMeasureOrigin::moFromTemplateSketch);
    EXPECT_EQ(edit.LastValueOrigin(), MMeasureOrigin::moFromTemplateSketch);
}

TEST(TabletEdit, CalculatorWritesTheResultAndSpeaksIt)
{
    InkSettingsGuard settings;
    FakeSpeechGuard speech;
    InkWindow2::SpeechOutputEnabled = true;
    InkWindow2::SpeakCalculationResult = true;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    twTabletEdit2 edit;
    edit.EmbeddedCalculator = true;
    edit.setText(QStringLiteral("3+4*2"));
    EXPECT_TRUE(edit.Calc());
    EXPECT_EQ(edit.text(), QStringLiteral("14"));
    EXPECT_TRUE(edit.AlreadyCalced);
    EXPECT_EQ(edit.LastValueOrigin(), MMeasureOrigin::moCalced);
    EXPECT_EQ(speech.log->said.last(), QStringLiteral("ist gleich14"));
    edit.setText(QStringLiteral("-5+2"));
    EXPECT_TRUE(edit.Calc());
    EXPECT_EQ(edit.text(), QStringLiteral("-3"));
    EXPECT_EQ(speech.log->said.last(), QStringLiteral("ist gleichminus-3"));
    edit.setText(QStringLiteral("7"));
    EXPECT_FALSE(edit.Calc());
    edit.setText(QStringLiteral("5/0"));
    EXPECT_TRUE(edit.Calc());
    EXPECT_EQ(edit.text(), QStringLiteral("5/0")) << "a division by zero leaves the text";
    QLocale::setDefault(QLocale::c());
}

TEST(TabletEdit, EnteringAttachesTheInkWindowAndSpeaksNameAndValue)
{
    InkSettingsGuard settings;
    FakeSpeechGuard speech;
    InkWindow2::InkInputEnabled = true;
    InkWindow2::SpeechOutputEnabled = true;
    InkWindow2::SpeakNameOfSelectedInputControl = true;
    InkWindow2::SpeakValueOfCurrentEditControl = true;
    InkWindow2::SpeakValueWhenLeavingEditControl = true;
    FieldForm f;
    f.edit->SpeakTextOnEnter = QStringLiteral("Bemerkung");
    f.edit->NumbersOnly = true;
    f.edit->setText(QStringLiteral("Fotos vom FOTO"));
    f.second->setFocus();
    QApplication::processEvents();
    speech.log->said.clear();
    f.edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.ink->AttachedControl(), f.edit);
    EXPECT_TRUE(f.ink->NumbersOnly());
    EXPECT_TRUE(f.ink->IsInkWindowVisible());
    EXPECT_EQ(f.edit->selectedText(), f.edit->text());
    EXPECT_EQ(
        speech.log->said, QStringList({QStringLiteral("Bemerkung"), QStringLiteral("Photos vom Photo")}));
    f.memo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.ink->AttachedControl(), f.memo);
    EXPECT_FALSE(f.ink->NumbersOnly());
    EXPECT_EQ(speech.log->said.size(), 3) << "the value when leaving; the memo keeps its text";
}

TEST(TabletEdit, LeavingAfterACalculationSpeaksNoValue)
{
    InkSettingsGuard settings;
    FakeSpeechGuard speech;
    InkWindow2::SpeechOutputEnabled = true;
    InkWindow2::SpeakValueWhenLeavingEditControl = true;
    FieldForm f;
    f.edit->EmbeddedCalculator = true;
    f.edit->setFocus();
    QApplication::processEvents();
    f.edit->setText(QStringLiteral("2*3"));
    f.second->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.edit->text(), QStringLiteral("6"));
    EXPECT_TRUE(speech.log->said.isEmpty());
    f.edit->setFocus();
    QApplication::processEvents();
    f.edit->setText(QStringLiteral("7"));
    f.second->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(speech.log->said, QStringList {QStringLiteral("7")});
}

TEST(TabletEdit, WithoutInkInputItStaysAPlainEdit)
{
    InkSettingsGuard settings;
    FieldForm f;
    f.edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.ink->AttachedControl(), nullptr);
    EXPECT_FALSE(f.ink->Created);
}

TEST(TabletEdit, TabAndEnterStayInTheFieldEscapeReachesTheForm)
{
    InkSettingsGuard settings;
    InkWindow2::InkInputEnabled = true;
    FieldForm f;
    int returns = 0;
    QObject::connect(f.edit, &QLineEdit::returnPressed, [&] { ++returns; });
    f.edit->setFocus();
    QApplication::processEvents();
    press(f.edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.edit);
    press(f.edit, Qt::Key_Return);
    EXPECT_EQ(returns, 1) << "the form's own handler still runs";
    EXPECT_EQ(f.finished, 0) << "no default button from the field";
    // Escape with the ink window collecting hides it and goes no further.
    ASSERT_TRUE(f.ink->IsInkWindowVisible());
    press(f.edit, Qt::Key_Escape);
    EXPECT_FALSE(f.ink->IsInkWindowVisible());
    EXPECT_EQ(f.finished, 0);
    press(f.edit, Qt::Key_Escape);
    EXPECT_EQ(f.finished, 1);
}

TEST(TabletEdit, SetFocusCanKeepThePanelHidden)
{
    InkSettingsGuard settings;
    InkWindow2::InkInputEnabled = true;
    FieldForm f;
    f.second->setFocus();
    QApplication::processEvents();
    f.edit->SetFocus(true);
    EXPECT_TRUE(f.edit->HiddenPanel);
    EXPECT_EQ(f.ink->AttachedControl(), f.edit);
    f.edit->HidePanel();
    EXPECT_FALSE(f.ink->IsInkWindowVisible());
}

TEST(TabletMemo, SpeaksItsTextOnlyWithSpeakContentAndHidesInkOnEscape)
{
    InkSettingsGuard settings;
    FakeSpeechGuard speech;
    InkWindow2::InkInputEnabled = true;
    InkWindow2::SpeechOutputEnabled = true;
    InkWindow2::SpeakValueOfCurrentEditControl = true;
    FieldForm f;
    f.memo->setPlainText(QStringLiteral("Notiz"));
    f.memo->SpeakContent = true;
    f.memo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(speech.log->said, QStringList {QStringLiteral("Notiz")});
    EXPECT_EQ(f.memo->textCursor().selectedText(), QStringLiteral("Notiz"));
    ASSERT_TRUE(f.ink->IsInkWindowVisible());
    press(f.memo, Qt::Key_Escape);
    EXPECT_FALSE(f.ink->IsInkWindowVisible());
    EXPECT_EQ(f.finished, 0);
    press(f.memo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
}
