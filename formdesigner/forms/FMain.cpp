#include "formdesigner/forms/FMain.h"

#include "app/acquisition/StrukturanpassenForm.h"
#include "app/input/InkSettings.h"
#include "app/input/InkWindow2.h"
#include "app/input/SpeechEngine2.h"
#include "app/input/TouchKeyboard.h"
#include "common/files/ProgramFolders.h"
#include "common/system/Prompt.h"
#include "formdesigner/acquisition/ProjektBildstrukturFormDataAquisitionQuillform.h"
#include "formdesigner/cells/CellElement.h"
#include "formdesigner/forms/FExport.h"
#include "formdesigner/forms/FSelectValue.h"
#include "formdesigner/forms/QFDataF.h"
#include "formdesigner/grid/GridControl.h"
#include "formdesigner/grid/GridView.h"
#include "formdesigner/startup/QFDataFolder.h"
#include "formdesigner/startup/QFSettings.h"
#include "formdesigner/startup/QFValues.h"
#include "formdesigner/templates/QFSystemTexts.h"
#include "formdesigner/templates/QFVerwaltung.h"
#include "formdesigner/templates/QFVorlage.h"
#include "project/tree/Structure.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

int QFKeepInViewPos(int Y, int P, int H)
{
    if (P * 1.1 > Y || Y > P + 0.9 * H)
        return Y - H / 3;
    return P;
}

int TFMain::VoiceIndex(const QStringList &voices, const QString &speaker)
{
    const int i = voices.indexOf(speaker);
    return i < 0 ? 0 : i;
}

namespace {
QPushButton *button(QWidget *parent, const char *name, const QString &text, const QString &hint = QString())
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QString twoLines(const QString &a, const QString &b)
{
    return a + u'\n' + b;
}
} // namespace

TFMain::TFMain(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FMain"));
    setWindowTitle(tr("Sachdaten erfassen"));
    resize(1000, 700);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    TreeParentPanel = new QWidget(this);
    TreeParentPanel->setObjectName(QStringLiteral("TreeParentPanel"));
    layout->addWidget(TreeParentPanel);
    TreeParentPanel->hide();
    buildDesignerTop();
    layout->addWidget(pDesignerTop);

    pRight = new QWidget(this);
    pRight->setObjectName(QStringLiteral("pRight"));
    auto *right = new QVBoxLayout(pRight);
    right->setContentsMargins(0, 0, 0, 0);
    PageControl = new QTabWidget(pRight);
    PageControl->setObjectName(QStringLiteral("PCDesigns"));
    right->addWidget(PageControl);
    layout->addWidget(pRight, 1);

    auto *keyboard = new QWidget(this);
    keyboard->setObjectName(QStringLiteral("pKeyboard"));
    auto *kl = new QVBoxLayout(keyboard);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->addWidget(new twTouchKeyboard(keyboard));
    pKeyboard = keyboard;
    pKeyboard->hide();
    layout->addWidget(pKeyboard);
    auto *ink = new QWidget(this);
    ink->setObjectName(QStringLiteral("pInkWindow"));
    auto *il = new QVBoxLayout(ink);
    il->setContentsMargins(0, 0, 0, 0);
    il->addWidget(new twInkWindow2(ink));
    pInkWindow = ink;
    pInkWindow->hide();
    layout->addWidget(pInkWindow);

    buildDesignerBottom();
    layout->addWidget(pDesignerBottom);
    buildPopupMenu();
    buildSurveyBottom();
    layout->addWidget(pSurveyBottom);

    ShowKeyboardAction = new QAction(tr("Tastatur"), this);
    ShowKeyboardAction->setObjectName(QStringLiteral("ShowKeyboard"));
    ShowKeyboardAction->setCheckable(true);
    ShowKeyboardAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(ShowKeyboardAction, &QAction::triggered, this, [this](bool on) { ShowKeyboard(on); });
    addAction(ShowKeyboardAction);
    ShowInkWindowAction = new QAction(tr("Schreibfeld"), this);
    ShowInkWindowAction->setObjectName(QStringLiteral("ShowInkWindow"));
    ShowInkWindowAction->setCheckable(true);
    ShowInkWindowAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(ShowInkWindowAction, &QAction::triggered, this, [this](bool on) { ShowInkWindow(on); });
    addAction(ShowInkWindowAction);

    setManager(std::make_unique<twQFVorlage>(GetQFDataFolder(false), GetProgramFolderWithSlash()));
    LaserFactory
        = []() -> std::unique_ptr<MLaserDevice> { return std::make_unique<MUnavailableLaserDevice>(); };
    setToolCaptions();
    SetupSpeech(QFStartValues().SpeechParameters);
}

