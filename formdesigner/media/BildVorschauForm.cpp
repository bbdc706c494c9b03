#include "formdesigner/media/BildVorschauForm.h"

#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "formdesigner/media/CamClass.h"
#include "formdesigner/media/PictureWriters.h"
#include "formdesigner/startup/QFDataFolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

const char ExportFilter[]
    = "Bitmaps (*.bmp)|*.bmp|JPEG-Datei (*.jpg)|*.jpg|GIF-Datei (*.gif)|*.gif|TIFF-Datei "
      "(*.tiff)|*.tiff|PNG-Datei (*.png)|*.png|PCX-Datei (*.pcx)|*.pcx|TGA-Datei (*.tga)|*.tga|"
      "PXM-Datei (*.pxm)|*.pxm";

QImage ReadPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(reader.errorString().toStdString());
    return image;
}

} // namespace

TBildVorschauForm::TBildVorschauForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BildVorschauForm"));
    setWindowTitle(tr("Foto anlegen"));
    setWindowFlags(
        Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(600, 552);
    setAcceptDrops(true);
    buildControls();
}

void TBildVorschauForm::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);

    auto *tools = new QHBoxLayout;
    auto button = [this, tools](QStyle::StandardPixmap icon, const QString &hint,
                      void (TBildVorschauForm::*handler)()) {
        auto *b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icon));
        b->setIconSize(QSize(22, 22));
        b->setToolTip(hint);
        connect(b, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
        tools->addWidget(b);
        return b;
    };
    button(QStyle::SP_FileIcon, tr("neues Bild"), &TBildVorschauForm::NewSBClick);
    button(QStyle::SP_DialogOpenButton, tr("Bilddatei öffnen"), &TBildVorschauForm::OpenSBClick);
    button(QStyle::SP_DialogSaveButton, tr("Bilddatei exportieren"), &TBildVorschauForm::SaveSBClick);
    tools->addSpacing(6);
    RecordSB = button(QStyle::SP_ComputerIcon, tr("Bildaufnahme starten"), &TBildVorschauForm::RecordSBClick);
    QToolButton *zeit = button(
        QStyle::SP_BrowserReload, tr("Zeitstempel einfügen"), &TBildVorschauForm::ZeitstempelSBClick);
    zeit->hide();
    tools->addSpacing(6);
    button(QStyle::SP_TrashIcon, tr("Ausschneiden"), &TBildVorschauForm::CutToCBClick);
    button(QStyle::SP_FileDialogContentsView, tr("Kopieren"), &TBildVorschauForm::SetClipClick);
    button(QStyle::SP_FileDialogDetailedView, tr("Einfügen"), &TBildVorschauForm::PasteFromCBClick);
    tools->addSpacing(6);
    button(QStyle::SP_TitleBarMaxButton, tr("Vollbildanzeige"), &TBildVorschauForm::VollbildClick);
    button(QStyle::SP_ArrowUp, tr("Ansicht vergrößern"), &TBildVorschauForm::BigMMClick);
    button(QStyle::SP_ArrowDown, tr("Ansicht verkleinern"), &TBildVorschauForm::SmallMMClick);
    tools->addSpacing(6);
    button(QStyle::SP_ArrowLeft, tr("nach links drehen"), &TBildVorschauForm::rotLeftClick);
    button(QStyle::SP_ArrowRight, tr("nach rechts drehen"), &TBildVorschauForm::rotRightClick);
    button(QStyle::SP_ArrowBack, tr("horizontal spiegeln"), &TBildVorschauForm::mirrHorClick);
    button(QStyle::SP_ArrowForward, tr("vertikal spiegeln"), &TBildVorschauForm::mirrVertClick);
    tools->addStretch();
    layout->addLayout(tools);

    TopPanel = new QWidget(this);
    auto *top = new QVBoxLayout(TopPanel);
    top->setContentsMargins(0, 0, 0, 0);
    auto *nameRow = new QHBoxLayout;
    auto *nameLabel = new QLabel(tr("Bezeichner"), TopPanel);
    nameLabel->setMinimumWidth(80);
    SymNameEdit = new QLineEdit(TopPanel);
    SymNameEdit->setToolTip(tr("Name für das Fotosymbol"));
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(SymNameEdit, 1);
    top->addLayout(nameRow);
    timeRow_ = new QWidget(TopPanel);
    auto *timeLayout = new QHBoxLayout(timeRow_);
    timeLayout->setContentsMargins(0, 0, 0, 0);
    auto *timeLabel = new QLabel(tr("Zeitstempel"), timeRow_);
    timeLabel->setMinimumWidth(80);
    ZeitstempelE = new QLineEdit(timeRow_);
    ZeitstempelE->setReadOnly(true);
    timeLayout->addWidget(timeLabel);
    timeLayout->addWidget(ZeitstempelE, 1);
    top->addWidget(timeRow_);
    top->addStretch();
    layout->addWidget(TopPanel);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::Panel);
    scroll_->setFrameShadow(QFrame::Sunken);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new QLabel;
    view_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(view_);
    scroll_->viewport()->installEventFilter(this);
    layout->addWidget(scroll_, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *ok = new QPushButton(tr("Ü&bernehmen"), this);
    ok->setToolTip(tr("Fenster schließen und Bild übernehmen"));
    auto *cancel = new QPushButton(tr("&Abbrechen"), this);
    cancel->setToolTip(tr("Fenster schließen"));
    connect(ok, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { AbbruchBtnClick(); });
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);

    auto item = [this](QMenu *menu, const QString &text, void (TBildVorschauForm::*handler)(),
                    const QKeySequence &keys = {}) {
        QAction *a = menu->addAction(text, this, [this, handler] { (this->*handler)(); });
        a->setShortcut(keys);
        // The keys go through HotKey, where Alt and Ctrl are told apart.
        a->setShortcutContext(Qt::WidgetShortcut);
        return a;
    };
    QMenu *datei = menuBar->addMenu(tr("Datei"));
    item(datei, tr("Neu"), &TBildVorschauForm::NewSBClick);
    item(datei, tr("Öffnen"), &TBildVorschauForm::OpenSBClick, QKeySequence(tr("Ctrl+O")));
    item(datei, tr("Speichern"), &TBildVorschauForm::SaveSBClick, QKeySequence(tr("Ctrl+S")));
    RecordMenu = datei->addAction(tr("Aufnehmen"));
    item(datei, tr("Übernehmen"), &TBildVorschauForm::OkBtnClick);
    item(datei, tr("Abbrechen"), &TBildVorschauForm::AbbruchBtnClick);
    QMenu *bearbeiten = menuBar->addMenu(tr("Bearbeiten"));
    item(bearbeiten, tr("Ausschneiden"), &TBildVorschauForm::CutToCBClick, QKeySequence(tr("Ctrl+X")));
    item(bearbeiten, tr("Kopieren"), &TBildVorschauForm::SetClipClick, QKeySequence(tr("Ctrl+C")));
    item(bearbeiten, tr("Einfügen"), &TBildVorschauForm::PasteFromCBClick, QKeySequence(tr("Ctrl+V")));
    item(bearbeiten, tr("nach links drehen"), &TBildVorschauForm::rotLeftClick);
    item(bearbeiten, tr("nach rechts drehen"), &TBildVorschauForm::rotRightClick);
    item(bearbeiten, tr("horizontal spiegeln"), &TBildVorschauForm::mirrHorClick);
    item(bearbeiten, tr("vertikal spiegeln"), &TBildVorschauForm::mirrVertClick);
    QMenu *ansicht = menuBar->addMenu(tr("Ansicht"));
    QAction *big = item(ansicht, tr("Vergrößern"), &TBildVorschauForm::BigMMClick, Qt::Key_F2);
    QAction *small = item(ansicht, tr("Verkleinern"), &TBildVorschauForm::SmallMMClick, Qt::Key_F3);
    item(ansicht, tr("Vollbildansicht"), &TBildVorschauForm::VollbildClick);
    QAction *org = item(ansicht, tr("Normalansicht 100%"), &TBildVorschauForm::OrgMMClick, Qt::Key_F4);
    for (QAction *a : {big, small, org}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    SymNameEdit->installEventFilter(this);
    ZeitstempelE->installEventFilter(this);
    resize(640, 560);
}

