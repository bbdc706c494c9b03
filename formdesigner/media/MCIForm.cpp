#include "formdesigner/media/MCIForm.h"

#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "formdesigner/media/CamClass.h"
#include "formdesigner/media/QtMediaBackend.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include <exception>

namespace {

TMCIForm::BackendFactory &backendFactory()
{
    static TMCIForm::BackendFactory factory
        = [] { return std::unique_ptr<MMediaBackend>(std::make_unique<MQtMediaBackend>()); };
    return factory;
}

// Paints the current video frame where the player placed it.
class VideoSurface : public QWidget
{
public:
    explicit VideoSurface(QWidget *parent) : QWidget(parent) { }
    QImage frame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (!frame.isNull())
            painter.drawImage(rect(), frame);
    }
};

QToolButton *MakeButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(hint);
    button->setAutoRaise(false);
    return button;
}

} // namespace

void TMCIForm::setBackendFactory(BackendFactory factory)
{
    backendFactory() = factory
        ? std::move(factory)
        : BackendFactory([] { return std::unique_ptr<MMediaBackend>(std::make_unique<MQtMediaBackend>()); });
}

TMCIForm::TMCIForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MCIForm"));
    setWindowTitle(tr("Video/Audio - Inhalt"));
    buildControls();
}

TMCIForm::~TMCIForm()
{
    releaseObjects();
}

