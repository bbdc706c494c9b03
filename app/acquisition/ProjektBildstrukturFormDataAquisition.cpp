#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"

#include <memory>

namespace {

std::unique_ptr<TProjektBildstrukturFormDataAquisition> g_acquisition;

} // namespace

TProjektBildstrukturFormDataAquisition *GetDataAquisition()
{
    return g_acquisition.get();
}

TProjektBildstrukturFormDataAquisition *CreateDataAquisition()
{
    if (!g_acquisition)
        g_acquisition = std::make_unique<TProjektBildstrukturFormDataAquisition>();
    return g_acquisition.get();
}

void FreeDataAquisition()
{
    g_acquisition.reset();
}
