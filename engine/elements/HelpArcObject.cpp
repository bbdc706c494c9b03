#include "engine/elements/HelpArcObject.h"

#include "engine/model/MathObject.h"
#include "engine/view/DrawObject.h"

twHelpArcObject::twHelpArcObject(vxZeichenObjekt_InteractionClass *DrawObj) : twArcObject(DrawObj) { }

twHelpArcObject::~twHelpArcObject()
{
    deleteDrawnHelpItem();
}

void twHelpArcObject::deleteDrawnHelpItem()
{
    if (ZeichenIndex != -1 && DrawObject())
        DrawObject()->Delete(ZeichenIndex);
    ZeichenIndex = -1;
}

void twHelpArcObject::Assign(const temporaryInformationClass *Src)
{
    twArcObject::Assign(Src);
    const auto *src = dynamic_cast<const twHelpArcObject *>(Src);
    if (!src || src == this)
        return;
    // Sharing the handle would let the copy delete the original's item.
    deleteDrawnHelpItem();
    bCheckBounds = src->bCheckBounds;
}

std::unique_ptr<twBase> twHelpArcObject::Duplicate() const
{
    auto copy = std::make_unique<twHelpArcObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

void twHelpArcObject::UpdateLast(const PointArray &Punkte)
{
    deleteDrawnHelpItem();
    clearEdges();
    ElemCount += 1;
    twTriangleObjectUpdateLast(Punkte);
    if (!hasThreePoints())
        return;
    CommonStructs::MLinie chord;
    CommonStructs::MakeLinie(pointAt(0), pointAt(1), chord);
    if (twMathObject::PointOnLine(chord, pointAt(2)))
        SetLineEdge(0, 0, 1);
    else
        SetArcEdge(0, 0, 2, 1);
}

void twHelpArcObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twArcObject::GetDrawParams(Params, FlPara, Steuerung, Status);
    Params.Typ = CommonStructs::MRaumElemente::reHBogen;
    Params.Breite = 0;
    Params.checkBounds = bCheckBounds;
    FlPara.Stil = Qt::NoBrush;
    Steuerung.Fang = {CommonStructs::MFangTyp::catEnd};
    Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioRaster;
}
