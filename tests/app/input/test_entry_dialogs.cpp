// The value entry dialogs: the date steps, the number key filter, the list
// dialog's single and multiple choice, the text dialog's special keys, each
// run through the scripted prompt (with its picture).

#include "app/input/EntryRules.h"
#include "app/input/FComboBox.h"
#include "app/input/FDatum.h"
#include "app/input/FNumber.h"
#include "app/input/FString.h"
#include "app/input/InkWindow2.h"
#include "app/input/TabletEdit2.h"
#include "app/input/TabletMemo2.h"
#include "app/input/TouchKeyboard.h"

#include "helpers/FakeInput.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QDateTime at(int y, int m, int d, int h = 10, int min = 30)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

void press(QWidget *target, int key, const QString &text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

class EntryDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TFComboBox::LastMultiselectState = true;
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        TFComboBox::LastMultiselectState = true;
    }

    InkSettingsGuard settings;
    FakeSpeechGuard speech;
    ScriptedPromptGuard prompt;
};

} // namespace

TEST(DateSteps, YearsAndMonthsAsTheDialogStepsThem)
{
    struct Case
    {
        QDateTime from;
        bool year;
        int delta;
        QDateTime to;
    } cases[] = {
        {at(2016, 1, 31), false, 1, at(2016, 2, 29)},
        {at(2016, 12, 15), false, 1, at(2016, 1, 15)},
        {at(2016, 1, 15), false, -1, at(2016, 12, 15)},
        {at(2016, 3, 31), false, -1, at(2016, 2, 29)},
        {at(2016, 2, 29), true, 1, at(2017, 2, 28)},
        {at(2016, 2, 29), true, -4, at(2012, 2, 29)},
        {at(2017, 7, 4, 0, 0), true, -1, at(2016, 7, 4, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(c.year ? StepYear(c.from, c.delta) : StepMonth(c.from, c.delta), c.to);
    }
}

TEST(NumberKeys, SignsAndTheKeysThatPass)
{
    const QChar comma(QLatin1Char(','));
    MNumberKey minus = FilterNumberKey(QStringLiteral("12,5"), QStringLiteral("-"), false, true, comma);
    EXPECT_FALSE(minus.pass);
    EXPECT_EQ(minus.text, QStringLiteral("-12,5"));
    EXPECT_EQ(minus.cursor, 5);
    MNumberKey plus = FilterNumberKey(minus.text, QStringLiteral("+"), false, true, comma);
    EXPECT_EQ(plus.text, QStringLiteral("+12,5"));
    struct Case
    {
        const char *key;
        bool backspace, commaEnabled, passes;
    } cases[] = {{"7", false, false, true}, {",", false, true, true}, {",", false, false, false},
        {".", false, true, false}, {"", true, false, true}, {"a", false, true, false},
        {"*", false, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const MNumberKey k = FilterNumberKey(
            QStringLiteral("1"), QString::fromLatin1(c.key), c.backspace, c.commaEnabled, comma);
        EXPECT_EQ(k.pass, c.passes);
        EXPECT_EQ(k.spoken, c.passes);
        EXPECT_EQ(k.cursor, -1);
    }
}

TEST(ChoiceSelection, MultiTextsAllAndOne)
{
    MChoiceSelection s;
    s.MultiSelect = true;
    s.NoInput = true;
    s.init({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {});
    EXPECT_EQ(s.multiText(), QStringLiteral("*"));
    EXPECT_EQ(s.click(1), QStringLiteral("B"));
    EXPECT_EQ(s.click(0), QStringLiteral("..."));
    EXPECT_EQ(s.click(1), QStringLiteral("A"));
    s.click(2);
    EXPECT_EQ(s.multiText(), QStringLiteral("..."));
    EXPECT_EQ(s.toggleAll(), QStringLiteral("*"));
    EXPECT_EQ(s.down(), QList<bool>({true, true, true}));
    EXPECT_EQ(s.toggleAll(), QStringLiteral("*"));
    EXPECT_EQ(s.down(), QList<bool>({false, false, false}));
    EXPECT_EQ(s.selectOne(), QStringLiteral("A"));
    s.multiselectDisabled = true;
    s.click(2);
    s.click(1);
    EXPECT_EQ(s.down(), QList<bool>({false, true, false})) << "one exclusive group";
}

TEST_F(EntryDialogsTest, TextDialogTypesSpecialKeysAndClosesOnEnter)
{
    InkWindow2::SpeechOutputEnabled = true;
    QString value = QStringLiteral("Wand");
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFString &>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Eingabe"));
        EXPECT_TRUE(dialog.InkWindow->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.InkWindow->Created);
        EXPECT_EQ(dialog.Keyboard->Layout(), QStringLiteral("Standard"));
        EXPECT_EQ(dialog.EValue->textCursor().selectedText(), QStringLiteral("Wand"));
        EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("dialog_text")));
        const int w = dialog.AtButton->width(), bar = dialog.Bar->width();
        EXPECT_EQ(dialog.AtButton->x(), bar / 2 - w / 2 - w - 6);
        EXPECT_EQ(dialog.EuroButton->x(), bar / 2 - w / 2);
        EXPECT_EQ(dialog.BackslashButton->x(), bar / 2 + w / 2 + 6);
        dialog.EValue->moveCursor(QTextCursor::End);
        dialog.AtButton->click();
        dialog.EuroButton->click();
        dialog.BackslashButton->click();
        EXPECT_EQ(dialog.EValue->toPlainText(), QStringLiteral("Wand@€\\"));
        press(dialog.EValue, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.EValue->toPlainText(), QStringLiteral("Wand@€\\")) << "no line break";
    };
    int created = 0;
    EXPECT_TRUE(TFString::Execute(value, true, [&](QDialog *) { ++created; }));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(value, QStringLiteral("Wand@€\\"));
    // Spoken through the common Speak, which reads "@" as an angle.
    EXPECT_EQ(speech.log->said,
        QStringList({QStringLiteral("Winkel  Grad"), QStringLiteral("€"), QStringLiteral("\\"),
            QStringLiteral("Wand"), QStringLiteral("Winkel €\\ Grad")}));
}

TEST_F(EntryDialogsTest, CancelLeavesTheValue)
{
    QString text = QStringLiteral("alt");
    prompt->onDialog = [](QDialog &d) {
        if (auto *dialog = qobject_cast<TFString *>(&d))
            dialog->EValue->setPlainText(QStringLiteral("neu"));
        if (auto *dialog = qobject_cast<TFDatum *>(&d))
            dialog->NextYearButton->click();
    };
    EXPECT_FALSE(TFString::Execute(text, false));
    EXPECT_EQ(text, QStringLiteral("alt"));
    QDateTime date = at(2020, 5, 5);
    EXPECT_FALSE(TFDatum::Execute(date));
    EXPECT_EQ(date, at(2020, 5, 5));
}

TEST_F(EntryDialogsTest, NumberDialogFiltersKeysAndReturnsOnEnter)
{
    QString value = QStringLiteral("12,5");
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFNumber &>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zahl"));
        EXPECT_TRUE(dialog.Keyboard->CommaEnabled());
        EXPECT_FALSE(dialog.Keyboard->MulDivEnabled());
        EXPECT_EQ(dialog.Keyboard->Layout(), QStringLiteral("NumPad"));
        EXPECT_EQ(dialog.InkWindow->FinalButton(), dialog.OkButton);
        EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("dialog_number")));
        twTabletEdit2 *edit = dialog.EValue;
        press(edit, Qt::Key_Minus, QStringLiteral("-"));
        EXPECT_EQ(edit->text(), QStringLiteral("-12,5"));
        EXPECT_EQ(edit->cursorPosition(), 5);
        press(edit, Qt::Key_Plus, QStringLiteral("+"));
        EXPECT_EQ(edit->text(), QStringLiteral("+12,5"));
        press(edit, Qt::Key_A, QStringLiteral("a"));
        press(edit, Qt::Key_Period, QStringLiteral("."));
        press(edit, Qt::Key_3, QStringLiteral("3"));
        EXPECT_EQ(edit->text(), QStringLiteral("+12,53"));
        press(edit, Qt::Key_Enter, QStringLiteral("\r"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    EXPECT_TRUE(TFNumber::Execute(value, false, true));
    EXPECT_EQ(value, QStringLiteral("+12,53"));
}

TEST_F(EntryDialogsTest, IntegerNumberDialogHasNoDecimalKey)
{
    QString value = QStringLiteral("4");
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFNumber &>(d);
        EXPECT_FALSE(dialog.Keyboard->CommaEnabled());
        EXPECT_FALSE(dialog.InkWindow->isVisibleTo(&dialog));
        dialog.show();
        dialog.Keyboard->grab();
        EXPECT_LT(dialog.Keyboard->keyBounds(16).right(), 0);
        dialog.EValue->setFocus();
        dialog.EValue->setCursorPosition(1);
        press(dialog.EValue, Qt::Key_Comma, QStringLiteral(","));
        press(dialog.EValue, Qt::Key_2, QStringLiteral("2"));
    };
    EXPECT_TRUE(TFNumber::Execute(value, true, false));
    EXPECT_EQ(value, QStringLiteral("42"));
}