void TFMain::SetupSpeech(const CommonStructs::SpeechEngineParametersP &p)
{
    InkWindow2::InkInputEnabled = true;
    CellSpeechParameters() = p;
    InkWindow2::SpeechOutputEnabled = p.enabled;
    InkWindow2::SpeakNameOfSelectedInputControl = p.NameOfSelectedInputControl;
    InkWindow2::SpeakValueOfCurrentEditControl = p.ValueOfCurrentEditControl;
    InkWindow2::SpeakValueWhenLeavingEditControl = p.ValueWhenLeavingEditControl;
    InkWindow2::SpeakCalculationResult = p.CalculationResult;
    InkWindow2::SpeechSAPIVersion = 5;
    // With speech off nothing is ever said: no speech library is started.
    if (!p.enabled)
        return;
    MSpeechEngine2 &engine = InkWindow2::speechEngine();
    if (!engine.Init())
        return;
    QStringList voices;
    engine.AddVoices(voices);
    engine.SetSpeaker(VoiceIndex(voices, p.Speaker));
    engine.SetVolume(p.Volume);
    engine.SetPitch(p.Pitch);
    engine.SetSpeed(p.Speed);
}

TFMain::~TFMain()
{
    // The grids go before the page control that shows them.
    if (QFVorlage)
        QFVorlage->OnGridSelectionChanged = nullptr;
    QFVerwaltung.reset(); // it reads the manager's patterns
    QFVorlage.reset();
    LaserDevicesForm1.reset();
    InkWindow2::freeSpeechEngine();
}

void TFMain::setManager(std::unique_ptr<twQFVorlage> manager)
{
    QFVerwaltung.reset();
    QFVorlage = std::move(manager);
    QFVorlage->Init(PageControl);
    QFVorlage->OnGridSelectionChanged = [this]() { gridSelectionChanged(); };
}

void TFMain::buildDesignerTop()
{
    pDesignerTop = new QWidget(this);
    pDesignerTop->setObjectName(QStringLiteral("pDesignerTop"));
    pDesignerTop->setFocusPolicy(Qt::StrongFocus);
    auto *top = new QHBoxLayout(pDesignerTop);
    top->addWidget(new QLabel(tr("Struktur"), pDesignerTop));
    cbMainType = new QComboBox(pDesignerTop);
    cbMainType->setObjectName(QStringLiteral("cbMainType"));
    for (int i = 0; i < 16; ++i)
        cbMainType->addItem(twQFVorlage::mainTypeText(twQFVorlage::getTypeByIndex(i)));
    top->addWidget(cbMainType, 1);
    top->addWidget(new QLabel(tr("Typenliste"), pDesignerTop));
    cbTypes = new QComboBox(pDesignerTop);
    cbTypes->setObjectName(QStringLiteral("cbTypes"));
    top->addWidget(cbTypes, 1);
    SBImport = button(pDesignerTop, "SBImport", tr("vorhandenes Layout einfügen..."),
        tr("vorhandenes Layout eines anderen Typs als Dariz für das aktuelle Layout"));
    top->addWidget(SBImport);
    connect(cbMainType, &QComboBox::activated, this, &TFMain::MainTypeChanged);
    connect(cbTypes, &QComboBox::activated, this, &TFMain::TypeChanged);
    connect(SBImport, &QPushButton::clicked, this, &TFMain::ImportFromOtherType);
}

