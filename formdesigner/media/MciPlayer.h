#pragma once

// Player, recorder, position tracker and volume of the audio/video form.
// Every result reaches the form as a notification (code, value) in the
// order the form expects; a blocked object does nothing.

#include "formdesigner/media/MediaBackend.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

enum class mciMode { none = 0, audio = 1, video = 2 };

// Notification codes.
namespace mciNotify {
inline constexpr int Error = 8;
inline constexpr int Position = 1025;
inline constexpr int Length = 1026;
inline constexpr int FilenameChanged = 1027;
inline constexpr int VolumeChanged = 1028;
} // namespace mciNotify

// Error codes sent with mciNotify::Error.
namespace mciError {
inline constexpr int Volume = 1124;
inline constexpr int Position = 1125;
inline constexpr int Length = 1126;
inline constexpr int Player = 1127;
} // namespace mciError

// Recordings stop by themselves after this long.
inline constexpr qint64 MaxRecordingMs = 500000;

class mciCentral : public QObject
{
    Q_OBJECT
public:
    explicit mciCentral(MMediaBackend &backend, QObject *parent = nullptr);

    QString FError;
    mciMode FMode = mciMode::none;
    bool FBlocked = false;

    MMediaBackend &backend() const { return backend_; }
    void ReportError(const QString &text, int code);

signals:
    void notify(int code, qint64 value);

protected:
    MMediaBackend &backend_;
};

class mciPlayer;

class mciPosition : public QObject
{
    Q_OBJECT
public:
    explicit mciPosition(mciPlayer &player);

    bool FBlocked = false;
    quint32 mPosition = 0;
    QTimer Timer; // 10 ms

    void Start(qint64 startPos);
    void Stop();
    qint64 position();
    void setPosition(qint64 ms);
    qint64 GetLength();
    void tick();

private:
    mciPlayer &geraet;
};

class mciPlayer : public mciCentral
{
    Q_OBJECT
public:
    mciPlayer(MMediaBackend &backend, QObject *parent = nullptr);
    ~mciPlayer() override;

    bool FPlaying = false;
    bool FOpened = false;
    bool FRecording = false;
    bool FPaused = false;
    bool FLoop = false;
    QPoint FView;
    bool FileIsTemporary = false;
    QString FTempFilename;
    QString FTempDirectory;
    int PlayDelayMs = 300; // the wait before each play

    QString filename() const { return FFilename; }
    void setFilename(const QString &name);
    mciPosition &tracker() { return *FPosition; }

    bool Open();
    bool Open(const QString &name);
    void Close();
    bool Play() { return Play(0); }
    bool Play(qint64 pos);
    void Stop();
    void Pause();
    // Where the video goes in a view of that size (left, top, width, height).
    QRect Center(int newWidth, int newHeight, bool stretch);
    void StartRecord(bool overwrite = true);
    void Save();
    bool SaveToFile(const QString &name);
    QString NewRecordingFile();

private:
    QString FFilename;
    std::unique_ptr<mciPosition> FPosition;
};

class mciVolume : public mciCentral
{
    Q_OBJECT
public:
    explicit mciVolume(MMediaBackend &backend, QObject *parent = nullptr);

    QTimer Timer; // the poller, 1500 ms
    int oldPos = -1;

    int level();
    void setLevel(int level);
    void poll();
};

// The mm:ss text of a time in ms.
QString MciTimeText(qint64 ms);
