// The forms in which an engine project keeps its module groups and the
// module types and vendors of its favourites.

#include "engine/files/CatalogueFile.h"
#include "engine/files/Collector.h"
#include "engine/files/ModuleGroup.h"

#include "common/xml/XmlArchiveBase.h"

#include <QFileInfo>

#include <set>

namespace {

void element(MXmlArchiveBase &xa, const char *name, const QString &value)
{
    xa.writeElemOpen(name);
    xa.writeElemText(value);
    xa.writeElemClose();
}

QString value(pugi::xml_node node, const char *name)
{
    return QString::fromUtf8(node.child(name).text().get()).trimmed();
}

int integerOr(pugi::xml_node node, const char *name, int fallback)
{
    bool ok = false;
    const int number = value(node, name).toInt(&ok);
    return ok ? number : fallback;
}

double decimalOr(pugi::xml_node node, const char *name)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(value(node, name), &ok);
    return ok ? number : 0;
}

void saveModule(MXmlArchiveBase &xa, const vmModuleClass &m)
{
    xa.writeElemOpen(m.elementName());
    xa.WriteAttrib("ID", m.iID);
    xa.WriteAttrib("writeable", m.bWriteable);
    element(xa, "stamp", QString::number(m.iStamp));
    element(xa, "name", m.sName);
    xa.writeElemOpen("dimension");
    element(xa, "w", QString::number(m.Width(), 'f', 2));
    element(xa, "h", QString::number(m.Height(), 'f', 2));
    element(xa, "d", QString::number(m.Depth(), 'f', 2));
    xa.writeElemClose();
    element(xa, "vendor_idref", QString::number(m.iVendor_IDREF));
    element(xa, "picture_path", QFileInfo(m.sPicturePath).isFile() ? m.sPicturePath : QString());
    element(xa, "picture_color", QString::number(m.cPictureColor));
    element(xa, "picture_border_color", QString::number(m.cPictureBorderColor));
    xa.writeElemClose();
}

template <class Module>
std::unique_ptr<vmElementClass> readModule(pugi::xml_node node)
{
    bool ok = false;
    const QString picture = value(node, "picture_path");
    pugi::xml_node dimension = node.child("dimension");
    auto module = std::make_unique<Module>(integerOr(node, "ID", -1), -1, true, value(node, "name"),
        decimalOr(dimension, "w"), decimalOr(dimension, "h"), decimalOr(dimension, "d"),
        integerOr(node, "vendor_idref", -1), QFileInfo(picture).isFile() ? picture : QString(),
        CommonStructs::TColor(integerOr(node, "picture_color", 0)),
        CommonStructs::TColor(integerOr(node, "picture_border_color", 0)));
    module->iID = QString::fromUtf8(node.attribute("ID").value()).toInt(&ok);
    if (!ok)
        module->iID = -1;
    module->iStamp = integerOr(node, "stamp", -1);
    const bool writeable
        = MXmlArchiveBase::TextToBool(QString::fromUtf8(node.attribute("writeable").value()), &ok);
    module->bWriteable = ok ? writeable : true;
    return module;
}

} // namespace

int vmCatalogueFile::saveGroups(MXmlArchiveBase &xa, const vmModuleGroupListClass &groups)
{
    xa.writeElemOpen("modulegroups");
    xa.WriteAttrib("count", groups.Count());
    for (int i = 0; i < groups.Count(); ++i) {
        const vmModuleGroupClass &group = *groups.GroupAt(i);
        xa.writeElemOpen("modulegroup");
        xa.WriteAttrib("ID", group.iID);
        xa.WriteAttrib("type", group.type());
        element(xa, "module_idref", QString::number(group.iModule_IDREF));
        if (const auto *standard = dynamic_cast<const vmStandardModuleGroupClass *>(&group)) {
            element(xa, "nx", QString::number(standard->iNx));
            element(xa, "ny", QString::number(standard->iNy));
            element(xa, "dx", QString::number(standard->dx, 'f', 3));
            element(xa, "dy", QString::number(standard->dy, 'f', 3));
            xa.writeElemOpen("assignment");
            for (int r = 0; r < standard->iNy; ++r)
                for (int c = 0; c < standard->iNx; ++c)
                    element(xa, QStringLiteral("m%1_%2").arg(r).arg(c).toLatin1().constData(),
                        QString::number(standard->M[std::size_t(r)][std::size_t(c)]));
            xa.writeElemClose();
        } else if (const auto *free = dynamic_cast<const vmFreeModuleGroupClass *>(&group)) {
            element(xa, "a", QString::number(free->dA, 'f', 2));
        }
        xa.writeElemClose();
    }
    xa.writeElemClose();
    return groups.Count();
}

