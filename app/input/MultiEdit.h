#pragma once

// An edit field whose value is entered through a value entry dialog chosen
// by its type; a tap opens the dialog and its value becomes the text.

#include "app/input/FormCreated.h"
#include "app/input/MultiEditChoices.h"

#include <QDateTime>
#include <QLineEdit>

enum class MMultiEditType {
    editText,
    editInteger,
    editDouble,
    editSelection,
    editMultiSelection,
    editSelectionAndText,
    editDate,
};

// 0: dialogs with ink window; 1 "virtuelle Tastatur anzeigen"; 2 "virtuelle
// Tastatur nicht anzeigen" (text and number fields are plain edits).
inline int MultiEditTargetSystem = 0;

class TKvoMultiEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TKvoMultiEdit(QWidget *parent = nullptr);

    MMultiEditType MultiEditType = MMultiEditType::editText;
    QStringList MultiEditItems() const { return choices_.items; }
    void SetMultiEditItems(const QStringList &items) { choices_.setItems(items); }
    QList<bool> MultiEditSelected() const { return choices_.flags; }
    void SetMultiEditSelected(const QList<bool> &flags) { choices_.setFlags(flags); }
    QDateTime MultiEditDate;
    double MultiEditMinValue = 0; // stored only
    double MultiEditMaxValue = 0;
    int MultiEditItemIndex() const;
    void SetMultiEditItemIndex(int index);

    QDateTime lastDateTime;
    QString lastText;
    TFormCreated FormCreated;

    void addItem(const QString &value) { choices_.addItem(value); }
    void setText(const QString &value);
    void setActDate();
    // What a tap does; true when a dialog was taken with OK.
    bool tap();

signals:
    void OnDialogShown();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    MMultiEditChoices choices_;
};
