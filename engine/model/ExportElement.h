#pragma once

// The last layer before the room element: converts points into export
// coordinates for the CAD and drawing exports; the kinds write their own
// entities.

#include "engine/model/TransformableElement.h"

class twExportElement : public twTransformableElement
{
public:
    using twTransformableElement::twTransformableElement;

    // Writes nothing here; each kind writes its entities into Items.
    void ExportData(QObject *Items, bool Stretched, MExportType Typ) override;
    void encodeDXFCircle(const MPunkt &p1, const MPunkt &p2, const CommonStructs::MParams &para,
        const CommonStructs::MFlParams &FlPara, QObject *Items);
    // World to export coordinates: into the stretch view (flipped, shifted
    // and scaled) or by the applied stretch's offset, then into the current
    // unit when Scale; 3D lines never lie at z 0.
    MPunkt CalcExportPoint(const MPunkt &p, bool Stretched, bool Scale, MExportType Typ) const;

    bool is3D = false;
};
