#include "engine/calibration/EntzerrungsInfo.h"

#include <QList>

#include <gtest/gtest.h>

TEST(EntzerrungsInfo, RefreshesWhenTheValueMovesOnGoesBackOrIsForced)
{
    struct Step
    {
        double percent;
        bool force;
        bool refreshes;
    };
    const Step steps[] = {
        {0.10, false, true}, // 0.10 - 0 > 0.01
        {0.105, false, false}, // 0.005
        {0.115, false, true}, // 0.015 from 0.10
        {0.115, true, true}, // forced, unchanged
        {0.05, false, true}, // lower than the last refresh
        {0.055, false, false},
    };
    QList<double> shown;
    TEntzerrInfoF::Display previous = TEntzerrInfoF::setDisplay([&](double percent, const QString &info) {
        shown.append(percent);
        EXPECT_EQ(info, QStringLiteral("Bitte warten"));
    });
    TEntzerrInfoF info;
    EXPECT_TRUE(info.bCancelEnabled);
    EXPECT_FALSE(info.bCanceled);
    info.SetInfo(QStringLiteral("Bitte warten"));
    info.Connect();
    int expected = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.percent);
        info.Progress(s.percent, 3, 16, s.force);
        expected += s.refreshes ? 1 : 0;
        EXPECT_EQ(info.refreshCount, expected);
        EXPECT_DOUBLE_EQ(info.Lpercent, s.percent);
        EXPECT_DOUBLE_EQ(info.actPercentage, s.percent);
    }
    EXPECT_EQ(shown, (QList<double> {0.10, 0.115, 0.115, 0.05}));
    EXPECT_DOUBLE_EQ(info.oldPercentage, 0.05);
    info.Connect();
    EXPECT_DOUBLE_EQ(info.oldPercentage, 0.0);
    TEntzerrInfoF::setDisplay(std::move(previous));
}
