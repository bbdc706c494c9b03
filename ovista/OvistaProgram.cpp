#include "ovista/OvistaProgram.h"

#include "common/system/Prompt.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/control/forms/AppMainform.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

MOvistaProgram::MOvistaProgram(const QStringList &arguments) : m_arguments(arguments) { }

MOvistaProgram::~MOvistaProgram()
{
    shutDown();
}

TAppMainform *MOvistaProgram::mainWindow() const
{
    return m_started ? TAppMainform::instance() : nullptr;
}

QString MOvistaProgram::namedFile() const
{
    if (m_arguments.isEmpty())
        return {};
    QString name = m_arguments.last();
    if (name.startsWith(u'"'))
        name.remove(0, 1);
    if (name.endsWith(u'"'))
        name.chop(1);
    return name;
}

QString MOvistaProgram::commandLineFile() const
{
    const QString name = namedFile();
    return !name.isEmpty() && QFileInfo(name).isFile() ? QFileInfo(name).absoluteFilePath() : QString();
}

bool MOvistaProgram::startUp()
{
    if (m_started)
        return true;
    // No host surface: the engine draws on its main form's own.
    if (!m_facade.EngineInitialize(nullptr))
        return false;
    m_started = true;
    if (twSettings *settings = GetSettings())
        settings->IsStandaloneVersion = true;
    TAppMainform *window = TAppMainform::instance();
    if (!window)
        return false;
    window->show();
    window->activateWindow();
    // Offscreen there is no window manager to activate the window; the
    // first activation takes the panel and menu over.
    window->FormActivate();
    const QString file = commandLineFile();
    if (file.isEmpty() && !namedFile().isEmpty())
        prompt().error(QCoreApplication::translate("MOvistaProgram", "Die Datei wurde nicht gefunden:\n%1")
                           .arg(QDir::toNativeSeparators(namedFile())),
            QString(), window);
    if (!file.isEmpty())
        if (twvxLoadSaveClass *loadSave = getLoadSaveClass()) {
            loadSave->LoadContent(file, false);
            // The first activation zooms to the limits after the file is
            // loaded: the whole photo is in view of the window once it is
            // laid out for the loaded photo.
            QTimer::singleShot(0, window, [] {
                if (twZoomOperationClass *zoom = getZoomOperation())
                    zoom->ZoomGrenzen();
            });
        }
    return true;
}

void MOvistaProgram::shutDown()
{
    if (!m_started)
        return;
    m_started = false;
    m_facade.EngineDeinitialize();
}
