#pragma once

// Typed construction input: while an element is constructed a digit or a
// decimal separator on the drawing surface opens the value dialog; after OK
// the typed length becomes the next point, along the rubber band, along a
// three-point rectangle's second side, as an arc rectangle's corner or arch
// height, or as a parallel shape's distance. The point is set by a left
// press of the front end.

#include "common/records/Punkt.h"

#include <QChar>
#include <Qt>

class twvxConstructionHelp
{
public:
    int lastConstructionKey = 0;
    bool LastLengthPanelNumbersCommaInputed = false;
    bool calcforParallelShape = false;
    // The next point of the controller comes from getNextConstructionPoint.
    bool useNextvxConstructionHelpPoint = false;
    bool showvxConstructionHelp = false;

    // Every key on the drawing surface; false for Enter and Space (left to
    // others) and outside a construction, true otherwise.
    bool handleConstructionHotkey(int &Key, Qt::KeyboardModifiers Shift);
    // Whether the key opens the value dialog; sets the opening character.
    bool handleLastLengthPanelKeyDown(int &Key);
    QChar firstKey() const { return m_firstKey; }

    // The point the typed length gives; clears useNextvxConstructionHelpPoint.
    MPunkt getNextConstructionPoint();
    // The signed length the value dialog answered last.
    double typedLength() const { return m_length; }
    void setTypedLength(double length) { m_length = length; }

private:
    QChar m_firstKey;
    double m_length = 0;
};

// The one construction help, created at engine start.
twvxConstructionHelp *getvxConstructionHelp();
twvxConstructionHelp *CreatevxConstructionHelp();
void FreevxConstructionHelp();
