#include "app/acquisition/PreviewPictureF.h"

#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/PreviewPictureFInfo.h"
#include "common/system/Prompt.h"
#include "engine/control/startup/PreviewFacade.h"
#include "engine/view/ImageEnVect.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

MPreviewFacade *facade()
{
    return previewFacade();
}

QPointer<TPreviewPictureF> &currentWindow()
{
    static QPointer<TPreviewPictureF> window;
    return window;
}

} // namespace

TPreviewPictureF *PreviewPictureF()
{
    return currentWindow().data();
}

TPreviewPictureF::TPreviewPictureF(QWidget *parent) : QDialog(parent)
{
    currentWindow() = this;
    buildWindow();
    m_fitTimer = new QTimer(this);
    m_fitTimer->setObjectName(QStringLiteral("FitTimer"));
    m_fitTimer->setInterval(FitInterval);
    connect(m_fitTimer, &QTimer::timeout, this, &TPreviewPictureF::FitTick);
    connect(PC, &QTabWidget::currentChanged, this, [this] { PCChange(); });
    connect(PageNextSB, &QToolButton::clicked, this, &TPreviewPictureF::PageNextClicked);
    connect(PagePrevSB, &QToolButton::clicked, this, &TPreviewPictureF::PagePrevClicked);
    connect(ProjektanlegenSB, &QToolButton::clicked, this, &TPreviewPictureF::UebernehmenClicked);
    connect(PrgrEndeSB, &QToolButton::clicked, this, &TPreviewPictureF::AbbrechenClicked);
    for (QToolButton *close : {SchliessenSB, Schliessen2SB})
        connect(close, &QToolButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(ZoomPlusSB, &QToolButton::clicked, this, [this] { ZoomClicked(1); });
    connect(ZoomMinusSB, &QToolButton::clicked, this, [this] { ZoomClicked(-1); });
    connect(ZoomOriginalSB, &QToolButton::clicked, this, [this] { ZoomClicked(0); });
    connectTools();
}

TPreviewPictureF::~TPreviewPictureF()
{
    deinitialize();
    // The hooks point at this window; the engine keeps them past a stop.
    if (m_hooked)
        engineHostHooks() = MEngineHostHooks {};
}

bool TPreviewPictureF::Execute(const QStringList &PicturePath_Originals, const QStringList &MidRes,
    const QStringList &PicturePath_Thumbs, bool isDB_, bool &FilesUpdated,
    const QStringList &PictureProjectFiles_, int firstSelectedIDX)
{
    initialize();
    isDB = isDB_;
    ZoomPlusSB->setText(tr("Zoom +"));
    ZoomOriginalSB->setText(tr("Zoom 100%"));
    ZoomMinusSB->setText(tr("Zoom -"));
    TimerCount = 0;
    m_shownNr = -1;
    PicturePaths_Full = PicturePath_Originals;
    PicturePath_MidRes = MidRes;
    PicturePaths_Thumbs = PicturePath_Thumbs;
    PictureProjectFiles = PictureProjectFiles_;
    bool result = false;
    if (!PicturePaths_Thumbs.isEmpty()) {
        PictureNr = firstSelectedIDX >= 0 && firstSelectedIDX < pictureCount() ? firstSelectedIDX : 0;
        doSave_CX_Project = false;
        ShowPicture();
        PagePrevSB->setEnabled(pictureCount() > 1);
        PageNextSB->setEnabled(pictureCount() > 1);
        PC->setCurrentWidget(BildTS);
        result = prompt().execDialog(*this) == QDialog::Accepted;
    }
    SaveIfChanged();
    // The window may have been left on the drawing page.
    if (PC->indexOf(BildTS) < 0)
        leaveDrawingPage();
    deinitialize();
    FilesUpdated = aFileUpdated;
    return result;
}

void TPreviewPictureF::initialize()
{
    if (initialized)
        return;
    MPreviewFacade *engine = facade();
    if (mitZeichenfunktionen())
        registerHooks();
    if (engine)
        engine->EngineInitialize(Paintbox);
    setDefaults();
    aFileUpdated = false;
    initialized = true;
}

void TPreviewPictureF::deinitialize()
{
    if (!initialized)
        return;
    if (MPreviewFacade *engine = facade())
        engine->EngineDeinitialize();
    initialized = false;
}

void TPreviewPictureF::LoadPictureProject(const QString &xPictureFilename, const QString &xProjectFilename)
{
    if (MPreviewFacade *engine = facade())
        engine->EngineLoadPictureOrProject(xPictureFilename, xProjectFilename);
}

bool TPreviewPictureF::save_VectorizedPicture_fast(
    const QString &Path, int Width, int Height, int JPEGQuality, bool overwriteFileIfExist)
{
    MPreviewFacade *engine = facade();
    return engine
        && engine->EngineSaveVectoredPictureFast(Path, Width, Height, JPEGQuality, overwriteFileIfExist);
}

bool TPreviewPictureF::save_VectorizedPicture_slow(
    const QString &Path, int Width, int Height, int JPEGQuality, bool overwriteFileIfExist)
{
    MPreviewFacade *engine = facade();
    return engine
        && engine->EngineSaveVectoredPicture(Path, Width, Height, JPEGQuality, overwriteFileIfExist);
}

QString TPreviewPictureF::memoText() const
{
    return TagpeekMemo->toPlainText();
}

QString TPreviewPictureF::infoValue(const QString &key) const
{
    const QLabel *value = m_infoValues.value(key);
    const QWidget *row = m_infoRows.value(key);
    return value && row && !row->isHidden() ? value->text() : QString();
}

bool TPreviewPictureF::fitTimerActive() const
{
    return m_fitTimer->isActive();
}

void TPreviewPictureF::ShowPicture()
{
    SaveIfChanged();
    const int count = int(PicturePaths_Full.size());
    const bool full = PicturePaths_Thumbs.size() == count && PictureNr < count;
    QString picture;
    if (PictureNr >= 0) {
        if (full)
            picture = PicturePaths_Full.at(PictureNr);
        else if (PictureNr < PicturePaths_Thumbs.size())
            picture = PicturePaths_Thumbs.at(PictureNr);
    }
    theProjectFilename = PictureProjectFiles.size() == count && PictureNr >= 0 && PictureNr < count
        ? PictureProjectFiles.at(PictureNr)
        : QString();
    actualFilename = picture;
    m_shownNr = PictureNr;
    TagpeekMemo->clear();
    if (!picture.isEmpty()) {
        LoadPictureProject(picture, theProjectFilename);
        Paintbox->setZoom(Paintbox->FitZoom());
        Paintbox->Update();
        TagpeekMemo->setPlainText(PreviewPictureInfo::MemoText(
            picture, PictureNr + 1, pictureCount(), Paintbox->pictureWidth(), Paintbox->pictureHeight()));
        TagpeekMemo->moveCursor(QTextCursor::Start);
    }
    fillInfoPage();
    if (isVisible() && PC->currentWidget() == BildTS)
        focusSurface();
}

void TPreviewPictureF::SaveIfChanged()
{
    // Only pictures of the project are written; any other picture (a card's,
    // a folder's) is the user's original and stays as it is.
    if (mitZeichenfunktionen() && doSave_CX_Project && isDB) {
        aFileUpdated = true;
        if (MPreviewFacade *engine = facade())
            engine->EngineSaveRememberedProject();
        RenewPreviewFiles();
    }
    doSave_CX_Project = false;
}

void TPreviewPictureF::RenewPreviewFiles()
{
    renewCopy(PicturePath_MidRes, 0);
    renewCopy(PicturePaths_Thumbs, 1);
}

bool TPreviewPictureF::renewCopy(const QStringList &list, int which)
{
    // The picture the engine holds: when a step saves, PictureNr already
    // names the next one.
    if (m_shownNr < 0 || m_shownNr >= list.size())
        return false;
    const QString target = list.at(m_shownNr);
    const QFileInfo info(target);
    // Written beside the copy and renamed over it, so that a failed write
    // keeps the old copy.
    const QString beside = info.dir().filePath(
        QStringLiteral(".") + info.completeBaseName() + QStringLiteral(".renew.") + info.suffix());
    QFile::remove(beside);
    // Sized as the check-in sizes its copies, so the picture keeps its
    // proportions instead of being stretched into the box.
    const int boxWidth = which == 0 ? SmallWidth : ThumbSize;
    const int boxHeight = which == 0 ? SmallHeight : ThumbSize;
    QSize size = MPictureCheckIn::FittedSize(
        QSize(Paintbox->pictureWidth(), Paintbox->pictureHeight()), boxWidth, boxHeight);
    if (size.isEmpty())
        size = QSize(boxWidth, boxHeight);
    if (!save_VectorizedPicture_fast(beside, size.width(), size.height(), 100, false)
        || !QFileInfo(beside).isFile()) {
        QFile::remove(beside);
        return false;
    }
    if (std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(beside);
        return false;
    }
    return true;
}

void TPreviewPictureF::PageNextClicked()
{
    if (pictureCount() <= 1)
        return;
    PictureNr = PictureNr <= 0 ? pictureCount() - 1 : PictureNr - 1;
    ShowPicture();
}

void TPreviewPictureF::PagePrevClicked()
{
    if (pictureCount() <= 1)
        return;
    PictureNr = PictureNr >= pictureCount() - 1 ? 0 : PictureNr + 1;
    ShowPicture();
}

void TPreviewPictureF::PCChange()
{
    if (!initialized || m_switching)
        return;
    MPreviewFacade *engine = facade();
    try {
        if (engine)
            engine->EngineSetEventsAllowed(false);
        QWidget *page = PC->currentWidget();
        if (page == BildTS) {
            if (m_bildLayout->indexOf(BilddatenerfassenParentPanel) < 0) {
                m_zeichnenLayout->removeWidget(BilddatenerfassenParentPanel);
                m_bildLayout->insertWidget(0, BilddatenerfassenParentPanel, 1);
            }
            ButtonPanel->show();
            ZeichenPanel->hide();
            focusSurface();
        } else if (page == ZeichnenTS) {
            if (engine)
                engine->EngineSetEventsAllowed(true);
            // Only the drawing page stays: the user leaves it by a button.
            m_switching = true;
            for (QWidget *other : {BildTS, InfoTS})
                if (const int at = PC->indexOf(other); at >= 0)
                    PC->removeTab(at);
            m_switching = false;
            if (m_zeichnenLayout->indexOf(BilddatenerfassenParentPanel) < 0) {
                m_bildLayout->removeWidget(BilddatenerfassenParentPanel);
                m_zeichnenLayout->addWidget(BilddatenerfassenParentPanel, 1);
            }
            BilddatenerfassenParentPanel->show();
            ButtonPanel->hide();
            ZeichenPanel->show();
            focusSurface();
        }
    } catch (...) {
        // The window stays usable whatever the engine does.
        m_switching = false;
    }
}

void TPreviewPictureF::leaveDrawingPage()
{
    if (MPreviewFacade *engine = facade())
        engine->EngineESC();
    m_switching = true;
    if (PC->indexOf(BildTS) < 0)
        PC->insertTab(0, BildTS, tr("Bild"));
    if (PC->indexOf(InfoTS) < 0)
        PC->insertTab(1, InfoTS, tr("Bildinformationen"));
    m_switching = false;
    if (PC->currentWidget() == BildTS)
        PCChange();
    else
        PC->setCurrentWidget(BildTS);
}

void TPreviewPictureF::UebernehmenClicked()
{
    if (PC->currentWidget() == ZeichnenTS) {
        leaveDrawingPage();
        doSave_CX_Project = true;
        return;
    }
    doSave_CX_Project = true;
    done(QDialog::Accepted);
}

void TPreviewPictureF::AbbrechenClicked()
{
    if (PC->currentWidget() == ZeichnenTS) {
        leaveDrawingPage();
        // Saves what was accepted before and reloads, dropping the rest.
        ShowPicture();
        doSave_CX_Project = false;
        return;
    }
    doSave_CX_Project = false;
    done(QDialog::Accepted);
}

bool TPreviewPictureF::askCloseOnDrawingPage()
{
    MPreviewFacade *engine = facade();
    if (!engine || !engine->EngineProjectChanged()) {
        doSave_CX_Project = false;
        leaveDrawingPage();
        return true;
    }
    const QMessageBox::StandardButton answer
        = prompt().message(tr("Aktuelles Projekt speichern?"), tr("Bestätigung"), MPromptIcon::Question,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, this);
    if (answer == QMessageBox::Yes) {
        UebernehmenClicked();
        return true;
    }
    if (answer == QMessageBox::No) {
        doSave_CX_Project = false;
        leaveDrawingPage();
        return true;
    }
    return false;
}

void TPreviewPictureF::closeEvent(QCloseEvent *event)
{
    if (PC->currentWidget() == ZeichnenTS && !askCloseOnDrawingPage()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TPreviewPictureF::reject()
{
    if (PC->currentWidget() == ZeichnenTS && !askCloseOnDrawingPage())
        return;
    QDialog::reject();
}

void TPreviewPictureF::ZoomClicked(int direction)
{
    if (PC->currentWidget() == ZeichnenTS) {
        if (MPreviewFacade *engine = facade()) {
            if (direction > 0)
                engine->EngineZoomIn();
            else if (direction < 0)
                engine->EngineZoomOut();
            else
                engine->EngineZoomFit();
        }
        return;
    }
    if (m_fitTimer->isActive())
        return;
    if (direction > 0)
        Paintbox->setZoom(Paintbox->Zoom() * 1.1);
    else if (direction < 0)
        Paintbox->setZoom(Paintbox->Zoom() / 1.1);
    else
        Paintbox->setZoom(Paintbox->FitZoom());
    Paintbox->Update();
}

void TPreviewPictureF::startFitTimer()
{
    TimerCount = 1;
    m_fitTimer->start();
}

void TPreviewPictureF::FitTick()
{
    Paintbox->setZoom(Paintbox->FitZoom());
    Paintbox->Update();
    Paintbox->Update();
    if (--TimerCount <= 0) {
        TimerCount = 0;
        m_fitTimer->stop();
    }
}

void TPreviewPictureF::focusSurface()
{
    if (isVisible())
        Paintbox->setFocus();
}

void TPreviewPictureF::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    startFitTimer();
}

void TPreviewPictureF::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    startFitTimer();
    PrgrEndeSB->setText(tr("abbrechen"));
    ProjektanlegenSB->setText(tr("übernehmen"));
    PCChange();
    StepChosen();
}
