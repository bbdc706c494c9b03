#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"

#include "app/shell/ShellGlobal.h"

namespace {

MShellGlobal<TProjektBildstrukturFormDataAquisition> g_acquisition;

} // namespace

TProjektBildstrukturFormDataAquisition *GetDataAquisition()
{
    return g_acquisition.get();
}

TProjektBildstrukturFormDataAquisition *CreateDataAquisition()
{
    return g_acquisition.create();
}

void FreeDataAquisition()
{
    g_acquisition.free();
}
