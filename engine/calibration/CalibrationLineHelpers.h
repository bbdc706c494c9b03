#pragma once

// Small helpers the calibration's line and workflow code share: the
// current workspace and adding a named line with its construction command.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"

#include <QString>

class twAttributObjekt;
class twProjectManagementClass;
class twStructure;

namespace calibrationlines {

// Null without a project or outside a room.
twStructure *currentWorkspace();
twProjectManagementClass *currentProject();

// A line or help line a-b added to the current workspace with its name and
// command; null when the project takes none.
twAttributObjekt *addLine(twProjectManagementClass *project, CommonStructs::MRaumElemente kind, int kart,
    int kart2, const QString &name, CommonStructs::MElementKategorie category,
    CommonStructs::IEVect_vx10Command cc, const MPunkt &a, const MPunkt &b);

// The first two points of an element, false when it has fewer.
bool endPoints(twAttributObjekt *element, MPunkt &a, MPunkt &b);

// The snapping settings of the calibration: catch width 6, the catchable
// objects as they are, the snapping object's catch width, catch points on.
void storeSnappingSettings();

// The ortho switch of the settings.
void setOrthogonal(bool on);

} // namespace calibrationlines