void TMCIForm::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    auto *menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    QMenu *datei = menuBar->addMenu(tr("Datei"));
    QMenu *ansicht = menuBar->addMenu(tr("Ansicht"));
    QMenu *wiedergabe = menuBar->addMenu(tr("Wiedergabe"));
    popup_ = new QMenu(this);

    auto addPair = [](QMenu *menu, QMenu *popup, const QString &text, QList<QAction *> &items,
                       std::function<void()> handler, bool checkable = false) {
        for (QMenu *m : {menu, popup}) {
            if (!m)
                continue;
            QAction *a = m->addAction(text);
            a->setCheckable(checkable);
            QObject::connect(a, &QAction::triggered, a, [handler] { handler(); });
            items.append(a);
        }
    };
    QList<QAction *> openItems;
    addPair(datei, popup_, tr("Öffnen"), openItems, [this] { OpenClick(); });
    datei->addAction(tr("Übernehmen"), this, [this] { OkClick(); });
    datei->addAction(tr("Beenden"), this, &QDialog::reject);
    QMenu *popupAnsicht = popup_->addMenu(tr("Ansicht"));
    QMenu *popupWiedergabe = popup_->addMenu(tr("Wiedergabe"));
    addPair(
        ansicht, popupAnsicht, tr("Vollbild"), vollbildItems_, [this] { ToggleVollbild(); }, true);
    addPair(
        ansicht, popupAnsicht, tr("Im Vordergrund"), topmostItems_, [this] { ToggleTopmost(); }, true);
    RecordAction = wiedergabe->addAction(tr("Aufnahme"), this, [this] { RecordClick(); });
    addPair(wiedergabe, popupWiedergabe, tr("Start"), startItems_, [this] { PlayClick(); });
    addPair(wiedergabe, popupWiedergabe, tr("Pause"), pauseItems_, [this] { PauseClick(); });
    addPair(wiedergabe, popupWiedergabe, tr("Stop"), stopItems_, [this] { StopClick(); });
    addPair(
        wiedergabe, popupWiedergabe, tr("Schleife"), loopItems_, [this] { ToggleLoop(); }, true);
    LoopAction = loopItems_.first();
    VollbildAction = vollbildItems_.first();
    TopmostAction = topmostItems_.first();

    auto *middle = new QHBoxLayout;
    ViewPanel = new QWidget(this);
    ViewPanel->setObjectName(QStringLiteral("ViewPanel"));
    ViewPanel->setAutoFillBackground(true);
    QPalette pal = ViewPanel->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Mid));
    ViewPanel->setPalette(pal);
    ViewPanel->setMinimumSize(320, 240);
    ViewPanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ViewPanel, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { popup_->popup(ViewPanel->mapToGlobal(p)); });
    Image = new QLabel(ViewPanel);
    Image->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(96, 96));
    Image->setAlignment(Qt::AlignCenter);
    VideoView = new VideoSurface(ViewPanel);
    VideoView->hide();
    ViewPanel->installEventFilter(this);
    Image->installEventFilter(this);
    middle->addWidget(ViewPanel, 1);

    auto *volumeColumn = new QVBoxLayout;
    PlusSB = MakeButton(this, QStyle::SP_ArrowUp, tr("lauter"));
    VolumeTB = new QSlider(Qt::Vertical, this);
    VolumeTB->setRange(0, 65535);
    VolumeTB->setToolTip(tr("Lautstärkesteuerung"));
    VolumeTB->setInvertedAppearance(true);
    MinusSB = MakeButton(this, QStyle::SP_ArrowDown, tr("leiser"));
    volumeColumn->addWidget(PlusSB, 0, Qt::AlignHCenter);
    volumeColumn->addWidget(VolumeTB, 1, Qt::AlignHCenter);
    volumeColumn->addWidget(MinusSB, 0, Qt::AlignHCenter);
    middle->addLayout(volumeColumn);
    layout->addLayout(middle, 1);

    auto *trackRow = new QHBoxLayout;
    TrackPos = new QLabel(QStringLiteral("00:00"), this);
    TrackPos->setToolTip(tr("laufende Abspielzeit"));
    TrackTB = new QSlider(Qt::Horizontal, this);
    TrackTB->setToolTip(tr("Positionssteuerung"));
    TrackTB->setRange(0, 0);
    TrackLen = new QLabel(QStringLiteral("00:00"), this);
    TrackLen->setToolTip(tr("Gesamte Abspielzeit"));
    trackRow->addWidget(TrackPos);
    trackRow->addWidget(TrackTB, 1);
    trackRow->addWidget(TrackLen);
    layout->addLayout(trackRow);

    auto *buttons = new QHBoxLayout;
    OpenSB = MakeButton(this, QStyle::SP_DialogOpenButton, tr("Datei öffnen..."));
    NewSB = MakeButton(this, QStyle::SP_FileIcon, tr("neues Bild"));
    PlaySB = MakeButton(this, QStyle::SP_MediaPlay, tr("Abspielen starten"));
    PauseSB = MakeButton(this, QStyle::SP_MediaPause, tr("Eine Pause einlegen"));
    StopSB = MakeButton(this, QStyle::SP_MediaStop, tr("Abspielen stoppen"));
    RecordSB = MakeButton(this, QStyle::SP_DialogYesButton, tr("Aufnahme starten"));
    for (QToolButton *b : {OpenSB, NewSB, PlaySB, PauseSB, StopSB, RecordSB})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    auto *label = new QLabel(tr("Bezeichner"), this);
    SymNameEdit = new QLineEdit(this);
    SymNameEdit->setToolTip(tr("Name für das Symbol"));
    label->setBuddy(SymNameEdit);
    buttons->addWidget(label);
    buttons->addWidget(SymNameEdit, 1);
    layout->addLayout(buttons);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *ok = new QPushButton(tr("Ü&bernehmen"), this);
    ok->setToolTip(tr("Fenster schließen und Bild übernehmen"));
    auto *cancel = new QPushButton(tr("&Abbrechen"), this);
    cancel->setToolTip(tr("Fenster schließen"));
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);

    connect(OpenSB, &QToolButton::clicked, this, [this] { OpenClick(); });
    connect(NewSB, &QToolButton::clicked, this, [this] { NewClick(); });
    connect(PlaySB, &QToolButton::clicked, this, [this] { PlayClick(); });
    connect(PauseSB, &QToolButton::clicked, this, [this] { PauseClick(); });
    connect(StopSB, &QToolButton::clicked, this, [this] { StopClick(); });
    connect(RecordSB, &QToolButton::clicked, this, [this] { RecordClick(); });
    connect(PlusSB, &QToolButton::clicked, this, [this] { PlusClick(); });
    connect(MinusSB, &QToolButton::clicked, this, [this] { MinusClick(); });
    connect(TrackTB, &QSlider::valueChanged, this, [this](int v) { TrackChanged(v); });
    connect(VolumeTB, &QSlider::valueChanged, this, [this](int v) { VolumeChanged(v); });
    connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 420);
}

QString TMCIForm::kindText() const
{
    return exeMode == sMediaMode::exeAudio ? tr("Audio") : tr("Video");
}

void TMCIForm::releaseObjects()
{
    Volume.reset();
    Player.reset();
    sink_.reset();
    backend_.reset();
}

