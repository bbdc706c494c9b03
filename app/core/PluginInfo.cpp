#include "app/core/PluginInfo.h"

#include "app/core/PluginXml.h"
#include "app/core/ShellPaths.h"
#include "app/core/UpdateThreads.h"
#include "common/files/FileUtilities.h"
#include "common/system/SystemUtilities.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"

#include <QFileInfo>

using PluginXmlText::childText;
using PluginXmlText::writeText;
using stXMLarchive::MXmlArchive;

namespace {

const QString kInstallDirToken = QStringLiteral("$INSTALLDIR$");
const QString kAppPathToken = QStringLiteral("[App_Path]");

} // namespace

void PluginUpdateInfo::load_from_XML(MXmlArchive &xa)
{
    const pugi::xml_node node = xa.GetCurrNode();
    Language = childText(node, "Language");
    bool ok = false;
    UpdateAllowed = MXmlArchive::TextToBool(childText(node, "UpdateAllowed"), &ok) && ok;
    Version = MXmlArchive::TextToDouble(childText(node, "Version"));
}

void PluginUpdateInfo::save_to_XML(MXmlArchive &xa) const
{
    if (!xa.writeElemOpen(u"PlugInUpdateInfo"))
        return;
    writeText(xa, u"Language", Language);
    writeText(xa, u"UpdateAllowed", UpdateAllowed ? QStringLiteral("-1") : QStringLiteral("0"));
    // In the user's number format ("1,50" under German); readers take '.'
    // and ',' alike.
    writeText(xa, u"Version", FloatToStr2(Version));
    xa.writeElemClose();
}

PluginInfo::PluginInfo(bool doRunUpdateQueryThread)
    : UpdateInfo(std::make_unique<PluginUpdateInfo>()), doRunUpdateQueryThread(doRunUpdateQueryThread)
{
}

PluginInfo::~PluginInfo()
{
    // The fetch thread works on this description: it ends first.
    PluginInfoFTPQuery.reset();
}

void PluginInfo::startUpdateQuery()
{
    if (!doRunUpdateQueryThread || PluginInfoFTPQuery)
        return;
    PluginInfoFTPQuery = std::make_unique<PluginInfoFTPQueryClass>(this);
    getUpdateInfoFTPDataCalled = true;
    PluginInfoFTPQuery->start();
}

void PluginInfo::setGuid(const QUuid &value)
{
    LGUID = value;
    UpdateInfo->guid = value;
}

std::unique_ptr<PluginInfo> PluginInfo::load_from_XML(MXmlArchive &xa, bool doRunUpdateQueryThread)
{
    std::unique_ptr<PluginInfo> info = readElement(xa, doRunUpdateQueryThread);
    info->startUpdateQuery();
    return info;
}

std::unique_ptr<PluginInfo> PluginInfo::readElement(MXmlArchive &xa, bool doRunUpdateQueryThread)
{
    auto info = std::make_unique<PluginInfo>(doRunUpdateQueryThread);
    info->name = xa.read_CDATA(u"name");
    info->SBName = xa.read_CDATA(u"sbname");
    info->Description = xa.read_CDATA(u"description");
    info->setGuid(QUuid::fromString(xa.read_CDATA(u"guid").trimmed()));
    info->exeName = xa.read_CDATA(u"exename");
    info->xinstalldir = xa.read_CDATA(u"installdir").replace(kAppPathToken, GetQuiroProgramFolder(true));
    info->FTPServer = xa.read_CDATA(u"ftpserver");
    info->FTPFile = xa.read_CDATA(u"ftpfile");
    info->ftpUser = xa.read_CDATA(u"ftpuser");
    info->ftpPassword = xa.read_CDATA(u"ftppassword");
    info->UserInfoVersion = xa.read_CDATA(u"version");
    info->CompanyName = xa.read_CDATA(u"companyname");
    info->ProjectFile = xa.read_CDATA(u"projectfile");
    info->Manual = xa.read_CDATA(u"manual");
    info->xSetupSize = xa.read_CDATA(u"size");
    if (xa.isChildElem(u"systemplugin"))
        info->isSystemPlugin = xa.read_bool(u"systemplugin");
    if (xa.isChildElem(u"preferredpositioninlist"))
        info->preferredPositionInList = xa.read_int(u"preferredpositioninlist");
    const pugi::xml_node node = xa.GetCurrNode();
    info->SetupSHA256 = childText(node, "sha256").trimmed().toLower();
    if (const pugi::xml_node update = node.child("PlugInUpdateInfo")) {
        xa.SetCurrNode(update);
        info->UpdateInfo->load_from_XML(xa);
        xa.SetCurrNode(node);
    }
    info->UpdateInfo->guid = info->LGUID;
    return info;
}

