#include "app/acquisition/FImageData.h"

#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/PictureExif.h"
#include "app/acquisition/PreviewPictureF.h"
#include "app/acquisition/ProjectFileIndex.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/acquisition/ThumbSizeButtons.h"
#include "app/acquisition/UnreachableFiles.h"
#include "app/core/DBGuard.h"
#include "app/core/PlugInManager.h"
#include "app/core/PluginInfo.h"
#include "app/core/ProgressF.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "common/files/AtomicFile.h"
#include "common/files/FileUtilities.h"
#include "common/system/ExifInfo.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "platform/imageview/ThumbnailGrid.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

#include <utility>

namespace {

// The buttons below the pictures, two rows of them.
constexpr int ButtonRowHeight = 56;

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

// Turns the picture file 90 degrees in place, in its own format. The turn
// starts from the picture as it is shown, its EXIF orientation applied; the
// turned file keeps the other EXIF fields and is marked upright.
bool rotatePictureFile(const QString &path, bool left)
{
    MPictureCheckIn::AllowLargePhotographs();
    // A link is turned at its target: saving over the link itself would
    // replace it with a turned copy and leave the target as it was.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return false;
    QFile in(target);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    in.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    const QImage turned = image.transformed(QTransform().rotate(left ? -90 : 90));
    MAtomicFile out(target);
    if (!out.open())
        return false;
    QImageWriter writer(out.device(), format);
    writer.setQuality(MPictureCheckIn::JpegQuality);
    if (!writer.write(turned)) {
        out.cancel();
        return false;
    }
    if (!out.commit())
        return false;
    PictureExif::CopyExifUpright(bytes, target);
    return true;
}

struct SourceEntry
{
    const char *name;
    const char *caption; // "\n\r": a line break
    QString Settings::*path;
    void (Settings::*store)(const QString &);
};

const SourceEntry kSources[TFImageData::SourceCount] = {
    {"RBCam", QT_TRANSLATE_NOOP("TFImageData", "Kamera"), &Settings::lCameraPath, &Settings::setCameraPath},
    {"RBSD", QT_TRANSLATE_NOOP("TFImageData", "Speicher-\n\rkarte"), &Settings::lCardSlotPath,
        &Settings::setCardSlotPath},
    {"RBHDD", QT_TRANSLATE_NOOP("TFImageData", "Festplatte"), &Settings::lHDDPath, &Settings::setHDDPath},
    {"RBUSB", QT_TRANSLATE_NOOP("TFImageData", "USB\n\rSpeicher"), &Settings::lUSBPath,
        &Settings::setUSBPath},
    {"RBDIR", QT_TRANSLATE_NOOP("TFImageData", "Ordner"), &Settings::lIndividualPath,
        &Settings::setIndividualPath},
};

QString trSource(int source)
{
    return QCoreApplication::translate("TFImageData", kSources[source].caption);
}

QString sizeText(qint64 size)
{
    QString unit;
    return FormatFileSizeUnits(QStringLiteral("Byte"), QStringLiteral("KB"), QStringLiteral("MB"),
        QStringLiteral("GB"), size, unit);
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
    auto *outer = new QHBoxLayout(BilddatenerfassenParentPanel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(BilddatenerfassenParentPanel);
    buildLeftPanel(left);
    outer->addWidget(left);
    auto *main = new QVBoxLayout;
    outer->addLayout(main, 1);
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
    // Nothing is listed before a folder or the project is shown.
    iemview->hide();
    auto *pages = new QVBoxLayout;
    auto *PagePrevSB = new QToolButton(BilddatenerfassenParentPanel);
    PagePrevSB->setObjectName(QStringLiteral("PagePrevSB"));
    PagePrevSB->setArrowType(Qt::UpArrow);
    auto *PageNextSB = new QToolButton(BilddatenerfassenParentPanel);
    PageNextSB->setObjectName(QStringLiteral("PageNextSB"));
    PageNextSB->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {PagePrevSB, PageNextSB})
        button->setMinimumSize(36, 76);
    connect(PagePrevSB, &QToolButton::clicked, this, [this] { iemview->ScrollPage(false); });
    connect(PageNextSB, &QToolButton::clicked, this, [this] { iemview->ScrollPage(true); });
    pages->addWidget(PagePrevSB);
    pages->addStretch();
    pages->addWidget(PageNextSB);
    upper->addLayout(pages);
    main->addLayout(upper, 1);
    main->addWidget(TagpeekMemo);

    auto *ButtonPanel = new QWidget(BilddatenerfassenParentPanel);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    PreviewPictureSB = toolButton(ButtonPanel, "PreviewPictureSB", tr("Bild"), tr("anzeigen"));
    SelectAllSB = toolButton(ButtonPanel, "SelectAllSB", tr("Alle"), tr("wählen"));
    SingleSelectSB = toolButton(ButtonPanel, "SingleSelectSB", tr("Einzel-"), tr("modus"));
    MultiSelectSB = toolButton(ButtonPanel, "MultiSelectSB", tr("Listen-"), tr("modus"));
    SelectNoneSB = toolButton(ButtonPanel, "SelectNoneSB", tr("Auswahl-"), tr("aufheben"));
    linksDrehenSB = toolButton(ButtonPanel, "linksDrehenSB", tr("links"), tr("drehen"));
    rechtsDrehenSB = toolButton(ButtonPanel, "rechtsDrehenSB", tr("rechts"), tr("drehen"));
    BildloeschenSB = toolButton(ButtonPanel, "BildloeschenSB", tr("Bild"), tr("löschen"));
    FotosimportierenSB = toolButton(ButtonPanel, "FotosimportierenSB", tr("Bilder"), tr("importieren"));
    BildimportschliessenSB
        = toolButton(ButtonPanel, "BildimportschliessenSB", tr("Bildimport"), tr("schließen"));
    for (QToolButton *button : {SingleSelectSB, MultiSelectSB})
        button->setCheckable(true);
    MultiSelectSB->setChecked(true);
    auto *modes = new QButtonGroup(this);
    modes->addButton(SingleSelectSB);
    modes->addButton(MultiSelectSB);
    // Two rows, choosing above acting, so that every caption fits in the
    // main window at its own size.
    auto *buttons = new QVBoxLayout(ButtonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    const std::initializer_list<QToolButton *> rows[] = {
        {PreviewPictureSB, SelectAllSB, SingleSelectSB, MultiSelectSB, SelectNoneSB},
        {linksDrehenSB, rechtsDrehenSB, BildloeschenSB, FotosimportierenSB, BildimportschliessenSB},
    };
    for (const auto &row : rows) {
        auto *line = new QHBoxLayout;
        for (QToolButton *button : row) {
            button->setMinimumHeight(ButtonRowHeight);
            line->addWidget(button);
        }
        line->addStretch();
        buttons->addLayout(line);
    }
    main->addWidget(ButtonPanel);
    auto *own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(BilddatenerfassenParentPanel);

    connect(iemview, &QListWidget::itemSelectionChanged, this, [this] {
        updateButtons();
        ShowSelectionInfo(-1);
    });
    connect(iemview, &QListWidget::currentRowChanged, this, [this](int row) { lastSelectedIDX = row; });
    connect(FotosimportierenSB, &QToolButton::clicked, this, [this] { FotosimportierenClicked(); });
    connect(PreviewPictureSB, &QToolButton::clicked, this, [this] { PreviewSelected(); });
    connect(linksDrehenSB, &QToolButton::clicked, this, [this] { RotateSelected(true); });
    connect(rechtsDrehenSB, &QToolButton::clicked, this, [this] { RotateSelected(false); });
    connect(BildloeschenSB, &QToolButton::clicked, this, [this] { BildloeschenClicked(); });
    connect(SelectAllSB, &QToolButton::clicked, iemview, &QListWidget::selectAll);
    connect(SelectNoneSB, &QToolButton::clicked, iemview, &QListWidget::clearSelection);
    connect(SingleSelectSB, &QToolButton::clicked, this, [this] {
        iemview->clearSelection();
        iemview->setSelectionMode(QAbstractItemView::SingleSelection);
    });
    connect(MultiSelectSB, &QToolButton::clicked, this,
        [this] { iemview->setSelectionMode(QAbstractItemView::ExtendedSelection); });
    connect(BildimportschliessenSB, &QToolButton::clicked, this, [this] {
        FilesinDB = {};
        if (OnImportClosed)
            OnImportClosed();
    });
    buildPopupMenu();
    setThumbSize(128);
    updateButtons();
}

void TFImageData::buildPopupMenu()
{
    thePopupMenu = new QMenu(this);
    thePopupMenu->setObjectName(QStringLiteral("thePopupMenu"));
    const std::pair<QString, QToolButton *> entries[] = {
        {tr("Bild anzeigen"), PreviewPictureSB},
        {tr("links drehen"), linksDrehenSB},
        {tr("rechts drehen"), rechtsDrehenSB},
        {tr("Bild löschen"), BildloeschenSB},
    };
    for (const auto &entry : entries) {
        QToolButton *button = entry.second;
        QAction *action = thePopupMenu->addAction(entry.first, button, &QToolButton::click);
        connect(thePopupMenu, &QMenu::aboutToShow, action, [action, button] {
            action->setEnabled(button->isEnabled());
            action->setVisible(!button->isHidden());
        });
    }
    iemview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(iemview, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        if (QListWidgetItem *item = iemview->itemAt(at))
            lastSelectedIDX = iemview->row(item);
        thePopupMenu->popup(iemview->viewport()->mapToGlobal(at));
    });
}

void TFImageData::buildLeftPanel(QWidget *panel)
{
    panel->setObjectName(QStringLiteral("theLeftPanel"));
    panel->setMinimumWidth(169);
    panel->setMaximumWidth(169);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("#theLeftPanel { background: silver; }"));
    auto *grid = new QGridLayout(panel);
    for (int i = 0; i < SourceCount; ++i) {
        auto *button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(kSources[i].name));
        button->setText(trSource(i).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
        button->setCheckable(true);
        button->setMinimumSize(76, 76);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QToolButton::clicked, this, [this, i] { SelectSource(static_cast<Source>(i)); });
        connect(button, &QToolButton::customContextMenuRequested, this,
            [this, i] { ChooseSourceFolder(static_cast<Source>(i)); });
        m_sources[i] = button;
        grid->addWidget(button, i / 2, i % 2);
    }
    RBPDF = new QToolButton(panel);
    RBPDF->setObjectName(QStringLiteral("RBPDF"));
    RBPDF->setText(tr("PDF\n\reinlesen").replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    RBScan = new QToolButton(panel);
    RBScan->setObjectName(QStringLiteral("RBScan"));
    RBScan->setText(tr("Scan\n\reinlesen").replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    for (QToolButton *button : {RBPDF, RBScan})
        button->setMinimumSize(76, 76);
    grid->addWidget(RBPDF, 3, 0);
    grid->addWidget(RBScan, 3, 1);
    connect(RBPDF, &QToolButton::clicked, this, [this] { PluginImportClicked(true); });
    connect(RBScan, &QToolButton::clicked, this, [this] { PluginImportClicked(false); });
    auto *sizeRow = new QHBoxLayout;
    m_sizes = AddThumbSizeButtons(panel, sizeRow, {80, 104, 128}, [this](int size) { setThumbSize(size); });
    grid->addLayout(sizeRow, 4, 0, 1, 2);
    // Sorting by date or in folder order is kept, though the panel is not
    // shown: the name order applies.
    SortPanel = new QWidget(panel);
    SortPanel->setObjectName(QStringLiteral("SortPanel"));
    auto *sortRow = new QHBoxLayout(SortPanel);
    auto *sortGroup = new QButtonGroup(SortPanel);
    const std::pair<const char *, QString> sorts[] = {
        {"SBSortDatum", tr("Sortierung Datum")},
        {"SBSortName", tr("Sortierung Name")},
        {"SBSortOhne", tr("Originalreihenfolge")},
    };
    for (int i = 0; i < 3; ++i) {
        auto *button = new QToolButton(SortPanel);
        button->setObjectName(QString::fromLatin1(sorts[i].first));
        button->setToolTip(sorts[i].second);
        button->setCheckable(true);
        sortGroup->addButton(button);
        connect(button, &QToolButton::clicked, this, [this] { RefreshList(); });
        m_sorts[i] = button;
        sortRow->addWidget(button);
    }
    m_sorts[1]->setChecked(true);
    SortPanel->hide();
    grid->addWidget(SortPanel, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);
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
    for (QToolButton *button : m_sources)
        button->setEnabled(!showFilesInProject);
    enablePluginSources();
    UpdateSourceHints();
    reloadFilesInDB();
    if (!m_projectMode && sourceDown() < 0 && lastActivePath.isEmpty())
        SelectDefaultSource();
    RefreshList();
}

void TFImageData::enablePluginSources()
{
    const PlugInManager *manager = GetPlugInManager();
    RBPDF->setEnabled(!m_projectMode && manager && manager->isPDFPluginInstalled());
    RBScan->setEnabled(!m_projectMode && manager && manager->isSCANPluginInstalled());
    const bool any = RBPDF->isEnabled() || RBScan->isEnabled();
    RBPDF->setVisible(any);
    RBScan->setVisible(any);
}

void TFImageData::PluginImportClicked(bool pdf)
{
    for (QToolButton *button : m_sources)
        button->setChecked(false);
    lastActivePath.clear();
    RefreshList();
    if (const PlugInManager *manager = GetPlugInManager()) {
        const std::unique_ptr<PluginInfo> plugin = pdf ? manager->PDFImportPlugIn() : manager->SCANPlugIn();
        RunImportPlugin(plugin.get());
    }
    RefreshList();
}

bool TFImageData::RunImportPlugin(PluginInfo *info)
{
    if (!info)
        return false;
    QList<CommonStructs::MQuiroFile> created;
    QString output;
    if (!info->startPrg(m_access->getDB().ProjectPath(), GetUserConfigFolder(true), &created, output))
        return false;
    QStringList files;
    for (const CommonStructs::MQuiroFile &file : created)
        files.append(file.Filename);
    if (!files.isEmpty())
        importPictures(files);
    return true;
}

bool TFImageData::reloadFilesInDB()
{
    try {
        FilesinDB = m_access->GetFilesInProject();
        return true;
    } catch (const EDBError &error) {
        FilesinDB = {};
        if (m_dbFault.isEmpty())
            m_dbFault = error.Message();
        return false;
    }
}

void TFImageData::reportDBFault(const QString &heading)
{
    if (m_dbFault.isEmpty())
        return;
    const QString reason = std::exchange(m_dbFault, QString());
    prompt().error(heading + QLatin1Char('\n') + reason, QString(), this);
}

QString TFImageData::sourceFolder(int source) const
{
    const Settings *settings = GetQuiroSettings();
    if (!settings || source < 0 || source >= SourceCount)
        return {};
    return settings->*kSources[source].path;
}

QString TFImageData::sourceHint(int source) const
{
    const QString folder = sourceFolder(source);
    return folder.isEmpty() ? tr("(Klicken Sie mit der rechten Maustaste, um ein Verzeichnis zu wählen)")
                            : folder;
}

namespace {

// A small pictogram of the source, grey while it has no folder.
QIcon glyphPicture(int source, bool set)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = set ? QColor(20, 90, 170) : QColor(150, 150, 150);
    p.setPen(QPen(ink, 2));
    p.setBrush(set ? QColor(200, 225, 250) : QColor(230, 230, 230));
    switch (source) {
    case 0: // camera: body and lens
        p.drawRoundedRect(3, 9, 26, 18, 3, 3);
        p.drawEllipse(QPoint(16, 18), 6, 6);
        p.drawRect(10, 5, 8, 4);
        break;
    case 1: // memory card: cut corner
        p.drawPolygon(QPolygon({QPoint(8, 3), QPoint(26, 3), QPoint(26, 29), QPoint(6, 29), QPoint(6, 7)}));
        break;
    case 2: // hard disk: case and platter
        p.drawRoundedRect(4, 6, 24, 20, 3, 3);
        p.drawEllipse(QPoint(16, 16), 6, 6);
        break;
    case 3: // USB stick: body and plug
        p.drawRoundedRect(9, 10, 14, 20, 3, 3);
        p.drawRect(12, 2, 8, 8);
        break;
    default: // folder
        p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(12, 8), QPoint(15, 11), QPoint(29, 11), QPoint(29, 27),
            QPoint(3, 27)}));
        break;
    }
    return QIcon(pixmap);
}

} // namespace

