#include "common/system/Runner.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>

namespace {

std::unique_ptr<MRunner> &installedRunner()
{
    static std::unique_ptr<MRunner> current;
    return current;
}

} // namespace

bool MProcessRunner::start(const QString &program, const QStringList &arguments,
                           const QString &workingFolder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    return process.startDetached();
}

bool MProcessRunner::run(const QString &program, const QStringList &arguments,
                         const QString &workingFolder, int &exitCode)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return false;
    if (QCoreApplication::instance()) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec();
    } else {
        process.waitForFinished(-1);
    }
    exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return true;
}

bool MProcessRunner::openWithSystem(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

MRunner &runner()
{
    std::unique_ptr<MRunner> &current = installedRunner();
    if (!current)
        current = std::make_unique<MProcessRunner>();
    return *current;
}

std::unique_ptr<MRunner> setRunner(std::unique_ptr<MRunner> replacement)
{
    std::unique_ptr<MRunner> previous = std::move(installedRunner());
    installedRunner() = std::move(replacement);
    return previous;
}
