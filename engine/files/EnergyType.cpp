#include "engine/files/EnergyType.h"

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
    for (const auto &element : elements) {
        if (element->EqualByValues(*type))
            return false;
    }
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
