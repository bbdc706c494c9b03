#include "photodoc/app/ProjektBildstrukturFormDataAquisitionPictor.h"

#include "project/db/DBSettings.h"

TProjektBildstrukturFormDataAquisitionPictor::TProjektBildstrukturFormDataAquisitionPictor()
{
    CreateDBSettings();
}

TProjektBildstrukturFormDataAquisitionPictor::~TProjektBildstrukturFormDataAquisitionPictor()
{
    OpenedProject.reset();
    FreeDBSettings();
}

MStructure *TProjektBildstrukturFormDataAquisitionPictor::getProjectRoot()
{
    return OpenedProject ? OpenedProject->Root.get() : nullptr;
}

void TProjektBildstrukturFormDataAquisitionPictor::setProjectChanged()
{
    lThumbFiles.clear();
    lProjectFiles.clear();
    lareProjectFilesCheckedOut = false;
    lareThumbFilesCheckedOut = false;
}

QString TProjektBildstrukturFormDataAquisitionPictor::convert_NodeTitle(const QString &)
{
    return getProjectRoot() ? OpenedProject->Header.Marker : QString();
}
