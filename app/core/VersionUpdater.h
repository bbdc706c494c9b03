#pragma once

// The version updater. So far it asks no server: it only clears its
// download folders on disk.

class VersionUpdaterClass
{
public:
    // In each download folder, every file named like a "*.done" marker goes
    // (the marker, the download and its information file).
    void delDoneOrBrokenUpdates();
    // Deletes the files of the temporary download folder.
    void delTempInetPath();
};

VersionUpdaterClass *GetVersionUpdater();
VersionUpdaterClass *CreateVersionUpdater();
void FreeVersionUpdater();
