#pragma once

// Geometric queries over an element's points and edges: bounding boxes,
// inside tests, the selected point or edge, distances, net areas and
// volumes, corner-point markers and the element information texts.

#include "engine/model/ExcelExportElement.h"

class twQueryElement : public twExcelExportElement
{
public:
    using twExcelExportElement::twExcelExportElement;
};
