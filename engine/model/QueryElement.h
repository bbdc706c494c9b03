#pragma once

// Geometric queries over an element's points and edges: bounding boxes,
// inside tests, the selected point or edge, distances, net areas and
// volumes, pen and brush of the mapping and the element information texts.

#include "engine/model/ExcelExportElement.h"

#include <QList>

// The pen and brush an element is shown with.
struct TPenData
{
    int Width = 1;
    Qt::PenStyle Style = Qt::SolidLine;
    CommonStructs::TColor Color = 0;
};
struct TBrushData
{
    CommonStructs::TColor Color = 0;
    Qt::BrushStyle Style = Qt::SolidPattern;
};

// The colour of the base point's marker: green at start, then the
// settings' colour scheme.
inline CommonStructs::TColor BasePointColor = 0x008000;

class twQueryElement : public twExcelExportElement
{
public:
    using twBase::isInside;
    using twExcelExportElement::twExcelExportElement;

    // ---- new virtual operations ------------------------------------------
    virtual double mindistanceFromSide(const MPunkt &p);
    // Whether the segment lies inside (wholly, with complete).
    virtual bool laysinside(const MPunkt &ersterpunkt, const MPunkt &zweiterpunkt, bool complete);
    virtual void Constraints(MPunkt &minp, MPunkt &maxp);
    virtual bool isFullyInside(twAttributObjekt *RE);
    virtual TPenData GetactPen();
    virtual TBrushData GetactBrush();
    // False and all 0 without points; else the box's width and height.
    virtual bool GetDimensions(double &Width, double &Height, double &Height2);
    virtual CommonStructs::TColor get3DColor();
    // The marker drawn on corner point index; the defaults outside the
    // points.
    virtual CommonStructs::MZeichenpunkt GetCirclePoint(int index, bool Active);
    virtual QString ElementInfo(
        CommonStructs::MRaumElemente &ret, double offsetx, double offsety, double z1, double z2);
    virtual MPunkt getHeightPointAssociatedPoint(int n);
    virtual void getSurrounding(MPunkt &minp, MPunkt &maxp);

    // ---- overridden ---------------------------------------------------------
    double GetBaseAreaNetto() override;
    double GetClearArea() override;
    double GetClearVolume() override;
    // Point 0 widened by every point and every arc's extent.
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint) override;
    bool allPointsequalState() const override;
    int getGroupCard() const override { return getKartierungNr(); }
    using twExcelExportElement::ElementInfo;
    // Adds this element to Liste (once) when one of its points is Punkt in
    // x and y, to 1e-5.
    void AddIfSharedPoint(const MPunkt &Punkt, QList<twBase *> &Liste) override;

    // ---- non-virtual -------------------------------------------------------
    void minmax(MPunkt &minp, MPunkt &maxp);
    void Constraints(double &dx, double &dy);
    int getSelectedPointIndex() const;
    int getSelectedEdgeIndex() const;
    bool aPointSelected() const;
    double DistanceBetween(int i, int j) const;
    double getAngleP0P1() const;
    // One of this element's points inside RE, or a side crossing one of RE's.
    bool isInside(twAttributObjekt *RE);
    bool isClosedFigure() const;
    bool moveable() const;
    twBase *getAssignedElem() const;
    std::vector<twBase *> GetClearElements() const;
    int getLoadKartierung(int loadedKart) const;
    // The square handle around point index; the default arc outside the
    // points.
    CommonStructs::MBogen GetCircle(int index, bool Active);

protected:
    // The sides of the closed polygon over the points.
    std::vector<CommonStructs::MLinie> sides() const;
    // Own measure minus the weighted measures of the referring elements.
    double clearMeasure(double own, double (twBase::*measure)(), bool weighted);
};
