#include "photodoc/app/FImportOrder.h"
#include "photodoc/app/InfoForm.h"
#include "photodoc/app/getIntSpinForm.h"
#include "photodoc/app/getStringForm.h"

#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

void press(QWidget *target, Qt::Key key, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

void type(QWidget *target, const QString &text)
{
    for (QChar c : text)
        press(target, Qt::Key(c.toUpper().unicode()), QString(c));
}

// The result a key gives in a shown dialog whose edit was typed into.
template <typename Dialog>
int resultOfKey(Dialog &dialog, QWidget *edit, Qt::Key key)
{
    dialog.setResult(-1);
    dialog.show();
    dialog.selectAll();
    type(edit, QStringLiteral("42"));
    press(edit, key);
    return dialog.result();
}

TEST(PictorSmallDialogs, EnterIsOkAndEscapeCancelsAfterTyping)
{
    TgetStringForm text;
    EXPECT_EQ(resultOfKey(text, text.eText, Qt::Key_Return), QDialog::Accepted);
    EXPECT_FALSE(text.isVisible());
    EXPECT_EQ(resultOfKey(text, text.eText, Qt::Key_Enter), QDialog::Accepted);
    EXPECT_EQ(resultOfKey(text, text.eText, Qt::Key_Escape), QDialog::Rejected);
    EXPECT_FALSE(text.isVisible());

    TgetIntSpinForm number;
    EXPECT_EQ(resultOfKey(number, number.LMDSE_Value, Qt::Key_Return), QDialog::Accepted);
    EXPECT_EQ(number.Value(), 42);
    EXPECT_EQ(resultOfKey(number, number.LMDSE_Value, Qt::Key_Escape), QDialog::Rejected);

    // The buttons close the same way.
    for (auto [button, expected] :
        {std::pair {text.sbOK, int(QDialog::Accepted)}, {text.sbAbort, int(QDialog::Rejected)}}) {
        text.setResult(-1);
        text.show();
        button->click();
        EXPECT_EQ(text.result(), expected) << button->text().toStdString();
    }
    EXPECT_EQ(text.sbOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(text.sbAbort->text(), QStringLiteral("Abbruch"));
}

TEST(PictorSmallDialogs, TextDialogShowsCaptionAndSelectedStartText)
{
    TgetStringForm dialog;
    dialog.setFormCaption(QStringLiteral("neuer Name"));
    dialog.setText(QStringLiteral("Seite 1"));
    dialog.show();
    dialog.selectAll();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("neuer Name"));
    EXPECT_EQ(dialog.eText->selectedText(), QStringLiteral("Seite 1"));
    // Typing replaces the selected text.
    type(dialog.eText, QStringLiteral("x"));
    EXPECT_EQ(dialog.Text(), QStringLiteral("x"));
    dialog.hide();
}

TEST(PictorSmallDialogs, NumberStaysWithinOneTo999)
{
    TgetIntSpinForm dialog;
    EXPECT_EQ(dialog.Value(), 1);
    const std::pair<int, int> cases[]
        = {{0, 1}, {-5, 1}, {1, 1}, {500, 500}, {999, 999}, {1000, 999}, {123456, 999}};
    for (auto [set, expected] : cases) {
        dialog.setValue(set);
        EXPECT_EQ(dialog.Value(), expected) << set;
    }
    // Typed digits beyond the range are refused as well.
    dialog.show();
    dialog.setValue(1);
    dialog.selectAll();
    type(dialog.LMDSE_Value, QStringLiteral("5000"));
    EXPECT_GE(dialog.Value(), 1);
    EXPECT_LE(dialog.Value(), 999);
    type(dialog.LMDSE_Value, QStringLiteral("0"));
    EXPECT_GE(dialog.Value(), 1);
    dialog.hide();
}

TEST(PictorSmallDialogs, ImportOrderAnswersOneWithoutAWindow)
{
    const ScriptedPromptGuard asked;
    TFImportOrder order;
    EXPECT_EQ(order.Execute(), 1);
    EXPECT_FALSE(order.isVisible());
    EXPECT_TRUE(asked->asked.isEmpty());
    EXPECT_EQ(order.windowTitle(), QStringLiteral("Bildersortierung"));
    EXPECT_EQ(order.rbDate->text(), QStringLiteral("Änderungsdatum"));
    EXPECT_EQ(order.rbAlpha->text(), QStringLiteral("Alphabetisch"));
    EXPECT_EQ(order.rbUnsorted->text(), QStringLiteral("unsortiert"));
    EXPECT_TRUE(order.sbOK->isDefault());
}

TEST(PictorSmallDialogs, InfoFormShowsProductVersionAndMaker)
{
    TInfoForm info;
    info.lVersionString = QStringLiteral("Version 2013.0");
    info.initialize();
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Info über Pictorum"));
    EXPECT_EQ(info.lProductName->text(), QStringLiteral("Pictorum 2015"));
    EXPECT_EQ(info.lBuild->text(), QStringLiteral("Version 2013.0"));
    EXPECT_TRUE(info.lCopyright->text().contains(QStringLiteral("Tarnwick-software")));
    for (QLabel *empty : {info.lAdress1, info.lAdress2, info.lPhone, info.lFax, info.lHomepage, info.lMail})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
    info.show();
    info.sbOK->click();
    EXPECT_EQ(info.result(), QDialog::Accepted);
}

TEST(PictorSmallDialogs, Shots)
{
    TInfoForm info;
    info.lVersionString = QStringLiteral("Version 2013.0");
    info.initialize();
    EXPECT_TRUE(SaveTestShot(info, QStringLiteral("photodoc_InfoForm")));

    TgetStringForm text;
    text.setFormCaption(QStringLiteral("neuer Name"));
    text.setText(QStringLiteral("Seite 1"));
    text.selectAll();
    EXPECT_TRUE(SaveTestShot(text, QStringLiteral("photodoc_getStringForm")));

    TgetIntSpinForm number;
    number.setFormCaption(QStringLiteral("Seite wählen"));
    number.setValue(12);
    EXPECT_TRUE(SaveTestShot(number, QStringLiteral("photodoc_getIntSpinForm")));

    TFImportOrder order;
    EXPECT_TRUE(SaveTestShot(order, QStringLiteral("photodoc_FImportOrder")));
}

} // namespace
