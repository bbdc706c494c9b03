#include "app/core/ExceptionClass.h"

#include "common/system/Prompt.h"

#include <QCoreApplication>

#include <memory>

namespace {

std::unique_ptr<MExceptionClass> g_handler;

} // namespace

MExceptionClass::MExceptionClass(std::function<void()> onClose)
    : m_onClose(onClose ? std::move(onClose) : std::function<void()>([] { QCoreApplication::quit(); }))
{
}

void MExceptionClass::GlobalOnException(QObject *, const QString &message)
{
    const QString text
        = message + u'\n' + QCoreApplication::translate("MExceptionClass", "Anwendung schließen?");
    const auto answer = prompt().message(
        text, QString(), MPromptIcon::Error, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, nullptr);
    if (answer == QMessageBox::Yes)
        m_onClose();
}

bool MExceptionClass::guard(QObject *Sender, const std::function<bool()> &work)
{
    try {
        return work();
    } catch (const std::exception &e) {
        GlobalOnException(Sender, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        GlobalOnException(Sender, QString());
    }
    return false;
}

MExceptionClass *GetExceptionHandler()
{
    return g_handler.get();
}

MExceptionClass *CreateExceptionHandler(std::function<void()> onClose)
{
    g_handler = std::make_unique<MExceptionClass>(std::move(onClose));
    return g_handler.get();
}

void FreeExceptionHandler()
{
    g_handler.reset();
}
