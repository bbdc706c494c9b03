#pragma once

// The base of the drawn element kinds (points, lines, polygons, texts,
// groups of room elements ...). So far it holds what the element container
// asks of a kind where its rules depend on the kind; the graphical, query,
// bitmap, texture, transformation and export levels go between it and the
// attributed element.

#include "engine/model/ExportElement.h"

#include <QList>

class twRoomelement : public twExportElement
{
public:
    using twExportElement::twExportElement;
    using twExportElement::Utilize;

    // The element's evaluation records appended to List; none here.
    virtual void Utilize(QList<CommonStructs::MAusgabeobjekt> &List) { Q_UNUSED(List); }
    // The status bar text; offset is subtracted from shown coordinates.
    virtual QString getStatusInfoString(const MPunkt &offset)
    {
        Q_UNUSED(offset);
        return {};
    }

    // Kinds the container's saving and the dynamic settings treat apart.
    virtual bool isElementaryForm() const { return false; }
    virtual bool isRoomElementContainer() const { return false; }
    virtual bool isPointObject() const { return false; }
    // A point made where two help lines cross.
    virtual bool isHelpLinePoint() const { return false; }
    // A help line's crossing points, which are items of the same container
    // (the list does not own them); null for every other kind.
    virtual QList<twAttributObjekt *> *Schnittpunktliste() { return nullptr; }
    // What the project's merging of help lines reads and sets. A help line:
    // complete, and still to be merged with the other help lines.
    virtual bool helpLineReady() const { return false; }
    virtual bool doCalcMergedHelplines() const { return false; }
    virtual void setDoCalcMergedHelplines(bool value) { Q_UNUSED(value); }
    // A point element made the crossing of the help lines named
    // ParentHelpLines ("a/b"): a help-line point, cut off ("intercept").
    virtual void setHelpLineCrossing(const QString &ParentHelpLines) { Q_UNUSED(ParentHelpLines); }
    virtual bool intercept() const { return false; }
    // Whether a point element is shown.
    virtual void setVisible(bool value) { Q_UNUSED(value); }
    // A help line with its own marker, which copies of its container leave
    // out.
    virtual bool hasOwnHelpLineMarker() const { return false; }

    // The points through the current stretch view of the project:
    // RecalcStretch takes them from upward picture pixels into world
    // centimetres, the two others take them back, so that a changed
    // calibration can be applied between the two.
    virtual void RecalcStretch();
    virtual void UncalcStretch();
    virtual void uncalcStretchWithoutFlipping();

protected:
    // One point into the world (toWorld) or back into the picture; unchanged
    // without a zoom object or a transform.
    static void stretchPoint(MPunkt &p, bool toWorld);

private:
    void stretchPoints(bool toWorld);
};
