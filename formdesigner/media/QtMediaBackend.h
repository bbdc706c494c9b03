#pragma once

// The media backend over Qt Multimedia: a media player with an audio output
// for playing, a capture session with an audio input and a recorder writing
// WAV for recording.

#include "formdesigner/media/MediaBackend.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QMediaCaptureSession;
class QAudioInput;
class QMediaRecorder;

class MQtMediaBackend : public QObject, public MMediaBackend
{
    Q_OBJECT
public:
    explicit MQtMediaBackend(QObject *parent = nullptr);
    ~MQtMediaBackend() override;

    bool hasAudioOutput() const override;
    bool open(const QString &file) override;
    bool close() override;
    bool play() override;
    bool pause() override;
    bool stop() override;
    bool seek(qint64 ms) override;
    bool position(qint64 &ms) override;
    bool length(qint64 &ms) override;
    QSize videoSize() override;
    void setVideoSink(QVideoSink *sink) override;
    bool startRecording(const QString &file, qint64 maxMs) override;
    bool stopRecording() override;
    bool volume(int &level) override;
    bool setVolume(int level) override;
    QString errorText() const override { return error_; }

private:
    void ensurePlayer();
    bool waitLoaded();

    QString error_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QAudioInput> input_;
    std::unique_ptr<QMediaRecorder> recorder_;
    QTimer recordLimit_;
};
