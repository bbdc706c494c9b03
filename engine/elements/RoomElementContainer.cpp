#include "engine/elements/RoomElementContainer.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/view/DrawObject.h"

using CommonStructs::MSurfaceTypeTyp;

twRoomElementContainer::twRoomElementContainer(vxZeichenObjekt_InteractionClass *DrawObj)
    : twRoomelement(DrawObj)
{
}

twRoomElementContainer::~twRoomElementContainer()
{
    vxZeichenObjekt_InteractionClass *facade = DrawObject();
    if (facade)
        facade->setUpdateEnabled(false, kDestroyLock);
    clearItems();
    // The own items go while the lock holds, as the base would delete them.
    for (MXElement &entry : Elems)
        deleteDrawnItem(entry);
    if (facade)
        facade->setUpdateEnabled(true, kDestroyLock);
}

void twRoomElementContainer::clearItems()
{
    Liste.clear();
    NamesChanged();
}

void twRoomElementContainer::Assign(const temporaryInformationClass *Src)
{
    twRoomelement::Assign(Src);
    const auto *src = dynamic_cast<const twRoomElementContainer *>(Src);
    if (!src || src == this)
        return;
    LAbzug = src->abzug();
    clearItems();
    for (const auto &item : src->Liste)
        AddItem(item->Duplicate());
}

std::unique_ptr<twBase> twRoomElementContainer::Duplicate() const
{
    auto copy = std::make_unique<twRoomElementContainer>(DrawObject());
    copy->Assign(this);
    return copy;
}

twBase *twRoomElementContainer::GetItem(int i) const
{
    return i >= 0 && i < getElementCount() ? Liste[std::size_t(i)].get() : nullptr;
}

std::unique_ptr<twBase> twRoomElementContainer::SetItem(int i, std::unique_ptr<twBase> oItem)
{
    if (i < 0 || i >= getElementCount())
        return oItem;
    if (oItem)
        oItem->setOwner(this);
    std::swap(Liste[std::size_t(i)], oItem);
    if (oItem)
        oItem->setOwner(nullptr);
    NamesChanged();
    return oItem;
}

void twRoomElementContainer::AddItem(std::unique_ptr<twBase> oItem)
{
    if (!oItem)
        return;
    oItem->setOwner(this);
    Liste.push_back(std::move(oItem));
    NamesChanged();
}

QUuid twRoomElementContainer::GetreferencedElemGUID() const
{
    if (!Liste.empty()) {
        const QUuid first = Liste.front()->GetreferencedElemGUID();
        if (!first.isNull())
            return first;
    }
    return twRoomelement::GetreferencedElemGUID();
}

void twRoomElementContainer::SetreferencedElemGUID(const QUuid &Value)
{
    twRoomelement::SetreferencedElemGUID(Value);
    for (const auto &item : Liste)
        item->SetreferencedElemGUID(Value);
}

void twRoomElementContainer::SetWichtung(CommonStructs::MWichtung value)
{
    twRoomelement::SetWichtung(value);
    for (const auto &item : Liste)
        if (auto *attributed = dynamic_cast<twAttributObjekt *>(item.get()))
            attributed->SetWichtung(value);
}

void twRoomElementContainer::Setabzug(const CommonStructs::MFlaechenstil &value)
{
    twRoomelement::Setabzug(value);
    for (const auto &item : Liste)
        if (auto *room = dynamic_cast<twRoomelement *>(item.get()))
            room->Setabzug(value);
}

void twRoomElementContainer::SetState(const CommonStructs::MStatusInfo &NewState)
{
    twRoomelement::SetState(NewState);
    for (const auto &item : Liste)
        item->setzeStatus(NewState);
}

void twRoomElementContainer::UpdateLast(const PointArray &Punkte)
{
    Setabzug(abzug());
    twRoomelement::UpdateLast(Punkte);
    std::vector<MXPunkt> points(Punkte.size());
    for (std::size_t i = 0; i < Punkte.size(); ++i) {
        if (i < LPoints.size())
            points[i] = LPoints[i];
        points[i].Punkt = Punkte[i];
    }
    LPoints = std::move(points);
    LoadedPointCount = PointCount();
    if (int(Elems.size()) < ElemCount)
        Elems.resize(std::size_t(ElemCount));
}

void twRoomElementContainer::UpdateDrawObject(bool forceUpdate)
{
    twRoomelement::UpdateDrawObject(forceUpdate);
    for (const auto &item : Liste)
        item->UpdateDrawObject(false);
}

void twRoomElementContainer::ExportData(QObject *Items, bool Stretched, MExportType Typ)
{
    for (const auto &item : Liste)
        item->ExportData(Items, Stretched, Typ);
}

void twRoomElementContainer::AddIfSharedPoint(const MPunkt &Punkt, QList<twBase *> &Liste_)
{
    if (Liste_.contains(this))
        return;
    for (const auto &item : Liste)
        item->AddIfSharedPoint(Punkt, Liste_);
}

void twRoomElementContainer::CollectSharedPoints(const MPunkt &Punkt, QList<twBase *> &Liste_)
{
    Liste_.append(this);
    if (twBase *owner = Owner())
        owner->CollectSharedPoints(Punkt, Liste_);
}

bool twRoomElementContainer::Load(vxstXMLarchive::MXmlArchive &xml)
{
    const bool result = twRoomelement::Load(xml);
    CommonStructs::MFlaechenstil deduction;
    int type = int(MSurfaceTypeTyp::FlNormal);
    int ref = -1;
    if (!xml.readInteger("deduction", type) || type < int(MSurfaceTypeTyp::FlUnbekannt)
        || type > int(MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe))
        type = int(MSurfaceTypeTyp::FlNormal);
    if (!xml.readInteger("deductionr", ref))
        ref = -1;
    deduction.Typ = MSurfaceTypeTyp(type);
    deduction.Ref = ref;
    Setabzug(deduction);
    return result;
}

void twRoomElementContainer::Save(vxstXMLarchive::MXmlArchive &xml)
{
    twRoomelement::Save(xml);
    xml.saveInteger("deduction", int(abzug().Typ), vxstXMLarchive::MWriteMode::Always);
    xml.saveInteger("deductionr", abzug().Ref, vxstXMLarchive::MWriteMode::Always);
}

void twRoomElementContainer::forEachPart(void (twRoomelement::*op)())
{
    for (const auto &item : Liste)
        if (auto *part = dynamic_cast<twRoomelement *>(item.get()))
            (part->*op)();
}

void twRoomElementContainer::RecalcStretch()
{
    forEachPart(&twRoomelement::RecalcStretch);
    twRoomelement::RecalcStretch();
}

void twRoomElementContainer::UncalcStretch()
{
    forEachPart(&twRoomelement::UncalcStretch);
    twRoomelement::UncalcStretch();
}

void twRoomElementContainer::uncalcStretchWithoutFlipping()
{
    forEachPart(&twRoomelement::uncalcStretchWithoutFlipping);
    twRoomelement::uncalcStretchWithoutFlipping();
}
