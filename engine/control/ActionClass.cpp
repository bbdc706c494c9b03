#include "engine/control/ActionClass.h"

#include "engine/control/ControlObjectX.h"
#include "engine/control/EngineSingleton.h"

void twActionClass::Undoed(twBase *, bool) { }

void twActionClass::Redoed(twBase *, bool) { }

void twActionClass::SelectElementByPoint(const MPunkt &Point)
{
    if (twControlObjectX *control = getControlObject())
        control->SetInSelect(Point, true, false, false);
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
    const CommonStructs::TColor fills[] = {0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x00FFFF, 0xFFFFFF, 0x808080};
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
