#pragma once

// The form designer's entry sequence: the start file read, the windows
// created in their fixed order, the project opened through the designer's
// adapter with its node "QF-Definitionssatz" made sure of, the main window
// run, the project closed and the result file written. Tests drive it
// in-process.

#include "app/core/ProgramForms.h"

#include <QString>
#include <QStringList>

#include <memory>

class MQFSystemTexts;
class MQuillformMediaForms;
class MQuillformStores;
class TFExport;
class TFMain;
class TProjektBildstrukturFormDataAquisitionQuillform;

class MQuillformProgram : public MProgramForms
{
public:
    // Creates the settings object and installs the designer's adapter, as
    // the program's units do before the sequence runs.
    MQuillformProgram();
    // Closes what is still open, frees the windows, the adapter and the
    // settings (which writes them) and clears the program-wide values.
    ~MQuillformProgram() override;
    MQuillformProgram(const MQuillformProgram &) = delete;
    MQuillformProgram &operator=(const MQuillformProgram &) = delete;

    // The whole run for the command line (arguments[1] is the start file);
    // answers the exit code: 0 after a run, 1 when the start file is
    // missing or unusable, which a message names with its fault; then no
    // window is shown and no result file is written.
    int run(const QStringList &arguments);

    TProjektBildstrukturFormDataAquisitionQuillform *adapter() const { return m_adapter; }
    TFMain *mainWindow() const { return m_main; }

    // The steps told to onStep: every window's class after it is made,
    // "main window" just before the main window runs, "shut-down" after
    // the project is closed and "result" after the result file.

    // The running program; null outside a run.
    static MQuillformProgram *current();

private:
    void createForms();
    void openProject();
    void closeProject();
    // Gives the template manager, the media cells and the export dialog the
    // project side.
    void wireStores();

    TProjektBildstrukturFormDataAquisitionQuillform *m_adapter = nullptr;
    TFMain *m_main = nullptr; // the first of the forms
    TFExport *m_export = nullptr;
    std::unique_ptr<MQuillformStores> m_stores;
    std::unique_ptr<MQuillformMediaForms> m_mediaForms;
    std::unique_ptr<MQFSystemTexts> m_systemTexts;
};
