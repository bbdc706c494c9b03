#pragma once

// What the loaders of the engine's project file share while a file loads.

#include <QString>

class twvxLoadSaveClass
{
public:
    // The version text of the project file being loaded.
    QString LoadVersion;
    // Cleared by element loaders when an element fails to load.
    bool LoadingResult = true;
};

// The one load/save object of the running engine; null before
// CreateLoadSaveClass and after FreeLoadSaveClass.
twvxLoadSaveClass *getLoadSaveClass();
twvxLoadSaveClass *CreateLoadSaveClass();
void FreeLoadSaveClass();
