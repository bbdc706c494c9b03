#include "engine/files/CatalogueFile.h"

#include "common/files/AtomicFile.h"
#include "common/files/ProgramFolders.h"
#include "common/system/Prompt.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/Collector.h"
#include "engine/files/ModuleGroup.h"

#include <QFileInfo>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <stdexcept>

using CommonStructs::TColor;

namespace {

constexpr TColor kDefaultColor = 8388608; // dark blue
constexpr TColor kDefaultBorderColor = 8421504; // grey

QString text(pugi::xml_node node)
{
    return QString::fromUtf8(node.child_value()).trimmed();
}

QString childText(pugi::xml_node node, const char *name)
{
    // CDATA sections and plain text together: a name holding "]]>" is
    // written as two sections.
    QByteArray value;
    for (pugi::xml_node part : node.child(name).children())
        if (part.type() == pugi::node_cdata || part.type() == pugi::node_pcdata)
            value += part.value();
    return QString::fromUtf8(value);
}

[[noreturn]] void malformed(const char *what, const QString &value)
{
    throw std::runtime_error(QStringLiteral("\"%1\" ist keine gültige Zahl (%2).")
                                 .arg(value, QString::fromLatin1(what))
                                 .toStdString());
}

// An integer child: the default when absent or empty; a text that is no
// integer throws when strict, else gives the default.
qint64 integer(pugi::xml_node node, const char *name, qint64 fallback, bool strict)
{
    pugi::xml_node child = node.child(name);
    const QString value = child ? text(child) : QString();
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok) {
        if (strict)
            malformed(name, value);
        return fallback;
    }
    return number;
}

double decimal(pugi::xml_node node, const char *name, bool strict)
{
    const QString value = text(node.child(name));
    if (value.isEmpty())
        return 0;
    bool ok = false;
    const double number = QLocale::c().toDouble(value, &ok);
    if (!ok && strict)
        malformed(name, value);
    return ok ? number : 0;
}

int attributeInt(pugi::xml_node node, const char *name, bool &present)
{
    pugi::xml_attribute attribute = node.attribute(name);
    present = bool(attribute);
    if (!present)
        return -1;
    bool ok = false;
    const int number = QString::fromUtf8(attribute.value()).trimmed().toInt(&ok);
    if (!ok)
        malformed(name, QString::fromUtf8(attribute.value()));
    return number;
}

bool attributeBool(pugi::xml_node node, const char *name, bool fallback)
{
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return fallback;
    bool ok = false;
    const bool value = MXmlArchiveBase::TextToBool(QString::fromUtf8(attribute.value()).trimmed(), &ok);
    return ok ? value : fallback;
}

template <class Module>
void readModules(pugi::xml_node block, const char *entry, vmModuleListClass &list, bool strictColours)
{
    for (pugi::xml_node node : block.children(entry)) {
        bool hasID = false;
        const int id = attributeInt(node, "id", hasID);
        const bool writeable = attributeBool(node, "writeable", true);
        const int stamp = int(integer(node, "stamp", -1, true));
        const QString name = childText(node, "name");
        pugi::xml_node dimension = node.child("dimension");
        const double w = decimal(dimension, "w", strictColours);
        const double h = decimal(dimension, "h", strictColours);
        const double d = decimal(dimension, "d", strictColours);
        const int vendor = int(integer(node, "vendor_idref", -1, true));
        const QString picture = childText(node, "picture_path");
        const auto color = TColor(integer(node, "picture_color", kDefaultColor, strictColours));
        const auto border = TColor(integer(node, "picture_border_color", kDefaultBorderColor, strictColours));
        if (!hasID || name.isEmpty())
            continue;
        auto module
            = std::make_unique<Module>(id, stamp, writeable, name, w, h, d, vendor, picture, color, border);
        module->iStamp = stamp; // a missing stamp stays none
        list.Add(std::unique_ptr<vmElementClass>(module.release()));
    }
}

QString boolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString pathText(const QString &path)
{
    QString escaped = path;
    escaped.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}

