#include "app/shell/ProjectPageAccess.h"

namespace {

MProjectPageAccess *g_access = nullptr;

} // namespace

MProjectPageAccess *GetProjectPageAccess()
{
    return g_access;
}

MProjectPageAccess *SetProjectPageAccess(MProjectPageAccess *access)
{
    MProjectPageAccess *previous = g_access;
    g_access = access;
    return previous;
}
