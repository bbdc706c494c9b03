#pragma once

// The measuring engine in its own window: the engine runs on its main
// form's own surface, the host main form shows it and takes over its panel
// and menu on the first activation, and a picture or project named on the
// command line is opened. Stopping frees the engine while the application
// object still lives.

#include "engine/control/startup/EngineFacade.h"

#include <QString>
#include <QStringList>

class TAppMainform;

class MOvistaProgram
{
public:
    // arguments: the command line without the program name.
    explicit MOvistaProgram(const QStringList &arguments = {});
    ~MOvistaProgram();
    MOvistaProgram(const MOvistaProgram &) = delete;
    MOvistaProgram &operator=(const MOvistaProgram &) = delete;

    // Starts the engine, shows and activates the window and opens the file
    // of the command line (a named file that is not there is told to the
    // user); false when the engine did not start.
    bool startUp();
    void shutDown();
    bool isStarted() const { return m_started; }

    TAppMainform *mainWindow() const;
    // The file of the command line: its last argument when that names an
    // existing file (quotes removed), else empty.
    QString commandLineFile() const;

private:
    // The last argument, quotes removed; empty without arguments.
    QString namedFile() const;

    MEngineFacade m_facade;
    QStringList m_arguments;
    bool m_started = false;
};
