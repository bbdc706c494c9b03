#pragma once

// An item group binds elements of a room so that they are treated as one.
// It keeps its members' GUIDs, not the members: it finds them through the
// project object when it needs them. Stored as "itemgroup" with one
// attribute "guid_<index>" per member (braced upper-case GUID text).

#include "engine/model/AttributObjekt.h"

#include <QUuid>

#include <vector>

class twItemGroup : public twAttributObjekt
{
public:
    explicit twItemGroup(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    // Joins the element registry as "itemgroup" with its kind numbers.
    static bool registerKind();
    static void unregisterKind();

    // Only the member list is copied.
    void Assign(const temporaryInformationClass *Source) override;
    // Members are read from "guid_0" on, up to the first missing index.
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    // The box around the members that the project still has; the origin
    // twice when it has none.
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint) override;
    std::unique_ptr<twBase> Duplicate() const override;
    CommonStructs::IEVect_vx10Command getConstructionCommand() const override;

    // False when the GUID is a member already.
    bool registerElem(const QUuid &GUID);
    // False, changing nothing, when the GUID is no member.
    bool unregisterElem(const QUuid &GUID);
    bool isElement(const QUuid &GUID) const;
    bool contains(const QUuid &GUID) const { return isElement(GUID); }
    // 0 <= idx < Count.
    QUuid getGUID(int idx) const { return theGUIDs.at(std::size_t(idx)); }
    // The member's element in the project; null when it has none.
    twAttributObjekt *Item(int idx) const;
    int GetCount() const { return int(theGUIDs.size()); }
    int Count() const { return GetCount(); }

private:
    std::vector<QUuid> theGUIDs;
};