bool TBildVorschauForm::Execute(const MMultimediaFile &record)
{
    Abbruch = true;
    SymNameEdit->setText(record.Caption);
    MultimediaFile = record;
    MakeTemporaryMultimediaFile(MultimediaFile, QStringLiteral("Foto"), QStringLiteral(".jpg"));
    Changed = false;
    PixelsEdited = false;

    const bool stamp = IsShellNamespacePath(record.Filename);
    timeRow_->setVisible(stamp);
    TopPanel->setFixedHeight(stamp ? 83 : 53);
    ZeitstempelE->setText(stamp ? record.Filename.mid(2) : QString());

    if (QFileInfo(MultimediaFile.Filename).isFile()) {
        NewFile = false;
        setWindowTitle(tr("Foto") + QLatin1Char(' ') + QFileInfo(MultimediaFile.Filename).fileName());
        try {
            if (FileBlockCount(MultimediaFile.Filename) > 0)
                setPicture(ReadPicture(MultimediaFile.Filename));
        } catch (const std::exception &) {
            // an unreadable start picture leaves the view empty
        }
        FitPicture();
    } else {
        clearView();
        NewFile = true;
    }
    UpdateCameraButtons();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    prompt().execDialog(*this);

    if (!Abbruch) {
        MultimediaFile.Caption = SymNameEdit->text();
        if (Changed) {
            const bool save = NewFile
                || prompt().message(tr("Änderungen speichern?"), windowTitle(), MPromptIcon::Question,
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, this)
                    == QMessageBox::Yes;
            if (save) {
                SetNormalAttributes(MultimediaFile.Filename);
                SavePictureAsJpeg(true);
            }
        }
    }
    return !Abbruch;
}