void TFMain::buildDesignerBottom()
{
    pDesignerBottom = new QWidget(this);
    pDesignerBottom->setObjectName(QStringLiteral("pDesignerBottom"));
    auto *bottom = new QHBoxLayout(pDesignerBottom);
    PageControl1 = new QTabWidget(pDesignerBottom);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    bottom->addWidget(PageControl1, 1);
    const QString tabs[7] = {tr("Überschrift"), tr("Texteingaben"), tr("Mehrfach-Auswahl"),
        tr("Einfach-Auswahl"), tr("Auswahlliste"), tr("Multimedia"), tr("Leerzelle")};
    const QString names[7] = {tr("Überschrift"), tr("Eingabefeld"), tr("Mehrfachauswahl"),
        tr("Einfachauswahl"), tr("Auswahlliste"), tr("Multimedia-Schaltfläche"), QString()};
    for (int kind = 0; kind < 7; ++kind) {
        auto *page = new QWidget(PageControl1);
        auto *grid = new QGridLayout(page);
        int row = 0;
        if (kind < 6) {
            grid->addWidget(new QLabel(tr("Bezeichnung"), page), row, 0);
            eName[kind] = new QLineEdit(names[kind], page);
            grid->addWidget(eName[kind], row++, 1);
        }
        if (kind == 1) {
            grid->addWidget(new QLabel(tr("Zeilenanzahl"), page), row, 0);
            SEEditLineCount = new QSpinBox(page);
            SEEditLineCount->setRange(1, 99);
            grid->addWidget(SEEditLineCount, row++, 1);
            grid->addWidget(new QLabel(tr("Systemvariable"), page), row, 0);
            cbSystemVariable = new QComboBox(page);
            cbSystemVariable->setObjectName(QStringLiteral("cbSystemVariable"));
            cbSystemVariable->addItem(tr("(keine)"));
            for (const auto &choice : MQFSystemTexts::choices())
                cbSystemVariable->addItem(choice.second, choice.first);
            grid->addWidget(cbSystemVariable, row++, 1);
        }
        if (kind >= 2 && kind <= 4) {
            grid->addWidget(new QLabel(tr("Auflistung"), page), row, 0);
            reElements[kind] = new QPlainTextEdit(page);
            QStringList lines;
            for (int i = 1; i <= 6; ++i)
                lines << tr("Auswahl %1").arg(i);
            reElements[kind]->setPlainText(lines.join(u'\n'));
            grid->addWidget(reElements[kind], row++, 1);
        }
        if (kind == 2 || kind == 3) {
            cbHasEdit[kind] = new QCheckBox(tr("+ Edit "), page);
            grid->addWidget(cbHasEdit[kind], row++, 1);
        }
        if (kind == 5) {
            grid->addWidget(new QLabel(tr("Typ"), page), row, 0);
            cbMultimediaType = new QComboBox(page);
            cbMultimediaType->addItems({tr("Audio"), tr("Video"), tr("Bild"), tr("Skizze")});
            grid->addWidget(cbMultimediaType, row++, 1);
        }
        if (kind == 6) {
            grid->addWidget(new QLabel(tr("Zellenhöhe"), page), row, 0);
            seLineHeight = new QSpinBox(page);
            seLineHeight->setRange(1, 999);
            seLineHeight->setValue(10);
            grid->addWidget(seLineHeight, row++, 1);
        }
        if (kind >= 1 && kind <= 5) {
            cbMustHave[kind] = new QCheckBox(tr("Pflichtfeld"), page);
            grid->addWidget(cbMustHave[kind], row++, 1);
        }
        AddNewRow[kind] = new QPushButton(page);
        AddSameRow[kind] = new QPushButton(page);
        grid->addWidget(AddNewRow[kind], 0, 2);
        grid->addWidget(AddSameRow[kind], 1, 2);
        grid->setRowStretch(row, 1);
        connect(AddNewRow[kind], &QPushButton::clicked, this, [this, kind]() { AddCell(kind, false); });
        connect(AddSameRow[kind], &QPushButton::clicked, this, [this, kind]() { AddCell(kind, true); });
        PageControl1->addTab(page, tabs[kind]);
    }
    auto *tools = new QGridLayout();
    bottom->addLayout(tools);
    BFontHeadline
        = button(pDesignerBottom, "BFontHeadline", QString(), tr("Schriftart der Überschrisften ändern"));
    BFontText = button(pDesignerBottom, "BFontText", QString(), tr("Schriftart der Elemente ändern"));
    BMoveUp = button(pDesignerBottom, "BMoveUp", tr("▲"), tr("Zelle nach oben schieben"));
    BMoveDown = button(pDesignerBottom, "BMoveDown", tr("▼"), tr("Zelle nach unten schieben"));
    BMoveLeft = button(pDesignerBottom, "BMoveLeft", tr("◀"), tr("Zelle nach links schieben"));
    BMoveRight = button(pDesignerBottom, "BMoveRight", tr("▶"), tr("Zelle nach rechts schieben"));
    bDeleteElement = button(pDesignerBottom, "bDeleteElement", QString(), tr("Zelle löschen"));
    bDeleteAll = button(pDesignerBottom, "bDeleteAll", QString());
    SBEditCell = button(pDesignerBottom, "SBEditCell", tr("Zelle editieren"), tr("Zelle editieren"));
    sbSaveAndClose = button(
        pDesignerBottom, "sbSaveAndClose", tr("Speichern und Schließen"), tr("Speichern und Schließen"));
    BOK = button(pDesignerBottom, "BOK", tr("Übernehmen"));
    BAbbrechen = button(pDesignerBottom, "BAbbrechen", tr("Abbrechen"));
    BOK->hide();
    BAbbrechen->hide();
    tools->addWidget(BFontHeadline, 0, 0);
    tools->addWidget(BFontText, 1, 0);
    tools->addWidget(BMoveUp, 0, 2);
    tools->addWidget(BMoveLeft, 1, 1);
    tools->addWidget(BMoveRight, 1, 3);
    tools->addWidget(BMoveDown, 2, 2);
    tools->addWidget(bDeleteElement, 0, 4);
    tools->addWidget(bDeleteAll, 1, 4);
    tools->addWidget(SBEditCell, 2, 4);
    tools->addWidget(sbSaveAndClose, 3, 4);
    tools->addWidget(BOK, 2, 0);
    tools->addWidget(BAbbrechen, 3, 0);
    connect(BFontHeadline, &QPushButton::clicked, this, [this]() { ChooseFont(true); });
    connect(BFontText, &QPushButton::clicked, this, [this]() { ChooseFont(false); });
    connect(BMoveUp, &QPushButton::clicked, this, [this]() { MoveLine(-1); });
    connect(BMoveDown, &QPushButton::clicked, this, [this]() { MoveLine(1); });
    connect(BMoveLeft, &QPushButton::clicked, this, [this]() { MoveCell(-1); });
    connect(BMoveRight, &QPushButton::clicked, this, [this]() { MoveCell(1); });
    connect(bDeleteElement, &QPushButton::clicked, this, &TFMain::DeleteElement);
    connect(bDeleteAll, &QPushButton::clicked, this, &TFMain::DeleteAll);
    connect(SBEditCell, &QPushButton::clicked, this, &TFMain::EditCell);
    connect(sbSaveAndClose, &QPushButton::clicked, this, &TFMain::SaveAndClose);
    connect(BOK, &QPushButton::clicked, this, &TFMain::ApplyCellEdit);
    connect(BAbbrechen, &QPushButton::clicked, this, &TFMain::CancelCellEdit);
}

