#include "app/shell/QuiroProgram.h"

#include "app/acquisition/FImageData.h"
#include "app/acquisition/NeuerKnotenFormular.h"
#include "app/acquisition/PreviewPictureF.h"
#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/acquisition/ProjektstrukturFormular.h"
#include "app/acquisition/StrukturDefinitionanpassenForm.h"
#include "app/acquisition/StrukturanpassenForm.h"
#include "app/core/ExceptionClass.h"
#include "app/core/PlugInManager.h"
#include "app/core/ProgramVersion.h"
#include "app/core/ProgressF.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/QuiroFrontendClass.h"
#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "app/core/TraceToolWrapper.h"
#include "app/core/UpdateThreads.h"
#include "app/core/VersionUpdater.h"
#include "app/shell/EinstellungenFormular.h"
#include "app/shell/HandbuchForm.h"
#include "app/shell/Hauptform.h"
#include "app/shell/LoeschenProjektF.h"
#include "app/shell/PfadeinstellungenForm.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "engine/control/startup/EngineFacade.h"
#include "app/shell/SupportF.h"
#include "app/shell/UpdatesForm.h"
#include "common/files/FileUtilities.h"
#include "common/files/TempFilenameHandler.h"
#include "common/system/Prompt.h"
#include "project/db/DBSettings.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MQuiroProgram", text);
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    FindFilesRecursive(files, folder, QStringLiteral("*.*"));
    return files;
}

double configVersion(const QString &file)
{
    std::unique_ptr<MStructure> root;
    std::unique_ptr<MStructureDef> def;
    QString name;
    double version = 0;
    ProjectModificationClass::LoadData(file, root, def, name, version, false, false);
    return version;
}

} // namespace

MQuiroProgram::MQuiroProgram() = default;

MQuiroProgram::~MQuiroProgram()
{
    shutDown();
}

QString MQuiroProgram::lockFileName()
{
    return GetProgramDataFolder(true) + QStringLiteral("Quiro.lock");
}

int MQuiroProgram::startUp()
{
    if (m_started)
        return 0;
    // 1. One instance. A lock left by a crashed instance (its process is
    // gone) is taken over; age alone never makes a lock stale.
    auto lock = std::make_unique<QLockFile>(lockFileName());
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        prompt().message(tr("Dieses Programm wurde schon einmal auf Ihrem Rechner gestartet\n"
                            "und kann kein zweites Mal gestartet werden!"),
            QString(), MPromptIcon::Information, QMessageBox::Ok, QMessageBox::Ok, nullptr);
        return ExitAlreadyRunning;
    }
    m_lock = std::move(lock);
    m_started = true;
    QCoreApplication::setApplicationVersion(ProgramVersion());

    // What the unit initialisations made before the entry routine.
    CreateVersionUpdater();
    CreateDataAquisition();
    CreateTempFilenameHandler();

    // 3. - 5. Settings, action class, project folder.
    Settings *settings = CreateQuiroSettings();
    CreateQuiroActionClass();
    // The picture windows drive the measuring engine through its facade.
    installEngineFacade();
    if (settings->lDatabaseProjectPath.isEmpty())
        settings->setDatabaseProjectPath(GetDefaultProjectFolder(true));
    GetDataAquisition()->getDB().SetProjectPath(GetProjectFolder(true));

    // 6.
    firstStartCopies();

    // 7.
    CreatePlugInManager();
    CreateDBSettings();
    CreateQuiroActionClass();
    CreateQuiroSettings();
    quiro::CreateProjectManagement()->SetDBProjectPath(GetProjectFolder(true));
    CreateProjectModification();
    CreateQuiroFrontend();

    // 8. - 11.
    GetVersionUpdater()->delDoneOrBrokenUpdates();
    CreateExceptionHandler();
    ChooseLanguage();

    createForms();
    return 0;
}

template <typename T>
T *MQuiroProgram::addForm()
{
    auto form = std::make_unique<T>();
    T *raw = form.get();
    m_forms.push_back(std::move(form));
    return raw;
}

