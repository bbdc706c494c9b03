#include "photodoc/app/AuswertungF.h"

#include "app/core/ExceptionClass.h"
#include "common/system/Prompt.h"
#include "photodoc/app/PictorController.h"
#include "photodoc/model/DocumentElement.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class T>
T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QToolButton *button(QWidget *parent, const char *name, const QString &text, const QString &hint)
{
    auto *b = named<QToolButton>(parent, name);
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QToolButton *toggle(QWidget *parent, const char *name, const QString &text, const QString &hint)
{
    QToolButton *b = button(parent, name, text, hint);
    b->setCheckable(true);
    b->setChecked(true);
    return b;
}

QAction *entry(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace

TAuswertungF::ControllerFactory &TAuswertungF::controllerFactory()
{
    static ControllerFactory factory;
    return factory;
}

TAuswertungF::TAuswertungF(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AuswertungF"));
    setWindowTitle(tr("Pictorum"));
    setMinimumSize(1024, 770);
    resize(1024, 770);
    setAcceptDrops(true);
    buildLeftPanel();
    buildPageArea();
    buildMenus();
    m_controller
        = controllerFactory() ? controllerFactory()(*this) : std::make_unique<MPictorController>(*this);
    connectControls();
}

TAuswertungF::~TAuswertungF()
{
    m_controller.reset();
}

void TAuswertungF::buildLeftPanel()
{
    SplitterLeft = named<QSplitter>(this, "SplitterLeft");
    SplitterLeft->setChildrenCollapsible(false);
    setCentralWidget(SplitterLeft);

    PanelLeft = named<QWidget>(SplitterLeft, "PanelLeft");
    PanelLeft->setMinimumWidth(222);
    auto *left = new QVBoxLayout(PanelLeft);
    left->setContentsMargins(4, 4, 4, 4);

    pLayouts = named<QWidget>(PanelLeft, "pLayouts");
    auto *layouts = new QGridLayout(pLayouts);
    layouts->setContentsMargins(0, 0, 0, 0);
    layouts->addWidget(new QLabel(tr("Layout"), pLayouts), 0, 0, 1, 3);
    cbLayouts = named<QComboBox>(pLayouts, "cbLayouts");
    cbLayouts->setMaxVisibleItems(10);
    layouts->addWidget(cbLayouts, 1, 0, 1, 2);
    sbLayoutDesigner = button(pLayouts, "sbLayoutDesigner", tr("Designer"),
        tr("Layoutdesigner starten, um Layouts zu bearbeiten oder neue Layouts anzulegen"));
    layouts->addWidget(sbLayoutDesigner, 1, 2);
    sbDeleteUserLayout = button(pLayouts, "sbDeleteUserLayout", tr("Löschen"), QString());
    layouts->addWidget(sbDeleteUserLayout, 1, 3);
    LMDSE_NewPagesCount = named<QSpinBox>(pLayouts, "LMDSE_NewPagesCount");
    LMDSE_NewPagesCount->setRange(1, 999);
    LMDSE_NewPagesCount->setValue(1);
    layouts->addWidget(LMDSE_NewPagesCount, 2, 0);
    sbAddPage = button(pLayouts, "sbAddPage", tr("Seite(n) einfügen"),
        tr("neue Seite(n) mit dem gewählten Layout einfügen"));
    layouts->addWidget(sbAddPage, 2, 1, 1, 3);
    layouts->setColumnStretch(1, 1);
    left->addWidget(pLayouts);

    SplitterUserTexts = named<QSplitter>(PanelLeft, "SplitterUserTexts");
    SplitterUserTexts->setOrientation(Qt::Vertical);
    SplitterUserTexts->setChildrenCollapsible(false);
    left->addWidget(SplitterUserTexts, 1);

    pImageTree = named<QWidget>(SplitterUserTexts, "pImageTree");
    pImageTree->setToolTip(tr("Bilder per Drag & Drop auf das Formular ziehen"));
    pImageTree->setMinimumHeight(80);
    auto *treeLayout = new QVBoxLayout(pImageTree);
    treeLayout->setContentsMargins(0, 0, 0, 0);

    pLeftBottom = named<QWidget>(SplitterUserTexts, "pLeftBottom");
    auto *bottom = new QVBoxLayout(pLeftBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    PCUserTexts = named<QTabWidget>(pLeftBottom, "PCUserTexts");
    PCUserTexts->setToolTip(tr("Texte per Drag & Drop auf das Formular ziehen"));
    PCUserTexts->setUsesScrollButtons(true);
    PCUserTexts->setContextMenuPolicy(Qt::CustomContextMenu);
    bottom->addWidget(PCUserTexts, 1);
    ENewText = named<QLineEdit>(pLeftBottom, "ENewText");
    bottom->addWidget(ENewText);
    auto *textButtons = new QHBoxLayout;
    sbAttachTexts
        = toggle(pLeftBottom, "sbAttachTexts", tr("+"), tr("Textmodus anhängen/überschreiben einstellen"));
    sbSortAlpha = button(pLeftBottom, "sbSortAlpha", tr("A-Z"), tr("Texte alphabetisch sortieren"));
    sbMoveTextUp = button(
        pLeftBottom, "sbMoveTextUp", tr("▲"), tr("markierten Text eine Zeile nach oben verschieben"));
    sbMoveTextDown = button(
        pLeftBottom, "sbMoveTextDown", tr("▼"), tr("markierten Text eine Zeile nach unten verschieben"));
    SBAdd = button(pLeftBottom, "SBAdd", tr("Neu"), tr("markierten Text hinzufügen"));
    SBDelete = button(pLeftBottom, "SBDelete", tr("Entf"), tr("markierten Text löschen"));
    sbMoveTextUp->setEnabled(false);
    sbMoveTextDown->setEnabled(false);
    SBDelete->setEnabled(false);
    for (QToolButton *b : {sbAttachTexts, sbSortAlpha, sbMoveTextUp, sbMoveTextDown, SBAdd, SBDelete})
        textButtons->addWidget(b);
    textButtons->addStretch();
    bottom->addLayout(textButtons);

    // The tree takes the room; the texts keep theirs.
    SplitterUserTexts->setStretchFactor(0, 1);
    SplitterUserTexts->setStretchFactor(1, 0);
    SplitterUserTexts->setSizes({420, 300});

    auto *pExportPrint = named<QWidget>(pLeftBottom, "pExportPrint");
    auto *exportLayout = new QGridLayout(pExportPrint);
    exportLayout->setContentsMargins(0, 0, 0, 0);
    exportLayout->addWidget(new QLabel(tr("Ausgabe-Qualität"), pExportPrint), 0, 0);
    CBExportQuality = named<QComboBox>(pExportPrint, "CBExportQuality");
    CBExportQuality->addItems({tr("Monitor (96 dpi)"), tr("Standard (300 dpi)"), tr("Premium (600 dpi)")});
    CBExportQuality->setCurrentIndex(1);
    exportLayout->addWidget(CBExportQuality, 0, 1, 1, 2);
    LDBSize = named<QLabel>(pExportPrint, "LDBSize");
    LDBSize->setText(tr("Datenbankgröße"));
    exportLayout->addWidget(LDBSize, 1, 0, 1, 3);
    sbPrint = button(pExportPrint, "sbPrint", tr("Drucken"), QString());
    sbExport2Word = button(pExportPrint, "sbExport2Word", tr("Word Export"), QString());
    sbExport2PDF = button(pExportPrint, "sbExport2PDF", tr("PDF Export"), QString());
    exportLayout->addWidget(sbPrint, 2, 0);
    exportLayout->addWidget(sbExport2Word, 2, 1);
    exportLayout->addWidget(sbExport2PDF, 2, 2);
    bottom->addWidget(pExportPrint);

    // Hidden at start: numbering, font style and the format switch.
    pPicEnumConfig = named<QWidget>(PanelLeft, "pPicEnumConfig");
    auto *picEnum = new QHBoxLayout(pPicEnumConfig);
    LMDSE_PicEnumStartUp = named<QSpinBox>(pPicEnumConfig, "LMDSE_PicEnumStartUp");
    LMDSE_PicEnumStartUp->setRange(1, 99999);
    rbNumberLeft = named<QRadioButton>(pPicEnumConfig, "rbNumberLeft");
    rbNumberLeft->setText(tr("## links"));
    rbNumberRight = named<QRadioButton>(pPicEnumConfig, "rbNumberRight");
    rbNumberRight->setText(tr("rechts ##"));
    ePicEnumText = named<QLineEdit>(pPicEnumConfig, "ePicEnumText");
    SpeedButton2 = button(pPicEnumConfig, "SpeedButton2", tr("Zuwei"), tr("anwenden"));
    for (QWidget *w : std::initializer_list<QWidget *> {
             LMDSE_PicEnumStartUp, rbNumberLeft, rbNumberRight, ePicEnumText, SpeedButton2})
        picEnum->addWidget(w);
    pPicEnumConfig->hide();
    pFontStyle = named<QWidget>(PanelLeft, "pFontStyle");
    auto *fontLayout = new QHBoxLayout(pFontStyle);
    cbFontTypes = named<QComboBox>(pFontStyle, "cbFontTypes");
    fontLayout->addWidget(cbFontTypes);
    pFontStyle->hide();
    CBQuerformat = named<QCheckBox>(PanelLeft, "CBQuerformat");
    CBQuerformat->setText(tr("Quer"));
    CBQuerformat->hide();
}

void TAuswertungF::buildPageArea()
{
    ScrollBox = named<QScrollArea>(SplitterLeft, "ScrollBox");
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page view scrolls itself; the box only holds it.
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *pbPanel = named<QWidget>(ScrollBox, "pbPanel");
    ScrollBox->setWidget(pbPanel);
    auto *pb = new QVBoxLayout(pbPanel);
    pb->setContentsMargins(0, 0, 0, 0);
    CenterPanel = named<QWidget>(pbPanel, "CenterPanel");
    pb->addWidget(CenterPanel);
    auto *center = new QVBoxLayout(CenterPanel);
    center->setContentsMargins(0, 0, 0, 0);
    center->setSpacing(0);

    // The page bar places its controls itself (layoutPageBar).
    pPageUpDown = named<QWidget>(CenterPanel, "pPageUpDown");
    pPageUpDown->setFixedHeight(44);
    pPageUpDown->installEventFilter(this);
    center->addWidget(pPageUpDown);
    sbFirstPage = button(pPageUpDown, "sbFirstPage", tr("|<"), tr("erste Seite"));
    SBPageDown = button(pPageUpDown, "SBPageDown", tr("<"), tr("vorherige Seite"));
    SBPageUp = button(pPageUpDown, "SBPageUp", tr(">"), tr("nächste Seite"));
    sbLastPage = button(pPageUpDown, "sbLastPage", tr(">|"), tr("letzte Seite"));
    sbZoomToHeight = toggle(
        pPageUpDown, "sbZoomToHeight", tr("Höhe"), tr("Seitenansicht Seitenhöhe/Seitenbreite einstellen"));
    sbHideFrames
        = toggle(pPageUpDown, "sbHideFrames", tr("Rahmen"), tr("Textrahmen sichtbar/unsichtbar einstellen"));
    sbZoomSeitenhoehe = button(pPageUpDown, "sbZoomSeitenhoehe", tr("Seitenhöhe"), QString());
    sbZoomSeitenbreite = button(pPageUpDown, "sbZoomSeitenbreite", tr("Seitenbreite"), QString());
    sbZoomSeitenhoehe->hide();
    sbZoomSeitenbreite->hide();
    pPageNo = named<QWidget>(pPageUpDown, "pPageNo");
    auto *pageNo = new QHBoxLayout(pPageNo);
    pageNo->setContentsMargins(0, 0, 0, 0);
    pageNo->addWidget(new QLabel(tr("Seite"), pPageNo));
    EPageNo = named<QLineEdit>(pPageNo, "EPageNo");
    EPageNo->setFixedWidth(40);
    pageNo->addWidget(EPageNo);
    LPageCount = named<QLabel>(pPageNo, "LPageCount");
    LPageCount->setText(tr("/ 0"));
    LPageCount->setMinimumWidth(40);
    pageNo->addWidget(LPageCount);
    pPageNo->adjustSize();
    sbDeleteElement
        = button(pPageUpDown, "sbDeleteElement", tr("Reset"), tr("selektiertes Element zurücksetzen"));
    sbDeletePage = button(pPageUpDown, "sbDeletePage", tr("Seite -"), tr("aktuelle Seite löschen"));
    sbSaveAndClose
        = button(pPageUpDown, "sbSaveAndClose", tr("Speichern und Schließen"), tr("Speichern und Schließen"));
    int x = 4;
    for (QToolButton *b : {sbFirstPage, SBPageDown, SBPageUp, sbLastPage, sbZoomToHeight, sbHideFrames}) {
        b->adjustSize();
        b->move(x, (44 - b->height()) / 2);
        x += b->width() + 4;
    }
    for (QToolButton *b : {sbDeleteElement, sbDeletePage, sbSaveAndClose})
        b->adjustSize();

    ClientPanel = named<QWidget>(CenterPanel, "ClientPanel");
    ClientPanel->installEventFilter(this);
    center->addWidget(ClientPanel, 1);

    SplitterLeft->setStretchFactor(0, 0);
    SplitterLeft->setStretchFactor(1, 1);
    SplitterLeft->setSizes({280, 744});
}

int TAuswertungF::pageNumberGroupLeft(int barWidth, int groupWidth, int hideFramesRight)
{
    return std::max((barWidth - groupWidth) / 2, hideFramesRight + kZoomButtonMargin);
}

void TAuswertungF::layoutPageBar()
{
    const int right = sbHideFrames->geometry().right() + 1;
    const int left = pageNumberGroupLeft(pPageUpDown->width(), pPageNo->width(), right);
    pPageNo->move(left, (44 - pPageNo->height()) / 2);
    sbDeleteElement->move(pPageNo->geometry().right() + 1 + kZoomButtonMargin, sbHideFrames->y());
    sbDeletePage->move(sbDeleteElement->geometry().right() + 1 + kZoomButtonMargin, sbHideFrames->y());
    sbSaveAndClose->move(pPageUpDown->width() - sbSaveAndClose->width() - 4, sbHideFrames->y());
}

void TAuswertungF::buildMenus()
{
    QMenu *datei = menuBar()->addMenu(tr("Datei"));
    miNewProject = entry(datei, "miNewProject", tr("Neues Projekt"), QKeySequence(Qt::CTRL | Qt::Key_N));
    miSaveProject
        = entry(datei, "miSaveProject", tr("Projekt Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S));
    entry(datei, "miPrint", tr("Drucken..."));
    entry(datei, "miWordExport", tr("Word Export"));
    entry(datei, "miPDFExport", tr("PDF Export"));
    miClose = entry(datei, "miClose", tr("Schließen"), QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *edit = menuBar()->addMenu(tr("Bearbeiten"));
    miCopy = entry(edit, "miCopy", tr("Kopieren"));
    miCut = entry(edit, "miCut", tr("Ausschneiden"));
    miPaste = entry(edit, "miPaste", tr("Einfügen"));
    miResetElement = entry(edit, "miResetElement", tr("Element zurücksetzen"));
    miEditElement = entry(edit, "miEditElement", tr("Element bearbeiten"));
    miAttachTexts = entry(edit, "miAttachTexts", tr("Texte anhängen"));
    miAttachTexts->setCheckable(true);
    miAttachTexts->setChecked(true);
    miSortAlpha = entry(edit, "miSortAlpha", tr("Texte alphabetisch sortieren"));
    miMoveTextUp = entry(edit, "miMoveTextUp", tr("markierten Text eine Zeile nach oben verschieben"));
    miMoveTextDown = entry(edit, "miMoveTextDown", tr("markierten Text eine Zeile nach unten verschieben"));
    miMoveTextUp->setEnabled(false);
    miMoveTextDown->setEnabled(false);
    miAdd = entry(edit, "miAdd", tr("markierten Text hinzufügen"));
    miDelete = entry(edit, "miDelete", tr("markierten Text löschen"));
    miDelete->setEnabled(false);

    QMenu *view = menuBar()->addMenu(tr("Ansicht"));
    miPageWidth = entry(view, "miPageWidth", tr("Seitenbreite"));
    miPageHeight = entry(view, "miPageHeight", tr("Seitenhöhe"));
    miPageWidth->setCheckable(true);
    miPageHeight->setCheckable(true);
    miPageHeight->setChecked(true);
    entry(view, "miJumpToPage", tr("auf Seite wechseln"));
    miShowFrames = entry(view, "miShowFrames", tr("Textrahmen anzeigen"));
    miShowFrames->setCheckable(true);

    QMenu *extras = menuBar()->addMenu(tr("Extras"));
    for (const auto &[name, caption] : {std::pair {"miStartPage", "erste Seitennummer festlegen"},
             {"miStartImage", "erste Bildnummer festlegen"}, {"miLayoutDesigner", "Layout Designer"},
             {"miFactoryReset", "Auslieferzustand wiederherstellen"},
             {"miInsertFirstPages", "als neue erste Seite(n) einfügen"},
             {"miRenameLayout", "Layout umbenennen..."}})
        entry(extras, name, tr(caption));
    miQuality96 = entry(extras, "miQuality96", tr("Export Qualität Monitor (96 dpi)"));
    miQuality300 = entry(extras, "miQuality300", tr("Export Qualität Standard (300 dpi)"));
    miQuality600 = entry(extras, "miQuality600", tr("Export Qualität Premium (600 dpi)"));
    for (QAction *a : {miQuality96, miQuality300, miQuality600})
        a->setCheckable(true);
    miQuality300->setChecked(true);

    QMenu *help = menuBar()->addMenu(tr("?"));
    miManual = entry(help, "miManual", tr("Handbuch"), QKeySequence(Qt::Key_F1));
    miHomepage = entry(help, "miHomepage", tr("Homepage"));
    miInfo = entry(help, "miInfo", tr("Info"));

    pmLayout = new QMenu(this);
    pmLayout->setObjectName(QStringLiteral("pmLayout"));
    for (const auto &[name, caption] :
        {std::pair {"pmNextPage", "nächste Seite"}, {"pmPreviousPage", "vorherige Seite"},
            {"pmZoomWidth", "Zoom auf Seitenbreite"}, {"pmZoomHeight", "Zoom auf Seitenhöhe"},
            {"pmCopy", "Kopieren"}, {"pmPaste", "Einfügen"}, {"pmCut", "Ausschneiden"},
            {"pmReset", "Element zurücksetzen"}, {"pmEdit", "Element bearbeiten"}})
        entry(pmLayout, name, tr(caption));
    pmUserTexts = new QMenu(this);
    pmUserTexts->setObjectName(QStringLiteral("pmUserTexts"));
    entry(pmUserTexts, "pmInsertTab", tr("Seite einfügen"))->setVisible(false);
    entry(pmUserTexts, "pmDeleteTab", tr("Seite löschen"))->setVisible(false);
    entry(pmUserTexts, "pmRenameTab", tr("aktuelle Seite umbenennen"));
}

void TAuswertungF::connectControls()
{
    MPictorController *c = m_controller.get();
    const auto on = [this](QAbstractButton *b, auto f) { connect(b, &QAbstractButton::clicked, this, f); };
    const auto act = [this](QAction *a, auto f) { connect(a, &QAction::triggered, this, f); };
    const auto menuAct = [this](QMenu *menu, const char *name, auto f) {
        if (auto *a = menu->findChild<QAction *>(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this, f);
    };
    const auto saveAndClose = [c] {
        c->ForceClose = true;
        c->CloseWithSaving();
    };
    on(sbSaveAndClose, saveAndClose);
    act(miClose, saveAndClose);
    act(miSaveProject, [c] { c->SaveDocument(c->DocumentFileName()); });
    act(miNewProject, [this, c] {
        if (prompt().message(tr("Soll ein neues Projekt angelegt werden? Die Daten des aktuellen Projektes "
                                "gehen verloren!"),
                windowTitle(), MPromptIcon::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                this)
            == QMessageBox::Yes)
            c->NewProject();
    });
    act(miCopy, [c] { c->copyFromSelection(); });
    act(miCut, [c] { c->cutFromSelection(); });
    act(miPaste, [c] { c->pasteToSelection(); });
    on(sbDeleteElement, [c] { c->DeleteSelected(); });
    act(miResetElement, [c] { c->DeleteSelected(); });
    act(miEditElement, [c] { c->editElement(); });
    on(sbAttachTexts, [c] { c->SetAttachTexts(!c->AttachTexts()); });
    act(miAttachTexts, [c] { c->SetAttachTexts(!c->AttachTexts()); });
    connect(PCUserTexts, &QTabWidget::currentChanged, this, [c] { c->userTextPageChange(); });
    on(sbFirstPage, [c] { c->SetActivePage(0); });
    on(sbLastPage, [c] {
        if (c->Doc())
            c->SetActivePage(c->PageCount() - 1);
    });
    const auto pageDown = [c] { c->SetActivePage(c->ActivePage() - 1); };
    const auto pageUp = [c] { c->SetActivePage(c->ActivePage() + 1); };
    on(SBPageDown, pageDown);
    on(SBPageUp, pageUp);
    menuAct(pmLayout, "pmPreviousPage", pageDown);
    menuAct(pmLayout, "pmNextPage", pageUp);
    menuAct(pmLayout, "pmCopy", [c] { c->copyFromSelection(); });
    menuAct(pmLayout, "pmPaste", [c] { c->pasteToSelection(); });
    menuAct(pmLayout, "pmCut", [c] { c->cutFromSelection(); });
    menuAct(pmLayout, "pmReset", [c] { c->DeleteSelected(); });
    menuAct(pmLayout, "pmEdit", [c] { c->editElement(); });
    const auto zoomHeight = [c] { c->SetActiveZoomState(MZoomState::zsHeight); };
    const auto zoomWidth = [c] { c->SetActiveZoomState(MZoomState::zsWidth); };
    on(sbZoomToHeight, [this, c] {
        c->SetActiveZoomState(sbZoomToHeight->isChecked() ? MZoomState::zsHeight : MZoomState::zsWidth);
    });
    on(sbZoomSeitenhoehe, zoomHeight);
    on(sbZoomSeitenbreite, zoomWidth);
    act(miPageHeight, zoomHeight);
    act(miPageWidth, zoomWidth);
    menuAct(pmLayout, "pmZoomHeight", zoomHeight);
    menuAct(pmLayout, "pmZoomWidth", zoomWidth);
    on(sbAddPage, [c] { c->InsertPagesAfter(); });
    on(sbDeletePage, [c] { c->DeletePage(); });
    on(SpeedButton2, [c] { c->bApplyClick(); });
    on(CBQuerformat, [this, c] {
        c->SwitchFormat(CBQuerformat->isChecked() ? photodoc::PageFormat::PF_Landscape
                                                  : photodoc::PageFormat::PF_Portrait);
    });
    const auto extra = [this](const char *name, auto f) {
        if (auto *a = findChild<QAction *>(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this, f);
    };
    extra("miInsertFirstPages", [this, c] {
        if (c->Doc())
            c->insertPagesAt(0, LMDSE_NewPagesCount->value());
    });
    extra("miJumpToPage", [c] { c->JumpToAPage(); });
    on(sbPrint, [c] { c->Print(); });
    extra("miPrint", [c] { c->Print(); });
    on(sbExport2Word, [c] { c->Export2Word(); });
    extra("miWordExport", [c] { c->Export2Word(); });
    on(sbExport2PDF, [c] { c->Export2PDF(); });
    extra("miPDFExport", [c] { c->Export2PDF(); });
    connect(CBExportQuality, &QComboBox::activated, this, [c](int index) { c->SetDPI(index); });
    for (QAction *a : {miQuality96, miQuality300, miQuality600})
        act(a, [c, a] { c->SetDPIMenue(a); });
    on(sbDeleteUserLayout, [c] { c->DeleteSelectedLayout(); });
    on(sbLayoutDesigner, [c] { c->ExecuteExtendedLayoutDesigner(); });
    extra("miLayoutDesigner", [c] { c->ExecuteExtendedLayoutDesigner(); });
    extra("miRenameLayout", [c] { c->RenameCurrentLayout(); });
    extra("miFactoryReset", [c] { c->Werkseinstellungen(); });
    extra("miStartPage", [c] { c->setStartPage(); });
    extra("miStartImage", [this, c] {
        c->setStartImageNo();
        if (c->Doc())
            LMDSE_PicEnumStartUp->setValue(c->Doc()->lPicEnumStartUp + 1);
    });
    // A page number that is no whole number goes to the global handler.
    connect(EPageNo, &QLineEdit::returnPressed, this, [this, c] {
        const auto enter = [c] {
            c->EPageNoKeyUp(Qt::Key_Return);
            return true;
        };
        if (MExceptionClass *handler = GetExceptionHandler())
            handler->guard(this, enter);
        else
            enter();
    });
    connect(EPageNo, &QLineEdit::editingFinished, this, [c] { c->UpdatePageUpDown(); });
    on(SBAdd, [c] { c->AddUserText(); });
    act(miAdd, [c] { c->AddUserText(); });
    on(SBDelete, [c] { c->DeleteUserText(); });
    act(miDelete, [c] { c->DeleteUserText(); });
    on(sbMoveTextUp, [c] { c->MoveText(-1); });
    act(miMoveTextUp, [c] { c->MoveText(-1); });
    on(sbMoveTextDown, [c] { c->MoveText(1); });
    act(miMoveTextDown, [c] { c->MoveText(1); });
    on(sbSortAlpha, [c] { c->SortAlpha(); });
    act(miSortAlpha, [c] { c->SortAlpha(); });
    menuAct(pmUserTexts, "pmInsertTab", [c] { c->InsertPage(); });
    menuAct(pmUserTexts, "pmDeleteTab", [c] { c->DelUserText(); });
    menuAct(pmUserTexts, "pmRenameTab", [c] { c->RenamePage(); });
    connect(ENewText, &QLineEdit::textChanged, this, [this] {
        SBAdd->setEnabled(true);
        miAdd->setEnabled(true);
    });
    on(sbHideFrames, [c] { c->updateHideFrames(); });
    act(miShowFrames, [this, c] {
        sbHideFrames->setChecked(!sbHideFrames->isChecked());
        c->updateHideFrames();
    });
    act(miManual, [c] { c->showManual(); });
    act(miHomepage, [c] { c->showHomepage(); });
    act(miInfo, [c] { c->ShowInfoForm(); });
    connect(ScrollBox, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { pmLayout->popup(ScrollBox->mapToGlobal(p)); });
    connect(PCUserTexts, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { pmUserTexts->popup(PCUserTexts->mapToGlobal(p)); });
    PCUserTexts->tabBar()->installEventFilter(this);
    ScrollBox->viewport()->setMouseTracking(true);
    ScrollBox->viewport()->installEventFilter(this);
}

void TAuswertungF::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    layoutPageBar();
    if (m_activated)
        return;
    m_activated = true;
    // A display without a window manager may never activate the window: the
    // first show stands for the first activation. Its faults go to the
    // global handler here as well, whatever application runs the loop.
    QTimer::singleShot(0, this, [this] {
        if (MExceptionClass *handler = GetExceptionHandler())
            handler->guard(this, [this] {
                activated();
                return true;
            });
        else
            activated();
    });
}

void TAuswertungF::activated()
{
    if (m_controller)
        m_controller->FormActivate();
}

void TAuswertungF::closeEvent(QCloseEvent *event)
{
    if (m_controller && !m_controller->FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (m_controller)
        m_controller->CloseWithoutSaving();
    event->accept();
    emit closed();
}

void TAuswertungF::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    if (m_controller)
        m_controller->FormKeyDown(key, event->modifiers());
    QMainWindow::keyPressEvent(event);
}

void TAuswertungF::keyReleaseEvent(QKeyEvent *event)
{
    int key = event->key();
    if (m_controller)
        m_controller->FormKeyUp(key, event->modifiers());
    QMainWindow::keyReleaseEvent(event);
}

bool TAuswertungF::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pPageUpDown && event->type() == QEvent::Resize)
        layoutPageBar();
    else if (watched == ClientPanel && event->type() == QEvent::Resize && m_controller)
        // The page view inside takes its new size only when the panel's
        // layout has run: fit the page after that.
        QTimer::singleShot(0, this, [this] {
            if (m_controller)
                m_controller->SetActiveZoomState(m_controller->ActiveZoomState());
        });
    else if (watched == PCUserTexts->tabBar() && event->type() == QEvent::MouseButtonRelease
        && m_controller) {
        m_controller->SelectFirstVisibleUserText();
        m_controller->UpdateUserTextPopup();
    } else if (watched == ScrollBox->viewport() && event->type() == QEvent::MouseMove && m_controller)
        m_controller->LastCBMousePos = static_cast<QMouseEvent *>(event)->position().toPoint();
    return QMainWindow::eventFilter(watched, event);
}

void TAuswertungF::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TAuswertungF::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TAuswertungF::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls() || !m_controller)
        return;
    event->setDropAction(Qt::CopyAction);
    if (m_controller->Drop(event->mimeData(), event->position().toPoint()))
        event->accept();
}
