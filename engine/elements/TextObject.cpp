#include "engine/elements/TextObject.h"

#include "engine/elements/TextObjektInputForm.h"
#include "engine/model/MathObject.h"
#include "engine/view/ZoomObject.h"

using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;
using CommonStructs::vxAktion;

twText::twText(vxZeichenObjekt_InteractionClass *DrawObj) : twhasTextObject(DrawObj)
{
    LDescription = QStringLiteral("text");
    takeFormTexts();
}

bool twText::Execute(bool bCLear)
{
    TvxTextObjektInputForm *form = getTextObjektInputForm();
    return form && form->Execute(bCLear);
}

std::unique_ptr<twBase> twText::Duplicate() const
{
    auto copy = std::make_unique<twText>(DrawObject());
    copy->Assign(this);
    return copy;
}

MPunkt twText::Anchor() const
{
    return PointCount() >= 8 ? MiddleOf(pointAt(7), pointAt(3)) : MPunktNull;
}

void twText::setBoxPoints()
{
    const std::array<MPunkt, 8> ring = boxRing();
    for (int i = 0; i < 8 && i < PointCount(); ++i)
        LPoints[std::size_t(i)].Punkt = ring[std::size_t(i)];
}

void twText::hideBoxSides()
{
    for (int e = 0; e < ElemCount && e < int(Elems.size()); ++e)
        if (Elems[std::size_t(e)].Typ == MElementTyp::elemLinie)
            Elems[std::size_t(e)].State = MStatus::MSTinvisible;
}

void twText::UpdateLast(const PointArray &Punkte)
{
    if (Punkte.empty())
        return;
    const MPunkt position = Punkte[0];
    const MPunkt direction = Punkte.size() > 1 ? Punkte[1] : Punkte[0];
    UpdateTextDrawing(position, direction);
    ElemCount = 5;
    const std::array<MPunkt, 8> ring = boxRing();
    twElementaryForm::UpdateLast(PointArray(ring.begin(), ring.end()));
    Elems.resize(5);
    for (int side = 0; side < 4; ++side)
        SetLineEdge(side, 2 * side, (2 * side + 2) % 8);
    SetTextEdge(4, 1, 5);
    hideBoxSides();
}

void twText::UpdateDrawObject(bool forceUpdate)
{
    if (PointCount() >= 8) {
        const MPunkt a0 = Anchor();
        UpdateTextDrawing(a0, pointAt(3));
        setBoxPoints();
        keepCentre(a0, Anchor(), 0);
    }
    twhasTextObject::UpdateDrawObject(forceUpdate);
}

void twText::DrawAdd(int Nr, MLinienStatus Stat, bool bFilling)
{
    // The box sides only frame the text for picking and snapping.
    MXElement &entry = Elems.at(std::size_t(Nr));
    if (entry.Typ == MElementTyp::elemLinie) {
        deleteDrawnItem(entry);
        return;
    }
    twhasTextObject::DrawAdd(Nr, Stat, bFilling);
}

bool twText::UpdateDrawObject_Text(int, const CommonStructs::MParams &para, const CommonStructs::MFlParams &,
    const CommonStructs::MSteuerParam &steu, CommonStructs::MText &text)
{
    if (PointCount() < 8)
        return false;
    fillTextRecord(text, para, steu, Anchor(), pointAt(2), getRotationAngle(pointAt(7), pointAt(3)),
        {pointAt(0), pointAt(2), pointAt(4), pointAt(6)});
    return true;
}

void twText::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twhasTextObject::GetDrawParams(Params, FlPara, Steuerung, Status);
    Params.Typ = MRaumElemente::reText;
    Params.Transparenz = 0;
    if (Status == MLinienStatus::mlsDisabled)
        Params.Stil = Qt::NoPen;
}

void twText::SetState(const CommonStructs::MStatusInfo &NewState)
{
    twhasTextObject::SetState(NewState);
    hideBoxSides();
}

void twText::checkOutLinevisibility()
{
    hideBoxSides();
}

void twText::relayoutFromFirstSide()
{
    if (PointCount() < 8)
        return;
    const MPunkt anchor = Anchor();
    UpdateTextDrawing(anchor, MPunktAdd(anchor, MPunktSubtract(pointAt(1), pointAt(0))));
}

void twText::Move(const MPunkt &Vector, bool All, const MPunkt &p, int key)
{
    twhasTextObject::Move(Vector, All, p, key);
    relayoutFromFirstSide();
}

void twText::Rotate(const MPunkt &Base, double Angle, bool All)
{
    twhasTextObject::Rotate(Base, Angle, All);
    relayoutFromFirstSide();
}

void twText::Scale(const MPunkt &Base, double Factor, bool All)
{
    twhasTextObject::Scale(Base, Factor, All);
    relayoutFromFirstSide();
}

void twText::Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All)
{
    twhasTextObject::Mirror(MirrP1, MirrP2, All);
    relayoutFromFirstSide();
}

void twText::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    utilizeText(result, MRaumElemente::reText, 0);
}

MPunkt twText::Preview_getPreviousPoint(const MPunkt &currPoint, const MPlaceFormInformation &info) const
{
    return info.CurrentAction == vxAktion::actPlaceText2 ? info.p1 : currPoint;
}

void twText::getPreview(const MPunkt &currPoint, const twCollectedPointList *, Polylines &PaintList,
    const MPlaceFormInformation &info)
{
    if (info.CurrentAction == vxAktion::actPlaceText2) {
        MPunkt direction = currPoint;
        twZoomObject::Ortho_berechnen(direction, info.p1);
        UpdateTextDrawing(info.p1, direction);
    } else {
        UpdateTextDrawing(currPoint, currPoint);
    }
    Preview_addCross2PaintList(currPoint, info, PaintList);
    Preview_addTextBox2PaintList(PaintList);
}

bool twText::Load(vxstXMLarchive::MXmlArchive &xml)
{
    LoadSave_readGeometry = false;
    const bool result = twhasTextObject::Load(xml);
    const std::vector<MPunkt> p = readStoredPoints(xml, 8);
    UpdateLast({MiddleOf(p[7], p[3]), p[3]});
    return result;
}
