#pragma once

// The clock that the project objects read for work times, new database names
// and filing dates, so that a test can set the time.

#include <QDateTime>

#include <functional>

using MProjectClock = std::function<QDateTime()>;

QDateTime ProjectNow();
// Replaces the clock (an empty one restores the system clock); answers the
// former one.
MProjectClock SetProjectClock(MProjectClock clock);