void TFMain::buildSurveyBottom()
{
    pSurveyBottom = new QWidget(this);
    pSurveyBottom->setObjectName(QStringLiteral("pSurveyBottom"));
    auto *bar = new QHBoxLayout(pSurveyBottom);
    sbLaser = button(pSurveyBottom, "sbLaser", tr("Laser verbinden"), tr("Laser verbinden/trennen"));
    sbStruktur = button(pSurveyBottom, "sbStruktur", tr("Struktur"), tr("Struktur anzeigen und ändern"));
    SBStrukturHoch = button(pSurveyBottom, "SBStrukturHoch", tr("▲"), tr("Strukturebene höher"));
    SBStrukturRunter = button(pSurveyBottom, "SBStrukturRunter", tr("▼"), tr("Strukturebene tiefer"));
    SBSave = button(pSurveyBottom, "SBSave", tr("Speichern"), tr("Speichern"));
    sbExportToExcel = button(pSurveyBottom, "sbExportToExcel", tr("Export"), tr("Export zu Excel"));
    sbSaveAndCloseSurvey = button(
        pSurveyBottom, "sbSaveAndCloseSurvey", tr("Speichern und Schließen"), tr("Speichern und Schließen"));
    sbPrint = button(pSurveyBottom, "sbPrint", tr("Drucken"), tr("Sachdaten drucken"));
    for (QPushButton *b :
        {sbLaser, sbStruktur, SBStrukturHoch, SBStrukturRunter, SBSave, sbExportToExcel, sbPrint})
        bar->addWidget(b);
    bar->addStretch(1);
    bar->addWidget(sbSaveAndCloseSurvey);
    connect(sbLaser, &QPushButton::clicked, this, &TFMain::LaserCommand);
    connect(SBStrukturHoch, &QPushButton::clicked, this, &TFMain::StructureLevelUp);
    connect(SBStrukturRunter, &QPushButton::clicked, this, &TFMain::StructureLevelDown);
    connect(SBSave, &QPushButton::clicked, this, &TFMain::Save);
    connect(sbExportToExcel, &QPushButton::clicked, this, &TFMain::ExportData);
    connect(sbSaveAndCloseSurvey, &QPushButton::clicked, this, &TFMain::SaveAndCloseSurvey);
    connect(sbPrint, &QPushButton::clicked, this, &TFMain::PrintData);
    connect(sbStruktur, &QPushButton::clicked, this, [this]() {
        if (!Project || !Project->projectRoot())
            return;
        const twGridControl *grid = QFVorlage->GetActiveGridControl();
        const QUuid guid = grid && grid->lStructureRef ? grid->lStructureRef->Guid : QUuid();
        MStructure *node = selectedNode();
        const MStructure *parentBefore = node ? node->Parent : nullptr;
        const QUuid parentGuid = parentBefore ? parentBefore->Guid : QUuid();
        const int children = parentBefore ? parentBefore->Count() : 0;
        QFVorlage->SaveData(true);
        QFVorlage->CheckMustHaveProperties();
        TStrukturanpassenForm dialog(this);
        // Accepted or not, the dialog may free nodes (a cancel puts its
        // backup in place of the whole tree).
        QFVorlage->beginTreeChange();
        // Types shown, no name suggestions, completeness images.
        const bool accepted = dialog.Execute(guid, true, false, true);
        QFVorlage->endTreeChange();
        if (!accepted) {
            RefreshTabsAfterNodeSelect(false);
            return;
        }
        MStructure *chosen = Project->projectRoot()->find(dialog.getselectedNodeGUID());
        Project->writeProject(Project->projectRoot());
        selectNode(chosen);
        MStructure *now = selectedNode();
        const MStructure *parent = parentGuid.isNull() ? nullptr : Project->projectRoot()->find(parentGuid);
        const bool same = now && parent && now->Parent == parent && parent->Count() == children;
        RefreshTabsAfterNodeSelect(same);
    });
}

