#include "engine/control/startup/EngineStartup.h"

#include "common/enginehelpers/EngineHooks.h"
#include "common/files/ProgramFolders.h"
#include "engine/calibration/CalibrationInputForm.h"
#include "engine/calibration/CalibrationInputFormXY.h"
#include "engine/calibration/PictureHandlingClass.h"
#include "engine/control/forms/AbstandsForm.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/forms/AppMainform.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/ExceptionClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/KoordinateneingabeDlg.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/actions/MenuHandlerClass.h"
#include "engine/control/startup/PreviewFacade.h"
#include "engine/control/forms/SettingsForm.h"
#include "engine/control/actions/TimerOperationenKlasse.h"
#include "engine/control/forms/VorlageForm.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/elements/ConstructionHelp.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/elements/TextObjektInputForm.h"
#include "engine/files/ExcelClass.h"
#include "engine/files/IDMigrator.h"
#include "engine/files/Konstanten.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/ProjectMigrationClass.h"
#include "engine/files/Settings.h"
#include "engine/files/TempFilenameHandler.h"
#include "engine/files/UpdateNotice.h"
#include "engine/files/XMLObject.h"
#include "engine/model/GroupMigrator.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ItemGroup.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include "project/db/DBSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

struct EngineState
{
    bool running = false;
    TImageEnVect *surface = nullptr;
    std::unique_ptr<QTranslator> translator;
    // The engine forms in creation order: owned here, or freed through
    // their own global.
    struct Form
    {
        QString name;
        std::unique_ptr<QWidget> owned;
        void (*freeGlobal)() = nullptr;
    };
    std::vector<Form> forms;
    QPointer<TvxVorlageForm> vorlage;
    std::unique_ptr<vxZeichenObjekt_InteractionClass> drawing;
    bool kindsRegistered = false;
};

EngineState &state()
{
    static EngineState s;
    return s;
}

void step(const QString &name)
{
    if (EngineStepProbe())
        EngineStepProbe()(name);
}

void logCreate(const QString &name)
{
    EngineLifecycleLog().append(QStringLiteral("create ") + name);
}

// Runs one freeing step; whatever it throws is swallowed so that the next
// step still runs.
template <typename F>
void freeStep(const QString &name, F &&free)
{
    try {
        step(QStringLiteral("free ") + name);
        free();
    } catch (...) {
    }
    EngineLifecycleLog().append(QStringLiteral("free ") + name);
}

