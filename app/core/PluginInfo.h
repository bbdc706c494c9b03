#pragma once

// The description of one plug-in program as the manifests and the "*.Plugin"
// files hold it (element "PlugInInfo"), with the update data the update
// server announces for it, and the owning list of descriptions.

#include "common/records/Records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace stXMLarchive {
class MXmlArchive;
}
class QObject;
class PluginInfoFTPQueryClass;

// The update data of a plug-in as the update server announces them.
struct PluginUpdateInfoFTPData
{
    double Version = 0;
    QString CheckFile;
    QString ftpHost;
    QString ftpFilePath;
    QString ftpUser;
    QString ftpPassword;
    qint64 FileSize = 0;
    // Hexadecimal SHA-256 of the update file; without it nothing is kept.
    QString Sha256;
};

class PluginUpdateInfo
{
public:
    explicit PluginUpdateInfo(const QUuid &guid = {}) : guid(guid) { }

    // Reads the children of the current node ("PlugInUpdateInfo" is open).
    void load_from_XML(stXMLarchive::MXmlArchive &xa);
    // Writes the element "PlugInUpdateInfo" at the archive's position.
    void save_to_XML(stXMLarchive::MXmlArchive &xa) const;
    std::unique_ptr<PluginUpdateInfo> copy() const { return std::make_unique<PluginUpdateInfo>(*this); }
    // "<plug-in path>/<GUID>_<Language>.upd".
    QString getFTPFile(const QString &plugInPath) const;

    QUuid guid;
    bool UpdateInfoFTPDatavalid = false;
    QDateTime lastUpdateInfoFTPDataTime;
    PluginUpdateInfoFTPData UpdateInfoFTPData;
    QString Language;
    bool UpdateAllowed = false;
    double Version = 0;
};

class PluginInfo
{
public:
    explicit PluginInfo(bool doRunUpdateQueryThread = false);
    ~PluginInfo();
    PluginInfo(const PluginInfo &) = delete;
    PluginInfo &operator=(const PluginInfo &) = delete;

    // Reads the element at the archive's current node ("PlugInInfo" open);
    // with doRunUpdateQueryThread the fetch of its update data starts.
    static std::unique_ptr<PluginInfo> load_from_XML(
        stXMLarchive::MXmlArchive &xa, bool doRunUpdateQueryThread);
    // Writes the element "PlugInInfo" at the archive's position.
    bool save_to_XML(stXMLarchive::MXmlArchive &xa) const;
    // Through the XML form, so a copy is what a reader of the file would get;
    // null when that form does not read back as one description.
    std::unique_ptr<PluginInfo> copy() const;
    // The same copy that never fetches in the background.
    std::unique_ptr<PluginInfo> copyWithoutQuery() const;

    QUuid guid() const { return LGUID; }
    void setGuid(const QUuid &value);
    // The install folder; "$INSTALLDIR$" stands for the program folder.
    QString installdir() const;
    void setInstallDir(const QString &val) { xinstalldir = val; }
    // The program: the install folder joined with exeName. Empty when exeName
    // is not a bare file name (a separator or "..") or is empty, so nothing
    // outside the install folder is ever started.
    QString programFile() const;
    QString getSBName() const;
    QString getManualFilename() const;
    qint64 SetupSize() const;
    // A running process whose program file name is exeName.
    bool isInstanceRunning() const;

    // Updates (PlugInUpdates.cpp). keepGoing answers false to abort.
    bool downloadFTPUpdateFile(QString &DownloadFile, std::atomic<qint64> *counter = nullptr,
        const std::function<bool()> &keepGoing = {});
    bool areUpdateInfoFTPDataavailable() const;
    double newestVersionAvailable() const;
    double newestVersionOnHDD() const;
    QString newestVersionOnHDDFilename() const;
    bool isNewestUpdateFileonHDD() const;
    // Waits for the background fetch (and the server data) first.
    bool newVersionAvailable() const;
    bool installNewVersion(const QString &Filename, double newVersion, const QString &CheckFile);
    bool installNewestVersion();
    QString UpdateResultCheckFile() const { return UpdateInfo->UpdateInfoFTPData.CheckFile; }
    // "<PlugInUpdates>/<GUID>_<version>.<extension>", the version with two
    // decimals and "#" as separator.
    QString updateFileName(double version, const QString &extension) const;

    // Plug-in run (PluginExchange.cpp). DBProjectPath is the project
    // database path, ProjectConfigsPath the user's configuration folder.
    bool startPrg(const QString &DBProjectPath, const QString &ProjectConfigsPath, QString &Outputfile);
    // CreatedFiles (may be null) receives the result's created files.
    bool startPrg(const QString &DBProjectPath, const QString &ProjectConfigsPath,
        QList<CommonStructs::MQuiroFile> *CreatedFiles, QString &Outputfile);
    // False (StartFile empty) when no temporary folder or file can be made.
    bool writeStartFile(const QString &DBPath, const QString &ProjectConfigsPath, QString &StartFile);
    void actionAfterStart(
        QString &ResultFile, QList<CommonStructs::MQuiroFile> *CreatedFiles, const QUuid &PlugInGUID);

    QUuid LGUID;
    QString xinstalldir;
    std::unique_ptr<PluginInfoFTPQueryClass> PluginInfoFTPQuery;
    std::unique_ptr<PluginUpdateInfo> UpdateInfo;
    QString xSetupSize;
    QString ReturnFileFromStart;
    QString name;
    QString SBName;
    QString UserInfoVersion;
    QString CompanyName;
    QString exeName;
    QString Description;
    QString FTPServer;
    QString FTPFile;
    QString ftpUser;
    QString ftpPassword;
    // Hexadecimal SHA-256 of the setup ("sha256", when the file has one).
    QString SetupSHA256;
    QString Manual;
    QString ProjectFile;
    bool doRunUpdateQueryThread = false;
    bool isSystemPlugin = false;
    bool getUpdateInfoFTPDataCalled = false;
    std::atomic<bool> UpdateInfoFTPDataDownloaded {false};
    bool doShowMessageDlg = false;
    int preferredPositionInList = -1;
    std::atomic<qint64> FTPBytesRead {0};
    std::function<void(PluginInfo *sender)> OnFTPread;

private:
    static std::unique_ptr<PluginInfo> readElement(stXMLarchive::MXmlArchive &xa, bool doRunUpdateQueryThread);
    std::unique_ptr<PluginInfo> copyAs(bool withQuery) const;
    void startUpdateQuery();
};

// Descriptions in file order; owns them.
class PluginInfoList
{
public:
    PluginInfoList() = default;
    PluginInfoList(PluginInfoList &&) = default;
    PluginInfoList &operator=(PluginInfoList &&) = default;

    // Nothing when the file is missing or unreadable; else appends one
    // description per "//PlugIns/PlugInInfo" in document order.
    void loadFromFile(const QString &Filename, bool doRunUpdateQueryThread);
    // Throws MXmlError when the file cannot be written.
    void saveToFile(const QString &Filename) const;
    int index(const QUuid &guid) const;
    void delSystemPlugins();

    int count() const { return int(items.size()); }
    bool isEmpty() const { return items.empty(); }
    PluginInfo *at(int i) const { return items.at(std::size_t(i)).get(); }
    void append(std::unique_ptr<PluginInfo> item) { items.push_back(std::move(item)); }
    void removeAt(int i) { items.erase(items.begin() + i); }

    std::vector<std::unique_ptr<PluginInfo>> items;
};

// "1" for the form designer while no project is open, else "0".
QString getDesignmode(const PluginInfo *PInfo);