void TFMain::setToolCaptions()
{
    BFontHeadline->setText(twoLines(tr("Schriftart"), tr("Überschrift")));
    BFontText->setText(twoLines(tr("Schriftart"), tr("Seiteninhalt")));
    bDeleteElement->setText(twoLines(tr("gewählte Zelle"), tr("löschen")));
    bDeleteAll->setText(twoLines(tr("Seite"), tr("löschen")));
    for (int kind = 0; kind < 7; ++kind) {
        AddNewRow[kind]->setText(twoLines(tr("Einfügen in"), tr("neue Zeile")));
        AddSameRow[kind]->setText(twoLines(tr("Einfügen in"), tr("aktuelle Zeile")));
    }
    // The tool buttons keep their two-line captions whole on a small screen.
    for (QPushButton *b : {BFontHeadline, BFontText, bDeleteElement, bDeleteAll, SBEditCell, sbSaveAndClose})
        b->setMinimumSize(b->sizeHint());
}

void TFMain::SetDesignerMode(bool designing)
{
    lDesignerMode = designing;
    TreeParentPanel->hide();
    pDesignerTop->setVisible(designing);
    pDesignerBottom->setVisible(designing);
    pSurveyBottom->setVisible(!designing);
    PageControl->setVisible(!designing);
}