TEST_F(EntryDialogsTest, NumberDialogEnterOnTheInkWindowCompletesIt)
{
    QString value;
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFNumber &>(d);
        ASSERT_TRUE(dialog.InkWindow->Created);
        // Ink input is off: no field is attached, the final button completes.
        dialog.InkWindow->clickButton(QStringLiteral("ENTER"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    prompt->dialogResults = {QDialog::Accepted};
    EXPECT_TRUE(TFNumber::Execute(value, false, true));
}

TEST_F(EntryDialogsTest, DateDialogStepsAndTakesTheCalendar)
{
    QDateTime value = at(2016, 1, 31, 14, 7);
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFDatum &>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Projektdatum"));
        EXPECT_EQ(dialog.YearLabel->text(), QStringLiteral("2016"));
        EXPECT_EQ(dialog.MonthLabel->text(), QStringLiteral("Januar"));
        EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("dialog_date")));
        dialog.NextMonthButton->click();
        EXPECT_EQ(dialog.Date(), at(2016, 2, 29, 14, 7));
        EXPECT_EQ(dialog.MonthLabel->text(), QStringLiteral("Februar"));
        EXPECT_EQ(dialog.Calendar->selectedDate(), QDate(2016, 2, 29));
        dialog.NextYearButton->click();
        EXPECT_EQ(dialog.Date(), at(2017, 2, 28, 14, 7));
        dialog.PrevYearButton->click();
        dialog.PrevMonthButton->click();
        dialog.PrevMonthButton->click();
        EXPECT_EQ(dialog.Date(), at(2016, 12, 28, 14, 7));
        dialog.Calendar->setSelectedDate(QDate(2016, 12, 3));
        EXPECT_EQ(dialog.Date(), at(2016, 12, 3, 14, 7));
        dialog.OkButton->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    EXPECT_TRUE(TFDatum::Execute(value));
    EXPECT_EQ(value, at(2016, 12, 3, 14, 7));
}

