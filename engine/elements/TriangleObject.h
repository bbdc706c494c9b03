#pragma once

// The closed three-corner area ("triangle"): area and circumference, and
// corners recomputed from typed sides and angles by the triangle solver. It
// is also the base of the arc, which keeps its three points and stored form
// but draws no closed edges.

#include "engine/elements/ElementaryForm.h"

class twTriangleObject : public twElementaryForm
{
public:
    explicit twTriangleObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reDreieck;
    }

    std::unique_ptr<twBase> Duplicate() const override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void UpdateLast(const PointArray &Punkte) override;
    double GetBaseArea() override;
    using twElementaryForm::Utilize;
    void Utilize(CommonStructs::MAusgabeobjekt &result) override;
    void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) override;
    // Solves the triangle when exactly three sides and angles are measured
    // or calculated; P0 keeps its place and the direction to P1.
    void TryToSolve() override;

    // Stores the points; only a triangle itself gets its closed edges.
    void twTriangleObjectUpdateLast(const PointArray &Punkte);

protected:
    bool isTriangle() const { return LDescription == QLatin1String("triangle"); }
    // Drops the edge entries and their drawn items, so that a repeated
    // construction starts afresh.
    void clearEdges();
};
