#include "photodoc/app/ProjektBildstrukturFormDataAquisitionPictor.h"

QString TProjektBildstrukturFormDataAquisitionPictor::convert_NodeTitle(const QString &)
{
    return getProjectRoot() ? OpenedProject->Header.Marker : QString();
}
