#pragma once

// The form designer's program-wide values: what the start file named, set
// once at start, and what the result file reports at the end.

#include "common/plugin/ModuleExchange.h"

#include <QString>

struct MQFResultValues
{
    // The last form-data file ("QF-Designer.xml") written during the run;
    // empty until the first save.
    QString FormDataFile;
};

MModuleStartParams &QFStartValues();
MQFResultValues &QFResultValues();
// Both back to empty (the speech parameters to their defaults).
void ClearQFValues();

// The result file for the start values' OutputFile: format "1.0", the
// application name given, application version "2013.0", the last form-data
// file, no attached and no created files. Nothing is written for an empty
// OutputFile.
bool WriteQFResult(const QString &appName);