void TBildVorschauForm::setPicture(const QImage &image)
{
    picture_ = image;
    showPicture();
}

void TBildVorschauForm::clearView()
{
    picture_ = QImage();
    showPicture();
}

void TBildVorschauForm::showPicture()
{
    if (picture_.isNull()) {
        view_->setPixmap(QPixmap());
        view_->resize(scroll_->viewport()->size());
        return;
    }
    if (fitted_) {
        const QSize room = scroll_->viewport()->size();
        const double s = std::min(
            double(room.width() - 2) / picture_.width(), double(room.height() - 2) / picture_.height());
        zoom_ = s * 100.0;
    }
    const QSize size(
        qMax(1, int(picture_.width() * zoom_ / 100.0)), qMax(1, int(picture_.height() * zoom_ / 100.0)));
    view_->setPixmap(
        QPixmap::fromImage(picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    view_->resize(size.expandedTo(scroll_->viewport()->size()));
}

void TBildVorschauForm::FitPicture()
{
    fitted_ = true;
    showPicture();
}

void TBildVorschauForm::LoadPictureFile(const QString &path)
{
    MultimediaFile.Filename = path;
    MultimediaFile.isTemp = false;
    MakeTemporaryMultimediaFile(MultimediaFile, QStringLiteral("$"), QString());
    try {
        setPicture(ReadPicture(MultimediaFile.Filename));
        Changed = true;
        PixelsEdited = false;
        FitPicture();
    } catch (const std::exception &) {
        prompt().message(ReplaceParams(tr("Die angeforderte Datei: %s1 konnte nicht geöffnet werden!"),
                             QLatin1Char('\n') + path + QLatin1Char('\n')),
            QString(), MPromptIcon::Error, QMessageBox::Ok, QMessageBox::Ok, this);
    }
}

void TBildVorschauForm::SavePictureAsJpeg(bool force)
{
    const QString source = MultimediaFile.Filename;
    const QFileInfo info(source);
    if (info.suffix().toLower() != QLatin1String("jpg")) {
        QString base = FileNameWithoutExt(MultimediaFile.Filename);
        if (base.isEmpty())
            base = SymNameEdit->text();
        MultimediaFile.Filename = info.path() + QLatin1Char('/') + base + QStringLiteral(".jpg");
        force = true;
    }
    // A JPEG taken or opened as it is keeps its bytes: encoding it again at
    // quality 100 would only make it larger.
    if (!PixelsEdited && info.isFile() && QImageReader::imageFormat(source) == "jpeg") {
        if (source != MultimediaFile.Filename) {
            QFile::remove(MultimediaFile.Filename);
            if (!QFile::copy(source, MultimediaFile.Filename))
                throw std::runtime_error("cannot copy " + source.toStdString());
        }
        return;
    }
    if (force && !picture_.isNull()) {
        QImageWriter writer(MultimediaFile.Filename, "jpeg");
        writer.setQuality(100);
        if (!writer.write(picture_))
            throw std::runtime_error(writer.errorString().toStdString());
    }
}

bool TBildVorschauForm::UpdateCameraButtons()
{
    const twCamClass *cam = GetCamClass();
    const bool enabled = cam && cam->Enabled();
    RecordSB->setEnabled(enabled);
    RecordMenu->setEnabled(enabled);
    return true;
}

void TBildVorschauForm::NewSBClick()
{
    clearView();
    if (MultimediaFile.isTemp && QFileInfo::exists(MultimediaFile.Filename))
        MultimediaFile.Filename = MakeTempFileName(QStringLiteral("Foto"), QStringLiteral(".jpg"));
    SymNameEdit->clear();
    FitPicture();
}

void TBildVorschauForm::OpenSBClick()
{
    QString name;
    if (QFileInfo::exists(MultimediaFile.Filename))
        name = QFileInfo(MultimediaFile.Filename).fileName();
    if (!ExecuteOpenDialog(tr("Bilddateien (*.jpg;*.bmp)|*.jpg;*.bmp"), QString(), tr("Bilddatei öffnen"),
            this, name, QString()))
        return;
    LoadPictureFile(name);
    if (SymNameEdit->text().isEmpty())
        SymNameEdit->setText(FileNameWithoutExt(name));
}

QString TBildVorschauForm::ExportExtension(int type)
{
    static const char *const extensions[] = {"bmp", "jpg", "gif", "tiff", "png", "pcx", "tga", "pxm"};
    return type >= 1 && type <= 8 ? QLatin1Char('.') + QLatin1String(extensions[type - 1]) : QString();
}

void TBildVorschauForm::SaveSBClick()
{
    MFileRequest request;
    request.kind = MFileRequest::Kind::Save;
    request.title = tr("Bilddatei exportieren");
    request.filter = QString::fromUtf8(ExportFilter);
    request.defaultExtension = QStringLiteral(".bmp");
    request.fileName = QStringLiteral("unbenannt");
    request.initialFolder = QFDialogFolder();
    request.overwritePrompt = true;
    request.owner = this;
    if (!prompt().fileName(request))
        return;
    QString file = request.fileName;
    const QString ext = ExportExtension(request.typeIndex);
    if (QFileInfo(file).suffix().isEmpty())
        file += ext.isEmpty() ? request.defaultExtension : ext;
    bool ok = false;
    switch (request.typeIndex) {
    case 1:
        ok = QImageWriter(file, "bmp").write(picture_);
        break;
    case 2: {
        QImageWriter writer(file, "jpeg");
        writer.setQuality(100);
        ok = writer.write(picture_);
        break;
    }
    case 3:
        ok = WriteGif(picture_, file);
        break;
    case 4:
        ok = QImageWriter(file, "tiff").write(picture_);
        break;
    case 5:
        ok = QImageWriter(file, "png").write(picture_);
        break;
    case 6:
        ok = WritePcx(picture_, file);
        break;
    case 7:
        ok = WriteTga(picture_, file);
        break;
    case 8:
        ok = WritePpm(picture_, file);
        break;
    default:
        ok = WritePictureByExtension(picture_, file);
        break;
    }
    if (!ok)
        throw std::runtime_error(("cannot write " + file).toStdString());
}

void TBildVorschauForm::CutToCBClick()
{
    SetClipClick();
    clearView();
}

void TBildVorschauForm::SetClipClick()
{
    if (!picture_.isNull())
        QApplication::clipboard()->setImage(picture_);
}

void TBildVorschauForm::PasteFromCBClick()
{
    const QImage pasted = QApplication::clipboard()->image();
    if (pasted.isNull())
        return;
    setPicture(pasted);
    Changed = true;
    PixelsEdited = true;
    FitPicture();
    if (SymNameEdit->text().isEmpty())
        SymNameEdit->setText(CurrentDateTimeText());
}

void TBildVorschauForm::rotLeftClick()
{
    Changed = true;
    PixelsEdited = true;
    setPicture(picture_.transformed(QTransform().rotate(-90)));
}

void TBildVorschauForm::rotRightClick()
{
    Changed = true;
    PixelsEdited = true;
    setPicture(picture_.transformed(QTransform().rotate(90)));
}

void TBildVorschauForm::mirrHorClick()
{
    Changed = true;
    PixelsEdited = true;
    setPicture(picture_.mirrored(true, false));
}

void TBildVorschauForm::mirrVertClick()
{
    Changed = true;
    PixelsEdited = true;
    setPicture(picture_.mirrored(false, true));
}

void TBildVorschauForm::BigMMClick()
{
    fitted_ = false;
    zoom_ *= 1.5;
    showPicture();
}

void TBildVorschauForm::SmallMMClick()
{
    fitted_ = false;
    zoom_ /= 1.5;
    showPicture();
}

void TBildVorschauForm::OrgMMClick()
{
    fitted_ = false;
    zoom_ = 100.0;
    showPicture();
}

void TBildVorschauForm::VollbildClick()
{
    FitPicture();
}

void TBildVorschauForm::OkBtnClick()
{
    Abbruch = false;
    accept();
}

void TBildVorschauForm::AbbruchBtnClick()
{
    reject();
}

void TBildVorschauForm::ZeitstempelSBClick()
{
    clearView();
    FitPicture();
    MultimediaFile.Filename = QStringLiteral("::") + CurrentDateTimeText();
    OkBtnClick();
}

void TBildVorschauForm::RecordSBClick()
{
    twCamClass *cam = GetCamClass();
    if (!cam || !cam->Enabled())
        return;
    const QString answer = cam->Execute(1);
    UpdateCameraButtons();
    if (SymNameEdit->text().isEmpty())
        SymNameEdit->setText(CurrentDateTimeText());
    if (!QFileInfo(answer).isFile())
        return;
    ClearMultimediaFile(MultimediaFile);
    MakeTemporaryMultimediaFile(
        MultimediaFile, QStringLiteral("Foto"), QLatin1Char('.') + QFileInfo(answer).suffix());
    QFile::remove(MultimediaFile.Filename);
    if (!QFile::rename(answer, MultimediaFile.Filename)) {
        QFile::copy(answer, MultimediaFile.Filename);
        QFile::remove(answer);
    }
    try {
        setPicture(ReadPicture(MultimediaFile.Filename));
        Changed = true;
        PixelsEdited = false;
        FitPicture();
    } catch (const std::exception &) {
        prompt().message(ReplaceParams(tr("Die angeforderte Datei: %s1 konnte nicht geöffnet werden!"),
                             QLatin1Char('\n') + MultimediaFile.Filename + QLatin1Char('\n')),
            QString(), MPromptIcon::Error, QMessageBox::Ok, QMessageBox::Ok, this);
    }
}

void TBildVorschauForm::DropFiles(const QStringList &files)
{
    for (const QString &file : files) {
        const QString ext = QFileInfo(file).suffix().toLower();
        if (ext == QLatin1String("bmp") || ext == QLatin1String("jpg") || ext == QLatin1String("png")
            || ext == QLatin1String("tif")) {
            LoadPictureFile(file);
            if (SymNameEdit->text().isEmpty())
                SymNameEdit->setText(FileNameWithoutExt(file));
            return;
        }
    }
}

bool TBildVorschauForm::HotKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held
        = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrl = held == Qt::ControlModifier;
    const bool alt = held == Qt::AltModifier;
    switch (key) {
    case Qt::Key_Escape:
        AbbruchBtnClick();
        return true;
    case Qt::Key_C:
        if (ctrl) {
            SetClipClick();
            return true;
        }
        if (alt) {
            AbbruchBtnClick();
            return true;
        }
        break;
    case Qt::Key_O:
        if (ctrl) {
            OpenSBClick();
            return true;
        }
        if (alt) {
            AbbruchBtnClick();
            return true;
        }
        break;
    case Qt::Key_S:
        if (ctrl) {
            SaveSBClick();
            return true;
        }
        break;
    case Qt::Key_V:
        if (ctrl) {
            PasteFromCBClick();
            return true;
        }
        break;
    case Qt::Key_X:
        if (ctrl) {
            CutToCBClick();
            return true;
        }
        break;
    case Qt::Key_Y:
        if (alt) {
            SymNameEdit->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void TBildVorschauForm::keyPressEvent(QKeyEvent *event)
{
    if (!HotKey(event->key(), event->modifiers()))
        QDialog::keyPressEvent(event);
}

bool TBildVorschauForm::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == SymNameEdit || watched == ZeitstempelE) && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (HotKey(key->key(), key->modifiers()))
            return true;
    }
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        // The wheel zooms, turned the other way round, 20 percent a notch.
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (delta != 0) {
            fitted_ = false;
            zoom_ = qMax(1.0, zoom_ + (delta > 0 ? -20.0 : 20.0));
            showPicture();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TBildVorschauForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TBildVorschauForm::dropEvent(QDropEvent *event)
{
    DropFiles(DroppedLocalFiles(event->mimeData()));
    event->acceptProposedAction();
}

void TBildVorschauForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (fitted_)
        showPicture();
}
