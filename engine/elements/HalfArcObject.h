#pragma once

// The half arc: the third clicked point gives only the side on which a
// half circle over the chord bulges.

#include "engine/elements/ArcObject.h"

class twHalfArcObject : public twArcObject
{
public:
    using twArcObject::twArcObject;

    MElementKindTag KindTag() const override { return MElementKindTag::ekHalfArcObject; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reHalbkreis;
    }
    using twArcObject::UpdateLast;
    void UpdateLast(const PointArray &Punkte) override;
};
