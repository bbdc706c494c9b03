#pragma once

// The engine's controller, as far as the element model and the construction
// input read it so far: the current action, the collected points, the
// orthogonal correction, the last click and move points and the point that a
// click sets. The state machine over the actions joins it later.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"

class twCollectedPointList;

class twAttributObjekt;
struct MHistoryPaket;

class twControlObjectX
{
public:
    virtual ~twControlObjectX() = default;

    // ---- what the project object asks of the controller ----------------------
    // Deletes the element from the current room; the flag asks for the
    // selection to be cleared first.
    virtual void DeleteElement(twAttributObjekt *element, bool flag);
    // Deselects every element.
    virtual void SetAllInactive();
    // Applies a history package forwards or (Invers) backwards.
    virtual void DoOperation(const MHistoryPaket &package, bool Invers);

    CommonStructs::vxAktion Aktion() const { return LAktion; }
    void setAktion(CommonStructs::vxAktion action) { LAktion = action; }

    // Set once when the main window's initialisation has completed.
    bool MainWindowInitialized = false;

    // The points collected for the construction under way (the project's);
    // null without a project.
    twCollectedPointList *getCollectedPointList() const;
    // Squares p (world) against the reference point while orthogonal mode
    // is on, through the zoom object; answers the zoom object's picture
    // point. Without a zoom object p stays.
    MPunkt DoOrtho(MPunkt &p) const;
    // The controller expects a point next.
    bool GetnextElemisPoint() const;
    // The last collected point; false when there is none.
    bool get_LastClickPoint(MPunkt &p) const;
    // The cursor's last world point; always true.
    bool get_LastMovePoint(MPunkt &p) const;
    // A click at the world point: collected for the construction, and the
    // reference of the orthogonal mode.
    void SetPoint(const MPunkt &P);

private:
    CommonStructs::vxAktion LAktion = CommonStructs::vxAktion::actNone;
};

// The one controller; null before engine start and after engine stop.
twControlObjectX *getControlObject();
twControlObjectX *CreateControlObject();
void FreeControlObject();