void MQuiroProgram::createForms()
{
    // 12.
    m_main = std::make_unique<THauptform>();
    auto *updates = addForm<TUpdatesForm>();
    addForm<TProgressF>();
    addForm<TStrukturDefinitionanpassenForm>();
    addForm<TStrukturanpassenForm>();
    addForm<TSupportF>();

    // 13. - 14.
    GetVersionUpdater()->delTempInetPath();
    PlugInManager *plugIns = GetPlugInManager();
    if (plugIns->isNewVersionAvailableOnHDD()) {
        const QString text = plugIns->NrOfNewAvailableVersionOnHDD() <= 1
            ? tr("Es steht ein neues Plugin-Update zur Installation bereit.\n\r"
                 "Das Plugin-Update wird nun installiert.")
            : tr("Es stehen neue Plugin-Updates zur Installation bereit.\n\r"
                 "Die Plugin-Updates werden nun installiert.");
        prompt().inform(text);
        plugIns->installNewVersions();
    }
    plugIns->checkForUpdatedPlugIns();

    // 15.
    CreateTraceLog(GetTraceLogFile(), false, true)->WindowsMessageSending();

    // 16. The value-entry dialogs (app/input) make themselves on each
    // Execute, so none of them is created here.
    addForm<TLoeschenProjektF>();
    auto *structure = addForm<TProjektstrukturFormular>();
    addForm<TPfadeinstellungenForm>();
    addForm<TNeuerKnotenFormular>();
    auto *projects = addForm<TProjekteFormular>();
    auto *create = addForm<TProjekteAnlegenForm>();
    auto *edit = addForm<TProjekteBearbeitenForm>();
    auto *settingsPage = addForm<TEinstellungenFormular>();
    addForm<TPreviewPictureF>();
    auto *imageData = addForm<TFImageData>();
    auto *manual = addForm<THandbuchForm>();

    // 17. - 18.
    m_main->setWindowTitle(tr("Quiro-Dariz"));
    QGuiApplication::setApplicationDisplayName(tr("Quiro-Dariz"));
    m_main->setPictureStructureView(addForm<TProjektBildstrukturForm>());
    addForm<TProjektBildstrukturForm>();

    m_main->setPageForm(THauptform::Projekte, projects);
    m_main->setPageForm(THauptform::Projektbearbeiten, edit);
    m_main->setPageForm(THauptform::Projektneu, create);
    m_main->setPageForm(THauptform::Einstellungen, settingsPage);
    m_main->setPageForm(THauptform::Strukturerfassen, structure);
    m_main->setPageForm(THauptform::Fotoserfassen, imageData);
    m_main->setPageForm(THauptform::BilderimProjekt, imageData);
    m_main->setPageForm(THauptform::Updates, updates);
    m_main->DownloadsInProgress = [updates] { return updates->DownloadsInProgress(); };
    QObject::connect(updates, &TUpdatesForm::queryFinished, m_main.get(), &THauptform::setVersionUpdaterQueryResult);
    updates->startUpdaterQuery();
    m_main->setPageForm(THauptform::Handbuch, manual);
}

void MQuiroProgram::firstStartCopies()
{
    // 6.1 The plug-in manifest.
    if (QFileInfo(GetProgramDataFolder(false)).isDir()) {
        GetPlugInsFolder(false);
        CopyFileIfMissing(GetShippedPluginManifest(), GetUserPluginManifest());
        // The plug-ins delivered with the program; merged at step 14.
        PlugInManager::placeDeliveredDescriptions(GetShippedPluginsFolder(false));
    }
    // 6.2 - 6.3 Example projects, flat into the project folder.
    const QString projectFolder = GetProjectFolder(true);
    QDir().mkpath(projectFolder);
    for (const QString &file : filesBelow(GetExamplesFolder(true)))
        CopyFileIfMissing(file, projectFolder + QFileInfo(file).fileName());
    // 6.4 - 6.5 Structure configurations other than the structure names.
    const QString userFolder = GetUserConfigFolder(true);
    QDir().mkpath(userFolder);
    const QString namesStem = FilenameWithoutExt(GetPreDefinedStructureNamesFile()).toLower();
    const QStringList shipped = filesBelow(GetShippedConfigFolder(true));
    for (const QString &file : shipped)
        if (FilenameWithoutExt(file).toLower() != namesStem)
            CopyFileIfMissing(file, userFolder + QFileInfo(file).fileName());
    // 6.6 A shipped configuration with a greater version replaces the user's.
    for (const QString &file : shipped) {
        if (FilenameWithoutExt(file) == QLatin1String("StructureNames"))
            continue;
        const QString user = userFolder + QFileInfo(file).fileName();
        if (!IsExistingFile(user) || configVersion(file) <= configVersion(user))
            continue;
        // Replaced in one step, so a failed copy keeps the user's file.
        CopyFileChecked(file, user, false);
    }
}

QWidgetList MQuiroProgram::forms() const
{
    QWidgetList result;
    if (m_main)
        result.append(m_main.get());
    for (const auto &form : m_forms)
        result.append(form.get());
    return result;
}

void MQuiroProgram::freed(const char *name)
{
    if (onFreed)
        onFreed(QString::fromLatin1(name));
}

void MQuiroProgram::shutDown()
{
    if (!m_started)
        return;
    m_started = false;
    // 1. - 4.
    if (QuiroActionClass *action = GetQuiroActionClass())
        action->ProgramEndBegin();
    // No update thread outlives the objects it reads.
    KvoThread::terminateAllThreads();
    m_lock->unlock();
    m_lock.reset();
    FreeExceptionHandler();
    freed("MExceptionClass");
    FreeTraceLog();
    freed("KvoTraceToolWrapper");
    // 5. The settings go while the action class still answers for the
    // write rights.
    FreePlugInManager();
    freed("PlugInManager");
    FreeDBSettings();
    freed("TDBSettings");
    FreeQuiroSettings();
    freed("Settings");
    FreeQuiroActionClass();
    freed("QuiroActionClass");
    quiro::FreeProjectManagement();
    freed("MProjectManagement");
    FreeProjectModification();
    freed("ProjectModificationClass");
    FreeQuiroFrontend();
    freed("QuiroFrontendClass");
    // 6. The forms, then what the unit initialisations made, in reverse.
    m_forms.clear();
    m_main.reset();
    FreeDataAquisition();
    freed("TProjektBildstrukturFormDataAquisition");
    FreeVersionUpdater();
    freed("VersionUpdaterClass");
    // Last: freeing it deletes the temporary files of the run.
    FreeTempFilenameHandler();
}