bool TFMain::loadDesigns(const QString &fileName)
{
    try {
        if (lDesignerMode) {
            const MQFSettings *settings = GetQFSettings();
            QFVorlage->designSet().LoadDesigns(
                pRight, fileName, settings ? settings->CreateMissingTypesInImportDesign : true);
            QFVorlage->setDesignerMode(true);
        } else {
            QFVorlage->LoadDesigns();
        }
        return true;
    } catch (const std::exception &) {
        const auto answer
            = prompt().message(tr("Fehler beim Laden der Sachdatenkonfiguration. Die lokale "
                                  "Sachdatendefinition wird zurückgesetzt. Das Modul wird geschlossen."),
                QString(), MPromptIcon::Error, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, this);
        if (answer == QMessageBox::Ok) {
            // Moved aside rather than deleted, so the user's layouts are kept.
            const QString file = QDir(QFVorlage->dataFolder()).filePath(QStringLiteral("Designs.txt"));
            QString aside = file + u'.'
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
                + QStringLiteral(".broken");
            for (int n = 2; QFile::exists(aside); ++n)
                aside = file + u'.' + QString::number(n) + QStringLiteral(".broken");
            QFile::rename(file, aside);
        }
        return false;
    }
}

void TFMain::makeVerwaltung()
{
    QFVerwaltung = std::make_unique<twQFVerwaltung>(Project ? Project->projectRoot() : nullptr,
        &QFVorlage->patterns(), [this](twQFVar var, const twQFVarElemData &elem) {
            return SystemTexts ? SystemTexts->Variable2String(var, elem, selectedNode()) : QString();
        });
    QFVerwaltung->fGetActiveGrid = [this]() { return QFDataForm ? QFDataForm->dataTable() : nullptr; };
    QFVerwaltung->fGetSelectedNode = [this]() { return selectedNode(); };
    if (QFDataForm)
        QFDataForm->setPatterns(&QFVorlage->patterns());
}

bool TFMain::Prepare(bool DesignMode, ProjectStructureElemType MainType, const QString &TypeName)
{
    makeVerwaltung();
    PageControl1->setCurrentIndex(0);
    SetDesignerMode(DesignMode);
    pRight->hide();
    if (DesignMode) {
        for (int i = 0; i < cbMainType->count(); ++i) {
            FillTypeList(twQFVorlage::getTypeByIndex(i));
            for (int t = 0; t < cbTypes->count() - 1; ++t)
                QFVorlage->setGridVisibleByType(pRight, cbMainType->itemText(i), cbTypes->itemText(t));
        }
        cbMainType->setCurrentIndex(0);
    }
    if (!loadDesigns(QString()))
        return false;
    pRight->show();
    if (DesignMode) {
        setWindowTitle(tr("Sachdaten konfigurieren"));
        int main = 0;
        for (int i = 0; i < cbMainType->count(); ++i)
            if (twQFVorlage::getTypeByIndex(i) == MainType)
                main = i;
        cbMainType->setCurrentIndex(main);
        FillTypeList(twQFVorlage::getTypeByIndex(main));
        int type = 0;
        for (int t = cbTypes->count() - 2; t >= 0; --t)
            if (cbTypes->itemText(t) == TypeName)
                type = t;
        // The window opens on a type; the name query belongs to the user's
        // own pick of "<neuen Typ anlegen...>".
        if (type < cbTypes->count() - 1) {
            cbTypes->setCurrentIndex(type);
            TypeChanged(type);
        } else {
            showCurrentGrid();
        }
    } else {
        setWindowTitle(tr("Sachdaten erfassen"));
        QFVorlage->LoadData();
        // Without a node kept from the last save, or one the view chose,
        // the form opens on the first node that has a form.
        const QString definitions = QCoreApplication::translate("MQuillformProgram", "QF-Definitionssatz");
        if (!selectedNode() && Project && Project->projectRoot())
            for (MStructure *node : Project->projectRoot()->getAllChildrenRecursive())
                if (!twQFVorlage::mainTypeText(node->Type_()).isEmpty() && node->Title != definitions
                    && (!node->Definition || node->Definition->state != MStructureState::stateInvisible)) {
                    selectNode(node);
                    break;
                }
        QFVorlage->updateAllGrids();
        RefreshTabsAfterNodeSelect(false);
    }
    setToolCaptions();
    return true;
}

