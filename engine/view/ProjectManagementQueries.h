#pragma once

// The element queries of the project object: which elements have a GUID,
// ID or name (searched in the whole workspace tree), or a kind, command,
// group, temporary information, reference, texture or mapping (searched in
// the current room unless said otherwise).
//
// A query that may find nothing answers an empty optional then, never an
// empty list: callers tell "nothing found" from a list. The queries that
// always answer a list say so. The lists do not own their elements.

// Included by ProjectManagementTree.h right after twVelunorProject.
#include "engine/files/KartierungEintrag.h"

#include <QList>
#include <QStringList>
#include <QUuid>

#include <optional>

class twAttributObjekt;
class twItemGroup;
class twStructure;

using MElementList = QList<twAttributObjekt *>;
using MOptionalElementList = std::optional<MElementList>;

class twProjectManagementGetElementsbyAttributeClass : public twVelunorProject
{
public:
    // ---- whole tree -------------------------------------------------------
    twAttributObjekt *GetItemByGUID(const QUuid &GUID) const;
    twAttributObjekt *GetItemByID(int ID) const;
    twAttributObjekt *GetItemByName(const QString &Name) const;

    // ---- kinds and commands ---------------------------------------------------
    MOptionalElementList getAllItemsfromType(CommonStructs::MRaumElemente Typ) const;
    // Always a list.
    MElementList Getvx10CommandElements(CommonStructs::IEVect_vx10Command cc) const;
    // The last element with the command.
    twAttributObjekt *getElementWithConstructionCommand(CommonStructs::IEVect_vx10Command Command) const;
    // In the current room, or in every room of RoomList.
    MOptionalElementList getallItemsWithConstructionCommand(
        CommonStructs::IEVect_vx10Command cc, bool OnlyActRoom) const;
    // Commands above 79 never match.
    MOptionalElementList getallItemsWithConstructionCommands(
        const CommonStructs::IEVect_vx10CommandSet &cc, bool OnlyActRoom) const;

    // ---- temporary information -----------------------------------------------
    MOptionalElementList getElementsWithTemporaryInformation(const QString &TemporaryInformation) const;
    twAttributObjekt *getElementWithTemporaryInformation(const QString &TemporaryInformation) const;
    MOptionalElementList getallElemsWithTemporaryInformation(const QString &tempInformation) const;
    MOptionalElementList getallElemsWithTemporaryInformations(const QStringList &tempInformations) const;
    // Key by key, each element once.
    MOptionalElementList getallElemsWithTemporaryInformation(const QStringList &tempInformations) const;

    // ---- references --------------------------------------------------------
    MOptionalElementList getReferencedElems(const twAttributObjekt *anElem) const;
    MOptionalElementList getReferencedElems(const MElementList &anElemList) const;

    // ---- groups ------------------------------------------------------------
    MOptionalElementList getallItemsBelongingToGroup(const QUuid &GroupGUID) const;
    // Empty for null; the members of the element's group (or of the group
    // of the container element that owns it); else the element alone.
    MOptionalElementList getallItemsBelongingToGroup(twAttributObjekt *elem) const;
    // 0 for null, 1 without a group.
    int getGroupCount(twAttributObjekt *elem) const;
    // The first group of the room (the current one for null) that has the
    // element as a member.
    virtual twItemGroup *getGroupwhithGroupElement(const QUuid &ElementGUID, twStructure *room) const;
    // The controller deletes the group of the element (or the group itself)
    // and deselects everything.
    void releaseGroup(twAttributObjekt *element);
    // By the obsolete group number of older files; 0 and empty for a
    // negative number.
    int getGroupCountWithGroupID(int ID) const;
    MOptionalElementList getAllItemsWithGroupID(int ID) const;
    // Whether the first element of the obsolete group carries "MRot" true.
    bool GroupRotated(int gID) const;

    // ---- textures ------------------------------------------------------------
    // Always lists.
    MElementList GetTexturedElements() const;
    MElementList GetTexturedElements(int iTextureIDREF) const;
    MElementList GetTexturedElements(const QList<int> &textureIDREFs) const;
    MElementList GetActiveTexturedElements() const;
    void GetTexturedElementsAndOcclusions(MElementList &oTextured, MElementList &oHoles) const;
    void GetOcclusions(MElementList &oHoles) const;
    // The elements that refer to the room item; empty when it is not in the
    // current room.
    MOptionalElementList GetTexturedElementHoles(const twAttributObjekt *oRoomItem) const;

    // ---- misc --------------------------------------------------------------------
    // The rooms; none at this level.
    virtual QList<twStructure *> RoomList() const;
    // Empty for an empty list, else every element's information lines.
    std::optional<QStringList> ListOftwAttributObjektToTStringList(const MElementList &al) const;
    // The box around every point of the room elements of the list; false
    // when it holds none.
    static bool MinMax(const MElementList &ElemList, MPunkt &MinP, MPunkt &MaxP);

protected:
    // The current room's elements.
    MElementList currentElements() const;
    // The effective mapping: the special one, or the mapping manager's.
    MKartierungEintrag mappingOf(const twAttributObjekt &element) const;
    // The mapping manager's entry for the element's mapping number.
    MKartierungEintrag numberedMappingOf(const twAttributObjekt &element) const;
    // Of the elements, those that count as textured areas.
    MElementList texturedAreas(const QList<twAttributObjekt *> &elements, bool active) const;
};

bool isFlNormalArea(const twAttributObjekt &element);
