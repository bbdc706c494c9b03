#pragma once

// The spreadsheet link's workbook: one sheet kept in memory and written
// whole as an Office Open XML workbook, and the reader of a workbook as a
// spreadsheet program last saved it (its active cell and the comments).

#include "platform/spreadsheet/Spreadsheet.h"

#include <QString>
#include <QVariant>

#include <map>
#include <utility>

namespace spreadsheet {

struct MCell
{
    QVariant Value; // a number (double) or a text; null for none
    QString Comment;
    bool HasComment = false;
    bool CommentVisible = true;
};

// Row and column, both from 0.
using MCellPos = std::pair<int, int>;
using MCells = std::map<MCellPos, MCell>;

// "A1" for (0, 0); false for a text that is no cell name.
QString CellName(int row, int column);
bool ParseCellName(const QString &name, int &row, int &column);

class MWorkbookSpreadsheet : public MSpreadsheet
{
public:
    explicit MWorkbookSpreadsheet(QString fileName) : m_fileName(std::move(fileName)) { }

    bool SetActiveCellValue(const QVariant &value) override;
    bool AddActiveCellComment(const QString &text) override;
    void ClearSelectionComments() override;
    void HideActiveCellComment() override;
    void ActivateCellBelow() override;
    bool ActiveCellComment(QString &text) const override;

    // Writes the workbook beside the file and renames it into place, so a
    // failed write leaves the previous file; false with the reason.
    bool Save(QString *error = nullptr) const;

    const QString &FileName() const { return m_fileName; }
    int ActiveRow = 0;
    int ActiveColumn = 0;
    MCells Cells;

private:
    MCell &active() { return Cells[{ActiveRow, ActiveColumn}]; }
    QString m_fileName;
};

// A workbook as saved: the active cell of the active sheet's view, the
// cells of that sheet with their comments. Ok is false when the file is no
// workbook that can be read.
struct MWorkbookContents
{
    bool Ok = false;
    int ActiveRow = 0;
    int ActiveColumn = 0;
    MCells Cells;
    const MCell *activeCell() const
    {
        const auto found = Cells.find({ActiveRow, ActiveColumn});
        return found == Cells.end() ? nullptr : &found->second;
    }
};
MWorkbookContents ReadWorkbook(const QString &fileName);

} // namespace spreadsheet
