#include "engine/view/ProjectStateLinks.h"

#include "engine/control/EngineSingleton.h"
#include "engine/view/ImageEnVect.h"

twProjectStateLinks *getProjectStateLinks()
{
    return MEngineSingleton<twProjectStateLinks>::get();
}

twProjectStateLinks *CreateProjectStateLinks()
{
    return MEngineSingleton<twProjectStateLinks>::create();
}

void FreeProjectStateLinks()
{
    MEngineSingleton<twProjectStateLinks>::free();
}
