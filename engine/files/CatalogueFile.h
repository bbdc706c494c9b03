#pragma once

// The persistent forms of the solar catalogue: the catalogue file
// "modules.xml" (read through the XML archive, written line by line), the
// text forms of module groups, the undo list whose deletions take effect when
// the catalogue is saved, and the import of another catalogue file.

#include "engine/files/CatalogueElement.h"

#include <QStringList>

#include <pugixml.hpp>

#include <memory>

class MXmlArchiveBase;
class QTreeWidget;
class vmVendorListClass;
class vmCollectorListClass;
class vmPhotovoltaicListClass;
class vmFavoriteListClass;
class vmModuleGroupClass;
class vmModuleGroupListClass;
class vmStandardModuleGroupClass;
class vmFreeModuleGroupClass;

// Entries the user deleted from the catalogue; they only refer to catalogue
// elements, which go when the catalogue is saved.
class vmUndoListClass final : public vmElementListClass
{
public:
    vmUndoListClass() : vmElementListClass(Ownership::Sharing) { }

    // Appends and answers the ID; a module is hidden meanwhile.
    int Push(vmElementClass *elem);
    // Takes the last entry off (a module shows again); null when empty.
    vmElementClass *Pop();
    vmElementClass *Last() const { return At(Count() - 1); }
    // Deletes every entry from the catalogue lists, last first (a vendor
    // with its modules), freeing them; answers the deleted modules' IDs.
    QStringList PopAll();
};

namespace vmCatalogueFile {

// Reads the catalogue at the archive's root into the lists (favourites as
// type 1 when given). A malformed number where reading must stop throws
// std::runtime_error; what was read before stays.
void read(const MXmlArchiveBase &xa, vmVendorListClass &vendors, vmCollectorListClass &collectors,
    vmPhotovoltaicListClass &photovoltaics, vmFavoriteListClass *favorites);
// The catalogue file from the catalogue lists and favourites: UTF-8, each
// line ended by CR LF.
QByteArray fileText(const vmVendorListClass &vendors, const vmCollectorListClass &collectors,
    const vmPhotovoltaicListClass &photovoltaics, const vmFavoriteListClass *favorites);
// The same text split into its lines.
QStringList lines(const vmVendorListClass &vendors, const vmCollectorListClass &collectors,
    const vmPhotovoltaicListClass &photovoltaics, const vmFavoriteListClass *favorites);
// Writes the text all at once: on failure the old file stays and
// std::runtime_error tells why.
void writeFile(const QString &fileName, const QByteArray &text);

// Names as CDATA content: "]]>" is split across two sections.
QString cdata(const QString &text);

// The text forms of a group (one entry per line) and its one-line string
// form; the list form of many groups.
QStringList groupLines(const vmModuleGroupClass &group);
QString groupString(const vmModuleGroupClass &group);
// A group from its text (either form); null when the ID is missing or the
// type is neither 1 nor 2.
std::unique_ptr<vmModuleGroupClass> groupFromXml(const QString &xml);
// A group from its element; byPosition matches the cells of the assignment
// by their order (each only when it bears its cell's name), else by name.
std::unique_ptr<vmModuleGroupClass> groupFromNode(pugi::xml_node node, bool byPosition);

// The project forms, at the archive's position. The group list: answers the
// number of groups written or the count read (the list is emptied first).
int saveGroups(MXmlArchiveBase &xa, const vmModuleGroupListClass &groups);
int loadGroups(MXmlArchiveBase &xa, vmModuleGroupListClass &groups);
// The favourites' module types that the catalogue holds, with their vendors;
// answers the number of modules written.
int saveFavoriteModules(MXmlArchiveBase &xa, const vmFavoriteListClass &favorites);
// Recreates the project lists from the stored module types and vendors and
// merges them with the catalogue into the favourites.
bool loadFavoriteModules(MXmlArchiveBase &xa, vmFavoriteListClass &favorites);

} // namespace vmCatalogueFile
