#pragma once

// The plug-in manager: the installed plug-ins (the local manifest), the
// merging of newly delivered descriptions into it and the dropping of removed
// ones. Installing plug-in updates from disk and the list of available
// plug-ins arrive with the update functions; until then there are no
// updates on disk and the available list is empty.

#include "app/core/PluginInfo.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

class PlugInManager
{
public:
    static const QUuid &ScanPlugInGUID();
    static const QUuid &PDFImportPlugInGUID();

    bool isNewVersionAvailableOnHDD() const { return NrOfNewAvailableVersionOnHDD() > 0; }
    int NrOfNewAvailableVersionOnHDD() const { return 0; }
    void installNewVersions() { }

    // "<plug-in folder>/allPluginsManifest.<language>".
    QString localPluginManifestFile() const;
    // Empty while the program ends; creates a missing manifest (with write
    // rights) before loading it.
    PluginInfoList getAllInstalledPlugIns(bool doRunUpdateQueryThread) const;
    PluginInfoList getAllAvailablePlugins() const;
    bool isInstalledPlugin(const PluginInfo &aPluginInfo) const;

    // New "*.Plugin" descriptions below the plug-in folder join the manifest;
    // each file is deleted.
    bool checkForUpdatedPlugIns();
    // "*.deinstall" files and plug-ins whose program is gone leave it.
    bool checkForNewDeInstalledPlugins();
    bool checkForNewInstalledPlugins() { return true; }

    // Copies owned by the caller; null when not installed.
    std::unique_ptr<PluginInfo> SCANPlugIn() const { return installedCopy(ScanPlugInGUID()); }
    std::unique_ptr<PluginInfo> PDFImportPlugIn() const { return installedCopy(PDFImportPlugInGUID()); }
    bool isSCANPluginInstalled() const { return SCANPlugIn() != nullptr; }
    bool isPDFPluginInstalled() const { return PDFImportPlugIn() != nullptr; }

    qint64 FTPBytesRead = 0;
    std::function<void(PlugInManager *sender)> OnFTPread;

private:
    std::unique_ptr<PluginInfo> installedCopy(const QUuid &guid) const;
    // Saves the list as the manifest (with write rights), kept private to the
    // user; write faults are swallowed.
    void saveManifest(const PluginInfoList &list) const;
};

PlugInManager *GetPlugInManager();
PlugInManager *CreatePlugInManager();
void FreePlugInManager();
