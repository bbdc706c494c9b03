#pragma once

// The list dialog: one large button per item, single or multiple choice,
// with a field on top that shows (or, with free text, takes) the value.

#include "app/input/ChoiceSelection.h"
#include "app/input/FormCreated.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QToolButton;
class twInkWindow2;
class twTabletEdit2;

class TFComboBox : public QDialog
{
    Q_OBJECT

public:
    explicit TFComboBox(QWidget *parent = nullptr);

    static bool Execute(QString &value, bool selectOnly, bool withInk, const QStringList &strings,
        const TFormCreated &formCreated = {}, QWidget *parent = nullptr);
    static bool ExecuteMultiselect(QList<bool> *selected, const QStringList &strings, QString &value,
        const TFormCreated &formCreated = {}, QWidget *parent = nullptr);

    // Whether multiple choice was last switched on; lives as long as the
    // program.
    static bool LastMultiselectState;

    void Init(const QStringList &strings, const QList<bool> &selected);
    void clickItem(int index);
    void clickAll();
    void clickOne();
    void clickSwitch();

    MChoiceSelection selection;
    twTabletEdit2 *EValue = nullptr;
    QLabel *ValueLabel = nullptr;
    twInkWindow2 *InkWindow = nullptr;
    QWidget *ItemFlow = nullptr;
    QList<QToolButton *> ItemButtons;
    QPushButton *CancelButton = nullptr;
    QToolButton *SwitchButton = nullptr;
    QPushButton *AllButton = nullptr;
    QPushButton *OneButton = nullptr;
    QPushButton *ApplyButton = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void syncButtons();
    void flowItems();
    void applyLastSwitchState();
};
