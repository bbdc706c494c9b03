#pragma once

// A smooth curve through clicked support points. The element keeps the
// support points, which the user places, selects and edits, and the curve
// sampled from them, which is its ordinary point list (edges, drawing,
// lengths, areas). When the last support point falls on the first, the
// curve is closed and measures an area. Only the support points are stored.

#include "engine/elements/ElementaryForm.h"

class twSplineObject : public twElementaryForm
{
public:
    explicit twSplineObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekSplineObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reSpline;
    }

    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    // Punkte are the support points.
    void UpdateLast(const PointArray &Punkte) override;
    void UpdateDrawObject(bool forceUpdate) override;
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    void Rotate(const MPunkt &Base, double Angle, bool All) override;
    void Scale(const MPunkt &Base, double Factor, bool All) override;
    void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All) override;
    void flipx(double maxx, bool All) override;
    void flipy(double maxy, bool All) override;
    double GetBaseArea() override;
    double GetBaseCircumference() override;
    using twElementaryForm::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;
    bool isInside(const MPunkt &p) override;
    bool IsAreaElement() const override { return Closed(); }
    // True without support points, else when the last lies on the first.
    bool Closed() const override;
    QString getStatusInfoString(const MPunkt &offset) override;
    void solveCategoryRAVOK3() override;
    PointArray getPoints() override { return feld; }
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;
    QString Laenge2Excel(Excel excel, bool uebergeben) override;
    QString Umfang2Excel(Excel excel, bool uebergeben) override;
    QString Grundflaeche2Excel(Excel excel, bool uebergeben) override;
    bool getLaenge2ExcelEnabled() const override { return !Closed(); }
    bool getUmfang2ExcelEnabled() const override { return Closed(); }
    bool getGrundflaeche2ExcelEnabled() const override { return Closed(); }
    using twElementaryForm::ElementInfo;
    QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2) override;
    // The handle of support point i.
    void DrawCornerCircle(int i) override;
    // Selects among the support points, by the elementary form's rule.
    bool SelectCornerPoints(const CommonStructs::MStatusInfo &NewState) override;
    // The support points and the curve follow the element points.
    void RecalcStretch() override;
    void UncalcStretch() override;
    void uncalcStretchWithoutFlipping() override;

    int stuetzpunktcount() const { return int(original.size()); }
    const std::vector<MXPunkt> &supportPoints() const { return original; }
    // The surface IDs of the support-point handles, -1 where none is shown.
    const std::vector<int> &supportPointHandles() const { return KIndex; }
    int curveCounter() const { return counter; }

    using twElementaryForm::MovePoint;
    void MovePoint(int n, const MPunkt &Vector);
    void FlipPointX(int n, double maxx);
    void FlipPointY(int n, double maxy);

private:
    // The curve through the support points, by the construction object.
    PointArray sampleCurve();
    void RecalcCurve();
    CommonStructs::MZeichenpunkt GetSupportPointHandle(int i);
    void resyncHandles();
    // Transforms the selected support points, then, with all or when none
    // is selected, the others; answers whether a selected one was taken.
    template <typename Op>
    bool transformSupport(bool all, Op op);
    void afterSupportTransformation();
    // Move and the flips: the support points taken, or (none selected, not
    // all) every support point and the form's own operation on the curve.
    template <typename SupportOp, typename FormOp>
    void moveLike(bool All, SupportOp support, FormOp form);
    // Rotate, Scale, Mirror: the selected support points first, then, with
    // All or none selected, the rest and the form's own operation.
    template <typename SupportOp, typename FormOp>
    void rotateLike(bool All, SupportOp support, FormOp form);

    void stretchSupport(bool toWorld);

    int originalLaenge = 0;
    int p = 0;
    std::vector<MXPunkt> original;
    PointArray feld;
    int counter = 0;
};
