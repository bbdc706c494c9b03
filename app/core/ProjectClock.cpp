#include "app/core/ProjectClock.h"

namespace {

MProjectClock &currentClock()
{
    static MProjectClock current;
    return current;
}

} // namespace

QDateTime ProjectNow()
{
    return currentClock() ? currentClock()() : QDateTime::currentDateTime();
}

MProjectClock SetProjectClock(MProjectClock replacement)
{
    MProjectClock former = std::move(currentClock());
    currentClock() = std::move(replacement);
    return former;
}
