#include "engine/control/actions/ActionClass.h"

#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/model/ActiveList.h"
#include "engine/view/ProjectManagement.h"

void twActionClass::Undoed(twBase *, bool) { }

void twActionClass::Redoed(twBase *, bool) { }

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
