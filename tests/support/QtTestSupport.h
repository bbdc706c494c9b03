#pragma once

// Small helpers shared by the test programs.

#include <QByteArray>
#include <QString>

#include <ostream>

// Lets gtest show a QString as text in its failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Sets an environment variable for the lifetime of the guard, then restores
// the previous value (or unsets it again).
class EnvGuard
{
public:
    EnvGuard(const char *name, const QString &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~EnvGuard()
    {
        if (had_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }
    EnvGuard(const EnvGuard &) = delete;
    EnvGuard &operator=(const EnvGuard &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray previous_;
};
