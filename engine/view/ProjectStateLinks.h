#pragma once

// The part of the project object's state that the element containers and the
// per-project dynamic settings read: the zoom object, the dynamic settings,
// the element added last, the current workspace, whether a calibration step
// runs, and the current paint box of the drawing interaction. The project
// object's state records take these over; until then they live here.

#include "engine/model/DynamicSettings.h"
#include "engine/view/ZoomObject.h"

#include <QPointer>

#include <memory>

class TImageEnVect;
class twAttributObjekt;
class twStructure;

class twProjectStateLinks
{
public:
    std::unique_ptr<twZoomObject> ZoomObj;
    std::unique_ptr<twvxDynamicSettingsClass> thevxDynamicSettingsClass;
    // Not owned; null when none.
    twAttributObjekt *LastAddedElement = nullptr;
    twStructure *CurrentWorkspace = nullptr;
    // The calibration's action is not its none value.
    bool CalibrationActionRunning = false;
    // The paint box the drawing interaction draws on now; null when none is
    // bound.
    QPointer<TImageEnVect> PaintBox;
};

// Null before CreateProjectStateLinks and after FreeProjectStateLinks.
twProjectStateLinks *getProjectStateLinks();
twProjectStateLinks *CreateProjectStateLinks();
void FreeProjectStateLinks();
