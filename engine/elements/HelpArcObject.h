#pragma once

// An arc drawn as a thin auxiliary line of the calibration grid: no fill,
// caught only at its ends, drawn with the grid's priority. Stored as "arc"
// and read back as a plain arc.

#include "engine/elements/ArcObject.h"

class twHelpArcObject : public twArcObject
{
public:
    explicit twHelpArcObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    // Deletes the separately drawn item.
    ~twHelpArcObject() override;

    // The copy draws its own item: it starts without one.
    void Assign(const temporaryInformationClass *Src) override;
    std::unique_ptr<twBase> Duplicate() const override;
    // A straight entry when P2 lies on the chord, else the arc entry.
    void UpdateLast(const PointArray &Punkte) override;
    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status) override;

    // The facade item drawn apart from the edge entries; -1 when none.
    int ZeichenIndex = -1;
    bool bCheckBounds = false;

private:
    void deleteDrawnHelpItem();
};
