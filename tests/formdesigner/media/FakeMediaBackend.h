#pragma once

// A media backend for tests: scripted output, length, position and
// failures; records every call so that a test sees what the player did.

#include "formdesigner/media/MediaBackend.h"

#include <QFile>
#include <QSet>
#include <QStringList>

class FakeMediaBackend : public MMediaBackend
{
public:
    bool output = true;
    qint64 lengthMs = 10000;
    qint64 positionMs = 0;
    QSize nativeSize {320, 240};
    int level = 40000;
    QSet<QString> failing; // names of operations that fail
    QStringList calls;
    QString recordingFile;
    QByteArray recordedBytes = "RIFF....WAVEfmt ";

    bool hasAudioOutput() const override { return output; }
    bool open(const QString &file) override { return call("open " + file, "open"); }
    bool close() override { return call("close"); }
    bool play() override { return call("play"); }
    bool pause() override { return call("pause"); }
    bool stop() override { return call("stop"); }
    bool seek(qint64 ms) override
    {
        if (!call("seek " + QString::number(ms), "seek"))
            return false;
        positionMs = ms;
        return true;
    }
    bool position(qint64 &ms) override
    {
        ms = positionMs;
        return !failing.contains("position");
    }
    bool length(qint64 &ms) override
    {
        ms = lengthMs;
        return !failing.contains("length");
    }
    QSize videoSize() override { return nativeSize; }
    void setVideoSink(QVideoSink *) override { }
    bool startRecording(const QString &file, qint64 maxMs) override
    {
        recordingFile = file;
        return call("record " + QString::number(maxMs), "record");
    }
    bool stopRecording() override
    {
        if (recordingFile.isEmpty())
            return true;
        QFile out(recordingFile);
        if (out.open(QIODevice::WriteOnly))
            out.write(recordedBytes);
        recordingFile.clear();
        return call("save");
    }
    bool volume(int &value) override
    {
        value = level;
        return !failing.contains("volume");
    }
    bool setVolume(int value) override
    {
        level = value;
        return call("volume " + QString::number(value), "setVolume");
    }
    QString errorText() const override { return QStringLiteral("scripted failure"); }

private:
    bool call(const QString &text, const QString &name = QString())
    {
        calls.append(text);
        return !failing.contains(name.isEmpty() ? text : name);
    }
};
