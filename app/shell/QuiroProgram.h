#pragma once

// The base application's entry sequence: one running instance, the global
// objects in their fixed order, the first-start copies into the user's
// folders, the language and the forms; and the shut-down that frees it all
// in the fixed order again.

#include <QString>
#include <QWidgetList>

#include <functional>
#include <memory>
#include <vector>

class QLockFile;
class QWidget;
class THauptform;

class MQuiroProgram
{
public:
    // The exit code of a start refused because another instance runs.
    static constexpr int ExitAlreadyRunning = 1;

    MQuiroProgram();
    // Shuts down when started.
    ~MQuiroProgram();
    MQuiroProgram(const MQuiroProgram &) = delete;
    MQuiroProgram &operator=(const MQuiroProgram &) = delete;

    // 0 when the program runs; ExitAlreadyRunning (after the message, with
    // nothing created) when another instance holds the lock.
    int startUp();
    void shutDown();
    bool isStarted() const { return m_started; }

    THauptform *mainWindow() const { return m_main.get(); }
    // Every form made by the start-up, the main window first.
    QWidgetList forms() const;

    // Told the name of each global object after it has been freed.
    std::function<void(const QString &name)> onFreed;

    // The lock file that keeps a second instance out.
    static QString lockFileName();

    // Copies the data a first start needs into the user's folders; failed
    // copies are skipped.
    static void firstStartCopies();

private:
    template <typename T>
    T *addForm();
    void createForms();
    void freed(const char *name);

    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<THauptform> m_main;
    std::vector<std::unique_ptr<QWidget>> m_forms;
    bool m_started = false;
};
