#include "engine/elements/ZeichenObjektRaumelementObjekt.h"

#include "engine/model/GraphicalElement.h"

QString vxZeichenObjektvxRaumelementObjektClass::name() const
{
    return lastObject ? lastObject->getName() : QString();
}

bool vxZeichenObjektvxRaumelementObjektClass::PenStyleClear() const
{
    return lastObject && lastObject->PenStyleClear();
}

CommonStructs::IEVect_vx10Command vxZeichenObjektvxRaumelementObjektClass::ConstructionCommand() const
{
    return lastObject ? lastObject->getConstructionCommand()
                      : CommonStructs::IEVect_vx10Command::vx10_unbekannt;
}

imageview::TIEBitmap *vxZeichenObjektvxRaumelementObjektClass::getBitmapEx() const
{
    const auto *graphical = dynamic_cast<const twGraphicalElement *>(lastObject);
    return graphical ? graphical->getBitmapEx() : nullptr;
}

int vxZeichenObjektvxRaumelementObjektClass::fillColour() const
{
    return lastObject ? int(lastObject->getKartierung().GDIDisplay.Fuellfarbe) : 0;
}

int vxZeichenObjektvxRaumelementObjektClass::FFPgetColorR() const
{
    return fillColour() & 0xFF;
}

int vxZeichenObjektvxRaumelementObjektClass::FFPgetColorG() const
{
    return (fillColour() >> 8) & 0xFF;
}

int vxZeichenObjektvxRaumelementObjektClass::FFPgetColorB() const
{
    return (fillColour() >> 16) & 0xFF;
}
