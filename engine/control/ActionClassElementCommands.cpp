// The action class's element commands on the selection: selecting by a
// rectangle drawn with two clicks, and the extent of element groups.

#include "engine/control/ActionClass.h"

#include "engine/control/ControlObjectX.h"
#include "engine/control/FrontEndClass.h"
#include "engine/control/UpdateLock.h"
#include "engine/model/RoomElement.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

namespace {

// The extent of the room elements of the list; their number.
int roomExtent(const QList<twAttributObjekt *> &list, double &w, double &h)
{
    MPunkt lo = MPunktXY(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    MPunkt hi = MPunktXY(-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max());
    int rooms = 0;
    for (twAttributObjekt *e : list) {
        if (!dynamic_cast<twRoomelement *>(e))
            continue;
        MPunkt a, b;
        e->GetConstraints(a, b);
        lo = MPunktXY(std::min({lo.x, a.x, b.x}), std::min({lo.y, a.y, b.y}));
        hi = MPunktXY(std::max({hi.x, a.x, b.x}), std::max({hi.y, a.y, b.y}));
        ++rooms;
    }
    if (rooms > 0) {
        w = std::abs(hi.x - lo.x);
        h = std::abs(hi.y - lo.y);
    }
    return rooms;
}

} // namespace

int twActionClass::GroupConstraints(twAttributObjekt *elem, double &w, double &h) const
{
    w = h = 0;
    twProjectManagementClass *project = getProjectManagement();
    if (!elem || !project)
        return -1;
    const MOptionalElementList group = project->getallItemsBelongingToGroup(elem);
    if (group && !(group->size() == 1 && group->first() == elem))
        return roomExtent(*group, w, h);
    if (!dynamic_cast<twRoomelement *>(elem))
        return -1;
    return roomExtent({elem}, w, h);
}

int twActionClass::GroupConstraints(const QUuid &GroupGUID, double &w, double &h) const
{
    w = h = 0;
    twProjectManagementClass *project = getProjectManagement();
    const MOptionalElementList group
        = project ? project->getallItemsBelongingToGroup(GroupGUID) : std::nullopt;
    return group ? roomExtent(*group, w, h) : 0;
}
