#pragma once

// A room element made of other elements (the arc rectangle, the
// calibration element): it owns its sub-elements and passes its deduction,
// weighting, state, referenced GUID, drawing and export on to them.

#include "engine/model/RoomElement.h"

#include <memory>
#include <vector>

class twRoomElementContainer : public twRoomelement
{
public:
    explicit twRoomElementContainer(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    // Frees the sub-elements with the facade's repainting locked.
    ~twRoomElementContainer() override;

    bool isRoomElementContainer() const override { return true; }

    // The sub-elements are replaced by duplicates of the source's.
    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    // The room element's form plus "deduction" and "deductionr".
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    void SetState(const CommonStructs::MStatusInfo &NewState) override;
    // The first sub-element's GUID unless it is empty; else the own one.
    QUuid GetreferencedElemGUID() const override;
    void SetreferencedElemGUID(const QUuid &Value) override;
    CommonStructs::MWichtung GetWichtung() const override { return LWichtung; }
    void SetWichtung(CommonStructs::MWichtung value) override;
    void Setabzug(const CommonStructs::MFlaechenstil &value) override;
    // Stores the points; the sub-elements get the deduction again first.
    void UpdateLast(const PointArray &Punkte) override;
    void UpdateDrawObject(bool forceUpdate) override;
    // The sub-elements export; the container itself writes nothing.
    void ExportData(QObject *Items, bool Stretched, MExportType Typ) override;
    void AddIfSharedPoint(const MPunkt &Punkt, QList<twBase *> &Liste) override;
    void CollectSharedPoints(const MPunkt &Punkt, QList<twBase *> &Liste) override;
    int getGroupCard() const override { return getKartierungNr(); }
    // The sub-elements and the container's own points, which its stored
    // form keeps.
    void RecalcStretch() override;
    void UncalcStretch() override;
    void uncalcStretchWithoutFlipping() override;

    int getElementCount() const { return int(Liste.size()); }
    // Null outside 0 .. count-1.
    twBase *GetItem(int i) const;
    // Puts oItem at i and hands the replaced element back; outside the
    // list nothing changes and oItem comes back.
    std::unique_ptr<twBase> SetItem(int i, std::unique_ptr<twBase> oItem);
    // Takes over the element as the last sub-element.
    void AddItem(std::unique_ptr<twBase> oItem);

    // The lock number of the facade's repainting while sub-elements go.
    static constexpr int kDestroyLock = 1548;

protected:
    void clearItems();
    // Each sub-element that is a room element, in list order.
    void forEachPart(void (twRoomelement::*op)());

    std::vector<std::unique_ptr<twBase>> Liste;
};