TEST_F(EntryDialogsTest, DateDialogStartsTodayWithoutADate)
{
    QDateTime value;
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFDatum &>(d);
        EXPECT_EQ(dialog.Date().date(), QDate::currentDate());
        dialog.Calendar->setSelectedDate(QDate(2011, 9, 5));
        dialog.TodayButton->click();
    };
    EXPECT_TRUE(TFDatum::Execute(value));
    EXPECT_EQ(value.date(), QDate::currentDate());
}

TEST_F(EntryDialogsTest, SelectOnlyListStartsWithTheValueDown)
{
    QString value = QStringLiteral("B");
    const QStringList items {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFComboBox &>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Auswahlliste"));
        ASSERT_EQ(dialog.ItemButtons.size(), 3);
        EXPECT_FALSE(dialog.ItemButtons[0]->isChecked());
        EXPECT_TRUE(dialog.ItemButtons[1]->isChecked());
        EXPECT_FALSE(dialog.EValue->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.InkWindow->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.SwitchButton->isVisibleTo(&dialog));
        EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("dialog_choice")));
        dialog.ItemButtons[2]->click();
        EXPECT_TRUE(dialog.ItemButtons[2]->isChecked());
        EXPECT_FALSE(dialog.ItemButtons[1]->isChecked());
    };
    EXPECT_TRUE(TFComboBox::Execute(value, true, true, items));
    EXPECT_EQ(value, QStringLiteral("C"));
}

