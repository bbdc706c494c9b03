#include "photodoc/app/PictorProgram.h"

#include "app/acquisition/PreviewPictureF.h"
#include "app/core/ExceptionClass.h"
#include "app/core/ProgressF.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/ShellUtilities.h"
#include "common/plugin/ModuleExchange.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/startup/PreviewFacade.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/FImportOrder.h"
#include "photodoc/app/InfoForm.h"
#include "photodoc/app/PictorController.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/app/ProjektBildstrukturFormDataAquisitionPictor.h"
#include "photodoc/app/getIntSpinForm.h"
#include "photodoc/app/getStringForm.h"
#include "photodoc/layouts/LayoutDesignerOptionDialog.h"
#include "photodoc/print/DruckVorschauF.h"
#include "photodoc/print/exportPagesDialog.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/MainformStitcher.h"

#include <QEventLoop>
#include <QPointer>

namespace {

MPictorProgram *g_current = nullptr;

} // namespace

MPictorProgram::MPictorProgram()
{
    auto adapter = std::make_unique<TProjektBildstrukturFormDataAquisitionPictor>();
    m_adapter = adapter.get();
    InstallDataAquisition(std::move(adapter));
}

MPictorProgram::~MPictorProgram()
{
    clearForms();
    m_main = nullptr;
    // The main window's front end and actions end with the run, while the
    // application still lives.
    photodoc::FreeFrontendClass();
    photodoc::FreeActionClass();
    FreeExceptionHandler();
    FreeProjectModification();
    // The opened project closes while the adapter still answers for the
    // database.
    if (GetDataAquisition() == m_adapter) {
        m_adapter->freeOpenedProject();
        FreeDataAquisition();
    }
    ClearPictorValues();
    if (m_facadeInstalled)
        setPreviewFacade(nullptr);
    if (g_current == this)
        g_current = nullptr;
}

MPictorProgram *MPictorProgram::current()
{
    return g_current;
}

int MPictorProgram::run(const QStringList &arguments)
{
    g_current = this;
    // 2. Faults that reach the loop are asked about; Yes closes the main
    // window, so the loop ends and the end steps still write the result.
    CreateExceptionHandler([this] {
        if (!m_main)
            return;
        // Ending after a fault asks nothing more.
        if (MPictorController *controller = m_main->controller())
            controller->ForceClose = true;
        m_main->close();
    });
    // 3.
    // Without a start file the base application gets no result and hears
    // of the failure from the exit code.
    if (!ReadPictorStartFile(arguments.value(1), true))
        return 1;
    // 4. - 7.
    CreateProjectModification();
    // Pictures are checked out for printing and export with their sketch
    // drawn in, which the measuring engine does through its facade.
    if (!previewFacade()) {
        installEngineFacade();
        m_facadeInstalled = true;
    }
    m_adapter->getDB().SetProjectPath(ModuleDatabaseFolder(PictorStartValues().ProjectDatabase));
    PictorResultValues().ProjectFile.clear();
    ChooseLanguage();
    // 8. - 9.
    createForms();
    runMessageLoop();
    step(QStringLiteral("message loop"));
    // 10.
    FreeProjectModification();
    step(QStringLiteral("ProjectModificationClass"));
    // 11. - 13.
    WritePictorResult();
    step(QStringLiteral("result"));
    return 0;
}

void MPictorProgram::createForms()
{
    m_main = addForm<TAuswertungF>();
    addForm<photodoc::TMainformStitcher>();
    addForm<TDruckVorschauF>();
    addForm<TPreviewPictureF>();
    addForm<TProgressF>();
    addForm<TgetStringForm>();
    addForm<TInfoForm>();
    addForm<TgetIntSpinForm>();
    addForm<TexportPagesDialog>();
    addForm<TLayoutDesignerOptionDialog>();
    addForm<TFImportOrder>();
}

void MPictorProgram::runMessageLoop()
{
    QEventLoop loop;
    QObject::connect(m_main, &TAuswertungF::closed, &loop, &QEventLoop::quit);
    m_main->show();
    m_main->activateWindow();
    if (m_main->isVisible())
        loop.exec();
}
