#include "app/shell/ProjectModificationClass.h"

#include "app/shell/ProgressF.h"
#include "app/shell/ShellGlobal.h"
#include "common/files/FileUtilities.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <memory>

using stXMLarchive::MXmlArchive;

namespace {

MShellGlobal<ProjectModificationClass> g_modification;

constexpr char16_t kRoot[] = u"kvoQuiroProjectStructureConfig";

// Enters the first child `container` of the current node and its element
// `element`; false (cursor unchanged) when either is missing.
bool enter(MXmlArchive &xml, const char *container, QStringView element)
{
    const pugi::xml_node root = xml.GetCurrNode();
    const pugi::xml_node holder = root.child(container);
    if (!holder)
        return false;
    xml.SetCurrNode(holder);
    if (xml.readElemOpen(element))
        return true;
    xml.SetCurrNode(root);
    return false;
}

} // namespace

bool ProjectModificationClass::LoadData(const QString &Filename, std::unique_ptr<MStructure> &root,
    std::unique_ptr<MStructureDef> &Def, QString &name, double &version, bool loadVisibility, bool loadTypes)
{
    if (!IsExistingFile(Filename))
        return false;
    try {
        bool opened = false;
        MXmlArchive xml = MXmlArchive::OpenFile(Filename, opened);
        if (!opened || !xml.readElemOpen(kRoot))
            return false;
        const pugi::xml_node top = xml.GetCurrNode();
        name = xml.read_CDATA(u"name");
        version = StrToFloatLenient(xml.read_CDATA(u"version"));
        if (enter(xml, "StructureDefs", u"MStructureDef")) {
            auto loaded = std::make_unique<MStructureDef>();
            loaded->LoadFromXML(xml, loadVisibility, loadTypes);
            Def = std::move(loaded);
            xml.SetCurrNode(top);
        }
        if (enter(xml, "Structures", u"Structure")) {
            auto loaded = std::make_unique<MStructure>();
            loaded->LoadFromXML(xml);
            root = std::move(loaded);
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void ProjectModificationClass::saveData(const QString &Filename, const MStructure *root,
    const MStructureDef *Def, const QString &name, double version, bool saveVisibility, bool saveTypes)
{
    MXmlArchive xml = MXmlArchive::OpenForSave(kRoot);
    xml.write_CDATA(u"name", name);
    // Two decimals with "." whatever the locale.
    xml.write_CDATA(u"version", QString::number(version, 'f', 2));
    if (Def) {
        xml.writeElemOpen(u"StructureDefs");
        Def->saveToXML(xml, saveVisibility, saveTypes);
        xml.writeElemClose();
    }
    if (root) {
        xml.writeElemOpen(u"Structures");
        root->saveToXML(xml);
        xml.writeElemClose();
    }
    xml.writeElemClose();
    xml.saveFile(Filename);
}

void ProjectModificationClass::fireProjectChanged()
{
    if (OnProjectChanged)
        OnProjectChanged(this);
}

void ProjectModificationClass::fireProceedEvent(const QString &Msg, double val)
{
    if (OnProceedEvent)
        OnProceedEvent(Msg, val);
}

void ProjectModificationClass::OnProceedEventHandler(const QString &Msg, double val)
{
    if (TProgressF *progress = GetProgressForm())
        progress->Execute(Msg, val);
}

ProjectModificationClass *GetProjectModification()
{
    return g_modification.get();
}

ProjectModificationClass *CreateProjectModification()
{
    return g_modification.create();
}

void FreeProjectModification()
{
    g_modification.free();
}
