#pragma once

// A full circle by centre and rim point: an area element with diameter,
// circumference and area. It is kept as the two ends of one diameter and
// drawn as two half-circle arcs; selected, it shows 72 handles around its
// rim, of which the two diameter ends can be picked.

#include "engine/elements/ElementaryForm.h"

class twCircleObject : public twElementaryForm
{
public:
    static constexpr int HandleCount = 72;
    static constexpr int RingPointCount = 37;

    explicit twCircleObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekCircleObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reKreis;
    }

    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    // Punkte[0] is the centre, Punkte[1] a point on the rim.
    void UpdateLast(const PointArray &Punkte) override;
    void UpdateDrawObject(bool forceUpdate) override;
    double GetBaseArea() override;
    double GetBaseCircumference() override;
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint) override;
    void getSurrounding(MPunkt &minp, MPunkt &maxp) override;
    using twElementaryForm::Constraints;
    void Constraints(MPunkt &minp, MPunkt &maxp) override;
    using twElementaryForm::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;
    bool isInside(const MPunkt &p) override;
    bool IsAreaElement() const override { return true; }
    QString getStatusInfoString(const MPunkt &offset) override;
    // The closed 37-point ring: P0, 35 further steps of 2 pi / 37, P0 again.
    PointArray getPoints() override;
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;
    QString Breite2Excel(Excel excel, bool uebergeben) override;
    QString Umfang2Excel(Excel excel, bool uebergeben) override;
    QString Grundflaeche2Excel(Excel excel, bool uebergeben) override;
    QString getBreite2ExcelCaption() const override;
    bool getBreite2ExcelEnabled() const override { return true; }
    bool getUmfang2ExcelEnabled() const override { return true; }
    bool getGrundflaeche2ExcelEnabled() const override { return true; }
    // The selection rectangle's test over 360 rim samples, each shifted by
    // the current stretch view's offset.
    bool laysinside(const MPunkt &ersterpunkt, const MPunkt &zweiterpunkt, bool complete) override;
    CommonStructs::MZeichenpunkt GetCirclePoint(int index, bool Active) override;
    using twElementaryForm::ElementInfo;
    QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2) override;
    // With a bitmap the area entry over 0, 1, 0 is drawn filled and active
    // (and made when there is none); without one it is drawn inactive.
    void setBitmapE(std::unique_ptr<TIEBitmap> aBitmap, TPixelFormat PixelFormat,
        CommonStructs::TColor TransparentColor, bool Transparent, int Alpha, bool doUpdateDrawObject,
        bool isRestoreAction) override;
    void DrawCornerCircle(int i) override;

    MPunkt Mittelpunkt() const;
    MPunkt GetMidPoint() const { return Mittelpunkt(); }
    double GetDiaMeter() const;
    // The diameter becomes w; P0 and the direction stay.
    void NewLength(double w);

private:
    void setHalfCircleArcs();
    // P0 rotated k times by the step about the centre.
    MPunkt rimPoint(int k, double step) const;
};
