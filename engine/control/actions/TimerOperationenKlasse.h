#pragma once

// A stopwatch with 64 numbered slots for timing engine operations. The
// clock is monotonic and replaceable, so that a test can step it.

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TimerOperationenKlasse
{
    Q_DECLARE_TR_FUNCTIONS(TimerOperationenKlasse)

public:
    static constexpr int SlotCount = 64;
    // Nanoseconds of a monotonic clock.
    using Clock = std::function<std::int64_t()>;

    TimerOperationenKlasse();
    explicit TimerOperationenKlasse(Clock clock);

    // Throw std::out_of_range for a slot outside 0..63.
    void start(int Nr);
    void stop(int Nr);
    // Whole milliseconds between start and stop, without sign, the
    // fraction dropped; std::out_of_range when it does not fit 32 bits.
    int Differenz_ms(int Nr) const;
    // One message "Nr : ms" for the slot; for slots 0..maxNr in order.
    void showDifference(int Nr) const;
    void showDifferences(int maxNr) const;

private:
    static void checkSlot(int Nr);

    Clock m_clock;
    std::array<std::int64_t, SlotCount> LstartTime {};
    std::array<std::int64_t, SlotCount> LstopTime {};
};

// The one stopwatch; null before engine start and after engine stop.
TimerOperationenKlasse *getTimerOperationen();
TimerOperationenKlasse *CreateTimerOperationen();
void FreeTimerOperationen();
