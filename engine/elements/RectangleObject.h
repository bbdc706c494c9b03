#pragma once

// The quadrangle built as a rectangle: from two opposite corners, three
// corners, one corner and a typed length, or four ready corners. It is
// stored as a quadrangle and read back as one.

#include "engine/elements/QuadrangleObject.h"

class twRectangleObject : public twQuadrangleObject
{
public:
    using twQuadrangleObject::twQuadrangleObject;

    MElementKindTag KindTag() const override { return MElementKindTag::ekRectangleObject; }
    std::unique_ptr<twBase> Duplicate() const override;
    void UpdateLast(const PointArray &Punkte) override;
    // "width x height" in the user's unit, without the unit.
    void GetSecondTextLine(QString &Line) override;
    void SetWidth(double w) override { NewWidth(w); }
    void SetHeight(double h) override { NewHeight(h); }
};
