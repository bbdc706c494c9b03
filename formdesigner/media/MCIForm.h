#pragma once

// The audio and video form of a media cell: plays a file, records wave
// audio, takes a video from the camera, opens or accepts a dropped file and
// returns the chosen file with a name for it.

#include "formdesigner/media/MciPlayer.h"
#include "formdesigner/media/MultimediaFile.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;
class QVideoSink;
class QWidget;

enum class sMediaMode { exeAudio = 0, exeVideo = 1 };

class TMCIForm : public QDialog
{
    Q_OBJECT
public:
    using BackendFactory = std::function<std::unique_ptr<MMediaBackend>()>;

    explicit TMCIForm(QWidget *parent = nullptr);
    ~TMCIForm() override;

    // Tests put a scripted backend here; the default is Qt Multimedia.
    static void setBackendFactory(BackendFactory factory);

    // True when the user took the result; record then holds it.
    bool Execute(sMediaMode mode, MMultimediaFile &record);

    MMultimediaFile MultimediaFile;
    bool Abbruch = true;
    qint64 AktuellePosition = 0;

    mciPlayer *player() const { return Player.get(); }
    mciVolume *volume() const { return Volume.get(); }
    // The video's place in the view panel after the last fit.
    QRect videoRect() const { return videoRect_; }

    // Handlers, for buttons, menus and tests alike.
    void PlayClick();
    void PauseClick();
    void StopClick();
    void RecordClick();
    void OpenClick();
    void NewClick();
    void OkClick();
    void DropFiles(const QStringList &files);
    void TrackChanged(int value);
    void VolumeChanged(int value);
    void PlusClick();
    void MinusClick();
    void ToggleLoop();
    void ToggleVollbild();
    void ToggleTopmost();
    void UpdateButtons();
    void OnNotify(int code, qint64 value);

    // Controls the tests look at.
    QSlider *TrackTB = nullptr;
    QSlider *VolumeTB = nullptr;
    QLabel *TrackPos = nullptr;
    QLabel *TrackLen = nullptr;
    QLineEdit *SymNameEdit = nullptr;
    QToolButton *OpenSB = nullptr, *NewSB = nullptr, *PlaySB = nullptr, *PauseSB = nullptr, *StopSB = nullptr,
                *RecordSB = nullptr, *PlusSB = nullptr, *MinusSB = nullptr;
    QAction *LoopAction = nullptr, *VollbildAction = nullptr, *TopmostAction = nullptr,
            *RecordAction = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QString kindText() const;
    void takeFile(const QString &file);
    void fitVideo();
    void releaseObjects();

    std::unique_ptr<MMediaBackend> backend_;
    std::unique_ptr<mciPlayer> Player;
    std::unique_ptr<mciVolume> Volume;
    sMediaMode exeMode = sMediaMode::exeAudio;
    QString oldcaption;
    QPoint MovePoint;
    QRect videoRect_;
    QImage frame_;

    QWidget *ViewPanel = nullptr;
    QLabel *Image = nullptr;
    QWidget *VideoView = nullptr;
    std::unique_ptr<QVideoSink> sink_;
    QList<QAction *> startItems_, pauseItems_, stopItems_, loopItems_, vollbildItems_, topmostItems_;
    QMenu *popup_ = nullptr;
};
