// The camera module over Qt Multimedia: a small window that shows the
// camera's frames and takes a photo (mode 1) or records a video (mode 2).

#include "formdesigner/media/CamClass.h"

#include "common/system/Prompt.h"

#include <QCamera>
#include <QCameraDevice>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaRecorder>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

class FrameView : public QWidget
{
public:
    explicit FrameView(QVideoSink &sink)
    {
        setMinimumSize(320, 240);
        connect(&sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            frame_ = frame.toImage();
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (!frame_.isNull()) {
            const QImage scaled = frame_.scaled(size(), Qt::KeepAspectRatio);
            painter.drawImage((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
        }
    }

private:
    QImage frame_;
};

class QtCameraModule : public MCameraModule
{
public:
    int StartModul(
        QWidget *owner, QString &result, int mode, const QString &, const QString &savePath) override
    {
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            return -1;
        QCamera camera(device);
        QMediaCaptureSession session;
        QVideoSink sink;
        QImageCapture capture;
        QMediaRecorder recorder;
        session.setCamera(&camera);
        session.setVideoSink(&sink);
        session.setImageCapture(&capture);
        session.setRecorder(&recorder);
        QDir().mkpath(savePath);

        QDialog window(owner);
        window.setWindowTitle(mode == 2 ? QObject::tr("Video aufnehmen") : QObject::tr("Foto aufnehmen"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new FrameView(sink), 1);
        auto *buttons = new QHBoxLayout;
        auto *take = new QPushButton(mode == 2 ? QObject::tr("Aufnahme starten") : QObject::tr("Aufnehmen"));
        auto *close = new QPushButton(QObject::tr("Schließen"));
        buttons->addWidget(take);
        buttons->addStretch();
        buttons->addWidget(close);
        layout->addLayout(buttons);
        QObject::connect(close, &QPushButton::clicked, &window, &QDialog::reject);

        QString answer;
        if (mode == 2) {
            const QString file = QDir(savePath).filePath(QStringLiteral("twVideo.avi"));
            QObject::connect(take, &QPushButton::clicked, &window, [&] {
                if (recorder.recorderState() == QMediaRecorder::RecordingState) {
                    recorder.stop();
                    answer = recorder.actualLocation().toLocalFile();
                    window.accept();
                } else {
                    recorder.setOutputLocation(QUrl::fromLocalFile(file));
                    recorder.record();
                    take->setText(QObject::tr("Aufnahme beenden"));
                }
            });
        } else {
            QObject::connect(&capture, &QImageCapture::imageSaved, &window, [&](int, const QString &path) {
                answer = path;
                window.accept();
            });
            QObject::connect(take, &QPushButton::clicked, &window,
                [&] { capture.captureToFile(QDir(savePath).filePath(QStringLiteral("twFoto.jpg"))); });
        }
        camera.start();
        prompt().execDialog(window);
        camera.stop();
        result = answer;
        return 0;
    }
    void EndModul() override { }
    bool ActiveModul() override { return false; }
    void ActivateModul(bool) override { }
};

} // namespace

std::unique_ptr<MCameraModule> CreateQtCameraModule()
{
    return std::make_unique<QtCameraModule>();
}
