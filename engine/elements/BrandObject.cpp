#include "engine/elements/BrandObject.h"

#include "engine/model/MathObject.h"
#include "engine/view/ZoomObject.h"

using CommonStructs::MElementTyp;
using CommonStructs::vxAktion;

twBrandObject::twBrandObject(vxZeichenObjekt_InteractionClass *DrawObj) : twhasTextObject(DrawObj)
{
    LDescription = QStringLiteral("brandobject");
    takeFormTexts();
}

std::unique_ptr<twBase> twBrandObject::Duplicate() const
{
    auto copy = std::make_unique<twBrandObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

MPunkt twBrandObject::Anchor() const
{
    return PointCount() >= 9 ? MiddleOf(pointAt(8), pointAt(4)) : MPunktNull;
}

void twBrandObject::setBoxPoints()
{
    const std::array<MPunkt, 8> ring = boxRing();
    for (int i = 0; i < 8 && i + 1 < PointCount(); ++i)
        LPoints[std::size_t(i + 1)].Punkt = ring[std::size_t(i)];
}

int twBrandObject::LeaderEnd() const
{
    if (PointCount() < 9)
        return -1;
    int nearest = 2;
    double best = twMathObject::GetDistance(pointAt(0), pointAt(2));
    for (int i : {4, 6, 8}) {
        const double d = twMathObject::GetDistance(pointAt(0), pointAt(i));
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void twBrandObject::setLeader()
{
    SetLineEdge(0, 0, LeaderEnd());
}

void twBrandObject::UpdateLast(const PointArray &Punkte)
{
    if (Punkte.empty())
        return;
    const MPunkt tip = Punkte[0];
    const MPunkt position = Punkte.size() > 1 ? Punkte[1] : tip;
    const MPunkt direction = Punkte.size() > 2 ? Punkte[2] : position;
    ConstrP1 = tip;
    ConstrP2 = position;
    ConstrP3 = direction;
    UpdateTextDrawing(position, direction);
    ElemCount = 6;
    const std::array<MPunkt, 8> ring = boxRing();
    PointArray points = {tip};
    points.insert(points.end(), ring.begin(), ring.end());
    twElementaryForm::UpdateLast(points);
    Elems.resize(6);
    setLeader();
    for (int side = 0; side < 4; ++side)
        SetLineEdge(side + 1, 2 * side + 1, (2 * side + 2) % 8 + 1);
    SetTextEdge(5, 2, 6);
}

void twBrandObject::UpdateDrawObject(bool forceUpdate)
{
    if (PointCount() >= 9) {
        const MPunkt a0 = Anchor();
        UpdateTextDrawing(a0, pointAt(4));
        setBoxPoints();
        keepCentre(a0, Anchor(), 1);
    }
    twhasTextObject::UpdateDrawObject(forceUpdate);
}

bool twBrandObject::UpdateDrawObject_Text(int, const CommonStructs::MParams &para,
    const CommonStructs::MFlParams &, const CommonStructs::MSteuerParam &steu, CommonStructs::MText &text)
{
    if (PointCount() < 9)
        return false;
    fillTextRecord(text, para, steu, Anchor(), pointAt(2), getRotationAngle(pointAt(8), pointAt(4)),
        {pointAt(1), pointAt(3), pointAt(5), pointAt(7)});
    return true;
}

MPunkt twBrandObject::Preview_getPreviousPoint(
    const MPunkt &currPoint, const MPlaceFormInformation &info) const
{
    switch (info.CurrentAction) {
    case vxAktion::actSetMarker2:
        return info.p1;
    case vxAktion::actSetMarker3:
        return info.p2;
    default:
        return currPoint;
    }
}

void twBrandObject::getPreview(const MPunkt &currPoint, const twCollectedPointList *, Polylines &PaintList,
    const MPlaceFormInformation &info)
{
    switch (info.CurrentAction) {
    case vxAktion::actSetMarker2:
        // The text follows the cursor, the leader comes from the tip.
        Preview_createTextBox_Coords(currPoint, currPoint, false);
        Preview_addTextBox2PaintList(PaintList);
        PaintList.push_back({info.p1, currPoint});
        break;
    case vxAktion::actSetMarker3: {
        // The text turns about its position towards the cursor.
        MPunkt direction = currPoint;
        twZoomObject::Ortho_berechnen(direction, info.p2);
        Preview_createTextBox_Coords(info.p2, direction, false);
        Preview_addTextBox2PaintList(PaintList);
        PaintList.push_back({info.p2, direction});
        break;
    }
    default:
        Preview_createTextBox_Coords(currPoint, currPoint, false);
        Preview_addCross2PaintList(currPoint, info, PaintList);
        break;
    }
}

bool twBrandObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    LoadSave_readGeometry = false;
    const bool result = twhasTextObject::Load(xml);
    const std::vector<MPunkt> p = readStoredPoints(xml, 9);
    UpdateLast({p[0], MiddleOf(p[8], p[4]), p[4]});
    return result;
}
