#pragma once

// Attribute values as project files of older layouts and of the
// predecessor product store them, shared by their loaders.

#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"

#include <QString>

#include <pugixml.hpp>

namespace oldfile {

// The attribute's text; present tells whether it is there.
QString attributeText(pugi::xml_node node, const char *name, bool &present);
double attributeDouble(pugi::xml_node node, const char *name, double fallback);
int attributeInt(pugi::xml_node node, const char *name, int fallback);
bool attributeBool(pugi::xml_node node, const char *name, bool fallback);
// A picture file of an old file: where it is named, else beside the
// project file.
QString pictureBeside(const QString &name, const QString &DefaultPath);
MCalibrationMethod calibrationMethod(int value);
MCalibrationByValue byValueMethod(int value);

} // namespace oldfile
