#include "engine/view/ProjectManagement.h"

#include "common/enginehelpers/PointHelpers.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/MappingKinds.h"
#include "engine/model/ActiveList.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalTextureElement.h"
#include "engine/view/ItemGroup.h"

#include <functional>

using namespace CommonStructs;

namespace {

MOptionalElementList orNothing(MElementList list)
{
    if (list.isEmpty())
        return std::nullopt;
    return list;
}

void appendOnce(MElementList &list, twAttributObjekt *element)
{
    if (element && !list.contains(element))
        list.append(element);
}

// Depth first through the containers of the tree.
twAttributObjekt *findInTree(twBase *node, const std::function<bool(const twAttributObjekt &)> &match)
{
    auto *container = dynamic_cast<twStructure *>(node);
    if (!container)
        return nullptr;
    for (int i = 0; i < container->Count(); ++i) {
        twAttributObjekt *item = container->GetItem(i);
        if (!item)
            continue;
        if (match(*item))
            return item;
        if (twAttributObjekt *found = findInTree(item, match))
            return found;
    }
    return nullptr;
}

MElementList elementsOf(const twStructure *room)
{
    MElementList list;
    if (room) {
        for (int i = 0; i < room->Count(); ++i)
            list.append(room->GetItem(i));
    }
    return list;
}

bool isSolarModuleItem(const twAttributObjekt &element)
{
    const IEVect_vx10Command cc = element.getConstructionCommand();
    return cc == IEVect_vx10Command::vx10_SoModuleFree || cc == IEVect_vx10Command::vx10_SoModuleGroup
        || cc == IEVect_vx10Command::vx10_SoModuleSingle;
}

bool mappingHasTexture(const MKartierungEintrag &mapping)
{
    return mapping.TextureDisplay.TextureIDREF >= 0;
}

} // namespace

bool isFlNormalArea(const twAttributObjekt &element)
{
    const MSurfaceTypeTyp typ = element.abzug().Typ;
    return typ == MSurfaceTypeTyp::FlNormal
        || typ == MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe;
}

MElementList twProjectManagementGetElementsbyAttributeClass::currentElements() const
{
    return elementsOf(CurrentWorkspace());
}

twAttributObjekt *twProjectManagementGetElementsbyAttributeClass::GetItemByGUID(const QUuid &GUID) const
{
    twBase *workspace = ProjectVars.ProjectProjectVars.LWorkspace.get();
    return workspace ? dynamic_cast<twAttributObjekt *>(workspace->GetItemByGUID(GUID)) : nullptr;
}

twAttributObjekt *twProjectManagementGetElementsbyAttributeClass::GetItemByID(int ID) const
{
    twBase *workspace = ProjectVars.ProjectProjectVars.LWorkspace.get();
    return workspace ? dynamic_cast<twAttributObjekt *>(workspace->GetItemByID(ID)) : nullptr;
}

