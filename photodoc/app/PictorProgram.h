#pragma once

// The photo report's entry sequence: the start file read, the project
// tracker and database path set, the language chosen, the windows created
// in their fixed order, the message loop run until the main window closes,
// and the result file written from what the closing left. Tests drive it
// in-process.

#include <QString>
#include <QStringList>
#include <QWidgetList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TAuswertungF;
class TProjektBildstrukturFormDataAquisitionPictor;

class MPictorProgram
{
public:
    // Installs the picture-structure adapter, as the program's start does
    // before anything else.
    MPictorProgram();
    // Frees the windows and the adapter and clears the program-wide values.
    ~MPictorProgram();
    MPictorProgram(const MPictorProgram &) = delete;
    MPictorProgram &operator=(const MPictorProgram &) = delete;

    // The whole run for the command line (arguments[1] is the start file);
    // answers the exit code. Without a readable start file it ends at once:
    // no window, no result file.
    int run(const QStringList &arguments);

    TProjektBildstrukturFormDataAquisitionPictor *adapter() const { return m_adapter; }
    TAuswertungF *mainWindow() const { return m_main.get(); }
    // Every window of the run, in the order of creation.
    QWidgetList forms() const;
    template <typename T>
    T *form() const
    {
        for (QWidget *widget : forms())
            if (auto *found = qobject_cast<T *>(widget))
                return found;
        return nullptr;
    }

    // Told each step by name: every window's class after it is made,
    // "message loop" when the loop has ended, "ProjectModificationClass"
    // after the tracker is freed, and "result" after the result file.
    std::function<void(const QString &step)> onStep;

    // The running program; null outside a run.
    static MPictorProgram *current();

private:
    template <typename T>
    T *addForm();
    void createForms();
    void runMessageLoop();
    void step(const QString &name);

    TProjektBildstrukturFormDataAquisitionPictor *m_adapter = nullptr;
    std::unique_ptr<TAuswertungF> m_main;
    std::vector<std::unique_ptr<QWidget>> m_forms;
};
