#pragma once

// Turns the form designer's export document into a workbook: one worksheet
// per sheet element, its cells row by row with fonts, fills, merges and
// links, and the column widths and row heights in pixels. Form controls of
// a layout cell become text lines in that cell.

#include <string>

namespace Export2 {

// Writes the workbook; false with a reason in error when the document
// cannot be read or the workbook cannot be written.
bool convertToWorkbook(const std::string &xmlPath, const std::string &workbookPath, std::string &error);

} // namespace Export2
