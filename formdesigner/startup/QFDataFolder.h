#pragma once

// The form designer's own places: its data folder and its entry in the
// applications table of a project database.

#include "project/db/DBRecords.h"

#include <QString>

// All-users application data + "/Tarnwick-software/Quiro/2012/QF" (+ "/"
// with withSeparator); created with its missing parents when it does not
// exist. Holds "Designs.txt" and "qfsettings.ini".
QString GetQFDataFolder(bool withSeparator);

// The designer's application record, not yet stored: ID -1, "QF
// acquisition", no version, the designer's plug-in GUID.
MApplication MakeQFAcquisitionApplication();
// Whether the record's GUID is the designer's plug-in GUID.
bool IsQFDesignerApplication(const MApplication &app);

// Where the designer's file dialogs start: the open project's folder (that
// of the start file's project database), else the user's documents
// folder; never the program folder.
QString QFDialogFolder();
