#pragma once

// The spreadsheet that evaluation values are written into: the active
// cell's value, a comment on it (hidden, sized to its text), clearing the
// comments of the selection, moving to the cell below and reading the
// active cell's comment. The working backend is the link's workbook
// (Workbook.h); tests of single elements use the recording one.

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
    // ActiveCell.Comment: sized to its text and hidden.
    virtual void HideActiveCellComment() = 0;
    // ActiveCell.Offset(1, 0).Activate.
    virtual void ActivateCellBelow() = 0;
    // ActiveCell.Comment.Text; false when the cell has no comment.
    virtual bool ActiveCellComment(QString &text) const = 0;
};

// Keeps one active cell (the selection is that cell): its value and its
// comment, as a spreadsheet would show them.
class MRecordingSpreadsheet : public MSpreadsheet
{
public:
    bool SetActiveCellValue(const QVariant &value) override;
    bool AddActiveCellComment(const QString &text) override;
    void ClearSelectionComments() override;
    void HideActiveCellComment() override { CommentHidden = true; }
    void ActivateCellBelow() override { ++RowsDown; }
    bool ActiveCellComment(QString &text) const override
    {
        text = Comment;
        return HasComment;
    }

    QVariant Value;
    bool CommentHidden = false;
    int RowsDown = 0;
    QString Comment;
    bool HasComment = false;
    int ClearedComments = 0;
    // Numbers are refused, as a cell formatted as text would.
    bool RefuseNumbers = false;
};

} // namespace spreadsheet
