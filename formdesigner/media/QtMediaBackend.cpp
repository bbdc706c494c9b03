#include "formdesigner/media/QtMediaBackend.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QUrl>

MQtMediaBackend::MQtMediaBackend(QObject *parent) : QObject(parent)
{
    recordLimit_.setSingleShot(true);
    connect(&recordLimit_, &QTimer::timeout, this, [this] { stopRecording(); });
}

MQtMediaBackend::~MQtMediaBackend()
{
    if (player_)
        player_->stop();
    if (recorder_)
        recorder_->stop();
}

bool MQtMediaBackend::hasAudioOutput() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool MQtMediaBackend::waitLoaded()
{
    // Loading runs in the background; wait a little for its outcome.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&loop](auto status) {
        if (status != QMediaPlayer::LoadingMedia)
            loop.quit();
    });
    connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    limit.start(3000);
    if (player_->mediaStatus() == QMediaPlayer::LoadingMedia)
        loop.exec();
    return player_->error() == QMediaPlayer::NoError && player_->mediaStatus() != QMediaPlayer::InvalidMedia;
}

void MQtMediaBackend::ensurePlayer()
{
    if (player_)
        return;
    player_ = std::make_unique<QMediaPlayer>();
    output_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(output_.get());
}

bool MQtMediaBackend::open(const QString &file)
{
    error_.clear();
    ensurePlayer();
    player_->setSource(QUrl::fromLocalFile(file));
    if (!waitLoaded()) {
        error_ = player_->errorString().isEmpty()
            ? QCoreApplication::translate("MQtMediaBackend", "Die Datei kann nicht abgespielt werden.")
            : player_->errorString();
        return false;
    }
    return true;
}

bool MQtMediaBackend::close()
{
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    return true;
}

bool MQtMediaBackend::play()
{
    if (!player_)
        return false;
    player_->play();
    return player_->error() == QMediaPlayer::NoError;
}

bool MQtMediaBackend::pause()
{
    if (!player_)
        return false;
    player_->pause();
    return true;
}

bool MQtMediaBackend::stop()
{
    if (!player_)
        return false;
    player_->stop();
    return true;
}

bool MQtMediaBackend::seek(qint64 ms)
{
    if (!player_)
        return false;
    player_->setPosition(ms);
    return true;
}

bool MQtMediaBackend::position(qint64 &ms)
{
    if (!player_)
        return false;
    ms = player_->position();
    return true;
}

bool MQtMediaBackend::length(qint64 &ms)
{
    if (!player_)
        return false;
    ms = player_->duration();
    return true;
}

QSize MQtMediaBackend::videoSize()
{
    if (!player_)
        return {};
    return player_->metaData().value(QMediaMetaData::Resolution).toSize();
}

void MQtMediaBackend::setVideoSink(QVideoSink *sink)
{
    ensurePlayer();
    player_->setVideoSink(sink);
}

bool MQtMediaBackend::startRecording(const QString &file, qint64 maxMs)
{
    error_.clear();
    if (QMediaDevices::defaultAudioInput().isNull()) {
        error_ = QCoreApplication::translate("MQtMediaBackend", "Es ist kein Aufnahmegerät vorhanden.");
        return false;
    }
    if (!session_) {
        session_ = std::make_unique<QMediaCaptureSession>();
        input_ = std::make_unique<QAudioInput>();
        recorder_ = std::make_unique<QMediaRecorder>();
        session_->setAudioInput(input_.get());
        session_->setRecorder(recorder_.get());
    }
    QMediaFormat format(QMediaFormat::Wave);
    format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
    if (!format.isSupported(QMediaFormat::Encode)) {
        error_ = QCoreApplication::translate("MQtMediaBackend", "WAV-Aufnahmen werden nicht unterstützt.");
        return false;
    }
    recorder_->setMediaFormat(format);
    recorder_->setOutputLocation(QUrl::fromLocalFile(file));
    recorder_->record();
    if (recorder_->error() != QMediaRecorder::NoError) {
        error_ = recorder_->errorString();
        return false;
    }
    recordLimit_.start(int(maxMs));
    return true;
}

bool MQtMediaBackend::stopRecording()
{
    recordLimit_.stop();
    if (!recorder_ || recorder_->recorderState() == QMediaRecorder::StoppedState)
        return true;
    recorder_->stop();
    return recorder_->error() == QMediaRecorder::NoError;
}

bool MQtMediaBackend::volume(int &level)
{
    ensurePlayer();
    level = int(output_->volume() * 65535.0f + 0.5f);
    return true;
}

bool MQtMediaBackend::setVolume(int level)
{
    ensurePlayer();
    output_->setVolume(float(level) / 65535.0f);
    return true;
}
