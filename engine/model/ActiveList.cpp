#include "engine/model/ActiveList.h"

#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/model/AttributObjekt.h"

#include <stdexcept>

void twActiveList::Add(twBase *Item)
{
    m_items.append(Item);
    notify();
}

void twActiveList::Insert(int index, twBase *Item)
{
    if (index < 0 || index > Count())
        throw std::out_of_range("twActiveList: no such position");
    m_items.insert(index, Item);
    notify();
}

void twActiveList::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("twActiveList: no such element");
    m_items.removeAt(index);
    notify();
}

int twActiveList::Remove(twBase *Item)
{
    const int index = int(m_items.indexOf(Item));
    if (index >= 0)
        m_items.removeAt(index);
    notify();
    return index;
}

void twActiveList::Clear()
{
    m_items.clear();
    notify();
}

bool twActiveList::ClearFromList(twBase *aBase)
{
    bool found = false;
    while (m_items.contains(aBase)) {
        Remove(aBase);
        found = true;
    }
    return found;
}

bool twActiveList::contains(CommonStructs::IEVect_vx10Command cc) const
{
    for (twBase *item : m_items) {
        const auto *attributed = dynamic_cast<const twAttributObjekt *>(item);
        if (attributed && attributed->getConstructionCommand() == cc)
            return true;
    }
    return false;
}

twBase *twActiveList::getElement(int nr) const
{
    return nr >= 0 && nr < Count() ? m_items[nr] : nullptr;
}

bool twActiveList::isActive(const twBase *element) const
{
    for (const twBase *item : m_items) {
        if (item == element)
            return true;
    }
    return false;
}

std::unique_ptr<QList<twBase *>> twActiveList::getElements() const
{
    if (m_items.isEmpty())
        return nullptr;
    return std::make_unique<QList<twBase *>>(m_items);
}

void twActiveList::notify() const
{
    LogicalFrontendClass *logical = getLogicalFrontend();
    if (!logical)
        return;
    if (Enabled())
        logical->EnableActiveListControls();
    else
        logical->DisableActiveListControls();
}
