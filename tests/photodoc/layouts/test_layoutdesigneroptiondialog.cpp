#include "photodoc/layouts/LayoutDesignerOptionDialog.h"

#include "support/TestShots.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(LayoutDesignerOptionDialog, OkAtOnceGivesTheFirstChoice)
{
    TLayoutDesignerOptionDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Layout-Designer starten"));
    ASSERT_TRUE(SaveTestShot(dialog, QStringLiteral("LayoutDesignerOptionDialog")));
    EXPECT_TRUE(dialog.item(0)->isChecked());
    dialog.bOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedOption, 0);
}

TEST(LayoutDesignerOptionDialog, TheItemClickedLastCountsAndAbbrechenGivesAbort)
{
    TLayoutDesignerOptionDialog dialog;
    dialog.show();
    dialog.item(3)->click();
    dialog.item(1)->click();
    dialog.bOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedOption, 1);

    TLayoutDesignerOptionDialog cancelled;
    cancelled.show();
    cancelled.item(2)->click();
    cancelled.bAbbrechen->click();
    EXPECT_EQ(cancelled.result(), TLayoutDesignerOptionDialog::kAbort);
    EXPECT_FALSE(cancelled.isVisible());
}
