#include "engine/control/actions/TimerOperationenKlasse.h"

#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct SteppedClock
{
    std::int64_t now = 0;
    TimerOperationenKlasse::Clock clock()
    {
        return [this] { return now; };
    }
};

TEST(TimerOperationen, MeasuresWholeMillisecondsWithoutSign)
{
    SteppedClock c;
    TimerOperationenKlasse watch(c.clock());
    c.now = 5'000'000'000;
    watch.start(3);
    c.now += 1'500'000'000;
    watch.stop(3);
    EXPECT_EQ(watch.Differenz_ms(3), 1500);

    // The fraction is dropped; a stop before the start counts the same.
    c.now = 100;
    watch.stop(4);
    c.now = 100 + 2'999'999;
    watch.start(4);
    EXPECT_EQ(watch.Differenz_ms(4), 2);
    EXPECT_EQ(watch.Differenz_ms(63), 0);
}

TEST(TimerOperationen, SlotsOutsideTheRangeAndHugeSpansAreRangeErrors)
{
    SteppedClock c;
    TimerOperationenKlasse watch(c.clock());
    EXPECT_THROW(watch.start(64), std::out_of_range);
    EXPECT_THROW(watch.stop(-1), std::out_of_range);
    EXPECT_THROW(watch.Differenz_ms(64), std::out_of_range);
    c.now = std::int64_t(3'000'000'000) * 1'000'000; // 3e9 ms after the zero stamp
    watch.stop(0);
    EXPECT_THROW(watch.Differenz_ms(0), std::out_of_range);
}

TEST(TimerOperationen, ShowDifferencesShowsOneMessagePerSlotInOrder)
{
    ScriptedPromptGuard scripted;
    SteppedClock c;
    TimerOperationenKlasse watch(c.clock());
    watch.start(1);
    c.now = 42'000'000;
    watch.stop(1);
    watch.showDifferences(2);
    EXPECT_EQ(scripted->messages(), (QStringList {"0 : 0", "1 : 42", "2 : 0"}));
}

TEST(TimerOperationen, RealClockIsMonotonic)
{
    TimerOperationenKlasse *watch = CreateTimerOperationen();
    ASSERT_EQ(getTimerOperationen(), watch);
    watch->start(0);
    watch->stop(0);
    EXPECT_GE(watch->Differenz_ms(0), 0);
    FreeTimerOperationen();
    EXPECT_EQ(getTimerOperationen(), nullptr);
}

} // namespace