// The language of the settings file picks a Qt translation from the
// install's translations folder; only a code of letters names a file.
void switchLanguage()
{
    EngineState &s = state();
    twSettings *probe = CreateSettings();
    probe->Load();
    const QString code = probe->LDisplaySettings.Language.trimmed();
    FreeSettings();
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{1,8}$"));
    if (!letters.match(code).hasMatch())
        return;
    auto translator = std::make_unique<QTranslator>();
    const QString folder
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
    if (!translator->load(QStringLiteral("ovista_") + code.toLower(), folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    s.translator = std::move(translator);
}

template <typename F>
F *addForm(const QString &name, const QString &caption = QString())
{
    auto form = std::make_unique<F>();
    F *raw = form.get();
    if (!caption.isEmpty())
        raw->setWindowTitle(caption);
    state().forms.push_back({name, std::move(form)});
    logCreate(name);
    return raw;
}

// A form that lives in a global of its own.
void addGlobalForm(const QString &name, void (*free)())
{
    state().forms.push_back({name, nullptr, free});
    logCreate(name);
}

// The host hooks are read when they fire, so a host may set them at any time.
void fireHostHook(std::function<void()> MEngineHostHooks::*hook)
{
    const std::function<void()> &h = engineHostHooks().*hook;
    if (h)
        h();
}

void wireActionHooks(twActionClass &actions)
{
    actions.OnActionChanged = [](CommonStructs::vxAktion, CommonStructs::vxAktion) {
        fireHostHook(&MEngineHostHooks::OnActionChanged);
    };
    actions.OnElementSelected = [](twBase *) { fireHostHook(&MEngineHostHooks::OnElementSelected); };
    actions.OnAllElementsDeselected = [] { fireHostHook(&MEngineHostHooks::OnAllElementsDeselected); };
}

void wireTextDialogHooks(TvxTextObjektInputForm &text)
{
    const auto relay = [](std::function<void()> MEngineHostHooks::*hook) {
        return [hook](QObject *) { fireHostHook(hook); };
    };
    text.hooks.OnFontArial = relay(&MEngineHostHooks::OnFontArial);
    text.hooks.OnFontVerdana = relay(&MEngineHostHooks::OnFontVerdana);
    text.hooks.OnFontTimesNewRoman = relay(&MEngineHostHooks::OnFontTimesNewRoman);
    text.hooks.OnTextSizeKlein = relay(&MEngineHostHooks::OnTextSizeKlein);
    text.hooks.OnTextSizeMittel = relay(&MEngineHostHooks::OnTextSizeMittel);
    text.hooks.OnTextSizeGross = relay(&MEngineHostHooks::OnTextSizeGross);
}

void registerKinds()
{
    RegisterMeasuredKinds();
    twItemGroup::registerKind();
    state().kindsRegistered = true;
}

void unregisterKinds()
{
    if (!state().kindsRegistered)
        return;
    state().kindsRegistered = false;
    twItemGroup::unregisterKind();
}

struct Singleton
{
    const char *name;
    void (*create)();
    void (*free)();
};

// The engine's service objects, created and freed in this order.
const Singleton kSingletons[] {
    {"temporary files", [] { vxTempFilenameHandlerU::CreateEngineTempHandlers(); },
        [] { vxTempFilenameHandlerU::FreeEngineTempHandlers(); }},
    {"stopwatch", [] { CreateTimerOperationen(); }, [] { FreeTimerOperationen(); }},
    {"construction help", [] { CreatevxConstructionHelp()->showvxConstructionHelp = false; },
        [] { FreevxConstructionHelp(); }},
    {"element classifier", [] { CreateElementClassifying(); }, [] { FreeElementClassifying(); }},
    {"group migrator", [] { CreateGroupMigrator(); }, [] { FreeGroupMigrator(); }},
    {"load/save commands", [] { CreateLoadSaveClass(); }, [] { FreeLoadSaveClass(); }},
    {"spreadsheet link", [] { CreateExcelClass(); }, [] { FreeExcelClass(); }},
    {"action class", [] { wireActionHooks(*CreateActionClass()); }, [] { FreeActionClass(); }},
    {"zoom operations", [] { CreateZoomOperation(); }, [] { FreeZoomOperation(); }},
    {"front end", [] { CreateFrontEnd(); }, [] { FreeFrontEnd(); }},
    {"project migration", [] { CreateProjectMigartionClass(); }, [] { FreeProjectMigartionClass(); }},
    {"ID migrator", [] { CreateIDMigrator(); }, [] { FreeIDMigrator(); }},
    // Class methods only: there is no object to hold.
    {"file utilities", [] {}, [] {}},
    {"project file access", [] { CreateIOInterface(); }, [] { FreeIOInterface(); }},
    {"picture handling", [] { CreatePictureHandling(); }, [] { FreePictureHandling(); }},
    {"menu handler", [] { CreateMenuHandler(); }, [] { FreeMenuHandler(); }},
    {"element kinds", registerKinds, unregisterKinds},
};

void createSingletons()
{
    for (const Singleton &one : kSingletons) {
        const QString name = QString::fromLatin1(one.name);
        step(QStringLiteral("create ") + name);
        one.create();
        logCreate(name);
    }
}

void freeSingletons()
{
    for (const Singleton &one : kSingletons)
        freeStep(QString::fromLatin1(one.name), one.free);
}

// The product texts, again after the language switch and at the end of the
// start, so that the language's texts win.
void loadProductStrings()
{
    vxKonstanten::SetApplicationName(QCoreApplication::translate("EngineStartup", "Quiro"));
    EngineStartValues &values = GetEngineStartValues();
    values.furtherProjectExtensions = {QStringLiteral("xml")};
    // The database settings' extension without its dot ("mdb").
    const TDBSettings *database = GetDBSettings();
    values.databaseExtension
        = (database ? database->GetDatabaseExtension() : TDBSettings().GetDatabaseExtension()).mid(1, 3);
}

// What the common routines ask of the running engine.
void setStartHooks()
{
    EngineStartValues &values = GetEngineStartValues();
    values.currentFileName = [] {
        const twProjectManagementClass *project = isProjectManagementCreated() ? getProjectManagement() : nullptr;
        return project ? project->ProjektFilename() : QString();
    };
    values.languageCode = [] {
        const twSettings *settings = GetSettings();
        return settings ? settings->LDisplaySettings.Language : QString();
    };
}

// False when the update notice stopped the start.
bool startSteps(TImageEnVect *Vect)
{
    EngineState &s = state();
    createSingletons();

    step(QStringLiteral("product strings"));
    loadProductStrings();
    GetEngineStartValues().registryKey = QString::fromUtf16(kEngineRegistryKey);
    setStartHooks();

    step(QStringLiteral("exception hook"));
    vxEngineStartU::CreateExceptionHook();
    logCreate(QStringLiteral("exception hook"));

    step(QStringLiteral("folders"));
    GetEngineStartValues().templateDatabaseFolder = DefaultTemplateDatabaseFolder();
    // Made with every missing parent when it is not there yet.
    GetCommonDataFolder(true);

    // Before anything reads the settings; its markers live in the folder
    // just made.
    step(QStringLiteral("update notice"));
    if (!MUpdate::IntegrityTest())
        return false;

    step(QStringLiteral("language"));
    switchLanguage();
    loadProductStrings();

    step(QStringLiteral("forms"));
    TAppMainform *host = addForm<TAppMainform>(QStringLiteral("host main form"));
    TGUIControlForm *main = addForm<TGUIControlForm>(QStringLiteral("main form"));
    TvxTextObjektInputForm *text = CreateTextObjektInputForm();
    text->setWindowTitle(QCoreApplication::translate("EngineStartup", " Text"));
    wireTextDialogHooks(*text);
    addGlobalForm(QStringLiteral("text form"), FreeTextObjektInputForm);
    addForm<TKoordinateneingabeDlg>(
        QStringLiteral("value entry"), QCoreApplication::translate("EngineStartup", "Wert eingeben"));
    TGUIControlFormOutSourced *tools = addForm<TGUIControlFormOutSourced>(QStringLiteral("tool form"));
    main->setToolForm(tools);
    addForm<TCalibrationInputFormXY>(QStringLiteral("calibration value XY"),
        QCoreApplication::translate("EngineStartup", " Kalibrierungswert eingeben"));
    s.vorlage = addForm<TvxVorlageForm>(QStringLiteral("template dialog"));
    CreateSettingsForm();
    addGlobalForm(QStringLiteral("settings form"), FreeSettingsForm);
    addForm<TAbstandsForm>(
        QStringLiteral("distance entry"), QCoreApplication::translate("EngineStartup", " Abstand"));
    addForm<TCalibrationInputForm>(QStringLiteral("calibration value"),
        QCoreApplication::translate("EngineStartup", " Kalibrierungswert eingeben"));
    getMenuHandler()->connectMenus(main);

    step(QStringLiteral("GUI state"));
    CreateLogicalControl();
    logCreate(QStringLiteral("logical control"));
    CreateLogicalFrontend();
    logCreate(QStringLiteral("GUI state switching"));
    twControlObjectX *control = CreateControlObject();
    logCreate(QStringLiteral("controller"));

    step(QStringLiteral("project"));
    if (!Vect)
        Vect = main->pb;
    s.surface = Vect;
    twProjectManagementClass *project = CreateProjectManagement();
    logCreate(QStringLiteral("project"));
    const QSize size = Vect && Vect->width() > 1 ? Vect->size() : QSize(800, 600);
    project->setZoomObject(
        std::make_unique<twZoomObject>(MPunkt {double(size.width()), double(size.height())},
            MPunkt {double(size.width()), double(size.height())}));

    step(QStringLiteral("settings"));
    CreateSettings();
    logCreate(QStringLiteral("settings"));

    step(QStringLiteral("drawing interaction"));
    s.drawing
        = std::make_unique<vxZeichenObjekt_InteractionClass>(vxZeichenObjekt_InteractionClass::EmptyTag {});
    logCreate(QStringLiteral("drawing interaction"));
    vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;
    s.drawing->init(Vect);
    if (!project->initialize())
        throw std::runtime_error("the project object did not initialise");
    project->setDrawObj(s.drawing.get());
    project->setPaintBox(Vect);
    MZoomObjectLinks links = project->ZoomObj()->links();
    links.activeSurface = [] {
        const twProjectManagementClass *running = getProjectManagement();
        return running ? running->PaintBox() : nullptr;
    };
    project->ZoomObj()->setLinks(std::move(links));
    vxZeichenObjekt_InteractionClass::setInstance(s.drawing.get());

    step(QStringLiteral("load settings"));
    GetSettings()->Load();
    getFrontEnd()->Init();
    s.drawing->initPB(Vect);

    step(QStringLiteral("attach surface"));
    if (Vect != main->pb) {
        main->attachSurface(Vect);
        Vect->LSelectionColor = 0xFF00FF;
        Vect->LSelectionBrushStyle = imageview::TBrushStyle::bsDiagCross;
        Vect->LSelectionPenStyle = TPenStyle::psSolid;
        Vect->LSelectionPenWidth = 2;
    }
    vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;

    step(QStringLiteral("program started"));
    // The database edition, as the clean database and the command line say.
    twXMLObject::isMDBVersion = getActionClass()->isMDBVersion();
    getActionClass()->ProgramStarted();
    control->initialize();

    const QString caption = EngineMainCaption();
    host->setWindowTitle(caption);
    GetSettings()->LDisplaySettings.ProgramName = caption;
    getFrontEnd()->preStart();
    loadProductStrings();

    step(QStringLiteral("mouse enter"));
    Vect->DrawObjectText_Quiro_Style = false;
    main->pbMouseEnter(Vect);
    return true;
}

} // namespace

QStringList &EngineLifecycleLog()
{
    static QStringList log;
    return log;
}

std::function<void(const QString &)> &EngineStepProbe()
{
    static std::function<void(const QString &)> probe;
    return probe;
}

QString EngineMainCaption()
{
    return vxKonstanten::GetApplicationName() + QLatin1Char(' ')
        + QCoreApplication::translate("EngineStartup", "2013");
}

bool isEngineRunning()
{
    return state().running;
}

TImageEnVect *EngineSurface()
{
    return state().running ? state().surface : nullptr;
}

TvxVorlageForm *getVorlageForm()
{
    return state().vorlage;
}

void EngineStart(TImageEnVect *Vect)
{
    if (state().running)
        EngineStop(state().surface);
    state().running = true;
    try {
        if (!startSteps(Vect))
            EngineStop(state().surface ? state().surface : Vect);
    } catch (...) {
        EngineStop(state().surface ? state().surface : Vect);
        throw;
    }
}

void EngineStop(TImageEnVect *Vect)
{
    EngineState &s = state();
    if (!s.running)
        return;
    if (!QCoreApplication::instance()) {
        // Too late: the engine's forms and surfaces cannot be freed once the
        // application object is gone. They are left to the ending process;
        // nothing is freed twice at exit.
        for (EngineState::Form &form : s.forms)
            (void)form.owned.release();
        s.forms.clear();
        (void)s.drawing.release();
        (void)s.translator.release();
        s.surface = nullptr;
        s.running = false;
        return;
    }
    if (!Vect)
        Vect = s.surface;
    TGUIControlForm *main = TGUIControlForm::instance();
    freeStep(QStringLiteral("drawing updates"), [&] {
        if (s.drawing && s.drawing->PaintBox())
            s.drawing->PaintBox()->setUpdatesEnabled(false);
    });
    freeStep(QStringLiteral("controller"), [] { FreeControlObject(); });
    freeStep(QStringLiteral("settings"), [] { FreeSettings(); });
    freeStep(QStringLiteral("project"), [] { FreeProjectManagement(); });
    freeStep(QStringLiteral("drawing interaction"), [&] {
        if (vxZeichenObjekt_InteractionClass::instance() == s.drawing.get())
            vxZeichenObjekt_InteractionClass::setInstance(nullptr);
        s.drawing.reset();
    });
    freeStep(QStringLiteral("logical control"), [] { FreeLogicalControl(); });
    freeStep(QStringLiteral("GUI state switching"), [] { FreeLogicalFrontend(); });
    freeStep(QStringLiteral("exception hook"), [] { vxEngineStartU::FreeExceptionHook(); });
    freeSingletons();
    freeStep(QStringLiteral("detach surface"), [&] {
        if (main && Vect && Vect != main->pb)
            main->detachSurface(Vect);
        if (Vect)
            Vect->setUpdatesEnabled(true);
    });
    // Each form on its own, in the order they were created.
    for (EngineState::Form &form : s.forms)
        freeStep(form.name, [&form] {
            if (form.freeGlobal)
                form.freeGlobal();
            form.owned.reset();
        });
    s.forms.clear();
    freeStep(QStringLiteral("language"), [&] {
        if (s.translator)
            QCoreApplication::removeTranslator(s.translator.get());
        s.translator.reset();
    });
    ResetEngineStartValues();
    s.surface = nullptr;
    s.running = false;
}
