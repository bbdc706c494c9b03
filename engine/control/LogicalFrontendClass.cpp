#include "engine/control/LogicalFrontendClass.h"

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/view/ProjectManagement.h"

#include "engine/control/EngineSingleton.h"

LogicalFrontendClass *getLogicalFrontend()
{
    return MEngineSingleton<LogicalFrontendClass>::get();
}

LogicalFrontendClass *CreateLogicalFrontend()
{
    return MEngineSingleton<LogicalFrontendClass>::create();
}

LogicalFrontendClass *InstallLogicalFrontend(std::unique_ptr<LogicalFrontendClass> logicalFrontend)
{
    return MEngineSingleton<LogicalFrontendClass>::install(std::move(logicalFrontend));
}

void FreeLogicalFrontend()
{
    MEngineSingleton<LogicalFrontendClass>::free();
}

void LogicalFrontendClass::DisableAdaptValueMode()
{
    if (twProjectManagementClass *project = getProjectManagement())
        if (twvxCalibrationClass *calibration = project->Calibration())
            calibration->Disable_AdaptValue();
}

void LogicalFrontendClass::EnableAdaptValueMode()
{
    if (twProjectManagementClass *project = getProjectManagement())
        if (twvxCalibrationClass *calibration = project->Calibration())
            calibration->Enable_AdaptValue();
}
