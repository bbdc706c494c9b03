#pragma once

// Element kinds drawn with another fill than their draw parameters give,
// so that pictures of them stay readable: the test drawing has no mappings
// and would fill every area black.

#include "common/enginehelpers/DrawingParams.h"

template <typename Kind, void (*Fill)(CommonStructs::MFlParams &)>
class Refilled : public Kind
{
public:
    using Kind::Kind;
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override
    {
        Kind::GetDrawParams(Params, FlPara, Steuerung, Status);
        Fill(FlPara);
    }
};

inline void lightFill(CommonStructs::MFlParams &FlPara)
{
    FlPara.Fuellfarbe = 0xE0C8A0; // light blue
}

inline void noFill(CommonStructs::MFlParams &FlPara)
{
    FlPara.Stil = Qt::NoBrush;
}

// A light fill keeps the edges readable.
template <typename Kind>
using Tinted = Refilled<Kind, lightFill>;
// Only the outline.
template <typename Kind>
using Unfilled = Refilled<Kind, noFill>;
