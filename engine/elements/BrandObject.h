#pragma once

// The marker ("brandobject"): a boxed text with a leader line from a tip to
// the middle of the nearest box side, placed in three steps (tip, text
// position, text direction).
//
// Points: 0 the tip; 1, 3, 5, 7 the box corners; 2, 4, 6, 8 the side
// midpoints (2 between corners 1 and 3, and so on round the box).

#include "engine/elements/HasTextObject.h"

class twBrandObject : public twhasTextObject
{
public:
    // Takes both text lines from the text input form when there is one.
    explicit twBrandObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekBrandObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reMarkierungsObjekt;
    }
    int getGroupCard() const override { return getKartierungNr(); }

    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    // Tip, text position, direction point.
    void UpdateLast(const PointArray &Punkte) override;
    void UpdateDrawObject(bool forceUpdate) override;
    bool UpdateDrawObject_Text(int Nr, const CommonStructs::MParams &para,
        const CommonStructs::MFlParams &FlPara, const CommonStructs::MSteuerParam &steu,
        CommonStructs::MText &text) override;

    MPunkt Preview_getPreviousPoint(
        const MPunkt &currPoint, const MPlaceFormInformation &info) const override;
    void getPreview(const MPunkt &currPoint, const twCollectedPointList *CL, Polylines &PaintList,
        const MPlaceFormInformation &PlaceFormInformation) override;

    // The box centre, where the text is drawn.
    MPunkt Anchor() const;
    // The side midpoint (2, 4, 6 or 8) the leader line ends at.
    int LeaderEnd() const;

protected:
    // Points 1 .. 8 from the current box.
    void setBoxPoints();
    void setLeader();

    MPunkt ConstrP1, ConstrP2, ConstrP3;
};
