#pragma once

// The plug-in manager. So far no plug-in can be installed: it finds no
// updates on disk and installs nothing.

class PlugInManager
{
public:
    bool isNewVersionAvailableOnHDD() const { return NrOfNewAvailableVersionOnHDD() > 0; }
    int NrOfNewAvailableVersionOnHDD() const { return 0; }
    void installNewVersions() { }
    void checkForUpdatedPlugIns() { }
};

PlugInManager *GetPlugInManager();
PlugInManager *CreatePlugInManager();
void FreePlugInManager();
