#include "platform/spreadsheet/Spreadsheet.h"

namespace spreadsheet {

bool MRecordingSpreadsheet::SetActiveCellValue(const QVariant &value)
{
    if (RefuseNumbers && value.typeId() == QMetaType::Double)
        return false;
    Value = value;
    return true;
}

bool MRecordingSpreadsheet::AddActiveCellComment(const QString &text)
{
    if (HasComment)
        return false;
    Comment = text;
    HasComment = true;
    return true;
}

void MRecordingSpreadsheet::ClearSelectionComments()
{
    Comment.clear();
    HasComment = false;
    ++ClearedComments;
}

} // namespace spreadsheet
