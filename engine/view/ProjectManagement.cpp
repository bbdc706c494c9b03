#include "engine/view/ProjectManagement.h"

#include "engine/control/EngineSingleton.h"
#include "engine/model/Base.h"

twHistoryObject::~twHistoryObject()
{
    for (auto &package : m_packages)
        twBase::FreePackage(*package);
}

void twHistoryObject::Add(std::unique_ptr<MHistoryPaket> package)
{
    if (package)
        m_packages.push_back(std::move(package));
}

void twProjectManagementUndoRedoClass::DoOperation(const MHistoryPaket &, bool) { }

QString twProjectManagementUndoRedoClass::HistoryPackageDescription(const MHistoryPaket &, bool) const
{
    return QString();
}

twProjectManagementClass::twProjectManagementClass() = default;
twProjectManagementClass::~twProjectManagementClass() = default;

twProjectManagementClass *getProjectManagement()
{
    return MEngineSingleton<twProjectManagementClass>::get();
}

twProjectManagementClass *CreateProjectManagement()
{
    return MEngineSingleton<twProjectManagementClass>::create();
}

void FreeProjectManagement()
{
    MEngineSingleton<twProjectManagementClass>::free();
}
