#include "engine/control/actions/TimerOperationenKlasse.h"

#include "common/system/Prompt.h"
#include "engine/control/startup/EngineSingleton.h"

#include <chrono>
#include <limits>
#include <stdexcept>

namespace {

std::int64_t steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

TimerOperationenKlasse::TimerOperationenKlasse() : m_clock(steadyNow) { }

TimerOperationenKlasse::TimerOperationenKlasse(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(steadyNow))
{
}

void TimerOperationenKlasse::checkSlot(int Nr)
{
    if (Nr < 0 || Nr >= SlotCount)
        throw std::out_of_range("stopwatch slot out of range");
}

void TimerOperationenKlasse::start(int Nr)
{
    checkSlot(Nr);
    LstartTime[std::size_t(Nr)] = m_clock();
}

void TimerOperationenKlasse::stop(int Nr)
{
    checkSlot(Nr);
    LstopTime[std::size_t(Nr)] = m_clock();
}

int TimerOperationenKlasse::Differenz_ms(int Nr) const
{
    checkSlot(Nr);
    const std::int64_t a = LstartTime[std::size_t(Nr)];
    const std::int64_t b = LstopTime[std::size_t(Nr)];
    const std::uint64_t span
        = a > b ? std::uint64_t(a) - std::uint64_t(b) : std::uint64_t(b) - std::uint64_t(a);
    const std::uint64_t ms = span / 1000000u;
    if (ms > std::uint64_t(std::numeric_limits<int>::max()))
        throw std::out_of_range("stopwatch difference out of range");
    return int(ms);
}

void TimerOperationenKlasse::showDifference(int Nr) const
{
    const QString text = QString::number(Nr) + QStringLiteral(" : ") + QString::number(Differenz_ms(Nr));
    prompt().message(text, QString(), MPromptIcon::Information, QMessageBox::Ok, QMessageBox::Ok, nullptr);
}

void TimerOperationenKlasse::showDifferences(int maxNr) const
{
    for (int i = 0; i <= maxNr; ++i)
        showDifference(i);
}

TimerOperationenKlasse *getTimerOperationen()
{
    return MEngineSingleton<TimerOperationenKlasse>::get();
}

TimerOperationenKlasse *CreateTimerOperationen()
{
    return MEngineSingleton<TimerOperationenKlasse>::create();
}

void FreeTimerOperationen()
{
    MEngineSingleton<TimerOperationenKlasse>::free();
}