void moduleLines(QStringList &out, const vmModuleClass &m)
{
    const QString tag = QString::fromLatin1(m.elementName());
    out << QStringLiteral("    <%1 id=\"%2\" writeable=\"%3\">")
               .arg(tag)
               .arg(m.iID)
               .arg(boolText(m.bWriteable));
    out << QStringLiteral("      <stamp>%1</stamp>").arg(m.iStamp);
    out << QStringLiteral("      <name><![CDATA[") + vmCatalogueFile::cdata(m.sName)
            + QStringLiteral("]]></name>");
    // Centimetres; a size that the reader would take for metres (below 10)
    // is written in metres, so that it reads back as it was.
    const auto size = [](double centimetres, bool inMetres) {
        return inMetres ? QString::number(centimetres / 100, 'f', 4) : QString::number(centimetres, 'f', 2);
    };
    const bool heightInMetres = m.Height() < 10;
    out << QStringLiteral("      <dimension>");
    out << QStringLiteral("        <w>") + size(m.Width(), m.Width() < 10) + QStringLiteral("</w>");
    out << QStringLiteral("        <h>") + size(m.Height(), heightInMetres) + QStringLiteral("</h>");
    out << QStringLiteral("        <d>") + size(m.Depth(), heightInMetres) + QStringLiteral("</d>");
    out << QStringLiteral("      </dimension>");
    out << (m.iVendor_IDREF == -1
            ? QStringLiteral("      <vendor_idref/>")
            : QStringLiteral("      <vendor_idref>%1</vendor_idref>").arg(m.iVendor_IDREF));
    out << (m.sPicturePath.isEmpty() || !QFileInfo(m.sPicturePath).isFile()
            ? QStringLiteral("      <picture_path/>")
            : QStringLiteral("      <picture_path>") + pathText(m.sPicturePath)
                + QStringLiteral("</picture_path>"));
    out << QStringLiteral("      <picture_color>%1</picture_color>").arg(m.cPictureColor);
    out << QStringLiteral("      <picture_border_color>%1</picture_border_color>").arg(m.cPictureBorderColor);
    out << QStringLiteral("    </%1>").arg(tag);
}

QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString cellName(int row, int column)
{
    return QStringLiteral("m%1_%2").arg(row).arg(column);
}

bool readInt(pugi::xml_node node, const char *name, int &value)
{
    bool ok = false;
    const int number = text(node.child(name)).toInt(&ok);
    if (ok)
        value = number;
    return ok;
}

bool readDecimal(pugi::xml_node node, const char *name, double &value)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(text(node.child(name)), &ok);
    if (ok)
        value = number;
    return ok;
}

} // namespace

// ---- undo list ----------------------------------------------------------------------

int vmUndoListClass::Push(vmElementClass *elem)
{
    if (auto *module = dynamic_cast<vmModuleClass *>(elem))
        module->bHidden = true;
    return Add(elem);
}

vmElementClass *vmUndoListClass::Pop()
{
    vmElementClass *last = Last();
    if (!last)
        return nullptr;
    if (auto *module = dynamic_cast<vmModuleClass *>(last))
        module->bHidden = false;
    DeleteByIndex(Count() - 1, false);
    return last;
}

QStringList vmUndoListClass::PopAll()
{
    // Kinds and IDs first: deleting a vendor frees modules later entries may
    // still refer to.
    enum class Entry { Vendor, Photovoltaic, Collector };
    std::vector<std::pair<Entry, int>> entries;
    for (int i = Count() - 1; i >= 0; --i) {
        vmElementClass *elem = At(i);
        if (dynamic_cast<vmVendorClass *>(elem))
            entries.emplace_back(Entry::Vendor, elem->iID);
        else if (auto *module = dynamic_cast<vmModuleClass *>(elem))
            entries.emplace_back(
                module->kind() == vmModuleClass::Kind::Photovoltaic ? Entry::Photovoltaic : Entry::Collector,
                elem->iID);
    }
    Clear(false);
    QStringList MID;
    vmCatalogueLists &l = CatalogueLists();
    for (const auto &[entry, id] : entries) {
        if (entry == Entry::Vendor) {
            if (l.CatalogueVendors)
                l.CatalogueVendors->Delete(id, true, &MID);
            continue;
        }
        vmModuleListClass *list = entry == Entry::Photovoltaic
            ? static_cast<vmModuleListClass *>(l.CataloguePhotovoltaics.get())
            : static_cast<vmModuleListClass *>(l.CatalogueCollectors.get());
        if (!list || !list->contains(id))
            continue;
        // The vendor only refers to the module: take it out there first.
        if (l.CatalogueVendors)
            if (vmVendorClass *vendor = l.CatalogueVendors->Vendor(list->ModuleByID(id)->iVendor_IDREF)) {
                vendor->DeletePV(id, false);
                vendor->DeleteCL(id, false);
            }
        list->Delete(id, true, &MID);
    }
    return MID;
}

// ---- catalogue file ---------------------------------------------------------------

QString vmCatalogueFile::cdata(const QString &text)
{
    QString split = text;
    return split.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
}

