#include "engine/calibration/RenderControlClass.h"

#include "engine/model/Base.h"

void RenderControlClass::RenderMode_View(twBase *element, bool)
{
    if (element)
        element->UpdateDrawObject(false);
}
