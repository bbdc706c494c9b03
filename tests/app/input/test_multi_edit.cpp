// The multi-edit control: its items and flags, the item index, the date
// text, and which dialog a tap opens in each target system.

#include "app/input/EntryRules.h"
#include "app/input/FComboBox.h"
#include "app/input/FDatum.h"
#include "app/input/FNumber.h"
#include "app/input/FString.h"
#include "app/input/InkWindow2.h"
#include "app/input/MultiEdit.h"
#include "app/input/TabletEdit2.h"
#include "app/input/TabletMemo2.h"
#include "app/input/TouchKeyboard.h"

#include "helpers/FakeInput.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void tapField(QWidget *field)
{
    const QPoint at(5, 5);
    QMouseEvent press(
        QEvent::MouseButtonPress, at, field->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, field->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(field, &release);
}

class MultiEditTest : public ::testing::Test
{
protected:
    void SetUp() override { MultiEditTargetSystem = 0; }
    void TearDown() override { MultiEditTargetSystem = 0; }

    InkSettingsGuard settings;
    ScriptedPromptGuard prompt;
};

} // namespace

TEST(MultiEditDate, GermanAndOtherLocales)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QDate day(2011, 9, 5);
    EXPECT_EQ(FormatMultiEditDate(QDateTime(day, QTime(0, 0)), german), QStringLiteral("5. September 2011"));
    EXPECT_EQ(FormatMultiEditDate(QDateTime(day, QTime(14, 7)), german),
        QStringLiteral("5. September 2011, 14:07 Uhr"));
    EXPECT_EQ(FormatMultiEditDate(QDateTime(day, QTime(9, 5)), german),
        QStringLiteral("5. September 2011, 9:05 Uhr"));
    // US English (0x409) fails the bit test too: same form, English month.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(FormatMultiEditDate(QDateTime(day, QTime(0, 0)), us), QStringLiteral("5. September 2011"));
    // Italian (0x410) has its three lowest bits zero: the short form.
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(FormatMultiEditDate(QDateTime(day, QTime(0, 0)), italian),
        italian.toString(day, QLocale::ShortFormat));
    EXPECT_TRUE(FormatMultiEditDate(QDateTime(day, QTime(14, 7)), italian)
                    .startsWith(italian.toString(day, QLocale::ShortFormat) + QLatin1Char(' ')));
}

