#pragma once

// Moving, rotating, scaling, mirroring and flipping an element's points (all
// of them, or only the selected ones), and the editing of its edges, areas
// and points.

#include "engine/model/GraphicalTextureElement.h"

#include <functional>

// Partial transformations move the selected points of an element; on from
// program start.
inline bool PartialTransformAllowed = true;

class twTransformableElement : public twGraphicalTextureElement
{
public:
    using twGraphicalTextureElement::twGraphicalTextureElement;

    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    void Rotate(const MPunkt &Base, double Angle, bool All) override;
    void Scale(const MPunkt &Base, double Factor, bool All) override;
    void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All) override;
    void flipx(double maxx, bool All) override;
    void flipy(double maxy, bool All) override;

    // ---- new virtual operations ------------------------------------------
    virtual void drawAllEdges();
    virtual void deleteEdge(int e);
    virtual void deleteArea(bool specialized);
    virtual void setAreasVisible(bool visible);
    virtual void RemoveEdgeByIndex(int e);
    // Appends the point count and every point to the last history package
    // and to its inverse.
    virtual void saveactPointStatforHistory();
    virtual void MovePoint(int n, const MPunkt &Vector, const MPunkt &p, int key, bool bFromMove);

    // ---- edges and points --------------------------------------------------
    void setElemVisible(int Nr, bool what);
    void deleteAreas();
    // Line entries holding both points become invisible.
    void hideEdge(int p1, int p2);
    bool isEdge(int p1, int p2) const;
    // The last point equal to aPoint within 1e-5.
    void deletePoint(const MPunkt &aPoint);
    // Later points move down by one; entries are renumbered and entries on
    // the point dropped.
    void deletePoint(int index);

    // Removes the line entries joining the two points (either direction).
    void deleteEdge(int P1Nr, int P2Nr);
    // Hides the line entry whose points are the line's ends.
    void deleteEdge(const CommonStructs::MLinie &aLine);
    // Removes the sides i to i+1 (modulo the count) of every point.
    void deleteAllEdges();
    // The line of a line entry; an empty line for any other position.
    CommonStructs::MLinie getEdge(int index) const;
    // A line entry between the two points unless one is there.
    void addEdges(int p1, int p2);
    // Inserts p after the first side (point i to i+1, closing side
    // included) on which it lies, its end points excluded; false when p
    // lies on none.
    bool addPoint(const MPunkt &p);
    // Rebuilds the line entries over consecutive points (closed when the
    // figure was) and the plain area over all points (when there was one).
    void updateEdges();
    void updateArea();
    // Drops points on the line between their neighbours (three stay), then
    // rebuilds areas and edges and redraws.
    virtual void cleanUpUselessPoints();
    // Inserts aPoint between the points of the first selected line entry.
    virtual void insertPoint(const MPunkt &aPoint);
    // Inserts the mid point of line entry EdgeIndx between its points.
    void insertPoint(int EdgeIndx);
    // Inserts aPoint between two neighbouring points, splitting the line
    // entry that joins them; false when they are no neighbours.
    bool insertPoint(int indx1, int indx2, const MPunkt &aPoint);
    // Inserts aPoint into the first line entry whose line it lies on.
    bool insertPoint_onLine(const MPunkt &aPoint);
    // The points where the segment pl1-pl2 crosses the element's sides, in
    // side order, each once; answers their number.
    int cutElement(const MPunkt &pl1, const MPunkt &pl2, PointArray &ErgPoints) const;
    // Turns the element about point 0 so that point 0 to point 1 has the
    // angle newangle.
    void setAngleP0P1(double newangle);
    // Entry i of elem takes the state the project gives outlines.
    void checkOutLinevisibility(MXElementArray &elem, int i) const;

protected:
    // Whether point i is transformed by an operation with All.
    bool transformsPoint(int i, bool All) const;
    // Saves the points for the history when the base step recorded one
    // (its last package is no longer before), transforms the points that
    // qualify and marks (and redraws) the element.
    void transformPoints(const MHistoryPaket *before, bool All, const std::function<void(MPunkt &)> &transform,
        bool redraw);
    void saveactPointsIfRecorded(const MHistoryPaket *before);
};
