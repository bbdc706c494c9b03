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