void vmCatalogueFile::read(const MXmlArchiveBase &xa, vmVendorListClass &vendors,
    vmCollectorListClass &collectors, vmPhotovoltaicListClass &photovoltaics, vmFavoriteListClass *favorites)
{
    pugi::xml_node root;
    if (!xa.getNode(QStringLiteral("/modules"), root))
        return;
    bool ok = false;
    const int version = QString::fromUtf8(root.attribute("version").value()).toInt(&ok);
    vendors.iVersion = ok ? version : 0;
    readModules<vmPhotovoltaicClass>(root.child("photovoltaics"), "photovoltaic", photovoltaics, true);
    readModules<vmCollectorClass>(root.child("collectors"), "collector", collectors, false);
    for (pugi::xml_node node : root.child("vendors").children("vendor")) {
        bool hasID = false;
        int id = attributeInt(node, "id", hasID);
        if (!hasID)
            id = attributeInt(node, "ID", hasID);
        const bool writeable = attributeBool(node, "writeable", true);
        const bool expanded = attributeBool(node, "expanded", false);
        const int stamp = int(integer(node, "stamp", -1, true));
        if (!hasID)
            continue;
        auto vendor = std::make_unique<vmVendorClass>(
            id, stamp, childText(node, "name"), childText(node, "abbr"), writeable, expanded);
        vendor->iStamp = stamp;
        vendors.Add(std::unique_ptr<vmElementClass>(vendor.release()));
    }
    if (favorites)
        for (pugi::xml_node node : root.child("favorites").children("favorite_idref")) {
            bool isNumber = false;
            const int id = text(node).toInt(&isNumber);
            if (isNumber)
                favorites->Add(vmFavoriteClass {id, -1, 1});
        }
}

QStringList vmCatalogueFile::lines(const vmVendorListClass &vendors, const vmCollectorListClass &collectors,
    const vmPhotovoltaicListClass &photovoltaics, const vmFavoriteListClass *favorites)
{
    QStringList out;
    out << QStringLiteral("<modules version=\"%1\">").arg(vendors.iVersion);
    out << QStringLiteral("  <photovoltaics>");
    for (int i = 0; i < photovoltaics.Count(); ++i)
        moduleLines(out, *photovoltaics.ModuleByIndex(i));
    out << QStringLiteral("  </photovoltaics>");
    out << QStringLiteral("  <collectors>");
    for (int i = 0; i < collectors.Count(); ++i)
        moduleLines(out, *collectors.ModuleByIndex(i));
    out << QStringLiteral("  </collectors>");
    out << QStringLiteral("  <vendors>");
    for (int i = 0; i < vendors.Count(); ++i) {
        const vmVendorClass &v = *vendors.VendorAt(i);
        out << QStringLiteral("    <vendor id=\"%1\" writeable=\"%2\" expanded=\"%3\">")
                   .arg(v.iID)
                   .arg(boolText(v.bWriteable),
                       v.bExpanded ? QStringLiteral("true") : QStringLiteral("false"));
        out << QStringLiteral("      <stamp>%1</stamp>").arg(v.iStamp);
        out << QStringLiteral("      <name><![CDATA[") + cdata(v.sName) + QStringLiteral("]]></name>");
        out << QStringLiteral("      <abbr><![CDATA[") + cdata(v.sAbbr) + QStringLiteral("]]></abbr>");
        out << QStringLiteral("    </vendor>");
    }
    out << QStringLiteral("  </vendors>");
    out << QStringLiteral("  <favorites>");
    if (favorites)
        for (const vmFavoriteClass &f : favorites->favorites)
            if (f.iType == 1)
                out << QStringLiteral("    <favorite_idref>%1</favorite_idref>").arg(f.iID);
    out << QStringLiteral("  </favorites>");
    out << QStringLiteral("</modules>");
    return out;
}

void vmCatalogueFile::writeLines(const QString &fileName, const QStringList &lines)
{
    const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    QString reason;
    if (!WriteFileAtomically(fileName, bytes, &reason))
        throw std::runtime_error(reason.toStdString());
}

// ---- group text forms ---------------------------------------------------------------