void TFImageData::UpdateSourceGlyphs()
{
    for (int i = 0; i < SourceCount; ++i) {
        const bool set = !sourceFolder(i).isEmpty();
        m_glyphs[i] = 2 * i + (set ? 1 : 0);
        m_sources[i]->setIcon(glyphPicture(i, set));
    }
}

int TFImageData::sourceGlyph(Source source) const
{
    return m_glyphs.at(static_cast<int>(source));
}

void TFImageData::UpdateSourceHints()
{
    for (int i = 0; i < SourceCount; ++i)
        m_sources[i]->setToolTip(sourceHint(i));
    UpdateSourceGlyphs();
}

int TFImageData::sourceDown() const
{
    if (m_projectMode)
        return -1;
    for (int i = 0; i < SourceCount; ++i)
        if (m_sources[i]->isChecked() && m_sources[i]->isEnabled())
            return i;
    return -1;
}

void TFImageData::ChooseSourceFolder(Source source)
{
    const int i = static_cast<int>(source);
    Settings *settings = GetQuiroSettings();
    QString folder;
    if (settings && prompt().folder(QString(), sourceFolder(i), folder, true, this) && !folder.isEmpty())
        (settings->*kSources[i].store)(folder);
    UpdateSourceHints();
    SelectSource(source);
}

