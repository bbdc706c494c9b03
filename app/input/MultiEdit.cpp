#include "app/input/MultiEdit.h"

#include "app/input/EntryRules.h"
#include "app/input/FComboBox.h"
#include "app/input/FDatum.h"
#include "app/input/FNumber.h"
#include "app/input/FString.h"

#include <QMouseEvent>

TKvoMultiEdit::TKvoMultiEdit(QWidget *parent) : QLineEdit(parent) { }

int TKvoMultiEdit::MultiEditItemIndex() const
{
    if (choices_.items.isEmpty())
        return -1;
    return choices_.indexOf(text());
}

void TKvoMultiEdit::SetMultiEditItemIndex(int index)
{
    if (index >= 0 && index < choices_.items.size())
        QLineEdit::setText(choices_.items.at(index));
}

void TKvoMultiEdit::setText(const QString &value)
{
    QLineEdit::setText(value);
    choices_.selectByText(value);
}

void TKvoMultiEdit::setActDate()
{
    const QDateTime now = QDateTime::currentDateTime();
    if (MultiEditType == MMultiEditType::editDate)
        QLineEdit::setText(FormatMultiEditDate(now));
    lastDateTime = now;
}

bool TKvoMultiEdit::tap()
{
    const bool withInk = MultiEditTargetSystem == 0;
    QString value = text();
    bool ok = false;
    switch (MultiEditType) {
    case MMultiEditType::editText:
        ok = TFString::Execute(value, withInk, FormCreated, window());
        break;
    case MMultiEditType::editInteger:
    case MMultiEditType::editDouble:
        ok = TFNumber::Execute(
            value, MultiEditType == MMultiEditType::editInteger, withInk, FormCreated, window());
        break;
    case MMultiEditType::editSelection:
    case MMultiEditType::editSelectionAndText:
        ok = TFComboBox::Execute(value, MultiEditType == MMultiEditType::editSelection, withInk,
            choices_.items, FormCreated, window());
        break;
    case MMultiEditType::editMultiSelection: {
        QList<bool> flags = choices_.flags;
        ok = TFComboBox::ExecuteMultiselect(&flags, choices_.items, value, FormCreated, window());
        if (ok)
            choices_.setFlags(flags);
        break;
    }
    case MMultiEditType::editDate: {
        QDateTime date = MultiEditDate;
        ok = TFDatum::Execute(date, FormCreated, window());
        if (ok) {
            MultiEditDate = date;
            lastDateTime = date;
            value = FormatMultiEditDate(date);
        }
        break;
    }
    }
    if (ok) {
        QLineEdit::setText(value);
        emit OnDialogShown();
    }
    lastText = text();
    return ok;
}

void TKvoMultiEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const bool plainEdit = MultiEditTargetSystem == 2
        && (MultiEditType == MMultiEditType::editText || MultiEditType == MMultiEditType::editInteger
            || MultiEditType == MMultiEditType::editDouble);
    if (plainEdit) {
        QLineEdit::mousePressEvent(event);
        lastText = text();
        return;
    }
    tap();
}

void TKvoMultiEdit::focusInEvent(QFocusEvent *)
{
    // Entering selects nothing (the edit selects all only on Tab focus); the
    // caret still shows for typing.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}
