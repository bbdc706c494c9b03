#pragma once

// The one way the suite starts other programs and opens files or addresses
// with the desktop. The process runner does it for real; tests install a
// recording one.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class MRunner
{
public:
    virtual ~MRunner() = default;

    // Starts program with the arguments as they stand (no shell) in
    // workingFolder (empty: the caller's current folder) and does not wait.
    virtual bool start(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) = 0;

    // As start, then waits for the program to end; exitCode is its exit code
    // (-1 when it crashed). The wait runs an event loop of its own, so queued
    // signals keep being delivered meanwhile.
    virtual bool run(const QString &program, const QStringList &arguments,
                     const QString &workingFolder, int &exitCode) = 0;

    // Opens a file or an address with the desktop's default application.
    virtual bool openWithSystem(const QUrl &url) = 0;
};

// Starts real processes through QProcess and opens through QDesktopServices.
class MProcessRunner : public MRunner
{
public:
    bool start(const QString &program, const QStringList &arguments,
               const QString &workingFolder) override;
    bool run(const QString &program, const QStringList &arguments, const QString &workingFolder,
             int &exitCode) override;
    bool openWithSystem(const QUrl &url) override;
};

// The runner in use: a process runner until another is installed.
MRunner &runner();

// Installs a runner (null: back to the process runner); answers the previous
// one, so that a test can put it back.
std::unique_ptr<MRunner> setRunner(std::unique_ptr<MRunner> replacement);
