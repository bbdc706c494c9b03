#include "engine/calibration/EntzerrungsInfo.h"

#include <QCoreApplication>

namespace {

TEntzerrInfoF::Display &display()
{
    static TEntzerrInfoF::Display d;
    return d;
}

} // namespace

TEntzerrInfoF::Display TEntzerrInfoF::setDisplay(Display d)
{
    Display previous = std::move(display());
    display() = std::move(d);
    return previous;
}

void TEntzerrInfoF::refresh()
{
    ++refreshCount;
    if (display())
        display()(actPercentage, theInfo);
    // No user input while a correction waits: no command can start another.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TEntzerrInfoF::Connect()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    oldPercentage = 0;
}

void TEntzerrInfoF::Progress(double percent, int, int, bool force)
{
    Lpercent = percent;
    actPercentage = percent;
    if (percent - oldPercentage > 0.01 || percent < oldPercentage || force) {
        oldPercentage = percent;
        refresh();
    }
}
