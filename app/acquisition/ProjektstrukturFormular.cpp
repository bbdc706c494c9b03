#include "app/acquisition/ProjektstrukturFormular.h"

#include "app/acquisition/ConfigurationNames.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/acquisition/StrukturDefinitionanpassenForm.h"
#include "app/acquisition/StrukturanpassenForm.h"
#include "app/core/Project.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/QuiroFrontendClass.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "common/system/Prompt.h"
#include "common/system/WidgetUtilities.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString lineBreak()
{
    return QStringLiteral("\n\r");
}

TProjektBildstrukturFormDataAquisition *access()
{
    return GetDataAquisition();
}

// The project that the project list has selected, opened; false without.
bool openSelectedProject()
{
    MProjectManagement *management = GetProjectManagement();
    return management && management->OpenProject();
}

} // namespace

TProjektstrukturFormular::TProjektstrukturFormular(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProjektstrukturFormular"));
    setWindowTitle(tr("Projektstruktur"));

    auto *own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    StrukturerfassenParentPanel = new QWidget(this);
    StrukturerfassenParentPanel->setObjectName(QStringLiteral("StrukturerfassenParentPanel"));
    own->addWidget(StrukturerfassenParentPanel);
    auto *main = new QHBoxLayout(StrukturerfassenParentPanel);

    auto *left = new QVBoxLayout;
    auto *title = new QLabel(tr("Projektstrukturliste"), StrukturerfassenParentPanel);
    title->setObjectName(QStringLiteral("ProjektstrukturlisteL"));
    left->addWidget(title);
    ConfigsCB = new QComboBox(StrukturerfassenParentPanel);
    ConfigsCB->setObjectName(QStringLiteral("ConfigsCB"));
    left->addWidget(ConfigsCB);
    Memo1 = new QTextEdit(StrukturerfassenParentPanel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    left->addWidget(Memo1, 1);
    main->addLayout(left, 1);

    auto *side = new QWidget(StrukturerfassenParentPanel);
    auto *sideLayout = new QVBoxLayout(side);
    ButtonPanel = new QWidget(side);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    ButtonPanel->setFixedSize(2 * 82 + 6, 4 * 82 + 6);
    const auto button = [&](const char *name) {
        auto *b = new QToolButton(ButtonPanel);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(76, 76);
        StyleToolButton(b);
        return b;
    };
    StrukturNeuSB = button("StrukturNeuSB");
    StrukturAnpassenSB = button("StrukturAnpassenSB");
    StrukturLoeschenSB = button("StrukturLoeschenSB");
    StrukturUmbenennenSB = button("StrukturUmbenennenSB");
    StructureSB = button("StructureSB");
    PlaceToolButton(0, 0, StrukturNeuSB, QString(), true, tr("Struktur") + lineBreak() + tr("neu"));
    PlaceToolButton(0, 1, StrukturAnpassenSB, QString(), true, tr("Struktur") + lineBreak() + tr("anpassen"));
    PlaceToolButton(0, 2, StrukturLoeschenSB, QString(), true, tr("Struktur") + lineBreak() + tr("löschen"));
    PlaceToolButton(0, 3, StrukturUmbenennenSB, QString(), true, tr("Struktur") + lineBreak() + tr("umben."));
    PlaceToolButton(1, 1, StructureSB, QString(), false, tr("Initialstr.") + lineBreak() + tr("anpassen"));
    sideLayout->addWidget(ButtonPanel);
    sideLayout->addStretch();
    AnlegenAbbrechenSB = new QToolButton(side);
    AnlegenAbbrechenSB->setObjectName(QStringLiteral("AnlegenAbbrechenSB"));
    AnlegenAbbrechenSB->setText(tr("Arbeitsbereich") + QStringLiteral(" ") + tr("schließen"));
    AnlegenAbbrechenSB->setMinimumSize(170, 40);
    sideLayout->addWidget(AnlegenAbbrechenSB);
    main->addWidget(side);

    StylePanels(this);
    StyleButtonPanel(side);
    SetPanelColor(ButtonPanel, QColor(0xC0, 0xC0, 0xC0));
    if (QuiroFrontendClass *frontend = GetQuiroFrontend()) {
        frontend->CommandButtonsList.append(StructureSB);
        frontend->CommandButtonsList.append(AnlegenAbbrechenSB);
        frontend->EXIFInfoMemos.append(Memo1);
    }

    m_definition = new TStrukturDefinitionanpassenForm(this);
    m_editing = new TStrukturanpassenForm(this);

    connect(ConfigsCB, &QComboBox::currentIndexChanged, this, [this] { setButtonStates(); });
    connect(StrukturNeuSB, &QToolButton::clicked, this, &TProjektstrukturFormular::NewConfiguration);
    connect(StrukturAnpassenSB, &QToolButton::clicked, this,
        &TProjektstrukturFormular::EditConfigurationDefinition);
    connect(StrukturLoeschenSB, &QToolButton::clicked, this, &TProjektstrukturFormular::DeleteConfiguration);
    connect(
        StrukturUmbenennenSB, &QToolButton::clicked, this, &TProjektstrukturFormular::RenameConfiguration);
    connect(
        StructureSB, &QToolButton::clicked, this, &TProjektstrukturFormular::EditStructureOrConfiguration);
    connect(AnlegenAbbrechenSB, &QToolButton::clicked, this, &TProjektstrukturFormular::EndCapture);
}

TProjektstrukturFormular::~TProjektstrukturFormular() = default;

void TProjektstrukturFormular::init(QWidget *ParentP)
{
    PlaceIntoPanel(StrukturerfassenParentPanel, ParentP);
}

void TProjektstrukturFormular::Execute(MProject *)
{
    // The project management's open project is the one the page works on.
    inTreeChange = false;
    updateGUI();
}

void TProjektstrukturFormular::updateGUI()
{
    if (TProjektBildstrukturFormDataAquisition *data = access()) {
        const QSignalBlocker blocker(ConfigsCB);
        data->fillConfigFileTo(FilenameTitlePairL, ConfigsCB, nullptr);
    }
    setButtonStates();
}

void TProjektstrukturFormular::ProjectChanged()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    if (!action || !action->isProgramEnding())
        updateGUI();
}