twAttributObjekt *twProjectManagementGetElementsbyAttributeClass::GetItemByName(const QString &Name) const
{
    return findInTree(ProjectVars.ProjectProjectVars.LWorkspace.get(),
        [&](const twAttributObjekt &e) { return e.getName() == Name; });
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getAllItemsfromType(
    MRaumElemente Typ) const
{
    MElementList list;
    for (twAttributObjekt *e : currentElements()) {
        if (dynamic_cast<twRoomelement *>(e) && e->getRaumelementeTyp() == Typ)
            list.append(e);
    }
    return orNothing(list);
}

MElementList twProjectManagementGetElementsbyAttributeClass::Getvx10CommandElements(
    IEVect_vx10Command cc) const
{
    MElementList list;
    for (twAttributObjekt *e : currentElements()) {
        if (e->getConstructionCommand() == cc)
            list.append(e);
    }
    return list;
}

twAttributObjekt *twProjectManagementGetElementsbyAttributeClass::getElementWithConstructionCommand(
    IEVect_vx10Command Command) const
{
    const MElementList list = Getvx10CommandElements(Command);
    return list.isEmpty() ? nullptr : list.last();
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getallItemsWithConstructionCommand(
    IEVect_vx10Command cc, bool OnlyActRoom) const
{
    IEVect_vx10CommandSet set;
    set.insert(cc);
    return getallItemsWithConstructionCommands(set, OnlyActRoom);
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getallItemsWithConstructionCommands(
    const IEVect_vx10CommandSet &cc, bool OnlyActRoom) const
{
    QList<twStructure *> rooms;
    if (OnlyActRoom) {
        if (twStructure *room = CurrentWorkspace())
            rooms.append(room);
    } else {
        rooms = RoomList();
    }
    MElementList list;
    for (const twStructure *room : rooms) {
        for (twAttributObjekt *e : elementsOf(room)) {
            const IEVect_vx10Command c = e->getConstructionCommand();
            if (int(c) <= 79 && cc.contains(c))
                list.append(e);
        }
    }
    return orNothing(list);
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getElementsWithTemporaryInformation(
    const QString &TemporaryInformation) const
{
    MElementList list;
    for (twAttributObjekt *e : currentElements()) {
        if (e->isTemporaryInformation(TemporaryInformation))
            list.append(e);
    }
    return orNothing(list);
}

twAttributObjekt *twProjectManagementGetElementsbyAttributeClass::getElementWithTemporaryInformation(
    const QString &TemporaryInformation) const
{
    const MOptionalElementList list = getElementsWithTemporaryInformation(TemporaryInformation);
    return list ? list->last() : nullptr;
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getallElemsWithTemporaryInformation(
    const QString &tempInformation) const
{
    const twStructure *room = CurrentWorkspace();
    return room ? orNothing(room->getallElemsWithTemporaryInformation(tempInformation)) : std::nullopt;
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getallElemsWithTemporaryInformations(
    const QStringList &tempInformations) const
{
    const twStructure *room = CurrentWorkspace();
    return room ? orNothing(room->getallElemsWithTemporaryInformations(tempInformations)) : std::nullopt;
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getallElemsWithTemporaryInformation(
    const QStringList &tempInformations) const
{
    const twStructure *room = CurrentWorkspace();
    if (!room)
        return std::nullopt;
    MElementList list;
    for (const QString &key : tempInformations) {
        for (twAttributObjekt *e : room->getallElemsWithTemporaryInformation(key))
            appendOnce(list, e);
    }
    return orNothing(list);
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getReferencedElems(
    const twAttributObjekt *anElem) const
{
    if (!anElem)
        return std::nullopt;
    MElementList list;
    for (twAttributObjekt *e : currentElements()) {
        if (dynamic_cast<twRoomelement *>(e) && !e->GetreferencedElemGUID().isNull()
            && e->GetreferencedElemGUID() == anElem->GUID())
            list.append(e);
    }
    return orNothing(list);
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getReferencedElems(
    const MElementList &anElemList) const
{
    MElementList list;
    for (const twAttributObjekt *element : anElemList) {
        if (const MOptionalElementList found = getReferencedElems(element)) {
            for (twAttributObjekt *e : *found)
                appendOnce(list, e);
        }
    }
    return orNothing(list);
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getallItemsBelongingToGroup(
    const QUuid &GroupGUID) const
{
    auto *group = dynamic_cast<twItemGroup *>(GetItemByGUID(GroupGUID));
    if (!group)
        return std::nullopt;
    MElementList list;
    for (int i = 0; i < group->GetCount(); ++i)
        appendOnce(list, group->Item(i));
    return orNothing(list);
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getallItemsBelongingToGroup(
    twAttributObjekt *elem) const
{
    if (!elem)
        return std::nullopt;
    twItemGroup *group = getGroupwhithGroupElement(elem->GUID(), nullptr);
    // A part of a container element (an arc rectangle) belongs to the
    // container's group.
    if (!group && elem->Owner() && !dynamic_cast<twStructure *>(elem->Owner()))
        group = getGroupwhithGroupElement(elem->Owner()->GUID(), nullptr);
    if (group) {
        if (MOptionalElementList members = getallItemsBelongingToGroup(group->GUID()))
            return members;
    }
    return MElementList {elem};
}

int twProjectManagementGetElementsbyAttributeClass::getGroupCount(twAttributObjekt *elem) const
{
    if (!elem)
        return 0;
    const twItemGroup *group = getGroupwhithGroupElement(elem->GUID(), nullptr);
    return group ? group->GetCount() : 1;
}

twItemGroup *twProjectManagementGetElementsbyAttributeClass::getGroupwhithGroupElement(
    const QUuid &ElementGUID, twStructure *room) const
{
    if (!room)
        room = CurrentWorkspace();
    for (twAttributObjekt *e : elementsOf(room)) {
        auto *group = dynamic_cast<twItemGroup *>(e);
        if (group && group->isElement(ElementGUID))
            return group;
    }
    return nullptr;
}

void twProjectManagementGetElementsbyAttributeClass::releaseGroup(twAttributObjekt *element)
{
    if (!element)
        return;
    auto *group = dynamic_cast<twItemGroup *>(element);
    if (!group)
        group = getGroupwhithGroupElement(element->GUID(), nullptr);
    twControlObjectX *controller = getControlObject();
    if (!group || !controller)
        return;
    controller->DeleteElement(group, true);
    controller->SetAllInactive();
}

int twProjectManagementGetElementsbyAttributeClass::getGroupCountWithGroupID(int ID) const
{
    const MOptionalElementList list = getAllItemsWithGroupID(ID);
    return list ? int(list->size()) : 0;
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::getAllItemsWithGroupID(int ID) const
{
    if (ID < 0)
        return std::nullopt;
    MElementList list;
    for (twAttributObjekt *e : currentElements()) {
        if (e->ObsoleteGroupID() == ID)
            list.append(e);
    }
    return orNothing(list);
}

bool twProjectManagementGetElementsbyAttributeClass::GroupRotated(int gID) const
{
    const MOptionalElementList list = getAllItemsWithGroupID(gID);
    if (!list)
        return false;
    twAttributObjekt *first = list->first();
    try {
        return first->isTemporaryInformationValueBool(QStringLiteral("MRot"))
            && first->getTemporaryInformationValueBool(QStringLiteral("MRot"));
    } catch (const std::invalid_argument &) {
        return false;
    }
}

MKartierungEintrag twProjectManagementGetElementsbyAttributeClass::mappingOf(
    const twAttributObjekt &element) const
{
    return element.hasSonderKartierung() ? element.getsonderKartierung() : numberedMappingOf(element);
}

MKartierungEintrag twProjectManagementGetElementsbyAttributeClass::numberedMappingOf(
    const twAttributObjekt &element) const
{
    const vx09Kartierungsverwaltung *mappings = ProjectVars.vxKartierungsverwaltung.get();
    return mappings ? mappings->GetKartierung(element.getKartierungNr()) : MKartierungEintrag {};
}

MElementList twProjectManagementGetElementsbyAttributeClass::texturedAreas(
    const QList<twAttributObjekt *> &elements, bool active) const
{
    MElementList list;
    for (twAttributObjekt *e : elements) {
        if (!e)
            continue;
        if (!active && e->hasSonderKartierung() && mappingHasTexture(e->getsonderKartierung())) {
            list.append(e);
            continue;
        }
        const MKartierungEintrag numbered = numberedMappingOf(*e);
        const MKartierungEintrag mapping = active ? mappingOf(*e) : numbered;
        const bool solar
            = active ? e->ElementCategory() == MElementKategorie::KatSolar : isSolarModuleItem(*e);
        if (!mappingHasTexture(mapping) && !solar && !isFarbKart(numbered) && e->TextureIDREF() == -1)
            continue;
        if (isFlNormalArea(*e))
            list.append(e);
    }
    return list;
}

MElementList twProjectManagementGetElementsbyAttributeClass::GetTexturedElements() const
{
    return texturedAreas(currentElements(), false);
}

MElementList twProjectManagementGetElementsbyAttributeClass::GetTexturedElements(int iTextureIDREF) const
{
    return GetTexturedElements(QList<int> {iTextureIDREF});
}

MElementList twProjectManagementGetElementsbyAttributeClass::GetTexturedElements(
    const QList<int> &textureIDREFs) const
{
    MElementList list;
    for (twAttributObjekt *e : currentElements()) {
        if (textureIDREFs.contains(e->TextureIDREF()))
            list.append(e);
    }
    return list;
}

MElementList twProjectManagementGetElementsbyAttributeClass::GetActiveTexturedElements() const
{
    QList<twAttributObjekt *> selected;
    if (const twActiveList *selection = ProjectVars.ProjectControlVars.LActiveList.get()) {
        for (int i = 0; i < selection->Count(); ++i) {
            if (auto *e = dynamic_cast<twAttributObjekt *>(selection->getElement(i)))
                selected.append(e);
        }
    }
    return texturedAreas(selected, true);
}

void twProjectManagementGetElementsbyAttributeClass::GetTexturedElementsAndOcclusions(
    MElementList &oTextured, MElementList &oHoles) const
{
    oTextured.clear();
    for (twAttributObjekt *e : currentElements()) {
        const MKartierungEintrag mapping = mappingOf(*e);
        if (e->TextureIDREF() == -1 && !mappingHasTexture(mapping)
            && e->ElementCategory() != MElementKategorie::KatSolar && !isSolarModuleItem(*e)
            && !isFarbKart(mapping))
            continue;
        if (isFlNormalArea(*e))
            oTextured.append(e);
    }
    GetOcclusions(oHoles);
}

void twProjectManagementGetElementsbyAttributeClass::GetOcclusions(MElementList &oHoles) const
{
    oHoles.clear();
    if (const MOptionalElementList found
        = getallItemsWithConstructionCommand(IEVect_vx10Command::vx10_SoModuleOcclusion, false)) {
        for (twAttributObjekt *e : *found)
            appendOnce(oHoles, e);
    }
}

MOptionalElementList twProjectManagementGetElementsbyAttributeClass::GetTexturedElementHoles(
    const twAttributObjekt *oRoomItem) const
{
    twStructure *room = CurrentWorkspace();
    if (!oRoomItem || !room || !room->GetItemByGUID(oRoomItem->GUID()))
        return std::nullopt;
    return room->getallElemsWithReferenceTo(oRoomItem->GUID());
}

QList<twStructure *> twProjectManagementGetElementsbyAttributeClass::RoomList() const
{
    return {};
}

std::optional<QStringList>
twProjectManagementGetElementsbyAttributeClass::ListOftwAttributObjektToTStringList(
    const MElementList &al) const
{
    if (al.isEmpty())
        return std::nullopt;
    QStringList lines;
    for (twAttributObjekt *e : al) {
        if (e)
            e->ElementInfoList(lines);
    }
    return lines;
}

bool twProjectManagementGetElementsbyAttributeClass::MinMax(
    const MElementList &ElemList, MPunkt &MinP, MPunkt &MaxP)
{
    bool anyRoomElement = false;
    bool started = false;
    for (twAttributObjekt *e : ElemList) {
        const auto *roomElement = dynamic_cast<const twRoomelement *>(e);
        if (!roomElement)
            continue;
        anyRoomElement = true;
        for (int i = 0; i < roomElement->PointCount(); ++i) {
            MXPunkt xp;
            roomElement->GetPoint(i, xp);
            ExtendBounds3D(xp.Punkt, MinP, MaxP, !started);
            started = true;
        }
    }
    return anyRoomElement;
}
