#include "engine/control/forms/AbstandsForm.h"
#include "engine/control/forms/KoordinateneingabeDlg.h"

#include "engine/elements/Parser.h"
#include "engine/files/Settings.h"
#include "engine/model/UnitTrafo.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <numbers>

using namespace CommonStructs;

namespace {

void press(QWidget *w, int key, const QString &text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &event);
}

void type(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        int key = c.unicode();
        if (c.isDigit())
            key = Qt::Key_0 + c.digitValue();
        press(w, key, QString(c));
    }
}

class ValueDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::m);
    }
    void TearDown() override { FreeSettings(); }
};

TEST_F(ValueDialogTest, OpensWithTheTypedKey)
{
    struct Case
    {
        QChar key;
        const char *text;
        int cursor;
    };
    const Case cases[]
        = {{u'5', "5", 1}, {u',', "0,", 2}, {u'.', "0,", 2}, {u'0', "0,", 2}, {QChar(), "0", 1}};
    for (const Case &c : cases) {
        TKoordinateneingabeDlg dialog;
        dialog.setFirstKey(c.key);
        EXPECT_EQ(dialog.NumEdit->text(), QLatin1String(c.text));
        EXPECT_EQ(dialog.NumEdit->cursorPosition(), c.cursor) << c.text;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wert eingeben"));
        EXPECT_EQ(dialog.UnitLabel->text(), QStringLiteral("m"));
        EXPECT_EQ(dialog.Modus(), TKoordinateneingabeDlg::Arbeitsmodus::EingabeLaenge);
    }
    // Typing goes on after the opening key.
    TKoordinateneingabeDlg dialog;
    dialog.setFirstKey(u',');
    type(dialog.NumEdit, QStringLiteral("5"));
    EXPECT_EQ(dialog.NumEdit->text(), QStringLiteral("0,5"));
    EXPECT_DOUBLE_EQ(dialog.getLength(), 50);
    SaveTestShot(dialog, QStringLiteral("engine_value_dialog"));
}

