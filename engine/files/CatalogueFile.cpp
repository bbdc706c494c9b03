#include "engine/files/CatalogueFile.h"

#include "common/files/AtomicFile.h"
#include "common/files/ProgramFolders.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/Collector.h"
#include "engine/files/ModuleGroup.h"

#include <QFileInfo>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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
    const auto isText = [](pugi::xml_node part) {
        return part.type() == pugi::node_cdata || part.type() == pugi::node_pcdata;
    };
    const pugi::xml_node element = node.child(name);
    pugi::xml_node part = element.first_child();
    while (part && !isText(part))
        part = part.next_sibling();
    if (!part)
        return {};
    pugi::xml_node next = part.next_sibling();
    while (next && !isText(next))
        next = next.next_sibling();
    if (!next)
        return QString::fromUtf8(part.value()); // the common case: one section
    QByteArray value;
    for (; part; part = part.next_sibling())
        if (isText(part))
            value += part.value();
    return QString::fromUtf8(value);
}

// The node's text without the ASCII blanks around it, straight from the tree.
std::string_view trimmedBytes(const char *s)
{
    std::string_view v(s);
    const auto blank
        = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!v.empty() && blank(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && blank(v.back()))
        v.remove_suffix(1);
    return v;
}

// The integers the catalogue writes ("-1", "8388608") read from the bytes;
// nothing for any other text, which goes to Qt's reading as before.
template <typename Int>
std::optional<Int> plainInteger(std::string_view v)
{
    Int number = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), number);
    if (v.empty() || error != std::errc() || end != v.data() + v.size())
        return std::nullopt;
    return number;
}

