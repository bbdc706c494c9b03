#pragma once

// The photo report's entry sequence: the start file read, the project
// tracker and database path set, the language chosen, the windows created
// in their fixed order, the message loop run until the main window closes,
// and the result file written from what the closing left. Tests drive it
// in-process.

#include "app/core/ProgramForms.h"

#include <QString>
#include <QStringList>

class TAuswertungF;
class TProjektBildstrukturFormDataAquisitionPictor;

class MPictorProgram : public MProgramForms
{
public:
    // Installs the picture-structure adapter, as the program's start does
    // before anything else.
    MPictorProgram();
    // Frees the windows and the adapter and clears the program-wide values.
    ~MPictorProgram() override;
    MPictorProgram(const MPictorProgram &) = delete;
    MPictorProgram &operator=(const MPictorProgram &) = delete;

    // The whole run for the command line (arguments[1] is the start file);
    // answers the exit code. Without a readable start file it ends at once
    // with exit code 1: no window, no result file.
    int run(const QStringList &arguments);

    TProjektBildstrukturFormDataAquisitionPictor *adapter() const { return m_adapter; }
    TAuswertungF *mainWindow() const { return m_main; }

    // The steps told to onStep: every window's class after it is made,
    // "message loop" when the loop has ended, "ProjectModificationClass"
    // after the tracker is freed, and "result" after the result file.

    // The running program; null outside a run.
    static MPictorProgram *current();

private:
    void createForms();
    void runMessageLoop();

    TProjektBildstrukturFormDataAquisitionPictor *m_adapter = nullptr;
    bool m_facadeInstalled = false;
    TAuswertungF *m_main = nullptr; // the first of the forms
};
