// The form-data dialog over the list-based model on a form-data node: its
// caption, the node's lines in the table, storing on close and on cancel.

#include "formdesigner/forms/QFDataF.h"

#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QValidator>

#include <gtest/gtest.h>

namespace {

class FormDataDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        patterns.AddType(qfLevDoor, QStringLiteral("Holztür"));
        patterns.ActiveLevel = qfLevDoor;
        patterns.ActiveType = QStringLiteral("Holztür");
        patterns.Add(QStringLiteral("Breite"), twQFTyp::qftypEingabe, qfstatErforderlich, qfformNumber,
            qfvarNone, true);
        patterns.Add(
            QStringLiteral("Schwelle"), twQFTyp::qftypCheckbox, qfstatOptional, qfformNone, qfvarNone, false);
        patterns.ActiveLevel = qfLevRaum;
        patterns.ActiveType = QStringLiteral("< Standard >");
        patterns.ApplyList();
        dialog.setPatterns(&patterns);
        door.setQFData({QStringLiteral("0,885"), QStringLiteral("ja"), QStringLiteral("Eiche")});
    }
    twQFPatterns patterns;
    TQFDataF dialog;
    MQFStructure door {QStringLiteral("Tür 1"), QString(), nullptr, qfLevDoor, QStringLiteral("Holztür")};
};

TEST_F(FormDataDialog, ShowsTheNodeAndStoresEdits)
{
    ScriptedPromptGuard asked;
    asked->dialogResults = {QDialog::Accepted};
    asked->onDialog = [this](QDialog &) {
        QTableWidget *grid = dialog.CurrGrid();
        ASSERT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Breite"));
        EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("0,885"));
        EXPECT_EQ(grid->item(1, 1)->checkState(), Qt::Checked);
        EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("Bemerkungen"));
        EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("Eiche"));
        EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("form_data_dialog")));
        grid->item(0, 1)->setText(QStringLiteral("1,01"));
        grid->item(1, 1)->setCheckState(Qt::Unchecked);
    };
    EXPECT_TRUE(dialog.Execute(&door));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sachdaten Tür - Holztür"));
    EXPECT_EQ(door.GetPropertyText(QStringLiteral("qfdata")), QStringLiteral("1,01\r\nnein\r\nEiche\r\n"));
    // The manager's active pattern is given back.
    EXPECT_EQ(patterns.ActiveLevel, qfLevRaum);
    EXPECT_EQ(patterns.ActiveType, QStringLiteral("< Standard >"));
}

TEST_F(FormDataDialog, CancelStillStores)
{
    ScriptedPromptGuard asked;
    asked->dialogResults = {QDialog::Rejected};
    asked->onDialog = [this](QDialog &) { dialog.CurrGrid()->item(0, 1)->setText(QStringLiteral("2")); };
    EXPECT_FALSE(dialog.Execute(&door));
    EXPECT_EQ(
        door.QFData(), (QStringList {QStringLiteral("2"), QStringLiteral("ja"), QStringLiteral("Eiche")}));
}

TEST_F(FormDataDialog, RoomCaptionHasNoLevelName)
{
    MQFStructure room {QStringLiteral("Büro"), QString(), nullptr, qfLevRaum, QStringLiteral("< Standard >")};
    dialog.Prepare(&room);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sachdaten  - < Standard >"));
    dialog.StoreData(&room);
}

TEST_F(FormDataDialog, NodeLessCallsKeepTheirText)
{
    ScriptedPromptGuard asked;
    asked->dialogResults = {QDialog::Accepted, QDialog::Accepted};
    int calls = 0;
    asked->onDialog = [this, &calls](QDialog &) {
        QTableWidgetItem *remark = dialog.CurrGrid()->item(0, 1);
        if (calls++ == 0)
            remark->setText(QStringLiteral("gemerkt"));
        else
            EXPECT_EQ(remark->text(), QStringLiteral("gemerkt"));
    };
    dialog.Execute(nullptr);
    dialog.Execute(nullptr);
    EXPECT_EQ(calls, 2);
}

