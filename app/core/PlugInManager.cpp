#include "app/core/PlugInManager.h"

#include "app/core/PluginXml.h"

#include "app/core/QuiroActionClass.h"
#include "app/core/ShellPaths.h"
#include "common/files/FileUtilities.h"
#include "common/xml/XmlArchive.h"

#include <QFile>
#include <QFileInfo>

using stXMLarchive::MXmlArchive;

namespace {

bool programEnding()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action && action->isProgramEnding();
}

bool mayWrite()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return !action || action->enoughRights();
}

QStringList filesBelowPlugInFolder(const QString &mask)
{
    QStringList files;
    FindFilesRecursive(files, GetPlugInsFolder(true), mask);
    return files;
}

constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

const QUuid &PlugInManager::ScanPlugInGUID()
{
    static const QUuid guid(QStringLiteral("{5095EBB6-F0FA-46C6-A05C-F779F476EC71}"));
    return guid;
}

const QUuid &PlugInManager::PDFImportPlugInGUID()
{
    static const QUuid guid(QStringLiteral("{8E094EB2-4114-49C5-87B8-67D8E95C48D6}"));
    return guid;
}

QString PlugInManager::localPluginManifestFile() const
{
    return GetUserPluginManifest();
}

PluginInfoList PlugInManager::getAllInstalledPlugIns(bool doRunUpdateQueryThread) const
{
    PluginInfoList list;
    if (programEnding())
        return list;
    const QString manifest = localPluginManifestFile();
    if (!QFileInfo::exists(manifest) && mayWrite()) {
        QFile file(manifest);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.setPermissions(kPrivate);
            file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<PlugIns></PlugIns>\r\n");
        }
    }
    list.loadFromFile(manifest, doRunUpdateQueryThread);
    return list;
}

bool PlugInManager::isInstalledPlugin(const PluginInfo &aPluginInfo) const
{
    return getAllInstalledPlugIns(false).index(aPluginInfo.guid()) >= 0;
}

std::unique_ptr<PluginInfo> PlugInManager::installedCopy(const QUuid &guid) const
{
    const PluginInfoList list = getAllInstalledPlugIns(false);
    const int i = list.index(guid);
    return i < 0 ? nullptr : list.at(i)->copy();
}

void PlugInManager::saveManifest(const PluginInfoList &list) const
{
    if (!mayWrite())
        return;
    try {
        list.saveToFile(localPluginManifestFile());
        QFile::setPermissions(localPluginManifestFile(), kPrivate);
    } catch (const std::exception &) {
        // The manifest stays as it was.
    }
}

bool PlugInManager::checkForUpdatedPlugIns()
{
    const QStringList files = filesBelowPlugInFolder(QStringLiteral("*.Plugin"));
    if (files.isEmpty())
        return true;
    PluginInfoList list = getAllInstalledPlugIns(false);
    const PluginXmlText::QuietParseErrors quiet;
    for (const QString &file : files) {
        try {
            MXmlArchive::NodeList nodes;
            MXmlArchive xa = PluginXmlText::selectInFile(file, QStringLiteral("//PlugInInfo"), nodes);
            if (nodes.size() == 1) {
                xa.SetCurrNode(nodes.front());
                std::unique_ptr<PluginInfo> info = PluginInfo::load_from_XML(xa, false);
                if (list.index(info->guid()) < 0)
                    list.append(std::move(info));
            }
        } catch (const std::exception &) {
            // An unreadable description is skipped.
        }
        QFile::remove(file);
    }
    saveManifest(list);
    return true;
}

int PlugInManager::placeDeliveredDescriptions(const QString &folder)
{
    QStringList files;
    FindFilesRecursive(files, folder, QStringLiteral("*.Plugin"));
    if (files.isEmpty() || programEnding() || !mayWrite())
        return 0;
    const PlugInManager manager;
    PluginInfoList installed = manager.getAllInstalledPlugIns(false);
    bool manifestChanged = false;
    int placed = 0;
    const PluginXmlText::QuietParseErrors quiet;
    for (const QString &file : files) {
        std::unique_ptr<PluginInfo> delivered;
        try {
            MXmlArchive::NodeList nodes;
            MXmlArchive xa = PluginXmlText::selectInFile(file, QStringLiteral("//PlugInInfo"), nodes);
            if (nodes.size() == 1) {
                xa.SetCurrNode(nodes.front());
                delivered = PluginInfo::load_from_XML(xa, false);
            }
        } catch (const std::exception &) {
        }
        if (!delivered || delivered->guid().isNull())
            continue;
        const int i = installed.index(delivered->guid());
        if (i >= 0 && installed.at(i)->UpdateInfo->Version >= delivered->UpdateInfo->Version)
            continue;
        const QString target = GetPlugInsFolder(true) + QFileInfo(file).fileName();
        if (!CopyFileChecked(file, target, false))
            continue;
        if (i >= 0) {
            installed.removeAt(i);
            manifestChanged = true;
        }
        ++placed;
    }
    if (manifestChanged)
        manager.saveManifest(installed);
    return placed;
}

bool PlugInManager::checkForNewDeInstalledPlugins()
{
    PluginInfoList list = getAllInstalledPlugIns(false);
    const PluginXmlText::QuietParseErrors quiet;
    for (const QString &file : filesBelowPlugInFolder(QStringLiteral("*.deinstall"))) {
        try {
            MXmlArchive::NodeList nodes;
            MXmlArchive xa
                = PluginXmlText::selectInFile(file, QStringLiteral("//PlugInInfo/PlugInInfo"), nodes);
            for (pugi::xml_node node : nodes) {
                xa.SetCurrNode(node);
                const int i = list.index(PluginInfo::load_from_XML(xa, false)->guid());
                if (i >= 0)
                    list.removeAt(i);
            }
        } catch (const std::exception &) {
            // One broken file does not stop the others.
        }
        QFile::remove(file);
    }
    std::erase_if(list.items, [](const std::unique_ptr<PluginInfo> &item) {
        const QString program = item->programFile();
        return program.isEmpty() || !QFileInfo(program).isFile();
    });
    saveManifest(list);
    return true;
}
