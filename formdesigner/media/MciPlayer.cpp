#include "formdesigner/media/MciPlayer.h"

#include "common/files/ShellFolders.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>

mciCentral::mciCentral(MMediaBackend &backend, QObject *parent)
    : QObject(parent), FBlocked(!backend.hasAudioOutput()), backend_(backend)
{
}

void mciCentral::ReportError(const QString &text, int code)
{
    FError = text;
    if (!text.isEmpty())
        emit notify(mciNotify::Error, code);
}

// Position tracker

mciPosition::mciPosition(mciPlayer &player) : geraet(player)
{
    Timer.setInterval(10);
    connect(&Timer, &QTimer::timeout, this, &mciPosition::tick);
}

void mciPosition::Start(qint64 startPos)
{
    if (FBlocked)
        return;
    setPosition(startPos);
    if (!geraet.FRecording)
        emit geraet.notify(mciNotify::Length, GetLength());
    emit geraet.notify(mciNotify::Position, startPos);
    Timer.start();
}

void mciPosition::Stop()
{
    Timer.stop();
}

qint64 mciPosition::position()
{
    if (FBlocked)
        return 0;
    qint64 ms = 0;
    if (!geraet.backend().position(ms)) {
        geraet.ReportError(tr("Die Medialänge konnte nicht ermittelt werden."), mciError::Position);
        return 0;
    }
    return ms;
}

void mciPosition::setPosition(qint64 ms)
{
    if (!FBlocked && !geraet.backend().seek(ms))
        geraet.ReportError(tr("Die Position konnte nicht gesetzt werden."), mciError::Position);
    mPosition = quint32(ms);
}

qint64 mciPosition::GetLength()
{
    if (FBlocked || !geraet.FOpened)
        return 0;
    qint64 ms = 0;
    if (!geraet.backend().length(ms)) {
        geraet.ReportError(tr("Die Medialänge konnte nicht ermittelt werden."), mciError::Length);
        return 0;
    }
    return ms;
}

void mciPosition::tick()
{
    if (FBlocked) {
        Timer.stop();
        return;
    }
    if (geraet.FPlaying)
        emit geraet.notify(mciNotify::Position, position());
}

// Player

mciPlayer::mciPlayer(MMediaBackend &backend, QObject *parent)
    : mciCentral(backend, parent), FPosition(std::make_unique<mciPosition>(*this))
{
}

mciPlayer::~mciPlayer() = default;

void mciPlayer::setFilename(const QString &name)
{
    const QString ext = QFileInfo(name).suffix().toLower();
    FFilename = name;
    if (ext == QLatin1String("wav") || ext == QLatin1String("mp3"))
        FMode = mciMode::audio;
    else if (ext == QLatin1String("avi") || ext == QLatin1String("mpg"))
        FMode = mciMode::video;
    else {
        FMode = mciMode::none;
        FFilename.clear();
    }
    emit notify(mciNotify::FilenameChanged, 0);
}

bool mciPlayer::Open(const QString &name)
{
    setFilename(name);
    return Open();
}

bool mciPlayer::Open()
{
    if (FBlocked || FMode == mciMode::none)
        return false;
    if (!backend_.open(FFilename)) {
        ReportError(backend_.errorText(), mciError::Player);
        return false;
    }
    FOpened = true;
    if (FMode == mciMode::video) {
        const QSize size = backend_.videoSize();
        if (size.isValid() && size.width() > 0 && size.height() > 0)
            FView = QPoint(size.width(), size.height());
        else {
            FView = QPoint(0, 0);
            ReportError(tr("Die Videobildgrösse konnte nicht ausgelesen werden."), mciError::Player);
        }
    }
    return true;
}

void mciPlayer::Close()
{
    if (FBlocked)
        return;
    if (FOpened && !FRecording) {
        FOpened = false;
        FPlaying = false;
        if (!backend_.close())
            ReportError(tr("Das Schliessen des angeforderten Gerätes schlug fehl."), mciError::Player);
    }
}

