#pragma once

// The shared progress window: a message and a bar; it closes itself two
// seconds after the last update with a percentage. The timer is a small
// interface so that tests drive time themselves.

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;

// A single-shot timer.
class MProgressTimer
{
public:
    virtual ~MProgressTimer() = default;
    // (Re)starts; onTimeout runs once after ms unless stopped before.
    virtual void start(int ms, std::function<void()> onTimeout) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class TProgressF : public QDialog
{
    Q_OBJECT
public:
    static constexpr int CloseDelayMs = 2000;

    // Without a timer a QTimer serves.
    explicit TProgressF(QWidget *parent = nullptr, std::unique_ptr<MProgressTimer> timer = {});
    ~TProgressF() override;

    // perc above 1 closes the window; -1 (no percentage) shows the window
    // when hidden and closes it when shown, so callers use it in pairs; any
    // other value shows the bar at perc and re-arms the self-closing timer.
    void Execute(const QString &Mess, double perc);
    // Closes the window when it is visible.
    void hideProgress();
    void Timer1Timer();

    QLabel *MessageLabel = nullptr;
    QProgressBar *ProgressBar = nullptr;
    MProgressTimer &Timer1() const { return *m_timer; }

private:
    void showToFront();
    std::unique_ptr<MProgressTimer> m_timer;
};

// The one progress window of the program (null while none exists).
TProgressF *GetProgressForm();
