#pragma once

// The general area and polyline element: an open polyline (a length) or,
// when the last click falls on the first point, a closed polygon (an area
// with a circumference).

#include "engine/elements/ElementaryForm.h"

class twPolygoneObject : public twElementaryForm
{
public:
    explicit twPolygoneObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekPolygoneObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reNeck;
    }

    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    void UpdateLast(const PointArray &Punkte) override;
    double GetBaseArea() override;
    using twElementaryForm::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;
    bool isInside(const MPunkt &p) override;
    bool IsAreaElement() const override { return Closed(); }
    // Every straight edge has a predecessor and a successor.
    bool Closed() const override;
    QString getStatusInfoString(const MPunkt &offset) override;
    void solveCategoryRAVOK3() override;
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;
    void update() override;
    QString Laenge2Excel(Excel excel, bool uebergeben) override;
    QString Umfang2Excel(Excel excel, bool uebergeben) override;
    QString Grundflaeche2Excel(Excel excel, bool uebergeben) override;
    bool getLaenge2ExcelEnabled() const override;
    bool getUmfang2ExcelEnabled() const override { return Closed(); }
    bool getGrundflaeche2ExcelEnabled() const override { return Closed(); }
    using twElementaryForm::ElementInfo;
    QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2) override;
    void deleteEdge(int e) override;
    using twElementaryForm::deleteEdge;

    void Reverse();
    void AddPolygoneAreaElement(const PointArray &points);

    // Newell's unit normal; the zero vector for a list without area.
    static MPunkt GetNormal(const PointArray &points);
    // The signed area in the plane of the points, counter-clockwise positive.
    static double GetA(const PointArray &points);
    static bool Ccw(const PointArray &points) { return GetA(points) > 0; }

    bool Lclosed = false;
};
