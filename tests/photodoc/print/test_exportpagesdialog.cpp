#include "photodoc/print/exportPagesDialog.h"

#include "support/TestShots.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

TEST(ExportPagesDialog, LimitsFollowThePageCountWithoutChoosingARange)
{
    TexportPagesDialog dialog;
    EXPECT_EQ(dialog.minPages(), 1);
    EXPECT_TRUE(dialog.allPages());
    dialog.setMaxPages(12);
    for (QSpinBox *edit : {dialog.LMDSE_StartPage, dialog.LMDSE_EndPage}) {
        EXPECT_EQ(edit->minimum(), 1);
        EXPECT_EQ(edit->maximum(), 12);
        EXPECT_EQ(edit->value(), 1);
    }
    EXPECT_TRUE(dialog.allPages()) << "setting the limits is no choice of the user";

    // A smaller document pulls a value above the new maximum down.
    dialog.LMDSE_EndPage->setValue(9);
    dialog.RBAll->setChecked(true);
    dialog.setMaxPages(4);
    EXPECT_EQ(dialog.endPage(), 4);
    EXPECT_TRUE(dialog.allPages());
    dialog.setMinPages(3);
    EXPECT_EQ(dialog.startPage(), 3);
    EXPECT_EQ(dialog.LMDSE_EndPage->minimum(), 3);
}

TEST(ExportPagesDialog, EditsStayCoupledAndChooseTheRange)
{
    struct Case
    {
        const char *what;
        int start, end; // before
        bool changeStart; // which edit the user changes
        int to; // its new value
        int wantStart, wantEnd;
    };
    const Case cases[] = {
        {"start raised past the end moves the end", 1, 5, true, 8, 8, 8},
        {"end lowered below the start moves the start", 6, 9, false, 3, 3, 3},
        {"start within the range leaves the end", 2, 9, true, 4, 4, 9},
        {"end within the range leaves the start", 2, 9, false, 7, 2, 7},
    };
    for (const Case &c : cases) {
        TexportPagesDialog dialog;
        dialog.setMaxPages(12);
        dialog.LMDSE_EndPage->setValue(c.end);
        dialog.LMDSE_StartPage->setValue(c.start);
        dialog.RBAll->setChecked(true);
        (c.changeStart ? dialog.LMDSE_StartPage : dialog.LMDSE_EndPage)->setValue(c.to);
        EXPECT_EQ(dialog.startPage(), c.wantStart) << c.what;
        EXPECT_EQ(dialog.endPage(), c.wantEnd) << c.what;
        EXPECT_FALSE(dialog.allPages()) << c.what << ": touching an edit selects \"Seiten von\"";
    }
}

TEST(ExportPagesDialog, ButtonsEndWithOkOrCancel)
{
    TexportPagesDialog dialog;
    dialog.setMaxPages(12);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export"));
    dialog.show();
    EXPECT_TRUE(SaveTestShot(dialog, QStringLiteral("photodoc-export-pages-dialog")));
    dialog.SBOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.show();
    dialog.SBCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
