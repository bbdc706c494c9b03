#include "app/core/ProjectDatabase.h"

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"

TDBInterface &ProjectDatabase()
{
    TProjektBildstrukturFormDataAquisition *acquisition = GetDataAquisition();
    if (!acquisition)
        acquisition = CreateDataAquisition();
    return acquisition->getDB();
}

TDBInterface *ExistingProjectDatabase()
{
    TProjektBildstrukturFormDataAquisition *acquisition = GetDataAquisition();
    return acquisition ? &acquisition->getDB() : nullptr;
}
