#pragma once

// A band between a polyline and its parallel at a constant distance (a
// wall strip, a border, a path of constant width), kept as one polygon
// outline: line 1 in drawing order, then line 2 reversed. When line 1 is a
// closed ring, the contour is a ring between two polygons, whose gross and
// net areas are the larger and the smaller ring.

#include "engine/elements/PolygoneObject.h"

class twParallelShapeObject : public twPolygoneObject
{
public:
    explicit twParallelShapeObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    MElementKindTag KindTag() const override { return MElementKindTag::ekParallelShapeObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reParalleleKontur;
    }

    std::unique_ptr<twBase> Duplicate() const override;
    // Punkte: line 1 followed by the reversed line 2.
    void UpdateLast(const PointArray &Punkte) override;
    // A ring shows its two rings apart; an open band is closed by one edge
    // from the last point back to the first.
    void UpdateDrawObject(bool forceUpdate) override;
    // Parallel contours are left out of CAD and DXF exports.
    void ExportData(QObject *, bool, MExportType) override { }
    double GetBaseArea() override;
    double GetBaseAreaNetto() override;
    // The negative sum of the weighted areas of the elements referring to
    // this one.
    double GetClearArea() override;
    double GetBaseCircumference() override;
    bool Closed() const override { return true; }
    bool GetLengths(double &length, double &width, double &height, double &circumference) override;
    // The outline, closed by a copy of its first point.
    PointArray getBasePoints() override;

    bool geschlossen() const;
    int KonturPointCount() const;
    double Laenge1() const;
    double Laenge2() const;
    double parallelerAbstand() const;
    double GetBaseAreaLaenge1() const;
    double GetBaseAreaLaenge2() const;
    double GetBaseAreaBrutto() const;

private:
    int half() const { return PointCount() / 2; }
    double pathLength(int from, int to) const;
    double ringArea(int from, int to) const;
};
