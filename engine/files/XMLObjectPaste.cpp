// Elements back from their clipboard text.

#include "engine/files/XMLObject.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/ProjectManagement.h"

#include <pugixml.hpp>

#include <string_view>

twAttributObjekt *twXMLObject::PasteClp(const QString &text, QList<twAttributObjekt *> &Liste)
{
    twProjectManagementClass *project = getProjectManagement();
    twStructure *container = project ? project->CurrentWorkspace() : nullptr;
    vxstXMLarchive::MXmlArchive xml;
    if (!container || text.isEmpty() || !xml.LoadDomNode(text))
        return nullptr;
    const qsizetype before = Liste.size();
    const pugi::xml_node root = xml.GetCurrNode();
    // Only the engine's own clipboard text holds elements.
    if (std::string_view(root.name()) != "project")
        return nullptr;
    for (pugi::xml_node item = root.child("item"); item; item = item.next_sibling("item"))
        container->LoadRoom(xml, item, *container, &Liste);
    return Liste.size() > before ? Liste.last() : nullptr;
}
