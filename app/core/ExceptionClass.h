#pragma once

// The global exception handler: an exception that reaches the event loop
// shows its message and asks "Anwendung schließen?"; Yes ends the program.

#include <QString>

#include <exception>
#include <functional>

class QObject;

class MExceptionClass
{
public:
    // Without onClose the application's event loop is told to quit.
    explicit MExceptionClass(std::function<void()> onClose = {});

    void GlobalOnException(QObject *Sender, const QString &message);
    // Runs work; an exception it throws goes to GlobalOnException and the
    // answer is false.
    bool guard(QObject *Sender, const std::function<bool()> &work);

private:
    std::function<void()> m_onClose;
};

MExceptionClass *GetExceptionHandler();
MExceptionClass *CreateExceptionHandler(std::function<void()> onClose = {});
void FreeExceptionHandler();