TEST_F(ValueDialogTest, TheEditTakesDigitsAndOneSeparator)
{
    TKoordinateneingabeDlg dialog;
    dialog.setFirstKey(u'1');
    type(dialog.NumEdit, QStringLiteral(",5,3.x-"));
    EXPECT_EQ(dialog.NumEdit->text(), QStringLiteral("1,53"));
    press(dialog.NumEdit, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(dialog.NumEdit->text(), QStringLiteral("1,5"));
    dialog.NumEdit->setText(QStringLiteral("2"));
    dialog.NumEdit->end(false);
    type(dialog.NumEdit, QStringLiteral(".25"));
    EXPECT_EQ(dialog.NumEdit->text(), QStringLiteral("2.25"));
    EXPECT_DOUBLE_EQ(dialog.getLength(), 225) << "\".\" reads as \",\"";

    struct Case
    {
        const char *current;
        QChar c;
        bool taken;
    };
    const Case cases[] = {{"1", u',', true}, {"1,", u'.', false}, {"1.", u',', false}, {"", u'9', true},
        {"", u'a', false}, {"", QChar(8), true}};
    for (const Case &k : cases)
        EXPECT_EQ(twValueEntry::acceptsChar(QLatin1String(k.current), k.c), k.taken) << k.current;
}

TEST_F(ValueDialogTest, EnterClosesOnlyAboveZero)
{
    TKoordinateneingabeDlg dialog;
    dialog.show();
    dialog.setFirstKey(QChar());
    press(dialog.NumEdit, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "0 keeps it open";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.NumEdit->setText(QStringLiteral("0,"));
    press(dialog.NumEdit, Qt::Key_Enter, QString(), Qt::KeypadModifier);
    EXPECT_TRUE(dialog.isVisible());
    type(dialog.NumEdit, QStringLiteral("3"));
    press(dialog.NumEdit, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.getLength(), 30);

    TKoordinateneingabeDlg escaped;
    escaped.show();
    escaped.setFirstKey(u'7');
    press(escaped.NumEdit, Qt::Key_Escape);
    EXPECT_FALSE(escaped.isVisible());
    EXPECT_EQ(escaped.result(), QDialog::Rejected);

    TKoordinateneingabeDlg clicked;
    clicked.show();
    clicked.setFirstKey(u'4');
    clicked.Panel8->click();
    EXPECT_EQ(clicked.result(), QDialog::Accepted);
    TKoordinateneingabeDlg cancelled;
    cancelled.show();
    cancelled.Panel7->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST_F(ValueDialogTest, KeypadPlusSetsTheSign)
{
    TKoordinateneingabeDlg dialog;
    dialog.setFirstKey(u'2');
    EXPECT_TRUE(dialog.PMLabel1->isHidden());
    press(dialog.NumEdit, Qt::Key_Plus, QStringLiteral("+"), Qt::KeypadModifier);
    EXPECT_EQ(dialog.NumEdit->text(), QStringLiteral("2")) << "the key is swallowed";
    EXPECT_EQ(dialog.PMLabel1->text(), QStringLiteral("+"));
    EXPECT_FALSE(dialog.PMLabel1->isHidden());
    EXPECT_DOUBLE_EQ(dialog.getLength(), 200);
    twValueEntry negative;
    negative.setText(QStringLiteral("2"));
    negative.setSign(QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(negative.getLength(), -200);
}

TEST_F(ValueDialogTest, DistanceDialogAnswersTheTypedDistance)
{
    ScriptedPromptGuard scripted;
    TAbstandsForm form;
    scripted->onDialog = [](QDialog &d) {
        auto &f = static_cast<TAbstandsForm &>(d);
        f.dXEdit->setText(QStringLiteral("1,5"));
        f.dYEdit->setText(QStringLiteral("-2.25"));
    };
    scripted->dialogResults = {QDialog::Accepted, QDialog::Rejected};
    MPunkt delta = MPunktXY(9, 9);
    ASSERT_TRUE(form.Execute(MPunktXY(250, 125), delta));
    EXPECT_DOUBLE_EQ(delta.x, 150);
    EXPECT_DOUBLE_EQ(delta.y, -225);
    EXPECT_EQ(delta.z, 0);
    EXPECT_EQ(form.windowTitle(), QStringLiteral(" Abstand"));
    EXPECT_EQ(form.ClickXLabel->text(),
        twUnitTrafo::System2CurrStr(250, KZahlenTyp::ztLaenge, false) + QStringLiteral(" + "));
    EXPECT_EQ(form.UnitdYLabel->text(), QStringLiteral("m"));

    MPunkt unchanged = MPunktXY(9, 9);
    EXPECT_FALSE(form.Execute(MPunktXY(250, 125), unchanged));
    EXPECT_EQ(unchanged.x, 9);

    // Enter walks from X to Y, then closes with OK.
    form.prepare(MPunktXY(10, 20));
    form.show();
    form.dXEdit->setFocus();
    press(form.dXEdit, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.dYEdit);
    EXPECT_TRUE(form.isVisible());
    form.dXEdit->setText(QStringLiteral("3"));
    SaveTestShot(form, QStringLiteral("engine_distance_dialog"));
    press(form.dYEdit, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(form.delta().x, 300);
}

TEST(Parser, ReadsLengthsAnglesAndPoints)
{
    struct Case
    {
        const char *text;
        double value;
    };
    const Case cases[] = {{"12,5", 12.5}, {"12.5", 12.5}, {" 7 ", 7}, {"-3", -3}, {"abc", 0}, {"12abc", 0},
        {"", 0}, {"1,2,3", 0}};
    for (const Case &c : cases) {
        const twParser parser(QLatin1String(c.text));
        EXPECT_DOUBLE_EQ(parser.ExtractLength(), c.value) << c.text;
    }
    EXPECT_DOUBLE_EQ(twParser(QStringLiteral("90")).ExtractAngle(), std::numbers::pi / 2);
    const MPunkt p = twParser(QStringLiteral("4,5")).ExtractPoint();
    EXPECT_DOUBLE_EQ(p.x, 4.5);
    EXPECT_EQ(p.y, 0);
    twParser empty;
    EXPECT_EQ(empty.ExtractLength(), 0);
}

} // namespace
