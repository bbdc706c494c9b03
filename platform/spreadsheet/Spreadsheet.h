#pragma once

// The spreadsheet that evaluation values are written into: the active
// cell's value, a comment on it, and clearing the comments of the
// selection. The working backend comes with the engine's spreadsheet link;
// tests use the recording one.

#include <QString>
#include <QVariant>

#include <map>
#include <utility>

namespace spreadsheet {

class MSpreadsheet
{
public:
    virtual ~MSpreadsheet() = default;

    // ActiveCell.Value: a number (double) or a text; false when the cell
    // refuses the value.
    virtual bool SetActiveCellValue(const QVariant &value) = 0;
    // ActiveCell.AddComment: false when the cell has a comment already.
    virtual bool AddActiveCellComment(const QString &text) = 0;
    // Selection.ClearComments.
    virtual void ClearSelectionComments() = 0;
};

// Keeps one active cell (the selection is that cell): its value and its
// comment, as a spreadsheet would show them.
class MRecordingSpreadsheet : public MSpreadsheet
{
public:
    bool SetActiveCellValue(const QVariant &value) override;
    bool AddActiveCellComment(const QString &text) override;
    void ClearSelectionComments() override;

    QVariant Value;
    QString Comment;
    bool HasComment = false;
    int ClearedComments = 0;
    // Numbers are refused, as a cell formatted as text would.
    bool RefuseNumbers = false;
};

} // namespace spreadsheet