bool PluginInfo::save_to_XML(MXmlArchive &xa) const
{
    if (!xa.writeElemOpen(u"PlugInInfo"))
        return false;
    xa.write_CDATA(u"name", name);
    xa.write_CDATA(u"sbname", SBName);
    xa.write_CDATA(u"description", Description);
    xa.write_CDATA(u"guid", LGUID.toString(QUuid::WithBraces).toUpper());
    xa.write_CDATA(u"exename", exeName);
    xa.write_CDATA(u"installdir", xinstalldir);
    xa.write_CDATA(u"ftpserver", FTPServer);
    xa.write_CDATA(u"ftpfile", FTPFile);
    xa.write_CDATA(u"ftpuser", ftpUser);
    xa.write_CDATA(u"ftppassword", ftpPassword);
    xa.write_CDATA(u"version", UserInfoVersion);
    xa.write_CDATA(u"companyname", CompanyName);
    xa.write_CDATA(u"projectfile", ProjectFile);
    xa.write_CDATA(u"manual", Manual);
    xa.write_CDATA(u"size", xSetupSize);
    if (!SetupSHA256.isEmpty())
        writeText(xa, u"sha256", SetupSHA256);
    xa.write_bool(u"systemplugin", isSystemPlugin);
    if (preferredPositionInList != -1)
        xa.write_int(u"preferredpositioninlist", preferredPositionInList);
    UpdateInfo->save_to_XML(xa);
    xa.writeElemClose();
    return true;
}

std::unique_ptr<PluginInfo> PluginInfo::copy() const
{
    return copyAs(doRunUpdateQueryThread);
}

std::unique_ptr<PluginInfo> PluginInfo::copyWithoutQuery() const
{
    return copyAs(false);
}

std::unique_ptr<PluginInfo> PluginInfo::copyAs(bool withQuery) const
{
    MXmlArchive scratch = MXmlArchive::OpenForSave(u"PlugIns");
    save_to_XML(scratch);
    MXmlArchive::NodeList nodes;
    scratch.getNodeList(QStringLiteral("//PlugInInfo"), nodes);
    if (nodes.size() != 1)
        return nullptr;
    scratch.SetCurrNode(nodes.front());
    std::unique_ptr<PluginInfo> result = readElement(scratch, withQuery);
    // The text form has already resolved "[App_Path]"; keep the value as held.
    result->xinstalldir = xinstalldir;
    result->UpdateInfoFTPDataDownloaded = UpdateInfoFTPDataDownloaded.load();
    result->UpdateInfo = UpdateInfo->copy();
    result->startUpdateQuery();
    return result;
}

QString PluginInfo::installdir() const
{
    if (xinstalldir == kInstallDirToken)
        return GetQuiroProgramFolder(true);
    return xinstalldir;
}

QString PluginInfo::programFile() const
{
    const bool bare = !exeName.isEmpty() && !exeName.contains(u'/') && !exeName.contains(u'\\')
        && exeName != QLatin1String(".") && exeName != QLatin1String("..");
    if (!bare || installdir().isEmpty())
        return {};
    return WithTrailingSeparator(NormalizeSeparators(installdir())) + exeName;
}

QString PluginInfo::getSBName() const
{
    QString text = SBName;
    text.replace(QLatin1String("#10"), QStringLiteral("\n"));
    text.replace(QLatin1String("#13"), QStringLiteral("\r"));
    return text;
}

QString PluginInfo::getManualFilename() const
{
    return WithTrailingSeparator(NormalizeSeparators(installdir())) + NormalizeSeparators(Manual);
}

qint64 PluginInfo::SetupSize() const
{
    bool ok = false;
    const qint64 size = xSetupSize.trimmed().toLongLong(&ok);
    return ok ? size : 0;
}

bool PluginInfo::isInstanceRunning() const
{
    return !exeName.isEmpty() && FindProcessByName(exeName) != 0;
}

// ------------------------------------------------------------------ list

void PluginInfoList::loadFromFile(const QString &Filename, bool doRunUpdateQueryThread)
{
    if (!QFileInfo::exists(Filename))
        return;
    const PluginXmlText::QuietParseErrors quiet;
    try {
        MXmlArchive::NodeList nodes;
        MXmlArchive xa = PluginXmlText::selectInFile(Filename, QStringLiteral("//PlugIns/PlugInInfo"), nodes);
        for (pugi::xml_node node : nodes) {
            xa.SetCurrNode(node);
            append(PluginInfo::load_from_XML(xa, doRunUpdateQueryThread));
        }
    } catch (const std::exception &) {
        // An unreadable manifest lists what was read before the fault.
    }
}

void PluginInfoList::saveToFile(const QString &Filename) const
{
    MXmlArchive xa = MXmlArchive::OpenForSave(u"PlugIns");
    for (const auto &item : items)
        item->save_to_XML(xa);
    xa.saveFile(Filename);
}

int PluginInfoList::index(const QUuid &guid) const
{
    for (int i = 0; i < count(); ++i)
        if (at(i)->guid() == guid)
            return i;
    return -1;
}

void PluginInfoList::delSystemPlugins()
{
    std::erase_if(items, [](const std::unique_ptr<PluginInfo> &item) { return item->isSystemPlugin; });
}
