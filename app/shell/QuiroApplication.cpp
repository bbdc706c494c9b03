#include "app/shell/QuiroApplication.h"

#include "app/core/ExceptionClass.h"

#include <QDebug>

QuiroApplication::QuiroApplication(int &argc, char **argv) : QApplication(argc, argv) { }

bool QuiroApplication::notify(QObject *receiver, QEvent *event)
{
    const auto deliver = [&] { return QApplication::notify(receiver, event); };
    if (MExceptionClass *handler = GetExceptionHandler())
        return handler->guard(receiver, deliver);
    // Before the handler exists and after it is gone there is nobody to ask.
    try {
        return deliver();
    } catch (const std::exception &e) {
        qCritical("Unhandled exception: %s", e.what());
    } catch (...) {
        qCritical("Unhandled exception");
    }
    return false;
}