TEST_F(EntryDialogsTest, ListWithFreeTextTakesTypedText)
{
    QString value = QStringLiteral("Eiche");
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFComboBox &>(d);
        EXPECT_TRUE(dialog.EValue->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.InkWindow->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.EValue->text(), QStringLiteral("Eiche"));
        EXPECT_FALSE(dialog.ItemButtons[0]->isCheckable());
        dialog.ItemButtons[0]->click();
        EXPECT_EQ(dialog.EValue->text(), QStringLiteral("Buche"));
        dialog.EValue->setText(QStringLiteral("Buche, geölt"));
    };
    EXPECT_TRUE(TFComboBox::Execute(value, false, true, {QStringLiteral("Buche"), QStringLiteral("Ahorn")}));
    EXPECT_EQ(value, QStringLiteral("Buche, geölt"));
}

TEST_F(EntryDialogsTest, MultiselectReturnsTextAndFlags)
{
    QList<bool> selected {false, true, false};
    QString value = QStringLiteral("vorher");
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFComboBox &>(d);
        EXPECT_EQ(dialog.EValue->text(), QStringLiteral("B"));
        EXPECT_TRUE(dialog.EValue->isReadOnly());
        EXPECT_TRUE(dialog.AllButton->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.SwitchButton->text(), QStringLiteral("Multiselect\nausschalten"));
        EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("dialog_multiselect")));
        dialog.ItemButtons[0]->click();
        EXPECT_EQ(dialog.EValue->text(), QStringLiteral("..."));
        dialog.AllButton->click();
        EXPECT_EQ(dialog.EValue->text(), QStringLiteral("*"));
        dialog.OneButton->click();
        EXPECT_EQ(dialog.EValue->text(), QStringLiteral("A"));
        dialog.ItemButtons[2]->click();
    };
    EXPECT_TRUE(TFComboBox::ExecuteMultiselect(
        &selected, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, value));
    EXPECT_EQ(value, QStringLiteral("..."));
    EXPECT_EQ(selected, QList<bool>({true, false, true}));
}

TEST_F(EntryDialogsTest, MultiselectSwitchIsRememberedForTheNextDialog)
{
    QList<bool> selected {false, true, true};
    QString value;
    const QStringList items {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    prompt->dialogResults = {QDialog::Accepted, QDialog::Accepted, QDialog::Rejected};
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFComboBox &>(d);
        dialog.SwitchButton->click(); // off
        EXPECT_EQ(dialog.SwitchButton->text(), QStringLiteral("Multiselect\nanschalten"));
        EXPECT_FALSE(dialog.AllButton->isEnabled());
        EXPECT_EQ(dialog.EValue->text(), QStringLiteral("A"));
        dialog.ItemButtons[2]->click();
        EXPECT_FALSE(dialog.ItemButtons[0]->isChecked());
    };
    EXPECT_TRUE(TFComboBox::ExecuteMultiselect(&selected, items, value));
    EXPECT_FALSE(TFComboBox::LastMultiselectState);
    EXPECT_EQ(value, QStringLiteral("C"));
    EXPECT_EQ(selected, QList<bool>({false, false, true}));

    // The next dialog starts switched off: only the first item is down.
    prompt->onDialog = [](QDialog &d) {
        auto &dialog = static_cast<TFComboBox &>(d);
        EXPECT_FALSE(dialog.SwitchButton->isChecked());
        EXPECT_EQ(dialog.EValue->text(), QStringLiteral("A"));
    };
    EXPECT_TRUE(TFComboBox::ExecuteMultiselect(&selected, items, value));
    EXPECT_EQ(selected, QList<bool>({true, false, false}));
    // Also the single choice shows the first item then.
    QString single = QStringLiteral("C");
    prompt->onDialog
        = [](QDialog &d) { EXPECT_EQ(static_cast<TFComboBox &>(d).EValue->text(), QStringLiteral("A")); };
    EXPECT_FALSE(TFComboBox::Execute(single, false, false, items));
    EXPECT_EQ(single, QStringLiteral("C"));
}
