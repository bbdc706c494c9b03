#pragma once

// The construction object computes what the next click would create while
// an element is built point by point: the preview polylines that the draw
// object shows as rubber bands, the length hint at the mouse, and the small
// state of the construction under way (Ctrl per point, the last distance
// and direction, form placement, parallel shape, the remembered side of a
// rectangle for typed lengths). The project object owns one; a facade
// without a project keeps its own.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "engine/elements/ConstructionRecords.h"

#include <QString>

#include <vector>

class twAttributObjekt;
class twBase;
class twCollectedPointList;
class twZoomObject;
class vxZeichenObjekt_InteractionClass;

class twConstructionObject
{
public:
    using PointArray = CommonStructs::MPunktArray;
    using Polylines = std::vector<std::vector<MPunkt>>;

    twConstructionObject() = default;

    MPunkt Con_XMLConst_PlaceFormInformationp1;
    MPunkt Con_XMLConst_PlaceFormInformationp2;
    CommonStructs::MRaumElemente ConstructionElem = CommonStructs::MRaumElemente::reNone;
    MPreviewElementConstructionInformations ConstrInform;
    MPlaceFormInformation PlaceFormInformation;
    MParallelshapeInformation ParallelshapeInformation;
    MvxConstructionHelpInformation vxConstructionHelpInformation;
    // Points collected at the last preview.
    int lastPointCount = 0;
    // While false CalcPreview computes nothing.
    bool calculatePreview = true;
    // Entry i: the i-th point was typed in the value dialog.
    MPointFlags KoordinatenEingabeStates;
    // The facade whose surface shows the hint and whose zoom object
    // converts; the engine's facade when null. Not owned.
    vxZeichenObjekt_InteractionClass *LDrawObj = nullptr;

    // ---- dispatcher ------------------------------------------------------------
    // Chooses ConstructionElem for the element under construction. The
    // catch objects are accepted and not used.
    void setPreviewElem(CommonStructs::vxAktion Action, bool nextElemisPoint, const twBase *LastAddedElement,
        int CollectedPointListCount, const twAttributObjekt *firstBTCatchObject = nullptr,
        const twAttributObjekt *firstDoorCatchObject = nullptr,
        const twAttributObjekt *firstWindowCatchObject = nullptr);
    // The preview of the collected points and the cursor (picture
    // coordinates) as world polylines.
    bool CalcPreview(const twCollectedPointList *CollectedPointList, Polylines &PaintPoints,
        const MPunkt &LastCatchPoint, CommonStructs::vxAktion LAction);
    void Cleanup_ConstrInformation();
    static bool canfinishWindow(const MPreviewElementConstructionInformations &constr,
        CommonStructs::MRaumElemente ConstructionElem, const twCollectedPointList *LCollectedPointList);
    void resetvxConstructionHelpInformation();
    void resetCtrlStates();
    // Clears the typed-value marks from startindex + 1 on.
    void resetKoordinatenEingabeStates(int startindex);
    void finishConstruction();

    // ---- preview geometry (world centimetres; output sized by the caller) --------
    static bool LinePreview(const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    static bool NeckPreview(const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    static bool ParallelLinePreview(
        const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    static bool TwoPointsToCircle(const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    bool ArcObjectPreview(const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    static PointArray ThreePoints2HalfArcPoints(const PointArray &ClickPoints);
    bool HalfArcObjectPreview(const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    bool SplinePreview(const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    // Appends one Catmull-Rom segment from p2 to P3 to ergfeld at counter,
    // which wraps to 0 at the end of the array.
    static void CalcSpline(const MPunkt &p1, const MPunkt &p2, const MPunkt &P3, const MPunkt &p4,
        PointArray &ergfeld, int &counter);
    // False while the calibration adds its rectangle (the corners then
    // follow the vanishing directions).
    bool TwoPointsToRectangle(const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    static bool ThreePointsToRectangle(
        const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    static bool OnePointsAndLengthToQuadrangle(
        const MPunkt &point, PointArray &output, const MPointFlags &CtrlState, double length);
    // Appends the four corners as one polyline; answers false.
    static bool OnePointToRectangle(const MPunkt &ClickPoint, double dx, double dy, Polylines &PaintPoints);
    static bool ThreePointsToLineDimensioning(
        const PointArray &input, PointArray &output, const MPointFlags &CtrlState);

    // ---- arc rectangle, form placement and parallel shape ------------------------
    // 22 points: three corners, an arch (or straight top) of 18 steps from
    // the third corner over the fourth, and the first corner again.
    bool ArcRectanglePreview(const PointArray &input, PointArray &output, const MPointFlags &CtrlState);
    // One form or a grid of forms at the cursor (picture coordinates).
    bool CalcPlaceFormPreview(const twCollectedPointList *CollectedPointList, Polylines &PaintPoints,
        const MPunkt &LastCatchPoint, bool oneForm);
    // The contour of BasePoints offset to the cursor into xyznewPoints.
    bool calcParallelShape(const MPunkt &LastCatchPoint, bool doZoomGlobal);
    bool CreateParallelShape2(const twCollectedPointList *CollectedPointList, Polylines &PaintPoints,
        const MPunkt &LastCatchPoint, CommonStructs::vxAktion LAction, bool fillPaintPointsTList,
        bool doZoomGlobal);
    // The parallel contour of BasePoints at a signed offset and its distance
    // from ConstructEnd; empty and the far distance when the offset turns
    // some edges round and not others.
    PointArray OffsetContourChecked(double offset, double &distance) const;

    // The facade and zoom object in use; null when none.
    vxZeichenObjekt_InteractionClass *drawObj() const;
    twZoomObject *zoom() const;

private:
    void SetPreviewHint(const PointArray &polyline, const PointArray &input, CommonStructs::vxAktion LAction);
    void RememberRectangleSide(const PointArray &input, const PointArray &output);
    void setMouseHint(const QString &hint) const;

    // The collected points of the preview being computed.
    const twCollectedPointList *m_currentCL = nullptr;
};
