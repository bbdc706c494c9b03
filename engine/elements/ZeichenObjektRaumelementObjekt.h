#pragma once

// What the draw object asks of the element whose records it is building:
// its name, construction command, fill colour, bitmap and whether its
// outline is hidden; safe defaults while no element is named.

#include "common/records/Enumerations.h"

#include <QString>

class twAttributObjekt;

namespace imageview {
class TIEBitmap;
}

class vxZeichenObjektvxRaumelementObjektClass
{
public:
    // The element that made the current Add or Change call; not owned.
    twAttributObjekt *lastObject = nullptr;

    QString name() const;
    bool PenStyleClear() const;
    CommonStructs::IEVect_vx10Command ConstructionCommand() const;
    imageview::TIEBitmap *getBitmapEx() const;
    // Red, green and blue of the fill colour of the element's mapping.
    int FFPgetColorR() const;
    int FFPgetColorG() const;
    int FFPgetColorB() const;
    static bool FFPAlphaChannel() { return false; }

private:
    int fillColour() const;
};
