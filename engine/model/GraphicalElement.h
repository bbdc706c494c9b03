#pragma once

// The first layer of the element chain with geometry: the element's points,
// its edge list (the drawable entries over the points) and the code that
// turns each edge entry into an item of the draw object.

#include "engine/model/AttributObjekt.h"
#include "engine/view/DrawObject.h"

#include <array>
#include <cstdint>
#include <vector>

namespace imageview {
class TIEBitmap;
}

// One entry of an element's edge list.
struct MXElement
{
    CommonStructs::MElementTyp Typ = CommonStructs::MElementTyp::elemAll;
    std::vector<std::int32_t> index; // point indices, in drawing order
    std::int32_t Kart = 0; // mapping number when specialized
    std::int32_t DrawIndex = -1; // the drawn item; -1 when nothing is drawn
    CommonStructs::MStatus State = CommonStructs::MStatus::MSTnone;
    bool processed = false;
    bool boundingline = false;
    bool specialized = false;
};
using MXElementArray = std::vector<MXElement>;

class twGraphicalElement : public twAttributObjekt
{
public:
    using MXPunkt = CommonStructs::MXPunkt;

    explicit twGraphicalElement(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    // Deletes the items the element drew.
    ~twGraphicalElement() override;

    // Copies points and edges too; the copy's edges have nothing drawn.
    void Assign(const temporaryInformationClass *Src) override;

    void SetState(const CommonStructs::MStatusInfo &NewState) override;
    void UpdateDrawObject(bool forceUpdate) override;

    // ---- new virtual operations ------------------------------------------
    virtual void SetLineEdges(bool Closed);
    // Copies the source's second field into Kart and activates the entry.
    virtual void SetEdgeKartierung(const std::array<std::int32_t, 2> &Source, MXElement &Entry);
    virtual void SetDefaultTextFont(CommonStructs::MText &Text, CommonStructs::TColor Color);
    virtual void GetSecondTextLine(QString &Line);
    virtual bool UpdateDrawObject_Text(int Nr, const CommonStructs::MParams &para,
        const CommonStructs::MFlParams &FlPara, const CommonStructs::MSteuerParam &steu,
        CommonStructs::MText &text);
    virtual PointArray getPoints();
    virtual PointArray getBasePoints();
    virtual void DrawAdd(int Nr, MLinienStatus Stat, bool bFilling);
    virtual void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status);
    virtual void update();
    // The element's bitmap; none at this layer.
    virtual imageview::TIEBitmap *getBitmapEx() const { return nullptr; }

    // ---- points --------------------------------------------------------------
    int PointCount() const { return int(LPoints.size()); }
    // Outside the list only P's position is set, to the zero point.
    void GetPoint(int Index, MXPunkt &P) const;
    // Outside the list nothing happens.
    void SetPoint(int Index, const MXPunkt &P);

    // ---- edge writers: a fresh entry at EdgeIndex (std::out_of_range
    // outside the edge list) ---------------------------------------------
    void SetLineEdge(int EdgeIndex, int I0, int I1);
    void SetArcEdge2(int EdgeIndex, int I0, int I1);
    void SetArcEdge(int EdgeIndex, int I0, int I1, int I2);
    void SetTextEdge(int EdgeIndex, int I0, int I1);
    void SetDimensionEdge(int EdgeIndex, int I0, int I1, int I2, int I3);
    // Nothing is stored for fewer than three points.
    void SetAreaEdge(int EdgeIndex, int First, int Last);
    void SetSpecializedAreaEdge(int EdgeIndex, int First, int Last, int Kart);

    // ---- arcs over points ------------------------------------------------------
    void GetArcBy3Points(int I0, int I1, int I2, CommonStructs::MBogen &Arc) const;
    void GetArcBy4Points(int I0, int I1, int I2, int I3, CommonStructs::MBogen &Arc) const;
    void GetHalfCircle(int I0, int I1, CommonStructs::MBogen &Arc) const;
    void GetCircleBy2Points(int I0, int I1, CommonStructs::MBogen &Arc) const;

    // ---- drawing order and the edge list ---------------------------------------
    void MoveToBack();
    void BringToFront();
    const MXElementArray &Elements() const { return Elems; }
    const MXElementArray &ElementInformation() const { return Elems; }
    // Deletes the drawn items, then takes a copy of the list with nothing drawn.
    void SetElementInformation(const MXElementArray &Value);

protected:
    // The draw parameters with the entry's own mapping when it is
    // specialized with a mapping number; deductions are drawn normally then.
    void drawParamsFor(const MXElement &entry, CommonStructs::MParams &Params,
        CommonStructs::MFlParams &FlPara, CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status);
    // Adds the record or changes the entry's item; a record with a
    // coordinate that is no finite number deletes the item instead.
    void drawRecord(MXElement &entry, const vxZeichenObjekt_InteractionClass::Record &record,
        const MLinienStatus *status);
    void deleteDrawnItem(MXElement &entry);
    // The mapping entry the text display follows.
    MKartierungEintrag textMapping() const;
    // The owner is a room-element container with a bitmap of its own.
    bool ownerHasContainerBitmap() const;
    bool validPointIndex(int i) const { return i >= 0 && i < PointCount(); }
    const MPunkt &pointAt(int i) const { return LPoints.at(std::size_t(i)).Punkt; }

    int BasePoint = -1;
    int ElemCount = 0;
    MXElementArray Elems;
    int LoadedPointCount = 0;
    std::vector<MXPunkt> LPoints;
};