TEST(MultiEditChoices, ItemsFlagsAndIndex)
{
    TKvoMultiEdit field;
    EXPECT_EQ(field.MultiEditItemIndex(), -1);
    field.SetMultiEditItems({QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März")});
    EXPECT_EQ(field.MultiEditSelected(), QList<bool>({false, false, false}));
    field.setText(QStringLiteral("*"));
    EXPECT_EQ(field.MultiEditSelected(), QList<bool>({true, true, true}));
    field.setText(QStringLiteral("Februar"));
    EXPECT_EQ(field.MultiEditSelected(), QList<bool>({false, true, false}));
    field.setText(QStringLiteral("februar"));
    EXPECT_EQ(field.MultiEditSelected(), QList<bool>({false, false, false})) << "flags compare exactly";
    EXPECT_EQ(field.MultiEditItemIndex(), 1) << "the index ignores case";

    TKvoMultiEdit ab;
    ab.addItem(QStringLiteral("A"));
    ab.addItem(QStringLiteral("B"));
    EXPECT_EQ(ab.MultiEditSelected().size(), 2);
    ab.QLineEdit::setText(QStringLiteral("b"));
    EXPECT_EQ(ab.MultiEditItemIndex(), 1);
    ab.QLineEdit::setText(QStringLiteral("X"));
    EXPECT_EQ(ab.MultiEditItemIndex(), -1);
    ab.SetMultiEditItemIndex(5);
    EXPECT_EQ(ab.text(), QStringLiteral("X"));
    ab.SetMultiEditItemIndex(0);
    EXPECT_EQ(ab.text(), QStringLiteral("A"));
    ab.SetMultiEditSelected({true});
    EXPECT_EQ(ab.MultiEditSelected(), QList<bool> {true});
}

TEST_F(MultiEditTest, TargetSystemTwoMakesTextAndNumbersPlainEdits)
{
    MultiEditTargetSystem = 2;
    QWidget form;
    auto *text = new TKvoMultiEdit(&form);
    text->setText(QStringLiteral("abc"));
    auto *date = new TKvoMultiEdit(&form);
    date->move(0, 40);
    date->MultiEditType = MMultiEditType::editDate;
    form.show();
    tapField(text);
    EXPECT_TRUE(prompt->asked.isEmpty());
    EXPECT_EQ(text->lastText, QStringLiteral("abc"));
    for (MMultiEditType type : {MMultiEditType::editInteger, MMultiEditType::editDouble}) {
        text->MultiEditType = type;
        tapField(text);
    }
    EXPECT_TRUE(prompt->asked.isEmpty());
    tapField(date);
    ASSERT_EQ(prompt->asked.size(), 1);
    EXPECT_EQ(prompt->asked[0].text, QStringLiteral("TFDatum"));
}

TEST_F(MultiEditTest, EachTypeOpensItsDialogAndTakesItsValue)
{
    struct Case
    {
        MMultiEditType type;
        const char *dialogClass;
    } cases[] = {
        {MMultiEditType::editText, "TFString"},
        {MMultiEditType::editInteger, "TFNumber"},
        {MMultiEditType::editDouble, "TFNumber"},
        {MMultiEditType::editSelection, "TFComboBox"},
        {MMultiEditType::editSelectionAndText, "TFComboBox"},
        {MMultiEditType::editMultiSelection, "TFComboBox"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialogClass);
        TKvoMultiEdit field;
        field.SetMultiEditItems({QStringLiteral("A"), QStringLiteral("B")});
        field.MultiEditType = c.type;
        int shown = 0, created = 0;
        QObject::connect(&field, &TKvoMultiEdit::OnDialogShown, [&] { ++shown; });
        field.FormCreated = [&](QDialog *) { ++created; };
        prompt->asked.clear();
        prompt->dialogResults = {QDialog::Accepted};
        bool withInk = false, isInteger = false;
        prompt->onDialog = [&](QDialog &d) {
            if (auto *s = qobject_cast<TFString *>(&d)) {
                withInk = s->InkWindow->isVisibleTo(s);
                s->EValue->setPlainText(QStringLiteral("Text"));
            } else if (auto *n = qobject_cast<TFNumber *>(&d)) {
                withInk = n->InkWindow->isVisibleTo(n);
                isInteger = !n->Keyboard->CommaEnabled();
                n->EValue->setText(QStringLiteral("12"));
            } else if (auto *b = qobject_cast<TFComboBox *>(&d)) {
                b->ItemButtons[1]->click();
            }
        };
        EXPECT_TRUE(field.tap());
        ASSERT_EQ(prompt->asked.size(), 1);
        EXPECT_EQ(prompt->asked[0].text, QString::fromLatin1(c.dialogClass));
        EXPECT_EQ(created, 1);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(field.lastText, field.text());
        if (c.type == MMultiEditType::editText) {
            EXPECT_EQ(field.text(), QStringLiteral("Text"));
            EXPECT_TRUE(withInk);
        } else if (c.type == MMultiEditType::editInteger || c.type == MMultiEditType::editDouble) {
            EXPECT_EQ(field.text(), QStringLiteral("12"));
            EXPECT_EQ(isInteger, c.type == MMultiEditType::editInteger);
        } else {
            EXPECT_EQ(field.text(), QStringLiteral("B"));
        }
        if (c.type == MMultiEditType::editMultiSelection) {
            EXPECT_EQ(field.MultiEditSelected(), QList<bool>({false, true}));
        }
    }
}

TEST_F(MultiEditTest, DateTapTakesTheDateAndWritesItsText)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TKvoMultiEdit field;
    field.MultiEditType = MMultiEditType::editDate;
    field.MultiEditDate = QDateTime(QDate(2011, 9, 5), QTime(0, 0));
    prompt->dialogResults = {QDialog::Accepted, QDialog::Rejected};
    prompt->onDialog = [](QDialog &d) { static_cast<TFDatum &>(d).NextMonthButton->click(); };
    EXPECT_TRUE(field.tap());
    EXPECT_EQ(field.text(), QStringLiteral("5. Oktober 2011"));
    EXPECT_EQ(field.lastDateTime, QDateTime(QDate(2011, 10, 5), QTime(0, 0)));
    EXPECT_EQ(field.MultiEditDate, field.lastDateTime);
    // Cancel leaves text and date.
    EXPECT_FALSE(field.tap());
    EXPECT_EQ(field.text(), QStringLiteral("5. Oktober 2011"));
    EXPECT_EQ(field.MultiEditDate, field.lastDateTime);
    field.setActDate();
    EXPECT_EQ(field.lastDateTime.date(), QDate::currentDate());
    EXPECT_TRUE(field.text().endsWith(QStringLiteral(" Uhr"))
        || field.text().endsWith(QString::number(QDate::currentDate().year())));
    QLocale::setDefault(QLocale::c());
}

TEST_F(MultiEditTest, ListsOpenWithoutInkOutsideTargetSystemZero)
{
    MultiEditTargetSystem = 1;
    TKvoMultiEdit field;
    field.MultiEditType = MMultiEditType::editSelectionAndText;
    field.addItem(QStringLiteral("A"));
    bool inkShown = true;
    prompt->onDialog = [&](QDialog &d) {
        auto &box = static_cast<TFComboBox &>(d);
        inkShown = box.InkWindow->isVisibleTo(&box);
    };
    EXPECT_FALSE(field.tap());
    EXPECT_FALSE(inkShown);
    field.MultiEditType = MMultiEditType::editText;
    prompt->onDialog = [&](QDialog &d) {
        auto &s = static_cast<TFString &>(d);
        inkShown = s.InkWindow->isVisibleTo(&s);
    };
    field.tap();
    EXPECT_FALSE(inkShown);
}
