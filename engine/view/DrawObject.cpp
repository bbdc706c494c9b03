#include "engine/view/DrawObject.h"

#include "platform/imageview/ImageEnVectBasicClass.h"

#include <algorithm>

int vxZeichenObjekt_InteractionClass::Add(const void *owner, const Record &record)
{
    const int id = m_nextId++;
    m_items[id] = Item {owner, record, MLinienStatus::mlsAktiv, 0, false};
    m_order.push_back(id);
    return id;
}

void vxZeichenObjekt_InteractionClass::Change(
    const void *owner, int id, bool appearanceChanged, const Record &record)
{
    const auto it = m_items.find(id);
    if (it == m_items.end())
        return;
    it->second.Owner = owner;
    it->second.Data = record;
    it->second.AppearanceChanged = appearanceChanged;
    ++it->second.Changes;
}

void vxZeichenObjekt_InteractionClass::Change(
    const void *owner, int id, MLinienStatus status, bool appearanceChanged, const Record &record)
{
    Change(owner, id, appearanceChanged, record);
    const auto it = m_items.find(id);
    if (it != m_items.end())
        it->second.Status = status;
}

void vxZeichenObjekt_InteractionClass::Delete(int id)
{
    if (m_items.erase(id) > 0)
        m_order.erase(std::remove(m_order.begin(), m_order.end(), id), m_order.end());
}

void vxZeichenObjekt_InteractionClass::MoveToFront(int id, int)
{
    const auto it = std::find(m_order.begin(), m_order.end(), id);
    if (it != m_order.end())
        std::rotate(it, it + 1, m_order.end());
}

void vxZeichenObjekt_InteractionClass::MoveToBack(int id, int)
{
    const auto it = std::find(m_order.begin(), m_order.end(), id);
    if (it != m_order.end())
        std::rotate(m_order.begin(), it, it + 1);
}

imageview::TIEBitmap &vxZeichenObjekt_InteractionClass::antialiaze(imageview::TIEBitmap &bitmap)
{
    return m_antialiazer.antialiaze(bitmap);
}

imageview::TIEBitmap &vxZeichenObjekt_InteractionClass::antialiaze(
    imageview::TIEBitmap &bitmap, CommonStructs::TColor transparentColor)
{
    return m_antialiazer.antialiaze(bitmap, imageview::colorOf(imageview::TColor(transparentColor)));
}

const vxZeichenObjekt_InteractionClass::Item *vxZeichenObjekt_InteractionClass::item(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : &it->second;
}
