#pragma once

// What the player, recorder and volume need of the sound and video system,
// so that tests can script positions, lengths, ends and errors. The real
// backend is Qt Multimedia (QtMediaBackend.h).

#include <QSize>
#include <QString>

class QVideoSink;

class MMediaBackend
{
public:
    virtual ~MMediaBackend() = default;

    // False: no sound output; the objects over this backend are blocked.
    virtual bool hasAudioOutput() const = 0;

    // Each answers false on failure and leaves a text in errorText().
    virtual bool open(const QString &file) = 0;
    virtual bool close() = 0;
    virtual bool play() = 0; // from the current position
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    virtual bool seek(qint64 ms) = 0;
    virtual bool position(qint64 &ms) = 0;
    virtual bool length(qint64 &ms) = 0;
    // Native video size; invalid when unknown.
    virtual QSize videoSize() = 0;
    virtual void setVideoSink(QVideoSink *sink) = 0;

    // Records wave audio into file until stopRecording (or maxMs).
    virtual bool startRecording(const QString &file, qint64 maxMs) = 0;
    virtual bool stopRecording() = 0;

    // Output volume 0 .. 65535.
    virtual bool volume(int &level) = 0;
    virtual bool setVolume(int level) = 0;

    virtual QString errorText() const = 0;
};