QStringList vmCatalogueFile::groupLines(const vmModuleGroupClass &group)
{
    QStringList out;
    out << QStringLiteral("  <modulegroup ID=\"%1\" type=\"%2\">").arg(group.iID).arg(group.type());
    out << QStringLiteral("    <module_idref>%1</module_idref>").arg(group.iModule_IDREF);
    if (const auto *standard = dynamic_cast<const vmStandardModuleGroupClass *>(&group)) {
        out << QStringLiteral("    <nx>%1</nx>").arg(standard->iNx);
        out << QStringLiteral("    <ny>%1</ny>").arg(standard->iNy);
        out << QStringLiteral("    <dx>") + number(standard->dx) + QStringLiteral("</dx>");
        out << QStringLiteral("    <dy>") + number(standard->dy) + QStringLiteral("</dy>");
        out << QStringLiteral("    <assignment>");
        for (int r = 0; r < standard->iNy; ++r)
            for (int c = 0; c < standard->iNx; ++c) {
                const QString name = cellName(r, c);
                out << QStringLiteral("      <%1>%2</%1>")
                           .arg(name)
                           .arg(standard->M[std::size_t(r)][std::size_t(c)]);
            }
        out << QStringLiteral("    </assignment>");
    } else if (const auto *free = dynamic_cast<const vmFreeModuleGroupClass *>(&group)) {
        out << QStringLiteral("    <a>") + QString::number(free->dA, 'f', 2) + QStringLiteral("</a>");
    }
    out << QStringLiteral("  </modulegroup>");
    return out;
}

QString vmCatalogueFile::groupString(const vmModuleGroupClass &group)
{
    const QStringList lines = groupLines(group);
    if (group.type() != vmModuleGroupClass::Standard)
        return lines.join(u'\n');
    QString joined;
    for (const QString &line : lines)
        joined += line.trimmed();
    return joined;
}

std::unique_ptr<vmModuleGroupClass> vmCatalogueFile::groupFromXml(const QString &xml)
{
    pugi::xml_document doc;
    const QByteArray bytes = xml.toUtf8();
    if (!doc.load_buffer(bytes.constData(), std::size_t(bytes.size())))
        return nullptr;
    pugi::xml_node node = doc.child("modulegroup");
    if (!node)
        node = doc.first_element_by_path("modulegroups/modulegroup");
    if (!node)
        return nullptr;
    return groupFromNode(node, false);
}

std::unique_ptr<vmModuleGroupClass> vmCatalogueFile::groupFromNode(pugi::xml_node node, bool byPosition)
{
    bool ok = false;
    const int id = QString::fromUtf8(node.attribute("ID").value()).toInt(&ok);
    const int type = QString::fromUtf8(node.attribute("type").value()).toInt();
    if (!ok)
        return nullptr;
    int module = -1;
    readInt(node, "module_idref", module);
    if (type == vmModuleGroupClass::Free) {
        double area = 0;
        readDecimal(node, "a", area);
        return std::make_unique<vmFreeModuleGroupClass>(id, module, area);
    }
    if (type != vmModuleGroupClass::Standard)
        return nullptr;
    int nx = 0, ny = 0;
    double dx = 0, dy = 0;
    readInt(node, "nx", nx);
    readInt(node, "ny", ny);
    readDecimal(node, "dx", dx);
    readDecimal(node, "dy", dy);
    vmStandardModuleGroupClass::Matrix M;
    vmStandardModuleGroupClass::InitAssignment(M, std::abs(nx), std::abs(ny), -1);
    pugi::xml_node assignment = node.child("assignment");
    // By position: the k-th child sets the k-th cell only when it bears
    // that cell's name; the first missing child ends the cells.
    pugi::xml_node cell = assignment.first_child();
    for (int r = 0; r < int(M.size()); ++r)
        for (int c = 0; c < int(M[std::size_t(r)].size()); ++c) {
            const QByteArray name = cellName(r, c).toLatin1();
            int &value = M[std::size_t(r)][std::size_t(c)];
            if (!byPosition) {
                readInt(assignment, name.constData(), value);
                continue;
            }
            if (!cell)
                continue;
            if (name == cell.name()) {
                bool isNumber = false;
                const int number = text(cell).toInt(&isNumber);
                if (isNumber)
                    value = number;
            }
            cell = cell.next_sibling();
        }
    return std::make_unique<vmStandardModuleGroupClass>(id, module, nx, ny, dx, dy, M);
}

// ---- load, save and import ------------------------------------------------------------

void vmUtilityClass::loadCollectorXml(const MXmlArchiveBase &xa, vmVendorListClass &lVendorList,
    vmCollectorListClass &lCollectorList, vmPhotovoltaicListClass &lPhotovoltaicList,
    vmFavoriteListClass *lFavoriteList)
{
    try {
        vmCatalogueFile::read(xa, lVendorList, lCollectorList, lPhotovoltaicList, lFavoriteList);
    } catch (const std::exception &e) {
        prompt().error(QString::fromStdString(e.what()));
    }
    lVendorList.Reset();
    lVendorList.Assign(lCollectorList);
    lVendorList.Assign(lPhotovoltaicList);
    if (lFavoriteList)
        lFavoriteList->Validate(lPhotovoltaicList, lCollectorList);
}

