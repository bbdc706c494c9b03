#pragma once

// The dimension line ("linedimensioning"): measures the distance of two
// picked points and draws it parallel to them at an offset in 10 cm steps,
// joined by extension lines and with arrows. Its text is the measured
// length, read by the status bar and the evaluation; it draws no text.
//
// Points: 0 P1 and 1 P2 (the measured points), 2 R (beside P2), 3 Q
// (beside P1); R - Q equals P2 - P1.

#include "engine/elements/HasTextObject.h"

class twLineDimensioning : public twhasTextObject
{
public:
    explicit twLineDimensioning(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekLineDimensioning; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reLinienBemassung;
    }
    int getGroupCard() const override { return 62; }

    // The length in the user's unit, shortest form, without the unit.
    QString Text() const override;

    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    // Two or three picked points; other counts change nothing.
    void UpdateLast(const PointArray &Punkte) override;
    void UpdateDrawObject(bool forceUpdate) override;
    void ExportData(QObject *, bool, MExportType) override { }
    void cleanUpUselessPoints() override { }
    void drawAllEdges() override { }
    MKartierungEintrag getKartierung() const override;
    MKartierungEintrag getKartierung2() const override;
    bool UpdateDrawObject_Text(int Nr, const CommonStructs::MParams &para,
        const CommonStructs::MFlParams &FlPara, const CommonStructs::MSteuerParam &steu,
        CommonStructs::MText &text) override;
    // Arrow keys (37 to 40) slide the point and its partner along P1 to P2.
    void MovePoint(int n, const MPunkt &Vector, const MPunkt &p, int key, bool bFromMove) override;
    // Both lines take the new length, anchored at P1 and Q.
    void NewLength(double w) override;
    using twhasTextObject::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;

    // Lays the text box out along Q and R, from the end where it reads
    // left to right.
    void layoutTextBox();

private:
    // The four points and the two edges.
    void setGeometry(const std::vector<MPunkt> &points);
    MKartierungEintrag dimensionEntry(MKartierungEintrag k) const;
};

// What the status bar shows for a selected element: for a dimension line
// (construction command vx10_Linienbemassung) its text for panel 3 and its
// direction in degrees followed by " °" for panel 5; false for any other.
bool DimensionStatusTexts(const twBase *element, QString &panel3, QString &panel5);