int vmCatalogueFile::loadGroups(MXmlArchiveBase &xa, vmModuleGroupListClass &groups)
{
    groups.Clear(true);
    if (!xa.readElemOpen("modulegroups"))
        return 0;
    pugi::xml_node list = xa.GetCurrNode();
    bool ok = false;
    const int count = QString::fromUtf8(list.attribute("count").value()).toInt(&ok);
    int read = 0;
    for (pugi::xml_node node : list.children("modulegroup")) {
        if (read++ >= (ok ? count : 0))
            break;
        if (auto group = groupFromNode(node, true))
            groups.Add(std::unique_ptr<vmElementClass>(group.release()));
    }
    xa.readElemClose();
    return ok ? count : 0;
}

int vmCatalogueFile::saveFavoriteModules(MXmlArchiveBase &xa, const vmFavoriteListClass &favorites)
{
    const vmCatalogueLists &l = CatalogueLists();
    std::vector<const vmModuleClass *> modules;
    for (const vmModuleListClass *list :
        {static_cast<const vmModuleListClass *>(l.CataloguePhotovoltaics.get()),
            static_cast<const vmModuleListClass *>(l.CatalogueCollectors.get())})
        for (const vmFavoriteClass &f : favorites.favorites)
            if (const vmModuleClass *m = list ? list->ModuleByID(f.iID) : nullptr)
                modules.push_back(m);
    xa.writeElemOpen("modules");
    xa.WriteAttrib("count", favorites.Count());
    std::vector<const vmVendorClass *> vendors;
    for (const vmModuleClass *m : modules) {
        saveModule(xa, *m);
        const vmVendorClass *vendor = m->Vendor();
        if (vendor && std::find(vendors.begin(), vendors.end(), vendor) == vendors.end())
            vendors.push_back(vendor);
    }
    xa.writeElemClose();
    if (!vendors.empty()) {
        xa.writeElemOpen("vendors");
        xa.WriteAttrib("count", int(vendors.size()));
        for (const vmVendorClass *v : vendors) {
            xa.writeElemOpen("vendor");
            xa.WriteAttrib("ID", v->iID);
            xa.WriteAttrib("expanded", v->bExpanded ? QStringLiteral("true") : QStringLiteral("false"));
            element(xa, "stamp", QString::number(v->iStamp));
            element(xa, "name", v->sName);
            element(xa, "abbr", v->sAbbr);
            xa.writeElemClose();
        }
        xa.writeElemClose();
    }
    return int(modules.size());
}

bool vmCatalogueFile::loadFavoriteModules(MXmlArchiveBase &xa, vmFavoriteListClass &favorites)
{
    vmCatalogueLists &l = CatalogueLists();
    l.ProjectVendors = std::make_unique<vmVendorListClass>();
    l.ProjectCollectors = std::make_unique<vmCollectorListClass>();
    l.ProjectPhotovoltaics = std::make_unique<vmPhotovoltaicListClass>();
    if (xa.readElemOpen("modules")) {
        for (pugi::xml_node node = xa.GetCurrNode().first_child(); node; node = node.next_sibling()) {
            if (std::string_view(node.name()) == "photovoltaic")
                l.ProjectPhotovoltaics->Add(readModule<vmPhotovoltaicClass>(node));
            else if (std::string_view(node.name()) == "collector")
                l.ProjectCollectors->Add(readModule<vmCollectorClass>(node));
        }
        xa.readElemClose();
    }
    if (xa.readElemOpen("vendors")) {
        for (pugi::xml_node node : xa.GetCurrNode().children("vendor")) {
            bool ok = false;
            const int id = QString::fromUtf8(node.attribute("ID").value()).toInt(&ok);
            auto vendor = std::make_unique<vmVendorClass>(ok ? id : -1, -1, value(node, "name"),
                value(node, "abbr"), true, QString::fromUtf8(node.attribute("expanded").value()) == u"true");
            vendor->iStamp = integerOr(node, "stamp", -1);
            l.ProjectVendors->Add(std::unique_ptr<vmElementClass>(vendor.release()));
        }
        xa.readElemClose();
    }
    l.ProjectVendors->Assign(*l.ProjectPhotovoltaics);
    l.ProjectVendors->Assign(*l.ProjectCollectors);
    favorites.MergeProjectModules();
    return true;
}
