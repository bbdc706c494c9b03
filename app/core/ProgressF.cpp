#include "app/core/ProgressF.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

QPointer<TProgressF> g_progress;

class QtProgressTimer : public MProgressTimer
{
public:
    QtProgressTimer()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_onTimeout)
                m_onTimeout();
        });
    }
    void start(int ms, std::function<void()> onTimeout) override
    {
        m_onTimeout = std::move(onTimeout);
        m_timer.start(ms);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTimeout;
};

} // namespace

TProgressF::TProgressF(QWidget *parent, std::unique_ptr<MProgressTimer> timer)
    : QDialog(parent), m_timer(timer ? std::move(timer) : std::make_unique<QtProgressTimer>())
{
    setObjectName(QStringLiteral("ProgressF"));
    setWindowTitle(tr("Fortschritt"));
    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MessageLabel);
    layout->addWidget(ProgressBar);
    resize(400, 90);
    if (!g_progress)
        g_progress = this;
}

TProgressF::~TProgressF() = default;

void TProgressF::Execute(const QString &Mess, double perc)
{
    if (perc > 1) {
        hideProgress();
        QCoreApplication::processEvents();
        return;
    }
    MessageLabel->setText(Mess);
    if (perc != -1) {
        m_timer->start(CloseDelayMs, [this] { Timer1Timer(); });
        ProgressBar->setValue(static_cast<int>(std::lround(perc * ProgressBar->maximum())));
        if (!isVisible())
            showToFront();
    } else {
        m_timer->stop();
        ProgressBar->setValue(static_cast<int>(std::lround(ProgressBar->maximum() / 3.0)));
        if (!isVisible()) {
            showToFront();
        } else {
            close();
            m_timer->start(CloseDelayMs, [this] { Timer1Timer(); });
            QCoreApplication::processEvents();
        }
    }
    if (isVisible())
        raise();
    QCoreApplication::processEvents();
}

void TProgressF::hideProgress()
{
    if (isVisible())
        close();
}

void TProgressF::Timer1Timer()
{
    close();
    m_timer->stop();
}

void TProgressF::showToFront()
{
    show();
    raise();
}

TProgressF *GetProgressForm()
{
    return g_progress.data();
}
