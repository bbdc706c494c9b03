#pragma once

// twStructure, the container of elements. The workspace of a project is a
// tree of containers ("project", "floor", "area", "room"); a room holds the
// drawn elements of one picture. A container owns its items, creates them by
// their XML type names through the element registry, loads and saves them,
// forwards operations to them and answers look-ups. It is an attributed
// element itself, so it can be an item of another container.
//
// The file is not named Structure.h: project/tree/Structure.h holds the
// project node tree, a different class.
//
// Stored form: a room is one element "item" with the attributes "itemCount"
// (every item, saved or not) and "StrtchPrmGUID" (the GUID of its picture's
// stretch view) whose children are its elements, each named by its XML type
// name. Project, floor and area store nothing of their own.
//
// Loading reads relative to the archive's current node, never the whole
// document: the rooms are the "item"/"items" children of the current node (or
// of its child "measurement", where project files keep them), and a room's
// elements are the children of its own element, so the "item" elements that
// groups store inside their own elements never become rooms. Each element is
// handed its node directly; element loaders must read relative to it. After
// a load the current node is what it was, the position its first child.

#include "engine/calibration/StretchParams.h"
#include "engine/model/RoomElement.h"

#include <QList>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

class twUndoRedoObject;

class twStructure final : public twAttributObjekt
{
public:
    using ItemList = QList<twAttributObjekt *>;

    // Description: "project", "floor", "area", "room" or "items".
    twStructure(const QString &Description, vxZeichenObjekt_InteractionClass *DrawObj);
    ~twStructure() override;

