#include "app/acquisition/FImageData.h"

#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/ProjectFileIndex.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/shell/ProjectModificationClass.h"
#include "app/shell/Settings.h"
#include "common/files/FileUtilities.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "platform/imageview/ThumbnailGrid.h"

#include <QCollator>
#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

namespace {

// Two texts as a two-line caption.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &first, const QString &second)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(first + QStringLiteral("\n") + second);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(76, 76);
    return button;
}

// Turns the picture file 90 degrees in place, in its own format.
bool rotatePictureFile(const QString &path, bool left)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    const QImage turned = image.transformed(QTransform().rotate(left ? -90 : 90));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&out, format);
    writer.setQuality(MPictureCheckIn::JpegQuality);
    if (!writer.write(turned)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QString sourceFolderFromSettings()
{
    const Settings *settings = GetQuiroSettings();
    if (!settings)
        return {};
    for (const QString &path : {settings->lCameraPath, settings->lCardSlotPath, settings->lIndividualPath,
             settings->lUSBPath, settings->lHDDPath})
        if (!path.isEmpty())
            return path;
    return {};
}

} // namespace

TFImageData::TFImageData(QWidget *parent, TProjektBildstrukturFormDataAquisition *access)
    : QWidget(parent), m_access(access ? access : GetDataAquisition())
{
    setObjectName(QStringLiteral("FImageData"));
    setWindowTitle(tr("Bilddaten"));
    BilddatenerfassenParentPanel = new QWidget(this);
    BilddatenerfassenParentPanel->setObjectName(QStringLiteral("BilddatenerfassenParentPanel"));
    BilddatenerfassenParentPanel->setAutoFillBackground(true);
    BilddatenerfassenParentPanel->setStyleSheet(
        QStringLiteral("#BilddatenerfassenParentPanel { background: white; }"));
    auto *main = new QVBoxLayout(BilddatenerfassenParentPanel);
    auto *upper = new QHBoxLayout;
    iemview = new MThumbnailGrid(BilddatenerfassenParentPanel);
    iemview->setObjectName(QStringLiteral("iemview"));
    keineDateienvorhandenP = new QLabel(tr("keine Bilder vorhanden"), BilddatenerfassenParentPanel);
    keineDateienvorhandenP->setObjectName(QStringLiteral("keineDateienvorhandenP"));
    keineDateienvorhandenP->setAlignment(Qt::AlignCenter);
    TagpeekMemo = new QPlainTextEdit(BilddatenerfassenParentPanel);
    TagpeekMemo->setObjectName(QStringLiteral("TagpeekMemo"));
    TagpeekMemo->setReadOnly(true);
    TagpeekMemo->setMaximumHeight(70);
    upper->addWidget(iemview, 1);
    upper->addWidget(keineDateienvorhandenP, 1);
    main->addLayout(upper, 1);
    main->addWidget(TagpeekMemo);
    auto *buttons = new QHBoxLayout;
    PreviewPictureSB
        = toolButton(BilddatenerfassenParentPanel, "PreviewPictureSB", tr("Bild"), tr("anzeigen"));
    linksDrehenSB = toolButton(BilddatenerfassenParentPanel, "linksDrehenSB", tr("links"), tr("drehen"));
    rechtsDrehenSB = toolButton(BilddatenerfassenParentPanel, "rechtsDrehenSB", tr("rechts"), tr("drehen"));
    BildloeschenSB = toolButton(BilddatenerfassenParentPanel, "BildloeschenSB", tr("Bild"), tr("löschen"));
    FotosimportierenSB
        = toolButton(BilddatenerfassenParentPanel, "FotosimportierenSB", tr("Bilder"), tr("importieren"));
    FotosimportierenSB->setText(tr("Bilder") + QLatin1Char(' ') + tr("importieren"));
    for (QToolButton *button :
        {PreviewPictureSB, linksDrehenSB, rechtsDrehenSB, BildloeschenSB, FotosimportierenSB})
        buttons->addWidget(button);
    buttons->addStretch();
    main->addLayout(buttons);
    auto *own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(BilddatenerfassenParentPanel);

    connect(iemview, &QListWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    connect(FotosimportierenSB, &QToolButton::clicked, this, [this] { FotosimportierenClicked(); });
    connect(linksDrehenSB, &QToolButton::clicked, this, [this] { RotateSelected(true); });
    connect(rechtsDrehenSB, &QToolButton::clicked, this, [this] { RotateSelected(false); });
    updateButtons();
}

TFImageData::~TFImageData() = default;

void TFImageData::Init(QWidget *ParentP, bool showFilesInProject)
{
    if (ParentP && BilddatenerfassenParentPanel->parentWidget() != ParentP) {
        BilddatenerfassenParentPanel->setParent(ParentP);
        if (!ParentP->layout())
            (new QVBoxLayout(ParentP))->setContentsMargins(0, 0, 0, 0);
        ParentP->layout()->addWidget(BilddatenerfassenParentPanel);
        BilddatenerfassenParentPanel->show();
    }
    if (m_projectMode != showFilesInProject)
        m_thumbFolder.reset();
    m_projectMode = showFilesInProject;
    reloadFilesInDB();
    RefreshList();
}

void TFImageData::reloadFilesInDB()
{
    FilesinDB = m_access->GetFilesInProject();
}

void TFImageData::RefreshList()
{
    iemview->clear();
    if (m_projectMode) {
        if (!m_thumbFolder) {
            m_thumbFolder = std::make_unique<QTemporaryDir>();
            TDBInterface &db = m_access->getDB();
            const QString previous = db.TempPath();
            db.SetTempPath(m_thumbFolder->path());
            ThumbFileHeaders = db.CheckoutFiles(
                {CommonStructs::MFileType::fileTypeImage}, {MFileResolution::resThumb}, FilesinDB);
            db.SetTempPath(previous);
        }
        QSet<QUuid> attachments;
        for (const MFileHeader &header : FilesinDB) {
            MFileHeader withAttachments = header;
            m_access->getDB().readFileAttachments(withAttachments);
            for (const MFileHeader &attachment : withAttachments.attachments)
                attachments.insert(attachment.Guid);
        }
        const QDir folder(m_thumbFolder->path());
        for (const MFileHeader &header : ThumbFileHeaders) {
            const QString thumb = folder.filePath(ThumbFilename(header));
            if (!QFileInfo(thumb).isFile())
                continue;
            const int at = iemview->AppendFile(thumb, header.Guid);
            iemview->SetImageTransparency(at, attachments.contains(header.Guid) ? Faded : Opaque);
        }
    } else {
        if (lastActivePath.isEmpty())
            lastActivePath = sourceFolderFromSettings();
        QStringList files;
        if (!lastActivePath.isEmpty()) {
            for (const QFileInfo &info : QDir(lastActivePath).entryInfoList(QDir::Files))
                if (!QImageReader::imageFormat(info.filePath()).isEmpty())
                    files.append(info.filePath());
        }
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(files.begin(), files.end(), collator);
        const MProjectFileIndex index(FilesinDB);
        for (const QString &file : files) {
            const int at = iemview->AppendFile(file);
            iemview->SetImageTransparency(
                at, index.IsFileInProject(QFileInfo(file).fileName(), file) ? Faded : Opaque);
        }
    }
    iemview->setVisible(iemview->ImageCount() > 0);
    keineDateienvorhandenP->setVisible(iemview->ImageCount() == 0);
    ShowSourceText();
    updateButtons();
}

void TFImageData::ShowSourceText()
{
    TagpeekMemo->clear();
    const QString line = m_projectMode ? tr("Projektdateien") : lastActivePath;
    TagpeekMemo->appendPlainText(line);
    if (!m_projectMode)
        TagpeekMemo->appendPlainText(tr("(Transparente Dateien sind schon im Projekt vorhanden)"));
}

QString TFImageData::memoText() const
{
    return TagpeekMemo->toPlainText();
}

void TFImageData::updateButtons()
{
    const bool any = !iemview->SelectedIndexes().isEmpty();
    for (QToolButton *button : {PreviewPictureSB, linksDrehenSB, rechtsDrehenSB, BildloeschenSB})
        button->setEnabled(any);
    FotosimportierenSB->setEnabled(any && !m_projectMode);
}

int TFImageData::importPictures(const QStringList &FL)
{
    const qsizetype before = FilesinDB.size();
    MPictureCheckInRun run(*m_access);
    run.Threads = threads;
    QList<QUuid> guids;
    run.CheckInNewFiles(FL, &guids, true);
    reloadFilesInDB();
    if (ProjectModificationClass *tracker = GetProjectModification())
        tracker->checkNewCheckedInFiles(guids, FilesinDB, true, false);
    return static_cast<int>(FilesinDB.size() - before);
}

void TFImageData::FotosimportierenClicked()
{
    if (m_projectMode)
        return;
    QStringList files;
    for (int i : iemview->SelectedIndexes())
        files.append(iemview->ImageFileName(i));
    const int imported = importPictures(files);
    if (imported == 1)
        prompt().inform(tr("Es wurde 1 Bild erfolgreich importiert."));
    else if (imported > 1)
        prompt().inform(
            ReplaceParams(tr("Es wurden %s1 Bilder erfolgreich importiert."), QString::number(imported)));
    RefreshList();
}

void TFImageData::RotateSelected(bool left)
{
    const QList<int> selected = iemview->SelectedIndexes();
    if (selected.isEmpty())
        return;
    QTemporaryDir temp;
    TDBInterface &db = m_access->getDB();
    const QString previous = db.TempPath();
    db.SetTempPath(temp.path());
    const MFileResolutions all
        = {MFileResolution::resFull, MFileResolution::resThumb, MFileResolution::resSmall};
    for (int item : selected) {
        if (!m_projectMode) {
            if (rotatePictureFile(iemview->ImageFileName(item), left))
                iemview->ReloadImage(item);
            continue;
        }
        for (MFileHeader &header : FilesinDB) {
            if (header.Guid != iemview->ImageGuid(item))
                continue;
            MFileHeader withAttachments = header;
            db.readFileAttachments(withAttachments);
            if (m_access->VistraneNrOfElements(withAttachments, QStringLiteral("2013")) > 0) {
                prompt().message(
                    tr("Dieses Bild enthält Zeichenelemente und kann daher nicht gedreht werden."), QString(),
                    MPromptIcon::Information, QMessageBox::Ok, QMessageBox::Ok, this);
                continue;
            }
            MFileHeader checkedOut;
            if (db.CheckoutFile(header.Guid, all, checkedOut) != MDBError::errNone)
                continue;
            const QDir folder(QDir(temp.path()).filePath(checkedOut.Path));
            for (const QString &name :
                {checkedOut[MFileResolution::resFull], ThumbFilename(checkedOut), SmallFilename(checkedOut)})
                if (QFileInfo(folder.filePath(name)).isFile())
                    rotatePictureFile(folder.filePath(name), left);
            db.CheckInFile(checkedOut, true, all, folder.path());
            header = checkedOut;
            rotatePictureFile(iemview->ImageFileName(item), left);
            iemview->ReloadImage(item);
        }
    }
    db.SetTempPath(previous);
    reloadFilesInDB();
}
