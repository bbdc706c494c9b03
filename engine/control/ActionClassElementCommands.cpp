// The action class's element commands on the selection: selecting by a
// rectangle drawn with two clicks.

#include "engine/control/ActionClass.h"

#include "engine/control/ControlObjectX.h"
#include "engine/control/FrontEndClass.h"
#include "engine/control/UpdateLock.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <cmath>

using CommonStructs::vxAktion;

namespace {

enum LockTag { tagSelectByRectangle = 804 };

// The last mouse position (view) as a picture point.
QPoint lastMousePicturePoint(twProjectManagementClass &project)
{
    const QPoint screen = project.ProjectVars.ProjectControlVars.LLastMousePosition;
    MPunkt p = MPunktXY(screen.x(), screen.y());
    if (twZoomObject *zoom = project.ZoomObj())
        zoom->zoom2global(p);
    return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
}

} // namespace

bool twActionClass::SelectElementsByRectangle(Qt::KeyboardModifiers Shift)
{
    twProjectManagementClass *project = getProjectManagement();
    twControlObjectX *control = getControlObject();
    twFrontEndClass *fe = getFrontEnd();
    if (!project || !control || !fe || !(fe->LastMouseButtons() & Qt::LeftButton))
        return false;
    const vxAktion action = control->Aktion();
    const bool r = action == vxAktion::actSelectElementsByRectangle
        || action == vxAktion::actSelectElementsByRectangle2;
    QRect &rect = project->ProjectVars.ProjectActionClassVars.SelectionRec;
    if (action == vxAktion::actSelectElementsByRectangle) {
        rect.setTopLeft(lastMousePicturePoint(*project));
        control->SetAction(vxAktion::actSelectElementsByRectangle2);
    } else if (action == vxAktion::actSelectElementsByRectangle2) {
        rect.setBottomRight(lastMousePicturePoint(*project));
        {
            MUpdateLock lock(tagSelectByRectangle);
            control->SetAllInactive();
            // Drawn from left to right only what lies wholly inside.
            const bool complete = rect.left() < rect.right();
            control->setAllElementsinRectangleActive(
                MPunktXY(rect.left(), rect.top()), MPunktXY(rect.right(), rect.bottom()), complete, Shift);
            control->SetAction(vxAktion::actSelect);
            if (vxZeichenObjekt_InteractionClass *facade = project->DrawObj())
                facade->CleanUpXOR();
        }
        if (vxZeichenObjekt_InteractionClass *facade = project->DrawObj())
            facade->ForceUpdate();
        fe->Reset();
    } else {
        return r;
    }
    fe->clearStatus();
    return r;
}
