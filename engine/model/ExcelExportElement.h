#pragma once

// Every element's evaluation quantities (designation, width, length, wall
// thickness, circumference, base area, view area, volume) as value texts,
// optionally written into the active cell of a spreadsheet, with captions
// and enabled switches; the kinds override what applies to them.

#include "engine/model/GraphicalElement.h"

namespace spreadsheet {
class MSpreadsheet;
}

class twExcelExportElement : public twGraphicalElement
{
    Q_DECLARE_TR_FUNCTIONS(twExcelExportElement)

public:
    using Excel = spreadsheet::MSpreadsheet *;
    using twGraphicalElement::twGraphicalElement;
};
