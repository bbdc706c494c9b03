#include "app/core/ProgressF.h"
#include "app/core/TraceToolWrapper.h"
#include "helpers/ShellTreeTest.h"
#include "support/TestShots.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

// A timer the test fires by hand.
class ManualTimer : public MProgressTimer
{
public:
    void start(int ms, std::function<void()> onTimeout) override
    {
        interval = ms;
        callback = std::move(onTimeout);
        active = true;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void fire()
    {
        if (active) {
            active = false;
            callback();
        }
    }
    int interval = 0;
    bool active = false;
    std::function<void()> callback;
};

class ProgressTest : public ::testing::Test
{
protected:
    ProgressTest()
    {
        auto manual = std::make_unique<ManualTimer>();
        timer = manual.get();
        form = std::make_unique<TProgressF>(nullptr, std::move(manual));
    }
    ManualTimer *timer = nullptr;
    std::unique_ptr<TProgressF> form;
};

} // namespace

TEST_F(ProgressTest, APercentageShowsTheBarAndClosesTwoSecondsAfterTheLastUpdate)
{
    form->Execute(QStringLiteral("Datenbankzugriff"), 0.5);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ProgressBar->value(), 50);
    EXPECT_EQ(form->MessageLabel->text(), QStringLiteral("Datenbankzugriff"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fortschritt"));
    EXPECT_TRUE(SaveTestShot(*form, QStringLiteral("progress-window")));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval, 2000);

    form->Execute(QStringLiteral("Datenbankzugriff"), 0.75);
    EXPECT_EQ(form->ProgressBar->value(), 75);
    EXPECT_TRUE(timer->isActive());
    timer->fire();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ProgressTest, NoPercentageShowsAndHidesInPairs)
{
    form->Execute(QStringLiteral("Dateiinformationen ermitteln"), -1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ProgressBar->value(), 33);
    EXPECT_FALSE(timer->isActive());
    form->Execute(QStringLiteral("Dateiinformationen ermitteln"), -1);
    EXPECT_FALSE(form->isVisible());
    // The timer is armed again; firing it leaves the window closed.
    EXPECT_TRUE(timer->isActive());
    timer->fire();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ProgressTest, MoreThanAllOnlyHides)
{
    form->Execute(QStringLiteral("Beende Programm"), 0.5);
    form->Execute(QStringLiteral("anderes"), 1.5);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->MessageLabel->text(), QStringLiteral("Beende Programm"));
    EXPECT_EQ(form->ProgressBar->value(), 50);
    form->Execute(QStringLiteral("anderes"), 1.5);
    EXPECT_FALSE(form->isVisible());
}

using TraceTest = ShellTreeTest;

TEST_F(TraceTest, LinesStartWithLabelsOfEqualWidth)
{
    KvoTraceToolWrapper trace(path("QuiroFrame.dbg"), false, true, QDate(2026, 3, 7));
    EXPECT_EQ(trace.fileName(), path("QuiroFrame_2026-03-07.dbg"));
    trace.log(QStringLiteral("Start"), KvoTraceToolWrapperLogMode::debug);
    trace.log(QStringLiteral("Fehler"), KvoTraceToolWrapperLogMode::error);
    trace.log(QStringLiteral("Größe"), KvoTraceToolWrapperLogMode::warn);
    trace.logValue(QStringLiteral("count"), QStringLiteral("3"));
    trace.logXML(QStringLiteral("<a/>"), KvoTraceToolWrapperLogMode::error);

    const QList<QByteArray> lines = read(trace.fileName()).split('\n');
    ASSERT_EQ(lines.size(), 6); // the last one empty
    const char *labels[] = {"debug   : ", "error   : ", "warn    : ", "watches : ", "debug   : "};
    const char *texts[] = {" : Start\r", " : Fehler\r",
        (" : Gr\xF6\xDF"
         "e\r"),
        " : count = 3\r", " : <a/>\r"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(lines[i].startsWith(labels[i])) << lines[i].constData();
        EXPECT_TRUE(lines[i].endsWith(texts[i])) << lines[i].constData();
    }
    EXPECT_EQ(lines[5], QByteArray());
}

TEST_F(TraceTest, WithoutTheDateTheNameStaysAndFailuresAreDropped)
{
    KvoTraceToolWrapper plain(path("trace.dbg"), false, false);
    EXPECT_EQ(plain.fileName(), path("trace.dbg"));
    KvoTraceToolWrapper nowhere(path("missing/folder/trace.dbg"), false, false);
    nowhere.log(QStringLiteral("lost"), KvoTraceToolWrapperLogMode::warn);
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
}
