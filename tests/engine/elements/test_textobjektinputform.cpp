#include "engine/elements/TextObjektInputForm.h"

#include "engine/elements/TextObject.h"
#include "engine/model/ActiveList.h"
#include "helpers/TextFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class TextInputFormTest : public ::testing::Test
{
protected:
    template <typename T>
    T *child(const char *name)
    {
        T *found = form.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QComboBox *textBox() { return child<QComboBox>("TextCB"); }
    QComboBox *text2Box() { return child<QComboBox>("Text2CB"); }
    void press(QComboBox *box, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(box->lineEdit(), &event);
    }
    QStringList &recent() { return engine.settings.slNames; }
    int mappingSize() { return engine.mappings().GetKartierung(63).CommonData.FontSize; }

    TextEngine engine;
    ScriptedPromptGuard prompt;
    TvxTextObjektInputForm form;
};

TEST_F(TextInputFormTest, EnterKeepsRecentTextsWithoutRepeats)
{
    recent() = {QStringLiteral("Flur")};
    textBox()->setEditText(QStringLiteral("Flur"));
    text2Box()->setEditText(QStringLiteral("EG"));
    press(textBox(), Qt::Key_Return);
    EXPECT_EQ(recent(), (QStringList {QStringLiteral("EG"), QStringLiteral("Flur")}));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Text(), QStringLiteral("Flur"));
    EXPECT_EQ(form.Text2(), QStringLiteral("EG"));

    press(text2Box(), Qt::Key_Enter);
    EXPECT_EQ(recent(), (QStringList {QStringLiteral("EG"), QStringLiteral("Flur")})) << "not added twice";

    // An empty first line stops the take-over.
    textBox()->setEditText(QString());
    text2Box()->setEditText(QStringLiteral("Dach"));
    press(textBox(), Qt::Key_Return);
    EXPECT_EQ(recent().size(), 2);

    // Escape cancels; Delete is swallowed.
    press(textBox(), Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    text2Box()->lineEdit()->setCursorPosition(0);
    press(text2Box(), Qt::Key_Delete);
    EXPECT_EQ(form.Text2(), QStringLiteral("Dach"));
}

TEST_F(TextInputFormTest, SizeButtonsStopAtOneAndHundred)
{
    struct Case
    {
        int start;
        const char *button;
        int clicks, size;
    };
    const Case cases[] = {{99, "TEXTUPSB", 3, 100}, {2, "TEXTDOWNSB", 3, 1}, {12, "TEXTUPSB", 1, 13}};
    for (const Case &c : cases) {
        engine.mapping(63).CommonData.FontSize = c.start;
        for (int i = 0; i < c.clicks; ++i)
            child<QToolButton>(c.button)->click();
        EXPECT_EQ(mappingSize(), c.size) << c.button << " from " << c.start;
        EXPECT_EQ(child<QLabel>("TextHeightL")->text(), QStringLiteral("Schriftgrad %1 pt").arg(c.size));
    }
    // The form answers the mapping's size plus one, at most 100.
    engine.mapping(63).CommonData.FontSize = 12;
    EXPECT_EQ(form.FontSize(), 13);
    engine.mapping(63).CommonData.FontSize = 100;
    EXPECT_EQ(form.FontSize(), 100);
    EXPECT_EQ(form.FontName(), TestFontFamily());
}

TEST_F(TextInputFormTest, ExecuteNeedsOKAndAFirstLine)
{
    struct Case
    {
        int result;
        const char *first;
        bool answer;
    };
    const Case cases[] = {
        {QDialog::Accepted, "", false}, {QDialog::Accepted, "Bad", true}, {QDialog::Rejected, "Bad", false}};
    for (const Case &c : cases) {
        prompt->dialogResults = {c.result};
        prompt->onDialog = [&](QDialog &dialog) {
            dialog.findChild<QComboBox *>(QStringLiteral("TextCB"))->setEditText(QString::fromUtf8(c.first));
        };
        EXPECT_EQ(form.Execute(true), c.answer) << c.first << " " << c.result;
    }
    ASSERT_EQ(prompt->asked.size(), 3);
    EXPECT_EQ(prompt->asked[0].text, QStringLiteral("TvxTextObjektInputForm"));
    EXPECT_EQ(prompt->asked[0].caption, QStringLiteral(" Text"));
}

TEST_F(TextInputFormTest, BoxesListSelectedTextsThenRecentOnes)
{
    recent() = {QStringLiteral("Flur"), QStringLiteral("Bad")};
    twText kitchen;
    kitchen.setText(QStringLiteral("Küche"));
    engine.project.ActiveList()->Add(&kitchen);
    textBox()->setEditText(QStringLiteral("getippt"));
    prompt->dialogResults = {QDialog::Rejected};
    form.Execute(true);
    ASSERT_EQ(textBox()->count(), 3);
    EXPECT_EQ(textBox()->itemText(0), QStringLiteral("Küche"));
    EXPECT_EQ(textBox()->itemData(0, Qt::BackgroundRole).value<QColor>(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_FALSE(textBox()->itemData(1, Qt::BackgroundRole).isValid());
    EXPECT_EQ(textBox()->itemText(2), QStringLiteral("Bad"));
    EXPECT_EQ(form.Text(), QStringLiteral("getippt")) << "the typed text comes back";
    EXPECT_EQ(text2Box()->count(), 3);

    // Kept until cleared; an element's text is not taken into the recent ones.
    engine.project.ActiveList()->Clear();
    prompt->dialogResults = {QDialog::Rejected};
    form.Execute(false);
    EXPECT_EQ(form.model().activeListBackup(), QStringList {QStringLiteral("Küche")});
    textBox()->setEditText(QStringLiteral("Küche"));
    press(textBox(), Qt::Key_Return);
    EXPECT_EQ(recent().size(), 2);
    prompt->dialogResults = {QDialog::Rejected};
    form.Execute(true);
    EXPECT_TRUE(form.model().activeListBackup().isEmpty());
}

TEST_F(TextInputFormTest, ButtonsCallTheHostHooksWithTheForm)
{
    QStringList called;
    QObject *sender = nullptr;
    auto hook = [&](const char *name) {
        return [&, name](QObject *s) {
            called.append(QLatin1String(name));
            sender = s;
        };
    };
    // Without hooks nothing happens.
    child<QRadioButton>("ArialRB")->click();
    form.hooks.OnFontArial = hook("Arial");
    form.hooks.OnFontVerdana = hook("Verdana");
    form.hooks.OnFontTimesNewRoman = hook("Times");
    form.hooks.OnTextSizeKlein = hook("klein");
    form.hooks.OnTextSizeMittel = hook("mittel");
    form.hooks.OnTextSizeGross = hook("gross");
    for (const char *name : {"VerdanaRB", "TimesNewRomanRB", "ArialRB", "GrossRB", "KleinRB", "MittelRB"})
        child<QRadioButton>(name)->click();
    EXPECT_EQ(called,
        (QStringList {QStringLiteral("Verdana"), QStringLiteral("Times"), QStringLiteral("Arial"),
            QStringLiteral("gross"), QStringLiteral("klein"), QStringLiteral("mittel")}));
    EXPECT_EQ(sender, &form);

    // Set from the facade's default size: no hook.
    called.clear();
    form.setTextHeight(2);
    EXPECT_TRUE(child<QRadioButton>("GrossRB")->isChecked());
    form.setTextHeight(7);
    EXPECT_TRUE(child<QRadioButton>("GrossRB")->isChecked());
    EXPECT_TRUE(called.isEmpty());
}

TEST_F(TextInputFormTest, FontDialogRunsThroughThePrompt)
{
    prompt->dialogResults = {QDialog::Rejected};
    prompt->onDialog = [](QDialog &) {};
    form.Execute(true);
    EXPECT_EQ(form.Font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(form.Font().pointSize(), 12);

    textBox()->setEditText(QStringLiteral("bleibt"));
    prompt->dialogResults = {QDialog::Accepted};
    prompt->onDialog = [](QDialog &dialog) {
        QFont chosen(TestFontFamily());
        chosen.setPointSize(20);
        static_cast<QFontDialog &>(dialog).setCurrentFont(chosen);
    };
    child<QPushButton>("SchriftBtn")->click();
    EXPECT_EQ(prompt->asked.back().text, QStringLiteral("QFontDialog"));
    EXPECT_EQ(form.Font().family(), TestFontFamily());
    EXPECT_EQ(form.Text(), QStringLiteral("bleibt"));

    // Cancelled: the font stays.
    prompt->dialogResults = {QDialog::Rejected};
    prompt->onDialog = [](QDialog &dialog) { static_cast<QFontDialog &>(dialog).setCurrentFont(QFont()); };
    child<QPushButton>("SchriftBtn")->click();
    EXPECT_EQ(form.Font().family(), TestFontFamily());
}

TEST_F(TextInputFormTest, ShownFormDefaultsToArialAndMediumSize)
{
    recent() = {QStringLiteral("Wohnzimmer")};
    engine.mapping(63).CommonData.Fontname = QStringLiteral("Verdana");
    prompt->dialogResults = {QDialog::Rejected};
    form.Execute(true);
    EXPECT_TRUE(child<QRadioButton>("VerdanaRB")->isChecked()) << "follows the mapping";
    form.show();
    EXPECT_TRUE(child<QRadioButton>("MittelRB")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("VerdanaRB")->isChecked());
    EXPECT_TRUE(child<QPushButton>("PlaceBtn")->isDefault());
    textBox()->setEditText(QStringLiteral("Wohnzimmer"));
    text2Box()->setEditText(QStringLiteral("1. OG"));
    EXPECT_TRUE(SaveTestShot(form, QStringLiteral("text_input_form")));

    TvxTextObjektInputForm fresh;
    fresh.show();
    EXPECT_TRUE(fresh.findChild<QRadioButton *>(QStringLiteral("ArialRB"))->isChecked());
}

} // namespace
