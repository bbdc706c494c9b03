#include "app/acquisition/ProjektBildstrukturFormDataAquisitionPlugin.h"

#include "project/db/DBSettings.h"

TProjektBildstrukturFormDataAquisitionPlugin::TProjektBildstrukturFormDataAquisitionPlugin()
{
    CreateDBSettings();
}

TProjektBildstrukturFormDataAquisitionPlugin::~TProjektBildstrukturFormDataAquisitionPlugin()
{
    OpenedProject.reset();
    FreeDBSettings();
}

MStructure *TProjektBildstrukturFormDataAquisitionPlugin::getProjectRoot()
{
    return OpenedProject ? OpenedProject->Root.get() : nullptr;
}

MStructureDef *TProjektBildstrukturFormDataAquisitionPlugin::getProjectStructureDef()
{
    return OpenedProject ? OpenedProject->structureDef.get() : nullptr;
}

void TProjektBildstrukturFormDataAquisitionPlugin::setProjectChanged()
{
    lThumbFiles.clear();
    lProjectFiles.clear();
    lareProjectFilesCheckedOut = false;
    lareThumbFilesCheckedOut = false;
}