bool mciPlayer::Play(qint64 pos)
{
    if (FBlocked)
        return false;
    if (PlayDelayMs > 0) {
        QEventLoop wait;
        QTimer::singleShot(PlayDelayMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (!FOpened)
        return false;
    FPosition->Start(FPaused ? FPosition->mPosition : pos);
    if (!backend_.play()) {
        ReportError(tr("Das Abspielen konnte nicht gestartet werden."), mciError::Player);
        return false;
    }
    FPaused = false;
    FPlaying = true;
    return true;
}

void mciPlayer::Stop()
{
    if (FBlocked)
        return;
    if (FRecording) {
        Save();
        return;
    }
    if (!FOpened)
        return;
    FPlaying = false;
    FPaused = false;
    if (!backend_.stop())
        ReportError(tr("Das Gerät konnte nicht gestoppt werden."), mciError::Player);
    FPosition->Start(0);
}

void mciPlayer::Pause()
{
    if (FBlocked || !FOpened)
        return;
    FPaused = true;
    FPlaying = false;
    if (!backend_.pause())
        ReportError(tr("Das Gerät konnte nicht gepaused werden."), mciError::Player);
    FPosition->mPosition = quint32(FPosition->position());
}

QRect mciPlayer::Center(int newWidth, int newHeight, bool stretch)
{
    if (FBlocked || FMode != mciMode::video || !FOpened || FView.x() <= 0 || FView.y() <= 0)
        return {};
    int w = FView.x();
    int h = FView.y();
    if (stretch) {
        const double s = std::min(double(newWidth) / w, double(newHeight) / h);
        w = int(std::lround(w * s));
        h = int(std::lround(h * s));
    }
    const int x = (newWidth - w) / 2;
    const int y = (newHeight - h) / 2;
    return QRect(x + 4, y + 4, w - 4, h - 4);
}

QString mciPlayer::NewRecordingFile()
{
    const QString folder
        = FTempDirectory.isEmpty() ? GetSystemTempFolder() : QDir(FTempDirectory).absolutePath() + '/';
    QTemporaryFile made(folder + QStringLiteral("wavXXXXXX.tmp"));
    made.setAutoRemove(false);
    QString wav;
    if (made.open()) {
        const QFileInfo info(made.fileName());
        made.close();
        wav = info.absolutePath() + '/' + info.completeBaseName() + QStringLiteral(".wav");
        if (!QFile::rename(info.absoluteFilePath(), wav))
            wav = info.absoluteFilePath();
    }
    const QString fixed = QDir(folder).filePath(QStringLiteral("twaudio.wav"));
    QFile::remove(fixed);
    FTempFilename = QFile::rename(wav, fixed) ? fixed : wav;
    if (FTempFilename != wav)
        QFile::remove(wav);
    return FTempFilename;
}

void mciPlayer::StartRecord(bool)
{
    if (FBlocked)
        return;
    backend_.stopRecording();
    if (FTempFilename.isEmpty() || FFilename.compare(FTempFilename, Qt::CaseInsensitive) != 0)
        FFilename = NewRecordingFile();
    if (!backend_.startRecording(FFilename, MaxRecordingMs))
        ReportError(backend_.errorText(), mciError::Player);
    FileIsTemporary = true;
    FOpened = true;
    FRecording = true;
    FPlaying = false;
    FPaused = false;
}

void mciPlayer::Save()
{
    if (FTempFilename.compare(FFilename, Qt::CaseInsensitive) != 0) {
        QFile::remove(FTempFilename);
        FileIsTemporary = false;
    }
    if (!backend_.stopRecording())
        ReportError(backend_.errorText(), mciError::Player);
    FRecording = false;
    FOpened = false;
    setFilename(FFilename);
}

bool mciPlayer::SaveToFile(const QString &name)
{
    if (QFileInfo::exists(name) || !QFile::copy(FFilename, name))
        return false;
    if (FileIsTemporary) {
        QFile::remove(FFilename);
        FileIsTemporary = false;
    }
    setFilename(name);
    return true;
}

// Volume

mciVolume::mciVolume(MMediaBackend &backend, QObject *parent) : mciCentral(backend, parent)
{
    Timer.setInterval(1500);
    connect(&Timer, &QTimer::timeout, this, &mciVolume::poll);
    if (!FBlocked)
        Timer.start();
}

int mciVolume::level()
{
    if (FBlocked)
        return 0;
    int value = 0;
    if (!backend_.volume(value)) {
        ReportError(backend_.errorText(), mciError::Volume);
        return 0;
    }
    return value & 0xFFFF;
}

void mciVolume::setLevel(int value)
{
    if (FBlocked)
        return;
    if (!backend_.setVolume(qBound(0, value, 65535)))
        level();
}

void mciVolume::poll()
{
    if (FBlocked) {
        Timer.stop();
        return;
    }
    const int now = level();
    if (now != oldPos)
        emit notify(mciNotify::VolumeChanged, now);
    oldPos = now;
}

QString MciTimeText(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