bool TMCIForm::Execute(sMediaMode mode, MMultimediaFile &record)
{
    try {
        OpenSB->setVisible(true);
        RecordSB->setVisible(true);
        RecordAction->setVisible(true);
        SymNameEdit->setText(record.Caption);
        MultimediaFile = record;
        const MMultimediaFile backup = record;
        exeMode = mode;
        AktuellePosition = 0;
        TrackPos->setText(QStringLiteral("00:00"));
        TrackLen->setText(QStringLiteral("00:00"));
        const bool audio = mode == sMediaMode::exeAudio;
        setWindowTitle(ReplaceParams(tr("%s1 anlegen"), kindText()));
        for (QAction *a : vollbildItems_)
            a->setEnabled(!audio);
        MakeTemporaryMultimediaFile(MultimediaFile, audio ? QStringLiteral("Audio") : QStringLiteral("Video"),
            audio ? QStringLiteral(".wav") : QStringLiteral(".avi"));
        setAcceptDrops(true);

        backend_ = backendFactory()();
        Player = std::make_unique<mciPlayer>(*backend_);
        Player->FTempDirectory = GetSystemTempFolder();
        connect(Player.get(), &mciCentral::notify, this, &TMCIForm::OnNotify);
        if (!Player->FBlocked) {
            Volume = std::make_unique<mciVolume>(*backend_);
            connect(Volume.get(), &mciCentral::notify, this, &TMCIForm::OnNotify);
        }
        if (!Player || Player->FBlocked || !Volume || Volume->FBlocked) {
            prompt().error(
                tr("Das Multimediagerät konnte nicht erfolgreich initialisiert werden."), QString(), this);
            const bool both = Player && Volume;
            releaseObjects();
            if (both)
                MultimediaFile = backup;
            return false;
        }
        sink_ = std::make_unique<QVideoSink>();
        connect(sink_.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &f) {
            static_cast<VideoSurface *>(VideoView)->frame = f.toImage();
            VideoView->update();
        });
        backend_->setVideoSink(sink_.get());
        {
            const QSignalBlocker block(VolumeTB);
            VolumeTB->setValue(65535 - Volume->level());
        }
        UpdateButtons();
        if (QFileInfo::exists(MultimediaFile.Filename)) {
            Player->setFilename(MultimediaFile.Filename);
            PlayClick();
        }
        Abbruch = true;
        if (!audio) {
            const bool cam = GetCamClass() && GetCamClass()->Enabled();
            RecordSB->setEnabled(RecordSB->isEnabled() && cam);
            RecordAction->setEnabled(RecordSB->isEnabled());
        }
        prompt().execDialog(*this);

        const bool result = !Abbruch;
        if (Player && Player->FOpened) {
            Player->FRecording = false;
            Player->Close();
        }
        if (result) {
            MultimediaFile.Caption = SymNameEdit->text();
            SetNormalAttributes(MultimediaFile.Filename);
            record = MultimediaFile;
        } else {
            MultimediaFile = backup;
            record = backup;
        }
        releaseObjects();
        return result;
    } catch (const std::exception &e) {
        prompt().error(tr("Das Multimediagerät meldet einen Fehler!") + QLatin1Char('\n')
                + QString::fromLocal8Bit(e.what()),
            QString(), this);
        releaseObjects();
        return false;
    }
}

void TMCIForm::UpdateButtons()
{
    const bool blocked = !Player || Player->FBlocked;
    const bool canPlay = !blocked && Player->FOpened && !Player->FRecording && !Player->FPlaying;
    const bool canStop
        = !blocked && (Player->FRecording || Player->FPlaying) && !Player->FPaused && Player->FOpened;
    const bool canPause = !blocked && Player->FPlaying && !Player->FPaused && Player->FOpened;
    // A closed player with a file still plays (it opens first).
    const bool playable = canPlay
        || (!blocked && !Player->FOpened && !Player->FRecording && QFileInfo(Player->filename()).isFile());
    PlaySB->setEnabled(playable);
    const bool canRecord = !blocked && !Player->FRecording && !Player->FPlaying;
    RecordSB->setEnabled(canRecord);
    RecordAction->setEnabled(canRecord);
    StopSB->setEnabled(canStop);
    PauseSB->setEnabled(canPause);
    for (QAction *a : startItems_)
        a->setEnabled(PlaySB->isEnabled());
    for (QAction *a : stopItems_)
        a->setEnabled(canStop);
    for (QAction *a : pauseItems_)
        a->setEnabled(canPause);
}

void TMCIForm::fitVideo()
{
    if (!Player)
        return;
    const bool video = Player->FMode == mciMode::video;
    Image->setVisible(!video);
    Image->setGeometry(ViewPanel->rect());
    VideoView->setVisible(video);
    if (video) {
        videoRect_
            = Player->Center(ViewPanel->width() - 4, ViewPanel->height() - 4, VollbildAction->isChecked());
        VideoView->setGeometry(videoRect_);
    }
}