int TProjektstrukturFormular::selectedIndex() const
{
    // Entry 0 of the drop-down asks to choose one.
    const int index = ConfigsCB->currentIndex() - 1;
    return index >= 0 && index < FilenameTitlePairL.size() ? index : -1;
}

void TProjektstrukturFormular::selectFile(const QString &file)
{
    for (int i = 0; i < FilenameTitlePairL.size(); ++i)
        if (FilenameTitlePairL.at(i).Filename == file)
            ConfigsCB->setCurrentIndex(i + 1);
    setButtonStates();
}

void TProjektstrukturFormular::setButtonStates()
{
    TProjektBildstrukturFormDataAquisition *data = access();
    const bool deletable = data && data->isConfigDeleteable(FilenameTitlePairL, selectedIndex());
    StrukturLoeschenSB->setEnabled(deletable);
    StrukturUmbenennenSB->setEnabled(deletable);
    StrukturAnpassenSB->setEnabled(true);
}

bool TProjektstrukturFormular::runDefinitionDialog(bool createNew)
{
    TProjektBildstrukturFormDataAquisition *data = access();
    const bool typesPanel = data && data->isQFPluginInstalled(nullptr);
    return m_definition->Execute(createNew, true, true, typesPanel);
}

void TProjektstrukturFormular::NewConfiguration()
{
    const QString standard = QStringLiteral("< ") + tr("Standard") + QStringLiteral(" >");
    for (const FilenameTitlePair &pair : std::as_const(FilenameTitlePairL)) {
        if (pair.Title == standard) {
            prompt().error(tr("Diese Konfiguration existiert bereits!"), QString(), this);
            return;
        }
    }
    // A private project takes the default structure: the open project's
    // trees stay as they are.
    MProject draft;
    draft.structureDef = MProject::createStructureDef();
    draft.setRoot(MProject::createRootNode(draft.structureDef.get()));
    MProject::fillDefaultDefinition(draft.structureDef.get());
    ProjectModificationClass local;
    local.createDefaultProjectStructure(&draft);

    QString file;
    if (runDefinitionDialog(true)) {
        QStringList titles;
        for (int i = 1; i < ConfigsCB->count(); ++i)
            titles.append(ConfigsCB->itemText(i));
        const QString name
            = AskNewConfigurationName(tr("Neuer Konfigurationsname : "), tr("Eingabe"), titles, this);
        if (!name.isEmpty()) {
            TProjektBildstrukturFormDataAquisition *data = access();
            file
                = NewConfigurationFileName(GetUserConfigFolder(true), data ? data->getLanguage() : QString());
            try {
                ProjectModificationClass::saveData(
                    file, draft.Root.get(), draft.structureDef.get(), name, 1.0, true, true);
            } catch (const std::exception &) {
                prompt().error(tr("Die Konfiguration konnte nicht gespeichert werden."), QString(), this);
            }
        }
    }
    updateGUI();
    selectFile(file);
}

