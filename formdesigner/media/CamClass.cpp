#include "formdesigner/media/CamClass.h"

#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "formdesigner/media/MultimediaFile.h"

#include <QCoreApplication>

twCamClass::twCamClass(QWidget *owner, ModuleFactory factory)
    : factory_(std::move(factory)), FOwner(owner) { }

twCamClass::~twCamClass()
{
    if (module_) {
        try {
            module_->EndModul();
        } catch (...) {
            // a failing module end changes nothing at shut-down
        }
    }
}

void twCamClass::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    try {
        module_ = factory_ ? factory_() : nullptr;
    } catch (...) {
        module_.reset();
    }
    if (!module_) {
        prompt().inform(QCoreApplication::translate(
                            "twCamClass", "Das Aufnahmegerät \"Kamera\" kann nicht verwendet werden.")
            + QLatin1Char('\n')
            + QCoreApplication::translate("twCamClass", "Bitte überprüfen Sie die Installation."));
        FEnabled = false;
    }
}

bool twCamClass::CamModulIsActive()
{
    load();
    if (!module_)
        return false;
    const bool active = module_->ActiveModul();
    if (active)
        module_->ActivateModul(true);
    return active;
}

QString twCamClass::Execute(int mode)
{
    CamModulIsActive();
    FResult = GetSystemTempFolder();
    if (!module_
        || module_->StartModul(FOwner, FResult, mode, QStringLiteral("DEU"), GetMultimediaFolder()) == -1) {
        prompt().warn(
            QCoreApplication::translate("twCamClass", "Die \"USB-Kamera\" kann nicht initialisiert werden.")
            + QLatin1Char('\n')
            + QCoreApplication::translate("twCamClass", "Bitte überprüfen Sie die Installation."));
        FEnabled = false;
        return {};
    }
    return FResult.left(261);
}

namespace {
std::unique_ptr<twCamClass> &camInstance()
{
    static std::unique_ptr<twCamClass> instance;
    return instance;
}
} // namespace

twCamClass *GetCamClass()
{
    auto &instance = camInstance();
    if (!instance)
        instance = std::make_unique<twCamClass>();
    return instance.get();
}

std::unique_ptr<twCamClass> SetCamClass(std::unique_ptr<twCamClass> replacement)
{
    auto previous = std::move(camInstance());
    camInstance() = std::move(replacement);
    return previous;
}
