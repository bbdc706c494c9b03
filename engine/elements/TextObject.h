#pragma once

// A free text of one or two lines on the picture ("text"): placed by its
// position and a direction point, never upside down. Its eight points are
// the corners and side midpoints of the text box, whose sides are never
// drawn; the text itself is drawn from the box centre.

#include "engine/elements/HasTextObject.h"

class twText : public twhasTextObject
{
public:
    // Takes both text lines from the text input form when there is one.
    explicit twText(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekText; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reText;
    }
    int getGroupCard() const override { return 63; }

    // Shows the text input form; false without one.
    static bool Execute(bool bCLear);

    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void SetState(const CommonStructs::MStatusInfo &NewState) override;
    void checkOutLinevisibility() override;
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    void Rotate(const MPunkt &Base, double Angle, bool All) override;
    void Scale(const MPunkt &Base, double Factor, bool All) override;
    void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All) override;
    void UpdateLast(const PointArray &Punkte) override;
    void UpdateDrawObject(bool forceUpdate) override;
    void DrawCornerCircle(int) override { }
    void DrawAdd(int Nr, MLinienStatus Stat, bool bFilling) override;
    void cleanUpUselessPoints() override { }
    void drawAllEdges() override { }
    bool UpdateDrawObject_Text(int Nr, const CommonStructs::MParams &para,
        const CommonStructs::MFlParams &FlPara, const CommonStructs::MSteuerParam &steu,
        CommonStructs::MText &text) override;
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;
    using twhasTextObject::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;

    MPunkt Preview_getPreviousPoint(
        const MPunkt &currPoint, const MPlaceFormInformation &info) const override;
    void getPreview(const MPunkt &currPoint, const twCollectedPointList *CL, Polylines &PaintList,
        const MPlaceFormInformation &PlaceFormInformation) override;

    // The box centre, where the text is drawn.
    MPunkt Anchor() const;

protected:
    // The re-layout after a transformation: the box keeps its centre and
    // takes the direction of its first side.
    void relayoutFromFirstSide();
    // Points 0 .. 7 from the current box.
    void setBoxPoints();
    void hideBoxSides();

    MPunkt ConstrP1, ConstrP2, ConstrP3;
};
