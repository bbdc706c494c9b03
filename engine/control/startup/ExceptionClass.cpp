#include "engine/control/startup/ExceptionClass.h"

#include "common/system/Prompt.h"
#include "engine/control/startup/EngineSingleton.h"

namespace vxEngineStartU {

void MExceptionClass::GlobalOnException(QObject *, const QString &message)
{
    prompt().message(tr("GlobalOnException : ") + message, QString(), MPromptIcon::None, QMessageBox::Ok,
        QMessageBox::Ok, nullptr);
}

MExceptionClass *GetExceptionHook()
{
    return MEngineSingleton<MExceptionClass>::get();
}

MExceptionClass *CreateExceptionHook()
{
    return MEngineSingleton<MExceptionClass>::create();
}

void FreeExceptionHook()
{
    MEngineSingleton<MExceptionClass>::free();
}

} // namespace vxEngineStartU