    // ---- overrides of the element chain --------------------------------
    void Assign(const temporaryInformationClass *Source) override;
    // Load(xml, nullptr); false when an element failed to load.
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    void Rotate(const MPunkt &Base, double Angle, bool All) override;
    void Scale(const MPunkt &Base, double Faktor, bool All) override;
    void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All) override;
    void flipx(double maxx, bool All) override;
    void flipy(double maxy, bool All) override;
    void UpdateDrawObject(bool forceUpdate) override;
    // To the items that are not invisible.
    void ExportData(QObject *Items, bool Stretched, MExportType Typ) override;
    void ExportAbstract(QObject *abstractInfo, MExportType Typ) override;
    // Sums over the items that are not invisible.
    double GetBaseArea() override;
    double GetClearArea() override;
    double GetVolume() override { return 0; }
    // The base's values when empty, else the box around every item's.
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint) override;
    using twAttributObjekt::Utilize;
    void Utilize() override;
    // Asks every direct item that is not yet in Liste.
    void AddIfSharedPoint(const MPunkt &Punkt, QList<twBase *> &Liste) override;
    void CollectSharedPoints(const MPunkt &Punkt, QList<twBase *> &Liste) override;
    twBase *GetItemByID(int TheID) override;
    twBase *GetItemByGUID(const QUuid &TheGUID) override;
    std::unique_ptr<twBase> Duplicate() const override;
    int GetItemIdxByGUID(const QUuid &TheGUID) override;
    void registerAtIDMigrator(IDMigrator &migrator) override;
    void registerAtGroupMigrator(GroupMigrator &migrator) override;
    void ResolveOldIds(const IDMigrator &migrator) override;
    int getGroupCard() const override { return 0; }

    // ---- list operations ------------------------------------------------
    int Count() const { return int(LItems.size()); }
    // Null outside 0 .. Count-1.
    twAttributObjekt *GetItem(int index) const;
    int IndexOf(const twBase *Item) const;
    // Takes the item over and makes this container its owner.
    void Add(std::unique_ptr<twAttributObjekt> Item);
    void Clear();
    // Frees the item (a help line with its crossing points); indices
    // outside the list are ignored. Marks the project changed.
    virtual void Delete(int Nr);
    // An item not in the list is ignored.
    virtual void Delete(twBase *Item);
    // Gives the entry up without freeing it; null outside the list.
    std::unique_ptr<twAttributObjekt> DeletePtr(int Nr);
    // The same for an index the caller knows to be in the list.
    std::unique_ptr<twAttributObjekt> delete_in_List_not_Object(int Nr);
    void MoveIndex(int OldIndex, int NewIndex);
    // Frees the old element and puts NewElem in its place (its owner is not
    // set); outside the list nothing happens.
    void Replace(int index, std::unique_ptr<twAttributObjekt> NewElem);

    // ---- queries (direct items unless said otherwise; empty when nothing
    // matches; the lists do not own the elements) -------------------------
    // Depth first in item order; only room elements match.
    twRoomelement *SearchItem(const QUuid &GUID) const;
    // The first item of that name, depth first in item order, or null.
    twAttributObjekt *GetItemByName(const QString &name) const;
    ItemList getallElemsfromType(const CommonStructs::MRaumElementeSet &RET) const;
    // Items of the class T or of a class derived from it.
    template <typename T>
    QList<T *> getallElemsfromType() const
    {
        QList<T *> result;
        for (const auto &item : LItems) {
            if (auto *t = dynamic_cast<T *>(item.get()))
                result.append(t);
        }
        return result;
    }
    ItemList getAllElementsWithConstructionCommand(CommonStructs::IEVect_vx10Command cc) const;
    ItemList getallElemsWithTemporaryInformation(const QString &tempInformation) const;
    // Items that carry every entry; an empty list matches every item.
    ItemList getallElemsWithTemporaryInformations(const QStringList &tempInformations) const;
    ItemList getallElemsWithReferenceTo(const QUuid &GUID) const;
    // With bVisible only those neither invisible nor disabled.
    ItemList getallElemsWithKart(int Kart, bool bVisible) const;
    // The names of every quadrangle and every 4-point polygon of the subtree.
    void Get4PointObjects(QStringList &SL) const;
    // Appends the non-container items of the whole subtree, depth first.
    ItemList &getPlainItemList(ItemList &aList) const;
    int Count(CommonStructs::MRaumElemente ElemType) const;
    // Direct items other than program-control and calibration elements.
    int ItemCount() const;
    // Every item whose getName is ObjectName writes its constraints (a later
    // one overwrites); other sub-containers are searched alike.
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint, const QString &ObjectName);
    void setAllItemsChanged();
    void UndoRedoReset() { }
    // Whether one direct item uses the texture.
    bool isTextureUsed(int TextureID) const override;
    // Every element of the subtree drops its cached bitmaps.
    void freeCachedBitmaps();

    // ---- calibration ----------------------------------------------------
    // Whether the stretch view at this room's index has a transform.
    bool isCalibrated() const;
    // Clears the transform of the stretch view at this room's index (true
    // when there is one), then deletes every item.
    bool resetCalibration();

    // ---- loading and saving ---------------------------------------------
    // Builds the levels below this one down to the area.
    void init();
    // Reads the next level from the archive's current node. With LoadedItems
    // every element read gets a new GUID and is listed. The result is the
    // container made, or the last element listed; null without one.
    twAttributObjekt *Load(vxstXMLarchive::MXmlArchive &xml, ItemList *LoadedItems);
    // Every "item"/"items" child of the current node (only the IDX-th of
    // each name unless IDX is -1) becomes a room. The last "itemCount".
    int LoadRooms(vxstXMLarchive::MXmlArchive &xml, ItemList *LoadedItems, int IDX);
    // Reads the element children of aNodex into aowner; the number added.
    int LoadRoom(vxstXMLarchive::MXmlArchive &xml, const pugi::xml_node &aNodex, twStructure &aowner,
        ItemList *LoadedItems);
    // A room of the stretch view SP from the "item"/"items" children of the
    // current node that belong to it; nothing for a view with the null GUID.
    // The last "itemCount" read.
    int LoadRoom(vxstXMLarchive::MXmlArchive &xml, ItemList *LoadedItems, const MStretchParams &SP);
    // Only the item at IDX (a room saves itself).
    void Save(vxstXMLarchive::MXmlArchive &xml, int IDX);
    // The element "item" of the entries; Bez "clipboard" and "group" write
    // every entry, "base_elements" the drawn kinds.
    void SaveItems(const ItemList &Items, vxstXMLarchive::MXmlArchive &xml, const QString &Bez) const;

    // The element for an XML type name; null for a name without a kind.
    std::unique_ptr<twAttributObjekt> CreateRoomElem(QAnyStringView Caption) const;
    // The kind of the next level down.
    static QString ChildKind(const QString &Description);

    // ---- fields ---------------------------------------------------------
    twUndoRedoObject *UndoRedoObject() const { return lUndoRedoObject.get(); }
    twStructure *theOwner() const { return dynamic_cast<twStructure *>(LOwner); }
    bool visible = true;
    QStringList Props;
    QUuid SPGUID;

private:
    ItemList items() const;
    // This room's index among its owner's items, or -1.
    int roomIndex() const;
    // Loads one element node into target; false when its load failed.
    bool loadElement(vxstXMLarchive::MXmlArchive &xml, const pugi::xml_node &node, twStructure &target,
        ItemList *LoadedItems, int &added);
    void forget(twAttributObjekt *element);
    std::unique_ptr<twStructure> newChild(const QString &kind) const;
    ItemList select(const std::function<bool(const twAttributObjekt &)> &match) const;

    std::vector<std::unique_ptr<twAttributObjekt>> LItems;
    // Elements whose load failed in the last load through this container.
    int m_loadFailures = 0;
    // Shared with the containers assigned from this one.
    std::shared_ptr<twUndoRedoObject> lUndoRedoObject;
};