// The decimals the catalogue writes ("-12.50": digits, at most one point
// between digits) read by StrToFloatLenient, which gives Qt's C-locale value
// for them; nothing for any other text (exponents, group separators, ...).
std::optional<double> plainDecimal(std::string_view v)
{
    constexpr std::size_t kMaxDigits = 30;
    const std::size_t start = !v.empty() && v.front() == '-' ? 1 : 0;
    const std::size_t point = v.find('.');
    const auto digits = [&](std::size_t from, std::size_t to) {
        return to > from && std::all_of(v.begin() + qsizetype(from), v.begin() + qsizetype(to), [](char c) {
            return c >= '0' && c <= '9';
        });
    };
    const bool plain = v.size() <= kMaxDigits
        && (point == std::string_view::npos ? digits(start, v.size())
                                            : digits(start, point) && digits(point + 1, v.size()));
    if (!plain)
        return std::nullopt;
    char16_t wide[kMaxDigits];
    std::copy(v.begin(), v.end(), wide);
    return StrToFloatLenient(QStringView(wide, qsizetype(v.size())));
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
    if (const std::optional<qint64> plain = plainInteger<qint64>(trimmedBytes(child.child_value())))
        return *plain;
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
    if (const std::optional<double> plain = plainDecimal(trimmedBytes(node.child(name).child_value())))
        return *plain;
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
    if (const std::optional<int> plain = plainInteger<int>(trimmedBytes(attribute.value())))
        return *plain;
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
    // The forms the catalogue writes, without a detour through QString.
    const std::string_view plain = trimmedBytes(attribute.value());
    if (plain == "-1" || plain == "true")
        return true;
    if (plain == "0" || plain == "false")
        return false;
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

// The file's text as it is written: UTF-8, each line ended by CR LF.
class FileText
{
public:
    explicit FileText(std::size_t expected) { m_bytes.reserve(expected); }
    FileText &operator<<(std::string_view text)
    {
        m_bytes.append(text);
        return *this;
    }
    FileText &operator<<(const char *text) { return *this << std::string_view(text); }
    FileText &operator<<(int number)
    {
        char digits[16];
        m_bytes.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        return *this;
    }
    // As QString::number(value, 'f', 2) writes it; whole numbers, the common
    // sizes, without Qt's general formatter.
    FileText &operator<<(double value)
    {
        if (value == 0) {
            m_bytes.append("0.00"); // -0 too, as Qt writes it
        } else if (std::abs(value) < 1e15 && value == std::trunc(value)) {
            char digits[24];
            m_bytes.append(digits, std::to_chars(digits, digits + sizeof digits, qint64(value)).ptr);
            m_bytes.append(".00");
        } else {
            const QByteArray text = QByteArray::number(value, 'f', 2);
            m_bytes.append(text.constData(), std::size_t(text.size()));
        }
        return *this;
    }
    FileText &operator<<(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        m_bytes.append(utf8.constData(), std::size_t(utf8.size()));
        return *this;
    }
    void endLine() { m_bytes.append("\r\n"); }
    QByteArray take() const { return QByteArray(m_bytes.data(), qsizetype(m_bytes.size())); }

private:
    std::string m_bytes;
};

const char *boolText(bool value)
{
    return value ? "-1" : "0";
}

QString pathText(const QString &path)
{
    QString escaped = path;
    escaped.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}

void moduleLines(FileText &out, const vmModuleClass &m)
{
    const char *tag = m.elementName();
    out << "    <" << tag << " id=\"" << m.iID << "\" writeable=\"" << boolText(m.bWriteable) << "\">";
    out.endLine();
    out << "      <stamp>" << m.iStamp << "</stamp>";
    out.endLine();
    out << "      <name><![CDATA[" << vmCatalogueFile::cdata(m.sName) << "]]></name>";
    out.endLine();
    // Centimetres; a size that the reader would take for metres (below 10,
    // the depth by the height) is written in metres, so that it reads back
    // as it was.
    const auto size = [&out](double centimetres, bool inMetres) -> FileText & {
        return inMetres ? out << QString::number(centimetres / 100, 'f', 4) : out << centimetres;
    };
    const auto small = [](double centimetres) { return centimetres > 0 && centimetres < 10; };
    out << "      <dimension>";
    out.endLine();
    out << "        <w>";
    size(m.Width(), small(m.Width())) << "</w>";
    out.endLine();
    out << "        <h>";
    size(m.Height(), small(m.Height())) << "</h>";
    out.endLine();
    out << "        <d>";
    size(m.Depth(), m.Height() < 10 && m.Depth() != 0) << "</d>";
    out.endLine();
    out << "      </dimension>";
    out.endLine();
    if (m.iVendor_IDREF == -1)
        out << "      <vendor_idref/>";
    else
        out << "      <vendor_idref>" << m.iVendor_IDREF << "</vendor_idref>";
    out.endLine();
    if (m.sPicturePath.isEmpty() || !QFileInfo(m.sPicturePath).isFile())
        out << "      <picture_path/>";
    else
        out << "      <picture_path>" << pathText(m.sPicturePath) << "</picture_path>";
    out.endLine();
    out << "      <picture_color>" << m.cPictureColor << "</picture_color>";
    out.endLine();
    out << "      <picture_border_color>" << m.cPictureBorderColor << "</picture_border_color>";
    out.endLine();
    out << "    </" << tag << ">";
    out.endLine();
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

QByteArray vmCatalogueFile::fileText(const vmVendorListClass &vendors, const vmCollectorListClass &collectors,
    const vmPhotovoltaicListClass &photovoltaics, const vmFavoriteListClass *favorites)
{
    // About 400 bytes a module: one allocation for the whole file.
    FileText out(std::size_t(photovoltaics.Count() + collectors.Count()) * 400
        + std::size_t(vendors.Count()) * 200 + 4096);
    const auto line = [&](std::string_view text) {
        out << text;
        out.endLine();
    };
    out << "<modules version=\"" << vendors.iVersion << "\">";
    out.endLine();
    line("  <photovoltaics>");
    for (int i = 0; i < photovoltaics.Count(); ++i)
        moduleLines(out, *photovoltaics.ModuleByIndex(i));
    line("  </photovoltaics>");
    line("  <collectors>");
    for (int i = 0; i < collectors.Count(); ++i)
        moduleLines(out, *collectors.ModuleByIndex(i));
    line("  </collectors>");
    line("  <vendors>");
    for (int i = 0; i < vendors.Count(); ++i) {
        const vmVendorClass &v = *vendors.VendorAt(i);
        out << "    <vendor id=\"" << v.iID << "\" writeable=\"" << boolText(v.bWriteable) << "\" expanded=\""
            << (v.bExpanded ? "true" : "false") << "\">";
        out.endLine();
        out << "      <stamp>" << v.iStamp << "</stamp>";
        out.endLine();
        out << "      <name><![CDATA[" << cdata(v.sName) << "]]></name>";
        out.endLine();
        out << "      <abbr><![CDATA[" << cdata(v.sAbbr) << "]]></abbr>";
        out.endLine();
        line("    </vendor>");
    }
    line("  </vendors>");
    line("  <favorites>");
    if (favorites)
        for (const vmFavoriteClass &f : favorites->favorites)
            if (f.iType == 1) {
                out << "    <favorite_idref>" << f.iID << "</favorite_idref>";
                out.endLine();
            }
    line("  </favorites>");
    line("</modules>");
    return out.take();
}

QStringList vmCatalogueFile::lines(const vmVendorListClass &vendors, const vmCollectorListClass &collectors,
    const vmPhotovoltaicListClass &photovoltaics, const vmFavoriteListClass *favorites)
{
    QString text = QString::fromUtf8(fileText(vendors, collectors, photovoltaics, favorites));
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

void vmCatalogueFile::writeFile(const QString &fileName, const QByteArray &text)
{
    QString reason;
    if (!WriteFileAtomically(fileName, text, &reason))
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
        vmCatalogueFile::writeFile(name,
            vmCatalogueFile::fileText(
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
