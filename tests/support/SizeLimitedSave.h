#pragma once

// Runs a save in a forked child whose files may grow to at most limit bytes
// (as on a disk that fills up), with SIGXFSZ ignored so that a write beyond
// the limit fails with EFBIG instead of ending the child.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <functional>

enum class LimitedSave { Saved, Failed, Crashed };

inline LimitedSave SaveUnderSizeLimit(rlim_t limit, const std::function<bool()> &save)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        bool saved = false;
        try {
            saved = save();
        } catch (const std::exception &) {
            saved = false;
        }
        ::_exit(saved ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return LimitedSave::Crashed;
    return WEXITSTATUS(status) == 0 ? LimitedSave::Saved : WEXITSTATUS(status) == 1 ? LimitedSave::Failed
                                                                                    : LimitedSave::Crashed;
}
