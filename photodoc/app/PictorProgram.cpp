#include "photodoc/app/PictorProgram.h"

#include "app/acquisition/PreviewPictureF.h"
#include "app/core/ExceptionClass.h"
#include "app/core/ProgressF.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/ShellUtilities.h"
#include "common/files/FileUtilities.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/FImportOrder.h"
#include "photodoc/app/InfoForm.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/app/ProjektBildstrukturFormDataAquisitionPictor.h"
#include "photodoc/app/getIntSpinForm.h"
#include "photodoc/app/getStringForm.h"
#include "photodoc/layouts/LayoutDesignerOptionDialog.h"
#include "photodoc/print/DruckVorschauF.h"
#include "photodoc/print/exportPagesDialog.h"
#include "photodoc/view/MainformStitcher.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>

namespace {

MPictorProgram *g_current = nullptr;

// The folder of the project database with its trailing separator; empty
// for no database.
QString databaseFolder(const QString &database)
{
    if (database.isEmpty())
        return {};
    return WithTrailingSeparator(QFileInfo(NormalizeSeparators(database)).path());
}

} // namespace

MPictorProgram::MPictorProgram()
{
    auto adapter = std::make_unique<TProjektBildstrukturFormDataAquisitionPictor>();
    m_adapter = adapter.get();
    InstallDataAquisition(std::move(adapter));
}

MPictorProgram::~MPictorProgram()
{
    m_forms.clear();
    m_main.reset();
    FreeExceptionHandler();
    FreeProjectModification();
    // The opened project closes while the adapter still answers for the
    // database.
    if (GetDataAquisition() == m_adapter) {
        m_adapter->freeOpenedProject();
        FreeDataAquisition();
    }
    ClearPictorValues();
    if (g_current == this)
        g_current = nullptr;
}

MPictorProgram *MPictorProgram::current()
{
    return g_current;
}

void MPictorProgram::step(const QString &name)
{
    if (onStep)
        onStep(name);
}

int MPictorProgram::run(const QStringList &arguments)
{
    g_current = this;
    // 2. Faults that reach the loop are asked about; Yes closes the main
    // window, so the loop ends and the end steps still write the result.
    CreateExceptionHandler([this] {
        if (m_main)
            m_main->close();
    });
    // 3.
    if (!ReadPictorStartFile(arguments.value(1), true))
        return 0;
    // 4. - 7.
    CreateProjectModification();
    m_adapter->getDB().SetProjectPath(databaseFolder(PictorStartValues().ProjectDatabase));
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

template <typename T>
T *MPictorProgram::addForm()
{
    auto form = std::make_unique<T>();
    T *raw = form.get();
    m_forms.push_back(std::move(form));
    step(QString::fromLatin1(T::staticMetaObject.className()).section(u':', -1));
    return raw;
}

void MPictorProgram::createForms()
{
    m_main = std::make_unique<TAuswertungF>();
    step(QStringLiteral("TAuswertungF"));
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
    QObject::connect(m_main.get(), &TAuswertungF::closed, &loop, &QEventLoop::quit);
    m_main->show();
    m_main->activateWindow();
    if (m_main->isVisible())
        loop.exec();
}

QWidgetList MPictorProgram::forms() const
{
    QWidgetList result;
    if (m_main)
        result.append(m_main.get());
    for (const auto &form : m_forms)
        result.append(form.get());
    return result;
}
