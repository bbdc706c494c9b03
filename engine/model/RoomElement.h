#pragma once

// The base of the drawn element kinds (points, lines, polygons, texts,
// groups of room elements ...). So far it holds what the element container
// asks of a kind where its rules depend on the kind; the graphical, query,
// bitmap, texture, transformation and export levels go between it and the
// attributed element.

#include "engine/model/AttributObjekt.h"

#include <QList>

class twRoomelement : public twAttributObjekt
{
public:
    using twAttributObjekt::twAttributObjekt;

    // Kinds the container's saving and the dynamic settings treat apart.
    virtual bool isElementaryForm() const { return false; }
    virtual bool isRoomElementContainer() const { return false; }
    virtual bool isPointObject() const { return false; }
    // A point made where two help lines cross.
    virtual bool isHelpLinePoint() const { return false; }
    // A help line's crossing points, which are items of the same container
    // (the list does not own them); null for every other kind.
    virtual QList<twAttributObjekt *> *Schnittpunktliste() { return nullptr; }
    // A help line with its own marker, which copies of its container leave
    // out.
    virtual bool hasOwnHelpLineMarker() const { return false; }
    // The number of element points.
    virtual int PointCount() const { return 0; }
};
