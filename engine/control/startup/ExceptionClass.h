#pragma once

// The engine's exception-hook object: made at engine start, freed at engine
// stop. It is never installed as the application's handler, so a host's own
// handler stays in force; it lives in its own namespace beside the base
// application's handler of the same name.

#include <QCoreApplication>
#include <QString>

class QObject;

namespace vxEngineStartU {

class MExceptionClass
{
    Q_DECLARE_TR_FUNCTIONS(MExceptionClass)

public:
    // A plain message box: "GlobalOnException : " and the message.
    void GlobalOnException(QObject *Sender, const QString &message);
};

// The one object while the engine runs; null before and after.
MExceptionClass *GetExceptionHook();
MExceptionClass *CreateExceptionHook();
void FreeExceptionHook();

} // namespace vxEngineStartU
