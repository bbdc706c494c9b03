// The form-data dialog over the list-based model on a form-data node: its
// caption, the node's lines in the table, storing on close and on cancel.

#include "formdesigner/forms/QFDataF.h"

#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QTableWidget>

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
    EXPECT_EQ(door.QFData(), (QStringList {QStringLiteral("2"), QStringLiteral("ja"), QStringLiteral("Eiche")}));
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

} // namespace
