#include "formdesigner/startup/QuillformProgram.h"

#include "app/acquisition/PreviewPictureF.h"
#include "app/acquisition/StrukturanpassenForm.h"
#include "app/core/ProgressF.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "common/plugin/ModuleExchange.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/acquisition/ProjektBildstrukturFormDataAquisitionQuillform.h"
#include "formdesigner/acquisition/QuillformStores.h"
#include "formdesigner/cells/CellServices.h"
#include "formdesigner/media/MediaForms.h"
#include "common/files/ProgramFolders.h"
#include "formdesigner/startup/QFDataFolder.h"
#include "formdesigner/templates/QFSystemTexts.h"
#include "formdesigner/templates/QFVorlage.h"
#include "formdesigner/forms/DruckVorschauF.h"
#include "formdesigner/forms/FExport.h"
#include "formdesigner/forms/FMain.h"
#include "formdesigner/forms/FSelectValue.h"
#include "formdesigner/forms/PrintQFGridF.h"
#include "formdesigner/forms/QFDataF.h"
#include "formdesigner/forms/QFTypeRemoveF.h"
#include "formdesigner/forms/QFUpdateInfoForm.h"
#include "formdesigner/forms/QFVorlageForm.h"
#include "formdesigner/media/BildVorschauForm.h"
#include "formdesigner/media/FNotizen.h"
#include "formdesigner/media/MCIForm.h"
#include "formdesigner/startup/QFSettings.h"
#include "formdesigner/startup/QFValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidgetItem>

namespace {

MQuillformProgram *g_current = nullptr;

QString tr(const char *text)
{
    return QCoreApplication::translate("MQuillformProgram", text);
}

// What keeps an existing start file from being read; empty when nothing.
QString startFileProblem(const QString &file)
{
    if (QFileInfo(file).size() == 0)
        return tr("Die Datei ist leer.");
    const bool show = stXMLarchive::ShowXMLParseErrors;
    stXMLarchive::ShowXMLParseErrors = false;
    bool opened = false;
    const stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(file, opened);
    stXMLarchive::ShowXMLParseErrors = show;
    if (!opened)
        return tr("Die Datei ist kein vollständiges XML-Dokument (abgeschnitten oder beschädigt).");
    pugi::xml_node root;
    if (!xa.getNode(QStringLiteral("/StartParams"), root) || !root)
        return tr("Die Datei enthält keine Startparameter (Element \"StartParams\" fehlt).");
    return {};
}

} // namespace

MQuillformProgram::MQuillformProgram()
{
    CreateQFSettings();
    auto adapter = std::make_unique<TProjektBildstrukturFormDataAquisitionQuillform>();
    m_adapter = adapter.get();
    m_stores = std::make_unique<MQuillformStores>(*m_adapter);
    InstallDataAquisition(std::move(adapter));
}

MQuillformProgram::~MQuillformProgram()
{
    // The view leaves the main window before the window goes.
    const bool installed = GetDataAquisition() == m_adapter;
    if (installed)
        closeProject();
    if (CellFileAccess() == m_stores.get())
        SetCellFileAccess(nullptr);
    if (m_mediaForms && CellMediaForms() == m_mediaForms.get())
        SetCellMediaForms(nullptr);
    if (m_main && m_main->QFVorlage)
        m_main->QFVorlage->SystemText = nullptr;
    clearForms();
    m_main = nullptr;
    if (installed)
        FreeDataAquisition();
    FreeQFSettings();
    ClearQFValues();
    if (g_current == this)
        g_current = nullptr;
}

MQuillformProgram *MQuillformProgram::current()
{
    return g_current;
}

int MQuillformProgram::run(const QStringList &arguments)
{
    g_current = this;
    // 1. - 3.
    ClearQFValues();
    const QString startFile = arguments.value(1);
    // A start file that is there but cannot be used is named with its fault;
    // the reader itself reports only a missing one.
    const QString problem
        = !startFile.isEmpty() && QFileInfo(startFile).isFile() ? startFileProblem(startFile) : QString();
    if (!problem.isEmpty()) {
        prompt().error(ReplaceParams(tr("Die Startdatei %s1 kann nicht gelesen werden.\n%s2"),
                           QDir::toNativeSeparators(startFile), problem),
            QString(), nullptr);
        return 1;
    }
    if (!ReadModuleStartParams(startFile, QFStartValues(), true))
        return 1;
    const MModuleStartParams &start = QFStartValues();
    // 4. - 7.
    createForms();
    // 8. - 10.
    m_adapter->getDB().SetProjectPath(ModuleDatabaseFolder(start.ProjectDatabase));
    openProject();
    // 11.
    step(QStringLiteral("main window"));
    m_main->Execute(start.DesignMode, ProjectStructureElemType::project, QString());
    // 12. Whatever goes wrong here, the result is still written.
    try {
        closeProject();
    } catch (const std::exception &) {
    }
    step(QStringLiteral("shut-down"));
    // 13.
    WriteQFResult(QFileInfo(arguments.value(0)).fileName());
    step(QStringLiteral("result"));
    return 0;
}

