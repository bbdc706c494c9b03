#pragma once

// A runner for tests: records what would have been started or opened and
// answers from fields the test sets. With passThrough it also runs programs
// for real (to drive a small test program) while still recording them.

#include "common/system/Runner.h"

#include <QList>

#include <functional>

class MRecordingRunner : public MRunner
{
public:
    struct Call
    {
        enum class Kind { Start, Run, Open };
        Kind kind;
        QString program; // the program, or the address opened
        QStringList arguments;
        QString workingFolder;
    };

    QList<Call> calls;
    bool passThrough = false;
    bool answer = true;
    int exitCode = 0;
    // Runs for each Run call before it answers (to play the program's part).
    std::function<void(const Call &)> onRun;

    bool start(const QString &program, const QStringList &arguments,
               const QString &workingFolder) override
    {
        calls.append({Call::Kind::Start, program, arguments, workingFolder});
        return passThrough ? real_.start(program, arguments, workingFolder) : answer;
    }

    bool run(const QString &program, const QStringList &arguments, const QString &workingFolder,
             int &code) override
    {
        calls.append({Call::Kind::Run, program, arguments, workingFolder});
        if (passThrough)
            return real_.run(program, arguments, workingFolder, code);
        if (onRun)
            onRun(calls.last());
        if (answer)
            code = exitCode;
        return answer;
    }

    bool openWithSystem(const QUrl &url) override
    {
        calls.append({Call::Kind::Open, url.toString(), {}, {}});
        return answer;
    }

private:
    MProcessRunner real_;
};

// Installs a recording runner for the lifetime of the guard.
class RecordingRunnerGuard
{
public:
    RecordingRunnerGuard()
    {
        auto recording = std::make_unique<MRecordingRunner>();
        runner_ = recording.get();
        previous_ = setRunner(std::move(recording));
    }
    ~RecordingRunnerGuard() { setRunner(std::move(previous_)); }
    RecordingRunnerGuard(const RecordingRunnerGuard &) = delete;
    RecordingRunnerGuard &operator=(const RecordingRunnerGuard &) = delete;

    MRecordingRunner *operator->() const { return runner_; }
    MRecordingRunner &operator*() const { return *runner_; }

private:
    MRecordingRunner *runner_ = nullptr;
    std::unique_ptr<MRunner> previous_;
};
