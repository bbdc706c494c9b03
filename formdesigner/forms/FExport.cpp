#include "formdesigner/forms/FExport.h"

#include "common/system/Prompt.h"
#include "common/system/Runner.h"
#include "formdesigner/startup/QFDataFolder.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/startup/QFSettings.h"
#include "project/tree/Structure.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QToolButton *kindButton(QWidget *parent, const char *name, const QString &hint, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setMinimumSize(48, 48);
    return button;
}
} // namespace

TFExport::TFExport(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FExport"));
    setWindowTitle(tr("Datenexport"));

    auto *kinds = new QGroupBox(tr("Exportformat"), this);
    auto *kindGrid = new QGridLayout(kinds);
    SBExcelLayout = kindButton(this, "SBExcelLayout",
        tr("Export der Bearbeitungsblätter mit Formular-Steuerelementen in eine XLSX-Date"),
        QStyle::SP_FileDialogDetailedView);
    SBExcelDaten = kindButton(this, "SBExcelDaten", tr("Export der eingegebenen Daten in eine XLSX-Date"),
        QStyle::SP_FileDialogListView);
    SBXML = kindButton(this, "SBXML", tr("Export der Daten in eine XML-Datei"), QStyle::SP_FileIcon);
    LExcelLayout = new QLabel(tr("Excel - Layout"), this);
    LExcelDaten = new QLabel(tr("Excel - Daten"), this);
    LXML = new QLabel(tr("XML"), this);
    m_kinds = new QButtonGroup(this);
    m_kinds->setExclusive(true);
    const QList<QPair<QToolButton *, QLabel *>> pairs
        = {{SBExcelLayout, LExcelLayout}, {SBExcelDaten, LExcelDaten}, {SBXML, LXML}};
    for (int i = 0; i < pairs.size(); ++i) {
        m_kinds->addButton(pairs[i].first, i);
        kindGrid->addWidget(pairs[i].first, 0, i, Qt::AlignHCenter);
        kindGrid->addWidget(pairs[i].second, 1, i, Qt::AlignHCenter);
    }
    SBExcelLayout->setChecked(true);

    auto *scope = new QGroupBox(tr("Umfang"), this);
    auto *scopeLayout = new QVBoxLayout(scope);
    RBAktiveStruktur = new QRadioButton(tr("aktive Struktureinheit"), scope);
    RBGesamtesPrj = new QRadioButton(tr("gesamtes Projekt"), scope);
    RBAktiveStruktur->setChecked(true);
    scopeLayout->addWidget(RBAktiveStruktur);
    scopeLayout->addWidget(RBGesamtesPrj);

    auto *structure = new QWidget(this);
    auto *structureLayout = new QVBoxLayout(structure);
    structureLayout->setContentsMargins(0, 0, 0, 0);
    LExportstruktur = new QLabel(tr("Exportstruktur"), structure);
    RBEinTabellenblatt = new QRadioButton(tr("in ein Tabellenblatt"), structure);
    RBEinzeltabellen = new QRadioButton(tr("in separate Tabellenblätter"), structure);
    RBEinTabellenblatt->setChecked(true);
    CBSeparierung = new QComboBox(structure);
    CBSeparierung->setObjectName(QStringLiteral("CBSeparierung"));
    CBSeparierung->addItems({tr("Gebäude"), tr("Geschossebene"), tr("Raum")});
    CBSeparierung->setCurrentIndex(2);
    CBSeparierung->hide();
    structureLayout->addWidget(LExportstruktur);
    structureLayout->addWidget(RBEinTabellenblatt);
    structureLayout->addWidget(RBEinzeltabellen);
    structureLayout->addWidget(CBSeparierung);
    auto *structureBox = new QGroupBox(this);
    auto *structureBoxLayout = new QVBoxLayout(structureBox);
    structureBoxLayout->addWidget(structure);

    BExport = new QPushButton(tr("Export starten"), this);
    BExport->setObjectName(QStringLiteral("BExport"));
    BClose = new QPushButton(tr("Abbrechen"), this);
    BClose->setObjectName(QStringLiteral("BClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BExport);
    buttons->addWidget(BClose);

    auto *options = new QHBoxLayout;
    options->addWidget(scope);
    options->addWidget(structureBox);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addLayout(options);
    layout->addLayout(buttons);

    connect(m_kinds, &QButtonGroup::idClicked, this, [this](int) { updateControlStates(); });
    for (QRadioButton *rb : {RBAktiveStruktur, RBGesamtesPrj, RBEinTabellenblatt, RBEinzeltabellen})
        connect(rb, &QRadioButton::clicked, this, [this]() { updateControlStates(); });
    connect(BExport, &QPushButton::clicked, this, [this]() { startExport(); });
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
    updateControlStates();
}

void TFExport::updateControlStates()
{
    for (QLabel *label : {LExcelLayout, LExcelDaten, LXML}) {
        QFont font = label->font();
        font.setBold(false);
        label->setFont(font);
    }
    QLabel *chosen = SBExcelLayout->isChecked() ? LExcelLayout
        : SBExcelDaten->isChecked()             ? LExcelDaten
                                                : LXML;
    QFont bold = chosen->font();
    bold.setBold(true);
    chosen->setFont(bold);

    RBGesamtesPrj->setEnabled(!SBExcelLayout->isChecked());
    if (!RBGesamtesPrj->isEnabled())
        RBAktiveStruktur->setChecked(true);
    const bool structure = SBExcelDaten->isChecked() && RBGesamtesPrj->isChecked();
    LExportstruktur->setEnabled(structure);
    RBEinTabellenblatt->setEnabled(structure);
    RBEinzeltabellen->setEnabled(structure);
    CBSeparierung->setEnabled(structure && RBEinzeltabellen->isChecked());
}

MQFExportDef TFExport::definition() const
{
    MQFExportDef def;
    def.Typ = SBExcelLayout->isChecked() ? MQFExportType_::exportExcelWithControls
        : SBExcelDaten->isChecked()      ? MQFExportType_::exportExcelData
                                         : MQFExportType_::exportXMLFile;
    def.CompleteProject = RBGesamtesPrj->isChecked();
    def.InOneSheet = RBEinTabellenblatt->isChecked();
    switch (CBSeparierung->currentIndex()) {
    case 0:
        def.SeparateStructs = ProjectStructureElemType::building;
        break;
    case 1:
        def.SeparateStructs = ProjectStructureElemType::floor;
        break;
    default:
        def.SeparateStructs = ProjectStructureElemType::room;
    }
    return def;
}

bool TFExport::Execute()
{
    updateControlStates();
    return prompt().execDialog(*this) == QDialog::Accepted;
}

bool TFExport::startExport()
{
    const MQFExportDef def = definition();
    if (!Vorlage)
        return false;
    const bool excel = def.Typ != MQFExportType_::exportXMLFile;
    MFileRequest request;
    request.kind = MFileRequest::Kind::Save;
    request.overwritePrompt = true;
    request.owner = this;
    request.initialFolder = QFDialogFolder();
    if (excel) {
        request.fileName = QStringLiteral("Export.xlsx");
        request.defaultExtension = QStringLiteral("*.xlsx");
        request.filter = tr("Excel-Datei (*.xlsx)|*.xlsx");
    } else {
        request.fileName = QStringLiteral("Export.xml");
        request.defaultExtension = QStringLiteral("*.xml");
        request.filter = tr("XML-Datei (*.xml)|*.xml");
    }
    const QString suffix = excel ? QStringLiteral(".xlsx") : QStringLiteral(".xml");
    if (def.CompleteProject) {
        if (ProjectName && !ProjectName().isEmpty())
            request.fileName = ProjectName() + suffix;
    } else if (twGridControl *grid = Vorlage->GetActiveGridControl();
               grid && grid->lStructureRef && NodeTreeText) {
        const QString text = NodeTreeText(grid->lStructureRef);
        if (!text.isEmpty())
            request.fileName = text + suffix;
    }
    if (!prompt().fileName(request))
        return false;
    const QString target = request.fileName;
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        prompt().error(tr("Auf die gewählte Datei kann nicht zugegriffen werden."), QString(), this);
        return false;
    }
    // The export document of a workbook lives in a private folder and
    // goes with it.
    QTemporaryDir scratch;
    QString xmlPath = target;
    if (excel) {
        const QFileInfo info(target);
        const QString files = info.dir().filePath(info.completeBaseName() + QStringLiteral(" files"));
        QDir().mkpath(files);
        if (MQFSettings *settings = GetQFSettings())
            settings->ExportPath = files;
        Vorlage->lExportSettings.ExportPath = files;
        if (!scratch.isValid())
            return false;
        xmlPath = scratch.filePath(QStringLiteral("export.xml"));
    }
    if (const MQFSettings *settings = GetQFSettings()) {
        Vorlage->lExportSettings.ExcelExportDataStrings = settings->ExcelExportDataStrings;
        Vorlage->lExportSettings.ExportDataSeparator = settings->ExportDataSeparator;
    }
    try {
        stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenForSave(u"ExportDocument");
        Vorlage->toXML(def, xml);
        xml.saveFile(xmlPath);
    } catch (const std::exception &) {
        prompt().error(tr("Auf die gewählte Datei kann nicht zugegriffen werden."), QString(), this);
        return false;
    }
    if (excel) {
        int exitCode = 0;
        runner().run(QDir(ProgramFolder).filePath(QStringLiteral("Export2")),
            {QStringLiteral("excel"), xmlPath, target}, DataFolder, exitCode);
        QFile::remove(xmlPath);
    } else {
        runner().openWithSystem(QUrl::fromLocalFile(target));
    }
    accept();
    return true;
}
