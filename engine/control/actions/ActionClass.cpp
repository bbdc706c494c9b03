#include "engine/control/actions/ActionClass.h"

#include "engine/calibration/RenderControlClass.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/RoomElement.h"
#include "engine/view/ProjectManagement.h"

namespace {
// An undo or redo step brought an element back: with occlusions the whole
// view, a textured room element in texture view the element.
void renderAfterHistoryStep(twActionClassServices &services, twBase *element, bool hadOcclusions)
{
    if (hadOcclusions) {
        services.renderAll();
        return;
    }
    auto *room = dynamic_cast<twRoomelement *>(element);
    if (!room || (room->TextureIDREF() == -1 && room->getKartierung().TextureDisplay.TextureIDREF == -1))
        return;
    const twProjectManagementClass *p = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    const RenderControlClass *render = p ? p->RenderControl() : nullptr;
    if (render && render->GetRenderMode() == 2)
        services.renderElement(element);
}
} // namespace

void twActionClass::Undoed(twBase *element, bool hadOcclusions)
{
    renderAfterHistoryStep(services(), element, hadOcclusions);
}

void twActionClass::Redoed(twBase *element, bool hadOcclusions)
{
    renderAfterHistoryStep(services(), element, hadOcclusions);
}

void twActionClass::Groupcreated(twBase *element, CommonStructs::vxAktion action)
{
    twProjectManagementClass *p = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    auto *e = dynamic_cast<twAttributObjekt *>(element);
    if (!p || !e)
        return;
    const MOptionalElementList members = p->getallItemsBelongingToGroup(e);
    // A placement draws its group itself.
    if (!members || isPlacementAction(action))
        return;
    for (twAttributObjekt *member : *members) {
        member->SetAppearanceChanged(true);
        member->UpdateDrawObject(true);
    }
    services().repaint();
}

void twActionClass::SelectElementByPoint(const MPunkt &Point)
{
    twControlObjectX *control = getControlObject();
    const twActiveList *active
        = isProjectManagementCreated() ? getProjectManagement()->ActiveList() : nullptr;
    if (control && !(active && active->OneOrMoreElemsActivated()))
        control->SetInSelect(Point, true, true, false);
}

QList<twBase *> twActionClass::activeElements()
{
    const twActiveList *active
        = isProjectManagementCreated() ? getProjectManagement()->ActiveList() : nullptr;
    QList<twBase *> list;
    for (int i = 0; active && i < active->Count(); ++i)
        list.append(active->getElement(i));
    return list;
}

twActionClass *getActionClass()
{
    return MEngineSingleton<twActionClass>::get();
}

twActionClass *CreateActionClass()
{
    return MEngineSingleton<twActionClass>::create();
}

twActionClass *InstallActionClass(std::unique_ptr<twActionClass> actionClass)
{
    return MEngineSingleton<twActionClass>::install(std::move(actionClass));
}

void FreeActionClass()
{
    MEngineSingleton<twActionClass>::free();
}

std::vector<MKartierungEintrag> twActionClass::getFarbkarts() const
{
    const CommonStructs::TColor fills[]
        = {0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x00FFFF, 0xFFFFFF, 0x808080};
    std::vector<MKartierungEintrag> list;
    for (CommonStructs::TColor fill : fills) {
        MKartierungEintrag k;
        k.CommonData.DisplayMode = MKartierungEintragDisplayMode::transparentView;
        k.GDIDisplay.Fuellfarbe = fill;
        k.TransparentDisplay.Alpha = 128;
        list.push_back(k);
    }
    return list;
}
