#include "engine/files/EnergyType.h"

#include "common/xml/VxXmlArchive.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {

// The component lists' element names, in the order of the group.
const char *const kListNames[] = {"wallenergytypegroup", "windowenergytypegroup", "doorenergytypegroup",
    "roofenergytypegroup", "shutterenergytypegroup"};

} // namespace

void vmEnergyTypeClass::Load(pugi::xml_node aNode)
{
    if (const pugi::xml_node name = aNode.child("name"))
        sName = QString::fromUtf8(name.text().get());
    if (const pugi::xml_node description = aNode.child("description"))
        sDescription = QString::fromUtf8(description.text().get());
}

void vmEnergyTypeClass::Save(vxstXMLarchive::MXmlArchive &xa) const
{
    xa.writeElemOpen(u"energytype");
    xa.writeElemOpen(u"name");
    xa.writeElemText(sName);
    xa.writeElemClose();
    xa.writeElemOpen(u"description");
    xa.writeElemText(sDescription);
    xa.writeElemClose();
    xa.writeElemClose();
}

bool vmEnergyTypeListClass::contains(const QString &ename) const
{
    for (const auto &element : elements) {
        if (element->sName == ename)
            return true;
    }
    return false;
}

bool vmEnergyTypeListClass::contains(const vmEnergyTypeClass &etype) const
{
    for (const auto &element : elements) {
        if (element->EqualByValues(etype))
            return true;
    }
    return false;
}

void vmEnergyTypeListClass::Assign(QStringList &sl) const
{
    for (const auto &element : elements)
        sl << (element->sDescription.isEmpty()
                ? element->sName
                : element->sName + QStringLiteral(" - ") + element->sDescription);
}

void vmEnergyTypeListClass::Assign(QTreeWidget *lv) const
{
    if (!lv)
        return;
    lv->clear();
    for (const auto &element : elements)
        new QTreeWidgetItem(lv, QStringList {element->sName, element->sDescription});
}

void vmEnergyTypeListClass::Assign(QComboBox *cb) const
{
    if (!cb)
        return;
    cb->clear();
    QStringList texts;
    Assign(texts);
    cb->addItems(texts);
}

void vmEnergyTypeListClass::addNamesTo(QStringList &sl) const
{
    for (const auto &element : elements)
        sl << element->sName;
}

void vmEnergyTypeListClass::Load(vxstXMLarchive::MXmlArchive &xa, const QString &strRoot)
{
    pugi::xml_node root;
    if (!xa.getNode(QStringLiteral("//") + strRoot, root))
        return;
    for (pugi::xml_node node : root.children("energytype")) {
        auto type = std::make_unique<vmEnergyTypeClass>(node);
        if (!contains(*type))
            elements.push_back(std::move(type));
    }
}

void vmEnergyTypeListClass::Save(vxstXMLarchive::MXmlArchive &xa, const QString &strRoot) const
{
    xa.writeElemOpen(strRoot);
    for (const auto &element : elements)
        element->Save(xa);
    xa.writeElemClose();
}

void vmEnergyTypeGroupClass::Load(vxstXMLarchive::MXmlArchive &xa)
{
    for (int i = 0; i < 5; ++i)
        ComponentList(i)->Load(xa, QStringLiteral("energytypegroups/") + QLatin1String(kListNames[i]));
}

void vmEnergyTypeGroupClass::Save(vxstXMLarchive::MXmlArchive &xa) const
{
    const vmEnergyTypeListClass *lists[] = {&oWalls, &oWindows, &oDoors, &oRoofs, &oShutters};
    for (int i = 0; i < 5; ++i)
        lists[i]->Save(xa, QLatin1String(kListNames[i]));
}

vmEnergyTypeListClass::vmEnergyTypeListClass(const vmEnergyTypeListClass &etl)
{
    *this = etl;
}

vmEnergyTypeListClass &vmEnergyTypeListClass::operator=(const vmEnergyTypeListClass &etl)
{
    if (this == &etl)
        return *this;
    elements.clear();
    for (const auto &element : etl.elements)
        elements.push_back(std::make_unique<vmEnergyTypeClass>(*element));
    return *this;
}

bool vmEnergyTypeListClass::DeleteByIndex(int iIndex)
{
    if (iIndex < 0 || iIndex >= GetCount())
        return false;
    elements.erase(elements.begin() + iIndex);
    return true;
}

vmEnergyTypeGroupClass::vmEnergyTypeGroupClass(const vmEnergyTypeGroupClass &etg)
{
    Assign(etg);
}

void vmEnergyTypeGroupClass::Assign(const vmEnergyTypeGroupClass &etg)
{
    oWalls = etg.oWalls;
    oWindows = etg.oWindows;
    oDoors = etg.oDoors;
    oRoofs = etg.oRoofs;
    oShutters = etg.oShutters;
}

vmEnergyTypeListClass *vmEnergyTypeGroupClass::ComponentList(int index)
{
    vmEnergyTypeListClass *lists[] = {&oWalls, &oWindows, &oDoors, &oRoofs, &oShutters};
    return index >= 0 && index < 5 ? lists[index] : nullptr;
}

bool vmEnergyTypeListClass::Add(const QString &sName, const QString &sDesc)
{
    auto type = std::make_unique<vmEnergyTypeClass>(sName, sDesc);
    if (contains(*type))
        return false;
    elements.push_back(std::move(type));
    return true;
}

const vmEnergyTypeClass &vmEnergyTypeListClass::GetItem(int i)
{
    if (elements.empty()) {
        redElements.push_back(
            std::make_unique<vmEnergyTypeClass>(QStringLiteral("noname"), QStringLiteral("na")));
        return *redElements.back();
    }
    if (i < 0 || i >= GetCount())
        return *elements.front();
    return *elements[std::size_t(i)];
}

int FindEnergyTypeIndex(const QString &twoLetters, vmEnergyTypeGroupClass &group)
{
    for (vmEnergyTypeListClass *list : {&group.oWalls, &group.oWindows, &group.oDoors, &group.oRoofs}) {
        for (int i = 0; i < list->GetCount(); ++i) {
            if (list->GetItem(i).sName.startsWith(twoLetters))
                return i;
        }
    }
    return 0;
}