void TMCIForm::PlayClick()
{
    if (!Player || Player->FBlocked)
        return;
    const bool resume = Player->FPaused;
    if (Player->FOpened && !Player->FPaused)
        Player->Close();
    if (!Player->FOpened)
        Player->Open();
    if (!resume)
        fitVideo();
    Player->Play(0);
    UpdateButtons();
}

void TMCIForm::PauseClick()
{
    if (Player)
        Player->Pause();
    UpdateButtons();
}

void TMCIForm::StopClick()
{
    if (!Player)
        return;
    const bool wasRecording = Player->FRecording;
    if (wasRecording)
        setWindowTitle(oldcaption);
    Player->Stop();
    if (wasRecording && QFileInfo::exists(Player->filename())) {
        const QString recorded = Player->filename();
        const QString caption = MultimediaFile.Caption;
        ClearMultimediaFile(MultimediaFile);
        MultimediaFile.Caption = caption;
        MakeTemporaryMultimediaFile(
            MultimediaFile, QStringLiteral("Audio"), QLatin1Char('.') + QFileInfo(recorded).suffix());
        QFile::remove(MultimediaFile.Filename);
        if (!QFile::rename(recorded, MultimediaFile.Filename))
            MultimediaFile.Filename = recorded;
        Player->setFilename(MultimediaFile.Filename);
        PlayClick();
    }
    UpdateButtons();
}

void TMCIForm::RecordClick()
{
    if (!Player || Player->FBlocked)
        return;
    if (exeMode == sMediaMode::exeVideo) {
        twCamClass *cam = GetCamClass();
        if (!cam || !cam->Enabled())
            return;
        QString answer = cam->Execute(2);
        if (!QFileInfo(answer).isFile())
            answer += QStringLiteral("/twVideo.avi");
        if (QFileInfo(answer).isFile()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            Player->setFilename(answer);
            QFile::remove(MultimediaFile.Filename);
            QFile::copy(answer, MultimediaFile.Filename);
            QApplication::restoreOverrideCursor();
            PlayClick();
        }
        if (!cam->Enabled()) {
            RecordSB->setEnabled(false);
            RecordAction->setEnabled(false);
        }
    } else {
        if (Player->FOpened)
            Player->Close();
        Player->StartRecord(true);
        oldcaption = windowTitle();
        setWindowTitle(tr("Aufnahme läuft ..."));
        UpdateButtons();
    }
    if (SymNameEdit->text().isEmpty())
        SymNameEdit->setText(CurrentDateTimeText());
}

void TMCIForm::takeFile(const QString &file)
{
    MultimediaFile.Filename = file;
    MultimediaFile.isTemp = false;
    MakeTemporaryMultimediaFile(MultimediaFile, QStringLiteral("$"), QString());
    if (Player) {
        if (Player->FOpened) {
            Player->Stop();
            Player->Close();
        }
        Player->setFilename(MultimediaFile.Filename);
    }
}

void TMCIForm::OpenClick()
{
    const bool audio = exeMode == sMediaMode::exeAudio;
    const QString filter = audio ? tr("Musik-Dateien (*.mp3;*.wav)|*.mp3;*.wav")
                                 : tr("Video-Dateien (*.mpg;*.avi)|*.mpg;*.avi");
    QString name;
    QString folder;
    if (QFileInfo::exists(MultimediaFile.Filename)) {
        name = QFileInfo(MultimediaFile.Filename).fileName();
        folder = QFileInfo(MultimediaFile.Filename).absolutePath();
    }
    if (!ExecuteOpenDialog(filter, QStringLiteral("wav"), tr("Datei öffnen..."), this, name, folder))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    takeFile(name);
    ViewPanel->update();
    QApplication::restoreOverrideCursor();
    PlayClick();
}

void TMCIForm::DropFiles(const QStringList &files)
{
    const bool audio = exeMode == sMediaMode::exeAudio;
    for (const QString &file : files) {
        const QString ext = QFileInfo(file).suffix().toLower();
        const bool accepted = audio ? (ext == QLatin1String("wav") || ext == QLatin1String("mp3"))
                                    : (ext == QLatin1String("avi") || ext == QLatin1String("mpg"));
        if (accepted) {
            takeFile(file);
            PlayClick();
            return;
        }
    }
}

void TMCIForm::NewClick()
{
    const bool audio = exeMode == sMediaMode::exeAudio;
    if (MultimediaFile.isTemp && QFileInfo::exists(MultimediaFile.Filename))
        MultimediaFile.Filename = MakeTempFileName(audio ? QStringLiteral("Audio") : QStringLiteral("Video"),
            audio ? QStringLiteral(".wav") : QStringLiteral(".avi"));
    if (Player) {
        if (Player->FPlaying)
            Player->Stop();
        // The device still holds the old file; closed, play waits for a file
        // that exists instead of failing on the new, empty name.
        Player->Close();
        Player->setFilename(MultimediaFile.Filename);
    }
    SymNameEdit->clear();
    UpdateButtons();
}

