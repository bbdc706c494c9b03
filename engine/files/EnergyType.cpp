#include "engine/files/EnergyType.h"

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
