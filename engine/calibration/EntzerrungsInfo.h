#pragma once

// Progress of the picture corrections. The corrections report from their
// waiting loops on the main thread; whenever the value has moved on by more
// than 0.01 (or back, or when forced) the info lets the application handle
// its pending events, user input excluded, and tells the progress display.
// It has no window of its own: the display is a hook that the status line
// sets.

#include <QString>

#include <atomic>
#include <functional>

class TEntzerrInfoF
{
public:
    // Shown at every refresh: fraction 0..1 and the info text.
    using Display = std::function<void(double percent, const QString &info)>;

    TEntzerrInfoF() = default;

    void SetInfo(const QString &Info) { theInfo = Info; }
    void Connect();
    void Progress(double percent, int ThreadNr, int NrOfThreads, bool force);
    void RestTime(int) { }
    void Disconnect() { }

    // The display of every progress info (empty: none); answers the last.
    static Display setDisplay(Display display);

    bool bCancelEnabled = true;
    // A cancel request; read by the corrections' workers.
    std::atomic<bool> bCanceled {false};
    double Lpercent = 0;
    double oldPercentage = 0;
    double actPercentage = 0;
    QString theInfo;
    // How often the user interface was refreshed.
    int refreshCount = 0;

private:
    void refresh();
};