namespace {

bool openCatalogue(const QString &fileName, vxstXMLarchive::MXmlArchive &xa)
{
    if (!QFileInfo(fileName).isFile())
        return false;
    try {
        return xa.load(fileName) || xa.LoadDomNode0(xa.ReadStrFromFile(fileName), true);
    } catch (const std::exception &e) {
        prompt().error(QString::fromStdString(e.what()));
        return false;
    }
}

} // namespace

void vmUtilityClass::loadCollectorXml(bool bDeinit, const QString &fileName)
{
    if (bDeinit)
        deinitModuleLists();
    initModuleLists();
    const QString name = fileName.isEmpty() ? GetModulesFilePath() : fileName;
    vxstXMLarchive::MXmlArchive xa;
    vmCatalogueLists &l = CatalogueLists();
    if (openCatalogue(name, xa))
        loadCollectorXml(
            xa, *l.CatalogueVendors, *l.CatalogueCollectors, *l.CataloguePhotovoltaics, l.Favorites.get());
}

QStringList vmUtilityClass::saveCollectorXml(const QString &fileName)
{
    vmCatalogueLists &l = CatalogueLists();
    if (!l.UndoList || !l.ModuleGroups || !l.CatalogueVendors)
        return {};
    const QStringList removed = l.ModuleGroups->DeleteBySL(l.UndoList->PopAll());
    const QString name
        = fileName.isEmpty() ? GetCommonDataFolder(true) + QStringLiteral("modules.xml") : fileName;
    try {
        vmCatalogueFile::writeLines(name,
            vmCatalogueFile::lines(
                *l.CatalogueVendors, *l.CatalogueCollectors, *l.CataloguePhotovoltaics, l.Favorites.get()));
    } catch (const std::exception &e) {
        prompt().error(QString::fromStdString(e.what()));
    }
    return removed;
}

void vmUtilityClass::loadCollectorXml(const QString &fileName, QTreeWidget *LV)
{
    if (LV)
        LV->clear();
    vxstXMLarchive::MXmlArchive xa;
    if (!openCatalogue(fileName, xa))
        return;
    initImportModuleLists();
    vmCatalogueLists &l = CatalogueLists();
    loadCollectorXml(
        xa, *l.ImportVendors, *l.ImportCollectors, *l.ImportPhotovoltaics, l.ImportFavorites.get());
    // The sub-lists would refer to deleted modules: rebuilt at the end.
    l.ImportVendors->Reset();
    if (LV && LV->columnCount() < 3)
        LV->setColumnCount(3);
    // The fields the match compares (name, picture, stored sizes, the
    // catalogue module's vendor name), hashed once per catalogue list.
    auto key = [](const vmModuleClass &m, const QString &vendorName) {
        return QStringList {m.sName, m.sPicturePath, QString::number(m.StoredWidth(), 'g', 17),
            QString::number(m.StoredHeight(), 'g', 17), QString::number(m.StoredDepth(), 'g', 17), vendorName}
            .join(QChar(0));
    };
    auto sift = [&](vmModuleListClass &imported, const vmModuleListClass *catalogue) {
        QSet<QString> known;
        for (int c = 0; catalogue && c < catalogue->Count(); ++c) {
            const vmModuleClass &m = *catalogue->ModuleByIndex(c);
            known.insert(key(m, m.getVendorName()));
        }
        const int position = LV ? LV->topLevelItemCount() : 0;
        for (int i = imported.Count() - 1; i >= 0; --i) {
            vmModuleClass *module = imported.ModuleByIndex(i);
            const vmVendorClass *vendor = l.ImportVendors->Vendor(module->iVendor_IDREF);
            if (vendor && known.contains(key(*module, vendor->sName))) {
                imported.DeleteByIndex(i, true);
                continue;
            }
            if (!LV)
                continue;
            auto *item = new QTreeWidgetItem(
                QStringList {module->sName, module->DimensionText(), vendor ? vendor->sName : QString()});
            item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void *>(module)));
            LV->insertTopLevelItem(position, item);
        }
    };
    sift(*l.ImportPhotovoltaics, l.CataloguePhotovoltaics.get());
    sift(*l.ImportCollectors, l.CatalogueCollectors.get());
    l.ImportVendors->Assign(*l.ImportCollectors);
    l.ImportVendors->Assign(*l.ImportPhotovoltaics);
}