// A steel door: a choice list, a numeric input and a system value.
class FormDataEditors : public FormDataDialog
{
protected:
    void SetUp() override
    {
        FormDataDialog::SetUp();
        patterns.AddType(qfLevDoor, QStringLiteral("Stahltür"));
        patterns.ActiveLevel = qfLevDoor;
        patterns.ActiveType = QStringLiteral("Stahltür");
        twQFItem material;
        material.Bezeichner = QStringLiteral("Material");
        material.Typ = twQFTyp::qftypAuswahl;
        material.Strings = QStringList {QStringLiteral("-"), QStringLiteral("Stahl"), QStringLiteral("Alu")};
        patterns.Add(material);
        patterns.Add(QStringLiteral("Höhe"), twQFTyp::qftypEingabe, qfstatErforderlich, qfformNumber,
            qfvarNone, false);
        patterns.Add(QString(), twQFTyp::qftypNone, qfstatSystem, qfformNone, qfvarLichteBreite, false);
        patterns.ApplyList();
        steel.setQFData({QStringLiteral("Alu"), QString(), QString(), QStringLiteral("Notiz")});
    }
    QWidget *editorFor(int row)
    {
        QTableWidget *grid = dialog.CurrGrid();
        return grid->itemDelegateForColumn(1)->createEditor(
            grid->viewport(), QStyleOptionViewItem(), grid->model()->index(row, 1));
    }
    void press(QWidget *target, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    MQFStructure steel {QStringLiteral("Tür 2"), QString(), nullptr, qfLevDoor, QStringLiteral("Stahltür")};
};

TEST_F(FormDataEditors, EachRowKindGetsItsEditor)
{
    dialog.Prepare(&steel);
    QTableWidget *grid = dialog.CurrGrid();
    ASSERT_EQ(grid->rowCount(), 4);

    std::unique_ptr<QWidget> choice(editorFor(0));
    auto *box = qobject_cast<QComboBox *>(choice.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 3);
    grid->itemDelegateForColumn(1)->setEditorData(box, grid->model()->index(0, 1));
    EXPECT_EQ(box->currentText(), QStringLiteral("Alu"));
    box->setCurrentIndex(1);
    grid->itemDelegateForColumn(1)->setModelData(box, grid->model(), grid->model()->index(0, 1));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Stahl"));

    std::unique_ptr<QWidget> number(editorFor(1));
    auto *line = qobject_cast<QLineEdit *>(number.get());
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->validator(), nullptr);
    const struct
    {
        const char *text;
        bool taken;
    } inputs[] = {{"1,5 %", true}, {"-2.25/3'", true}, {"12a", false}, {"1e3", false}};
    for (const auto &in : inputs) {
        QString text = QString::fromUtf8(in.text);
        int pos = 0;
        EXPECT_EQ(line->validator()->validate(text, pos) == QValidator::Acceptable, in.taken) << in.text;
    }

    EXPECT_FALSE(grid->item(2, 1)->flags() & Qt::ItemIsEditable); // the system value
    std::unique_ptr<QWidget> remark(editorFor(3));
    EXPECT_NE(qobject_cast<QPlainTextEdit *>(remark.get()), nullptr);
    dialog.StoreData(&steel);
    EXPECT_EQ(steel.QFData().first(), QStringLiteral("Stahl"));
}

TEST_F(FormDataEditors, TypingRemarksTheRowAndKeysStayInTheTable)
{
    dialog.Prepare(&steel);
    dialog.show();
    QTableWidget *grid = dialog.CurrGrid();
    // The empty required height is marked; a value clears the mark.
    EXPECT_EQ(grid->item(1, 0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(grid->item(0, 0)->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("form_data_dialog_marks")));
    grid->item(1, 1)->setText(QStringLiteral("2,10"));
    EXPECT_EQ(grid->item(1, 0)->foreground().color(), QColor(Qt::black));
    grid->item(1, 1)->setText(QString());
    EXPECT_EQ(grid->item(1, 0)->foreground().color(), QColor(Qt::red));

    // Enter moves down, never past the last row; Escape does not close.
    grid->setCurrentCell(0, 1);
    press(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 1);
    grid->setCurrentCell(3, 1);
    press(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 3);
    press(grid, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
    dialog.StoreData(&steel);
}

} // namespace