void TProjektstrukturFormular::RenameConfiguration()
{
    const int index = selectedIndex();
    if (index < 0)
        return;
    const FilenameTitlePair pair = FilenameTitlePairL.at(index);
    QString name;
    if (!prompt().inputText(pair.Title + QStringLiteral(" ") + tr("umben."), tr("Eingabe"), name, this)
        || name.isEmpty())
        return;
    for (const FilenameTitlePair &other : std::as_const(FilenameTitlePairL)) {
        if (other.Title == name) {
            prompt().error(tr("Diese Konfiguration existiert bereits!"), QString(), this);
            return;
        }
    }
    std::unique_ptr<MStructure> root;
    std::unique_ptr<MStructureDef> def;
    QString oldName;
    double version = 0;
    if (!ProjectModificationClass::LoadData(pair.Filename, root, def, oldName, version, true, true))
        return;
    QuiroActionClass::AssignDefinitions(root.get(), def.get());
    try {
        ProjectModificationClass::saveData(pair.Filename, root.get(), def.get(), name, version, true, true);
    } catch (const std::exception &) {
        prompt().error(tr("Die Konfiguration konnte nicht gespeichert werden."), QString(), this);
    }
    root.reset();
    def.reset();
    updateGUI();
    selectFile(pair.Filename);
}

void TProjektstrukturFormular::EditConfigurationDefinition()
{
    if (openSelectedProject()) {
        if (runDefinitionDialog(false))
            GetProjectManagement()->SaveChanges();
    } else {
        runDefinitionDialog(false);
    }
}

void TProjektstrukturFormular::EditStructureOrConfiguration()
{
    if (openSelectedProject()) {
        // A cancelled dialog has put the tree back already.
        m_editing->Execute(QUuid(), true, true, false);
        GetProjectManagement()->SaveChanges();
        return;
    }
    const int index = selectedIndex();
    if (index < 0)
        return;
    const FilenameTitlePair pair = FilenameTitlePairL.at(index);
    std::unique_ptr<MStructure> root;
    std::unique_ptr<MStructureDef> def;
    QString name;
    double version = 0;
    if (!ProjectModificationClass::LoadData(pair.Filename, root, def, name, version, true, true) || !root
        || !def)
        return;
    QuiroActionClass::AssignDefinitions(root.get(), def.get());
    MProject::CheckTypes(def.get());
    // The configuration is edited in a project of its own, never in the
    // open one.
    MProject draft;
    draft.Header.PName = name;
    draft.structureDef = std::move(def);
    draft.setRoot(std::move(root));
    m_editing->Execute(draft, QUuid(), true, true, false);
    try {
        ProjectModificationClass::saveData(
            pair.Filename, draft.Root.get(), draft.structureDef.get(), name, version, true, true);
    } catch (const std::exception &) {
        prompt().error(tr("Die Konfiguration konnte nicht gespeichert werden."), QString(), this);
    }
}

void TProjektstrukturFormular::DeleteConfiguration()
{
    TProjektBildstrukturFormDataAquisition *data = access();
    if (data && data->deleteStructure(FilenameTitlePairL, selectedIndex()))
        updateGUI();
}

void TProjektstrukturFormular::EndCapture()
{
    if (openSelectedProject())
        emit structureCaptureEnded();
    else
        emit startPagesRequested();
}