void TMCIForm::OkClick()
{
    Abbruch = false;
    accept();
}

void TMCIForm::TrackChanged(int value)
{
    if (!Player || Player->tracker().FBlocked || !Player->FOpened || value == AktuellePosition
        || (Player->FMode == mciMode::video && !Player->FPaused))
        return;
    Player->tracker().setPosition(value);
    if (!Player->FPaused)
        Player->Play(value);
}

void TMCIForm::VolumeChanged(int value)
{
    if (Volume && !Volume->FBlocked)
        Volume->setLevel(65535 - value);
}

void TMCIForm::PlusClick()
{
    VolumeTB->setValue(qMax(VolumeTB->minimum(), VolumeTB->value() - 65535 / 5));
}

void TMCIForm::MinusClick()
{
    VolumeTB->setValue(qMin(VolumeTB->maximum(), VolumeTB->value() + 65535 / 5));
}

void TMCIForm::ToggleLoop()
{
    const bool on = !loopItems_.first()->property("on").toBool();
    for (QAction *a : loopItems_) {
        a->setProperty("on", on);
        a->setChecked(on);
    }
    if (Player)
        Player->FLoop = on;
}

void TMCIForm::ToggleVollbild()
{
    const bool on = !vollbildItems_.first()->property("on").toBool();
    for (QAction *a : vollbildItems_) {
        a->setProperty("on", on);
        a->setChecked(on);
    }
    fitVideo();
}

void TMCIForm::ToggleTopmost()
{
    const bool on = !topmostItems_.first()->property("on").toBool();
    for (QAction *a : topmostItems_) {
        a->setProperty("on", on);
        a->setChecked(on);
    }
    const QRect geometry = this->geometry();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    setGeometry(geometry);
    if (isVisible())
        show();
}

void TMCIForm::OnNotify(int code, qint64 value)
{
    auto *sender = qobject_cast<mciCentral *>(QObject::sender());
    switch (code) {
    case mciNotify::Error:
        if (value == mciError::Volume && Volume) {
            Volume->FBlocked = true;
            VolumeTB->setEnabled(false);
        } else if ((value == mciError::Position || value == mciError::Length) && Player) {
            Player->tracker().FBlocked = true;
            TrackTB->setEnabled(false);
            TrackPos->setEnabled(false);
        } else if (value == mciError::Player && Player) {
            Player->FBlocked = true;
        }
        prompt().error(sender ? sender->FError : QString(), QString(), this);
        UpdateButtons();
        break;
    case mciNotify::Position:
        if (value == TrackTB->maximum() && TrackTB->maximum() > 0) {
            if (Player && Player->FLoop)
                Player->Play(0);
            else
                StopClick();
        } else {
            TrackPos->setText(MciTimeText(value));
            AktuellePosition = value;
            TrackTB->setValue(int(value));
        }
        break;
    case mciNotify::Length:
        TrackLen->setText(MciTimeText(value));
        TrackTB->setMaximum(int(value));
        if (Player)
            setWindowTitle(kindText() + QStringLiteral(" - ") + QFileInfo(Player->filename()).fileName());
        break;
    case mciNotify::VolumeChanged: {
        const QSignalBlocker block(VolumeTB);
        VolumeTB->setValue(int(65535 - value));
        break;
    }
    default:
        break;
    }
}

void TMCIForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMCIForm::dropEvent(QDropEvent *event)
{
    DropFiles(DroppedLocalFiles(event->mimeData()));
    event->acceptProposedAction();
}

void TMCIForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMCIForm::mousePressEvent(QMouseEvent *event)
{
    MovePoint = event->globalPosition().toPoint();
    QDialog::mousePressEvent(event);
}

void TMCIForm::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint now = event->globalPosition().toPoint();
        move(pos() + now - MovePoint);
        MovePoint = now;
    }
    QDialog::mouseMoveEvent(event);
}

bool TMCIForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        MovePoint = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    else if (event->type() == QEvent::MouseMove) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->buttons() & Qt::LeftButton) {
            const QPoint now = me->globalPosition().toPoint();
            move(pos() + now - MovePoint);
            MovePoint = now;
        }
    } else if (event->type() == QEvent::Resize && watched == ViewPanel) {
        Image->setGeometry(ViewPanel->rect());
        if (Player && Player->FOpened)
            fitVideo();
    }
    return QDialog::eventFilter(watched, event);
}
