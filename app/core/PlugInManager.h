#pragma once

// The plug-in manager: the installed plug-ins (the local manifest), the
// merging of newly delivered descriptions into it and the dropping of removed
// ones, the plug-ins the update server offers, and the download and
// installation of setups and updates (PlugInUpdates.cpp).

#include "app/core/PluginInfo.h"

#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

class PlugInManager
{
public:
    static const QUuid &ScanPlugInGUID();
    static const QUuid &PDFImportPlugInGUID();

    // Whether a file other than a ".done" marker waits in the two download
    // folders; the number of all their files.
    bool isNewVersionAvailableOnHDD() const;
    int NrOfNewAvailableVersionOnHDD() const;
    // The newest "*.info" of the temporary download folder, and its file.
    QString getNewestVersionFilenameOnHDD() const;
    QString getNewestInstFilenameOnHDD() const;
    // Runs every waiting setup once and installs the waiting updates.
    void installNewVersions();

    // "<downloadedSetups>/<GUID><extension of exeName>".
    QString setupFilename(const PluginInfo &aPluginInfo) const;
    // Downloads the setup (checked against its announced size and SHA-256)
    // into counter (the manager's FTPBytesRead when null); keepGoing answers
    // false to abort.
    bool downloadPlugin(const PluginInfo &aPluginInfo, bool installAction, bool deinstallAction,
        QString &DownloadFile, std::atomic<qint64> *counter = nullptr, const std::function<bool()> &keepGoing = {});
    bool installPlugin(const PluginInfo &aPluginInfo);
    bool downloadAndInstllPlugin(const PluginInfo &aPluginInfo);
    bool deinstallPlugin(const PluginInfo &aPluginInfo);
    bool isSetupOnHDD(const PluginInfo &aPluginInfo) const;
    void instanceIsRunningError(const PluginInfo &aPluginInfo) const;

    // "<plug-in folder>/allPluginsManifest.<language>".
    QString localPluginManifestFile() const;
    // Empty while the program ends; creates a missing manifest (with write
    // rights) before loading it.
    PluginInfoList getAllInstalledPlugIns(bool doRunUpdateQueryThread) const;
    // Every plug-in the update server offers; empty while the program ends
    // or when the download fails.
    PluginInfoList getAllAvailablePlugins() const;
    bool isInstalledPlugin(const PluginInfo &aPluginInfo) const;

    // New "*.Plugin" descriptions below the plug-in folder join the manifest;
    // each file is deleted.
    bool checkForUpdatedPlugIns();
    // "*.deinstall" files and plug-ins whose program is gone leave it.
    bool checkForNewDeInstalledPlugins();
    bool checkForNewInstalledPlugins() { return true; }
    // The descriptions delivered in folder reach the plug-in folder, to be
    // merged by checkForUpdatedPlugIns: each one whose plug-in is not
    // installed, or is installed with a smaller version (that entry leaves
    // the manifest, so the delivered one takes its place). Answers how many
    // were placed.
    static int placeDeliveredDescriptions(const QString &folder);

    // Copies owned by the caller; null when not installed.
    std::unique_ptr<PluginInfo> SCANPlugIn() const { return installedCopy(ScanPlugInGUID()); }
    std::unique_ptr<PluginInfo> PDFImportPlugIn() const { return installedCopy(PDFImportPlugInGUID()); }
    bool isSCANPluginInstalled() const { return SCANPlugIn() != nullptr; }
    bool isPDFPluginInstalled() const { return PDFImportPlugIn() != nullptr; }

    std::atomic<qint64> FTPBytesRead {0};
    std::function<void(PlugInManager *sender)> OnFTPread;

private:
    // Runs a downloaded file that is still as checked; false when it is not
    // or cannot be started.
    bool runChecked(const QString &file) const;
    std::unique_ptr<PluginInfo> installedCopy(const QUuid &guid) const;
    // Saves the list as the manifest (with write rights), kept private to the
    // user; write faults are swallowed.
    void saveManifest(const PluginInfoList &list) const;
};

PlugInManager *GetPlugInManager();
PlugInManager *CreatePlugInManager();
void FreePlugInManager();