bool TFMain::Execute(bool DesignMode, ProjectStructureElemType MainType, const QString &TypeName)
{
    if (Prepare(DesignMode, MainType, TypeName))
        prompt().execDialog(*this);
    QFVorlage->CleanupAll();
    return savedOnClose;
}

void TFMain::FillTypeList(ProjectStructureElemType kind)
{
    cbTypes->clear();
    auto *adapter = dynamic_cast<TProjektBildstrukturFormDataAquisitionQuillform *>(GetDataAquisition());
    if (adapter) {
        // Without a types file the open project's types serve.
        std::optional<MStructureTypeList> types = adapter->getProjectStructureElemTypeStructureTypeListFromFile(kind);
        if (!types)
            types = adapter->getProjectStructureElemTypeStructureTypeListFromProject(kind);
        if (types) {
            for (const MStructureType &t : *types)
                cbTypes->addItem(t.name);
            cbTypes->setCurrentIndex(0);
            lastTypeIndex = 0;
        }
    }
    SBImport->setEnabled(cbTypes->count() > 1);
    cbTypes->addItem(tr("<neuen Typ anlegen...>"));
}

void TFMain::showCurrentGrid()
{
    if (cbTypes->currentIndex() >= 0 && cbTypes->currentIndex() < cbTypes->count() - 1)
        QFVorlage->setGridVisibleByType(pRight, cbMainType->currentText(), cbTypes->currentText());
    // Only the active designer grid's box takes room in the work area.
    const twGridControl *active = QFVorlage->GetActiveGridControl();
    for (const auto &grid : QFVorlage->GridControls)
        if (grid->view())
            for (QWidget *w = grid->view(); w; w = w->parentWidget())
                if (w->parentWidget() == pRight) {
                    w->setVisible(grid.get() == active);
                    break;
                }
}

void TFMain::MainTypeChanged(int index)
{
    FillTypeList(twQFVorlage::getTypeByIndex(index));
    showCurrentGrid();
    if (pDesignerTop->isVisible())
        pDesignerTop->setFocus();
}

void TFMain::TypeChanged(int index)
{
    if (index == cbTypes->count() - 1) {
        QString name;
        if (prompt().inputText(tr("Neuer Typ"), tr("Bezeichner"), name, this) && !name.isEmpty()
            && cbTypes->findText(name, Qt::MatchFixedString) < 0) {
            cbTypes->insertItem(cbTypes->count() - 1, name);
            auto *adapter
                = dynamic_cast<TProjektBildstrukturFormDataAquisitionQuillform *>(GetDataAquisition());
            if (adapter
                && adapter->AppendUserType(twQFVorlage::getTypeByIndex(cbMainType->currentIndex()), name))
                lastTypeIndex = cbTypes->count() - 2;
        }
        cbTypes->setCurrentIndex(lastTypeIndex);
    }
    lastTypeIndex = cbTypes->currentIndex();
    showCurrentGrid();
    if (isVisible())
        pDesignerTop->setFocus();
}

void TFMain::ImportFromOtherType()
{
    QStringList others;
    for (int t = 0; t < cbTypes->count() - 1; ++t)
        if (t != cbTypes->currentIndex())
            others << cbTypes->itemText(t);
    int chosen = 0;
    TFSelectValue dialog(this);
    if (dialog.Execute(
            tr("Basistyp wählen"), tr("Welche Definition soll als Vorlage dienen?"), chosen, &others)
        && chosen >= 0)
        QFVorlage->ImportDesignFromOtherType(others.value(chosen));
}