void TFImageData::SelectSource(Source source)
{
    const int chosen = static_cast<int>(source);
    for (int i = 0; i < SourceCount; ++i)
        m_sources[i]->setChecked(i == chosen);
    if (sourceFolder(chosen).isEmpty()) {
        Settings *settings = GetQuiroSettings();
        QString folder;
        if (settings && prompt().folder(QString(), QString(), folder, true, this) && !folder.isEmpty())
            (settings->*kSources[chosen].store)(folder);
        if (sourceFolder(chosen).isEmpty())
            m_sources[chosen]->setChecked(false);
    }
    UpdateSourceHints();
    if (sourceDown() >= 0)
        lastActivePath = sourceFolder(sourceDown());
    RefreshList();
}

void TFImageData::SelectDefaultSource()
{
    for (Source source : {Source::Camera, Source::Card, Source::Folder, Source::USB, Source::HDD}) {
        if (!sourceFolder(static_cast<int>(source)).isEmpty()) {
            SelectSource(source);
            return;
        }
    }
}

void TFImageData::setThumbSize(int size)
{
    const int button = size <= 80 ? 0 : size <= 104 ? 1 : 2;
    m_sizes[button]->setChecked(true);
    iemview->SetThumbSize(size, size);
}

void TFImageData::RefreshList()
{
    for (QToolButton *button : m_sorts)
        button->setEnabled(!m_projectMode);
    iemview->clear();
    showImageSelectionAllowed = false;
    if (m_projectMode) {
        if (!m_thumbFolder) {
            m_thumbFolder = std::make_unique<QTemporaryDir>();
            if (!m_thumbFolder->isValid()) {
                // Tried again at the next refresh.
                const QString reason = m_thumbFolder->errorString();
                m_thumbFolder.reset();
                ThumbFileHeaders = {};
                prompt().error(
                    tr("Die Bilder des Projekts können nicht angezeigt werden:") + QLatin1Char('\n') + reason,
                    QString(), this);
                finishRefresh();
                return;
            }
            TDBInterface &db = m_access->getDB();
            const QString previous = db.TempPath();
            db.SetTempPath(m_thumbFolder->path());
            try {
                ThumbFileHeaders = db.CheckoutFiles(
                    {CommonStructs::MFileType::fileTypeImage}, {MFileResolution::resThumb}, FilesinDB);
            } catch (const EDBError &error) {
                // Checked out again at the next refresh.
                ThumbFileHeaders = {};
                m_thumbFolder.reset();
                if (m_dbFault.isEmpty())
                    m_dbFault = error.Message();
            }
            db.SetTempPath(previous);
        }
        QSet<QUuid> attachments;
        try {
            for (const MFileHeader &header : FilesinDB) {
                MFileHeader withAttachments = header;
                m_access->getDB().readFileAttachments(withAttachments);
                for (const MFileHeader &attachment : withAttachments.attachments)
                    attachments.insert(attachment.Guid);
            }
        } catch (const EDBError &error) {
            if (m_dbFault.isEmpty())
                m_dbFault = error.Message();
        }
        if (!m_dbFault.isEmpty()) {
            finishRefresh();
            reportDBFault(tr("Die Bilder des Projekts können nicht angezeigt werden:"));
            return;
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
        if ((doGetActivePath || lastActivePath.isEmpty()) && sourceDown() >= 0)
            lastActivePath = sourceFolder(sourceDown());
        QStringList files;
        m_unreachable.clear();
        if (!lastActivePath.isEmpty()) {
            for (const QFileInfo &info : QDir(lastActivePath).entryInfoList(QDir::Files))
                if (!QImageReader::imageFormat(info.filePath()).isEmpty())
                    files.append(info.filePath());
            // Pictures by their extension whose names cannot be read are
            // listed too, so that importing them names them as not read.
            const QList<QByteArray> formats = QImageReader::supportedImageFormats();
            for (const QString &file : UnreachableFiles(lastActivePath, false)) {
                if (formats.contains(QFileInfo(file).suffix().toLower().toLatin1())) {
                    files.append(file);
                    m_unreachable.insert(file);
                }
            }
        }
        sortFiles(files);
        const MProjectFileIndex index(FilesinDB);
        for (const QString &file : files) {
            const int at = iemview->AppendFile(file);
            iemview->SetImageTransparency(
                at, index.IsFileInProject(QFileInfo(file).fileName(), file) ? Faded : Opaque);
        }
    }
    finishRefresh();
    reportDBFault(tr("Die Dateien des Projekts konnten nicht aus der Datenbank gelesen werden; "
                     "ob ein Bild schon im Projekt ist, wird nicht angezeigt:"));
}

void TFImageData::finishRefresh()
{
    showImageSelectionAllowed = true;
    iemview->clearSelection();
    iemview->setVisible(iemview->ImageCount() > 0);
    keineDateienvorhandenP->setVisible(iemview->ImageCount() == 0);
    allImages = iemview->ImageCount();
    allSize = 0;
    for (int i = 0; i < allImages; ++i)
        allSize += sizeOf(i);
    ShowSourceText();
    updateButtons();
}

void TFImageData::sortFiles(QStringList &files) const
{
    if (m_sorts[1]->isChecked())
        std::sort(files.begin(), files.end(),
            [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    else if (m_sorts[0]->isChecked())
        std::stable_sort(files.begin(), files.end(),
            [](const QString &a, const QString &b) { return GetFileDate(a) < GetFileDate(b); });
}

qint64 TFImageData::sizeOf(int index) const
{
    return GetFileSize64(iemview->ImageFileName(index));
}

void TFImageData::ShowSourceText(const QString &text)
{
    TagpeekMemo->clear();
    QString line = text;
    if (line.isEmpty())
        line = m_projectMode ? tr("Projektdateien") : sourceDown() >= 0 ? sourceHint(sourceDown()) : lastActivePath;
    TagpeekMemo->appendPlainText(line);
    if (line != tr("Projektdateien"))
        TagpeekMemo->appendPlainText(tr("(Transparente Dateien sind schon im Projekt vorhanden)"));
    TagpeekMemo->moveCursor(QTextCursor::Start);
}

void TFImageData::ShowSelectionInfo(int index)
{
    if (!showImageSelectionAllowed)
        return;
    const QList<int> selected = iemview->SelectedIndexes();
    const QString files = tr("Dateien");
    const QString total = tr("insgesamt");
    const QString all = QString::number(allImages) + u' ' + files + u' ' + total;
    if (selected.size() > 1) {
        qint64 size = 0;
        for (int i : selected)
            size += sizeOf(i);
        TagpeekMemo->setPlainText(QString::number(selected.size()) + u' ' + files + u' ' + tr("gewählt")
            + QStringLiteral(" - ") + all + u'\n' + sizeText(size) + QStringLiteral(" - ") + sizeText(allSize)
            + u' ' + total);
        TagpeekMemo->moveCursor(QTextCursor::Start);
        return;
    }
    const int item = index >= 0 ? index : selected.isEmpty() ? -1 : selected.first();
    if (item < 0) {
        ShowSourceText();
        return;
    }
    TagpeekMemo->clear();
    const QString file = iemview->ImageFileName(item);
    if (!QFileInfo(file).isFile())
        return;
    QString name = QFileInfo(file).fileName();
    if (MProjectFileIndex(FilesinDB).IsFileInProject(name, file))
        name += tr(" ( im Projekt enthalten )");
    name.remove(QStringLiteral("_thumb"));
    bool wide = false;
    bool high = false;
    int width = GetEXIFInfo(file, QStringLiteral("width")).toInt(&wide);
    int height = GetEXIFInfo(file, QStringLiteral("height")).toInt(&high);
    const QSize picture = iemview->ImageOriginalSize(item);
    if (!wide || !high) {
        width = picture.width();
        height = picture.height();
    }
    if (width == 0)
        width = picture.width();
    if (height == 0)
        height = picture.height();
    QString second;
    if (width > 0 && height > 0)
        second = QString::number(width) + QStringLiteral(" x ") + QString::number(height) + u' ' + tr("Pixel")
            + QStringLiteral(" - ");
    second += sizeText(sizeOf(item)) + QStringLiteral(" - ") + sizeText(allSize) + u' ' + total;
    TagpeekMemo->setPlainText(name + QStringLiteral(" - ") + all + u'\n' + second + u'\n'
        + GetEXIFInfo(file, QStringLiteral("cameramodel")) + QStringLiteral(" , ")
        + GetEXIFInfo(file, QStringLiteral("cameramake")));
    TagpeekMemo->moveCursor(QTextCursor::Start);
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

void TFImageData::BildloeschenClicked()
{
    const QList<int> selected = iemview->SelectedIndexes();
    if (selected.isEmpty())
        return;
    const int source = sourceDown();
    const QString name = m_projectMode ? tr("Projekt - Datenbank")
        : source >= 0                  ? trSource(source) + tr(" - Datenträger")
                                       : QString();
    if (!prompt().confirm(ReplaceParams(tr("Wollen Sie die Bilder wirklich löschen?\n\r(%s1)?"), name),
            QString(), this))
        return;
    // An item stays in the view unless its picture is really gone.
    QList<int> deleted;
    QStringList failed;
    QString reason;
    const auto present = [](const QString &path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    for (int item : selected) {
        const QString file = iemview->ImageFileName(item);
        if (!m_projectMode) {
            // A file that is already gone is skipped; anything still at the
            // path afterwards was not deleted.
            if (m_unreachable.contains(file) || (present(file) && !QFile::remove(file) && present(file))) {
                failed.append(QFileInfo(file).fileName());
                continue;
            }
            deleted.append(item);
            continue;
        }
        // The database first: the thumbnail goes only with the picture.
        const QUuid guid = iemview->ImageGuid(item);
        bool gone = true;
        for (qsizetype i = FilesinDB.size() - 1; i >= 0; --i) {
            if (FilesinDB.at(i).Guid != guid)
                continue;
            const MFileHeader &header = FilesinDB.at(i);
            if (guardedDBStep([&] { return m_access->getDB().DeleteFileDB(header); }, &reason)
                != MDBError::errNone) {
                if (gone)
                    failed.append(FilesinDB.at(i)[MFileResolution::resFull]);
                gone = false;
                continue;
            }
            FilesinDB.removeAt(i);
        }
        if (!gone)
            continue;
        if (QFileInfo(file).isFile())
            QFile::remove(file);
        deleted.append(item);
    }
    for (auto it = deleted.crbegin(); it != deleted.crend(); ++it)
        iemview->RemoveImage(*it);
    allImages = iemview->ImageCount();
    updateButtons();
    if (!failed.isEmpty())
        prompt().error(
            DBFailureText(tr("Diese Bilder konnten nicht gelöscht werden:"), failed, reason), QString(), this);
}

int TFImageData::importPictures(const QStringList &FL)
{
    MPictureCheckInRun run(*m_access);
    run.Threads = threads;
    run.OnProceedEvent = [](const QString &Mesg, double Value) { ProceedEvent(Mesg, Value); };
    TDBInterface &db = m_access->getDB();
    const CommonStructs::TProceedEvent previous = db.OnCheckInProceedEvent;
    db.OnCheckInProceedEvent = [](const QString &Mesg, double Value) {
        ProceedEvent(tr("Dateien zur Datenbank hinzufügen") + QStringLiteral(" (2/2) : ") + Mesg, Value);
    };
    QList<QUuid> guids;
    run.CheckInNewFiles(FL, &guids, true);
    db.OnCheckInProceedEvent = previous;
    if (!reloadFilesInDB()) {
        // The check-in has told its own faults; a fault after it is told
        // only when something was stored.
        if (guids.isEmpty())
            m_dbFault.clear();
        reportDBFault(tr("Die Bilder wurden gespeichert, aber den Knoten der Projektstruktur nicht "
                         "zugeordnet, da die Datenbank nicht gelesen werden kann:"));
        return static_cast<int>(guids.size());
    }
    if (ProjectModificationClass *tracker = GetProjectModification())
        tracker->checkNewCheckedInFiles(guids, FilesinDB, true, false);
    // Counted by what this import stored: the list may have been out of
    // date before it was reloaded.
    return static_cast<int>(guids.size());
}

void TFImageData::ProceedEvent(const QString &Mesg, double Value)
{
    if (TProgressF *progress = GetProgressForm())
        progress->Execute(Mesg, Value);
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
    // The same folder again, with the new fading.
    doGetActivePath = false;
    RefreshList();
    doGetActivePath = true;
}

void TFImageData::PreviewSelected()
{
    const QList<int> selected = iemview->SelectedIndexes();
    if (selected.isEmpty())
        return;
    const int first = static_cast<int>(selected.indexOf(lastSelectedIDX));
    if (!m_projectMode) {
        QStringList paths;
        for (int item : selected)
            paths.append(iemview->ImageFileName(item));
        bool updated = false;
        m_access->PreviewPicture(paths, updated, first);
        return;
    }
    QList<QUuid> guids;
    for (int item : selected)
        guids.append(iemview->ImageGuid(item));
    m_access->CreateTPreviewPictureF();
    QList<CommonStructs::TUpdatedFile> updated;
    m_access->PreviewPicture(m_access->getPreviewPictureF(), guids, first, &updated);
    for (const CommonStructs::TUpdatedFile &file : updated) {
        if (file.FilenameThumb.isEmpty())
            continue;
        for (int i = 0; i < iemview->ImageCount(); ++i) {
            if (iemview->ImageGuid(i) != file.GUID)
                continue;
            iemview->SetImageFileName(i, file.FilenameThumb);
            iemview->ReloadImage(i);
        }
    }
}

void TFImageData::RotateSelected(bool left)
{
    const QList<int> selected = iemview->SelectedIndexes();
    if (selected.isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int scrolled = iemview->verticalScrollBar()->value();
    const QString turning = tr("Bild drehen");
    ProceedEvent(turning, 0);
    QTemporaryDir temp;
    TDBInterface &db = m_access->getDB();
    const QString previous = db.TempPath();
    db.SetTempPath(temp.path());
    const MFileResolutions all
        = {MFileResolution::resFull, MFileResolution::resThumb, MFileResolution::resSmall};
    QStringList failed;
    QString reason;
    const double count = static_cast<double>(selected.size());
    int turned = 0;
    for (int item : selected) {
        const QString shown = iemview->ImageFileName(item);
        QString name = QFileInfo(shown).fileName();
        if (!m_projectMode) {
            if (rotatePictureFile(shown, left)) {
                iemview->ReloadImage(item);
                ++turned;
            } else if (QFileInfo(shown).isFile()) {
                failed.append(name);
            }
            ProceedEvent(turning + QStringLiteral(" : ") + name, turned / count);
            continue;
        }
        for (MFileHeader &header : FilesinDB) {
            if (header.Guid != iemview->ImageGuid(item))
                continue;
            name = header[MFileResolution::resFull];
            MFileHeader withAttachments = header;
            if (guardedDBStep([&] { return db.readFileAttachments(withAttachments); }, &reason)
                == MDBError::errDBAccessError) {
                failed.append(name);
                continue;
            }
            if (m_access->VistraneNrOfElements(withAttachments, QStringLiteral("2013")) > 0) {
                prompt().message(
                    tr("Dieses Bild enthält Zeichenelemente und kann daher nicht gedreht werden."), QString(),
                    MPromptIcon::Information, QMessageBox::Ok, QMessageBox::Ok, this);
                continue;
            }
            // Without a folder to turn them in, the versions stay stored.
            MFileHeader checkedOut;
            if (!temp.isValid()
                || guardedDBStep([&] { return db.CheckoutFile(header.Guid, all, checkedOut); }, &reason)
                    != MDBError::errNone) {
                failed.append(name);
                continue;
            }
            // The three versions go back only when each one present turned.
            const QDir folder(QDir(temp.path()).filePath(checkedOut.Path));
            bool allTurned = true;
            for (const QString &version :
                {checkedOut[MFileResolution::resFull], ThumbFilename(checkedOut), SmallFilename(checkedOut)})
                if (QFileInfo(folder.filePath(version)).isFile())
                    allTurned = rotatePictureFile(folder.filePath(version), left) && allTurned;
            if (!allTurned
                || guardedDBStep([&] { return db.CheckInFile(checkedOut, true, all, folder.path()); }, &reason)
                    != MDBError::errNone) {
                failed.append(name);
                continue;
            }
            header = checkedOut;
            rotatePictureFile(shown, left);
            iemview->ReloadImage(item);
            ++turned;
        }
        ProceedEvent(turning + QStringLiteral(" : ") + name, turned / count);
    }
    db.SetTempPath(previous);
    // A failed reload keeps the list the turning worked on.
    const MFileHeaderList turnedList = FilesinDB;
    if (!reloadFilesInDB()) {
        FilesinDB = turnedList;
        if (reason.isEmpty())
            reason = m_dbFault;
        m_dbFault.clear();
    }
    iemview->verticalScrollBar()->setValue(scrolled);
    QGuiApplication::restoreOverrideCursor();
    if (!failed.isEmpty())
        prompt().error(
            DBFailureText(tr("Diese Bilder konnten nicht gedreht werden:"), failed, reason), QString(), this);
    else if (!reason.isEmpty())
        prompt().error(tr("Die Dateien des Projekts konnten nicht aus der Datenbank gelesen werden:")
                + QLatin1Char('\n') + reason,
            QString(), this);
}