void MQuillformProgram::openProject()
{
    const MModuleStartParams &start = QFStartValues();
    MProjectManagement *management = quiro::CreateProjectManagement();
    // The manager points the database at the base settings' project
    // folder; the start file's database folder holds.
    management->SetDBProjectPath(ModuleDatabaseFolder(start.ProjectDatabase));
    m_adapter->initialize_ProjektBildstruktur(start.ProjectGUID, start.ProjectDatabase, m_main->TreeParentPanel);
    management->setActProject(m_adapter->getActProject());
    CreateProjectModification();
    TFMain *main = m_main;
    m_adapter->OnProjektBildstrukturTreeItemClicked
        = [main](TProjektBildstrukturFormDataAquisitionQuillform *sender) {
              main->ProjektBildstrukturTreeItemClicked(sender);
          };
    // In design mode the design sets live in the local file alone.
    if (!start.DesignMode && m_adapter->getActProject())
        m_adapter->QFDefinitionssatzNode = management->getForcedProjectStructureNode(
            QCoreApplication::translate("MQuillformProgram", "QF-Definitionssatz"));
    wireStores();
}

void MQuillformProgram::wireStores()
{
    twQFVorlage *vorlage = m_main->QFVorlage.get();
    vorlage->setProjectAccess(m_stores.get());
    vorlage->setDesignStore(m_stores.get());
    vorlage->lProjectEditor = QFStartValues().ProjectEditor;
    m_main->Project = m_stores.get();
    m_main->ExportDialog = m_export;
    MQuillformStores *store = m_stores.get();
    MQFSystemTexts::Source source;
    source.projectName = [store]() { return store->projectName(); };
    source.user = []() { return QFStartValues().ProjectEditor; };
    source.nodeFiles = [store](const MStructure &node, CommonStructs::MFileType type) {
        return store->nodeFiles(node, type);
    };
    m_systemTexts = std::make_unique<MQFSystemTexts>(std::move(source));
    const MQFSystemTexts *texts = m_systemTexts.get();
    vorlage->SystemText
        = [texts](const QString &placeholder, const MStructure *node) { return texts->text(placeholder, node); };
    m_main->SystemTexts = texts;
    vorlage->OnProgress = [](const QString &message, double done) {
        if (TProgressF *progress = GetProgressForm()) {
            if (done > 1.0)
                progress->hideProgress();
            else
                progress->Execute(message, done);
        }
    };
    SetCellFileAccess(m_stores.get());
    if (!m_mediaForms)
        m_mediaForms = std::make_unique<MQuillformMediaForms>();
    SetCellMediaForms(m_mediaForms.get());
    m_adapter->ActiveGridNode = [vorlage]() -> MStructure * {
        const twGridControl *grid = vorlage->GetActiveGridControl();
        return grid ? grid->lStructureRef : nullptr;
    };
    if (m_export) {
        m_export->Vorlage = vorlage;
        m_export->ProgramFolder = GetProgramFolderWithSlash();
        m_export->DataFolder = GetQFDataFolder(false);
        MQuillformStores *stores = m_stores.get();
        m_export->ProjectName = [stores]() { return stores->projectName(); };
        TProjektBildstrukturFormDataAquisitionQuillform *adapter = m_adapter;
        m_export->NodeTreeText = [adapter](MStructure *node) {
            if (!adapter->ProjektBildstruktur || !node)
                return QString();
            const QTreeWidgetItem *item = adapter->ProjektBildstruktur->getTreeNodebyGUID(node->Guid);
            return item ? item->text(0) : QString();
        };
    }
}

void MQuillformProgram::closeProject()
{
    if (m_adapter)
        m_adapter->ActiveGridNode = nullptr;
    m_adapter->OnProjektBildstrukturTreeItemClicked = nullptr;
    if (MProjectManagement *management = GetProjectManagement())
        management->setActProject(nullptr);
    m_adapter->deinitialize_ProjektBildstruktur();
    quiro::FreeProjectManagement();
    FreeProjectModification();
}

void MQuillformProgram::createForms()
{
    m_main = addForm<TFMain>();
    m_export = addForm<TFExport>();
    addForm<TFSelectValue>();
    // The main window covers the primary screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_main->setGeometry(screen->geometry());
    m_main->setWindowState(Qt::WindowMaximized);
    m_main->QFDataForm = addForm<TQFDataF>();
    m_main->PrintDialog = addForm<TPrintQFGridF>();
    addForm<TQFTypeRemoveF>();
    addForm<TQFUpdateInfoForm>();
    addForm<TQFVorlageForm>();
    m_main->PrintDialog->PreviewForm = addForm<formdesigner::TDruckVorschauF>();
    addForm<TProgressF>();
    addForm<TMCIForm>();
    addForm<TBildVorschauForm>();
    addForm<TPreviewPictureF>();
    addForm<TFNotizen>();
    addForm<TStrukturanpassenForm>();
}
