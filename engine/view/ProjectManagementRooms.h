#pragma once

// The rooms level of the project object: every calibrated picture (stretch
// view of the zoom object) has one room in the area, at the same index.
// It lists, adds, deletes, names and selects rooms, gives elements their
// default names, and keeps the visibility and activation of rooms and their
// elements in step with the flags of the stretch views:
//
//   view bVisible  view bActive  element Status
//   false          any           MSTinvisible
//   true           true          MSTnone
//   true           false         MSTdisabled
//
// An operation that visits other rooms assigns their stretch views in turn
// and the one it started with again at the end.

#include "engine/view/ProjectManagementTree.h"

#include <QHash>

#include <vector>

class twProjectManagementRoomControlClass : public twProjectManagement
{
    Q_DECLARE_TR_FUNCTIONS(twProjectManagementRoomControlClass)

public:
    // The items of the current item's owner; empty without them.
    QList<twStructure *> RoomList() const override;
    // The index of the current room in the area; -1 when the current item
    // is no room of it.
    int RoomNr() const;
    int RoomCount() const;
    int RoomIdx(const twStructure *room) const;
    twStructure *ActRoom() const { return CurrentWorkspace(); }
    int NumberOfElementsinRoom() const;
    // -1 without area or out of range.
    int RoomItemCount(int nr) const;
    twStructure *GetRoom(int idx) const;
    twStructure *GetRoom(const QUuid &GUID) const;
    bool ActualRoom(int nr);
    void ActualRoomAndStretch(int nr, bool bRender);
    void setActualRoomAndStretch(int nr);
    void RoomSet(int iNr);
    int NextRoom();
    // The next room (wrapping) that is visible and/or active as asked; the
    // current one when none is.
    int RoomNext(bool bVisibleOnly, bool bActiveOnly);
    int GetWorkingStretchAndRoom() const;
    void AddRoom();
    // Only while more than one room is left; the views stay.
    void DeleteRoom(int idx);
    void DeleteActualRoom() { DeleteRoom(RoomNr()); }
    void SetRoomName(int idx, const QString &Name);
    void SetRoomName(const QString &Name);
    QString GetRoomName(int idx) const;
    // The kind's base name followed by one more than the largest number
    // that any element name of the rooms gives once every occurrence of the
    // base name (ignoring case) is removed.
    QString getName(CommonStructs::MRaumElemente rtype, CommonStructs::MElementKategorie category,
        CommonStructs::IEVect_vx10Command ConstructionCommand) override;
    // The same over a scan of every element; getName answers from a cache
    // kept equal to it.
    QString scanName(const QString &baseName) const;
    bool areElemsInSameRoom(const QUuid &GUID1, const QUuid &GUID2) const;
    bool isinactualRoom(const twBase *baseelem) const;
    // The names of the rooms whose views are in use and visible, with the
    // room index.
    void GetRoomNames(QList<std::pair<QString, int>> &Names) const;
    int GetPreviousRoomUnremoved(int iNr);
    void SetRoomRemoved(int iNr, bool bRemoved);
    void DisableRoomAndStretchRemovedState();

    void SetRoomAndElementVisibility(int iNr, bool bVisible);
    void SetRoomAndElementActivation(int iNr, bool bActive);
    void SetRoomAndElementVisibilityAndActivation(int iNr, bool bVisible, bool bActive);
    void AssignRoomFromStretchVisibilityAndActivation();
    // Only the current room stays editable, or visible.
    void DisableRoomElementActivation();
    void DisableRoomElementVisibility();
    // Hides every element but the excluded, recording each one's status;
    // the room indices other than the current one are listed.
    void HideRoomsAndElements(const QList<twBase *> &excludeElements, QList<int> &hiddenRooms,
        std::vector<twViewRecord> &hiddenElements);
    void ShowRoomsAndElements(const QList<int> &hiddenRooms, const std::vector<twViewRecord> &hiddenElements);
    virtual void SetElementVisibility(const std::vector<twViewRecord> &L, bool bVisible);
    void SetElementVisibleByList(const QList<twBase *> &L);
    // The first group with the member in the rooms in order; the current
    // room when there are none.
    twItemGroup *getGroupwhithGroupElement(const QUuid &ElementGUID, twStructure *room) const override;

protected:
    twStructure *area() const { return getmxStructure(0, 0, 0); }
    // Whether view nr exists and is not removed.
    bool viewInUse(int nr) const;
    // Gives every element of the room the status and redraws it unless the
    // render mode is textured.
    void setRoomElementsStatus(twStructure &room, CommonStructs::MStatus status, bool redraw);
    // The status the elements of room nr take from its view (visible and
    // active); false for a room without a view in use.
    bool roomElementsStatus(int nr, CommonStructs::MStatus &status) const;
    // What AssignRoomFromStretchVisibilityAndActivation does, the element
    // states only when setElementStates: a loader that draws every element
    // anyway sets them room by room (see roomElementsStatus).
    void assignRoomVisibility(bool setElementStates);

private:
    // Element names as the default naming reads them: the largest number
    // per base name, valid while the names and the rooms are unchanged.
    struct NameCache
    {
        quint64 revision = 0;
        const void *rooms = nullptr;
        QHash<QString, qint64> largest;
    };
    static qint64 nameNumber(const QString &name, const QString &baseName);
    // What RoomList lists: the current item's owner.
    const void *roomsOwner() const;
    static qint64 largestNumber(const QList<twStructure *> &rooms, const QString &baseName);
    // The view's visibility (and activation, when given) with the room's
    // elements.
    void setRoomViewFlags(int iNr, bool bVisible, const bool *bActive);
    // set(i, i is the current room) for every room under the lock tag.
    void onlyCurrentRoom(int tag, void (twProjectManagementRoomControlClass::*set)(int, bool));
    void noteAddedName(const QString &name, quint64 revisionBefore) override;
    NameCache m_names;
};
