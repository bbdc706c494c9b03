#pragma once

// Pen, brush, colour and surface-role values of the drawn records as the
// drawing surface takes them.

#include "common/records/Records.h"
#include "engine/view/VectorRecords.h"
#include "platform/imageview/ImageEnVectBasicClass.h"

namespace drawstyles {

inline imageview::TColor colourOf(CommonStructs::TColor c)
{
    return imageview::TColor(std::uint32_t(c) & 0xFFFFFFu);
}

inline TPenStyle penOf(Qt::PenStyle s)
{
    switch (s) {
    case Qt::NoPen:
        return TPenStyle::psClear;
    case Qt::DashLine:
        return TPenStyle::psDash;
    case Qt::DotLine:
        return TPenStyle::psDot;
    case Qt::DashDotLine:
        return TPenStyle::psDashDot;
    case Qt::DashDotDotLine:
        return TPenStyle::psDashDotDot;
    default:
        return TPenStyle::psSolid;
    }
}

inline imageview::TBrushStyle brushOf(Qt::BrushStyle s)
{
    using B = imageview::TBrushStyle;
    switch (s) {
    case Qt::NoBrush:
        return B::bsClear;
    case Qt::HorPattern:
        return B::bsHorizontal;
    case Qt::VerPattern:
        return B::bsVertical;
    case Qt::FDiagPattern:
        return B::bsFDiagonal;
    case Qt::BDiagPattern:
        return B::bsBDiagonal;
    case Qt::CrossPattern:
        return B::bsCross;
    case Qt::DiagCrossPattern:
        return B::bsDiagCross;
    default:
        return B::bsSolid;
    }
}

// FlNormal and FlAbzug_global pass, the two kinds with a reference pass
// with it, anything else becomes a deduction of the same colour.
inline MSurfaceType roleOf(const CommonStructs::MFlaechenstil &s)
{
    using T = CommonStructs::MSurfaceTypeTyp;
    switch (s.Typ) {
    case T::FlNormal:
    case T::FlAbzug_global:
        return {s.Typ, 0};
    case T::FlAbzug_eineranderenFarbe:
    case T::FlNormal_plus_FlAbzug_eineranderenFarbe:
        return {s.Typ, s.Ref};
    default:
        return {T::FlAbzug_derselbenFarbe, 0};
    }
}

} // namespace drawstyles
